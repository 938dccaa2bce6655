// Column widths, and the layout that the host keeps between runs.
#include "module/CZevCimConfig.h"

#include "StringParams.h"
#include "ui_ZevCimConfig.h"

#include <QFileInfo>
#include <QLibrary>
#include <QScrollBar>

// Shares out the widths of the tree and passport columns, places dialogs, and saves and restores
// the splitter. Splitter moves, window resizes and the event filter all end in onSplitterMoved,
// which measures both sides, stores the widths and passes them to resizeColumns. A width of zero
// means that there is no layout yet and leaves the columns alone. OnResizePassp repeats the
// passport part with the stored width.
void CZevCimConfig::resizeColumns(int treeWidth, int propWidth)
{
    if (treeWidth == 0)
        return;
    // The first column gets five sixths and the second one sixth, a little less than the full
    // width. For 600 that is 100 - 4 = 96, so 480 and 96. Below 30 nothing is taken off, since the
    // sixth could drop to zero or less.
    const int sixth = treeWidth / 6 - (treeWidth >= 30 ? 4 : 0);
    ui->tV_CimConfig->header()->resizeSection(0, 5 * sixth);
    ui->tV_CimConfig->header()->resizeSection(1, sixth);
    SizePassportColumns(propWidth);
    m_columnsSized = true;
}

void CZevCimConfig::SizePassportColumns(int propWidth)
{
    if (propWidth == 0)
        return;
    for (QTreeView* view : {ui->tV_Prop, ui->tV_Asset, ui->tV_Terminals}) {
        const QScrollBar* scrollBar = view->verticalScrollBar();
        // A visible scroll bar takes its width from the columns. With 400 and a bar of 16, 384
        // remain and each column gets 191.
        const int width = propWidth - (scrollBar->isVisible() ? scrollBar->width() : 0);
        for (int section : {0, 1})
            view->header()->resizeSection(section, width / 2 - (width > 3 ? 1 : 0));
    }
}

void CZevCimConfig::OnResizePassp()
{
    SizePassportColumns(m_propWidth);
}

void CZevCimConfig::onSplitterMoved(int, int)
{
    // The arguments are not used, so the resize handlers can call this with zeros.
    if (ui->tV_CimConfig->width() == 0)
        return;
    m_treeWidth = ui->tV_CimConfig->width();
    // A page that is not in front keeps its old width.
    const QWidget* page = ui->tabWidget_prop->currentWidget();
    m_propWidth = page ? page->width() : ui->tV_Prop->width();
    resizeColumns(m_treeWidth, m_propWidth);
}

void CZevCimConfig::resizeEvent(QResizeEvent* event)
{
    onSplitterMoved(0, 0);
    CZevCliMod::resizeEvent(event);
}

// A page also changes its width when the find bar opens or a scroll bar appears.
bool CZevCimConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        onSplitterMoved(0, 0);
    return CZevCliMod::eventFilter(watched, event);
}

int CZevCimConfig::CheckCurrentWight(int curWight, int count)
{
    constexpr int itemWidth = 200;
    // Tells how many items of 200 do not fit. Five items in 700 lack 300; 300 / 200 is 1, plus 1
    // for the rest gives 2.
    return count * itemWidth <= curWight ? 0 : (count * itemWidth - curWight) / itemWidth + 1;
}

QPointF CZevCimConfig::CalcDialogPos(QPointF globalPos, QSizeF dialogSize, QSize areaSize) const
{
    QPoint position = mapFromGlobal(globalPos.toPoint());
    // Puts the dialog 20 to the left of the point if there is room: 500 with a dialog 300 wide
    // gives 180, while 310 would give -10 and stays.
    if (const double left = position.x() - dialogSize.width() - 20; left > 0)
        position.setX(int(left));
    if (const double lowest = areaSize.height() - dialogSize.height() - 80; position.y() > lowest)
        position.setY(int(lowest));
    // Comes last, so that the top limit wins when the dialog is too tall for the area and lowest
    // falls under 30.
    position.setY(std::max(position.y(), 30));
    return position;
}

QString CZevCimConfig::stateModule() const
{
    if (!m_library)
        return {};
    CStringParams params('"');
    params.setValue("cpp_mod", QFileInfo(m_library->fileName()).baseName() + '.' + m_moduleName);
    // The splitter state is binary; Base64 makes it text that fits into the parameter string.
    params.setValue("splitter", QString::fromLatin1(ui->splitter->saveState().toBase64()));
    return params.getParams(',');
}

bool CZevCimConfig::setStateModule(const QString& text)
{
    CStringParams params('"');
    params.setParams(text, ',');
    bool found = false;
    for (const QString& key : params.getKeys()) {
        if (SameName(key, "splitter")) {
            ui->splitter->restoreState(QByteArray::fromBase64(params.getValue(key, "").toUtf8()));
            found = true;
        }
    }
    // True when the text held a splitter entry; other keys are passed over.
    return found;
}
