// Copy, cut, paste, drag and drop.
#include "WindowTest.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>

namespace {

// Moves and copies network objects through the real clipboard and by drag and drop, and checks
// both the tree and the stored rows. Cut or copy writes a document under the format ZevCimList,
// paste reads it back, and a drag may first ask a question that must be answered before anything
// moves. Much of the checking concerns terminals: which of them still share a node after a move,
// and that copies are joined among themselves only.
const char askTopology[] = "CPopAskTopologyDragDrop";
const char askTerminal[] = "CPopSelectTerminal";

// Gives an empty array when the clipboard has no data or none in this format.
QByteArray Payload()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data("ZevCimList") : QByteArray();
}

// The clipboard takes ownership of the data object, so it is not deleted here.
void SetPayload(const QByteArray& payload)
{
    auto* data = new QMimeData;
    data->setData("ZevCimList", payload);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

class Clipboard : public WindowTest {
protected:
    // Source and target use the same tree selection, so the command has to run before the target
    // is selected. Questions the paste raises are left for the test to answer.
    void carry(const QString& command, const QStringList& paths, const QString& target,
               const QString& how = paste)
    {
        desk.selectAll(paths);
        desk.trigger(command);
        desk.select(target);
        desk.trigger(how);
    }

    // Each node as its terminals, named by equipment and number; the copies are those with generated keys.
    QStringList nodes(bool ofCopies)
    {
        // The flag becomes 1 or 0 and is compared with SQLite's result of the length test.
        // Terminals without a node are left out, so a cut link shows as a missing label, and a
        // terminal alone on its node stands by itself.
        QStringList joined = rig.Rows(
            QString(
                "SELECT group_concat(label, ' ') FROM (SELECT name_ || ':' || sequencenumber AS label, "
                "ConnectivityNodeKey AS node FROM Terminal t JOIN IdentifiedObject o ON o.KeyLink = "
                "ConductingEquipmentKey WHERE node NOT NULL AND (length(t.KeyLink) = 32) = %1 ORDER BY 1) "
                "GROUP BY node")
                .arg(ofCopies));
        // Groups come out by node key, and copies have generated keys, so sorting is needed for a
        // stable order.
        joined.sort();
        return joined;
    }
};

TEST_F(Clipboard, TheDocumentHasItsFormat)
{
    desk.selectAll({bay1, breaker1});
    desk.trigger(cut);
    EXPECT_TRUE(Payload().startsWith("0<!DOCTYPE MyTreeCut>\n<MyTree>\n <Bay "));
    const ClipElement document = ParseClipboardXml(PayloadXml(Payload()));
    // The breaker was selected together with its bay, yet it must appear once, inside the bay, and
    // not as a second top element. ASSERT protects the indexing below.
    ASSERT_EQ(document.children.size(), 1u);
    const ClipElement& breaker = document.children[0].children.at(0);
    // Only terminal 1 has a node entry: it meets ШР-1 inside the cut bay, while terminal 2 leads
    // out to Участок 1.
    EXPECT_EQ(breaker.attributes, (QHash<QString, QString>{{"name_", "В-1"},
                                                           {"ClassName", "Breaker"},
                                                           {"KeyLink", "Q_N1"},
                                                           {"BaseVoltage", "110"},
                                                           {"CountTerminals", "2"},
                                                           {"ConnectivityNodeKeys", "1,CN_BAY1,true,false"},
                                                           {"EquipmentContainerKey", "BAY_N1"}}));
    EXPECT_TRUE(breaker.children.empty());
    // Grey marks an object that is cut but not yet pasted.
    EXPECT_EQ(desk.at(breaker1).data(Qt::ForegroundRole), QColor(175, 175, 175));
}

TEST_F(Clipboard, KeysCopyABayAndEachPasteGetsAName)
{
    desk.select(bay1);
    desk.press(QKeySequence::Copy);
    desk.select("ПС Северная/110 кВ");
    desk.press(QKeySequence::Paste);
    desk.press(QKeySequence::Paste);
    EXPECT_EQ(desk.objectsIn("ПС Северная/110 кВ"),
              "1 СШ, Ячейка 1, Ячейка 1-копия, Ячейка 1-копия(2), Ячейка 2");
    // Each copy has its own node between breaker and disconnector. A node shared by the two copies
    // would show four labels in one entry.
    EXPECT_EQ(nodes(true), (QStringList{"В-1:1 ШР-1:2", "В-1:1 ШР-1:2"}));
}

TEST_F(Clipboard, ACopiedSubstationIsJoinedAsItsSourceAndSharesNothingWithIt)
{
    // Gives the source two unusual values, a breaker out of service and a terminal numbered 3, to
    // show that copying keeps them and does not fill in defaults.
    ASSERT_TRUE(rig.Write(
        {"update Equipment Q_N2; normalyInService=0", "update Terminal Q_N3_T1; sequencenumber=3"}));
    carry(copy, {"ПС Северная"}, "Западные сети");
    // В-1:2 stands alone because its partner in the source, Участок 1, lies outside the substation
    // and was not copied.
    EXPECT_EQ(nodes(true),
              (QStringList{"1 СШ:1 В-2:1 ШР-1:1", "В-1:1 ШР-1:2", "В-1:2", "В-2:2 Т-1:2", "В-3:3 Т-1:1"}));
    // The source's nodes have keys beginning with CN_, so a count of 0 means that no copied
    // terminal hangs on an original node.
    EXPECT_EQ(
        rig.Query(
            "SELECT count(*) FROM Terminal WHERE length(KeyLink) = 32 AND ConnectivityNodeKey LIKE 'CN_%'"),
        "0");
    const QString transformer = keyAt("Западные сети/ПС Северная/Т-1");
    // Winding 1 uses terminal 2 and winding 2 terminal 1, so linking them simply in order would
    // fail. The WHERE clause also requires each winding's terminal to belong to the copied
    // transformer itself.
    EXPECT_EQ(
        rig.Query(
            "SELECT endNumber, sequencenumber FROM PowerTransformerEnd JOIN Terminal t ON t.KeyLink = "
            "TerminalKey WHERE ConductingEquipmentKey = PowerTransformerKey AND PowerTransformerKey = '" +
            transformer + "' ORDER BY 1"),
        "1|2, 2|1");
    // The name appears twice: once for the source, once for its copy.
    EXPECT_EQ(
        rig.Query(
            "SELECT name_ FROM Equipment JOIN IdentifiedObject USING (KeyLink) WHERE normalyInService = 0"),
        "В-2, В-2");
    EXPECT_EQ(desk.rowsIn("Западные сети/ПС Северная/Т-1/Обмотка ВН"), "РПН");
}

TEST_F(Clipboard, WithoutTopologyTheTerminalsAreFree)
{
    carry(copy, {bay1}, "ПС Южная/110 кВ", "Вставить без топологических связей");
    // count(*) gives the four new terminals, two for each device of the bay; count of a column
    // skips NULL, so 0 means none is connected.
    EXPECT_EQ(
        rig.Query("SELECT count(*), count(ConnectivityNodeKey) FROM Terminal WHERE length(KeyLink) = 32"),
        "4|0");
}

TEST_F(Clipboard, ACutMovesOnceKeepingLinksAndServiceState)
{
    const QStringList links = nodes(false);
    carry(cut, {breaker1}, bay2);
    EXPECT_EQ(desk.rowsIn(bay2), "В-1, В-2");
    EXPECT_EQ(stored("Equipment", "Q_N1", "normalyInService"), "1");
    EXPECT_EQ(nodes(false), links);
    // The document is gone after the move and only the leading 0 is left, so the same cut cannot
    // be pasted twice.
    EXPECT_EQ(Payload(), "0");
    EXPECT_EQ(desk.at(bay2 + "/В-1").data(Qt::ForegroundRole), QColor(Qt::black));

    // A move leaves the service state alone, in or out.
    ASSERT_TRUE(rig.Write({"update Equipment Q_N2; normalyInService=0"}));
    Rig::Settle();
    desk.link().sent.clear();
    carry(cut, {bay2 + "/В-2"}, bay1);
    EXPECT_EQ(stored("Equipment", "Q_N2", "EquipmentContainerKey"), "BAY_N1");
    EXPECT_EQ(stored("Equipment", "Q_N2", "normalyInService"), "0");
}

TEST_F(Clipboard, APasteThatCannotReadAnObjectSavesNothingAndSaysSo)
{
    const int before = rig.Query("SELECT count(*) FROM IdentifiedObject").toInt();
    desk.select(bay1);
    desk.trigger(copy);
    desk.select("ПС Северная/110 кВ");
    // Set after the copy, so that the refused read is the one made by the paste.
    desk.link().FailNext("RecByKeyLink", Fault::Refused);
    desk.trigger(paste);
    EXPECT_EQ(desk.message(), saveError);
    EXPECT_EQ(rig.Query("SELECT count(*) FROM IdentifiedObject").toInt(), before);
    EXPECT_EQ(desk.objectsIn("ПС Северная/110 кВ"), "1 СШ, Ячейка 1, Ячейка 2");
}

TEST_F(Clipboard, WhereADocumentMayGo)
{
    const QString tap = "ПС Северная/Т-1/Обмотка ВН/РПН";
    // The mixed selections of a breaker and a measurement are tried in both orders, so the answer
    // cannot depend on the object selected first. The tap changer may go to another winding but
    // not directly to a transformer, and a folder takes only the kind it is for.
    const struct {
        QStringList paths;
        QString target;
        bool allowed;
    } cases[] = {
        {{breaker1}, "ПС Северная/10 кВ/Резерв", false},
        {{breaker1}, "ВЛ Северная - Южная", true},
        {{"ПС Северная/110 кВ"}, "ПС Пустая", true},
        {{"ПС Северная/Т-1"}, "ПС Пустая", true},
        {{tap}, "ПС Северная/ТСН 0,4 кВ", false},
        {{tap}, "ПС Северная/Т-1/Обмотка НН", true},
        {{"ПС Северная/Т-1/Обмотка ВН"}, "ПС Северная/ТСН 0,4 кВ", false},
        {{"ПС Южная", breaker1}, "Западные сети", false},
        {{breaker2, breaker1 + "/Ток"}, bay1, false},
        {{breaker1 + "/Ток", breaker2}, bay1, false},
        {{breaker1 + "/Ток/Ток, среднее"}, breaker2, false},
        {{"Северные сети"}, "Городской район", false},
        {{"Западные сети", "Северные сети"}, "Городской район", false},
        {{"ПС Южная"}, "Северные сети/Подстанции", true},
        {{"ПС Южная"}, "Северные сети/Линии", false},
    };
    for (const auto& one : cases) {
        desk.selectAll(one.paths);
        // Qt ignores trigger() on a disabled action, so a selection that cannot be cut still gets
        // as far as the check of paste.
        desk.action(cut)->trigger();
        desk.select(one.target);
        EXPECT_EQ(desk.action(paste)->isEnabled(), one.allowed)
            << qPrintable(one.paths.join('+') + " > " + one.target);
    }
}

TEST_F(Clipboard, RegionsMoveByDragButNotIntoThemselves)
{
    // The target lies below the dragged region, so the drop is refused before any question is
    // asked.
    EXPECT_FALSE(desk.drag({"Северные сети"}, "Городской район"));
    EXPECT_FALSE(desk.dialog(askTopology));
    // The empty path stands for the top of the tree.
    desk.drag({"Городской район"}, "");
    desk.answerDialog(askTopology, true);
    EXPECT_EQ(desk.rowsIn(""), "Городской район, Западные сети, Северные сети");
    EXPECT_TRUE(desk.drag({"Западные сети"}, "Городской район"));
    EXPECT_EQ(stored("Region", "R_WEST", "RegionKey"), "R_CITY");
}

TEST_F(Clipboard, TheTopologyQuestionDecidesAboutTheOuterLinks)
{
    const QStringList links = nodes(false);
    desk.drag({bay1}, "ПС Южная/110 кВ");
    desk.answerDialog(askTopology, true);
    EXPECT_EQ(stored("Bay", "BAY_N1", "VoltageLevelKey"), "VL_S110");
    EXPECT_EQ(nodes(false), links);

    // The bay now lies under the other substation, so its old path no longer finds it and the key
    // is used. The second bay is already at the target and goes along to show how links between
    // dragged objects are treated.
    desk.dragIndexes({desk.model().MatchByKey("BAY_N1"), desk.at(bay2)}, desk.model().MatchByKey("VL_N110"));
    desk.dialog(askTopology)->findChild<QRadioButton*>("rB_Without")->click();
    desk.answerDialog(askTopology, true);
    // Links within the dragged set survive, also between the two bays, as in В-2:1 ШР-1:1. Those
    // leading out are cut: the busbar, Т-1:2 and Участок 1:1 each stay alone on their node, and
    // the freed terminals of the bays are not listed.
    const QStringList cut = {"1 СШ:1", "В-1:1 ШР-1:2", "В-2:1 ШР-1:1", "В-3:1 Т-1:1", "В-Ю1:1 Участок 1:2",
                             "Т-1:2",  "Участок 1:1"};
    EXPECT_EQ(nodes(false), cut);

    // The next question starts from keeping the links again, so OK alone cuts nothing.
    desk.drag({bay1}, "ПС Южная/110 кВ");
    desk.answerDialog(askTopology, true);
    EXPECT_EQ(stored("Bay", "BAY_N1", "VoltageLevelKey"), "VL_S110");
    EXPECT_EQ(nodes(false), cut);
}

TEST_F(Clipboard, TheMovedObjectStaysInSight)
{
    desk.select(breaker1);
    // The target is collapsed first, so the move itself has to open it and bring the object into
    // view.
    desk.tree()->collapse(desk.at(bay2));
    ASSERT_TRUE(desk.drag({breaker1}, bay2));
    Rig::Settle();
    const QModelIndex moved = desk.tree()->currentIndex();
    EXPECT_EQ(moved.data(CimKeyRole), "Q_N1");
    EXPECT_TRUE(desk.tree()->isExpanded(desk.at(bay2)));
    EXPECT_TRUE(desk.tree()->viewport()->rect().intersects(desk.tree()->visualRect(moved)));
}

TEST_F(Clipboard, LinksAreCutAroundWhatTheBayHoldsAtTheAnswer)
{
    desk.drag({bay1}, "ПС Южная/110 кВ");
    // While the question is open, another client moves the breaker out of the bay. The links must
    // be cut by what the bay holds at the answer: ШР-1 loses its links, and В-1 keeps the one to
    // Участок 1.
    ASSERT_TRUE(rig.Write({"update Equipment Q_N1; EquipmentContainerKey=BAY_N2"}));
    Rig::Settle();
    desk.dialog(askTopology)->findChild<QRadioButton*>("rB_Without")->click();
    desk.answerDialog(askTopology, true);
    EXPECT_EQ(nodes(false).filter("ШР-1"), QStringList());
    EXPECT_TRUE(nodes(false).contains("В-1:2 Участок 1:1"));
}

TEST_F(Clipboard, AnObjectThatIsAlreadyThereDoesNotHoldTheOthersBack)
{
    // The first dragged breaker is already in the target bay; the second must still be moved.
    desk.drag({breaker2, breaker1}, bay2);
    EXPECT_EQ(desk.rowsIn(bay2), "В-1, В-2");
}

TEST_F(Clipboard, MovedMeasurementsTakeATerminalOfTheirNewEquipment)
{
    // The busbar has one terminal, so it is taken without a question. The row checked is the
    // average below the moved measurement, which must follow to the same equipment and terminal.
    desk.drag({breaker1 + "/Ток"}, "ПС Северная/110 кВ/1 СШ");
    EXPECT_EQ(stored("Measurement", "I_N1_AVG", "PSRKey, TerminalKey"), "BUS_N110|BUS_N110_T1");

    carry(cut, {"ПС Северная/110 кВ/1 СШ/Ток"}, breaker2);
    // A breaker has two terminals, so here the user is asked.
    desk.dialog(askTerminal)->findChild<QComboBox*>()->setCurrentText("T2");
    desk.answerDialog(askTerminal, true);
    EXPECT_EQ(stored("Measurement", "I_N1", "PSRKey, TerminalKey"), "Q_N2|Q_N2_T2");
    EXPECT_EQ(desk.rowsIn(breaker2 + "/Ток"), "Ток, среднее");
    EXPECT_EQ(Payload(), "0");
}

TEST_F(Clipboard, AClosedQuestionOrAVanishedTargetMovesNothing)
{
    desk.drag({bay1}, "ПС Южная/110 кВ");
    desk.dialog(askTopology)->close();
    // Delivers an answer after the dialog was closed, which must find nothing waiting to be moved.
    desk.window().OnAskTopologyDragDrop_SignOK(desk.at("ПС Южная/110 кВ"), true);

    desk.drag({breaker1 + "/Ток"}, breaker2);
    // The target is deleted while the question is open, so OK has nowhere to move the measurement.
    // That must pass without an update and without a message.
    ASSERT_TRUE(rig.Write({"delete Breaker Q_N2", "delete Equipment Q_N2", "delete IdentifiedObject Q_N2"}));
    Rig::Settle();
    desk.answerDialog(askTerminal, true);
    EXPECT_EQ(desk.link().sent.count("update"), 0);
    EXPECT_EQ(desk.message(), "");
}

TEST_F(Clipboard, AFailedCopyLeavesNothingToPaste)
{
    desk.select("ПС Пустая");
    desk.trigger(copy);
    const QByteArray earlier = Payload();
    desk.select("ПС Южная");
    desk.link().FailNext("script", Fault::Unanswered);
    desk.trigger(copy);
    EXPECT_EQ(desk.message(), saveError);
    // The failed copy leaves the clipboard's bytes as they were, so the older document is still in
    // it. Paste must be off all the same, though this region does accept a substation.
    EXPECT_EQ(Payload(), earlier);
    desk.select("Западные сети");
    EXPECT_FALSE(desk.action(paste)->isEnabled());
}

TEST_F(Clipboard, HostilePayloadsSaveNothing)
{
    // Makes a document with one breaker, where key, class and terminal count can each be set wrong
    // on their own.
    const auto breaker = [](const char* key, const char* className, const char* terminals) {
        return QString("1<MyTree><Breaker KeyLink='%1' ClassName='%2' CountTerminals='%3'/></MyTree>")
            .arg(key, className, terminals)
            .toUtf8();
    };
    // Covers text that is empty or breaks off, elements nested 100000 deep, a malformed entity,
    // keys that name no single object, a class that does not match, and a terminal count far too
    // large to create.
    const QByteArray payloads[] = {
        "",
        "1<MyTree><Breaker",
        "1<MyTree>" + QByteArray("<Breaker>").repeated(100000) + QByteArray("</Breaker>").repeated(100000) +
            "</MyTree>",
        "1<!DOCTYPE a [<!ENTITY x 'xx'>]><MyTree><Breaker KeyLink='Q_N1' ClassName='Breaker' "
        "name_='&x;'/></MyTree>",
        breaker("NO_SUCH", "Breaker", "2"),
        breaker("Q_N1,Q_N2", "Breaker", "2"),
        breaker("QS_N1", "Breaker", "2"),
        breaker("Q_N1", "Disconnector", "2"),
        breaker("Q_N1", "Breaker", "2000000000"),
    };
    desk.select(bay2);
    for (const QByteArray& payload : payloads) {
        SetPayload(payload);
        desk.trigger(paste);
        // The nested document is about 1.9 MB, so a failure message shows only the first 80 bytes.
        EXPECT_EQ(desk.link().sent.count("update"), 0) << payload.left(80).constData();
    }
    // The counter-check: the same form with correct values is pasted, so the refusals above are
    // due to the wrong values. The document has no name, so В-1 must come from the stored object.
    SetPayload(breaker("Q_N1", "Breaker", "2"));
    desk.trigger(paste);
    EXPECT_EQ(desk.rowsIn(bay2), "В-1, В-2");
}
