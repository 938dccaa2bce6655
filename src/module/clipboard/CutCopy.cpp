// Cut and copy: the selection, with its content and topology, written as the clipboard document.
#include "module/CZevCimConfig.h"

#include "DocumentWriter.h"
#include "models/TreeNavigation.h"
#include "ui_ZevCimConfig.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// Drops each index that has an ancestor in the list.
void CheckDublChildIndex(QModelIndexList& indexes)
{
    const QSet<QModelIndex> all(indexes.begin(), indexes.end());
    const auto hasListedAncestor = [&](QModelIndex index) {
        for (QModelIndex parent; GetIndexParent(index, parent); index = index.parent())
            if (all.contains(parent))
                return true;
        return false;
    };
    indexes.erase(std::remove_if(indexes.begin(), indexes.end(), hasListedAncestor), indexes.end());
}

} // namespace

void CZevCimConfig::ExecEditActGroup(QAction* action)
{
    if (action == m_actCut)
        ExecActCut(CurrentIndex());
    else if (action == m_actCopy)
        ExecActCopy(CurrentIndex());
    else if (action == m_actPaste || action == m_actPasteNoTopo)
        ExecActPaste(CurrentIndex(), action == m_actPaste);
    else if (action == m_actFind)
        ExecActFind(CurrentIndex());
}

void CZevCimConfig::PutOnClipboard(bool copy)
{
    const auto xml = WriteDocument(SelectedIndexes(), !copy, !copy);
    ui->tV_CimConfig->viewport()->update();
    if (!xml)
        ShowSaveError();
    if (xml && !GetTopTableName(*this, ParseClipboardXml(*xml)).isEmpty()) {
        m_clipboard->setMimeData(MakeMimeData(copy, *xml));
    } else {
        // What was copied before must not be pasted in place of what the user meant.
        m_clipboardXml = {};
        CheckEnabledPaste(CurrentIndex());
    }
}

// No value when the server did not give the whole content or topology.
std::optional<QString> CZevCimConfig::WriteDocument(const QModelIndexList& selected, bool cut, bool markCut)
{
    QModelIndexList cleaned = selected;
    CheckDublChildIndex(cleaned);
    const QList<QPersistentModelIndex> indexes(cleaned.begin(), cleaned.end());
    if (!LoadContainersOf(indexes))
        return std::nullopt;

    DocumentWriter writer(*this, cut, markCut ? &m_model->cutKeys : nullptr);
    for (const QPersistentModelIndex& index : indexes)
        if (index.isValid() && !writer.CollectTopology(m_model->GetNode(index), [this](myCimNode* node) {
                return LoadTerminals(node);
            }))
            return std::nullopt;
    writer.PrepareTopology();
    for (const QPersistentModelIndex& index : indexes)
        if (index.isValid())
            writer.AddToXmlClipBoard(m_model->GetNode(index));
    return writer.Text();
}

void CZevCimConfig::OnTV_keysModif(Qt::KeyboardModifiers modifiers)
{
    if (modifiers != Qt::NoModifier)
        CheckEnabledCutCopy(modifiers);
}

// Rows picked one by one may not mix measurements with regions.
void CZevCimConfig::CheckEnabledCutCopy(Qt::KeyboardModifiers modifiers)
{
    QModelIndexList selected;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        selected = SelectedIndexes();
    CheckDublChildIndex(selected);

    bool regions = false;
    bool measurements = false;
    for (const QModelIndex& index : qAsConst(selected)) {
        regions = regions || m_model->GetNode(index)->isRegion;
        measurements = measurements || ItIsMeas(m_model->GetNode(index)->Class());
    }
    const bool enable = !IsEdit() && !(regions && measurements);
    m_actCut->setEnabled(enable);
    m_actCopy->setEnabled(enable);
}
