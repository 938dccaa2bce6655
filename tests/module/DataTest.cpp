// Requests, scripts and look-ups against the real server.
#include "WindowTest.h"

using Data = WindowTest;

// The look-up ignores case, so "plural" finds Plural, and a name that does not occur gives an
// empty string. A quote inside a plain value ends it, so x"y yields x, while a quoted part after a
// comma is kept with its quotes.
TEST(Lookups, ParseParam)
{
    const char* const cases[][3] = {{"A=1;Plural=Линии", "plural", "Линии"},
                                    {"A=1;B=2", "A", "1"},
                                    {"A=x\"y", "A", "x"},
                                    {"A=x,\"y\";B=", "A", "x,\"y\""},
                                    {"A=1", "B", ""}};
    for (const auto& [text, name, value] : cases)
        EXPECT_EQ(ParseParam(text, name), value);
}

TEST_F(Data, DescribesClassesAndEndsAChainThatIsACycle)
{
    CimStore& store = desk.window();
    EXPECT_EQ(store.GetRusClassName("breaker"), "Выключатель");
    EXPECT_EQ(store.GetNameNewObj("Breaker"), "Новый выключатель");
    EXPECT_EQ(store.GetNameNewObj("RatioTapChanger").right(4), " РПН");
    EXPECT_EQ(store.GetRusNameFolder("Unknown"), "Unknown");
    EXPECT_EQ(store.GetParentsAtClassName("Region"), "Region");
    EXPECT_EQ(GetTypeField(store.m_Fields, store.m_Tables, store.m_FieldsType, "Bay", "voltagelevelkey"),
              "GUID_REF");

    CTQArray& tables = store.m_Tables;
    // Giving IdentifiedObject the parent Equipment closes a loop above Breaker. The walk up has to
    // end when it meets Equipment again, and still list each class once, root first.
    tables.Update(tables.Seek(ByName, {"IdentifiedObject"}),
                  {{"parent", tables.Text(tables.Seek(ByName, {"Equipment"}), 0)}});
    EXPECT_EQ(store.TableChain("Breaker"), (QStringList{"IdentifiedObject", "Equipment", "Breaker"}));
}

TEST_F(Data, AnswersTheSmallRequests)
{
    CZevCliSes* session = desk.window().m_session;
    TQRVar locId;
    locId.type = fldInt32;
    locId.isNull = 0;
    locId.int32 = 20;
    CTQArray found;
    ASSERT_TRUE(GetToolRecByKey1(session, "Measurement", 1, {locId}, found));
    EXPECT_EQ(found.Text(found.First(), "KeyLink"), "I_S1");

    QStringList groups;
    ASSERT_TRUE(GetSrvGroup(session, &groups));
    EXPECT_NE(GetServerGroup("1", groups), "");
}

TEST_F(Data, AnOffsetOutsideTheAnswerIsAFailedRequest)
{
    for (const qint32 offset : {-1, 0, 5, 1 << 30}) {
        // The first four bytes of the answer are overwritten with the offset. None of the four
        // values may be followed into the payload: the request has to return false.
        desk.link().tamper = [&](const WireMessage&, WireReply& reply) {
            reply.answers[0].payload.replace(0, 4, reinterpret_cast<const char*>(&offset), 4);
        };
        CTQArray equipment, measurements;
        EXPECT_FALSE(FillEquipmentAndMeas(desk.window().m_session, equipment, measurements, "S_NORTH"));
    }
}

TEST_F(Data, TerminalsQueryGivesOneRowPerTerminalForAnyNumberOfThem)
{
    QStringList lines;
    // The loop adds 11 terminals, T2 to T12, to the one the busbar already has, hence 12 under its
    // key. The other two of the 14 rows belong to other equipment.
    for (int n = 2; n <= 12; ++n)
        lines << QString("insert Terminal BUS_T%1; ConductingEquipmentKey=BUS_N110; sequencenumber=%1; "
                         "ConnectivityNodeKey=CN_BUS")
                     .arg(n);
    ASSERT_TRUE(rig.Write(lines));

    CTQArray terminals;
    ASSERT_TRUE(desk.window().GetTerminalsForEquipment("BUS_N110", terminals));
    EXPECT_EQ(terminals.Run(ByParent, "BUS_N110").size(), 12u);
    EXPECT_EQ(terminals.Count(), 14);
    EXPECT_EQ(terminals.Text(terminals.Find("Q_N2_T1"), "name_"), "В-2");

    // Taking Q_N2_T1 off its node removes one row from the answer, 14 to 13.
    ASSERT_TRUE(rig.Write({"update Terminal Q_N2_T1; ConnectivityNodeKey="}));
    ASSERT_TRUE(desk.window().GetTerminalsForEquipment("BUS_N110", terminals));
    EXPECT_EQ(terminals.Count(), 13);
}
