// Edit mode, and the two ways out of it: saving and cancelling.
#include "module/CZevCimConfig.h"

#include "data/EditChanges.h"
#include "dialogs/popMessageBoxErrors.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// Switches edit mode on or off. Save and Cancel are enabled exactly while Find is disabled, and
// the selection's actions are computed after SetIsEdit because cut and copy depend on the mode. A
// change in the passport turns the mode on through onPasspChanged. SaveEdits checks, flags and
// sends the values, while DropEdits discards them; a completed save, a failed one and a cancel all
// end in LeaveEditMode, which resets the shared state and turns the mode off. A refused check
// leaves the mode and the edits as they are.
void CZevCimConfig::SaveCancelEnable(bool edit)
{
    m_actSave->setEnabled(edit);
    m_actCancel->setEnabled(edit);
    m_actFind->setEnabled(!edit);
    SetIsEdit(edit);
    UpdateActionsForSelection();
}

void CZevCimConfig::AddDelEnable(bool enable)
{
    m_btnCreate->setEnabled(enable);
    m_menuCreate->setEnabled(enable);
    m_actDel->setEnabled(enable);
}

void CZevCimConfig::onPasspChanged()
{
    // A change made while an object is being added belongs to the adding, so it does not count as
    // an edit of an existing object.
    m_isEdited = !m_isAdding;
    if (!IsEdit())
        SaveCancelEnable(true);
}

void CZevCimConfig::confirmSave(QAbstractButton* clickedButton)
{
    // A null button means that no choice was made, so the edits are neither saved nor dropped.
    if (Accepted(clickedButton))
        onActSave_Triggered();
    else if (clickedButton)
        onActCancel_Triggered();
}

void CZevCimConfig::onActSave_Triggered()
{
    SaveEdits();
    // Only a change of selection has to be undone after a refusal, and none is waiting here.
    m_saveRefused = false;
    RefillPassport();
}

void CZevCimConfig::onActCancel_Triggered()
{
    DropEdits();
    RefillPassport();
}

void CZevCimConfig::SaveEdits()
{
    m_saveRefused = !m_passport.FinishEditing();
    if (m_saveRefused || !HasEdits())
        return;

    ChangeSet values = m_passport.GetNewValuesFull();
    if (m_editedAsGroup)
        values = ForEachObject(values, m_passportKeys);
    m_saveRefused = !MaySave(values);
    if (m_saveRefused)
        return;

    const ChangeSet changes = Flagged(values, m_isAdding);
    // When existing objects are edited, connectivity nodes among the changes are there to be
    // deleted, so the flag set by Flagged is replaced. With a new object they keep it.
    if (const CTQArray* nodes = changes.Find("ConnectivityNode"); nodes && !m_isAdding)
        for (TQRData* node : nodes->Records())
            TQRSetFlags(node, recDelete);
    // A refusal and a missing confirmation both end here: the edits go, and an object being added
    // leaves the tree with them.
    if (!Send(changes, !m_isAdding)) {
        DropEdits();
        return;
    }

    // This has to come before LeaveEditMode, which clears m_addedKey.
    if (myCimNode* added = m_model->NodeByKey(m_addedKey))
        added->ForEach([](myCimNode* node) { node->unsaved = false; });
    m_passport.ClearChanges(m_passport.PropertyModel());
    m_passport.ClearChanges(m_passport.AssetModel());
    m_passport.ClearChanges(m_passport.TerminalModel());
    LeaveEditMode();
}

// When it says no, the user has been told why and the edits stay.
bool CZevCimConfig::MaySave(ChangeSet& values)
{
    if (const QStringList errors = SaveErrors(*this, values, m_isAdding, m_editedAsGroup);
        !errors.isEmpty()) {
        m_popErrors->Init(
            tr("Невозможно выполнить сохранение, так как свойства одного или нескольких объектов "
               "не заполнены или содержат ошибки"),
            errors);
        m_popErrors->show();
        return false;
    }
    // A new object needs no rebase. For the others, any result but Done refuses the save.
    const Rebase rebase =
        m_isAdding ? Rebase::Done
                   : RebaseTerminalChanges(*this, values, m_passport.CurrentKey(), m_terminalJoins);
    if (rebase == Rebase::ServerFailed)
        ShowSaveError();
    else if (rebase == Rebase::TerminalGone)
        onSignMessage(
            tr("Терминал, выбранный для соединения, удалён. Выберите другой или отсоедините терминал."));
    return rebase == Rebase::Done;
}

void CZevCimConfig::Cancel()
{
    m_passport.ClearChanges();
    LeaveEditMode();
}

void CZevCimConfig::DropEdits()
{
    // The node is looked up first because Cancel clears its key. It is forgotten only after
    // Cancel, so that the repair of the selection finds no edits to protect.
    myCimNode* added = m_model->NodeByKey(m_addedKey);
    Cancel();
    if (added)
        ForgetObject(added);
}

void CZevCimConfig::LeaveEditMode()
{
    m_isAdding = m_isEdited = m_newObjectInPassp = false;
    m_addedKey.clear();
    m_newKeys.clear();
    m_terminalJoins.clear();
    m_passport.editState = 0;
    SaveCancelEnable(false);
}

bool CZevCimConfig::Save(const ChangeSet& changes, bool insert)
{
    return Send(Flagged(changes, insert));
}

// Every block of changes goes through here.
bool CZevCimConfig::Send(const ChangeSet& changes, bool editWording)
{
    const SendResult result = SendChanges(m_session, changes);
    // The block's events come later than whatever is shown next.
    OutdateTerminals();
    const QString title = tr("Ошибка изменения данных");
    // Without a confirmation the data may or may not have changed, so this message must not claim
    // that nothing was changed.
    if (result == SendResult::Unconfirmed)
        ShowMessage(title, tr("Сервер не подтвердил сохранение. Проверьте данные и при необходимости "
                              "повторите операцию."));
    else if (result == SendResult::Refused && editWording)
        ShowMessage(title,
                    tr("При изменении данных возникла непредвиденная ошибка.\nДанные не были изменены!"));
    else if (result == SendResult::Refused)
        ShowSaveError();
    return result == SendResult::Saved;
}

void CZevCimConfig::ShowSaveError()
{
    ShowMessage(tr("Ошибка изменения данных"),
                tr("При изменения данных возникла непредвиденная ошибка.\nДанные не были изменены!"));
}
