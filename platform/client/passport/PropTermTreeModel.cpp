// Builds the terminal rows and keeps their neighbours in step with the unsaved changes.
#include "PropTermTreeModel.h"

#include "Names.h"
#include "Values.h"

#include <algorithm>

using namespace passport;

namespace {

bool IsNodeRow(const Row& row)
{
    return row.cell && row.cell->field->Is(nodeField);
}

void AddTerminal(Row& root, Record& terminal)
{
    Row& heading = root.Add(TerminalCaption(terminal.Value("sequencenumber")));
    heading.keyText = terminal.key;
    heading.isHeading = true;
    for (Cell& cell : terminal.cells) {
        const FieldInfo& field = *cell.field;
        const bool isStructural = field.kind == Kind::Reference || field.Is("sequencenumber");
        heading.Add(terminal, cell).readOnly |= isStructural;
    }
    // The node comes last, so that its neighbours do not split the fields.
    std::stable_partition(heading.children.begin(), heading.children.end(),
                          [](const auto& row) { return !IsNodeRow(*row); });
}

} // namespace

PropTermTreeModel::PropTermTreeModel(passport::Sheet& sheet) : PropTreeModel(sheet, Page::Terminals) {}

void PropTermTreeModel::Show(const std::vector<Record*>& terminals)
{
    std::vector<Record*> ordered = terminals;
    std::stable_sort(ordered.begin(), ordered.end(), [](Record* a, Record* b) {
        return a->Value("sequencenumber").toInt() < b->Value("sequencenumber").toInt();
    });
    Reset([&](Row& root) {
        for (Record* terminal : ordered)
            AddTerminal(root, *terminal);
    });
    Refresh();
}

void PropTermTreeModel::Refresh()
{
    for (Row* row : FieldRows()) {
        if (IsNodeRow(*row))
            ListNeighbours(*row);
    }
    PropTreeModel::Refresh();
}

Row* PropTermTreeModel::FindRow(const QString& terminalKey, const QString& field) const
{
    for (Row* row : FieldRows()) {
        if (row->record->key == terminalKey && SameName(row->cell->field->name, field))
            return row;
    }
    return nullptr;
}

QString PropTermTreeModel::ValueText(const Row& row) const
{
    return IsNodeRow(row) ? row.valueText : PropTreeModel::ValueText(row);
}

void PropTermTreeModel::LearnRow(const CTQArray& terminals, const TQRData* row, const CTQArray& equipment,
                                 const TQRData* owner)
{
    known[terminals.Text(row, "KeyLink")] = {
        terminals.Text(row, "ConductingEquipmentKey"), equipment.Text(owner, "ClassName"),
        equipment.Text(owner, "name_"), StoredText(terminals.Value(row, "sequencenumber")),
        terminals.Text(row, nodeField)};
}

bool PropTermTreeModel::Learn(const CTQArray& terminals, const QString& terminalKey)
{
    const TQRData* terminal = terminals.Find(terminalKey);
    if (!terminal)
        return false;
    LearnRow(terminals, terminal, terminals, terminal);
    if (const QString node = NodeOf(terminalKey); !node.isEmpty()) {
        for (const TQRData* row : terminals.Run(terminalsByNode, node))
            LearnRow(terminals, row, terminals, row);
    }
    return true;
}

bool PropTermTreeModel::Fetch(CZevCliSes* session, const QString& terminalKey, const QString& equipmentKey)
{
    Table terminals = passport::Fetch(session, RecByKey("Terminal", byKeyLink, terminalKey));
    if (!terminals || !terminals->HasRecords())
        return false;
    if (const QString node = terminals->Text(terminals->First(), nodeField); !node.isEmpty())
        terminals = passport::Fetch(session, RecByKey("Terminal", terminalsByNode, node));
    if (!terminals)
        return false;

    QStringList owners(equipmentKey);
    for (const TQRData* row : terminals->Records())
        owners << terminals->Text(row, "ConductingEquipmentKey");
    owners.removeAll({});
    owners.removeDuplicates();
    const Table equipment = passport::Fetch(session, RecByKeyLink(owners));
    if (!equipment)
        return false;
    for (const TQRData* row : terminals->Records())
        LearnRow(*terminals, row, *equipment,
                 equipment->Find(terminals->Text(row, "ConductingEquipmentKey")));
    return true;
}

void PropTermTreeModel::Relearn(const CTQArray& terminals, const std::vector<Record*>& shown)
{
    const auto isRewired = [](Record* terminal) { return terminal->Find(nodeField)->changed; };
    if (std::none_of(shown.begin(), shown.end(), isRewired))
        known.clear();
    for (const Record* terminal : shown)
        Learn(terminals, terminal->key);
}

QString PropTermTreeModel::NodeOf(const QString& terminalKey) const
{
    const Cell* cell = m_sheet.draft.FindCell(terminalKey, nodeField);
    return cell && cell->changed ? cell->value : known.value(terminalKey).node;
}

std::vector<KnownTerminal> PropTermTreeModel::Neighbours(const QString& terminalKey) const
{
    const QString node = NodeOf(terminalKey);
    std::vector<KnownTerminal> neighbours;
    for (auto other = known.begin(); other != known.end() && !node.isEmpty(); ++other) {
        if (other.key() != terminalKey && NodeOf(other.key()) == node)
            neighbours.push_back(*other);
    }
    std::stable_sort(neighbours.begin(), neighbours.end(),
                     [](const KnownTerminal& a, const KnownTerminal& b) {
                         return NameLess(a.equipmentName, b.equipmentName);
                     });
    return neighbours;
}

void PropTermTreeModel::ListNeighbours(Row& nodeRow)
{
    const std::vector<KnownTerminal> neighbours = Neighbours(nodeRow.record->key);
    Row listed;
    listed.keyText = nodeRow.keyText;
    QStringList names;
    for (const KnownTerminal& neighbour : neighbours) {
        listed
            .Add(m_sheet.schema.Caption(neighbour.className),
                 TerminalName(neighbour.equipmentName, neighbour.number))
            .linkedEquipment = neighbour.equipmentKey;
        names << neighbour.equipmentName;
    }

    Row& heading = *nodeRow.parent;
    heading.valueText = neighbours.empty() ? noneText : names.join("; ");
    heading.linkedEquipment = nodeRow.linkedEquipment =
        neighbours.size() == 1 ? neighbours[0].equipmentKey : QString();
    nodeRow.valueText = nodeRow.cell->value.isEmpty()
                            ? noneText
                            : QString("Терминалов в узле: %1").arg(neighbours.size() + 1);
    ReplaceChildren(nodeRow, listed);
}

void PropTermTreeModel::ReplaceChildren(Row& row, Row& replacement)
{
    const auto same = [](const auto& a, const auto& b) {
        return a->linkedEquipment == b->linkedEquipment && a->valueText == b->valueText;
    };
    auto& children = replacement.children;
    if (std::equal(row.children.begin(), row.children.end(), children.begin(), children.end(), same))
        return;
    RemoveChildren(row);
    if (children.empty())
        return;
    beginInsertRows(IndexOf(row), 0, int(children.size()) - 1);
    row.children = std::move(children);
    for (const auto& child : row.children)
        child->parent = &row;
    endInsertRows();
}

void PropTermTreeModel::RemoveChildren(Row& row)
{
    if (row.children.empty())
        return;
    beginRemoveRows(IndexOf(row), 0, int(row.children.size()) - 1);
    row.children.clear();
    endRemoveRows();
}
