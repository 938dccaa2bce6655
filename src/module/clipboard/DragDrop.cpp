// Drag and drop, and the two questions that a move may have to wait for.
#include "module/CZevCimConfig.h"

#include "dialogs/popAskTopologyDragDrop.h"
#include "dialogs/popSelectTerminal.h"
#include "DocumentWriter.h"

// Carries a move of tree nodes from the start of the drag to the change in the tree. The dragged
// nodes are written as a cut document, and the table, key and voltage of its top are kept so that
// targets can be checked during the drag. A drop then either moves the nodes at once or stores the
// document and opens a question about topology or about the terminal. The answer resumes the move
// through FinishPending, and a cancel discards the stored document. One pending document is shared
// by both questions and by a waiting cut.
QMimeData* CZevCimConfig::StartDrag(const QModelIndexList& indexes)
{
    ClearDragState();
    // Like cut, a drag is not for edit mode.
    if (IsEdit())
        return nullptr;
    // The last argument keeps the dragged objects out of the model's cut keys, though the document
    // itself is of the cut kind.
    const auto xml = WriteDocument(indexes, true, false);
    if (!xml) {
        ShowSaveError();
        return nullptr;
    }
    m_dragTopTable = GetTopTableName(*this, ParseClipboardXml(*xml), &m_dragTopKey, &m_dragTopBaseVoltage);
    return MakeMimeData(false, *xml);
}

bool CZevCimConfig::AcceptsDrop(const QModelIndex& target) const
{
    return CheckIndexPaste(target, m_dragTopTable, m_dragTopKey, m_dragTopBaseVoltage);
}

// True means that the drop is settled. False covers a refusal, a failure and also a move that
// still waits for an answer.
bool CZevCimConfig::Drop(const QByteArray& payload, const QModelIndex& target)
{
    const ClipElement document = ParseClipboardXml(PayloadXml(payload));
    // AcceptsDrop reads the drag state, so the check has to come before ClearDragState.
    if (!AcceptsDrop(target) || !CanPaste(document, target, false))
        return false;
    ClearDragState();
    if (CheckIsParent(document, target))
        return true;

    if (!GetConnectivityNodeKeysFromXml(*this, document).isEmpty()) {
        // Both questions answer for the same m_dropXml, so the other one is closed before this one
        // opens.
        m_popSelectTerminal->hide();
        m_popAskTopology->Init(target, {});
        m_popAskTopology->show();
        KeepPending(document, target, true);
        return false;
    }
    QString terminalKey;
    const TerminalChoice choice = GetTerminalKey(document, target, terminalKey);
    if (choice == TerminalChoice::Asked)
        KeepPending(document, target, true);
    else if (choice == TerminalChoice::Settled)
        ParseUpLevelXml(document, target, false, terminalKey, true);
    return choice == TerminalChoice::Settled;
}

void CZevCimConfig::ClearDragState()
{
    m_dragTopTable.clear();
    m_dragTopKey.clear();
    m_dragTopBaseVoltage.clear();
}

// Settles the terminal to which moved measurements belong, or opens the question about it.
CZevCimConfig::TerminalChoice CZevCimConfig::GetTerminalKey(const ClipElement& document,
                                                            const QModelIndex& target, QString& terminalKey)
{
    myCimNode* equipment = m_model->GetNode(target);
    terminalKey = equipment && equipment->record ? GetTerminalKeyFromXml(document) : QString();
    // Without equipment the key is empty, and the short cut to 0 keeps the null pointer from being
    // used. A class count of 0 or -1 also ends below as settled, with no question.
    const int count = terminalKey.isEmpty() ? 0 : GetTerminalsAtClassName(equipment->Class());
    if (count < 1)
        return TerminalChoice::Settled;
    if (!LoadTerminals(equipment)) {
        ShowSaveError();
        return TerminalChoice::Failed;
    }

    QStringList terminals;
    GetTerminalKeyByKeyLink(equipment->Key(), terminalKey, 1, m_Terminal, &terminals);
    if (count == 1)
        return TerminalChoice::Settled;
    m_popAskTopology->hide();
    m_popSelectTerminal->Init(
        target,
        tr("У оборудования %1 несколько терминалов. Выберите терминал для подключения измерений")
            .arg(GetName(equipment)),
        terminals);
    m_popSelectTerminal->show();
    return TerminalChoice::Asked;
}

void CZevCimConfig::KeepPending(const ClipElement& document, const QModelIndex& target, bool drop)
{
    m_dropXml = document;
    m_dropPending = drop;
    m_cutPending = !drop;
    // An invalid target means the top level now, but by the time of the answer it may also mean a
    // node that was removed; this flag tells the two apart.
    m_dropToTop = !target.isValid();
}

void CZevCimConfig::FinishPending(const QModelIndex& target, const QString& terminalKey, bool withTopology)
{
    // Emptying the member first makes a repeated answer find no children and return.
    const ClipElement document = std::exchange(m_dropXml, {});
    m_dropPending = false;
    const bool targetIsGone = !target.isValid() && !m_dropToTop;
    if (document.children.empty() || targetIsGone)
        return;

    // Links are cut around what the objects hold by now, not around what they held when the drag began.
    const QPersistentModelIndex place = target;
    if (const auto present = withTopology ? document : Rewritten(document))
        ParseUpLevelXml(*present, place, false, terminalKey, withTopology);
    else
        ShowSaveError();
    if (m_cutPending)
        FinishCut();
}

std::optional<ClipElement> CZevCimConfig::Rewritten(const ClipElement& document)
{
    QModelIndexList indexes;
    for (const ClipElement& element : document.children)
        indexes << m_model->GetIndex(m_model->NodeByKey(element["KeyLink"]));
    // WriteDocument skips invalid indexes, so an object no longer found would silently drop out of
    // the move. One such index therefore gives up the whole rewrite, and FinishPending shows the
    // error.
    const auto xml = indexes.contains({}) ? std::nullopt : WriteDocument(indexes, true, false);
    return xml ? std::optional(ParseClipboardXml(*xml)) : std::nullopt;
}

void CZevCimConfig::OnAskTopologyDragDrop_SignOK(QModelIndex indPar, bool withTopology)
{
    // A waiting cut has this flag off, so an answer about topology does not finish it.
    if (m_dropPending)
        FinishPending(indPar, {}, withTopology);
}

void CZevCimConfig::OnSelectTerminal_SignOK(QModelIndex target, QString terminalKey)
{
    // The flag is not tested here, because a waiting cut is finished by this answer too.
    FinishPending(target, terminalKey, true);
}

void CZevCimConfig::OnMoveQuestion_SignCancel()
{
    m_dropXml = {};
    m_dropPending = false;
}
