// The commands of the terminal page. They record changes in the passport; the save sends them.
#include "module/CZevCimConfig.h"

#include "PopSelectObject.h"
#include "ui_ZevCimConfig.h"

#include <QMessageBox>

namespace {

// Carries out the terminal page's commands: joining a terminal to one of another equipment,
// releasing it, and jumping to the linked equipment. Questions and the chooser are answered later,
// when the current row may be a different one, so m_askedTerminal remembers the terminal concerned
// and the answering slots find its row through AskedTerminalRow. Connecting runs from
// ConnectTerminal, through a confirmation if the terminal is already on a node, to the chooser and
// onEquipmTerminalSelected. Whether a terminal is connected is judged from the loaded table
// together with the passport's unsaved values.
myPropNode* RowNode(const QModelIndex& index)
{
    // An invalid index yields an empty variant and so a null pointer, which
    // AskAboutCurrentTerminal relies on when no row is current.
    return static_cast<myPropNode*>(index.data(Qt::UserRole).value<void*>());
}

QString LinkedEquipment(const QModelIndex& index)
{
    // The key is kept in column 0, so a click in any column of the row finds it.
    return index.siblingAtColumn(0).data(PassportValueRole).toString();
}

void ClearConnectivityNodesByKey(const QString& terminalKey, CTQArray& terminals)
{
    if (TQRData* terminal = terminals.Find(terminalKey))
        terminals.Update(terminal, {{"ConnectivityNodeKey", QVariant()}});
}

bool WriteNodeValue(ZevPassport& passport, const QModelIndex& row, const QString& text)
{
    // The mark is up only while the value is written and comes down even if the write fails. The
    // value goes to column 1, whichever column the index points at.
    RowNode(row)->byProgram = true;
    const bool written = passport.SetDataTerminal(row.siblingAtColumn(1), text, Qt::EditRole);
    RowNode(row)->byProgram = false;
    return written;
}

} // namespace

bool CZevCimConfig::LoadTerminals(myCimNode* node)
{
    // Only the first call for an equipment asks for its terminals. A failed request leaves the
    // flag down, so the next call tries again; a successful one notes the key for
    // OutdateTerminals.
    if (!node->terminalsLoaded && GetTerminalsForEquipment(node->Key(), m_Terminal)) {
        node->terminalsLoaded = true;
        m_keysWithTerminals << node->Key();
    }
    return node->terminalsLoaded;
}

// Any terminal may have joined any node, so each equipment is asked about again when it is next needed.
void CZevCimConfig::OutdateTerminals()
{
    // The list is emptied as it is taken, so it starts afresh with the next equipment loaded.
    for (myCimNode* node : NodesOfKeys(std::exchange(m_keysWithTerminals, {})))
        node->terminalsLoaded = false;
}

void CZevCimConfig::ExecTerminalActGroup(QAction* action)
{
    if (action == m_actConnectTerm)
        ConnectTerminal();
    else if (action == m_actDisconnectTerm)
        DisconnectTerminal();
    else if (action == m_actGotoEquipment)
        GotoEquipment();
}

// Makes the current row's terminal the one that the coming answer is about, and tells whether it is on a
// node.
bool CZevCimConfig::AskAboutCurrentTerminal(QAbstractButton* button, bool& connected)
{
    const myPropNode* row = RowNode(ui->tV_Terminals->currentIndex());
    if (!row || !button->isEnabled())
        return false;
    // The terminal's key is the part before the first comma: "T7,N3" gives "T7".
    const QString key = row->keyText.section(',', 0, 0);
    if (!m_Terminal.Find(key)) {
        button->setEnabled(false);
        return false;
    }
    // A chooser left open was about another terminal.
    if (m_popSelectObject)
        m_popSelectObject->hide();
    // Set only after the checks above, so a refused command leaves the earlier terminal in place.
    m_askedTerminal = key;
    // Unsaved values count too, so a terminal joined a moment ago is already reported as
    // connected.
    connected = !PendingNodeOf(m_Terminal, m_passport.GetNewValuesFull(), key).isEmpty();
    return true;
}

// The row of that terminal's node; invalid when the passport has moved on to another object.
QModelIndex CZevCimConfig::AskedTerminalRow() const
{
    // Several objects edited as a group have no single terminal row to answer for, so they get an
    // invalid index.
    return !m_editedAsGroup ? m_passport.GetModelIndexTerminal(m_askedTerminal, "ConnectivityNodeKey")
                            : QModelIndex();
}

void CZevCimConfig::ConnectTerminal()
{
    bool connected = false;
    if (!AskAboutCurrentTerminal(ui->toolBut_connect, connected))
        return;
    if (connected) {
        Ask(tr("Подтверждение соединения терминала"),
            tr("Выбранный терминал уже соединен с оборудованием. \rОтсоединть его и продолжить соединение?"),
            SLOT(confirmConnectTerm(QAbstractButton*)));
        return;
    }
    // So was a question left open.
    if (m_messageBox)
        m_messageBox->close();
    ShowPopSelObj(m_Terminal);
}

void CZevCimConfig::confirmConnectTerm(QAbstractButton* button)
{
    // The passport may show another object by the time the answer comes; the terminal then has no
    // row and the answer is dropped.
    if (!Accepted(button) || !AskedTerminalRow().isValid())
        return;
    // The terminal is released in a working copy only, so m_Terminal still has its node if the
    // user gives up in the chooser.
    CTQArray working;
    working.CopyFrom(m_Terminal, copyChanges);
    ClearConnectivityNodesByKey(m_askedTerminal, working);
    ShowPopSelObj(working);
}

void CZevCimConfig::ShowPopSelObj(const CTQArray& terminals)
{
    // The chooser is made once and reused, which also keeps its signal connected only once.
    if (!m_popSelectObject) {
        m_popSelectObject = new CPopSelectObject(this, m_session);
        connect(m_popSelectObject, &CPopSelectObject::objectSelected, this,
                &CZevCimConfig::onEquipmTerminalSelected);
    }
    const QString ownerKey = m_passport.CurrentKey();
    QString baseVoltageKey;
    m_passport.GetValueProp("Equipment", "BaseVoltageKey", baseVoltageKey);
    // A transformer's windings differ in voltage, so the winding that owns the asked terminal
    // overrides the voltage key read from the equipment.
    for (TQRData* winding : m_PowerTransformerEnd.Run(ByParent, ownerKey))
        if (m_PowerTransformerEnd.Text(winding, "TerminalKey") == m_askedTerminal)
            baseVoltageKey = m_PowerTransformerEnd.Text(winding, "BaseVoltageKey");
    m_popSelectObject->InitSelectTerminal(ownerKey, &terminals, baseVoltageKey);
    m_popSelectObject->show();
}

void CZevCimConfig::onEquipmTerminalSelected()
{
    // The index must be persistent, because the row's children are deleted and created again
    // below.
    const QPersistentModelIndex row = AskedTerminalRow();
    QString chosen;
    QStringList equipment;
    if (!row.isValid() || !m_popSelectObject->GetSelectedTerminal(&chosen) ||
        !m_popSelectObject->GetSelectedCimObjectIDs(&equipment) || equipment.size() != 1)
        return;

    // The chosen terminal's node must be the present one, or its links would be torn.
    if (!GetTerminalsForEquipment(equipment.first(), m_Terminal) || !m_Terminal.Find(chosen) ||
        !m_passport.DeleteChildsTerminal(row) ||
        !m_passport.CreateConnectTerminal(RowNode(row), m_session, &m_Terminal, chosen, m_askedTerminal,
                                          equipment.first())) {
        ShowSaveError();
        return;
    }
    // Remembers the partner terminal, its equipment and the node it was on at the time of joining;
    // disconnecting removes the entry again.
    m_terminalJoins.insert(
        m_askedTerminal,
        {chosen, equipment.first(), m_Terminal.Text(m_Terminal.Find(chosen), "ConnectivityNodeKey")});
    WriteNodeValue(m_passport, row, RowNode(row)->valueText.section(',', 0, 0));
}

void CZevCimConfig::DisconnectTerminal()
{
    bool connected = false;
    // If no question is asked, the earlier terminal is put back, so an answer still awaited finds
    // the one it was about.
    const QString asked = m_askedTerminal;
    if (AskAboutCurrentTerminal(ui->toolBut_disconnect, connected) && connected)
        Ask(tr("Подтверждение отсоединения терминала"), tr("Вы действительно хотите отсоединить терминал?"),
            SLOT(confirmDisconnectTerm(QAbstractButton*)));
    else
        m_askedTerminal = asked;
}

void CZevCimConfig::confirmDisconnectTerm(QAbstractButton* button)
{
    const QPersistentModelIndex row = AskedTerminalRow();
    if (!Accepted(button) || !row.isValid())
        return;
    // The node must be read before the write below clears it from the row, since the terminals
    // left on it are looked up afterwards.
    const QString nodeKey = PendingNodeOf(m_Terminal, m_passport.GetNewValuesFull(), m_askedTerminal);
    if (nodeKey.isEmpty() || !WriteNodeValue(m_passport, row, "(нет)"))
        return;
    m_passport.DeleteChildsTerminal(row);
    m_terminalJoins.remove(m_askedTerminal);

    // A node that joins nothing any more goes, and releases its last terminal.
    const auto staying = PendingTerminalsOn(*this, m_passport.GetNewValuesFull(), nodeKey);
    if (!staying || staying->size() > 1)
        return;
    for (const QString& other : *staying)
        DisconnectRecTerminal(other);
    m_passport.SetNewValueTerminal(&m_ConnectivityNodeStruct, nodeKey, "ConnectivityNode", "KeyLink", "");
}

void CZevCimConfig::DisconnectRecTerminal(const QString& terminalKey)
{
    m_passport.SetNewValueTerminal(&m_TerminalStruct, terminalKey, "Terminal", "ConnectivityNodeKey", "");
}

void CZevCimConfig::OnTVPassp_Clicked(const QModelIndex& index)
{
    ui->toolBut_gotoEquipm->setEnabled(!LinkedEquipment(index).isEmpty());
}

void CZevCimConfig::GotoEquipment()
{
    const QString key = LinkedEquipment(ui->tV_Terminals->currentIndex());
    // The button stays off until a click on a row with linked equipment enables it again.
    ui->toolBut_gotoEquipm->setEnabled(false);
    if (key.isEmpty())
        return;
    if (QModelIndex index; FindKeyLink(key, index))
        GoTo(index);
    else
        QMessageBox::information(nullptr, tr("Предупреждение"), tr("Связанное оборудование не найдено"));
}
