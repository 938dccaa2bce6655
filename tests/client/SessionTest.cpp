// The session on a real server: blocks, time-outs, late answers, events and tools.
#include "Rig.h"
#include "ZevCliMod.h"
#include "ZevToolCalcExec.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

// None until the answer has come.
std::optional<int> Status(const TQXCliParam* answer)
{
    int32_t status = 0;
    // Field 0 carries the status. Any result but tqOk from reading it counts as no answer yet.
    return TQRGetAsInt32(answer->Field(0), answer->rec.data, &status) == tqOk ? std::optional(status)
                                                                              : std::nullopt;
}

// Field 2 carries a packed table, which is unpacked here to see whether it has the column. The
// tests use this to tell the structure of one table from that of another.
bool HasField(const TQXCliParam* answer, const char* field)
{
    CTQArray table;
    TQXArrayUnPack(table.table, TQRGetTextPtr(answer->Field(2), answer->rec.data), 1);
    return table.Field(field);
}

// Subscribes to one event code and writes down the key, field 4, of each message it gets.
struct Listener : CZevCliMod {
    Listener(CZevCliApp* app, int code) : CZevCliMod(app) { Subscription()->SubEvent(&code, 1); }

    int MessageData(TQXCliParam* message) override
    {
        EXPECT_EQ(message->typ.kind, TQXCliParam::eventKind);
        // The function is emptied before it runs, so a message delivered while it is running would
        // not start it again.
        if (const auto action = std::exchange(onFirst, {}))
            action();
        // Noted after the action on purpose of the order check: a second event delivered inside
        // the first would put its key ahead, as Q_N2, Q_N1.
        keys << TQRGetTextPtr(message->Field(4), message->rec.data);
        return 1;
    }

    QStringList keys;
    std::function<void()> onFirst;
};

struct Session : testing::Test {
    // Returns as soon as the request is handed over. The answer is filled later, so a test has to
    // call WaitResult, or end the block, before reading it.
    TQXCliParam* AskStructure(const char* table)
    {
        TQXCliParam* answer = nullptr;
        EXPECT_TRUE(session.PacketExec("TableStructure", table, int(qstrlen(table)), &answer));
        return answer;
    }

    // The key tells which record to change, and name_ holds the new value. As with AskStructure,
    // the answer still has to be waited for.
    TQXCliParam* Rename(const char* key, const char* name)
    {
        CTQArray change;
        change.AddFields({{"KeyLink", fldChar}, {"name_", fldMemo}});
        change.Add({{"KeyLink", key}, {"name_", name}}, recUpdate);
        TQXCliParam* answer = nullptr;
        EXPECT_TRUE(session.SqlUpdate("IdentifiedObject", change, true, &answer));
        return answer;
    }

    QString StoredName() const
    {
        return rig.Query("SELECT name_ FROM IdentifiedObject WHERE KeyLink = 'Q_N1'");
    }

    // The order of these members matters: the client connects to the rig, the session belongs to
    // the client, and the app points to the session. They are destroyed in the reverse order.
    Rig rig;
    RigClient client = rig.Connect();
    CZevCliSes& session = *client.session;
    CZevCliApp app{&session};
};

TEST_F(Session, ABlockGoesOutAsOneMessageAndFillsEveryAnswer)
{
    session.BlockBeg();
    TQXCliParam* bay = AskStructure("Bay");
    TQXCliParam* terminal = AskStructure("Terminal");
    // Inside a block the requests are only collected, so there is nothing to wait for and the link
    // has sent nothing.
    EXPECT_FALSE(session.WaitResult(&bay, -1));
    EXPECT_TRUE(client.link->sent.isEmpty());

    TQXCliParam* block = nullptr;
    ASSERT_TRUE(session.BlockEnd(true, &block) && session.WaitResult(&block, 1000));
    EXPECT_EQ(client.link->sent.size(), 1);
    EXPECT_EQ(Status(block), wireOk);
    // Each answer is checked for a column of its own table, which would show if the two had been
    // swapped.
    EXPECT_TRUE(HasField(bay, "VoltageLevelKey"));
    EXPECT_TRUE(HasField(terminal, "ConnectivityNodeKey"));
}

TEST_F(Session, NoRequestOfAFailedBlockLooksSuccessful)
{
    session.BlockBeg();
    TQXCliParam* good = Rename("Q_N1", "Новое");
    Rename("GONE", "Новое");
    TQXCliParam* block = nullptr;
    ASSERT_TRUE(session.BlockEnd(true, &block) && session.WaitResult(&block, 1000));
    // A missing status is read as wireOk here, so the check fails both for a success and for an
    // answer that never came.
    EXPECT_NE(Status(block).value_or(wireOk), wireOk);
    EXPECT_NE(Status(good).value_or(wireOk), wireOk);

    // BlockEnd has to return false both when told not to send and when the sending fails. In
    // either case there is no block answer, and the request inside stays unanswered.
    for (const bool send : {false, true}) {
        client.link->FailNth(1, Fault::NotSent);
        session.BlockBeg();
        good = Rename("Q_N1", "Новое");
        EXPECT_FALSE(session.BlockEnd(send, &block));
        EXPECT_FALSE(block || session.WaitResult(&good, -1));
    }
    // The rename of Q_N1 was valid by itself, but it must not be stored, since the one for GONE in
    // the same block failed.
    EXPECT_EQ(StoredName(), "В-1");
}

TEST_F(Session, ALateAnswerIsNotTakenForTheNextOne)
{
    client.link->FailNth(1, Fault::Late);
    TQXCliParam* answer = AskStructure("Bay");
    EXPECT_FALSE(session.WaitResult(&answer, 1000));
    EXPECT_FALSE(Status(answer));
    // The first answer is given up before its late reply is dealt with. The next request asks for
    // another table, so a mix-up would show as a missing ConnectivityNodeKey.
    session.PrmFree(answer);

    answer = AskStructure("Terminal");
    ASSERT_TRUE(session.WaitResult(&answer, 1000));
    EXPECT_TRUE(HasField(answer, "ConnectivityNodeKey"));
}

TEST_F(Session, AnUnansweredRequestWaitsOutItsTime)
{
    struct DeafLink : LocalLink {
        using LocalLink::LocalLink;
        // Reports success and drops the message, so nothing but the time limit can end the wait.
        bool Send(const QByteArray&) override { return true; }
    };
    CZevCliSes deaf(std::make_unique<DeafLink>(rig.Server()));
    TQXCliParam* answer = nullptr;
    ASSERT_TRUE(deaf.PacketExec("TableStructure", "Bay", 3, &answer));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(deaf.WaitResult(&answer, 30));
    // The wait must last at least the 30 ms asked for; returning false at once would be wrong as
    // well.
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_FALSE(deaf.WaitResult(&answer, -1));
}

TEST_F(Session, EventsComeFromTheEventLoopInOrderToThoseWhoAskedForThem)
{
    const RigClient other = rig.Connect();
    CZevCliApp otherApp(other.session.get());
    // The writer listens on the session that makes the change, the reader on another one, and the
    // third has asked for a different code.
    Listener writer(&app, nciChanged), uninterested(&app, nciDeleted), reader(&otherApp, nciChanged);
    // Makes a second change and runs the event loop from within the first event, which must not
    // let the second event overtake it.
    writer.onFirst = [&] {
        Rename("Q_N2", "Второй");
        Rig::Settle();
    };

    TQXCliParam* answer = Rename("Q_N1", "Новое");
    ASSERT_TRUE(session.WaitResult(&answer, 1000));
    // Waiting for the answer does not deliver events, not even to the session that made the
    // change; they come when the event loop runs.
    EXPECT_TRUE(writer.keys.isEmpty() && reader.keys.isEmpty());
    Rig::Settle();
    EXPECT_EQ(writer.keys, QStringList({"Q_N1", "Q_N2"}));
    EXPECT_EQ(reader.keys, writer.keys);
    EXPECT_TRUE(uninterested.keys.isEmpty());
}

TEST_F(Session, TheServerKnowsTheLiveValuesOfAllPresentModules)
{
    const auto subscribed = [&] { return rig.Server().SubscribedValues(client.link->SessionNumber()); };
    // The first object subscribes to 2 and the second to 4, each by a count of 1 from its place in
    // the array. The server has to hold the union, 2 and 4.
    const int locIds[] = {2, 4};
    CZevCliAbo first(&session);
    first.SubParam(locIds, 1);
    {
        CZevCliAbo second(&session);
        second.SubParam(locIds + 1, 1);
        EXPECT_EQ(subscribed(), QList<int>({2, 4}));
    }
    // The second object was destroyed at the brace above, which takes its 4 away and leaves the 2
    // of the first.
    EXPECT_EQ(subscribed(), QList<int>({2}));
    // An empty list replaces the earlier one, so this ends the subscription while the object lives
    // on.
    first.SubParam(nullptr, 0);
    EXPECT_TRUE(subscribed().isEmpty());
}

TEST_F(Session, AToolFinishesOnlyWithTheServersAnswer)
{
    CZevCliMod module(&app);
    CZevToolCalcExec tool(&module);
    tool.calcName = "SrvReq_ObjectForms";
    CVarSetArr(&tool.arguments, 1);
    CVarSetStr(&tool.arguments.items[0], "S_NORTH", 7);
    tool.Perform(false);
    EXPECT_EQ(tool.state(), CZevToolObject::Finished);
    EXPECT_EQ(TQARecCount(tool.result.table.get(), 0), 2);

    // The same tool is used again after its success, so each fault must also drop the result of an
    // earlier run.
    for (const Fault fault : {Fault::NotSent, Fault::Refused, Fault::Unanswered}) {
        client.link->FailNth(1, fault);
        tool.Perform(false);
        EXPECT_EQ(tool.state(), CZevToolObject::Failed);
        EXPECT_FALSE(tool.result.table);
    }
}

} // namespace
