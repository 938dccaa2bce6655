// Fails the Nth request of an operation, for every N: the model is then wholly changed or not at all, a
// change that was not stored is reported and not shown, and a second try works.
#include "TerminalPage.h"
#include "WindowTest.h"

#include <QRadioButton>

namespace {

// One row of the sweep. A plain function pointer is enough because the lambdas in the table
// capture nothing. writes tells whether a run must leave a different database dump; Load clears
// it.
struct Operation {
    const char* name;
    void (*run)(Desk& desk);
    bool writes = true;
};

// A step that the user would not take, because the one before it has visibly failed, is left out.
bool Select(Desk& desk, const QString& key)
{
    QModelIndex index;
    if (!desk.message().isEmpty() || !desk.window().FindKeyLink(key, index))
        return false;
    desk.selectIndex(desk.model().index(0, 0));
    desk.selectIndex(index);
    // No valid name on the form means that the fault kept the object from being shown, and the
    // caller then stops.
    return desk.field("IdentifiedObject.name_").isValid();
}

void Carry(Desk& desk, const QString& command, const QString& key, const QString& target)
{
    if (!Select(desk, key))
        return;
    desk.trigger(command);
    // If the copy or cut left a message, Select() gives false and nothing is pasted.
    if (Select(desk, target))
        desk.trigger(paste);
}

const Operation operations[] = {
    {"Load", [](Desk& desk) { desk.open("ПС Северная"); }, false},
    {"Create",
     [](Desk& desk) {
         if (!Select(desk, "BAY_N4"))
             return;
         desk.create("выключатель");
         desk.save();
     }},
    {"CreateTransformer",
     [](Desk& desk) {
         if (!Select(desk, "S_EMPTY"))
             return;
         desk.create("2-х обмоточный трансформатор");
         // The fault may have kept the new object from opening; without an edit there is no form
         // to fill.
         if (!desk.window().IsEdit())
             return;
         desk.enter("Equipment.BaseVoltageKey", "BV_110");
         for (const char* winding : {"Новая первичная обмотка", "Новая вторичная обмотка"}) {
             desk.select(winding);
             desk.enter("PowerTransformerEnd.BaseVoltageKey", "BV_110");
         }
         desk.save();
     }},
    {"Edit",
     [](Desk& desk) {
         if (!Select(desk, "Q_S1"))
             return;
         desk.rename("В-Ю2");
         desk.save();
     }},
    {"Delete",
     [](Desk& desk) {
         if (!Select(desk, "R_NORTH"))
             return;
         desk.trigger("Удалить");
         desk.answer(true);
     }},
    {"Paste", [](Desk& desk) { Carry(desk, copy, "T1", "S_EMPTY"); }},
    {"PasteUnopened", [](Desk& desk) { Carry(desk, copy, "S_SOUTH", "R_WEST"); }},
    {"Move", [](Desk& desk) { Carry(desk, cut, "VL_S110", "S_EMPTY"); }},
    {"DragWithoutLinks",
     [](Desk& desk) {
         if (!Select(desk, "S_SOUTH"))
             return;
         desk.drag({"ПС Южная"}, "Западные сети");
         if (const QDialog* question = desk.dialog("CPopAskTopologyDragDrop")) {
             question->findChild<QRadioButton*>("rB_Without")->click();
             desk.answerDialog("CPopAskTopologyDragDrop", true);
         }
     }},
};

// What the model holds, without the keys that differ from run to run.
QString Shape(const Rig& rig)
{
    // New keys differ in each round, so rows are told by class and name and sorted by them.
    // count(ConnectivityNodeKey) skips NULL, which puts the connected terminals beside the total;
    // the last query counts voltage levels per substation and substations per region.
    return rig.Query("SELECT ClassName, name_ FROM IdentifiedObject ORDER BY 1, 2") +
           rig.Query("SELECT count(*), count(ConnectivityNodeKey) FROM Terminal") +
           rig.Query(
               "SELECT name_, count(*) FROM (SELECT SubstationKey AS KeyLink FROM VoltageLevel UNION ALL "
               "SELECT RegionKey FROM Substation) JOIN IdentifiedObject USING (KeyLink) GROUP BY 1");
}

void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

class FaultSweep : public testing::TestWithParam<std::tuple<Operation, Fault>> {};

} // namespace

TEST_P(FaultSweep, LeavesAllOrNothing)
{
    const auto& [operation, fault] = GetParam();
    QSet<QString> outcomes;
    // An operation of three requests takes four rounds: n = 1 to 3 hit one request each, and at n
    // = 4 the fault is still pending, so that round ran undisturbed and is the last. Each round
    // has a fresh server and window.
    for (int n = 1, gotThrough = false; !gotThrough; ++n) {
        SCOPED_TRACE(n);
        Rig rig;
        Desk desk(rig, Desk::Plain);
        const QStringList before = rig.Dump();

        // Start-up requests are forgotten, so that an "update" found below belongs to the
        // operation.
        desk.link().sent.clear();
        desk.link().FailNth(n, fault);
        operation.run(desk);
        gotThrough = desk.link().FaultPending();
        desk.link().Heal();
        desk.link().DeliverLate();
        Rig::Settle();

        // With a late answer the change may be stored although the window met a fault; such a
        // round is not run again, or the change would be made twice.
        if (rig.Dump() == before) {
            EXPECT_TRUE(!desk.link().sent.contains("update") || !desk.message().isEmpty());
            EXPECT_FALSE(desk.window().IsEdit());
            ExpectInStep(desk, rig);
            // Select() refuses to work while a message stands, so it is answered before the second
            // try.
            if (!desk.message().isEmpty())
                desk.answer(true);
            operation.run(desk);
        }
        EXPECT_EQ(rig.Dump() != before, operation.writes);
        EXPECT_EQ(rig.Problems(), QStringList());
        LoadAll(desk);
        ExpectInStep(desk, rig);
        outcomes << Shape(rig);
    }
    // Whether stored at the first try or at the second, the result must have the same shape for
    // every n.
    EXPECT_EQ(outcomes.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, FaultSweep,
                         testing::Combine(testing::ValuesIn(operations),
                                          testing::Values(Fault::NotSent, Fault::Refused, Fault::Late)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name +
                                    std::to_string(int(std::get<1>(info.param)));
                         });
