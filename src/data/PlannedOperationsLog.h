// The plan of the measurement dialog: at most one record for a new RTU, and one for each new measurement.
#pragma once

#include "ChangeSet.h"

#include <optional>

class CimStore;

// What all records of one plan share.
struct PlanTarget {
    QString containerKey;
    QString containerName;
    QString rtuKey;
    QString rtuName;
};

struct PlannedSignal {
    QString measClass;
    QString equipmentKey;
    QString equipmentName;
    QString typeKey;
    QString categoryKey;
    QString description;
    int locId;
};

class PlannedOperationsLog : public CTQArray {
public:
    PlannedOperationsLog() { PrepareStructCTQArray(); }

    // Plans an RTU named after the container, and makes it the target's.
    void AddRecordRTUToLogCTQArray(PlanTarget& target);
    void AddRecordToLogCTQArray(const PlanTarget& target, const PlannedSignal& signal);

private:
    void PrepareStructCTQArray();
    TQRData* AddOperation(const QString& className, const PlanTarget& target);
};

// The inserts that create the plan, one in each table of an object's class; no value unless all can be made.
std::optional<ChangeSet> PrepareSaveCreateMeasurements(const CimStore& store,
                                                       const PlannedOperationsLog& log);
