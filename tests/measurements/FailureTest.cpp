// Whichever request fails, the model is changed wholly or not at all, and a second try works.
#include "Planner.h"

namespace {

// The parameter is the way in which a request fails; the test below runs once for each.
class Failure : public testing::TestWithParam<Fault> {};

QString Created(const Rig& rig)
{
    // The length of 32 picks out the records created by the save. The left join keeps those
    // without a measurement, such as the new unit, in the list.
    return rig.Query("SELECT name_, locId FROM IdentifiedObject LEFT JOIN Measurement USING (KeyLink) "
                     "WHERE length(KeyLink) = 32 ORDER BY 2");
}

// Loads the substation, and creates a new RTU and its signals. Tells whether the save was tried.
bool CreateAll(Desk& desk, Planner& planner)
{
    desk.trigger("Создать сигналы");
    planner.click("checkBox_CreateNew");
    planner.reload();
    // After a failed load OK must be off, the reason must be shown, and no work may be logged.
    if (!planner.okIsOn()) {
        EXPECT_NE(planner.problem(), "");
        EXPECT_EQ(planner.log(), QStringList());
        return false;
    }
    if (!desk.message().isEmpty())
        desk.answer(true);
    planner.ok();
    return true;
}

} // namespace

TEST_P(Failure, OfTheNthRequestLeavesAllOrNothing)
{
    const QStringList network = NetworkWithTypes({"DELETE FROM ContainerRemoteUnit"});
    QSet<QString> outcomes;
    int n = 0;
    // Each round fails one request later than the one before, on a fresh rig. If a run sends 7
    // requests, round 8 finds its fault unused and is the last.
    for (bool gotThrough = false; !gotThrough;) {
        SCOPED_TRACE(++n);
        Rig rig(network);
        Desk desk(rig, Desk::Plain);
        Planner planner(desk);
        desk.select("ПС Северная");
        const QStringList before = rig.Dump();

        desk.link().FailNth(n, GetParam());
        const bool saveTried = CreateAll(desk, planner);
        // A fault still pending means that the run made fewer than n requests and so went through
        // undisturbed.
        gotThrough = desk.link().FaultPending();
        // The fault is removed here, so the second try below meets a working link.
        desk.link().Heal();
        // Nothing was written: a save that was tried must have told the user, and repeating all
        // the steps must now succeed. If the data did change, the checks below demand that the
        // change is whole.
        if (rig.Dump() == before) {
            EXPECT_TRUE(!saveTried || !desk.message().isEmpty());
            EXPECT_TRUE(CreateAll(desk, planner));
        }
        EXPECT_EQ(rig.Problems(), QStringList());
        outcomes << Created(rig);
    }
    // Guards against a loop that ends early because hardly any request was made.
    EXPECT_GT(n, 6);
    // One entry in the set means that every round ended with the same records, whether they came
    // from the first try or the second.
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes.values().first().count('|'), 9);
}

INSTANTIATE_TEST_SUITE_P(Each, Failure, testing::Values(Fault::NotSent, Fault::Refused, Fault::Unanswered));

TEST(FailedLoad, IsToldAndTriedAgainByTheRebuild)
{
    Rig rig(NetworkWithTypes());
    Desk desk(rig);
    Planner planner(desk);
    desk.select("ПС Северная");
    desk.link().FailNext("NestedItems", Fault::Refused);
    desk.trigger("Создать сигналы");
    EXPECT_TRUE(planner.problem().startsWith("Не удалось загрузить"));

    // The rebuild can fail in its turn, and with another kind of fault; the problem must stay on
    // show and OK off until a load succeeds.
    desk.link().FailNext("NestedItems", Fault::Unanswered);
    planner.reload();
    EXPECT_FALSE(planner.okIsOn());
    EXPECT_TRUE(planner.problem().startsWith("Не удалось загрузить"));

    planner.reload();
    EXPECT_EQ(planner.problem(), "");
    EXPECT_EQ(planner.counts(), "Новых устройств: 0, новых сигналов: 8");
}
