// Blocks of updates: what is stored, what is refused, the side effects and the events.
#include "Probe.h"

namespace {

// The tests send blocks of insert, update and delete lines to a server on the small network, then
// compare the events a probe received, the rows in the file and the server's answers. A block is
// taken or refused as a whole. Events pile up in the probe until taken, so a test that writes by
// other means than EventsOf has to drain them first. After each fixture test the model is checked
// for soundness, whatever the test did to it. The restart test stands outside the fixture, because
// no session may stay open across it.
class Blocks : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(rig.Problems(), QStringList()); }

    QStringList EventsOf(const QStringList& lines)
    {
        EXPECT_TRUE(rig.Write(lines));
        return probe.TakeEvents();
    }

    // The rig is declared before the probe because the probe connects to its server when built and
    // disconnects when destroyed, which happens first.
    Rig rig;
    Probe probe{rig};
};

// An object has a row in IdentifiedObject and in the table of each level of its class, and they
// must go together. For BAY_N1 and {"Bay"} the lines are "delete IdentifiedObject BAY_N1" and
// "delete Bay BAY_N1".
QStringList Deletion(const QString& key, const QStringList& tables)
{
    QStringList lines;
    for (const QString& table : QStringList{"IdentifiedObject"} + tables)
        lines << "delete " + table + ' ' + key;
    return lines;
}

// Tells what the server answers from, as rig.Dump() tells what the file holds. Its own probe keeps
// these requests apart from the session under test. The columns come from the file, so a table is
// shown with its own fields and without those of its ancestors.
QList<QByteArray> Memory(Rig& rig)
{
    Probe probe(rig);
    QList<QByteArray> tables;
    for (const QString& table : rig.Rows("SELECT nameLat FROM Tables")) {
        const QString fields = rig.Rows("SELECT name FROM pragma_table_info('" + table + "')").join(',');
        tables << Show(probe.Get("TableRecords", table.toUtf8()), fields.toUtf8()).toUtf8();
    }
    return tables;
}

TEST_F(Blocks, AddsAreAnnouncedContainerFirstWhateverTheirOrder)
{
    EXPECT_EQ(
        EventsOf({"update IdentifiedObject Q_N2; name_=В-22", "insert Analog AVG",
                  "insert Measurement AVG; PSRKey=Q; primaryLocId=30",
                  "insert IdentifiedObject AVG; ClassName=Analog", "insert Analog I",
                  "insert Measurement I; PSRKey=Q; locId=30; TerminalKey=QT",
                  "insert IdentifiedObject I; ClassName=Analog",
                  "insert Terminal QT; ConductingEquipmentKey=Q; ConnectivityNodeKey=CN_NEW",
                  "insert Breaker Q", "insert Equipment Q; EquipmentContainerKey=BAY",
                  "insert Bay BAY; VoltageLevelKey=VL_N10", "insert IdentifiedObject Q; ClassName=Breaker",
                  "insert IdentifiedObject BAY; ClassName=Bay"}),
        QStringList({"+ConnectivityNode CN_NEW", "+IdentifiedObject BAY", "+Bay BAY", "+IdentifiedObject Q",
                     "+Equipment Q", "+Breaker Q", "+Terminal QT", "+IdentifiedObject I", "+Measurement I",
                     "+Analog I", "+IdentifiedObject AVG", "+Measurement AVG", "+Analog AVG",
                     "~IdentifiedObject Q_N2 name_=В-22"}));
}

TEST_F(Blocks, DeletedObjectTakesItsTerminalsAndAssetContentFirst)
{
    const QStringList block =
        Deletion("BAY_N1", {"Bay"}) + Deletion("Q_N1", {"Equipment", "Breaker"}) +
        Deletion("QS_N1", {"Equipment", "Disconnector"}) + Deletion("I_N1", {"Measurement", "Analog"}) +
        Deletion("I_N1_AVG", {"Measurement", "Analog"}) + Deletion("POS_N1", {"Measurement", "Discrete"});
    const QStringList events = EventsOf(block);
    // I_N1_AVG goes before I_N1, which it refers to, and the bay goes after its contents. ASSET_N1
    // is not in the block: it goes because nothing refers to it any more.
    EXPECT_EQ(events.filter("IdentifiedObject").replaceInStrings("-IdentifiedObject ", "").join(' '),
              "I_N1_AVG I_N1 POS_N1 Q_N1 QS_N1 BAY_N1 ASSET_N1");
    // The block names no terminals either; they go with their equipment, and the node CN_BAY1 with
    // them.
    EXPECT_EQ(events.filter("-Terminal").size(), 4);
    EXPECT_EQ(events.filter("ConnectivityNode"), QStringList{"-ConnectivityNode CN_BAY1"});
    // Deleting what is already gone succeeds and raises no events.
    EXPECT_EQ(EventsOf(block), QStringList());
}

TEST_F(Blocks, ReferencesToWhatIsDeletedBecomeNull)
{
    // A terminal goes with its transformer end, while a measurement outlives its terminal and only
    // loses the reference.
    EXPECT_EQ(EventsOf(Deletion("T1_LV", {"PowerTransformerEnd"})),
              QStringList({"-Terminal T1_T1", "-PowerTransformerEnd T1_LV", "-IdentifiedObject T1_LV"}));
    EXPECT_EQ(EventsOf({"delete Terminal Q_N1_T1"}),
              QStringList({"~Measurement I_N1 TerminalKey=-", "-Terminal Q_N1_T1"}));
    // value(0) gives an empty string when there are no events, so the comparison fails without
    // reading past the end. The reference is cleared before the record it points to is deleted.
    EXPECT_EQ(EventsOf(Deletion("I_N1", {"Measurement", "Analog"})).value(0),
              "~Measurement I_N1_AVG primaryLocId=-");
}

TEST_F(Blocks, RowsThatOnlyLinkADeletedObjectGoWithIt)
{
    EXPECT_EQ(EventsOf(Deletion("RTU_NORTH", {"RemoteUnit"})).filter("ContainerRemoteUnit"),
              QStringList{"-ContainerRemoteUnit CRU_NORTH"});
    ASSERT_TRUE(rig.Write({"insert ObjectForms FORM_Q; ObjectKey=Q_S1; formName=q.sch"}));
    // The insert's own event would pass the "ObjectForms" filter below, so it is taken out first.
    probe.TakeEvents();
    const QStringList events =
        EventsOf(Deletion("Q_S1", {"Equipment", "Breaker"}) + Deletion("I_S1", {"Measurement", "Analog"}));
    EXPECT_EQ(events.filter("ObjectForms"), QStringList{"-ObjectForms FORM_Q"});
    // The forms of other objects must stay.
    EXPECT_EQ(rig.Rows("SELECT KeyLink FROM ObjectForms"), QStringList({"FORM_1", "FORM_2"}));
}

TEST_F(Blocks, NodesFollowTheirTerminals)
{
    // CN_HV joins two terminals. T1_T2 is moved by the block itself, so only Q_N2_T2 is left to be
    // set to null.
    EXPECT_EQ(
        EventsOf({"delete ConnectivityNode CN_HV", "update Terminal T1_T2; ConnectivityNodeKey=CN_NEW"}),
        QStringList({"+ConnectivityNode CN_NEW", "~Terminal T1_T2 ConnectivityNodeKey=CN_NEW",
                     "~Terminal Q_N2_T2 ConnectivityNodeKey=-", "-ConnectivityNode CN_HV"}));
    // CN_NEW loses its only terminal and goes without being asked to.
    EXPECT_EQ(EventsOf({"update Terminal T1_T2; ConnectivityNodeKey="}),
              QStringList({"~Terminal T1_T2 ConnectivityNodeKey=-", "-ConnectivityNode CN_NEW"}));
    // The terminal wants the very node the block deletes. The node stays, and no event mentions
    // it.
    EXPECT_EQ(EventsOf({"delete ConnectivityNode CN_LV", "update Terminal T1_T2; ConnectivityNodeKey=CN_LV"}),
              QStringList{"~Terminal T1_T2 ConnectivityNodeKey=CN_LV"});
}

TEST_F(Blocks, OnlyTheOutcomeIsJudged)
{
    // The two measurements swap their numbers, so after the first line alone 8 would be held
    // twice.
    EXPECT_TRUE(rig.Write({"update Measurement I_S1; locId=8", "update Measurement P_L1; locId=20"}));
    // Nulls are not duplicates: any number of measurements may be without a locId.
    EXPECT_TRUE(rig.Write({"update Measurement I_S1; locId=", "update Measurement P_L1; locId="}));
    probe.TakeEvents();
    // R_CITY lies in R_NORTH, so the first line alone would close a loop. The second opens it, and
    // its event comes first.
    EXPECT_EQ(EventsOf({"update Region R_NORTH; RegionKey=R_CITY", "update Region R_CITY; RegionKey="}),
              QStringList({"~Region R_CITY RegionKey=-", "~Region R_NORTH RegionKey=R_CITY"}));
}

TEST_F(Blocks, UpdateStoresTheMarkedFieldsByName)
{
    // The fields are matched by name: neither their order nor their case is that of Bay, and
    // "foreign" is not in Bay at all.
    CTQArray records;
    records.AddFields({{"foreign", fldInt32},
                       {"XRB_CELLNUMBER", fldInt64},
                       {"VoltageLevelKey", fldChar},
                       {"KeyLink", fldChar}});
    TQRData* record = records.Add({{"KeyLink", "BAY_N1"}, {"xrb_cellNumber", 7}}, recUpdate);
    records.Set(record, "foreign", 1);
    // Set writes a value without marking the field, unlike Add. Unmarked fields are not stored, so
    // the row below still has VL_N110, and "foreign" does not spoil the request.
    records.Set(record, "VoltageLevelKey", "VL_N10");
    records.Add({{"KeyLink", "BAY_N2"}, {"xrb_cellNumber", 2}}, recUpdate);
    EXPECT_EQ(probe.Ask({WireRequest::Update, "Bay", records.Pack()}).status, wireOk);
    // BAY_N2 is updated to the value it already has, which raises no event.
    EXPECT_EQ(probe.TakeEvents(), QStringList{"~Bay BAY_N1 xrb_cellNumber=7"});
    EXPECT_EQ(rig.Query("SELECT * FROM Bay WHERE KeyLink = 'BAY_N1'"), "BAY_N1|VL_N110|7");

    EXPECT_TRUE(rig.Write({"update Asset ASSET_N1; inUseDate=1700000000"}));
    // A difference of 0.0001 in a number of ten digits is still a change, so the comparison must
    // not round.
    EXPECT_TRUE(rig.Write({"update Asset ASSET_N1; inUseDate=1700000000.0001"}));
    EXPECT_EQ(probe.TakeEvents().size(), 2);
}

TEST_F(Blocks, RefusedBlockChangesNothing)
{
    // Reasons for refusal, roughly in order: keys and numbers already taken, rows and references
    // that do not exist, required references left empty, loops, containers of the wrong kind,
    // objects with only some of their rows, containers deleted with their contents left behind,
    // changes to the descriptions of tables in use, unknown names, and values that do not fit. The
    // last two exceed a 32-bit integer and a key of 32 characters.
    const QList<QStringList> blocks = {
        {"insert BaseVoltage BV_10"},
        {"insert BaseVoltage X", "insert BaseVoltage X"},
        {"update Measurement I_S1; locId=2"},
        {"update Measurement I_S1; locId=50", "update Measurement P_L1; locId=50"},
        {"update Bay GONE; xrb_cellNumber=1"},
        {"update Bay BAY_N1; VoltageLevelKey="},
        {"update Bay BAY_N1; VoltageLevelKey=GONE"},
        {"update Region R_NORTH; RegionKey=R_CITY"},
        {"update Equipment T1; EquipmentContainerKey=BAY_N1"},
        {"update Measurement I_S1; PSRKey=R_WEST"},
        {"update Measurement I_S1; PSRKey=I_N1"},
        {"update Terminal T1_T1; ConductingEquipmentKey="},
        {"update Equipment T1; BaseVoltageKey=GONE"},
        {"update Equipment T1; BaseVoltageKey=BV_500", "delete BaseVoltage BV_500"},
        {"update IdentifiedObject Q_N2; ClassName=Disconnector"},
        {"insert IdentifiedObject X; ClassName=Region"},
        {"insert IdentifiedObject X; ClassName=Equipment",
         "insert Equipment X; EquipmentContainerKey=BAY_N1"},
        {"insert Region X"},
        {"insert Disconnector Q_N2"},
        {"delete Breaker Q_N2"},
        {"delete IdentifiedObject R_WEST"},
        Deletion("BAY_N2", {"Bay"}),
        Deletion("Q_S1", {"Equipment", "Breaker"}),
        Deletion("R_WEST", {"Region"}) << "update Region R_CITY; RegionKey=R_WEST",
        {"update Fields F_Bay_02; nameLat=other"},
        {"delete FieldsType FT_STRING"},
        {"update Nowhere X"},
        {"update Bay BAY_N1; nothing=1"},
        {"update Bay BAY_N1; xrb_cellNumber=один"},
        {"update Bay BAY_N1; xrb_cellNumber=3000000000"},
        {"insert BaseVoltage " + QString(33, 'K')},
    };
    const QStringList file = rig.Dump();
    const QList<QByteArray> memory = Memory(rig);
    // A harmless update is added to each block. If a refused block were carried out in part, the
    // new name of L_1 would show in the file, in memory or as an event.
    for (const QStringList& block : blocks)
        EXPECT_FALSE(rig.Write(block + QStringList{"update IdentifiedObject L_1; name_=Другое"}))
            << qPrintable(block.join(" / "));
    EXPECT_EQ(rig.Dump(), file);
    EXPECT_EQ(Memory(rig), memory);
    EXPECT_EQ(probe.TakeEvents(), QStringList());
}

TEST_F(Blocks, AnyFailedRequestFailsTheUpdatesOfItsMessage)
{
    CTQArray records;
    records.AddFields({{"KeyLink", fldChar}});
    records.Add({{"KeyLink", "BV_NEW"}}, recInsert);
    const WireRequest update{WireRequest::Update, "BaseVoltage", records.Pack()};
    // One spoiler is an unknown request, the other an update whose data lacks its last byte.
    const WireRequest spoilers[] = {{WireRequest::Named, "Nothing", {}},
                                    {WireRequest::Update, "BaseVoltage", update.data.chopped(1)}};
    for (const WireRequest& spoiler : spoilers) {
        const WireReply reply = probe.Send({update, spoiler});
        EXPECT_EQ(reply.status, wireBadRequest);
        // The good update stands first in the message and still must not be answered with success,
        // so updates cannot be settled before the whole message is known.
        EXPECT_NE(reply.answers.at(0).status, wireOk);
    }
    EXPECT_EQ(probe.TakeEvents(), QStringList());
}

TEST_F(Blocks, FailedWriteToTheFileIsUndone)
{
    // The trigger makes SQLite fail on the second line of the block, when the model's own rules
    // have nothing against it. The insert must then leave the file too.
    rig.Query("CREATE TRIGGER fault BEFORE UPDATE ON Bay BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList block = {"insert BaseVoltage BV_NEW", "update Bay BAY_N1; xrb_cellNumber=9"};
    const QStringList file = rig.Dump();
    EXPECT_FALSE(rig.Write(block));
    EXPECT_EQ(rig.Dump(), file);
    rig.Query("DROP TRIGGER fault");
    // The same block now passes. Had BV_NEW stayed in memory after the failure, the insert would
    // be refused as a duplicate key.
    EXPECT_EQ(EventsOf(block), QStringList({"+BaseVoltage BV_NEW", "~Bay BAY_N1 xrb_cellNumber=9"}));
}

TEST_F(Blocks, EventsFollowTheSubscription)
{
    Probe other(rig);
    // This replaces the subscription to three codes made by the probe's constructor, so only the
    // deletion arrives.
    other.Ask({WireRequest::SubscribeEvents, {}, "603"});
    other.Ask({WireRequest::SubscribeValues, {}, "2,20"});
    EXPECT_EQ(EventsOf({"insert BaseVoltage BV_NEW", "delete BaseVoltage BV_500"}).size(), 2);
    EXPECT_EQ(other.TakeEvents(), QStringList{"-BaseVoltage BV_500"});
    EXPECT_EQ(rig.Server().SubscribedValues(other.Session()), QList<int>({2, 20}));
}

TEST(Restart, FindsWhatWasWritten)
{
    Rig rig;
    // The quotes in the name, the letters outside ASCII and the half second must survive the way
    // to the file and back.
    ASSERT_TRUE(rig.Write(Deletion("RTU_NORTH", {"RemoteUnit"})
                          << "update IdentifiedObject Q_N1; name_=В-1 «новый», 'ё'"
                          << "insert Tables T_X; nameLat=X"
                          << "update Fields F_Bay_02; nameLoc=Номер"
                          << "update Asset ASSET_N1; inUseDate=1700000000.5"));
    // A new probe for each call, so that no session is open while the server restarts.
    const auto shown = [&rig] {
        Probe probe(rig);
        return Show(probe.Get("RecByKeyLink", "Q_N1,I_N1,ASSET_N1,RTU_NORTH"),
                    "name_,RemoteUnitKey,inUseDate");
    };
    // Rows come in the order of KeyLink, not as asked: ASSET_N1, I_N1, Q_N1. RTU_NORTH was deleted
    // and has no row, and I_N1 lost its reference to it.
    EXPECT_EQ(shown(), "паспорт|-|1700000000.5, Ток|-|-, В-1 «новый», 'ё'|-|-");
    const QString before = shown();
    rig.Restart();
    EXPECT_EQ(shown(), before);
}

} // namespace
