// The tables that hold the tree's objects: finding an object, merging a container's content, forgetting.
#include "CimStore.h"

#include <QDebug>
#include <QSet>

namespace {

using Renames = std::initializer_list<std::pair<const char*, const char*>>; // window field, answer field

// One record per key: the answer's values replace the stored ones in place, so nodes keep their record.
void Merge(CTQArray& table, const CTQArray& nested, Renames renames, QStringList* keyList)
{
    // For each field of the window's table, the position of its source in the answer, worked out
    // once for all records. For equipment, EquipmentContainerKey is read from _owner and work_
    // from normalyInService.
    std::vector<int> sources;
    for (int i = 0; i < table.FieldCount(); ++i) {
        const char* name = table.FieldName(i);
        for (const auto& [windowField, answerField] : renames)
            if (qstricmp(name, windowField) == 0)
                name = answerField;
        sources.push_back(CimStore::GetPosFieldAtCTQArray(nested, name));
    }

    for (TQRData* source : CimStore::TakenRecords(nested)) {
        const QString key = nested.Text(source, 0);
        // With a list given, nothing is stored: the record is only noted as "key,class" and the
        // table stays untouched.
        if (keyList) {
            *keyList << key + ',' + nested.Text(source, "ClassName");
            continue;
        }
        // A known key opens its stored record, a new one starts a record. The values go into this
        // draft, and RecPost completes it.
        TQRData* draft = table.EditOrNew(key, recInsert);
        for (int i = 0; i < int(sources.size()); ++i) {
            TQRVar value;
            nested.GetVal(source, sources[i], value);
            table.SetVal(draft, i, value);
        }
        table.RecPost(draft);
    }
}

// Only the lowest bit counts: a _filter of 1 or 3 passes, 0 or 2 does not.
bool PassesFilter(const CTQArray& nested, const TQRData* record)
{
    return nested.Int(record, "_filter") & 0x01;
}

} // namespace

CimRecord CimStore::FindObject(const QString& key)
{
    // Each table is paired with the field that names the parent in it, so a caller can reach the
    // parent without knowing the class. The first table that holds the key wins.
    const std::pair<CTQArray*, const char*> tables[] = {{&m_Region, "RegionKey"},
                                                        {&m_Line, "RegionKey"},
                                                        {&m_Substation, "RegionKey"},
                                                        {&m_Equipment, "EquipmentContainerKey"},
                                                        {&m_Measurement, "PSRKey"}};
    for (const auto& [table, parentField] : tables)
        if (TQRData* record = table->Find(key))
            return {table, record, parentField};
    return {};
}

// Looks among the equipment only. For any other key the class is empty and `name` keeps what it
// had.
QString CimStore::GetClassNameByKeyLink(const QString& key, QString* name) const
{
    const TQRData* record = m_Equipment.Find(key);
    if (record && name)
        *name = m_Equipment.Text(record, "name_");
    return m_Equipment.Text(record, "ClassName");
}

// A measurement that CheckAgregatedMeas accepts supplies a primary local id. The result is a
// measurement with that id on the same object which is not itself accepted by that check, or null.
TQRData* CimStore::AggregatingMeasurement(const TQRData* measurement) const
{
    int primaryLocId = 0;
    if (!CheckAgregatedMeas(measurement, m_Measurement, m_MeasurementArchGroup, &primaryLocId))
        return nullptr;
    for (TQRData* candidate : m_Measurement.Run(ByLocId, primaryLocId))
        if (m_Measurement.Text(candidate, "PSRKey") == m_Measurement.Text(measurement, "PSRKey") &&
            !CheckAgregatedMeas(candidate, m_Measurement, m_MeasurementArchGroup, nullptr))
            return candidate;
    return nullptr;
}

// A record counts when it passes the filter and has both a key and a class. The pointers lead into
// `nested`, so they last no longer than its records.
std::vector<TQRData*> CimStore::TakenRecords(const CTQArray& nested)
{
    std::vector<TQRData*> taken;
    for (TQRData* record : nested.Records())
        if (PassesFilter(nested, record) && !nested.IsNull(record, 0) && !nested.IsNull(record, "ClassName"))
            taken.push_back(record);
    return taken;
}

void CimStore::AddEquipmentsFromSrvQuery(const CTQArray& nested, QStringList* keyList)
{
    Merge(m_Equipment, nested, {{"EquipmentContainerKey", "_owner"}, {"work_", "normalyInService"}}, keyList);

    // This loop only writes the trace; Merge has already done the work. Accepted records are
    // traced only when they were stored, not when they were listed.
    for (TQRData* record : nested.Records()) {
        const QString owner = nested.Text(record, "_owner");
        if (!PassesFilter(nested, record))
            qDebug() << "AddEquipmAndMeasForPSR: flt & 0x01) != 0x01 _owner = " << owner;
        else if (!keyList)
            qDebug() << "AddEquipmAndMeasForPSR: " << nested.Text(record, 0)
                     << nested.Text(record, "ClassName") << nested.Text(record, "name_") << owner;
    }
}

void CimStore::AddMeasurementsFromSrvQuery(const CTQArray& nested, QStringList* keyList)
{
    Merge(m_Measurement, nested, {{"PSRKey", "_owner"}, {"MeasTypeKey", "_TypeKey"}}, keyList);
}

// Lists the container's content without touching the stored tables, because both calls get the
// list. Measurements come before equipment in it, and a failed request leaves it unchanged.
bool CimStore::CollectContent(const QString& key, QStringList& items)
{
    CTQArray equipment, measurements;
    if (!FillEquipmentAndMeas(m_session, equipment, measurements, key))
        return false;
    AddMeasurementsFromSrvQuery(measurements, &items);
    AddEquipmentsFromSrvQuery(equipment, &items);
    return true;
}

// Deletes just the record with this key; records that name it as their parent are not looked for
// here.
void CimStore::ForgetRecords(const QString& key)
{
    if (const CimRecord object = FindObject(key))
        object.table->RecDel(object.record);
    // Windings are not among the tables FindObject searches, so they need a lookup of their own.
    if (TQRData* winding = m_PowerTransformerEnd.Find(key))
        m_PowerTransformerEnd.RecDel(winding);
}

// Climbs from the object to its parent, with a request for each step. An object that is itself a
// line or substation is its own answer. `containerKey` is written only on success.
bool CimStore::GetParentLineOrSubstation(const QString& key, QString& containerKey) const
{
    // Remembering the visited keys ends the climb if the parents form a circle; an empty parent
    // key ends it as well.
    QSet<QString> seen;
    for (QString current = key; !current.isEmpty() && !seen.contains(current);) {
        seen << current;
        CTQArray answer;
        if (!GetRecByKey(m_session, current, answer))
            return false;
        const QString className = answer.Text(answer.First(), "ClassName");
        if (IsLineOrSubstation(className)) {
            containerKey = current;
            return true;
        }
        // A measurement names its parent in PSRKey; for other classes the field depends on the
        // class.
        const QString parentField = ItIsMeas(className) ? "PSRKey" : GetFilterField(className);
        current = answer.Text(answer.First(), parentField.toLatin1().constData());
    }
    return false;
}
