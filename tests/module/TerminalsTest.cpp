// Connecting, disconnecting and following terminals.
#include "TerminalPage.h"
#include "WindowTest.h"

class Terminals : public WindowTest {
protected:
    QString nodeOf(const QString& terminal) { return stored("Terminal", terminal, "ConnectivityNodeKey"); }
    QModelIndex nodeRow(const QString& terminal)
    {
        return desk.window().m_passport.GetModelIndexTerminal(terminal, "ConnectivityNodeKey");
    }
    int neighbours(const QString& terminal) { return nodeRow(terminal).model()->rowCount(nodeRow(terminal)); }
    void disconnect(const QString& terminal)
    {
        ClickOnTerminal(desk, terminal, "toolBut_disconnect");
        desk.answer(true);
    }
};

TEST_F(Terminals, ANodeGoesOnlyWhenAtMostOneTerminalIsLeftOnIt)
{
    desk.select(bay1 + "/ШР-1");
    disconnect("QS_N1_T1");
    disconnect("QS_N1_T2");
    desk.save();
    EXPECT_EQ(
        rig.Query(
            "SELECT KeyLink FROM Terminal WHERE ConnectivityNodeKey IN ('CN_BUS', 'CN_BAY1') ORDER BY 1"),
        "BUS_N110_T1, Q_N2_T1");
    EXPECT_EQ(nodeOf("Q_N1_T1"), "-");
    EXPECT_EQ(stored("ConnectivityNode", "CN_BAY1", "count(*)"), "0");
}

TEST_F(Terminals, ANodeThatSomebodyJoinsBeforeTheSaveStays)
{
    desk.select(breaker1);
    disconnect("Q_N1_T1");
    ASSERT_TRUE(rig.Write({"update Terminal Q_S1_T2; ConnectivityNodeKey=CN_BAY1"}));
    desk.save();
    EXPECT_EQ(nodeOf("Q_N1_T1") + nodeOf("QS_N1_T2") + nodeOf("Q_S1_T2"), "-CN_BAY1CN_BAY1");
}

TEST_F(Terminals, ADisconnectionLeavesAloneWhatOthersDidToTheNeighbour)
{
    desk.select(breaker1);
    disconnect("Q_N1_T1");
    disconnect("Q_N1_T2");
    ASSERT_TRUE(
        rig.Write({"update Terminal QS_N1_T2; ConnectivityNodeKey=CN_HV", "delete ACLineSegment SEG_1",
                   "delete Equipment SEG_1", "delete IdentifiedObject SEG_1"}));
    desk.save();
    EXPECT_EQ(nodeOf("Q_N1_T1") + nodeOf("Q_N1_T2") + nodeOf("QS_N1_T2"), "--CN_HV");
}

TEST_F(Terminals, AConnectionFollowsTheChosenTerminalUntilTheSave)
{
    desk.select("ПС Северная/ТСН 0,4 кВ");
    const auto connectTo = [&](const QString& terminal, const QStringList& meanwhile) {
        ClickOnTerminal(desk, "TSN_T1", "toolBut_connect");
        if (!desk.message().isEmpty())
            desk.answer(true);
        EXPECT_TRUE(ChooseTerminal(desk, terminal));
        EXPECT_TRUE(rig.Write(meanwhile));
    };
    connectTo("Q_N3_T2", {"update Terminal Q_N3_T2; ConnectivityNodeKey=CN_LV"});
    desk.save();
    EXPECT_EQ(nodeOf("TSN_T1") + nodeOf("Q_N3_T2"), "CN_LVCN_LV");

    connectTo("T1_T1", {"update Terminal T1_T1; ConnectivityNodeKey=",
                        "update Terminal Q_N3_T2; ConnectivityNodeKey="});
    desk.save();
    EXPECT_EQ(nodeOf("TSN_T1").size(), 32);
    EXPECT_EQ(nodeOf("TSN_T1"), nodeOf("T1_T1"));

    connectTo("Q_N3_T2", {});
    connectTo("Q_N3_T1", {"delete Terminal Q_N3_T1"});
    desk.save();
    EXPECT_TRUE(desk.window().IsEdit());
    connectTo("T1_T1", {});
    desk.save();
    EXPECT_FALSE(desk.window().IsEdit());
    EXPECT_EQ(nodeOf("Q_N3_T2"), "-");
}

TEST_F(Terminals, TheAnswerActsOnTheTerminalAskedAbout)
{
    desk.select(breaker1);
    ClickOnTerminal(desk, "Q_N1_T1", "toolBut_disconnect");
    desk.child<QTreeView>("tV_Terminals")->setCurrentIndex(nodeRow("Q_N1_T2"));
    desk.answer(true);
    desk.save();
    EXPECT_EQ(nodeOf("Q_N1_T1") + nodeOf("Q_N1_T2"), "-CN_LINE_N");

    ClickOnTerminal(desk, "Q_N1_T2", "toolBut_disconnect");
    desk.select(breaker2);
    desk.answer(true);
    EXPECT_FALSE(desk.window().IsEdit());
}

TEST_F(Terminals, AWindingsTerminalIsConnectedAtItsOwnVoltageAndReconnected)
{
    desk.select("ПС Северная/ТСН 0,4 кВ");
    ClickOnTerminal(desk, "TSN_T2", "toolBut_connect");
    EXPECT_FALSE(ChooseTerminal(desk, "Q_N3_T2"));
    ClickOnTerminal(desk, "TSN_T1", "toolBut_connect");
    ASSERT_TRUE(ChooseTerminal(desk, "Q_N3_T2"));
    desk.save();
    EXPECT_EQ(nodeOf("TSN_T1").size(), 32);
    EXPECT_EQ(nodeOf("Q_N3_T2"), nodeOf("TSN_T1"));

    ClickOnTerminal(desk, "TSN_T1", "toolBut_connect");
    desk.answer(true);
    ASSERT_TRUE(ChooseTerminal(desk, "T1_T1"));
    desk.save();
    EXPECT_EQ(nodeOf("TSN_T1"), "CN_LV");
    EXPECT_EQ(neighbours("TSN_T1"), 2);
}

TEST_F(Terminals, ThePageIsFetchedOnceAndFollowsOtherClients)
{
    desk.select(breaker1);
    desk.select(bay1);
    desk.link().sent.clear();
    desk.select(breaker1);
    EXPECT_EQ(desk.link().sent.count("script"), 0);

    ASSERT_TRUE(rig.Write({"update Terminal Q_S1_T2; ConnectivityNodeKey=CN_BAY1"}));
    Rig::Settle();
    EXPECT_EQ(neighbours("Q_N1_T1"), 2);
}

TEST_F(Terminals, GoToOpensTheNeighboursContainerAndButtonsComeBack)
{
    desk.select(bay1);
    desk.create("выключатель");
    EXPECT_FALSE(desk.child<QAbstractButton>("toolBut_connect")->isEnabled());
    desk.save();
    EXPECT_TRUE(desk.child<QAbstractButton>("toolBut_connect")->isEnabled());

    desk.select(breaker1);
    auto* page = desk.child<QTreeView>("tV_Terminals");
    page->setCurrentIndex(page->model()->index(0, 0, nodeRow("Q_N1_T2")));
    emit page->pressed(page->currentIndex());
    desk.child<QAbstractButton>("toolBut_gotoEquipm")->click();
    EXPECT_EQ(desk.current(), "Участок 1");

    // A terminal that another client deleted while the page was kept for an edit.
    const char* const buttons[] = {"toolBut_connect", "toolBut_disconnect"};
    desk.select(breaker1);
    desk.rename("В-11");
    ASSERT_TRUE(rig.Write({"delete Terminal Q_N1_T2"}));
    Rig::Settle();
    for (const char* button : buttons) {
        ClickOnTerminal(desk, "Q_N1_T2", button);
        EXPECT_FALSE(desk.child<QAbstractButton>(button)->isEnabled()) << button;
    }
    EXPECT_EQ(desk.message(), "");
    desk.save();
    EXPECT_FALSE(nodeRow("Q_N1_T2").isValid());
    for (const char* button : buttons)
        EXPECT_TRUE(desk.child<QAbstractButton>(button)->isEnabled()) << button;
}
