// Names a record from its table, from an object model or by asking the server.
#include "Names.h"

#include "Values.h"

#include <QCollator>

namespace passport {
namespace {

// `nameOf` names the equipment of a terminal.
template <typename NameOf>
QString FullName(const CTQArray& table, const TQRData* record, NameOf nameOf)
{
    if (!record)
        return {};
    // The column ConductingEquipmentKey marks a terminal, which is named by its equipment and
    // number and not by its own fields.
    if (!table.Field("ConductingEquipmentKey"))
        return RecordName(table, record);
    return TerminalName(nameOf(table.Text(record, "ConductingEquipmentKey")),
                        StoredText(table.Value(record, "sequencenumber")));
}

QString FetchFirstName(CZevCliSes* session, const Request& request)
{
    const Table answer = Fetch(session, request);
    if (!answer)
        return {};
    // Called again for the equipment of a terminal, with its key. The calls end at an answer
    // without the column ConductingEquipmentKey, or at a failed request.
    return FullName(*answer, answer->First(),
                    [&](const QString& key) { return FetchFirstName(session, RecByKeyLink({key})); });
}

} // namespace

QString RecordName(const CTQArray& table, const TQRData* record)
{
    // A filled name_ goes before voltage and description here, but only in a table that also has a
    // ClassName column.
    if (table.Field("ClassName") && table.Field("name_") && !table.Text(record, "name_").isEmpty())
        return table.Text(record, "name_");
    // A nominal voltage goes before the descriptive fields: 0.4 becomes "0,4 кВ".
    if (!table.IsNull(record, "nominalVoltage"))
        return WithDecimalComma(StoredText(table.Value(record, "nominalVoltage"))) + " кВ";
    // The order is the order of preference; the first field with text wins, and the key is the
    // last resort.
    for (const char* field : {"description", "name_", "nameLoc", "aggregatedName", "nameLat"}) {
        if (const QString name = table.Text(record, field); !name.isEmpty())
            return name;
    }
    return table.Text(record, "KeyLink");
}

QString TerminalName(const QString& equipmentName, const QString& number)
{
    // "Т-1" and "2" give "Т-1, терминал 2"; without an equipment name the result is "Терминал 2".
    return equipmentName.isEmpty() ? TerminalCaption(number) : equipmentName + ", терминал " + number;
}

QString TerminalCaption(const QString& number)
{
    return "Терминал " + number;
}

bool NameLess(const QString& a, const QString& b)
{
    // Built once and kept, since sorting calls this for many pairs. Numeric mode compares runs of
    // digits as numbers.
    static const QCollator collator = [] {
        QCollator russian{QLocale(QLocale::Russian)};
        russian.setNumericMode(true);
        return russian;
    }();
    return collator.compare(a, b) < 0;
}

QString NameInModel(const CLiteModel& model, const QString& table, const QString& key)
{
    // Looks only in IdentifiedObject. An empty result makes FullName fall back to the plain
    // terminal caption.
    const auto equipmentName = [&](const QString& equipmentKey) {
        const CModelTable* objects = model.GetTableByName("IdentifiedObject");
        return objects ? objects->array.Text(objects->array.Find(equipmentKey), "name_") : QString();
    };
    // IdentifiedObject is tried before the given table, which may be empty or lack the key.
    for (const QString& candidate : {QString("IdentifiedObject"), table}) {
        const CModelTable* holder = model.GetTableByName(candidate);
        if (const TQRData* record = holder ? holder->array.Find(key) : nullptr)
            return FullName(holder->array, record, equipmentName);
    }
    // Last, the key is sought in each table of the model. The first record found belongs to the
    // table with the fewest ancestors.
    const std::vector<TModelRecord> records = model.GetRecordsByKey(key);
    return records.empty() ? QString() : FullName(records[0].table->array, records[0].record, equipmentName);
}

QString NameInModel(const CLiteModel& model, const FieldInfo& field, const QString& value)
{
    if (field.kind == Kind::Reference)
        return NameInModel(model, field.refTable, value);
    // For a field that is not a reference, the value is a measurement's number. It is sought
    // through index 1, and the KeyLink of the row found then serves for naming.
    const CModelTable* measurements = model.GetTableByName("Measurement");
    if (!measurements)
        return {};
    constexpr int byNumber = 1;
    const CTQArray& rows = measurements->array;
    return NameInModel(model, "Measurement", rows.Text(rows.Seek(byNumber, {value.toInt()}), "KeyLink"));
}

QString FetchName(CZevCliSes* session, const FieldInfo& field, const QString& value)
{
    // A reference is fetched by key from its own table. Another value is sent with "#" before it,
    // so 17 goes out as "#17".
    return FetchFirstName(session, field.kind == Kind::Reference ? RecByKey(field.refTable, byKeyLink, value)
                                                                 : RecByKeyLink({'#' + value}));
}

} // namespace passport
