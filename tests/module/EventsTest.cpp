// Staying in step with what other clients do.
#include "WindowTest.h"

namespace {

QStringList NewObject(const QString& key, const QString& className, const QString& name,
                      const QStringList& rows)
{
    QStringList lines{
        QString("insert IdentifiedObject %1; ClassName=%2; name_=%3").arg(key, className, name)};
    for (const QString& row : rows)
        lines << "insert " + row.arg(key);
    return lines;
}

QStringList Gone(const QString& key, const QStringList& tables)
{
    QStringList lines;
    for (const QString& table : tables + QStringList{"IdentifiedObject"})
        lines << "delete " + table + ' ' + key;
    return lines;
}

} // namespace

class Events : public WindowTest {
protected:
    void write(const QStringList& lines)
    {
        ASSERT_TRUE(rig.Write(lines)) << qPrintable(lines.join(" | "));
        Rig::Settle();
    }
};

TEST_F(Events, WindowsFollowEveryKindOfChangeWhateverTheyHaveOpen)
{
    const QStringList steps[] = {
        NewObject("R_NEW", "Region", "", {"Region %1"}),
        NewObject("BAY_NEW", "Bay", "ТСН 0,4 кВ", {"Bay %1; VoltageLevelKey=VL_N110"}),
        NewObject("T_NEW", "PowerTransformer", "Т",
                  {"Equipment %1; EquipmentContainerKey=S_SOUTH", "PowerTransformer %1"}) +
            NewObject("W_NEW", "PowerTransformerEnd", "ВН",
                      {"PowerTransformerEnd %1; PowerTransformerKey=T_NEW; endNumber=1"}),
        NewObject("M_NEW", "Analog", "Нагрев", {"Measurement %1; PSRKey=T1; locId=50", "Analog %1"}),
        {"update IdentifiedObject T1_HV; name_=Первая", "update IdentifiedObject S_SOUTH; name_=А"},
        {"update Bay BAY_N2; xrb_cellNumber=7"},
        {"update Bay BAY_N1; VoltageLevelKey=VL_S110"},
        {"update Equipment Q_N1; EquipmentContainerKey=L_1"},
        {"update VoltageLevel VL_S110; SubstationKey=S_EMPTY"},
        {"update VoltageLevel VL_S110; SubstationKey=S_NORTH"},
        {"update Measurement I_N1; PSRKey=Q_N3"},
        {"update Measurement I_N1_AVG; PSRKey=Q_N3"},
        {"update Measurement I_N1; locId=70"},
        {"update Measurement I_N1_AVG; primaryLocId=70"},
        Gone("I_N1", {"Analog", "Measurement"}),
        {"update RatioTapChanger T1_TAP; PowerTransformerEndKey=W_NEW"},
        {"update Region R_CITY; RegionKey=", "update Substation S_NORTH; RegionKey=R_CITY"},
        Gone("T1_LV", {"PowerTransformerEnd"}),
        Gone("R_WEST", {"Region"}),
    };
    Desk north(rig, Desk::Plain), south(rig, Desk::Plain), closed(rig, Desk::Plain), late(rig, Desk::Plain);
    LoadAll(desk);
    north.open("ПС Северная");
    south.open("ПС Южная");
    for (const QStringList& step : steps) {
        SCOPED_TRACE(step.last().toStdString());
        write(step);
        for (Desk* window : {&desk, &north, &south, &closed})
            ExpectInStep(*window, rig);
    }
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1"), "Измерения, Первая");
    LoadAll(late);
    EXPECT_EQ(late.outline(), desk.outline());
}

TEST_F(Events, ThePassportFollowsOnlyItsOwnObjectAndNeverOverwritesAnEdit)
{
    desk.open(bay1);
    desk.select(breaker1);
    write({"update IdentifiedObject Q_N2; name_=Другой", "update Substation S_NORTH; RegionKey=R_WEST"});
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "В-1");
    write({"update IdentifiedObject Q_N1; name_=Я-1"});
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "Я-1");

    desk.rename("Моё имя");
    write({"update IdentifiedObject Q_N1; name_=Чужое имя", "update Bay BAY_N1; VoltageLevelKey=VL_S110"});
    EXPECT_EQ(desk.selection(), "Чужое имя");
    EXPECT_TRUE(desk.tree()->isExpanded(desk.model().MatchByKey("BAY_N1")));
    desk.save();
    EXPECT_EQ(nameOf("Q_N1"), "Моё имя");
}

TEST_F(Events, TheSelectionFollowsIntoAnUnopenedContainerOrTheLostEditIsReported)
{
    desk.select(breaker1);
    write({"update Equipment Q_N1; EquipmentContainerKey=BAY_S1"});
    EXPECT_EQ(desk.selection(), "В-1");

    Desk other(rig);
    other.select("ПС Южная/110 кВ/Ячейка 1/В-1");
    other.rename("Моё имя");
    other.link().FailNext("RecByKeyLink", Fault::Refused);
    write({"update Equipment Q_N1; EquipmentContainerKey=BAY_N1"});
    EXPECT_EQ(other.message(), saveError);
}

TEST_F(Events, AnEditSurvivesADetourThroughAnUnopenedContainer)
{
    desk.select(breaker1);
    desk.rename("Моё имя");
    ASSERT_TRUE(rig.Write({"update Equipment Q_N1; EquipmentContainerKey=BAY_S1"}));
    write({"update Bay BAY_S1; VoltageLevelKey=VL_N110"});
    desk.save();
    EXPECT_EQ(nameOf("Q_N1"), "Моё имя");
    ExpectInStep(desk, rig);
}

TEST_F(Events, DeletingTheEditedObjectDropsTheEditAndMovesOn)
{
    desk.select(breaker2);
    desk.rename("Моё имя");
    write(Gone("Q_N2", {"Breaker", "Equipment"}));
    EXPECT_FALSE(desk.window().IsEdit());
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "Ячейка 2");

    desk.create("выключатель");
    write(Gone("BAY_N2", {"Bay"}));
    EXPECT_FALSE(desk.window().IsEdit());
    EXPECT_EQ(desk.message(), "");
}

TEST_F(Events, VoltagesFollowTheRecords)
{
    desk.open("ПС Северная");
    write(NewObject("BAY_NEW", "Bay", "Новая", {"Bay %1; VoltageLevelKey=VL_N10"}));
    EXPECT_EQ(desk.model().NodeByKey("BAY_NEW")->nominalVoltage, 10);
    write({"update VoltageLevel VL_N10; BaseVoltageKey=BV_220"});
    EXPECT_EQ(desk.model().NodeByKey("BAY_NEW")->nominalVoltage, 220);
    EXPECT_EQ(desk.model().NodeByKey("VL_N10")->row, 0);
}

TEST_F(Events, AMoveThatTheServerHasAlreadyUndoneLeavesOneNode)
{
    desk.open("ПС Северная");
    ASSERT_TRUE(rig.Write({"update Equipment T1; EquipmentContainerKey=S_SOUTH"}));
    write({"update Equipment T1; EquipmentContainerKey=S_NORTH"});
    ExpectInStep(desk, rig);
}

TEST_F(Events, ANewcomerThatCannotBeFetchedComesWithTheNextLoad)
{
    desk.open("ПС Южная");
    desk.link().FailNext("NestedItems", Fault::Refused);
    write({"update Bay BAY_N1; VoltageLevelKey=VL_S110"});
    desk.trigger(expandAll);
    EXPECT_TRUE(desk.model().NodeByKey("I_N1"));
    ExpectInStep(desk, rig);
}

TEST_F(Events, DamagedEventsChangeNothing)
{
    LoadAll(desk);
    const QStringList before = desk.outline();
    const auto moveTo = [&](const CTQArray& structure, const char* field, const QString& parent) {
        CTQArray table;
        table.CopyFrom(structure, copyStructure);
        TQRData* record = table.Add({{field, parent}});
        TQRRecPack(table.table, record, 1, 1);
        int length = 0;
        const char* bytes = TQRPacked(record, &length);
        return QByteArray(bytes, length);
    };
    const QByteArray toBay2 = moveTo(desk.window().m_EquipmentStruct, "EquipmentContainerKey", "BAY_N2");
    const WireEvent events[] = {
        {nciChanged, "", "tbl=Equipment,", toBay2},
        {nciChanged, "Q_N1", "t,", toBay2},
        {nciChanged, "Q_N1", "tbl=Equipment", toBay2},
        {nciChanged, "Q_N1", "tbl=Equipment,", toBay2.left(toBay2.size() / 2)},
        {nciAdded, "X", "tbl=Region,", "garbage"},
        {631, "Q_N1", "tbl=Equipment,", toBay2},
        {nciChanged, "R_NORTH", "tbl=Region,", moveTo(desk.window().m_RegionStruct, "RegionKey", "R_CITY")},
        {nciChanged, "T1", "tbl=Equipment,",
         moveTo(desk.window().m_EquipmentStruct, "EquipmentContainerKey", "T1_HV")},
        {nciAdded, "X", "tbl=Measurement,", moveTo(desk.window().m_ConnectivityNodeStruct, "KeyLink", "X")},
    };
    for (const WireEvent& event : events) {
        TQXCliParam message = TQXCliParam::FromEvent(event);
        EXPECT_EQ(desk.window().MessageData(&message), 1);
    }
    EXPECT_EQ(desk.outline(), before);
    EXPECT_EQ(desk.window().FindObject("R_NORTH").ParentKey(), "");
}
