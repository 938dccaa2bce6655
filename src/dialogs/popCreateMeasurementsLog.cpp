// The measurement dialog's view of the plan: its columns, their widths and its rows.
#include "popCreateMeasurements.h"

#include "ui_popCreateMeasurements.h"
#include "ZevTabGroup_Lite.h"

#include <QEvent>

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
    int rest = width;
    const auto give = [&](const char* field, int share) {
        TColumnParam* column = m_logView->GetColumnParam(field);
        column->width = std::max(share, column->contentWidth);
        rest -= column->width;
    };
    const int step = width / 30;
    give("ClassName", 22);
    give("_RemoteUnitKey", 4 * step);
    give("_PSRKey", 6 * step);
    give("locId", 100);
    give("name_", rest);
    m_logView->OnCheckSettingSections();
}

void CPopCreateMeasurements::Clear()
{
    m_logView->LoadData({});
    m_log.ClearRecords();
    m_planned.reset();
    m_failure.clear();
}

void CPopCreateMeasurements::ExecActLog()
{
    m_logView->LoadData({m_log.Records()});
    m_logView->SetSortByColumn("Номер", Qt::AscendingOrder);
    QTreeView* view = m_logView->View();
    view->setCurrentIndex(view->model()->index(0, 0));
    ui->stackedWidget->setCurrentWidget(ui->pageLog);
    resizeColumns(view->viewport()->width());
}
