// What follows from the tree's selection, and keeping the selection sound while the tree changes.
#include "module/CZevCimConfig.h"

#include "ui_ZevCimConfig.h"

#include <QKeyEvent>

QModelIndex CZevCimConfig::CurrentIndex() const
{
    return ui->tV_CimConfig->currentIndex();
}

QModelIndexList CZevCimConfig::SelectedIndexes() const
{
    // A view without a selection model counts as having nothing selected.
    const QItemSelectionModel* selection = ui->tV_CimConfig->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

// Keys without a node are skipped, so the result can be shorter than the list of keys.
CZevCimConfig::Nodes CZevCimConfig::NodesOfKeys(const QStringList& keys) const
{
    Nodes nodes;
    for (const QString& key : keys)
        if (myCimNode* node = m_model->NodeByKey(key))
            nodes.push_back(node);
    return nodes;
}

// The nearest first.
QStringList CZevCimConfig::CurrentAncestorKeys() const
{
    QStringList keys;
    // The walk starts at the owner, so the current object's own key is not in the list.
    if (CurrentIndex().isValid())
        for (myCimNode* node = m_model->GetNode(CurrentIndex())->Owner(); node; node = node->Owner())
            keys << node->Key();
    return keys;
}

// Settles pending edits before showing the newly selected objects: the edits are saved, or the old
// selection comes back if that is refused. While a SelectionHold exists the change is only noted,
// and the outermost hold repairs the selection when it ends.
void CZevCimConfig::OnTV_selectionChanged(const QItemSelection&, const QItemSelection&)
{
    if (m_selectionHolds > 0) {
        m_selectionDisturbed = true;
        return;
    }
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty())
        return;

    if (HasEdits()) {
        // Saving and restoring can change the selection themselves. The hold keeps those changes
        // from running this handler in full again, and it ends before ShowSelection.
        const SelectionHold hold(this);
        // Moving between the parts of a new object only finishes the current field; the object is
        // saved when the selection leaves those parts.
        const bool withinNewTransformer = m_newObjectInPassp && selected.size() == 1 &&
                                          m_newKeys.contains(selected.first().data(CimKeyRole).toString());
        if (withinNewTransformer)
            m_saveRefused = !m_passport.FinishEditing();
        else
            SaveEdits();
        // The flag is cleared as it is read, so one refusal undoes one change of selection.
        if (std::exchange(m_saveRefused, false)) {
            RestoreSelection();
            return;
        }
    }
    if (selected.size() == 1) {
        m_lastPasteTargetKey.clear();
        m_copyCounter = 0;
    }
    ShowSelection();
}

void CZevCimConfig::ShowSelection()
{
    // The passport is filled right now, which makes a waiting refill needless.
    m_refillTimer.stop();
    m_passportCurrent = CurrentIndex();
    Nodes nodes;
    for (const QModelIndex& index : SelectedIndexes())
        nodes.push_back(m_model->GetNode(index));
    if (nodes.size() == 1) {
        UpdateActionsForSelection();
        ChangeToolBarCfg();
    }
    // With nothing selected, the passport keeps its objects, looked up again by key.
    ShowInPassport(nodes.empty() ? NodesOfKeys(m_passportKeys) : nodes);
}

void CZevCimConfig::UpdateActionsForSelection()
{
    const QModelIndexList selected = SelectedIndexes();
    // With several rows selected, or none, the current index decides which actions are available.
    const QModelIndex index = selected.size() == 1 ? selected.first() : CurrentIndex();
    CheckEnabledPaste(index);
    CheckEnabledCreateMenu(index);
    m_actCut->setEnabled(!IsEdit());
    m_actCopy->setEnabled(!IsEdit() && !IsMeasurementRow(index));
}

bool CZevCimConfig::IsMeasurementRow(const QModelIndex& index) const
{
    const myCimNode* node = m_model->GetNode(index);
    return node && (node->label == measurementsFolder || ItIsMeas(node->Class()));
}

// Selects again the objects whose edits could not be saved.
void CZevCimConfig::RestoreSelection()
{
    QItemSelection selection;
    for (const myCimNode* node : NodesOfKeys(m_passportKeys))
        selection.select(m_model->GetIndex(node), m_model->GetIndex(node));
    QItemSelectionModel* selectionModel = ui->tV_CimConfig->selectionModel();
    // NoUpdate moves the current index without touching the selection, which the next call then
    // replaces as a whole.
    selectionModel->setCurrentIndex(m_passportCurrent, QItemSelectionModel::NoUpdate);
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
}

// The rows from the top down to the current index.
QList<int> CZevCimConfig::CurrentPlace() const
{
    QList<int> rows;
    // Walking upwards and prepending gives top-down order: row 2 under top row 0 becomes {0, 2}.
    for (QModelIndex index = CurrentIndex(); index.isValid(); index = index.parent())
        rows.prepend(index.row());
    return rows;
}

// A save, a sort or a move re-sorts rows; the object that the user works on should not slip out of sight.
void CZevCimConfig::NoteCurrentPlace()
{
    // Only the first of several calls records the place and starts the timer. The zero timeout
    // fires once control is back in the event loop, so {0, 2} is compared with the final place,
    // and a result such as {0, 5} scrolls the view.
    if (std::exchange(m_revealPending, true))
        return;
    m_currentPlace = CurrentPlace();
    QTimer::singleShot(0, this, &CZevCimConfig::RevealCurrent);
}

void CZevCimConfig::RevealCurrent()
{
    m_revealPending = false;
    if (CurrentIndex().isValid() && CurrentPlace() != m_currentPlace)
        ui->tV_CimConfig->scrollTo(CurrentIndex());
}

CZevCimConfig::SelectionHold::SelectionHold(CZevCimConfig* window) : m_window(window)
{
    // Only the outermost hold records the ancestors, while their nodes still exist; nested holds
    // just count.
    if (window->m_selectionHolds++ == 0)
        m_ancestorKeys = window->CurrentAncestorKeys();
}

CZevCimConfig::SelectionHold::~SelectionHold()
{
    // The repair runs while the count is still 1, so the selection changes it causes are only
    // noted. The flags are cleared after it, and only then does the count drop.
    if (m_window->m_selectionHolds == 1 && (m_window->m_selectionDisturbed || m_window->m_nodesRemoved)) {
        m_window->RepairSelection(m_ancestorKeys);
        m_window->m_selectionDisturbed = m_window->m_nodesRemoved = false;
    }
    --m_window->m_selectionHolds;
}

void CZevCimConfig::RepairSelection(const QStringList& ancestorKeys)
{
    const auto isGone = [this](const QString& key) { return !m_model->NodeByKey(key); };
    const auto firstGone = std::remove_if(m_passportKeys.begin(), m_passportKeys.end(), isGone);
    const bool shownObjectWent = firstGone != m_passportKeys.end();
    m_passportKeys.erase(firstGone, m_passportKeys.end());
    if (!shownObjectWent && !m_selectionDisturbed)
        return;

    // Edits are dropped only when the last of the shown objects is gone; if some of a group
    // remain, their edits stay.
    if (shownObjectWent && m_passportKeys.isEmpty()) {
        DropEdits();
        ClearPassport();
    }
    if (HasEdits())
        return;
    if (!ui->tV_CimConfig->selectionModel()->hasSelection()) {
        // Ancestors that are gone fall out here, so the front is the nearest survivor: for bay,
        // level and substation with the bay deleted, it is the level.
        const Nodes ancestors = NodesOfKeys(ancestorKeys);
        const QModelIndex anchor = m_model->GetIndex(ancestors.empty() ? nullptr : ancestors.front());
        ui->tV_CimConfig->selectionModel()->setCurrentIndex(
            CurrentIndex().isValid() ? CurrentIndex() : anchor, QItemSelectionModel::ClearAndSelect);
    }
    const QModelIndex shownRoot = ui->tV_CimConfig->rootIndex();
    if (!shownRoot.isValid() ||
        !m_model->GetNode(CurrentIndex().parent())->IsWithin(m_model->GetNode(shownRoot)))
        ShowUpperLevels();
    m_refillTimer.start();
}

void CZevCimConfig::keyReleaseEvent(QKeyEvent* event)
{
    // Qt numbers Home, End, the four arrows, Page Up and Page Down consecutively, so one range
    // covers them.
    const bool navigation = event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown;
    if (navigation && focusWidget() == ui->tV_CimConfig)
        UpdateZevPassport(CurrentIndex());
    CZevCliMod::keyReleaseEvent(event);
}
