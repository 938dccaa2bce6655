// Receives the server's events and hands each to the handler of its table.
#include "module/CZevCimConfig.h"

#include "ObjectEvents.h"

namespace {

using S = CimStore;

// Objects that stand inside a substation or line share m_Equipment, where this field holds the
// parent's key whatever the server's own table calls it.
const char container[] = "EquipmentContainerKey";

// Each row pairs the parent field of the server's table with the field that stores it here. A
// bay's event names its parent in VoltageLevelKey, for example, and the key is written to
// EquipmentContainerKey in m_Equipment. A null position also selects the handling for tables that
// are held whole.
const ObjectEvents objectTables[] = {
    {"Region", &S::m_RegionStruct, "RegionKey", nullptr, &S::m_Region, "RegionKey"},
    {"Line", &S::m_LineStruct, "RegionKey", nullptr, &S::m_Line, "RegionKey"},
    {"Substation", &S::m_SubstationStruct, "RegionKey", nullptr, &S::m_Substation, "RegionKey"},
    {"VoltageLevel", &S::m_VoltageLevelStruct, "SubstationKey", &S::numfieldSubstationKey, &S::m_Equipment,
     container},
    {"Bay", &S::m_BayStruct, "VoltageLevelKey", &S::numfieldVoltageLevelKey, &S::m_Equipment, container},
    {"Equipment", &S::m_EquipmentStruct, container, &S::numfieldEquipmContKey, &S::m_Equipment, container},
    {"PowerTransformerEnd", &S::m_PowerTransformerEndStruct, "PowerTransformerKey",
     &S::numfieldPowerTransfKey, &S::m_Equipment, container},
    {"RatioTapChanger", &S::m_RatioTapChangerStruct, "PowerTransformerEndKey", &S::numfieldPowerTransfEndKey,
     &S::m_Equipment, container},
    {"Measurement", &S::m_MeasurementStruct, "PSRKey", &S::numfieldPSRKey, &S::m_Measurement, "PSRKey"},
};

// The records of these tables have the key of their measurement. Only the type is taken from them,
// each table naming it differently, and it goes into MeasTypeKey of m_Measurement.
const struct {
    const char* name;
    CTQArray S::*structure;
    const char* typeField;
} measurementTables[] = {
    {"Analog", &S::m_AnalogStruct, "AnalogTypeKey"},
    {"Discrete", &S::m_DiscreteStruct, "DiscreteTypeKey"},
    {"Accumulator", &S::m_AccumulatorStruct, "AccumulatorTypeKey"},
    {"StringMeasurement", &S::m_StringMeasurementStruct, "StringMeasTypeKey"},
};

// A table that the window holds with all its fields is its own structure.
const struct {
    const char* name;
    CTQArray S::*structure;
    CTQArray S::*table;
} referenceTables[] = {
    {"Tables", &S::m_TablesStruct, &S::m_Tables},
    {"TablesType", &S::m_TablesTypeStruct, &S::m_TablesType},
    {"Fields", &S::m_Fields, &S::m_Fields},
    {"FieldsType", &S::m_FieldsType, &S::m_FieldsType},
    {"MeasurementArchGroup", &S::m_MeasurementArchGroup, &S::m_MeasurementArchGroup},
    {"Archives", &S::m_Archives, &S::m_Archives},
    {"ConnectivityNode", &S::m_ConnectivityNodeStruct, &S::m_ConnectivityNode},
    {"BaseVoltage", &S::m_BaseVoltageStruct, &S::m_BaseVoltage},
};

// Returns null for a table that is not listed, which lets ApplyEvent try the next list.
template <class Row, size_t count>
const Row* RowOf(const Row (&rows)[count], const QString& table)
{
    const Row* row =
        std::find_if(rows, rows + count, [&](const Row& one) { return SameName(table, one.name); });
    return row == rows + count ? nullptr : row;
}

// The last branch stands for a deletion, because MessageData lets no code through outside the
// range from nciAdded to nciDeleted. Deleting a record that is not held does nothing.
void ApplyToTable(const TEventNciParse& event, CTQArray& table, const CTQArray& structure)
{
    if (event.code == nciAdded)
        AddRecByNci(event, table, structure);
    else if (event.code == nciChanged)
        changeRecordByEvent(event, table, structure, true);
    else if (TQRData* record = table.Find(event.uuid))
        table.RecDel(record);
}

} // namespace

void CZevCimConfig::PrepareSubEvent()
{
    const int codes[] = {nciAdded, nciChanged, nciDeleted};
    m_abo->SubEvent(codes, int(std::size(codes)));
}

// Messages that cannot be decoded or have another code are skipped, with the same return value of
// 1.
int CZevCimConfig::MessageData(TQXCliParam* message)
{
    const auto event = message ? DecodeEvent(*message) : std::nullopt;
    if (!event || event->code < nciAdded || event->code > nciDeleted)
        return 1;

    // The hold has to exist before the event is applied, since it records the ancestors of the
    // current object. The selection is repaired once, when the method returns.
    const SelectionHold hold(this);
    ApplyEvent(*event);
    if (event->code == nciChanged) {
        UpdatePassportMeas(*event);
        // The toolbar is refreshed for a change of the current object or of one that it stands in.
        if (CurrentAncestorKeys().contains(event->uuid) || event->uuid == CurrentIndex().data(CimKeyRole))
            ChangeToolBarCfg();
    }
    return 1;
}

void CZevCimConfig::ApplyEvent(const TEventNciParse& event)
{
    // A deletion is ignored for this table; the event of the object's own table removes the
    // object.
    if (SameName(event.table, "IdentifiedObject")) {
        if (event.code == nciAdded)
            FillKeyLinkIncomplete(event);
        else if (event.code == nciChanged)
            changeComplexRecord(event);
    } else if (const ObjectEvents* objects = RowOf(objectTables, event.table)) {
        ApplyObjectEvent(event, *objects);
    } else if (const auto* measurements = RowOf(measurementTables, event.table)) {
        UpdateTypeMeas(event, this->*measurements->structure, measurements->typeField);
    } else if (const auto* reference = RowOf(referenceTables, event.table)) {
        ApplyToTable(event, this->*reference->table, this->*reference->structure);
        // The reference record is written first, because the objects that refer to it are placed
        // by its new values.
        PlaceReferrers(event);
    } else if (SameName(event.table, "Terminal")) {
        ApplyTerminalEvent(event);
    } else if (SameName(event.table, "Calculations") && event.code == nciDeleted) {
        m_passport.DelRecTable("Calculations", event.uuid);
    }
}

// Decides whether the passport is affected, then updates the terminals. The passport is refilled
// if the terminal belongs to the current object or shares a connectivity node with one of its
// terminals.
void CZevCimConfig::ApplyTerminalEvent(const TEventNciParse& event)
{
    const TQRData* known = m_Terminal.Find(event.uuid);
    // Both the stored and the incoming value are compared, so a terminal that leaves the current
    // object counts as much as one that joins it. An empty key matches nothing.
    const auto names = [&](const char* field, const QString& key) {
        return !key.isEmpty() &&
               (m_Terminal.Text(known, field) == key || EventText(event, m_TerminalStruct, field) == key);
    };
    // This must be worked out before ApplyToTable overwrites or deletes the stored record, which
    // holds the old keys.
    bool shown = names("ConductingEquipmentKey", m_passport.CurrentKey());
    for (const TQRData* own : m_Terminal.Run(ByParent, m_passport.CurrentKey()))
        shown = shown || names("ConnectivityNodeKey", m_Terminal.Text(own, "ConnectivityNodeKey"));
    if (shown)
        m_refillTimer.start();

    // An event does not name the terminal's equipment, so a newcomer is fetched with the next query.
    if (event.code != nciAdded)
        ApplyToTable(event, m_Terminal, m_TerminalStruct);
    OutdateTerminals();
}
