// The free-number scripts and the other questions to the server.
#include "data/CimStore.h"
#include "data/FreeLocIds.h"
#include "Rig.h"

#include <gtest/gtest.h>

// Puts questions about free numbers and measurement flags to a rig's server and compares the
// answers with known data. The numbers come from single calls or from LocIdPool, which fetches
// them in batches, and faults on the link show how a failed question differs from a negative
// answer.
TEST(FreeLocIds, AllThreeScriptsRun)
{
    Rig rig; // 1 to 5, 8 and 20 are taken
    const RigClient client = rig.Connect();
    CZevCliSes* session = client.session.get();
    // Each pair holds a start and the free numbers expected from there; the length of the list is
    // the count asked for. From 18, four numbers are 18, 19, 21 and 22, because 20 is taken.
    const std::pair<int, QList<int>> cases[] = {{1, {6, 7, 9, 10}},
                                                {5, {6, 7, 9, 10}},
                                                {18, {18, 19, 21, 22}},
                                                {20, {21}},
                                                {1000000000, {1000000000}}};
    for (const auto& [start, expected] : cases)
        EXPECT_EQ(GetCountFreeLocIdFromGiven(session, expected.size(), start), expected) << start;
    EXPECT_EQ(GetFreeLocId(session), 6);
    EXPECT_EQ(LocIdIsBusy(session, 8), true);
    EXPECT_EQ(LocIdIsBusy(session, 9), false);

    // These updates move two measurements to 6 and 7, which frees 8 and leaves 1 to 7 taken
    // without a gap. GetFreeLocId then gives 0, while the search from 1 goes on past the end with
    // 8 and 9.
    ASSERT_TRUE(rig.Write({"update Measurement P_L1; locId=6", "update Measurement I_S1; locId=7"}));
    EXPECT_EQ(GetFreeLocId(session), 0);
    EXPECT_EQ(GetCountFreeLocIdFromGiven(session, 2, 1), QList<int>({8, 9}));

    client.link->FailNth(1, Fault::Refused);
    // A failed request gives no value, so it cannot be mistaken for a number that is free.
    EXPECT_EQ(LocIdIsBusy(session, 1), std::nullopt);
}

TEST(FreeLocIds, WorkWithoutAnyMeasurement)
{
    Rig rig{QStringList()};
    const RigClient client = rig.Connect();
    EXPECT_EQ(GetCountFreeLocIdFromGiven(client.session.get(), 2, 1), QList<int>({1, 2}));
    // With no measurements there is no gap to fill, so the result is 0 here too.
    EXPECT_EQ(GetFreeLocId(client.session.get()), 0);
}

TEST(FreeLocIds, PoolGoesOnAcrossBatchesAndFailures)
{
    Rig rig;
    const RigClient client = rig.Connect();
    LocIdPool pool(client.session.get(), 9);
    for (int expected = 9; expected < 80; ++expected) {
        // From 9 to 39 without 20 there are 30 numbers, which use up what was fetched, so the call
        // at 40 needs a new request and meets the fault. The next call must still give 40.
        if (expected == 40) {
            client.link->FailNth(1, Fault::Unanswered);
            EXPECT_EQ(pool.GetLocId("Analog"), std::nullopt);
        }
        if (expected != 20) {
            EXPECT_EQ(pool.GetLocId("Analog"), expected);
        }
    }
    // The loop takes 70 numbers: three answered scripts cover them, and the fourth is the one that
    // failed.
    EXPECT_EQ(client.link->sent.count("script"), 4);
}

TEST(CheckConditions, NamesTheFlagsThatAreOff)
{
    // Archiving stays on for I_N1 alone, and duplication is off for every measurement.
    Rig rig(SmallNetworkSql() << "UPDATE Measurement SET CheckArch = (KeyLink = 'I_N1'), CheckDubl = 0");
    const RigClient client = rig.Connect();
    const CimStore store(client.session.get());
    const auto warning = [&](const char* key, CimStore::MeasSystem system) {
        QString text;
        store.CheckConditions(key, text, system);
        // Keeps what follows the first " : ", the names of the flags. Without a warning the result
        // is empty.
        return text.section(" : ", 1);
    };
    EXPECT_EQ(warning("I_N1", CimStore::MeasSystem::Archiving), "");
    EXPECT_EQ(warning("I_S1", CimStore::MeasSystem::Archiving), "Архивирование");
    EXPECT_EQ(warning("I_N1", CimStore::MeasSystem::Duplication), "Использование дублирования");
    // Duplication depends on both flags, so I_S1, which lacks both, gets both names, while the
    // archiving question names one.
    EXPECT_EQ(warning("I_S1", CimStore::MeasSystem::Duplication),
              "Использование дублирования и Архивирование");
}
