// The records of a plan, and the change set that creates them on the server.
#include "PlannedOperationsLog.h"

#include "CimStore.h"

namespace {

// An empty key becomes an invalid QVariant instead of an empty text, so a signal without a
// category carries no value for it.
QVariant KeyOrNull(const QString& key)
{
    return key.isEmpty() ? QVariant() : key;
}

QString SignalName(const PlanTarget& target, const PlannedSignal& signal)
{
    QString name;
    // Container "North", equipment "T1" and description "Voltage" give "North. T1 Voltage";
    // without the equipment it is "North. Voltage".
    if (!target.containerName.isEmpty())
        name += target.containerName + ". ";
    if (!signal.equipmentName.isEmpty())
        name += signal.equipmentName + ' ';
    return name + signal.description;
}

// Each table takes those of the values that it has fields for.
void AddInsert(CTQArray& table, const QString& key, const CTQArray& log, const TQRData* planned, bool isRTU)
{
    TQRData* record = table.NewRecord(recInsert);
    table.Set(record, "KeyLink", key);
    table.Set(record, "ClassName", log.Value(planned, "ClassName"));
    // An RTU's plan record has no value in name_; its name stands in _RemoteUnitKey, where
    // AddOperation put it.
    table.SetF(record, "name_", log.Value(planned, isRTU ? "_RemoteUnitKey" : "name_"));
    for (const char* field : {"RemoteUnitKey", "PSRKey", "locId", "MeasurementCategoryKey"})
        table.SetF(record, field, log.Value(planned, field));
    // The plan keeps one type key whatever the class, so it is offered under each name that a type
    // field may have. A table with AnalogTypeKey gets the planned MeasurementTypeKey there.
    for (const char* field : {"MeasurementTypeKey", "AnalogTypeKey", "AccumulatorTypeKey", "DiscreteTypeKey",
                              "StringMeasTypeKey"})
        table.SetF(record, field, log.Value(planned, "MeasurementTypeKey"));
    for (const char* field : {"work_", "StateRtu", "CheckArch"})
        table.SetF(record, field, true);
    table.RecPost(record);
}

} // namespace

void PlannedOperationsLog::PrepareStructCTQArray()
{
    // A field whose name begins with "_" holds the name of what the field before it refers to.
    AddFields({{"ClassName", fldChar},
               {"ContainerKey", fldChar},
               {"ContainerName", fldChar},
               {"RemoteUnitKey", fldChar},
               {"_RemoteUnitKey", fldMemo},
               {"PSRKey", fldChar},
               {"_PSRKey", fldMemo},
               {"MeasurementTypeKey", fldChar},
               {"MeasurementCategoryKey", fldChar},
               {"name_", fldMemo},
               {"locId", fldInt64}});
    SetKeys({"RemoteUnitKey", "PSRKey"});
}

void PlannedOperationsLog::AddRecordRTUToLogCTQArray(PlanTarget& target)
{
    // The key is made here, before anything is sent, so that measurements planned afterwards with
    // the same target can refer to the RTU. Call this before adding them: AddOperation copies the
    // target's key and name as they are at that moment.
    target.rtuKey = GenGuid32();
    target.rtuName = target.containerName;
    AddOperation("RemoteUnit", target);
}

void PlannedOperationsLog::AddRecordToLogCTQArray(const PlanTarget& target, const PlannedSignal& signal)
{
    // AddOperation fills what the plan's records share; this adds what belongs to the one signal.
    Update(AddOperation(signal.measClass, target), {{"PSRKey", signal.equipmentKey},
                                                    {"_PSRKey", signal.equipmentName},
                                                    {"MeasurementTypeKey", signal.typeKey},
                                                    {"MeasurementCategoryKey", KeyOrNull(signal.categoryKey)},
                                                    {"name_", SignalName(target, signal)},
                                                    {"locId", signal.locId}});
}

TQRData* PlannedOperationsLog::AddOperation(const QString& className, const PlanTarget& target)
{
    return Add({{"ClassName", className},
                {"ContainerKey", target.containerKey},
                {"ContainerName", target.containerName},
                {"RemoteUnitKey", target.rtuKey},
                {"_RemoteUnitKey", target.rtuName}},
               recInsert);
}

// Each planned object becomes one insert per table of its class, all under the same KeyLink. An
// empty plan gives an empty change set, not a missing one.
std::optional<ChangeSet> PrepareSaveCreateMeasurements(const CimStore& store, const PlannedOperationsLog& log)
{
    ChangeSet changes;
    for (const TQRData* planned : log.Records()) {
        const QString className = log.Text(planned, "ClassName");
        const bool isRTU = className == "RemoteUnit";
        // The RTU must keep its planned key because the measurement records already hold it.
        // Nothing in the plan refers to a measurement, so its key is made here and differs from
        // call to call.
        const QString key = isRTU ? log.Text(planned, "RemoteUnitKey") : QString(GenGuid32());
        const QStringList chain = store.TableChain(className);
        // A class without tables gives up the whole plan; the inserts made so far are dropped with
        // the local change set.
        if (chain.isEmpty())
            return std::nullopt;
        for (const QString& tableName : chain) {
            CTQArray* table = store.ChangeTable(changes, tableName);
            if (!table)
                return std::nullopt;
            AddInsert(*table, key, log, planned, isRTU);
        }
    }
    return changes;
}
