// Reads and writes through the layer of changes that lies over the model.
#include "Draft.h"

namespace server {
namespace {

// QVariant's own comparison takes close doubles as equal, and would lose a small edit.
bool Same(const QVariant& a, const QVariant& b)
{
    // Two missing values are equal, but a missing one differs from a zero or an empty text.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.userType() == QMetaType::Double ? a.toDouble() == b.toDouble() : a == b;
}

} // namespace

bool Change::Alters(const Column& column) const
{
    // In an added row every column counts as altered, even one without a value. For an existing
    // row that is deleted the answer is false, so callers ask Deletes as well.
    return Adds() || (!after.isEmpty() && !Same(Old(column), New(column)));
}

bool Change::HasEffect() const
{
    // A row that was touched but ends with its old values has no effect, for example a 5 set to 7
    // and back to 5.
    return Deletes() || std::any_of(table->columns.begin(), table->columns.end(),
                                    [this](const Column& column) { return Alters(column); });
}

bool Draft::Exists(const Table& table, const QString& key) const
{
    const Change* change = Find(table, key);
    // A change takes precedence over the model, and an empty row in it means that the record does
    // not exist after the block.
    return change ? !change->after.isEmpty() : table.Record(key) != nullptr;
}

QVariant Draft::Value(const Column& column, const QString& key) const
{
    const Change* change = Find(*column.table, key);
    return change ? change->New(column) : column.Value(column.table->Record(key));
}

QStringList Draft::KeysWith(const Column& column, const QVariant& value) const
{
    if (!value.isValid())
        return {};
    // The candidates come from two places: values set in this draft, and records that hold the
    // value in the model.
    QStringList keys = m_byValue.value({&column, value.toString()});
    for (const TQRData* record : column.RecordsWith(value))
        keys << column.table->KeyOf(record);
    // Either source can be out of date. A key set to 5 and then to 7 is still listed under 5, but
    // its change now gives 7, so it is dropped.
    const auto outdated = [&](const QString& key) {
        const Change* change = Find(*column.table, key);
        return change && !Same(change->New(column), value);
    };
    keys.erase(std::remove_if(keys.begin(), keys.end(), outdated), keys.end());
    // A record that held the value and was given it again is found in both sources; CheckNumber
    // counts the keys and would take it for a clash.
    keys.removeDuplicates();
    return keys;
}

const Table* Draft::ClassOf(const QString& key) const
{
    return model.FindClass(Value(*model.className, key).toString());
}

QString Draft::ParentOf(const QString& key) const
{
    const Table* table = ClassOf(key);
    // The empty text means the top, which is where Depths ends its walk.
    return table && table->parentLink ? Value(*table->parentLink, key).toString() : QString();
}

void Draft::Insert(const Table& table, const QString& key)
{
    Change& change = Touch(table, key);
    // The row starts afresh with only its key, in column 0. Values set earlier in the draft are
    // lost, so Insert has to come before Set.
    change.after = Row(int(table.columns.size()));
    change.after[0] = key;
}

void Draft::Set(const Column& column, const QString& key, const QVariant& value)
{
    Change& change = Touch(*column.table, key);
    // The row must be there already: for a new key, Insert has to give it its columns first.
    change.after[column.position] = value;
    // The bit is set even if the value equals the old one, so writing a column and altering it are
    // different things.
    change.written.setBit(column.position);
    // Only columns with a key number above 0 are listed by value, so KeysWith can find newly set
    // values in those alone.
    if (column.key > 0 && value.isValid())
        m_byValue[{&column, value.toString()}] << key;
}

void Draft::Delete(const Table& table, const QString& key)
{
    // The emptied row is the mark of a deletion that Exists looks for; the old row stays in the
    // change.
    Touch(table, key).after.clear();
}

std::vector<const Change*> Draft::Changes(const Table* table) const
{
    std::vector<const Change*> changes;
    // The changes come in the order in which their rows were first touched, as pointers into the
    // draft, which must outlive them.
    for (const Change& change : m_changes)
        if (!table || change.table == table)
            changes.push_back(&change);
    return changes;
}

const Change* Draft::Find(const Table& table, const QString& key) const
{
    return m_byKey.value({&table, key});
}

Change& Draft::Touch(const Table& table, const QString& key)
{
    // A reference to the map's own entry, so the assignment below also files the new change under
    // its key.
    Change*& change = m_byKey[{&table, key}];
    if (!change) {
        const Row row = table.Read(table.Record(key));
        // The model's row goes in twice, as the old state and as the one to edit. The map keeps
        // the address, so m_changes must be a container that does not move its elements as it
        // grows.
        change = &m_changes.emplace_back(Change{&table, key, row, row, QBitArray(int(table.columns.size()))});
    }
    return *change;
}

} // namespace server
