// The named requests, asked of the small network.
#include "Probe.h"
#include "Win1251.h"

#include <QtEndian>

namespace {

// The tests send named requests to the small network and compare the answers as text, with rows in
// the order of KeyLink and "-" for null. Most answers are packed tables that Show unpacks; nested
// items, the lite model and the Windows-1251 texts have forms of their own. Nothing is written
// here, so the expected texts are those of the network as the rig creates it.
class Requests : public testing::Test {
protected:
    // The equipment and the measurements.
    std::pair<QByteArray, QByteArray> Nested(const QString& container)
    {
        const QByteArray payload = probe.Get("NestedItems", NestedFilter(container));
        // The payload starts with a little-endian offset, counted from its beginning, to the
        // second table. With an offset of 104 the equipment takes bytes 4 to 103. The first part
        // is not cut there, so unpacking has to stop at the end of its own table.
        return {payload.mid(4), payload.mid(qFromLittleEndian<qint32>(payload.constData()))};
    }

    // The value is sent as text whatever the type of the key: "8" has to find the number 8.
    static QByteArray ByKey(const QString& table, int key, const QString& value)
    {
        CTQArray request;
        request.AddFields({{"tblname", fldChar}, {"idxnum", fldInt32}, {"fld_0", fldMemo}});
        request.Add({{"tblname", table}, {"idxnum", key}, {"fld_0", value}});
        return request.Pack();
    }

    Rig rig;
    Probe probe{rig};
};

TEST_F(Requests, RecordsComeWithTheFieldsOfTheirAncestors)
{
    // name_ comes from the ancestor IdentifiedObject. ClassName was not asked for and so shows as
    // "-".
    EXPECT_EQ(Show(probe.Get("TableRecords", "Region,KeyLink,RegionKey,name_"),
                   "KeyLink,RegionKey,name_,ClassName"),
              "R_CITY|R_NORTH|Городской район|-, R_NORTH|-|Северные сети|-, R_WEST|-|Западные сети|-");
    // The name of the table is taken in any case, and without a list of fields they all come.
    EXPECT_EQ(Show(probe.Get("TableRecords", "discrete"), "DiscreteTypeKey,locId,name_"),
              "$DISCRETET_POSITION|4|Положение");
    // A key asked for twice gives one row, an unknown one gives none, and "#20" asks by locId. The
    // records are of different classes, so each shows "-" for fields it lacks.
    EXPECT_EQ(Show(probe.Get("RecByKeyLink", "Q_N3,GONE,#20,BV_10,Q_N3"),
                   "name_,rollOutTrolley,locId,nominalVoltage"),
              "-|-|-|10, Ток В-Ю1|-|20|-, В-3|true|-|-");
    EXPECT_EQ(Show(probe.Get("RecByKeyLink", "#6"), "KeyLink"), "");
    EXPECT_EQ(Show(probe.Get("RecByKey", ByKey("PowerTransformerEnd", 1, "T1")), "name_,TerminalKey"),
              "Обмотка ВН|T1_T2, Обмотка НН|T1_T1");
    EXPECT_EQ(Show(probe.Get("RecByKey", ByKey("Measurement", 1, "8")), "name_"), "Переток");
}

TEST_F(Requests, StructuresAgreeWithTheirDescriptions)
{
    // Unlike the records, a structure holds only the table's own fields, in the order of pos.
    for (const QString& table : rig.Rows("SELECT nameLat FROM Tables")) {
        CTQArray structure;
        ASSERT_TRUE(structure.Unpack(probe.Get("TableStructure", table.toUtf8())));
        QStringList fields;
        for (int position = 0; position < structure.FieldCount(); ++position)
            fields << QString("%1|%2").arg(position).arg(structure.FieldName(position));
        EXPECT_EQ(fields, rig.Rows("SELECT pos, nameLat FROM Fields WHERE TablesKey = 'T_" + table +
                                   "' ORDER BY pos"));
    }
}

TEST_F(Requests, NestedItemsReachEveryDepth)
{
    // _owner is the direct container, not the one asked about: Q_S1 in BAY_S1, that in VL_S110,
    // that in S_SOUTH. The container itself is not among its items.
    EXPECT_EQ(
        Show(Nested("S_SOUTH").first, "KeyLink,_owner,_filter,ClassName,BaseVoltageKey,normalyInService"),
        "BAY_S1|VL_S110|1|Bay|BV_110|-, Q_S1|BAY_S1|1|Breaker|BV_110|true, "
        "VL_S110|S_SOUTH|1|VoltageLevel|BV_110|-");
    // A transformer serves as a container too, and the tap changer hangs on its winding.
    EXPECT_EQ(Show(Nested("T1").first, "KeyLink,_owner"), "T1_HV|T1, T1_LV|T1, T1_TAP|T1_HV");
    EXPECT_EQ(Show(Nested("S_NORTH").second, "_owner,locId,primaryLocId,TerminalKey,_TypeKey"),
              "S_NORTH|1|-|-|$ANALOGT_F, Q_N1|2|-|Q_N1_T1|$ANALOGT_I, Q_N1|3|2|-|$ANALOGT_I, "
              "Q_N1|4|-|-|$DISCRETET_POSITION, T1_TAP|5|-|-|$ANALOGT_TAPPOSITION");
    // An empty or unknown container is no error: both tables still unpack, or "damaged" would show
    // here.
    for (const char* nothing : {"S_EMPTY", "GONE", ""})
        EXPECT_EQ(Show(Nested(nothing).first, "KeyLink") + Show(Nested(nothing).second, "KeyLink"), "");
}

TEST_F(Requests, LiteModelNamesWhatTheObjectRefersTo)
{
    const auto model = [this](const QByteArray& key) {
        return UnpackTables(probe.Get("LiteModel", "obj=" + key)).value();
    };
    // The answer brings the container and the asset the object refers to along with it.
    EXPECT_EQ(Show(model("Q_N1")["IdentifiedObject"], "KeyLink"), "ASSET_N1, BAY_N1, Q_N1");
    EXPECT_EQ(Show(model("Q_N1")["Tables"], "nameLat"), "Asset, Breaker, Equipment, IdentifiedObject");
    EXPECT_EQ(Show(model("Q_N1")["BaseVoltage"], "nominalVoltage"), "110");
    // The reference here is a number: primaryLocId leads to the measurement with that locId.
    EXPECT_EQ(Show(model("I_N1_AVG")["Measurement"], "KeyLink"), "I_N1, I_N1_AVG");
    EXPECT_EQ(Show(model("I_N1")["Terminal"], "KeyLink"), "Q_N1_T1");
    // An unknown object gives no tables, while a request without "obj=" is refused, as the last
    // test shows.
    EXPECT_TRUE(model("GONE").isEmpty());
}

TEST_F(Requests, TextsAreInWindows1251)
{
    EXPECT_EQ(FromWin1251(probe.Get("ObjectHint", "I_N1")),
              "Аналоговое измерение «Ток», сигнал № 2, устройство «КП Северная, шкаф 1»");
    EXPECT_EQ(FromWin1251(probe.Get("SRV_GROUPS_INFO", "")),
              "[CurSrvGroup]\r\nNumber=1\r\n[Groups]\r\nGroup 1=Основная группа\r\n"
              "Group 2=Резервная группа\r\n[End]\r\n");
}

TEST_F(Requests, BadOnesGetAStatus)
{
    // Names must match a table, field or key exactly as a whole, and packed data must be complete.
    // "Region,KeyLink,locId" fails because neither Region nor its ancestors have a locId.
    const std::pair<QByteArray, QByteArray> requests[] = {
        {"Nothing", ""},
        {"TableRecords", "Nowhere"},
        {"TableRecords", "Region,KeyLink,locId"},
        {"TableStructure", "Region; DROP TABLE Region"},
        {"RecByKey", ByKey("Bay", 9, "X")},
        {"RecByKey", "damaged"},
        {"NestedItems", NestedFilter("L_1").chopped(3)},
        {"LiteModel", "Q_N1"},
    };
    for (const auto& [name, data] : requests)
        EXPECT_EQ(probe.Ask({WireRequest::Named, name, data}).status, wireBadRequest) << name.constData();
    // A message that cannot be read still gets a well-formed reply with a status.
    EXPECT_EQ(UnpackReply(rig.Server().Handle(probe.Session(), "damaged"))->status, wireBadRequest);
}

} // namespace
