// The property and asset pages of stored, several and new objects.
#include "PassportTest.h"

#include "Win1251.h"

#include <QCompleter>
#include <QTest>

namespace {

// Checks what the property and asset pages show, accept, mark and save. A test fills the passport,
// enters values directly or through an editor, ends editing with FinishEditing and compares Marked
// with the exact list of expected changes, order included. Fields are named by "<table>.<field>"
// paths such as this one, and the expected texts rely on the objects in the rig's database.
const QString name = "IdentifiedObject.name_";
const QString voltage = "Equipment.BaseVoltageKey";
const QString container = "Equipment.EquipmentContainerKey";
const QString inService = "Equipment.normalyInService";
const QString switchings = "Breaker.switchOnCount";

struct Group : multiPasp {
    bool func(const QString& path, QString& out) override
    {
        // A path without a text gives an empty string and still reports success.
        out = texts.value(path);
        return true;
    }
    QMap<QString, QString> texts;
};

} // namespace

TEST_F(PassportTest, ObjectModelGivesRecordsRootFirstAndNamesWhatTheyReferTo)
{
    CLiteModel model = Model("Q_N1");
    const std::vector<TModelRecord> records = model.GetRecordsByKey("Q_N1");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].table->name + ' ' + records[2].table->name, "IdentifiedObject Breaker");
    // A reference is given by the name of the object it points to, not by its key.
    EXPECT_EQ(model.TextValue(records[1], "BaseVoltageKey"), "110 кВ");
    EXPECT_EQ(model.TextValue(records[1], "EquipmentContainerKey"), "Ячейка 1");
    EXPECT_EQ(model.TextValue(records[1], "normalyInService"), "1");
    // name_ belongs to the IdentifiedObject record, so asking the next record for it gives the
    // marker for an absent field.
    EXPECT_EQ(model.TextValue(records[1], "name_"), "[none]");

    // A failed load must not keep the earlier object: the model ends up empty.
    EXPECT_FALSE(model.LoadFromBuff("damaged", 7));
    EXPECT_TRUE(model.IsEmpty());
}

TEST_F(PassportTest, StoredObjectIsShownWithoutARequestOnceTheDescriptionsHaveCome)
{
    // Fetched before the fault is set, so FailNth(1) hits the first request of SetObject and not
    // this one.
    const CLiteModel model = Model("I_N1");
    const auto fill = [&] {
        return passport.SetObject("I_N1", &model, Session(), ToWin1251("Нет данных").constData(), nullptr,
                                  true, false);
    };
    client.link->FailNth(1, Fault::Unanswered);
    EXPECT_FALSE(fill());
    // A fill that fails halfway leaves an empty page, not a partial one.
    EXPECT_EQ(properties->model()->rowCount(), 0);
    ASSERT_TRUE(fill());

    client.link->sent.clear();
    ASSERT_TRUE(fill());
    EXPECT_EQ(client.link->sent, QStringList());
    EXPECT_EQ(Shown("Measurement.TerminalKey"), "В-1, терминал 1");
    // Each table of the class has a KeyLink, but the passport lists only the one of the root
    // table.
    EXPECT_EQ(passport.GetPassportFields().filter("KeyLink"), QStringList("IdentifiedObject.KeyLink"));
    EXPECT_EQ(changeSignals, 0);

    ASSERT_TRUE(Show("I_N1_AVG"));
    EXPECT_EQ(Shown("Measurement.primaryLocId"), "2, Ток");
}

TEST_F(PassportTest, OnlyWhatWasChangedIsMarkedAndSaved)
{
    ASSERT_TRUE(Show("Q_N1"));
    EXPECT_TRUE(Enter(name, "В-1А"));
    EXPECT_TRUE(Enter(container, "BAY_N2"));
    // Switched off and on again, the field is back at its stored value and must not appear among
    // the changes.
    EXPECT_TRUE(Enter(inService, false));
    EXPECT_TRUE(Enter(inService, true));
    // Refused because the field takes a number. This is the one message counted below.
    EXPECT_FALSE(Enter(switchings, "много"));
    EXPECT_TRUE(asset->model()->setData(Field(asset, name), "формуляр"));

    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Shown(container), "Ячейка 2");
    EXPECT_EQ(Marked(),
              QStringList({"IdentifiedObject ASSET_N1 name_=формуляр", "IdentifiedObject Q_N1 name_=В-1А",
                           "Equipment Q_N1 EquipmentContainerKey=BAY_N2"}));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Marked(), QStringList());

    // Clearing a text is a change too, marked with an empty value.
    Enter(name, "");
    EXPECT_EQ(Marked(), QStringList("IdentifiedObject Q_N1 name_="));
    passport.ClearChanges();
    // The value to return to is the one just saved, not the one loaded by Show.
    EXPECT_EQ(Shown(name), "В-1А");
}

TEST_F(PassportTest, ProtectionRefusesEntriesUntilTheNextFill)
{
    ASSERT_TRUE(Show("Q_N1"));
    passport.SetNoEditableFields({voltage, inService}, true);
    // ClassName isn't in the protected list and still refuses entries.
    for (const QString& path : {voltage, inService, QString("IdentifiedObject.ClassName")}) {
        EXPECT_FALSE(IsEditable(path));
        EXPECT_FALSE(Enter(path, "0"));
    }
    ASSERT_TRUE(Show("Q_N1"));
    EXPECT_TRUE(IsEditable(voltage));
}

TEST_F(PassportTest, TypingIsAnnouncedAtOnceAndNeverReachesTheNextObject)
{
    ASSERT_TRUE(Show("Q_N1"));
    ASSERT_TRUE(Click(name));
    // Opening an editor and closing it untouched is no change and sends no signal.
    EXPECT_TRUE(passport.FinishEditing());
    EXPECT_EQ(changeSignals, 0);

    // The current cell is in the name column and the keys go to the view, yet they must open the
    // editor of the value.
    properties->setCurrentIndex(Field(name).siblingAtColumn(0));
    Type(properties, "Ж");
    // The signal comes with the first key, before the text is committed.
    EXPECT_EQ(changeSignals, 1);
    EXPECT_TRUE(passport.FinishEditing());
    EXPECT_EQ(Marked(), QStringList("IdentifiedObject Q_N1 name_=Ж"));

    Type(Click(name), "Щ");
    // The editor still holds "Щ" when Q_N2 is shown. Committed late, the text would land in the
    // wrong object, so the fill has to drop it.
    ASSERT_TRUE(Show("Q_N2"));
    Rig::Settle();
    EXPECT_TRUE(passport.FinishEditing());
    EXPECT_EQ(Marked(), QStringList());

    Type(Click(name), "Щ");
    passport.ClearChanges();
    // Clearing the changes also closes an open editor and discards its text.
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Marked(), QStringList());
}

TEST_F(PassportTest, RefusedTextStaysInItsEditorToBeCorrected)
{
    ASSERT_TRUE(Show("Q_N1"));
    QLineEdit* editor = Click(switchings);
    Type(editor, "12ы");
    QTest::keyClick(editor, Qt::Key_Return);
    // Losing focus would normally commit and close an editor. Here it must stay open, and the
    // refusal already reported must not be reported twice.
    editor->clearFocus();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(passport.FinishEditing());

    ASSERT_EQ(Editor(), editor);
    // Puts the cursor at the end without a selection, so Backspace removes just the "ы" and leaves
    // "12".
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Marked(), QStringList("Breaker Q_N1 switchOnCount=12"));
}

TEST_F(PassportTest, ChangeFromElsewhereLeavesTheUsersEditsAlone)
{
    ASSERT_TRUE(Show("Q_N1"));
    // One edit is committed and the next is still in its editor, so that the update meets both
    // states.
    Enter(container, "BAY_N2");
    Type(Click(name), "Моё");

    CTQArray event;
    event.AddFields({{"KeyLink", fldChar},
                     {"name_", fldMemo},
                     {"EquipmentContainerKey", fldChar},
                     {"BaseVoltageKey", fldChar}});
    event.SetKeys({"KeyLink"});
    // The numbers are field positions: 0 is KeyLink and 3 is BaseVoltageKey. The one row carries
    // fields of two tables, hence an UpdateTable call for each.
    event.Add({{0, "Q_N1"}, {1, "Чужое"}, {2, "BAY_N3"}, {3, "BV_0_4"}});
    passport.UpdateTable("IdentifiedObject", "Q_N1", event, true);
    passport.UpdateTable("Equipment", "Q_N1", event, true);

    EXPECT_TRUE(passport.FinishEditing());
    // The edited name and container keep the user's values, while the untouched voltage takes the
    // new one.
    EXPECT_EQ(Shown(name) + '|' + Shown(container) + '|' + Shown(voltage), "Моё|Ячейка 2|0,4 кВ");
    passport.ClearChanges();
    // The incoming values have replaced the stored ones underneath, so clearing leads to them and
    // not to what Show loaded.
    EXPECT_EQ(Shown(name) + '|' + Shown(container), "Чужое|Ячейка 3");
}

TEST_F(PassportTest, ListsOfferOnlyWhatFits)
{
    ASSERT_TRUE(Show("T1"));
    // Ordered by voltage: sorting as text would put "10 кВ" before "6 кВ".
    EXPECT_EQ(Offered(voltage),
              QStringList({"(нет)", "0,4 кВ", "6 кВ", "10 кВ", "35 кВ", "110 кВ", "220 кВ", "500 кВ"}));
    EXPECT_EQ(Offered(container), QStringList({"(нет)", "ПС Южная — Городской район",
                                               "ПС Пустая — Северные сети", "ПС Северная — Северные сети"}));
    ASSERT_TRUE(Show("R_NORTH"));
    EXPECT_EQ(Offered("Region.RegionKey"), QStringList({"(нет)", "Западные сети"}));

    ASSERT_TRUE(Show("I_N1"));
    passport.SetEditableFields({"Measurement.PSRKey", "Measurement.TerminalKey"});
    // Two bays share a name, and the path after the dash tells them apart.
    EXPECT_EQ(Offered("Measurement.PSRKey").filter("Ячейка 1 —"),
              QStringList({"Ячейка 1 — ПС Северная / 110 кВ", "Ячейка 1 — ПС Южная / 110 кВ"}));
    EXPECT_EQ(changeSignals, 0);

    // The terminal list follows the equipment just entered, though it isn't saved. The old
    // terminal belonged to the former equipment, so its reference is emptied and marked as well.
    Enter("Measurement.PSRKey", "Q_S1");
    EXPECT_EQ(Offered("Measurement.TerminalKey"),
              QStringList({"(нет)", "В-Ю1, терминал 1", "В-Ю1, терминал 2"}));
    EXPECT_EQ(Marked(), QStringList({"Measurement I_N1 PSRKey=Q_S1", "Measurement I_N1 TerminalKey="}));
}

TEST_F(PassportTest, ListIsSearchedByTypingAndAFailedOneChangesNothing)
{
    ASSERT_TRUE(Show("Q_N1"));
    client.link->FailNth(1, Fault::Refused);
    // Without its list the field opens no editor and keeps its value. The next click asks again
    // and succeeds.
    EXPECT_FALSE(Click(voltage));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Shown(voltage), "110 кВ");

    Type(Click(voltage), "кВ");
    EXPECT_FALSE(passport.FinishEditing()) << "several voltages match";
    passport.ClearChanges();

    QWidget* list = Click(container)->findChild<QCompleter*>()->popup();
    // Keys sent to the completer's popup are passed on to the editor. The search ignores case:
    // "резерв" finds the bay named "Резерв".
    Type(list, "резерв");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Marked(), QStringList("Equipment Q_N1 EquipmentContainerKey=BAY_N4"));
}

TEST_F(PassportTest, ForSeveralObjectsEveryEntryCountsAndNothingElseDoes)
{
    Group group;
    // "PartiallyChecked" stands for objects that differ in this field. The name and the container
    // have no text here and so come out empty.
    group.texts = {{inService, "PartiallyChecked"}, {switchings, "0"}};
    ASSERT_TRUE(Show("Q_N1", &group));
    EXPECT_EQ(Field(inService).data(Qt::CheckStateRole), Qt::PartiallyChecked);
    for (const QString& path : {name, switchings, container}) {
        ASSERT_TRUE(Click(path));
        passport.FinishEditing();
    }
    EXPECT_EQ(Marked(), QStringList());
    // With several objects shown, the asset and terminal pages take no entries.
    EXPECT_FALSE(asset->model()->setData(Field(asset, name), "формуляр"));
    EXPECT_FALSE(terminals->model()->setData(Field(terminals, "Terminal.connected"), false));

    // For one object, entering the value it already has would be no change. For several it counts,
    // since the others may differ; the "0" typed below equals the common text and is marked too.
    Enter(name, "В-1");
    Type(Click(switchings), "0");
    passport.FinishEditing();
    properties->setCurrentIndex(Field(inService));
    // Space turns the undecided box on.
    QTest::keyClick(properties, Qt::Key_Space);
    EXPECT_EQ(Marked(),
              QStringList({"IdentifiedObject Q_N1 name_=В-1", "Equipment Q_N1 normalyInService=true",
                           "Breaker Q_N1 switchOnCount=0"}));
}

TEST_F(PassportTest, NewObjectIsWholeOrNotShownWhicheverRequestFails)
{
    // Each success is cached, so that failing the second message moves on by one request at a time.
    client.link->FailNth(1, Fault::Refused);
    while (!ShowNew("Breaker", {"name_=В-4", "EquipmentContainerKey=BAY_N4", "BaseVoltageKey=BV_10"})) {
        // A failed attempt must leave no first values behind, or the next one would start from
        // half an object.
        EXPECT_TRUE(passport.GetNewValuesFull().tables.isEmpty());
        client.link->FailNth(2, Fault::Refused);
    }
    // The last fault was never reached and would otherwise hit one of the calls below.
    client.link->Heal();
    ASSERT_TRUE(passport.SetObjectTerminal("NEW", nullptr, Session(), true, 2));
    // Either the name of the bay or its bare key is accepted.
    EXPECT_TRUE(QStringList({"Резерв", "BAY_N4"}).contains(Shown(container)));

    ASSERT_TRUE(Save());
    // normalyInService was not among the first values and is still stored as 1, and the asset's
    // key is one the passport supplied.
    EXPECT_EQ(rig.Query("SELECT ClassName, name_, AssetKey, EquipmentContainerKey, normalyInService "
                        "FROM IdentifiedObject JOIN Equipment USING (KeyLink) WHERE KeyLink = 'NEW'"),
              "Breaker|В-4|" + passport.AssetKey() + "|BAY_N4|1");
    EXPECT_EQ(
        rig.Query(
            "SELECT sequencenumber, connected FROM Terminal WHERE ConductingEquipmentKey = 'NEW' ORDER BY 1"),
        "1|1, 2|1");
    EXPECT_EQ(rig.Problems(), QStringList());
}

TEST_F(PassportTest, NewTransformerKeepsWhatWasEnteredForEachOfItsParts)
{
    // The transformer comes first, then its windings. Each part has its own record in the
    // ChangeSet.
    const QStringList keys = {"T", "W1", "W2"};
    ChangeSet initial;
    AddFirstValues(initial, "T", {"name_=Т-2", "EquipmentContainerKey=S_EMPTY"});
    AddFirstValues(initial, "W1", {"name_=ВН", "PowerTransformerKey=T", "endNumber=1"});
    AddFirstValues(initial, "W2", {"name_=НН", "PowerTransformerKey=T", "endNumber=2"});
    ASSERT_TRUE(
        passport.SetObjPowerTransfNew("T", "PowerTransformer", keys, Session(), std::move(initial), true));
    ASSERT_TRUE(passport.SetTerminalsForPowerTransf("T", keys, Session()));
    // A type chosen for the transformer is passed on to its parts. The saved rows show it in both
    // windings.
    QObject::connect(
        &passport, &ZevPassport::SignChangeTypePowTransf,
        [&](const QString&, const QString& type) { passport.SetTypeByPowTransfEnds(keys, type); });

    const QString type = rig.Query("SELECT KeyLink FROM PowerTransformerInfo LIMIT 1");
    EXPECT_TRUE(Enter("PowerTransformer.AssetInfoKey", type));
    passport.SetNoEditableFields({voltage}, true);
    EXPECT_TRUE(Enter(voltage, "BV_110")) << "an empty base voltage stays editable";
    // Left uncommitted on purpose: moving to a winding of the same new transformer must keep the
    // text, unlike moving to another object.
    Type(Click(name), "Т-3");
    // No first values are given this time; what was entered for the parts must come from the
    // passport itself.
    ASSERT_TRUE(passport.SetObjPowerTransfNew("W2", "PowerTransformerEnd", keys, Session(), {}, false));
    EXPECT_EQ(Shown("PowerTransformerEnd.TerminalKey"), "Т-3, терминал 2");
    Enter("PowerTransformerEnd.BaseVoltageKey", "BV_10");

    ASSERT_TRUE(Save());
    EXPECT_EQ(
        rig.Query("SELECT endNumber, sequencenumber, BaseVoltageKey, AssetInfoKey FROM PowerTransformerEnd "
                  "JOIN Terminal t ON t.KeyLink = TerminalKey WHERE PowerTransformerKey = 'T' ORDER BY 1"),
        QString("1|1|-|%1, 2|2|BV_10|%1").arg(type));
    EXPECT_EQ(rig.Problems(), QStringList());
}
