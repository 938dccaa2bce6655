// Scripts and the forms tool.
#include "Probe.h"
#include "Win1251.h"

namespace {

// Each test has a fixture of its own, and with it its own rig and server, so what one test does to
// the server cannot reach another. Run() sends one script request through the probe and turns the
// answer into text, so tests compare plain strings.
class Scripts : public testing::Test {
protected:
    // A number or a text as it is, a table by these fields, "failed" for a status.
    QString Run(const QString& script, const QVariantList& values = {}, const QByteArray& fields = {})
    {
        CVar arguments, value;
        CVarSetArr(&arguments, values.size());
        for (int index = 0; index < values.size(); ++index) {
            const QByteArray text = values[index].toByteArray();
            // An Int stays an integer, while other values travel as bytes with their length: 6 is
            // sent as a number, "6" would be sent as text.
            if (values[index].type() == QVariant::Int)
                CVarSetInt(&arguments.items[index], text.toInt());
            else
                CVarSetStr(&arguments.items[index], text.constData(), text.size());
        }
        // With no values the payload stays empty instead of holding a packed empty array.
        // Run("SrvReq_ObjectForms") and the same call with {""} are therefore different requests.
        const QByteArray packed =
            values.isEmpty() ? QByteArray() : QByteArray::fromStdString(CVarToBuff(&arguments));
        const WireAnswer answer = probe.Ask({WireRequest::Script, ToWin1251(script), packed});
        if (answer.status != wireOk)
            return "failed";
        EXPECT_EQ(CVarFromBuff(&value, answer.payload.constData()), tqOk);
        // What is neither a table nor an integer is read through its text; scripts that end in a
        // comparison are expected to give "1" for true.
        if (value.type != varTable)
            return value.type == varInt ? QString::number(value.integer) : FromWin1251(value.text.c_str());
        CTQArray table;
        table.CopyFrom(value.table.get(), copyRecords);
        return Show(table, fields);
    }

    // The probe is built on the rig, so the rig has to be declared first and is destroyed last.
    Rig rig;
    Probe probe{rig};
};

TEST_F(Scripts, WalkTheModelAndBuildATable)
{
    // Index 2 groups the terminals by node. The seek gives the record and its position, and the
    // loop reads on from there until the node's key changes. Fields are addressed by number and by
    // name in turn, so both ways are exercised.
    const QString neighbours = R"(f1(node) {
        terminals = _ModelTableByName("Terminal");
        result = CTblNew();
        CTblFldAdd(result, "KeyLink", fld_Char, 32);
        CTblFldAdd(result, "name_", fld_Memo, 0);
        CTblFldAdd(result, "connected", fld_Bool, 0);
        CTblFldAdd(result, "number", fld_Int32, 0);
        found = CTblRecSeek(terminals, 2, node);
        if (type(found[0]) != var_Rec)
            exit;
        position = found[1];
        while (position < CTblRecCount(terminals)) {
            terminal = CTblRec(terminals, 2, position);
            if (cmp(CRecFldGet(terminal, "ConnectivityNodeKey"), node) != 0)
                break;
            owner = CTblRecSeek(_ModelTableByName("IdentifiedObject"), 0, CRecFldGet(terminal, 1));
            row = CTblRecNew(result);
            CRecFldPut(row, 0, CRecFldGet(terminal, "KeyLink"));
            CRecFldPut(row, "name_", CRecFldGet(owner[0], "name_"));
            CRecFldPut(row, 2, CRecFldGet(terminal, "connected"));
            CRecFldPut(row, 3, CRecFldGet(terminal, "sequencenumber"));
            CTblRecPost(row);
            position = position + 1;
        }
    })";
    EXPECT_EQ(Run(neighbours, {"CN_LINE_N"}, "KeyLink,name_,connected,number"),
              "SEG_1_T1|Участок 1|true|1, Q_N1_T2|В-1|true|2");
    // The result is assigned before the exit, so leaving early still answers with a table, here
    // one without rows.
    EXPECT_EQ(Run(neighbours, {""}, "KeyLink"), "");
}

TEST_F(Scripts, GiveValues)
{
    // Number 6 is not taken, and the record at the position the seek returns has locId 8: a miss
    // points at the next larger key. The capital in Result is deliberate input too.
    const QString nextTaken = R"(f(from) {
        m = _ModelTableByName("Measurement");
        Result = CRecFldGet(CTblRec(m, 1, CTblRecSeek(m, 1, from)[1]), "locId"); })";
    EXPECT_EQ(Run(nextTaken, {6}), "8");
    // The array grows from 1 item to hold index 3, exit keeps the last assignment from running,
    // and the text must survive the trip through Windows-1251.
    EXPECT_EQ(Run("f() { a = arr(1); a[3] = 'ёж'; result = a[3]; exit; result = 0; } // if = 1"), "ёж");
    EXPECT_EQ(Run(R"(f() { t = _ModelTableByName("Terminal");
        free = CRecFldGet(CTblRecSeek(t, 0, "TSN_T1")[0], "ConnectivityNodeKey");
        result = free === null && type(free) != var_Str && type(CTblRecCount(t)) == var_Int; })"),
              "1");
}

TEST_F(Scripts, LeaveNothingForTheNextRun)
{
    // Had the variable outlived its run, the second answer would be 2.
    const QString counter = "f() { if (!seen) seen = 0; seen = seen + 1; result = seen; }";
    EXPECT_EQ(Run(counter), "1");
    EXPECT_EQ(Run(counter), "1");
    // The first run's own outcome does not matter, as the write may be refused; what counts is
    // that the next run finds no trace of it.
    for (const char* place : {"Math", "Object.prototype", "arr", "Function('return this')()"}) {
        Run(QString("f() { %1.left = 1; }").arg(place));
        EXPECT_EQ(Run(QString("f() { result = %1.left === undefined; }").arg(place)), "1") << place;
    }
    // A name that this script does not assign anywhere is an error, even though earlier runs
    // assigned it.
    EXPECT_EQ(Run("f() { result = seen; }"), "failed");
}

TEST_F(Scripts, BrokenOnesFailAndTheNextOneRuns)
{
    const char* const bodies[] = {
        "while (true) {}",
        "while (true) { try { while (true) {} } catch (e) {} }",
        "f();",
        "if (",
        "throw 1;",
        "nothing();",
        "_ModelTableByName('Nowhere');",
        "CRecFldGet(null, 0);",
        "CTblRec(_ModelTableByName('Bay'), 7, 0);",
        "CRecFldGet(CTblRec(_ModelTableByName('Bay'), 0, 0), 'nothing');",
        "CRecFldPut(CTblRec(_ModelTableByName('Bay'), 0, 0), 'xrb_cellNumber', 9);",
        "CTblRecNew(_ModelTableByName('Bay'));",
        "t = CTblNew(); result = new t.constructor(99);",
        "result = arr(1); result[0] = result;",
        "result = arr(1000000000);",
        "result = arr(-1);",
    };
    for (const char* body : bodies) {
        // The short limit ends the endless loops quickly. The long one is restored before the sum,
        // so that a slow machine does not fail a healthy script.
        rig.Server().SetScriptTimeLimit(100);
        EXPECT_EQ(Run(QString("f() { %1 }").arg(body)), "failed") << body;
        rig.Server().SetScriptTimeLimit(60000);
        EXPECT_EQ(Run("g(a, b) { result = a + b; }", {2, 3}), "5") << body;
    }
    // Arguments that cannot be unpacked are reported as a bad request, which Run() would not tell
    // apart from a failing script.
    EXPECT_EQ(probe.Ask({WireRequest::Script, "f() {}", "damaged"}).status, wireBadRequest);
}

TEST_F(Scripts, FormsToolListsTheFormsOfAnObject)
{
    EXPECT_EQ(Run("SrvReq_ObjectForms", {"S_NORTH"}, "formName,description"),
              "north,main.sch|Схема, главная, north.jrn|Журнал");
    // An empty key gives a table without rows, whereas a missing argument is a failure.
    EXPECT_EQ(Run("SrvReq_ObjectForms", {""}, "formName"), "");
    EXPECT_EQ(Run("SrvReq_ObjectForms"), "failed");
}

} // namespace
