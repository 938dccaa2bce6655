// The small network of the tests, which Rig.h draws.
#include "Rig.h"

namespace {

// Empty text and null both become NULL, so callers pass "" for a key that is absent. Anything else
// is quoted, numbers too: 0 gives '0', not NULL. Quotes inside the text are doubled.
QString Literal(const QVariant& value)
{
    return value.toString().isEmpty() ? "NULL" : '\'' + value.toString().replace('\'', "''") + '\'';
}

// Turns calls into INSERT statements and runs none of them. The larger helpers end in Row, which
// appends to sql, so the order of calls is the order of the statements.
class Network {
public:
    using Values = std::vector<std::pair<QString, QVariant>>;

    QStringList sql;

    void Row(const QString& table, const QString& key, const Values& values = {})
    {
        // KeyLink heads both lists, so a name and its literal stay at the same position, and a row
        // without values is still a valid INSERT.
        QStringList names{"KeyLink"}, literals{Literal(key)};
        for (const auto& [name, value] : values) {
            names << name;
            literals << Literal(value);
        }
        // One arg call with three texts fills the places in a single pass. With chained calls, a
        // "%2" inside a value would be taken for a place to fill.
        sql << QString("INSERT INTO %1(%2) VALUES(%3)").arg(table, names.join(','), literals.join(','));
    }

    // An object is two rows under one key, one in IdentifiedObject and one in the table named by
    // its class. The values go to the class table only.
    void Object(const QString& className, const QString& key, const QString& name, const Values& values = {})
    {
        Row("IdentifiedObject", key, {{"ClassName", className}, {"name_", name}});
        Row(className, key, values);
    }

    // One node for each terminal; the empty text leaves it free.
    void Equipment(const QString& className, const QString& key, const QString& name,
                   const QString& container, const QString& voltage, const QStringList& nodes,
                   const Values& values = {})
    {
        Object(className, key, name, values);
        Row("Equipment", key, {{"EquipmentContainerKey", container}, {"BaseVoltageKey", voltage}});
        // Terminal keys count from 1 and the list from 0: for T1, {"CN_LV", "CN_HV"} puts T1_T1 on
        // CN_LV and T1_T2 on CN_HV. Even {"", ""} makes two terminals, both with a NULL node.
        for (int number = 1; number <= nodes.size(); ++number)
            Row("Terminal", key + "_T" + QString::number(number),
                {{"ConductingEquipmentKey", key},
                 {"ConnectivityNodeKey", nodes[number - 1]},
                 {"sequencenumber", number},
                 {"earthingCapability", 0}});
    }

    void Breaker(const QString& key, const QString& name, const QString& bay, const QString& voltage,
                 const QStringList& nodes, bool rollOut = false)
    {
        // The int matters: a bool in a QVariant would turn into the text "true" or "false" instead
        // of 1 or 0.
        Equipment("Breaker", key, name, bay, voltage, nodes, {{"rollOutTrolley", int(rollOut)}});
    }

    void Level(const QString& key, const QString& name, const QString& substation, const QString& voltage)
    {
        Object("VoltageLevel", key, name, {{"SubstationKey", substation}, {"BaseVoltageKey", voltage}});
    }

    void Bay(const QString& key, const QString& name, const QString& level, int number)
    {
        Object("Bay", key, name, {{"VoltageLevelKey", level}, {"xrb_cellNumber", number}});
    }

    // The terminal must be a key that Equipment has made for this transformer. Any number but 1
    // gives the suffix _LV, so a third winding would repeat a key.
    void Winding(const QString& transformer, int number, const QString& voltage, const QString& terminal)
    {
        Object("PowerTransformerEnd", transformer + (number == 1 ? "_HV" : "_LV"),
               number == 1 ? "Обмотка ВН" : "Обмотка НН",
               {{"PowerTransformerKey", transformer},
                {"endNumber", number},
                {"BaseVoltageKey", voltage},
                {"TerminalKey", terminal}});
    }

    void Measurement(const QString& className, const QString& key, const QString& name, const QString& owner,
                     int locId, const QString& type, Values values = {})
    {
        // Analog with type "F" gives the column AnalogTypeKey and the value $ANALOGT_F.
        Object(className, key, name, {{className + "TypeKey", '$' + className.toUpper() + "T_" + type}});
        // Owners count as northern unless listed here, so a new owner outside S_NORTH must be
        // added, or its measurement lands on RTU_NORTH.
        const bool ofNorth = owner != "L_1" && owner != "Q_S1";
        // The caller's extra values share the Measurement row with these, so they must not name
        // any of these four columns.
        values.insert(values.end(), {{"PSRKey", owner},
                                     {"locId", locId},
                                     {"RemoteUnitKey", ofNorth ? "RTU_NORTH" : "RTU_DEFAULT"},
                                     {"MeasurementCategoryKey", className == "Analog" ? "MC_TI" : "MC_TS"}});
        Row("Measurement", key, values);
    }
};

// Containers come first, parents before children, because the later rows refer to their keys. The
// BV_ keys are only referred to here, not created.
void AddContainers(Network& net)
{
    net.Object("Region", "R_NORTH", "Северные сети");
    net.Object("Region", "R_CITY", "Городской район", {{"RegionKey", "R_NORTH"}});
    net.Object("Region", "R_WEST", "Западные сети");
    net.Object("Substation", "S_EMPTY", "ПС Пустая", {{"RegionKey", "R_NORTH"}});
    net.Object("Substation", "S_NORTH", "ПС Северная", {{"RegionKey", "R_NORTH"}});
    net.Object("Substation", "S_SOUTH", "ПС Южная", {{"RegionKey", "R_CITY"}});
    net.Object(
        "Line", "L_1", "ВЛ Северная - Южная",
        {{"RegionKey", "R_NORTH"}, {"xrb_SubstationBegKey", "S_NORTH"}, {"xrb_SubstationEndKey", "S_SOUTH"}});
    net.Level("VL_N110", "110 кВ", "S_NORTH", "BV_110");
    net.Level("VL_N10", "10 кВ", "S_NORTH", "BV_10");
    net.Level("VL_S110", "110 кВ", "S_SOUTH", "BV_110");
    net.Bay("BAY_N1", "Ячейка 1", "VL_N110", 1);
    net.Bay("BAY_N2", "Ячейка 2", "VL_N110", 2);
    net.Bay("BAY_N3", "Ячейка 3", "VL_N10", 3);
    net.Bay("BAY_N4", "Резерв", "VL_N10", 4);
    net.Bay("BAY_S1", "Ячейка 1", "VL_S110", 1);
}

void AddEquipment(Network& net)
{
    // Nodes get a bare row, without a name in IdentifiedObject, and precede the terminals that
    // refer to them.
    for (const char* node : {"CN_BUS", "CN_BAY1", "CN_LINE_N", "CN_LINE_S", "CN_HV", "CN_LV"})
        net.Row("ConnectivityNode", node);
    net.Equipment("ACLineSegment", "SEG_1", "Участок 1", "L_1", "BV_110", {"CN_LINE_N", "CN_LINE_S"});
    net.Equipment("BusbarSection", "BUS_N110", "1 СШ", "VL_N110", "BV_110", {"CN_BUS"});
    net.Equipment("Disconnector", "QS_N1", "ШР-1", "BAY_N1", "BV_110", {"CN_BUS", "CN_BAY1"});
    net.Breaker("Q_N1", "В-1", "BAY_N1", "BV_110", {"CN_BAY1", "CN_LINE_N"});
    net.Breaker("Q_N2", "В-2", "BAY_N2", "BV_110", {"CN_BUS", "CN_HV"});
    net.Breaker("Q_N3", "В-3", "BAY_N3", "BV_10", {"CN_LV", ""}, true);
    net.Breaker("Q_S1", "В-Ю1", "BAY_S1", "BV_110", {"CN_LINE_S", ""});
    net.Object("Asset", "ASSET_N1", "паспорт", {{"serialNumber", "1042"}});
    // Object has no way to set AssetKey, hence the plain UPDATE. It must follow the INSERT of
    // Q_N1, or it would match no row.
    net.sql << "UPDATE IdentifiedObject SET AssetKey = 'ASSET_N1' WHERE KeyLink = 'Q_N1'";

    net.Equipment("PowerTransformer", "T1", "Т-1", "S_NORTH", "BV_110", {"CN_LV", "CN_HV"},
                  {{"TransformerFunctionKindKey", "TF_POWER"}});
    // The high-voltage winding takes the second terminal, since T1 lists CN_LV first. TSN below
    // pairs winding 1 with terminal 1.
    net.Winding("T1", 1, "BV_110", "T1_T2");
    net.Winding("T1", 2, "BV_10", "T1_T1");
    net.Object("RatioTapChanger", "T1_TAP", "РПН", {{"PowerTransformerEndKey", "T1_HV"}});
    net.Equipment("PowerTransformer", "TSN", "ТСН 0,4 кВ", "S_NORTH", "BV_10", {"", ""},
                  {{"TransformerFunctionKindKey", "TF_SECONDARY"}});
    net.Winding("TSN", 1, "BV_10", "TSN_T1");
    net.Winding("TSN", 2, "BV_0_4", "TSN_T2");
}

void AddTelemetry(Network& net)
{
    net.Object("RemoteUnit", "RTU_DEFAULT", "Default");
    net.Object("RemoteUnit", "RTU_NORTH", "КП Северная, шкаф 1");
    net.Row("ContainerRemoteUnit", "CRU_NORTH",
            {{"ContainerKey", "S_NORTH"}, {"RemoteUnitKey", "RTU_NORTH"}});
    net.Measurement("Analog", "F_NORTH", "Частота", "S_NORTH", 1, "F");
    net.Measurement("Analog", "I_N1", "Ток", "Q_N1", 2, "I", {{"TerminalKey", "Q_N1_T1"}});
    // The primaryLocId 2 is the locId of I_N1 above, so the two numbers must change together.
    net.Measurement("Analog", "I_N1_AVG", "Ток, среднее", "Q_N1", 3, "I",
                    {{"primaryLocId", 2}, {"MeasurementArchGroupKey", "AG_AVERAGE"}});
    net.Measurement("Discrete", "POS_N1", "Положение", "Q_N1", 4, "POSITION");
    net.Measurement("Analog", "TAP_POS", "Ступень", "T1_TAP", 5, "TAPPOSITION");
    net.Measurement("Analog", "P_L1", "Переток", "L_1", 8, "P");
    net.Measurement("Analog", "I_S1", "Ток В-Ю1", "Q_S1", 20, "I");
    // The comma in the form name is part of the data; it stays inside the quoted literal and does
    // not split the value list.
    net.Row("ObjectForms", "FORM_1",
            {{"ObjectKey", "S_NORTH"}, {"formName", "north,main.sch"}, {"description", "Схема, главная"}});
    net.Row("ObjectForms", "FORM_2",
            {{"ObjectKey", "S_NORTH"}, {"formName", "north.jrn"}, {"description", "Журнал"}});
}

} // namespace

// Builds a fresh list on each call, with the same statements in the same order. Equipment needs
// the containers, and telemetry needs both, so the three steps keep this order.
QStringList SmallNetworkSql()
{
    Network net;
    AddContainers(net);
    AddEquipment(net);
    AddTelemetry(net);
    return net.sql;
}
