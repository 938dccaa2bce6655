// The passport, creating, changing, deleting, saving and cancelling.
#include "WindowTest.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QString name = "IdentifiedObject.name_";
// Expected when the answer to a save or deletion is late or does not come. A refusal by the server
// has a different text, since then it is certain that nothing was stored.
const QString unconfirmed =
    "Сервер не подтвердил сохранение. Проверьте данные и при необходимости повторите операцию.";

// Line breaks and runs of spaces become single spaces, so a test can look for a message that spans
// several lines. Without an error list the result is empty.
QString Errors(Desk& desk)
{
    const QDialog* list = desk.dialog("CPopMessageBoxErrors");
    return list ? list->findChild<QPlainTextEdit*>()->toPlainText().simplified() : QString();
}

// The object is created under the current row, so the caller selects the parent first. A
// successful save leaves edit mode and shows no message. Both are checked here, so a failure is
// reported at the object that caused it and not at a later step.
void CreateNamed(Desk& desk, const QString& className, const QString& objectName,
                 const QString& voltageField = {})
{
    desk.create(desk.window().GetNameCreateMenu(className));
    desk.rename(objectName);
    if (!voltageField.isEmpty())
        desk.enter(voltageField, "BV_110");
    desk.save();
    EXPECT_FALSE(desk.window().IsEdit()) << qPrintable(objectName);
    EXPECT_EQ(desk.message(), "");
}

} // namespace

using Editing = WindowTest;

TEST(EmptyModel, ANetworkIsBuiltFromNothingAndSurvivesARestart)
{
    Rig rig{QStringList()};
    QStringList built;
    {
        // The inner block closes the first window before the server restarts. What the second
        // window shows can then come from stored data alone.
        Desk desk(rig);
        EXPECT_EQ(desk.createMenu(), QStringList{"Регион"});
        CreateNamed(desk, "Region", "Сети");
        CreateNamed(desk, "Substation", "ПС");
        CreateNamed(desk, "VoltageLevel", "ОРУ", "VoltageLevel.BaseVoltageKey");
        CreateNamed(desk, "Bay", "Ячейка");
        CreateNamed(desk, "Breaker", "В-1");

        desk.select("ПС");
        desk.create("3-х обмоточный трансформатор");
        desk.rename("Т-1");
        desk.enter("Equipment.BaseVoltageKey", "BV_110");
        const std::pair<QString, QString> windings[] = {
            {"первичная", "BV_110"}, {"вторичная", "BV_35"}, {"третичная", "BV_10"}};
        // The transformer and its windings are one unsaved edit. Moving between their rows must
        // not save, which the count of 0 after the loop confirms.
        for (const auto& [number, voltage] : windings) {
            desk.select("Новая " + number + " обмотка");
            EXPECT_TRUE(desk.enter("PowerTransformerEnd.BaseVoltageKey", voltage));
        }
        EXPECT_EQ(rig.Query("SELECT count(*) FROM PowerTransformer"), "0");
        // Selecting a row outside the new transformer is what saves it. Only then can the tap
        // changer be created under the stored winding.
        desk.select("Сети");
        desk.select("Т-1/Новая первичная обмотка");
        CreateNamed(desk, "RatioTapChanger", "РПН");

        desk.select("Сети");
        CreateNamed(desk, "Line", "ВЛ");
        CreateNamed(desk, "ACLineSegment", "Участок", "Equipment.BaseVoltageKey");
        EXPECT_EQ(desk.rowsIn("Ячейка"), "В-1");
        EXPECT_EQ(desk.model().GetNode(desk.at("ОРУ"))->nominalVoltage, 110);
        built = desk.outline();
    }
    EXPECT_EQ(
        rig.Query(
            "SELECT endNumber, BaseVoltageKey, sequencenumber FROM PowerTransformerEnd e JOIN Terminal t ON "
            "t.KeyLink = TerminalKey AND ConductingEquipmentKey = PowerTransformerKey ORDER BY 1"),
        "1|BV_110|1, 2|BV_35|2, 3|BV_10|3");
    // Three terminals belong to the windings, as the query above shows, and the other four to the
    // breaker and the line segment.
    EXPECT_EQ(rig.Query("SELECT count(*) FROM Terminal"), "7");
    EXPECT_EQ(rig.Problems(), QStringList());

    rig.Restart();
    Desk desk(rig);
    desk.trigger(expandAll);
    // The 12 rows are the region, substation, voltage level, bay, breaker, transformer, three
    // windings, tap changer, line and segment. The fixed count keeps two equally incomplete
    // outlines from passing the comparison.
    EXPECT_EQ(built.size(), 12);
    EXPECT_EQ(desk.outline(), built);
}

TEST_F(Editing, CreateMenuFollowsTheCurrentRow)
{
    desk.select("Северные сети");
    EXPECT_EQ(desk.createMenu().mid(0, 2), (QStringList{"Регион", "Подчиненный регион"}));
    desk.select("Городской район");
    EXPECT_FALSE(desk.createMenu().contains("Регион"));
    desk.select("ПС Северная");
    // The three matches are the entries for 2, 3 and 4 windings.
    EXPECT_EQ(desk.createMenu().filter(QRegExp("/[234]-х обмоточный трансформатор")).size(), 3);
    desk.select("ПС Северная/Т-1");
    EXPECT_FALSE(desk.child<QMenu>("menuCreate")->isEnabled());
    EXPECT_EQ(desk.createMenu(), QStringList());
    desk.select(breaker1 + "/Ток");
    EXPECT_FALSE(desk.action("Удалить")->isEnabled());

    // The current row is a folder and not an object, so the new line has to take its region from
    // above the folder. The second R_NORTH in the query is that line, saved without a name being
    // typed.
    desk.select("Северные сети/Линии");
    desk.create(desk.createMenu().value(0));
    desk.save();
    EXPECT_EQ(rig.Query("SELECT RegionKey FROM Line"), "R_NORTH, R_NORTH");
}

TEST_F(Editing, AnEditOfObjectAndAssetIsSavedOnLeavingAndCancelRestores)
{
    desk.select(breaker1);
    EXPECT_EQ(desk.pages(), "Свойства, Терминалы, Паспортные данные");
    EXPECT_FALSE(desk.editable("Equipment.BaseVoltageKey"));
    desk.rename("Ошибка");
    desk.cancel();
    EXPECT_EQ(desk.shown(name), "В-1");

    // Я-1 sorts after ШР-1, where В-1 stood before it, so the rename must also move the row.
    // Selecting the other breaker saves the object and its asset, which are edited in two separate
    // sheets.
    desk.rename("Я-1");
    EXPECT_TRUE(desk.enter("Asset.serialNumber", "№ 7", "tV_Asset"));
    desk.select(breaker2);
    EXPECT_EQ(desk.rowsIn(bay1), "ШР-1, Я-1");
    EXPECT_EQ(stored("Asset", "ASSET_N1", "serialNumber"), "№ 7");
    EXPECT_EQ(desk.shown(name), "В-2");
    EXPECT_FALSE(desk.window().IsEdit());
}

TEST_F(Editing, SaveTakesWhatIsStillBeingTyped)
{
    desk.select(breaker1);
    auto* sheet = desk.child<QTreeView>("tV_Prop");
    // The editor is opened and typed into, but no key closes it. Saving has to take the text from
    // the open editor first, or the old name would be stored.
    sheet->edit(desk.field(name));
    QTest::keyClicks(sheet->findChild<QLineEdit*>(), "Q1");
    desk.save();
    EXPECT_EQ(nameOf("Q_N1"), "Q1");
}

TEST_F(Editing, AGroupEditGoesToTheObjectsItWasMadeFor)
{
    desk.selectAll({breaker1, breaker2});
    // A field whose values differ within the group is shown empty, while a shared value such as
    // the voltage is shown as it is.
    EXPECT_EQ(desk.shown(name), "");
    EXPECT_EQ(desk.shown("Equipment.BaseVoltageKey"), "110 кВ");
    desk.enter("Equipment.normalyInService", false);
    desk.press(Qt::Key_Right);
    desk.select("ПС Северная/10 кВ/Ячейка 3/В-3");
    // Both breakers get the new flag but keep their own containers and names. A group save may
    // write just the field that was changed, since the empty name on the sheet would otherwise
    // overwrite both.
    EXPECT_EQ(
        rig.Query(
            "SELECT KeyLink, EquipmentContainerKey FROM Equipment WHERE NOT normalyInService ORDER BY 1"),
        "Q_N1|BAY_N1, Q_N2|BAY_N2");
    EXPECT_EQ(nameOf("Q_N2"), "В-2");

    // A breaker and a bay together give no name field to edit.
    desk.selectAll({breaker1, bay2});
    EXPECT_FALSE(desk.field(name).isValid());
}

TEST_F(Editing, MeasurementsKeepKeyClassAndSharedNumberReadOnly)
{
    desk.select(breaker1 + "/Ток");
    EXPECT_EQ(rig.Server().SubscribedValues(desk.link().SessionNumber()), QList<int>{2});
    EXPECT_TRUE(desk.editable("Measurement.locId") && desk.editable("Measurement.PSRKey"));
    EXPECT_FALSE(desk.editable("IdentifiedObject.KeyLink") || desk.editable("IdentifiedObject.ClassName"));
    // Two measurements cannot share one number, so the field is closed for a group although it is
    // open for a single one.
    desk.selectAll({breaker1 + "/Ток", "ПС Северная/Частота"});
    EXPECT_FALSE(desk.editable("Measurement.locId"));
}

TEST_F(Editing, ARefusedSaveKeepsSelectionEditsAndModeUntilCorrected)
{
    desk.select("ПС Северная");
    desk.create("2-х обмоточный трансформатор");
    desk.rename("Т-2");
    desk.select("Новая вторичная обмотка");
    for (const QString& command : {cut, copy, paste, QString("Удалить")})
        EXPECT_FALSE(desk.action(command)->isEnabled());
    // This adds a row to the selection and makes it current, as a click with Ctrl does. The move
    // counts as leaving the new transformer, so it starts a save. The save is refused for want of
    // voltages, and both the selection and the current row have to go back.
    desk.tree()->selectionModel()->setCurrentIndex(desk.at("ПС Пустая"), QItemSelectionModel::Select);
    EXPECT_TRUE(
        Errors(desk).contains("Новый трансформатор. Новая первичная обмотка Не заполнен класс напряжения"));
    EXPECT_EQ(desk.selection(), "Новая вторичная обмотка");
    EXPECT_EQ(desk.current(), "Новая вторичная обмотка");

    // The keys walk up from the second winding to the first and then to the transformer. Each move
    // stays inside the unsaved object, so the values entered so far are kept.
    desk.enter("PowerTransformerEnd.BaseVoltageKey", "BV_10");
    desk.press(Qt::Key_Up);
    desk.enter("PowerTransformerEnd.BaseVoltageKey", "BV_110");
    desk.press(Qt::Key_Up);
    EXPECT_EQ(desk.shown(name), "Т-2");
    desk.enter("Equipment.BaseVoltageKey", "BV_110");
    desk.save();
    // Four stored windings and the two new ones.
    EXPECT_EQ(rig.Query("SELECT count(*) FROM PowerTransformerEnd"), "6");
    EXPECT_EQ(desk.rowsIn("Т-2"), "Новая первичная обмотка, Новая вторичная обмотка");
}

TEST_F(Editing, ARefusedSaveOfStoredObjectsKeepsTheWholeSelectionAndTheEdit)
{
    ASSERT_TRUE(rig.Write({"insert IdentifiedObject TAP_LV; ClassName=RatioTapChanger; name_=РПН НН",
                           "insert RatioTapChanger TAP_LV; PowerTransformerEndKey=T1_LV"}));
    // The window learns of the second tap changer through events, and it must have its row before
    // the path below can be selected.
    Rig::Settle();
    const QString tapChanger = "ПС Северная/Т-1/Обмотка ВН/РПН";
    const QString winding = "RatioTapChanger.PowerTransformerEndKey";
    desk.selectAll({tapChanger, "ПС Северная/Т-1/Обмотка НН/РПН НН"});
    ASSERT_TRUE(desk.enter(winding, ""));
    // Leaving starts the save, and the emptied winding makes it fail. Both rows have to stay
    // selected, with the second one current, so that the edit still belongs to the same group.
    desk.select(bay1);
    EXPECT_TRUE(Errors(desk).contains("РПН НН Не заполнено свойство \"Обмотка трансформатора\""));
    EXPECT_EQ(desk.selection(), "РПН, РПН НН");
    EXPECT_EQ(desk.current(), "РПН НН");
    desk.cancel();

    desk.select(tapChanger);
    desk.rename("РПН ВН");
    desk.enter(winding, "");
    // The same refusal with one object, left by key. The sheet keeps the new name and the emptied
    // winding, while the stored record still has T1_HV.
    desk.press(Qt::Key_Down);
    EXPECT_EQ(desk.selection(), "РПН");
    EXPECT_EQ(desk.shown(name), "РПН ВН");
    EXPECT_EQ(desk.shown(winding), "(нет)");
    EXPECT_TRUE(desk.window().IsEdit());
    EXPECT_EQ(stored("RatioTapChanger", "T1_TAP", "PowerTransformerEndKey"), "T1_HV");
}

TEST_F(Editing, CancelRemovesTheNewObjectAndNothingElse)
{
    // The substation is opened first so that its rows are already in the outline. Otherwise
    // loading them later would look like a change made by the cancel.
    desk.open("ПС Пустая");
    const QStringList before = desk.outline();
    desk.select("ПС Пустая");
    desk.create("4-х обмоточный трансформатор");
    // The current row moves while the selection stays on the new transformer. Cancel has to remove
    // the object being edited and not whatever is current.
    desk.tree()->selectionModel()->setCurrentIndex(desk.at("ПС Северная"), QItemSelectionModel::NoUpdate);
    desk.cancel();
    EXPECT_EQ(desk.outline(), before);
    EXPECT_FALSE(desk.window().IsEdit());
}

TEST_F(Editing, ARefusedOrUnconfirmedEditIsReportedAndALateOneArrives)
{
    desk.select(breaker1 + "/Ток");
    // Number 20 belongs to another measurement, so the server refuses it and the sheet returns to
    // the stored 2.
    desk.enter("Measurement.locId", "20");
    desk.save();
    EXPECT_EQ(desk.message(),
              "При изменении данных возникла непредвиденная ошибка.\nДанные не были изменены!");
    EXPECT_EQ(desk.shown("Measurement.locId"), "2");

    desk.rename("Ток А");
    desk.link().FailNext("update", Fault::Late);
    int timeout = 0;
    // The time limit is read at the moment the action changes, because requests sent later in the
    // save may set it again.
    QObject::connect(desk.action("Сохранить изменения"), &QAction::changed,
                     [&] { timeout = desk.link().lastTimeoutMs; });
    desk.save();
    EXPECT_EQ(desk.message(), unconfirmed);
    EXPECT_EQ(timeout, 5000);
    // The slot refers to a local variable, so it must be gone before the test ends.
    QObject::disconnect(desk.action("Сохранить изменения"), &QAction::changed, nullptr, nullptr);
    // The write takes effect after the window has reported it as unconfirmed. The new name then
    // has to arrive as an ordinary event, in the tree and on the sheet.
    desk.link().DeliverLate();
    Rig::Settle();
    EXPECT_EQ(desk.current(), "Ток А");
    EXPECT_EQ(desk.shown(name), "Ток А");
}

TEST_F(Editing, AnObjectThatCannotBeReadIsNotTakenForANewOne)
{
    // With the read refused the sheet stays empty. The window must not answer that by starting an
    // edit, as it does for an object being created.
    desk.link().FailNext("LiteModel", Fault::Refused);
    desk.select("ПС Северная");
    EXPECT_FALSE(desk.field(name).isValid());
    EXPECT_FALSE(desk.window().IsEdit());
}

TEST_F(Editing, DeletingARegionTakesAllItHoldsOpenedOrNot)
{
    desk.open("ПС Южная");
    desk.select("Северные сети");
    desk.trigger("Удалить");
    EXPECT_EQ(desk.message(), "Вы действительно хотите удалить Северные сети");
    // Clearing the list between question and answer leaves just the requests of the deletion,
    // which has to be a single update for the whole region.
    desk.link().sent.clear();
    desk.answer(true);
    EXPECT_EQ(desk.link().sent.count("update"), 1);
    EXPECT_EQ(rig.Query("SELECT KeyLink FROM IdentifiedObject WHERE ClassName != 'RemoteUnit'"), "R_WEST");
    EXPECT_EQ(rig.Query("SELECT count(*) FROM Terminal"), "0");
    EXPECT_EQ(desk.shown(name), "Западные сети");
}

TEST_F(Editing, TheAnswerDeletesWhatWasAskedAboutAndSparesAnEdit)
{
    desk.selectAll({breaker1, breaker2});
    desk.trigger("Удалить");
    // The question is still open while the user edits another object and another client deletes
    // one of the two breakers. The answer has to delete what is left of the original pair, not the
    // new selection, and must not disturb the edit.
    desk.select(bay1 + "/ШР-1");
    desk.rename("ШР-9");
    ASSERT_TRUE(rig.Write({"delete Breaker Q_N2", "delete Equipment Q_N2", "delete IdentifiedObject Q_N2"}));
    Rig::Settle();
    desk.answer(true);
    desk.save();
    EXPECT_EQ(desk.rowsIn(bay1), "ШР-9");
    EXPECT_EQ(nameOf("Q_N1"), "");
}

TEST_F(Editing, ADeletionGoesByWhereObjectsAreAtTheAnswer)
{
    desk.selectAll({"ПС Северная/110 кВ/1 СШ", bay2, "Городской район"});
    desk.trigger("Удалить");
    // The busbar was asked about by itself, so it is deleted wherever it has moved.
    ASSERT_TRUE(rig.Write({"update Equipment BUS_N110; EquipmentContainerKey=VL_S110"}));
    Rig::Settle();
    // These two were due to go with their containers, but they have left and must survive. Nothing
    // waits for the events here, so the answer can come before the window has taken in the moves.
    ASSERT_TRUE(rig.Write({"update Equipment Q_N2; EquipmentContainerKey=BAY_N1",
                           "update Substation S_SOUTH; RegionKey=R_WEST"}));
    desk.answer(true);
    // The joined string is empty only if all three are gone.
    EXPECT_EQ(nameOf("BUS_N110") + nameOf("BAY_N2") + nameOf("R_CITY"), "");
    EXPECT_EQ(desk.rowsIn(bay1), "В-1, В-2, ШР-1");
    EXPECT_EQ(desk.objectsIn("Западные сети"), "ПС Южная");
}

TEST_F(Editing, DeletingTheLastShownRowEndsHideMode)
{
    desk.select(breaker2);
    desk.trigger("Скрыть вышестоящие объекты");
    desk.trigger("Удалить");
    desk.answer(true);
    EXPECT_EQ(desk.current(), "Ячейка 2");
    // The breaker was the one row in its bay, so hide mode has nothing left to show. An invalid
    // root index means that the tree shows everything again.
    EXPECT_FALSE(desk.tree()->rootIndex().isValid());
}

TEST_F(Editing, AFailedDeletionLeavesTheObjectsAndNothingPending)
{
    const struct {
        Fault fault;
        QString message;
        QString renamed;
    } cases[] = {{Fault::Refused, saveError, "В-11"}, {Fault::Unanswered, unconfirmed, "В-12"}};
    QString first = "В-1";
    for (const auto& [fault, message, renamed] : cases) {
        SCOPED_TRACE(message.toStdString());
        desk.selectAll({bay1 + '/' + first, breaker2});
        desk.trigger("Удалить");
        desk.link().FailNext("update", fault);
        desk.answer(true);
        EXPECT_EQ(desk.message(), message);
        // A second confirmation after the failure must find nothing pending, so both breakers are
        // still there afterwards.
        desk.answer(true);
        EXPECT_EQ(desk.rowsIn(bay1), first + ", ШР-1");
        EXPECT_EQ(desk.rowsIn(bay2), "В-2");
        desk.select(bay1 + '/' + first);
        // Renaming and saving shows that the window is usable after the failure. The name goes
        // from В-1 to В-11 and then В-12, so the next turn has to build its path from the last
        // one.
        desk.rename(renamed);
        desk.save();
        EXPECT_EQ(nameOf("Q_N1"), renamed);
        first = renamed;
    }
}

TEST_F(Editing, AFailedCreationIsReportedAndLeavesNothingBehind)
{
    desk.open(bay2);
    const QStringList shown = desk.outline();
    const QStringList before = rig.Dump();
    const std::pair<Fault, QString> cases[] = {{Fault::Refused, saveError}, {Fault::Unanswered, unconfirmed}};
    for (const auto& [fault, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        desk.select(bay2);
        desk.create("выключатель");
        desk.rename("В-новый");
        desk.link().FailNext("update", fault);
        desk.save();
        EXPECT_EQ(desk.message(), message);
        EXPECT_FALSE(desk.window().IsEdit());
        // The window drops the unsaved row, and the full dump shows that no table kept a part of
        // it.
        EXPECT_EQ(desk.outline(), shown);
        EXPECT_EQ(rig.Dump(), before);
        desk.answer(true);
    }
}
