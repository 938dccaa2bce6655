// The requests about one object: its model for the passport, its hint and its linked forms.
#include "Failure.h"
#include "Requests.h"
#include "Win1251.h"

#include <map>

namespace server {
namespace {

// Collects records by table. Everything passes through Add, which ignores missing records and
// repeats, so callers may ask for the same description or name as often as they meet it.
class LiteAnswer {
public:
    explicit LiteAnswer(const Model& model) : m_model(model) {}

    void AddObject(const Parts& parts);
    QByteArray Pack() const;

private:
    void Add(const Table& table, const QString& key);
    void AddDescription(const Table& table);
    void AddNameOf(const Column& column, const QVariant& value);

    const Model& m_model;
    std::map<const Table*, CTQArray> m_tables;
};

// For each row of the object this adds the row, the descriptions of its table and fields, and the
// names behind its values. It goes one step deep: the records that AddNameOf brings in are not
// followed further.
void LiteAnswer::AddObject(const Parts& parts)
{
    for (const Part& part : parts) {
        Add(*part.table, part.table->KeyOf(part.record));
        AddDescription(*part.table);
        for (const Column& column : part.table->columns)
            if (const QVariant value = column.Value(part.record); value.isValid())
                AddNameOf(column, value);
    }
}

void LiteAnswer::Add(const Table& table, const QString& key)
{
    // Looked up before the array is made, so a missing record does not leave an empty table in the
    // answer.
    const TQRData* record = table.Record(key);
    if (!record)
        return;
    CTQArray& array = m_tables[&table];
    // An array without fields has just been created by the access above and still needs its
    // structure.
    if (array.FieldCount() == 0) {
        GiveStructure(array, table);
        if (&table == m_model.measurements)
            array.KeyAdd("locId");
    }
    if (!array.Find(key))
        AddParts(array, {{&table, record}});
}

void LiteAnswer::AddDescription(const Table& table)
{
    Add(m_model.At("Tables"), table.descriptionKey);
    const Table& fields = m_model.At("Fields");
    for (const Column& column : table.columns)
        Add(fields, column.descriptionKey);
}

void LiteAnswer::AddNameOf(const Column& column, const QVariant& value)
{
    const Table& terminals = *m_model.terminals;
    // The row in the first table of the target's chain is enough for a name, whatever the object's
    // class.
    if (column.target)
        Add(*column.target->chain.front(), value.toString());
    // A terminal is shown with the object it belongs to, so that object's base row goes along.
    if (column.target == &terminals)
        Add(*m_model.objects, terminals.parentLink->Value(terminals.Record(value.toString())).toString());
    // Such a column refers to a measurement by number and not by key. The rows of the
    // measurement's whole chain of tables are added.
    if (column.holdsLocId)
        for (const TQRData* measurement : m_model.locId->RecordsWith(value))
            for (const Table* table : m_model.measurements->chain)
                Add(*table, m_model.measurements->KeyOf(measurement));
}

QByteArray LiteAnswer::Pack() const
{
    WireTables packed;
    for (const auto& [table, array] : m_tables)
        packed.insert(table->name, array.Pack());
    // The member of the same name hides the free function, hence the `::`.
    return ::Pack(packed);
}

} // namespace

QByteArray LiteModel(const Model& model, const QByteArray& data)
{
    const QByteArray prefix = "obj=";
    if (!data.startsWith(prefix))
        throw BadRequest("не указан объект");
    // What follows the prefix is the key: "obj=K1" asks for K1. An object without parts adds
    // nothing, so the answer then holds no tables instead of being a failure.
    const Parts object = model.PartsOf(QString::fromUtf8(data.mid(prefix.size())));
    LiteAnswer answer(model);
    answer.AddObject(object);
    // The asset's rows join the same answer, where descriptions shared with the object are kept
    // once.
    answer.AddObject(model.PartsOf(ValueOf(object, "AssetKey").toString()));
    return answer.Pack();
}

QByteArray ObjectHint(const Model& model, const QByteArray& key)
{
    // An unknown object gives an empty hint and no failure.
    const Parts object = model.PartsOf(QString::fromUtf8(key));
    if (object.empty())
        return {};
    // Follows a key to its object and reads one field there as text; a missing value becomes an
    // empty string, which the caller can test.
    const auto field = [&model](const QVariant& of, const char* name) {
        return ValueOf(model.PartsOf(of.toString()), name).toString();
    };
    const Table& table = *object.back().table;
    QStringList items{
        QString("%1 «%2»").arg(field(table.descriptionKey, "nameLoc"), ValueOf(object, "name_").toString())};
    if (const QVariant number = ValueOf(object, "locId"); number.isValid())
        items << "сигнал № " + number.toString();
    if (const QString unit = field(ValueOf(object, "RemoteUnitKey"), "name_"); !unit.isEmpty())
        items << QString("устройство «%1»").arg(unit);
    // A null in work_ reads as false, so such a measurement is also reported as out of work.
    if (table.Is(model.measurements) && !ValueOf(object, "work_").toBool())
        items << "не в работе";
    return ToWin1251(items.join(", "));
}

CVar ObjectForms(const Model& model, const CVar& arguments)
{
    if (arguments.items.size() != 1 || arguments.items.front().type != varStr)
        throw BadRequest("нужен один аргумент: ключ объекта");
    const Table& forms = model.At("ObjectForms");
    const auto answer = std::make_shared<CTQArray>();
    GiveStructure(*answer, {&forms.At("KeyLink"), &forms.At("formName"), &forms.At("description")});
    // An empty key still gets a table with its three fields, just without rows.
    if (const QString key = FromWin1251(arguments.items.front().text.c_str()); !key.isEmpty())
        for (const TQRData* form : forms.At("ObjectKey").RecordsWith(key))
            AddParts(*answer, {{&forms, form}});
    CVar result;
    result.type = varTable;
    // The value shares ownership of the array next to the bare table, so the rows outlive this
    // function.
    result.table = {answer, answer->table};
    return result;
}

} // namespace server
