// What is loaded at start: the reference tables, the table structures and the positions of key fields.
#include "CimStore.h"

#include <QDebug>

#include <cstring>
#include <deque>

namespace {

// What to ask for, the member of the store that takes the answer, and the keys to set once it has
// been unpacked.
struct ReferenceTable {
    const char* request;
    CTQArray CimStore::*table;
    std::vector<KeySpec> keys;
};

// A request is a table name, in some rows followed by the fields wanted. Where fields are listed,
// the key fields are among them, so a new key on such a table needs its field in the request too.
// A semicolon joins the fields of a compound key, as in "TablesKey;pos".
const ReferenceTable referenceTables[] = {
    {"Cim_Tree", &CimStore::m_CimTree, {"ParentNode", "ChildNode"}},
    {"Fields", &CimStore::m_Fields, {"KeyLink", {"TablesKey;nameLat", keyNoCase}, "TablesKey;pos"}},
    {"TablesType,KeyLink,nameLoc,param", &CimStore::m_TablesType, {"KeyLink", "nameLoc"}},
    {"Region,KeyLink,RegionKey,useInTopology,name_,ClassName", &CimStore::m_Region, {"KeyLink", "RegionKey"}},
    {"Tables,KeyLink,nameLat,nameLoc,TablesTypeKey,parent,param",
     &CimStore::m_Tables,
     {"KeyLink", {"nameLat", keyNoCase}}},
    {"FieldsType", &CimStore::m_FieldsType, {"KeyLink"}},
    {"MeasurementArchGroup", &CimStore::m_MeasurementArchGroup, {"KeyLink", {"aggregatedName", keyNoCase}}},
    {"Archives", &CimStore::m_Archives, {"KeyLink"}},
    {"ConnectivityNode,KeyLink", &CimStore::m_ConnectivityNode, {"KeyLink"}},
    {"Line,KeyLink,RegionKey,xrb_SubstationBegKey,xrb_SubstationEndKey,useInTopology,name_,ClassName",
     &CimStore::m_Line,
     {"KeyLink", "RegionKey", "xrb_SubstationBegKey", "xrb_SubstationEndKey"}},
    {"Substation,KeyLink,RegionKey,SubstationFunctionKey,useInTopology,name_,ClassName",
     &CimStore::m_Substation,
     {"KeyLink", "RegionKey"}},
    {"Cim_Nodes", &CimStore::m_CimNodes, {"KeyLink", "className", "filterField", "switch"}},
    {"BaseVoltage,KeyLink,nominalVoltage", &CimStore::m_BaseVoltage, {"KeyLink", "nominalVoltage"}},
    {"ContainerRemoteUnit", &CimStore::m_ContainerRemoteUnit, {"KeyLink", "ContainerKey", "RemoteUnitKey"}},
    {"EquipmentMeas", &CimStore::m_EquipmentMeas, {"KeyLink", "Cim_NodesKey"}},
    {"MeasurementCategory", &CimStore::m_MeasurementCategory, {"KeyLink"}},
    {"AccumulatorType", &CimStore::m_AccumulatorType, {"KeyLink"}},
    {"AnalogType", &CimStore::m_AnalogType, {"KeyLink"}},
    {"DiscreteType", &CimStore::m_DiscreteType, {"KeyLink"}},
    {"StringMeasurementType", &CimStore::m_StringMeasurementType, {"KeyLink"}},
    {"TransformerFunctionKind", &CimStore::m_TransformerFunctionKind, {"KeyLink"}},
};

// GetStructTables asks for each name and enters it in the cache under this spelling.
const std::pair<const char*, CTQArray CimStore::*> structures[] = {
    {"Analog", &CimStore::m_AnalogStruct},
    {"Discrete", &CimStore::m_DiscreteStruct},
    {"Accumulator", &CimStore::m_AccumulatorStruct},
    {"StringMeasurement", &CimStore::m_StringMeasurementStruct},
    {"IdentifiedObject", &CimStore::m_IdentifiedObjectStruct},
    {"Measurement", &CimStore::m_MeasurementStruct},
    {"Equipment", &CimStore::m_EquipmentStruct},
    {"Region", &CimStore::m_RegionStruct},
    {"Line", &CimStore::m_LineStruct},
    {"Substation", &CimStore::m_SubstationStruct},
    {"VoltageLevel", &CimStore::m_VoltageLevelStruct},
    {"Bay", &CimStore::m_BayStruct},
    {"Terminal", &CimStore::m_TerminalStruct},
    {"ConnectivityNode", &CimStore::m_ConnectivityNodeStruct},
    {"PowerTransformerEnd", &CimStore::m_PowerTransformerEndStruct},
    {"RatioTapChanger", &CimStore::m_RatioTapChangerStruct},
    {"BaseVoltage", &CimStore::m_BaseVoltageStruct},
    {"Tables", &CimStore::m_TablesStruct},
    {"TablesType", &CimStore::m_TablesTypeStruct},
    {"Asset", &CimStore::m_AssetStruct},
};

} // namespace

// All requests go out as one block, and one wait covers them. The tables are filled after the
// whole block has succeeded, so a failure before that leaves them as they were.
void CimStore::loadTqxTables()
{
    // Slot() gives out the address of a member of the Answer, so the answers must not move while
    // more are added. A deque leaves its elements in place when it grows at the end; the Answer
    // cannot be copied either.
    std::deque<Answer> answers;
    m_session->BlockBeg();
    for (const ReferenceTable& reference : referenceTables) {
        if (!m_session->PacketExec("TableRecords", reference.request, int(std::strlen(reference.request)),
                                   answers.emplace_back(m_session).Slot())) {
            // The block has been opened and has to be closed on this way out too; false and no
            // slot mean that no answer is expected.
            m_session->BlockEnd(false, nullptr);
            return;
        }
    }
    Answer block(m_session);
    if (!m_session->BlockEnd(true, block.Slot()) || !block.Wait() || !block.Succeeded())
        return;

    // The answers were added in the order of referenceTables, so both are walked in step. The
    // iterator advances inside the condition, which keeps the pairs right even when a table fails
    // to unpack; that table gets no keys and the next ones are still loaded.
    auto answer = answers.begin();
    for (const ReferenceTable& reference : referenceTables) {
        CTQArray& table = this->*reference.table;
        if (table.Unpack(answer++->Payload(), 0))
            table.SetKeys(reference.keys);
    }
}

void CimStore::GetStructTables()
{
    // One request per structure. One that fails is left out of the cache without stopping the
    // rest, and GetCtqStruct then asks the server for it. The cache holds the address of the
    // member, not a copy.
    for (const auto& [name, member] : structures)
        if (GetTableStructure(m_session, name, this->*member))
            m_structTables.push_back({name, &(this->*member)});
}

bool CimStore::GetCtqStruct(const QString& tableName, CTQArray& table) const
{
    // The cache is searched first, without regard to case, and a hit costs no request. Anything
    // else is requested again on each call, since this method adds nothing to the cache. An empty
    // name gives false without a request.
    for (const DownLoadedStructTables& cached : m_structTables) {
        if (cached.name.compare(tableName, Qt::CaseInsensitive) == 0) {
            table.CopyFrom(*cached.array, copyStructure);
            return true;
        }
    }
    return !tableName.isEmpty() && GetTableStructure(m_session, tableName.toUtf8(), table);
}

void CimStore::PrepareTblEquipmAndMeas()
{
    // These two tables get their shape here and not from the server. The fields come before
    // SetKeys, which refers to them by name.
    m_Equipment.AddFields({{"KeyLink", fldChar},
                           {"ClassName", fldMemo},
                           {"name_", fldMemo},
                           {"EquipmentContainerKey", fldChar},
                           {"BaseVoltageKey", fldChar},
                           {"work_", fldBool}});
    m_Equipment.SetKeys({"KeyLink", "EquipmentContainerKey", "BaseVoltageKey"});

    m_Measurement.AddFields({{"KeyLink", fldChar},
                             {"ClassName", fldMemo},
                             {"name_", fldMemo},
                             {"PSRKey", fldChar},
                             {"locId", fldInt32},
                             {"MeasurementCategoryKey", fldChar},
                             {"work_", fldBool},
                             {"MeasurementArchGroupKey", fldChar},
                             {"primaryLocId", fldInt64},
                             {"TerminalKey", fldChar},
                             {"MeasTypeKey", fldChar}});
    m_Measurement.SetKeys({"KeyLink", "PSRKey", "locId", "primaryLocId"});
}

int CimStore::GetPosFieldAtCTQArray(const CTQArray& table, const QString& fieldName)
{
    // The position counts within this very structure; -1 stands for a field that it lacks.
    const TQField* field = table.Field(fieldName.toLatin1().constData());
    return field ? field->position : -1;
}

// Reads the structures that GetStructTables fills, so it has to run after it; from a structure
// still without fields each position would come out as -1.
void CimStore::GetNumField()
{
    // `position` is a reference, so the loop below writes to the store's own members although the
    // array is const.
    const struct {
        int& position;
        const char* member;
        const CTQArray& structure;
        const char* field;
    } keyFields[] = {
        {numfieldPSRKey, "numfieldPSRKey", m_MeasurementStruct, "PSRKey"},
        {numfieldEquipmContKey, "numfieldEquipmContKey", m_EquipmentStruct, "EquipmentContainerKey"},
        {numfieldPowerTransfKey, "numfieldPowerTransfKey", m_PowerTransformerEndStruct,
         "PowerTransformerKey"},
        {numfieldPowerTransfEndKey, "numfieldPowerTransfEndKey", m_RatioTapChangerStruct,
         "PowerTransformerEndKey"},
        {numfieldSubstationKey, "numfieldSubstationKey", m_VoltageLevelStruct, "SubstationKey"},
        {numfieldVoltageLevelKey, "numfieldVoltageLevelKey", m_BayStruct, "VoltageLevelKey"},
    };
    for (const auto& keyField : keyFields) {
        keyField.position = GetPosFieldAtCTQArray(keyField.structure, keyField.field);
        // A missing field is logged and the loop goes on, so code that uses these positions has to
        // reckon with -1.
        if (keyField.position == -1)
            qDebug("ModuleStart(): %s == -1!!!", keyField.member);
    }
}
