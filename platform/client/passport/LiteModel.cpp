// Unpacks an object model and reads it with the help of the descriptions that came in it.
#include "LiteModel.h"

#include "Names.h"
#include "Values.h"
#include "Wire.h"

#include <algorithm>

using namespace passport;

namespace {

// A row of "Tables" or "Fields"; reads as empty when the model has none.
struct Description {
    // Thanks to the empty result without rows, lookups can be chained with no test in between.
    QString Text(const char* field) const { return rows ? rows->Text(row, field) : QString(); }

    const CTQArray* rows = nullptr;
    const TQRData* row = nullptr;
};

template <typename Matches>
Description FindDescription(const CModelTable* table, Matches matches)
{
    // Gives the first match, or an empty Description when the table is absent or nothing fits.
    if (!table)
        return {};
    for (const TQRData* row : table->array.Records()) {
        if (const Description description{&table->array, row}; matches(description))
            return description;
    }
    return {};
}

Description TableWith(const CLiteModel& model, const char* field, const QString& value)
{
    return FindDescription(model.GetTableByName("Tables"),
                           [&](const Description& table) { return SameName(table.Text(field), value); });
}

Description FieldOf(const CLiteModel& model, const QString& table, const QString& name)
{
    // Field names repeat from table to table, so the table's key is found first and a field must
    // match both key and name.
    const QString tableKey = TableWith(model, "nameLat", table).Text("KeyLink");
    return FindDescription(model.GetTableByName("Fields"), [&](const Description& field) {
        return field.Text("TablesKey") == tableKey && SameName(field.Text("nameLat"), name);
    });
}

int AncestorCount(const CLiteModel& model, const QString& name)
{
    int count = 0;
    Description table = TableWith(model, "nameLat", name);
    // Climbs by the parent keys. If C has parent B and B has parent A, C gives 2 and A gives 0.
    // The bound by the number of rows ends the climb even when parents form a circle.
    for (; !table.Text("parent").isEmpty() && count < table.rows->Count(); ++count)
        table = TableWith(model, "KeyLink", table.Text("parent"));
    return count;
}

} // namespace

void CLiteModel::Clear()
{
    m_tables.clear();
}

bool CLiteModel::LoadFromBuff(const char* data, int length)
{
    // The old content goes first, so a failed load leaves an empty model and not the previous one.
    Clear();
    // fromRawData does not copy, so the caller's buffer must stay in place during the call. Null
    // data or a length of zero or less counts as a failure.
    const auto packed =
        data && length > 0 ? UnpackTables(QByteArray::fromRawData(data, length)) : std::nullopt;
    if (!packed)
        return false;
    for (auto entry = packed->begin(); entry != packed->end(); ++entry) {
        auto table = std::make_unique<CModelTable>();
        table->name = QString::fromUtf8(entry.key());
        // One table that cannot be unpacked discards those already read, so that no half-filled
        // model remains.
        if (!table->array.Unpack(entry.value())) {
            Clear();
            return false;
        }
        // Lower case here matches the lookup in GetTableByName, while table->name keeps its
        // spelling.
        const QString lookupName = table->name.toLower();
        m_tables[lookupName] = std::move(table);
    }
    return true;
}

std::vector<TModelRecord> CLiteModel::GetRecordsByKey(const QString& key) const
{
    // The pointers lead into this model's own tables and become invalid with Clear or the next
    // load.
    std::vector<TModelRecord> records;
    for (const auto& entry : m_tables) {
        if (TQRData* record = entry.second->array.Find(key))
            records.push_back({entry.second.get(), record});
    }
    // Base tables come first, by their number of ancestors; tables of equal depth stay in the
    // order of m_tables. NameInModel relies on this when it takes the first record.
    std::stable_sort(records.begin(), records.end(), [this](const TModelRecord& a, const TModelRecord& b) {
        return AncestorCount(*this, a.table->name) < AncestorCount(*this, b.table->name);
    });
    return records;
}

CModelTable* CLiteModel::GetTableByName(const QString& name) const
{
    const auto found = m_tables.find(name.toLower());
    return found == m_tables.end() ? nullptr : found->second.get();
}

QString CLiteModel::FldParams(const CModelTable* table, const QString& field) const
{
    // A missing table, field or description gives the empty text.
    return table ? FieldOf(*this, table->name, field).Text("param") : QString();
}

QString CLiteModel::TextValue(const TModelRecord& record, const QString& field) const
{
    const QByteArray name = field.toUtf8();
    // "[none]" means that the table, the record or the column is missing; an empty stored value
    // gives the empty text instead.
    if (!record.table || !record.record || !record.table->array.Field(name.constData()))
        return "[none]";
    const QString value = StoredText(record.table->array.Value(record.record, name.constData()));
    if (value.isEmpty())
        return value;

    const Description description = FieldOf(*this, record.table->name, field);
    // A reference is shown by the name of the record it points to, or by the stored key if the
    // model cannot name it.
    if (const QString refTableKey = description.Text("RefTablesKey"); !refTableKey.isEmpty()) {
        const QString referred =
            NameInModel(*this, TableWith(*this, "KeyLink", refTableKey).Text("nameLat"), value);
        return referred.isEmpty() ? value : referred;
    }
    const Choices choices = EnumChoices(description.Text("param"));
    // A value that matches no choice is shown as stored.
    const Choice* choice = FindChoice(choices, value);
    return choice ? choice->name : value;
}
