// Staying in step with what other clients do.
#include "WindowTest.h"

namespace {

// The IdentifiedObject line comes first, followed by one insert for each template, with %1
// replaced by the key. For example, "Bay %1; VoltageLevelKey=VL_N110" with BAY_NEW becomes "insert
// Bay BAY_NEW; VoltageLevelKey=VL_N110".
QStringList NewObject(const QString& key, const QString& className, const QString& name,
                      const QStringList& rows)
{
    QStringList lines{
        QString("insert IdentifiedObject %1; ClassName=%2; name_=%3").arg(key, className, name)};
    for (const QString& row : rows)
        lines << "insert " + row.arg(key);
    return lines;
}

// The reverse order of NewObject: the given tables go first and IdentifiedObject last. Callers
// list the most derived table first, as in Breaker, then Equipment.
QStringList Gone(const QString& key, const QStringList& tables)
{
    QStringList lines;
    for (const QString& table : tables + QStringList{"IdentifiedObject"})
        lines << "delete " + table + ' ' + key;
    return lines;
}

} // namespace

// The helpers that drive a server are static and take it as an argument, because many tests run a
// list of stories and give each its own Rig and Desk instead of the ones in the fixture.
class Events : public WindowTest {
protected:
    void write(const QStringList& lines) { write(rig, lines); }
    // One call is one block of changes, and it returns after the windows have had time to take the
    // events. A failed ASSERT leaves this function but not the test, so the trace text has to show
    // which lines were refused.
    static void write(Rig& rig, const QStringList& lines)
    {
        ASSERT_TRUE(rig.Write(lines)) << qPrintable(lines.join(" | "));
        Rig::Settle();
    }

    // «Частота» comes onto the object from where the window has not opened, its fetch fails, and then the
    // window lags behind the moves, each a block of its own.
    static void MissFrequency(Desk& window, Rig& server, const QString& from, const QString& object,
                              const QStringList& moves)
    {
        write(server, {"update Measurement F_NORTH; PSRKey=" + from});
        // The failure is armed just before the move back, so that it hits the fetch which that
        // move causes. Events are held only after this, since the window must have noticed the
        // failure before it starts to lag. They are still held on return, and the caller has to
        // release them.
        window.link().FailNext("NestedItems", Fault::Unanswered);
        write(server, {"update Measurement F_NORTH; PSRKey=" + object});
        window.link().HoldEvents(true);
        for (const QString& move : moves)
            write(server, {move});
    }

    static void ExpectFrequencyAt(Desk& window, Rig& server, const QString& path)
    {
        window.link().HoldEvents(false);
        Rig::Settle();
        // The path is read before everything is expanded. Expanding loads whatever is not loaded,
        // which would bring in «Частота» even if the window had forgotten that it was lacking.
        const QString shown = window.objectsIn(path);
        EXPECT_TRUE(shown.contains("Частота")) << shown.toStdString();
        window.trigger(expandAll);
        ExpectInStep(window, server);
    }
};

TEST_F(Events, WindowsFollowEveryKindOfChangeWhateverTheyHaveOpen)
{
    // The steps build on one another, so their order matters: the tap changer moves to W_NEW,
    // which an earlier step created, and a region is emptied or moved before others are deleted.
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
    // The windows differ in what they have loaded: everything, one substation or the other, or
    // nothing. The last one stays unopened until all steps are done.
    Desk north(rig, Desk::Plain), south(rig, Desk::Plain), closed(rig, Desk::Plain), late(rig, Desk::Plain);
    LoadAll(desk);
    north.open("ПС Северная");
    south.open("ПС Южная");
    for (const QStringList& step : steps) {
        SCOPED_TRACE(step.last().toStdString());
        write(step);
        // Each window is compared after each step, so a difference is reported at the change that
        // caused it and cannot be hidden by a later one.
        for (Desk* window : {&desk, &north, &south, &closed})
            ExpectInStep(*window, rig);
    }
    // What the steps left of T1: the measurement that was added, the first winding under its new
    // name, and no second winding.
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1"), "Измерения, Первая");
    LoadAll(late);
    // This window loads the final state in one go. Its outline must equal the one that the first
    // window reached event by event.
    EXPECT_EQ(late.outline(), desk.outline());
}

TEST_F(Events, ThePassportFollowsOnlyItsOwnObjectAndNeverOverwritesAnEdit)
{
    desk.open(bay1);
    desk.select(breaker1);
    // Neither a change to the neighbouring breaker nor a move of the substation above may touch
    // the sheet.
    write({"update IdentifiedObject Q_N2; name_=Другой", "update Substation S_NORTH; RegionKey=R_WEST"});
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "В-1");
    write({"update IdentifiedObject Q_N1; name_=Я-1"});
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "Я-1");

    desk.rename("Моё имя");
    // The tree takes the foreign name at once while the sheet keeps the typed one, so the two
    // differ until the save, which stores the typed name. The bay moves in the same block and has
    // to stay expanded.
    write({"update IdentifiedObject Q_N1; name_=Чужое имя", "update Bay BAY_N1; VoltageLevelKey=VL_S110"});
    EXPECT_EQ(desk.selection(), "Чужое имя");
    EXPECT_TRUE(desk.tree()->isExpanded(desk.model().MatchByKey("BAY_N1")));
    desk.save();
    EXPECT_EQ(nameOf("Q_N1"), "Моё имя");
}

TEST_F(Events, TheSelectionFollowsIntoAnUnopenedContainerOrTheLostEditIsReported)
{
    desk.select(breaker1);
    // The substation that the breaker moves to has not been opened, so the window has to load it
    // to keep the breaker selected.
    write({"update Equipment Q_N1; EquipmentContainerKey=BAY_S1"});
    EXPECT_EQ(desk.selection(), "В-1");

    Desk other(rig);
    other.select("ПС Южная/110 кВ/Ячейка 1/В-1");
    other.rename("Моё имя");
    // Here the request that the window needs to follow the edited breaker is refused. The edit
    // cannot be kept, and the user has to be told instead of losing it silently.
    other.link().FailNext("RecByKeyLink", Fault::Refused);
    write({"update Equipment Q_N1; EquipmentContainerKey=BAY_N1"});
    EXPECT_EQ(other.message(), saveError);
}

TEST_F(Events, AnEditSurvivesADetourThroughAnUnopenedContainer)
{
    desk.select(breaker1);
    desk.rename("Моё имя");
    // There is no wait after this write, so both moves reach the window together: the breaker goes
    // into a bay that is not loaded, and that bay then comes into the opened substation. The edit
    // must not be dropped at the first move.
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
    // The breaker was alone in its bay, so the selection goes up to the bay.
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "Ячейка 2");

    // This time the edited object is a new one and its future parent is deleted. The edit ends
    // without a message, since nothing stored was lost.
    desk.create("выключатель");
    write(Gone("BAY_N2", {"Bay"}));
    EXPECT_FALSE(desk.window().IsEdit());
    EXPECT_EQ(desk.message(), "");
}

TEST_F(Events, VoltagesFollowTheRecords)
{
    desk.open("ПС Северная");
    write(NewObject("BAY_NEW", "Bay", "Новая", {"Bay %1; VoltageLevelKey=VL_N10"}));
    // A bay has no voltage in its own record here and takes it from its level, so a change to the
    // level has to reach it too.
    EXPECT_EQ(desk.model().NodeByKey("BAY_NEW")->nominalVoltage, 10);
    write({"update VoltageLevel VL_N10; BaseVoltageKey=BV_220"});
    EXPECT_EQ(desk.model().NodeByKey("BAY_NEW")->nominalVoltage, 220);
    // With 220 the level now ranks above the 110 kV one, so its row has to move to the top.
    EXPECT_EQ(desk.model().NodeByKey("VL_N10")->row, 0);
}

TEST_F(Events, AMoveThatTheServerHasAlreadyUndoneLeavesOneNode)
{
    desk.open("ПС Северная");
    // When the window handles the first move, the server already has the transformer back in its
    // old place. Fetching it for the first event and moving it for the second must not leave two
    // nodes.
    ASSERT_TRUE(rig.Write({"update Equipment T1; EquipmentContainerKey=S_SOUTH"}));
    write({"update Equipment T1; EquipmentContainerKey=S_NORTH"});
    ExpectInStep(desk, rig);
}

TEST_F(Events, ANewcomerThatCannotBeFetchedComesWithTheNextLoad)
{
    desk.open("ПС Южная");
    // The bay comes from a substation that the window has not opened, so its contents have to be
    // fetched, and that request is refused.
    desk.link().FailNext("NestedItems", Fault::Refused);
    write({"update Bay BAY_N1; VoltageLevelKey=VL_S110"});
    desk.trigger(expandAll);
    // The measurement lies two levels below the bay, under the breaker, so finding it shows that
    // the later load brought the whole branch and not just the bay.
    EXPECT_TRUE(desk.model().NodeByKey("I_N1"));
    ExpectInStep(desk, rig);
}

// The object that a newcomer could not join carries what it lacks wherever it goes next. Each story: the
// newcomer leaves for a substation that the window has not opened, comes back while its fetch fails, and the
// object that it joined moves on to another opened substation.
TEST_F(Events, AnObjectThatMissedANewcomerFetchesItWhereverItMoves)
{
    const QStringList newBayAndDisconnector =
        NewObject("BAY_NEW", "Bay", "Новая ячейка", {"Bay %1; VoltageLevelKey=VL_N110"}) +
        NewObject("QS_NEW", "Disconnector", "Новый разъединитель",
                  {"Equipment %1; EquipmentContainerKey=BAY_NEW", "Disconnector %1"});
    const QStringList northAndEmpty{"ПС Северная", "ПС Пустая"};
    // In each story "away", "back" and "carry" are the three moves in their order, "look" is where
    // the object ends up and "newcomer" is what must be found there. In the first, bay BAY_N4
    // returns to VL_N110 unfetched, and the level then moves to ПС Пустая, where Резерв must
    // appear.
    const struct {
        QStringList opened, made;
        QString away, back, carry, look, newcomer;
    } stories[] = {
        {northAndEmpty,
         {},
         "update Bay BAY_N4; VoltageLevelKey=VL_S110",
         "update Bay BAY_N4; VoltageLevelKey=VL_N110",
         "update VoltageLevel VL_N110; SubstationKey=S_EMPTY",
         "ПС Пустая/110 кВ",
         "Резерв"},
        {northAndEmpty,
         {},
         "update Measurement F_NORTH; PSRKey=Q_S1",
         "update Measurement F_NORTH; PSRKey=BUS_N110",
         "update VoltageLevel VL_N110; SubstationKey=S_EMPTY",
         "ПС Пустая/110 кВ/1 СШ",
         "Частота"},
        {northAndEmpty, newBayAndDisconnector, "update Equipment QS_NEW; EquipmentContainerKey=BAY_S1",
         "update Equipment QS_NEW; EquipmentContainerKey=BAY_NEW",
         "update VoltageLevel VL_N110; SubstationKey=S_EMPTY", "ПС Пустая/110 кВ/Новая ячейка",
         "Новый разъединитель"},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.back.toStdString());
        // A fresh server and window for each story, since the moves of one would change the
        // starting point of the next.
        Rig server;
        Desk window(server);
        for (const QString& container : story.opened)
            window.open(container);
        // These objects are written after the substations are opened, so they reach the window as
        // events.
        if (!story.made.isEmpty())
            write(server, story.made);
        write(server, {story.away});
        window.link().FailNext("NestedItems", Fault::Unanswered);
        write(server, {story.back});
        write(server, {story.carry});
        // As in ExpectFrequencyAt, the container is read before everything is expanded, so that
        // the expansion cannot supply what was lacking.
        const QString shown = window.objectsIn(story.look);
        EXPECT_TRUE(shown.contains(story.newcomer)) << shown.toStdString();
        window.trigger(expandAll);
        ExpectInStep(window, server);
    }
}

// A newcomer misses its fetch, so the line or substation of the object that it joined closes. While the
// window lags, that object moves on through one that the window shows but has not opened, and then into an
// opened one. The load of the unopened one comes when the object has already left it on the server. Something
// inside the object may move on before it.
TEST_F(Events, AGapGoesOnThroughWhatIsLoadedOnTheWay)
{
    QStringList newLines;
    for (const auto& [key, name] :
         {std::pair{"L_2", "ВЛ Вторая"}, {"L_3", "ВЛ Третья"}, {"L_4", "ВЛ Четвёртая"}})
        newLines << NewObject(key, "Line", name, {"Line %1; RegionKey=R_NORTH"});
    // "from" and "object" are where «Частота» goes and where it returns to, and "held" is what
    // happens while the window lags. In the first story SEG_1 passes through L_2, which is open,
    // and L_3, which is not, to L_4. When L_3 is loaded the segment is already on L_4, so that
    // load cannot repair the gap.
    const struct {
        QStringList made, opened;
        QString from, object;
        QStringList held;
        QString look;
    } stories[] = {
        {newLines,
         {"ВЛ Северная - Южная", "ВЛ Вторая", "ВЛ Четвёртая"},
         "Q_S1",
         "SEG_1",
         {"update Equipment SEG_1; EquipmentContainerKey=L_2",
          "update Equipment SEG_1; EquipmentContainerKey=L_3",
          "update Equipment SEG_1; EquipmentContainerKey=L_4"},
         "ВЛ Четвёртая/Участок 1"},
        {{},
         {"ПС Северная", "ПС Пустая"},
         "SEG_1",
         "BUS_N110",
         {"update VoltageLevel VL_N110; SubstationKey=S_SOUTH",
          "update VoltageLevel VL_N110; SubstationKey=S_EMPTY"},
         "ПС Пустая/110 кВ/1 СШ"},
        {NewObject("VL_E35", "VoltageLevel", "35 кВ",
                   {"VoltageLevel %1; SubstationKey=S_EMPTY; BaseVoltageKey=BV_35"}),
         {"ПС Северная", "ПС Пустая"},
         "SEG_1",
         "Q_N1",
         {"update Bay BAY_N1; VoltageLevelKey=VL_S110", "update Bay BAY_N1; VoltageLevelKey=VL_E35"},
         "ПС Пустая/35 кВ/Ячейка 1/В-1"},
        {NewObject("VL_E35", "VoltageLevel", "35 кВ",
                   {"VoltageLevel %1; SubstationKey=S_EMPTY; BaseVoltageKey=BV_35"}),
         {"ПС Северная", "ПС Пустая"},
         "SEG_1",
         "BUS_N110",
         {"update VoltageLevel VL_N110; SubstationKey=S_SOUTH",
          "update Equipment BUS_N110; EquipmentContainerKey=VL_E35",
          "update VoltageLevel VL_N110; SubstationKey=S_NORTH"},
         "ПС Пустая/35 кВ/1 СШ"},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.look.toStdString());
        Rig server;
        // Unlike in the test before, the extra objects exist before the window does, so some of
        // them can be opened by path.
        if (!story.made.isEmpty())
            write(server, story.made);
        Desk window(server);
        for (const QString& container : story.opened)
            window.open(container);
        MissFrequency(window, server, story.from, story.object, story.held);
        ExpectFrequencyAt(window, server, story.look);
    }
}

// A measurement misses its fetch, so its substation closes. Then, while moves are still on the way, that
// substation loads again, or the load of another one takes a voltage level out of it. Whatever left, alone or
// inside something else, takes the gap along.
TEST_F(Events, WhatLeftBeforeALoadTakesItsGapAlong)
{
    // "load" is the substation opened while the events are still held. In the third story the bay
    // of Q_N2 goes to ПС Южная and its old level to ПС Пустая. Loading ПС Пустая takes the level
    // but not the bay, so «Частота» must still be fetched under Ячейка 2 in ПС Южная.
    const struct {
        QStringList opened;
        QString missedOn;
        QStringList held;
        QString load, look;
    } stories[] = {
        {{"ПС Северная", "ПС Пустая"},
         "BUS_N110",
         {"update VoltageLevel VL_N110; SubstationKey=S_EMPTY"},
         "ПС Северная",
         "ПС Пустая/110 кВ/1 СШ"},
        {{"ПС Северная", "ПС Пустая"},
         "BUS_N110",
         {"update VoltageLevel VL_N110; SubstationKey=S_SOUTH",
          "update VoltageLevel VL_N110; SubstationKey=S_EMPTY"},
         "ПС Северная",
         "ПС Пустая/110 кВ/1 СШ"},
        {{"ПС Северная", "ПС Южная"},
         "Q_N2",
         {"update Bay BAY_N2; VoltageLevelKey=VL_S110", "update VoltageLevel VL_N110; SubstationKey=S_EMPTY"},
         "ПС Пустая",
         "ПС Южная/110 кВ/Ячейка 2/В-2"},
        {{"ПС Северная", "ПС Южная"},
         "BUS_N110",
         {"update Equipment BUS_N110; EquipmentContainerKey=VL_S110",
          "update VoltageLevel VL_N110; SubstationKey=S_EMPTY"},
         "ПС Северная",
         "ПС Южная/110 кВ/1 СШ"},
        {{"ПС Северная", "ПС Южная"},
         "Q_N2",
         {"update Bay BAY_N2; VoltageLevelKey=VL_N10", "update VoltageLevel VL_N110; SubstationKey=S_EMPTY",
          "update Equipment Q_N2; EquipmentContainerKey=BAY_S1"},
         "ПС Северная",
         "ПС Южная/110 кВ/Ячейка 1/В-2"},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.look.toStdString());
        Rig server;
        Desk window(server);
        for (const QString& substation : story.opened)
            window.open(substation);
        MissFrequency(window, server, "SEG_1", story.missedOn, story.held);
        // The load has to come between the failed fetch and the release of the events. Its answer
        // shows the final state on the server, while the window's tree still shows the state
        // before the moves.
        window.open(story.load);
        ExpectFrequencyAt(window, server, story.look);
    }
}

// The load that takes in what another one found gone brings all of it, and a later move closes nothing.
TEST_F(Events, WhatALoadTookInCarriesNoGap)
{
    desk.open("ПС Северная");
    desk.open("ПС Южная");
    write({"update Measurement F_NORTH; PSRKey=SEG_1"});
    // This failure leaves ПС Северная unloaded with a gap at the busbar.
    desk.link().FailNext("NestedItems", Fault::Unanswered);
    write({"update Measurement F_NORTH; PSRKey=BUS_N110"});
    desk.link().HoldEvents(true);
    write({"update VoltageLevel VL_N110; SubstationKey=S_EMPTY"});
    // The first load finds the voltage level gone from ПС Северная, and the second brings it under
    // ПС Пустая together with «Частота». From then on the level is complete, although the event
    // for its move is still to come.
    desk.open("ПС Северная");
    desk.open("ПС Пустая");
    desk.link().HoldEvents(false);
    Rig::Settle();
    // The count is taken after the held events are settled, so that any fetch they cause is not
    // charged to the next move.
    const int fetches = desk.link().sent.count("NestedItems");
    write({"update VoltageLevel VL_N110; SubstationKey=S_SOUTH"});
    desk.open("ПС Южная"); // its next use
    // If the level still carried a gap, its arrival would have closed ПС Южная, and opening it
    // again would have sent another request.
    EXPECT_EQ(desk.link().sent.count("NestedItems"), fetches);
    desk.trigger(expandAll);
    ExpectInStep(desk, rig);
}

// A voltage level found gone by a reload comes back, and a newcomer's fetch loads its substation again,
// complete. That answer brings the level whole, but the busbar that had left the level meanwhile still
// carries the gap.
TEST_F(Events, WhatLeftAMarkedObjectKeepsTheGapWhenALoadBringsTheObject)
{
    desk.open("ПС Северная");
    desk.open("ПС Южная");
    // P_L1 is the newcomer: its arrival in ПС Северная starts the fetch, although the server has
    // it back on L_1 by then. The last move takes the level away, so that the reload below finds
    // it gone.
    MissFrequency(desk, rig, "SEG_1", "BUS_N110",
                  {"update Measurement P_L1; PSRKey=S_NORTH", "update Measurement P_L1; PSRKey=L_1",
                   "update VoltageLevel VL_N110; SubstationKey=S_EMPTY"});
    desk.open("ПС Северная");
    // Both writes still fall in the time when events are held. The busbar leaves the level before
    // the level returns, so the answer to the fetch holds the level without the busbar.
    write({"update Equipment BUS_N110; EquipmentContainerKey=VL_S110"});
    write({"update VoltageLevel VL_N110; SubstationKey=S_NORTH"});
    ExpectFrequencyAt(desk, rig, "ПС Южная/110 кВ/1 СШ");
}

// The selected breaker is followed into the reload of its substation, whose answer brings all of it: its next
// move closes nothing.
TEST_F(Events, WhatAReloadBroughtKeepsNoMark)
{
    desk.open("ПС Северная");
    desk.select(breaker1);
    // The breaker leaves for an unopened substation and comes back to another bay, while its old
    // bay moves away. Selection and events together make the window load ПС Северная again.
    MissFrequency(desk, rig, "SEG_1", "BUS_N110",
                  {"update Equipment Q_N1; EquipmentContainerKey=BAY_S1",
                   "update Equipment Q_N1; EquipmentContainerKey=BAY_N3",
                   "update Bay BAY_N1; VoltageLevelKey=VL_S110"});
    desk.link().HoldEvents(false);
    Rig::Settle();
    // The reload is over by now. The move to BAY_N4 stays within the same substation, so an equal
    // count afterwards means that the breaker brought no leftover gap which would have closed it.
    const int fetches = desk.link().sent.count("NestedItems");
    write({"update Equipment Q_N1; EquipmentContainerKey=BAY_N4"});
    desk.open("ПС Северная");
    EXPECT_EQ(desk.link().sent.count("NestedItems"), fetches);
    desk.trigger(expandAll);
    ExpectInStep(desk, rig);
}

// The fetch of a newcomer loads a complete substation again while a voltage level is on its way out of it:
// nothing failed, so the substation that the level joins stays loaded.
TEST_F(Events, AReloadOfWhatIsCompleteMarksNothing)
{
    desk.open("ПС Северная");
    desk.open("ПС Южная");
    write(NewObject("VL_E35", "VoltageLevel", "35 кВ",
                    {"VoltageLevel %1; SubstationKey=S_EMPTY; BaseVoltageKey=BV_35"}));
    desk.link().HoldEvents(true);
    // ПС Пустая has not been opened, so the arriving 35 kV level has to be fetched. With the
    // events held, the answer to that fetch already lacks VL_N110, which the window still shows in
    // ПС Северная.
    write({"update VoltageLevel VL_E35; SubstationKey=S_NORTH"});
    write({"update VoltageLevel VL_N110; SubstationKey=S_SOUTH"});
    desk.link().HoldEvents(false);
    Rig::Settle();
    // A reload that finds a child gone looks the same here as after a failed fetch. The difference
    // is that ПС Северная was complete before, so the departing level has nothing to pass on.
    EXPECT_TRUE(desk.model().NodeByKey("S_SOUTH")->loaded);
    ExpectInStep(desk, rig);
}

// A measurement holds nothing, so the complete substation that it moves to from a closed one stays loaded.
TEST_F(Events, AMeasurementCarriesNoGap)
{
    desk.open("ПС Северная");
    desk.open("ПС Южная");
    write({"update Measurement F_NORTH; PSRKey=SEG_1"});
    desk.link().FailNext("NestedItems", Fault::Unanswered);
    write({"update Measurement F_NORTH; PSRKey=BUS_N110"});
    // Without this state the test would prove nothing: the measurement has to leave a substation
    // that really is marked as not loaded.
    ASSERT_FALSE(desk.model().NodeByKey("S_NORTH")->loaded);
    write({"update Measurement I_N1; PSRKey=Q_S1"});
    EXPECT_TRUE(desk.model().NodeByKey("S_SOUTH")->loaded);
    desk.trigger(expandAll);
    ExpectInStep(desk, rig);
}

TEST_F(Events, DamagedEventsChangeNothing)
{
    LoadAll(desk);
    const QStringList before = desk.outline();
    // Builds the packed record that a real event would carry: an empty table with the given
    // structure gets one record with a single field set, and the bytes are copied out before the
    // table is destroyed.
    const auto moveTo = [&](const CTQArray& structure, const char* field, const QString& parent) {
        CTQArray table;
        table.CopyFrom(structure, copyStructure);
        TQRData* record = table.Add({{field, parent}});
        TQRRecPack(table.table, record, 1, 1);
        int length = 0;
        const char* bytes = TQRPacked(record, &length);
        return QByteArray(bytes, length);
    };
    // A payload that is valid in itself, so that the first cases each break one other thing.
    const QByteArray toBay2 = moveTo(desk.window().m_EquipmentStruct, "EquipmentContainerKey", "BAY_N2");
    // First come damaged messages: no key, an unusable table name, no closing comma, half a
    // record, plain text and an unexpected code. Then come readable ones that make no sense: a
    // region moved under its own subregion, a transformer under its own winding, and a measurement
    // whose record has the structure of another table.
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
        // The handler is called directly, without the link, and has to return 1 for the damaged
        // messages too.
        EXPECT_EQ(desk.window().MessageData(&message), 1);
    }
    EXPECT_EQ(desk.outline(), before);
    // The outline shows the tree alone. This checks that the region's record was not changed
    // either.
    EXPECT_EQ(desk.window().FindObject("R_NORTH").ParentKey(), "");
}

TEST_F(Events, LinesSubstationsLevelsAndTapChangersComeAndGoInEveryWindow)
{
    // Objects are removed from the bottom up: the measurement before its tap changer, and the
    // windings before their transformer.
    const QStringList steps[] = {
        NewObject("L_NEW", "Line", "ВЛ Новая", {"Line %1; RegionKey=R_WEST"}),
        NewObject("SEG_NEW", "ACLineSegment", "Участок Н",
                  {"Equipment %1; EquipmentContainerKey=L_1; BaseVoltageKey=BV_110", "ACLineSegment %1"}),
        NewObject("S_NEW", "Substation", "ПС Новая", {"Substation %1; RegionKey=R_WEST"}),
        NewObject("VL_NEW", "VoltageLevel", "35 кВ",
                  {"VoltageLevel %1; SubstationKey=S_NORTH; BaseVoltageKey=BV_35"}),
        NewObject("TAP_NEW", "RatioTapChanger", "РПН 2",
                  {"RatioTapChanger %1; PowerTransformerEndKey=T1_LV"}),
        NewObject("R_SUB", "Region", "Подрайон", {"Region %1; RegionKey=R_WEST"}),
        {"update IdentifiedObject I_S1; name_=Ток Ю", "update IdentifiedObject R_WEST; name_=Запад",
         "update IdentifiedObject L_1; name_=ВЛ 1", "update IdentifiedObject VL_N10; name_=10 кВ."},
        {"update Line L_1; RegionKey=R_WEST"},
        {"update Substation S_EMPTY; RegionKey=R_WEST"},
        {"update Region R_SUB; RegionKey=R_NORTH"},
        Gone("TAP_POS", {"Analog", "Measurement"}) + Gone("T1_TAP", {"RatioTapChanger"}),
        Gone("TAP_NEW", {"RatioTapChanger"}),
        Gone("VL_NEW", {"VoltageLevel"}),
        Gone("SEG_NEW", {"ACLineSegment", "Equipment"}),
        Gone("L_NEW", {"Line"}),
        Gone("S_EMPTY", {"Substation"}),
        Gone("TSN_HV", {"PowerTransformerEnd"}) + Gone("TSN_LV", {"PowerTransformerEnd"}) +
            Gone("TSN", {"PowerTransformer", "Equipment"}),
    };
    // One window has just the line open, so it must follow the new segment there while it takes
    // the changes in the substations without having loaded them.
    Desk north(rig, Desk::Plain), closed(rig, Desk::Plain), line(rig, Desk::Plain);
    LoadAll(desk);
    north.open("ПС Северная");
    line.open("ВЛ Северная - Южная");
    for (const QStringList& step : steps) {
        SCOPED_TRACE(step.last().toStdString());
        write(step);
        for (Desk* window : {&desk, &north, &closed, &line})
            ExpectInStep(*window, rig);
    }
    // The outline says nothing about the tables behind it, so the rows of the deleted windings are
    // checked separately, in the two windows that had loaded them.
    for (Desk* window : {&desk, &north})
        for (const char* key : {"TSN_HV", "TSN_LV"})
            EXPECT_FALSE(window->window().m_PowerTransformerEnd.Find(key)) << key;
}

TEST_F(Events, WindingsAddedByAnotherClientHaveTheirRows)
{
    desk.open("ПС Южная");
    write(
        NewObject(
            "T_NEW", "PowerTransformer", "Т",
            {"Equipment %1; EquipmentContainerKey=S_SOUTH; BaseVoltageKey=BV_110", "PowerTransformer %1"}) +
        NewObject("W_NEW", "PowerTransformerEnd", "ВН",
                  {"PowerTransformerEnd %1; PowerTransformerKey=T_NEW; endNumber=1; BaseVoltageKey=BV_110"}) +
        NewObject("W_NEW2", "PowerTransformerEnd", "НН",
                  {"PowerTransformerEnd %1; PowerTransformerKey=T_NEW; endNumber=2; BaseVoltageKey=BV_10"}));
    const CTQArray& ends = desk.window().m_PowerTransformerEnd;
    ASSERT_TRUE(ends.Find("W_NEW"));
    EXPECT_EQ(ends.Text(ends.Find("W_NEW"), "PowerTransformerKey"), "T_NEW");
    EXPECT_EQ(ends.Text(ends.Find("W_NEW2"), "endNumber"), "2");
    // The search by parent has to find both windings, so the rows must be in that index as well as
    // in the table.
    EXPECT_EQ(ends.Run(ByParent, "T_NEW").size(), 2u);
    ExpectInStep(desk, rig);
}

TEST_F(Events, ATerminalAddedByAnotherClientShowsAtTheNextFill)
{
    desk.select(breaker2);
    // Filling the sheet for the breaker also reads its terminals. This check makes sure that a
    // valid index really means a shown terminal.
    ASSERT_TRUE(desk.window().m_passport.GetModelIndexTerminal("Q_N2_T1", "ConnectivityNodeKey").isValid());
    write({"insert Terminal Q_N2_T9; ConductingEquipmentKey=Q_N2; sequencenumber=3; "
           "ConnectivityNodeKey=CN_BUS"});
    // Going to another row and back makes the sheet fill again, which is when the new terminal is
    // read.
    desk.select(bay1);
    desk.select(breaker2);
    EXPECT_TRUE(desk.window().m_passport.GetModelIndexTerminal("Q_N2_T9", "ConnectivityNodeKey").isValid());
    EXPECT_TRUE(desk.window().m_Terminal.Find("Q_N2_T9"));
}

TEST_F(Events, AWindowFollowsAnotherKeepingItsSelectionExpansionAndEdit)
{
    Desk other(rig);
    other.open(bay1);
    other.select(breaker2);
    other.rename("Моё");
    ASSERT_TRUE(other.window().IsEdit());
    // The expanded bay is the one that changes below, so its state is tested where a careless
    // update would lose it.
    ASSERT_TRUE(other.tree()->isExpanded(other.model().MatchByKey("BAY_N1")));

    desk.select(bay1);
    desk.create("выключатель");
    desk.rename("В-новый");
    desk.save();
    Rig::Settle();
    // The new key is not known in advance, so it is looked up by path in the first window and then
    // searched for in the second.
    EXPECT_TRUE(other.model().NodeByKey(keyAt(bay1 + "/В-новый")));
    EXPECT_EQ(other.selection(), "В-2");
    EXPECT_TRUE(other.window().IsEdit());
    EXPECT_EQ(other.shown("IdentifiedObject.name_"), "Моё");
    EXPECT_TRUE(other.tree()->isExpanded(other.model().MatchByKey("BAY_N1")));

    desk.select(breaker1);
    desk.rename("В-1 новое");
    desk.save();
    Rig::Settle();
    EXPECT_EQ(other.selection(), "В-2");
    EXPECT_EQ(other.shown("IdentifiedObject.name_"), "Моё");
    EXPECT_TRUE(other.window().IsEdit());

    // After adding and renaming, the third kind of change removes a row next to those that the
    // second window has expanded.
    desk.select(bay1 + "/В-новый");
    desk.trigger("Удалить");
    desk.answer(true);
    Rig::Settle();
    EXPECT_EQ(other.selection(), "В-2");
    EXPECT_TRUE(other.window().IsEdit());
    EXPECT_TRUE(other.tree()->isExpanded(other.model().MatchByKey("BAY_N1")));
    ExpectInStep(other, rig);
    // The edit is saved last, after all the foreign changes, and has to reach the breaker it was
    // begun on.
    other.save();
    EXPECT_EQ(nameOf("Q_N2"), "Моё");
}
