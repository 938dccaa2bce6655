// Fills the terminal page and records connections and disconnections.
#include "PassportState.h"
#include "Values.h"

using namespace passport;

// Here and in SetNode the table's description and structure are at hand: SetObjectTerminal has seen to it.
// Terminals that the equipment already got are kept, with what was entered for them.
std::vector<Record*> ZevPassport::State::NewTerminals(const QString& equipmentKey, int count)
{
    std::vector<Record*> made;
    for (Record& record : sheet.draft.Records()) {
        if (record.isNew && record.Value("ConductingEquipmentKey") == equipmentKey)
            made.push_back(&record);
    }
    while (int(made.size()) < count) {
        Record* terminal = EnterNew(*sheet.schema.Find("Terminal"), GenGuid32(), Page::Terminals);
        made.push_back(terminal);
        terminal->TakeStored("ConductingEquipmentKey", equipmentKey);
        terminal->TakeStored("sequencenumber", QString::number(made.size()));
    }
    return made;
}

bool ZevPassport::State::CanConnect()
{
    return sheet.editable && !sheet.several && !sheet.key.isEmpty() && !sheet.IsNew();
}

void ZevPassport::State::SetNode(const QString& terminalKey, const QString& node)
{
    Record& terminal =
        sheet.draft.Enter(*sheet.schema.Find("Terminal"), sheet.schema.Structure(sheet.session, "Terminal"),
                          terminalKey, Page::Terminals);
    terminal.Find(nodeField)->Force(node);
    // A node that is joined again must not be deleted by the same save.
    if (Record* abandoned = sheet.draft.Find("ConnectivityNode", node))
        abandoned->entered = false;
}

bool ZevPassport::SetObjectTerminal(const QString& key, const CTQArray* terminals, CZevCliSes* session,
                                    bool isNew, int count)
{
    const TableInfo* table = d->sheet.schema.Find("Terminal");
    const CTQArray* structure = table ? d->sheet.schema.Structure(session, table->name) : nullptr;
    if (!structure)
        return d->Fail();

    std::vector<Record*> shown;
    if (isNew) {
        shown = d->NewTerminals(key, count);
    } else if (terminals) {
        for (const TQRData* row : terminals->Run(terminalsByEquipment, key)) {
            Record& terminal =
                d->sheet.draft.Enter(*table, structure, terminals->Text(row, "KeyLink"), Page::Terminals);
            terminal.TakeStored(*terminals, row);
            shown.push_back(&terminal);
        }
        d->terminals.Relearn(*terminals, shown);
    }
    d->terminals.Show(shown);
    return true;
}

bool ZevPassport::SetTerminalsForPowerTransf(const QString& key, const QStringList& keys, CZevCliSes* session)
{
    QStringList windings = keys;
    windings.removeAll(key);
    if (!SetObjectTerminal(key, nullptr, session, true, windings.size()))
        return false;
    const std::vector<Record*> terminals = d->NewTerminals(key, windings.size());
    for (int i = 0; i < windings.size(); ++i) {
        if (Cell* link = d->sheet.draft.FindCell(windings[i], "TerminalKey"))
            link->TakeStored(terminals[i]->key);
    }
    d->properties.Refresh();
    return true;
}

QModelIndex ZevPassport::GetModelIndexTerminal(const QString& terminalKey, const QString& field) const
{
    const Row* row = d->terminals.FindRow(terminalKey, field);
    return row ? d->terminals.IndexOf(*row) : QModelIndex();
}

bool ZevPassport::SetDataTerminal(const QModelIndex& index, const QVariant& value, int role)
{
    Row* row = d->terminals.RowAt(index);
    if (!row || !row->cell)
        return false;
    if (!row->byProgram || !row->readOnly)
        return d->terminals.setData(index, value, role);
    if (role != Qt::EditRole || row->cell->field->kind == Kind::Key || !d->CanConnect())
        return false;
    if (!row->cell->field->Is(nodeField))
        return d->sheet.Enter(*row->record, *row->cell, StoredText(value));

    if (value.toString() == noneText) {
        d->SetNode(row->record->key, {});
        d->Announce();
    } else {
        row->valueText = value.toString();
        emit d->terminals.dataChanged(index, index);
    }
    return true;
}

bool ZevPassport::DeleteChildsTerminal(const QModelIndex& index)
{
    Row* row = d->terminals.RowAt(index);
    if (!row || !row->cell)
        return false;
    d->terminals.RemoveChildren(*row);
    return true;
}

bool ZevPassport::CreateConnectTerminal(myPropNode* node, CZevCliSes* session, const CTQArray* terminals,
                                        const QString& selectedTerminal, const QString& terminalKey,
                                        const QString& objectId)
{
    PropTermTreeModel& page = d->terminals;
    const bool possible = node && node == page.FindRow(terminalKey, nodeField) && d->CanConnect() &&
                          selectedTerminal != terminalKey;
    if (!possible || !((terminals && page.Learn(*terminals, selectedTerminal)) ||
                       page.Fetch(session, selectedTerminal, objectId))) {
        // The caller may have removed the neighbours already.
        page.Refresh();
        return false;
    }

    QString joined = page.NodeOf(selectedTerminal);
    if (joined.isEmpty()) {
        joined = GenGuid32();
        d->SetNode(selectedTerminal, joined);
    }
    d->SetNode(terminalKey, joined);
    d->Announce();
    return true;
}

void ZevPassport::SetNewValueTerminal(const CTQArray* structure, const QString& recordKey,
                                      const QString& table, const QString& field, const QString& value)
{
    const TableInfo* description = d->sheet.schema.Find(table);
    if (!description || !structure || recordKey.isEmpty() || !d->CanConnect())
        return;
    Record& record = d->sheet.draft.Enter(*description, d->sheet.schema.Adopt(table, *structure), recordKey,
                                          Page::Terminals);
    if (SameName(field, "KeyLink")) {
        record.entered = true;
    } else if (Cell* cell = record.Find(field)) {
        cell->Force(value);
    }
    d->Announce();
}
