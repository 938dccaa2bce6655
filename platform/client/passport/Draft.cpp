// Keeps track of changed values and turns them into a change set.
#include "Draft.h"

#include "Values.h"

#include <algorithm>

namespace passport {
namespace {

// Each cell goes into the row, changed or not, and the choice between SetF and Set tells the two
// apart. The row is posted after its last cell.
void Write(const Record& record, CTQArray& array)
{
    const int flags = record.isNew                               ? recInsert
                      : record.table->name == "ConnectivityNode" ? recDelete
                                                                 : recUpdate;
    TQRData* row = array.NewRecord(flags);
    for (const Cell& cell : record.cells) {
        const QByteArray name = cell.field->name.toUtf8();
        const QVariant value = RecordValue(*cell.field, cell.value);
        // A changed cell goes through SetF even when its value is not valid, so that clearing a
        // field is passed on too. In a new record an untouched cell does so only if it has a
        // value.
        if (cell.changed || (record.isNew && value.isValid()))
            array.SetF(row, name.constData(), value);
        else
            array.Set(row, name.constData(), value);
    }
    array.RecPost(row);
}

} // namespace

void Cell::Change(const QString& newValue)
{
    value = newValue;
    // The stored value of a group is only the first object's.
    changed = groupText || value != stored;
}

void Cell::Force(const QString& newValue)
{
    value = newValue;
    changed = true;
}

void Cell::TakeStored(const QString& newStored)
{
    // Compared before `stored` is overwritten. The null text assigned here still counts as a
    // present groupText, so an unchanged cell then reads as mixed.
    if (groupText && newStored != stored)
        groupText = QString();
    stored = newStored;
    if (!changed)
        value = stored;
}

void Cell::Revert()
{
    // groupText is left alone, so a cell that was mixed before the change is mixed again.
    value = stored;
    changed = false;
}

bool Cell::IsMixed() const
{
    if (!groupText || changed)
        return false;
    const bool isText = field->kind == Kind::Text || field->kind == Kind::Reference;
    return groupText->isEmpty() || (!isText && (*groupText == "PartiallyChecked" || *groupText == "0"));
}

Cell* Record::Find(const QString& field)
{
    for (Cell& cell : cells) {
        if (SameName(cell.field->name, field))
            return &cell;
    }
    return nullptr;
}

QString Record::Value(const QString& field)
{
    const Cell* cell = Find(field);
    return cell ? cell->value : QString();
}

void Record::TakeStored(const QString& field, const QString& value)
{
    // A field without a cell is skipped, so the source may have more columns than the record.
    if (Cell* cell = Find(field))
        cell->TakeStored(value);
}

void Record::TakeStored(const CTQArray& source, const TQRData* row)
{
    for (int field = 0; field < source.FieldCount(); ++field)
        TakeStored(source.FieldName(field), StoredText(source.Value(row, field)));
}

bool Record::HasChanges() const
{
    return isNew || entered ||
           std::any_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.changed; });
}

Record& Draft::Enter(const TableInfo& table, const CTQArray* structure, const QString& key, Page page)
{
    // Table and key together identify a record. If it is already held, it comes back as it is, and
    // the given structure and page are ignored.
    if (Record* known = Find(table.name, key))
        return *known;
    Record& record = m_records.emplace_back(Record{&table, structure, key, page});
    for (const FieldInfo& field : table.fields)
        record.cells.push_back({&field});
    // Taken as stored, so the key alone does not make the record changed.
    record.TakeStored("KeyLink", key);
    return record;
}

Record* Draft::Find(const QString& table, const QString& key)
{
    for (Record* record : RecordsOf(key)) {
        if (SameName(record->table->name, table))
            return record;
    }
    return nullptr;
}

std::vector<Record*> Draft::RecordsOf(const QString& key)
{
    std::vector<Record*> records;
    for (Record& record : m_records) {
        if (record.key == key)
            records.push_back(&record);
    }
    return records;
}

Cell* Draft::FindCell(const QString& key, const QString& field)
{
    // When several tables have a record under this key, the one entered first that has the field
    // wins.
    for (Record* record : RecordsOf(key)) {
        if (Cell* cell = record->Find(field))
            return cell;
    }
    return nullptr;
}

QString Draft::Value(const QString& key, const QString& field)
{
    const Cell* cell = FindCell(key, field);
    return cell ? cell->value : QString();
}

ChangeSet Draft::Changes() const
{
    ChangeSet changes;
    for (const Record& record : m_records) {
        // Records of the Properties page are written even without changes, those of the other
        // pages only with them. `structure` must not be null for a record that gets here.
        if (record.page == Page::Properties || record.HasChanges())
            Write(record, changes.Entry(record.table->name, *record.structure));
    }
    return changes;
}

void Draft::Revert()
{
    for (Record& record : m_records) {
        // isNew stays set, so a new record still goes into the next change set.
        record.entered = false;
        for (Cell& cell : record.cells)
            cell.Revert();
    }
}

void Draft::Accept(Page page)
{
    for (Record& record : m_records) {
        if (record.page != page)
            continue;
        record.isNew = record.entered = false;
        for (Cell& cell : record.cells) {
            // The saved value becomes the stored one, and the new cell has neither the change mark
            // nor a group text. Unchanged cells keep theirs.
            if (cell.changed)
                cell = {cell.field, cell.value, cell.value};
        }
    }
}

} // namespace passport
