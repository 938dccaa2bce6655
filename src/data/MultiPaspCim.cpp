// Object models, and the common values of a multiple selection.
#include "MultiPaspCim.h"

namespace {

// Values are compared as text, reals to six significant digits: 1.0000001 and 1.0000002 both
// become "1" and count as equal.
QString ComparedText(const CTQArray& records, const TQRData* record, const TQField& field)
{
    switch (field.type) {
    case fldBool:
        return records.Bool(record, field.position) ? "true" : "false";
    case fldInt32:
    case fldInt64:
        return QString::number(records.Int(record, field.position));
    case fldFloat:
    case fldDouble:
        return QString::number(records.Real(record, field.position), 'g', 6);
    default:
        return records.Text(record, field.position);
    }
}

// What stands for differing values: a third state for a flag, empty text for strings and memos,
// "0" for the other types.
QString MixedMark(const TQField& field)
{
    if (field.type == fldBool)
        return "PartiallyChecked";
    return field.type == fldChar || field.type == fldMemo ? "" : "0";
}

} // namespace

bool getLiteModel(CZevCliSes* session, const QString& key, CLiteModel& model)
{
    // Cleared before the request, so a failure cannot leave the former object's records behind.
    model.Clear();
    const auto payload = ServerPacketRequest(session, "LiteModel", "obj=" + key.toUtf8());
    return payload && model.LoadFromBuff(payload->constData(), payload->size());
}

QString GetNameByKey(const QString& key, const CLiteModel& model)
{
    // One key can have records in several tables of the model; the name is taken from the
    // IdentifiedObject one.
    for (const TModelRecord& record : model.GetRecordsByKey(key))
        if (record.table->name == "IdentifiedObject")
            return record.table->array.Text(record.record, "name_");
    return {};
}

QString GetNameByLocId(int locId, const QString& table, const CLiteModel& model, QString& key)
{
    // The model's tables are keyed differently from the window's, where ByLocId is 2.
    constexpr int byLocId = 1;
    const CModelTable* found = model.GetTableByName(table);
    const TQRData* record = found ? found->array.Seek(byLocId, {locId}) : nullptr;
    if (!record)
        return {};
    // Written only on a hit; a miss leaves the caller's key alone.
    key = found->array.Text(record, "KeyLink");
    return GetNameByKey(key, model);
}

TMultiPaspCim::TMultiPaspCim(CimStore& store, const QStringList& keys, const CLiteModel& model)
    : m_store(store), m_keys(keys), m_model(model)
{
}

bool TMultiPaspCim::Load()
{
    // One request brings all the objects, their keys joined by commas.
    if (!GetRecByKey(m_store.m_session, m_keys.join(','), records))
        return false;
    // func finds each object by this key, so Load has to succeed first.
    records.SetKeys({"KeyLink"});
    return true;
}

// The path is "table.field". False means there is nothing to show: too few parts, an unknown field
// or no records.
bool TMultiPaspCim::func(const QString& path, QString& out)
{
    out.clear();
    const QStringList parts = path.split('.', Qt::SkipEmptyParts);
    const TQField* field = parts.size() < 2 ? nullptr : records.Field(parts[1].toLatin1().constData());
    if (!field || !records.HasRecords())
        return false;
    // Keys differ from object to object, so this field is answered with empty text and not
    // compared.
    if (SameName(parts[1], "KeyLink"))
        return true;

    // The first object's value is the reference. An object without a record is skipped, and the
    // first difference ends the search.
    out = ComparedText(records, records.Find(m_keys.first()), *field);
    for (const QString& key : qAsConst(m_keys)) {
        const TQRData* record = records.Find(key);
        if (record && ComparedText(records, record, *field) != out) {
            out = MixedMark(*field);
            return true;
        }
    }

    // The values agree, so any of the objects can give the text.
    for (const TModelRecord& record : m_model.GetRecordsByKey(m_keys.first()))
        if (record.table->name.compare(parts[0], Qt::CaseInsensitive) == 0)
            return DisplayText(record, parts[1], out);
    // The model has no record in the named table, so the compared text stands.
    return true;
}

bool TMultiPaspCim::DisplayText(const TModelRecord& record, const QString& field, QString& out)
{
    out = m_model.TextValue(record, field);
    if (out == "[none]")
        return false;

    // The field's type comes from the store's reference tables, its parameters from the model; the
    // two together choose the form.
    const QString params = m_model.FldParams(record.table, field);
    const auto has = [&](const char* item) { return !ParseParam(params, item).isEmpty(); };
    const QString type =
        GetTypeField(m_store.m_Fields, m_store.m_Tables, m_store.m_FieldsType, record.table->name, field);

    if (type == "GUID_REF" && out.isEmpty()) {
        out = "(нет)";
    } else if (type == "BOOLEAN" && !has("ENUM")) {
        // Any text but "1" shows as false; a BOOLEAN with ENUM keeps the model's text.
        out = out == "1" ? "true" : "false";
    } else if (type == "DATETIME" && !out.isEmpty()) {
        out = m_store.m_session->TqxTimeToSesTime(out.toDouble()).toString("dd.MM.yy hh:mm:ss");
    } else if (type == "INTEGER" && has("Meas")) {
        // The number is a measurement's local id: 0 shows as none, 15 with the name "Ia" as
        // "15,Ia", and an id without a name stays a bare number.
        QString key;
        const QString name = GetNameByLocId(out.toInt(), record.table->name, m_model, key);
        if (out.toInt() == 0)
            out = "(нет)";
        else if (!name.isEmpty())
            out += ',' + name;
    } else if (type == "INTEGER" && has("SrvGroups")) {
        // Requested at first use and kept in the store for later fields and objects; while the
        // list is empty, each use asks again.
        if (m_store.m_serverGroups.isEmpty())
            GetSrvGroup(m_store.m_session, &m_store.m_serverGroups);
        out = GetServerGroup(out, m_store.m_serverGroups);
    }
    return true;
}
