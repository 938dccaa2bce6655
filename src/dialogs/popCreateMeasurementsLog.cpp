// The measurement dialog's view of the plan: its columns, their widths and its rows.
#include "popCreateMeasurements.h"

#include "ui_popCreateMeasurements.h"
#include "ZevTabGroup_Lite.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>

constexpr int iconWidth = 22;

void CPopCreateMeasurements::CreateColumnsLog()
{
    m_logView->BindVBoxlLayout(ui->vLayout_Log, true);
    m_logView->View()->setObjectName("tV_Log");
    m_logView->Initialization(&m_log);

    const QMap<QByteArray, QString> captions = {{"ClassName", " "},
                                                {"_RemoteUnitKey", "Устройство"},
                                                {"_PSRKey", "Оборудование"},
                                                {"name_", "Наименование сигнала"},
                                                {"locId", "Номер"}};
    for (int field = 0; field < m_log.FieldCount(); ++field) {
        TColumnParam* column = m_logView->GetColumnParam(m_log.FieldName(field));
        column->caption = captions.value(m_log.FieldName(field));
        column->shown = !column->caption.isEmpty();
    }
    m_logView->GetColumnParam("ClassName")->cell = &m_iconCell;
    m_logView->GetColumnParam("ClassName")->width = iconWidth;
    m_logView->OnCheckSettingSections();

    // The viewport, unlike the dialog, is also resized when its page is first shown or a scroll bar comes.
    m_logView->View()->viewport()->installEventFilter(this);
}

bool CPopCreateMeasurements::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_logView->View()->viewport())
        resizeColumns(m_logView->View()->viewport()->width());
    return CPopTemplate::eventFilter(watched, event);
}

void CPopCreateMeasurements::resizeColumns(int width)
{
    // Each column gets what its texts need; what is left fills up the shares, in this order.
    const int step = width / 30;
    const std::pair<const char*, int> shares[] = {
        {"locId", 100}, {"_RemoteUnitKey", 4 * step}, {"_PSRKey", 6 * step}, {"name_", width}};
    int spare = width - iconWidth;
    for (const auto& [field, share] : shares)
        spare -= m_logView->GetColumnParam(field)->contentWidth;
    for (const auto& [field, share] : shares) {
        TColumnParam* column = m_logView->GetColumnParam(field);
        const int extra = std::max(0, std::min(share - column->contentWidth, spare));
        column->width = column->contentWidth + extra;
        spare -= extra;
    }
    m_logView->OnCheckSettingSections();
}

// Long names would push the numbers out of sight.
void CPopCreateMeasurements::WidenForLog()
{
    constexpr int frames = 8; // of the page and of the view
    resizeColumns(0);         // to what their texts need
    const QTreeView* view = m_logView->View();
    const int lacking = view->header()->length() + view->verticalScrollBar()->sizeHint().width() + frames -
                        ui->stackedWidget->width();
    const int wanted = std::min(width() + lacking, screen()->availableGeometry().width());
    if (wanted > width()) {
        resize(wanted, height());
        moveToCenter();
    }
}

void CPopCreateMeasurements::InitializeTQList(bool init)
{
    TQLClear(&m_logList);
    if (init)
        m_logList.items = m_log.Records();
}

void CPopCreateMeasurements::Clear()
{
    InitializeTQList(false);
    m_logView->LoadData(m_logList);
    m_log.ClearRecords();
    m_reloadSettings.reset();
    m_reloadLeaves.clear();
    m_failure.clear();
}

void CPopCreateMeasurements::ExecActLog()
{
    // Loading and sorting reset the view, so the current row is found again by its number.
    QTreeView* view = m_logView->View();
    const int numberColumn = m_log.Field("locId")->position;
    const QString number = view->currentIndex().siblingAtColumn(numberColumn).data().toString();
    InitializeTQList(true);
    m_logView->LoadData(m_logList);
    m_logView->SetSortByColumn("Номер", Qt::AscendingOrder);
    const QAbstractItemModel* rows = view->model();
    if (const QModelIndex first = rows->index(0, numberColumn); first.isValid()) {
        const QModelIndexList same = rows->match(first, Qt::DisplayRole, number, 1, Qt::MatchExactly);
        view->setCurrentIndex(same.value(0, first).siblingAtColumn(0));
    }

    ui->stackedWidget->setCurrentWidget(ui->pageLog);
    WidenForLog();
    resizeColumns(view->viewport()->width());
}
