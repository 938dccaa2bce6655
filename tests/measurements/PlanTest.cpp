// What is planned and created, and when OK is on.
#include "Planner.h"

#include "models/CimMeasTreeBuilding.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QSpinBox>

namespace {

// Runs the measurement dialog against a small test network and checks what it plans, what it saves
// and when OK can be pressed. A test opens the dialog on a tree path, reload builds the plan shown
// in the log, and ok writes that plan; the result is read back from the widgets or by SQL. The
// three members must keep their order, because desk is built on rig and planner on desk. Other
// clients are played by rig.Write, which goes past the dialog.
struct Plan : testing::Test {
    Rig rig{NetworkWithTypes()};
    Desk desk{rig};
    Planner planner{desk};

    // Tells created measurements from the network's own by key length: generated keys have 32
    // characters, the fixture's are shorter. Gives one "device|count" entry for each device that
    // received signals.
    QString RTUsOfNewSignals() const
    {
        return rig.Query("SELECT name_, count(*) FROM Measurement m JOIN IdentifiedObject o ON o.KeyLink = "
                         "m.RemoteUnitKey WHERE length(m.KeyLink) = 32 GROUP BY o.KeyLink ORDER BY 1");
    }
};

} // namespace

TEST_F(Plan, CreatesWhatIsMissingInOneBlock)
{
    planner.open("ПС Северная");
    EXPECT_FALSE(planner.okIsOn());
    planner.reload();
    const QString rtu = "КП Северная, шкаф 1|";
    QStringList planned, numbers;
    // Names and numbers are collected apart: names get sorted before the comparison, numbers stay
    // in log order, so the test fixes the sequence of numbers but not which signal gets which.
    for (const QString& row : planner.log()) {
        EXPECT_TRUE(row.startsWith(rtu)) << row.toStdString();
        planned << row.section('|', 1, 2);
        numbers << row.section('|', 3);
    }
    planned.sort();
    EXPECT_EQ(planned, QStringList({"В-2|ПС Северная. В-2 Положение", "В-2|ПС Северная. В-2 Ток",
                                    "В-3|ПС Северная. В-3 Выкаты", "В-3|ПС Северная. В-3 Положение",
                                    "В-3|ПС Северная. В-3 Ток", "Т-1|ПС Северная. Т-1 Нагрев",
                                    "ТСН 0,4 кВ|ПС Северная. ТСН 0,4 кВ Нагрузка",
                                    "ШР-1|ПС Северная. ШР-1 Положение"}));
    // Numbers 1 to 5 and 8 are taken, so eight signals get 6, 7 and then 9 to 14.
    EXPECT_EQ(numbers.join(' '), "6 7 9 10 11 12 13 14");
    EXPECT_EQ(planner.counts(), "Новых устройств: 0, новых сигналов: 8");

    // Forgets the requests made so far, so the count below covers OK alone: eight signals must
    // leave in a single update.
    desk.link().sent.clear();
    planner.ok();
    EXPECT_EQ(desk.link().sent.count("update"), 1);
    EXPECT_FALSE(planner.dialog()->isVisible());
    EXPECT_EQ(desk.objectsIn("В-2"), "ПС Северная. В-2 Положение, ПС Северная. В-2 Ток");
    // The inner join with Analog drops the breaker's discrete Положение and leaves only its Ток.
    // CAT comes from the category set on that type in NetworkWithTypes.
    EXPECT_EQ(
        rig.Query("SELECT RemoteUnitKey, MeasurementCategoryKey, AnalogTypeKey, work_, StateRtu, CheckArch "
                  "FROM Measurement JOIN Analog USING (KeyLink) WHERE PSRKey = 'Q_N2'"),
        "RTU_NORTH|CAT|I|1|1|1");
    EXPECT_EQ(rig.Problems(), QStringList());
    EXPECT_EQ(desk.inconsistencies(), QStringList());

    // The roll-out counter alone comes again, until the trolley's position is measured.
    planner.open("ПС Северная");
    planner.reload();
    // 1 to 14 are all in use after the first OK, so 15 is the first free number.
    EXPECT_EQ(planner.log(), QStringList(rtu + "В-3|ПС Северная. В-3 Выкаты|15"));
    planner.tick("Выключатель", "Тележка", true);
    planner.tick("Выключатель", "Выкаты", false);
    planner.reload();
    planner.ok();
    planner.open("ПС Северная");
    planner.reload();
    EXPECT_EQ(planner.log(), QStringList());
}

TEST_F(Plan, OffersTheTypesOfTheClassesBelow)
{
    // Both testers are attached before the dialog is opened, so they also watch the models being
    // filled. In Warning mode a broken model rule goes to Qt's warning log and does not abort the
    // run.
    QAbstractItemModelTester candidates(planner.child<QTreeView>("tV_Meas")->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester log(planner.child<QTreeView>("tV_Log")->model(),
                                 QAbstractItemModelTester::FailureReportingMode::Warning);
    planner.open("ПС Северная/110 кВ/Ячейка 1");
    // The class shows the partial mark because three of its five types are ticked and two are not.
    EXPECT_EQ(planner.candidates(),
              QStringList({"~Выключатель: +Выкаты -Заметка +Положение -Тележка +Ток, категория K1",
                           "+Разъединитель: +Положение"}));
    // With the whole breaker class unticked only the disconnector is left. Its number is 21
    // because the requested start, 20, is taken.
    planner.tick("Выключатель", {}, false);
    planner.setStart(20);
    planner.reload();
    EXPECT_EQ(planner.log(), QStringList("КП Северная, шкаф 1|ШР-1|ПС Северная. ШР-1 Положение|21"));
}

TEST_F(Plan, LeavesOutUnopenedAndUnsavedObjects)
{
    desk.open("ПС Южная");
    planner.open("Северные сети");
    planner.reload();
    // Here the station lies below the opened node and adds its own Нагрузка to the two signals of
    // В-Ю1. Opened on the station itself, the dialog plans only those two.
    EXPECT_EQ(planner.counts(), "Новых устройств: 0, новых сигналов: 3"); // of ПС Южная and В-Ю1

    desk.select("ПС Южная/110 кВ/Ячейка 1");
    // Adds two breakers to the tree without saving them. They would bring signals of their own if
    // they were counted, so an unchanged 3 shows they are skipped.
    desk.window().ExecActAdd("Breaker", 2);
    planner.reload();
    EXPECT_EQ(planner.counts(), "Новых устройств: 0, новых сигналов: 3");
}

TEST_F(Plan, OkIsOnOnlyForThePlanOnScreen)
{
    planner.open("ПС Южная");
    planner.reload();
    // Each entry changes one setting for true and puts back the value the plan was built with for
    // false.
    const std::function<void(bool)> changes[] = {
        [&](bool on) { planner.setStart(on ? 2 : 1); },
        [&](bool on) { planner.child<QSpinBox>("spinBox_Discrete")->setValue(on); },
        [&](bool on) { planner.tick("Выключатель", "Заметка", on); },
        [&](bool on) { planner.chooseRTU(on ? "КП Северная, шкаф 1" : "Default"); },
    };
    for (const auto& first : changes)
        for (const auto& second : changes) {
            // Compares addresses, since std::function objects cannot be compared with each other.
            // That leaves 12 ordered pairs of different settings.
            if (&first == &second)
                continue;
            // Undoing the second change must not turn OK on while the first still stands; undoing
            // both must, without a reload. A simple "changed" flag would fail one of the two
            // checks. Each pair ends in the planned state, which the next pair starts from.
            first(true);
            second(true);
            second(false);
            EXPECT_FALSE(planner.okIsOn());
            EXPECT_EQ(planner.counts(), "");
            first(false);
            EXPECT_TRUE(planner.okIsOn());
        }

    // Opening the dialog again drops the plan, even for the same container.
    planner.open("ПС Южная");
    EXPECT_FALSE(planner.okIsOn());
    EXPECT_EQ(planner.log(), QStringList());
}

TEST_F(Plan, NewRTUIsCreatedWithItsSignalsAndListedNextTime)
{
    planner.open("ПС Южная");
    planner.click("checkBox_CreateNew");
    planner.reload();
    // A new device gets a log row of its own with equipment, name and number empty, hence the
    // three bare separators. It takes the station's name.
    EXPECT_EQ(planner.log().value(0), "ПС Южная|||");
    EXPECT_EQ(planner.counts(), "Новых устройств: 1, новых сигналов: 2");
    planner.ok();
    EXPECT_EQ(RTUsOfNewSignals(), "ПС Южная|2");
    EXPECT_EQ(rig.Problems(), QStringList());

    planner.open("ПС Южная");
    EXPECT_EQ(planner.rtus(), QStringList({"Default", "КП Северная, шкаф 1", "ПС Южная"}));
}

TEST_F(Plan, NewRTUIsNotLeftBehind)
{
    planner.open("ПС Южная");
    // An existing device is chosen first, so that unticking the box has a choice to return to.
    planner.chooseRTU("КП Северная, шкаф 1");
    planner.click("checkBox_CreateNew");
    planner.reload();
    planner.click("checkBox_CreateNew");
    // The plan on screen still contains the new device, so it no longer fits the settings until
    // the next reload.
    EXPECT_FALSE(planner.okIsOn());
    EXPECT_EQ(planner.rtu(), "КП Северная, шкаф 1");
    planner.reload();
    planner.ok();

    planner.open("ПС Южная");
    // The box is left ticked on one station and the dialog opened on another, where the tick must
    // have no effect.
    planner.click("checkBox_CreateNew");
    planner.open("ПС Северная");
    // isVisibleTo asks whether the box itself is hidden within its page; isVisible would also be
    // false when the page is not the one on show.
    EXPECT_FALSE(
        planner.child<QCheckBox>("checkBox_CreateNew")->isVisibleTo(planner.child<QWidget>("pageRTU")));
    planner.reload();
    planner.ok();
    // Two signals of ПС Южная and eight of ПС Северная, all on the existing device, and still two
    // devices in total.
    EXPECT_EQ(RTUsOfNewSignals(), "КП Северная, шкаф 1|10");
    EXPECT_EQ(rig.Query("SELECT count(*) FROM RemoteUnit"), "2");
}

TEST_F(Plan, NeedsAnRTU)
{
    planner.open("ПС Северная");
    // Only the name changes, not the key. ПС Южная then starts without a device, so its
    // preselection depends on the name Default. Opening ПС Северная first shows that its device is
    // not carried over either.
    ASSERT_TRUE(rig.Write({"update IdentifiedObject RTU_DEFAULT; name_=Запасное"}));
    planner.open("ПС Южная");
    EXPECT_EQ(planner.rtu(), "");
    planner.reload();
    EXPECT_FALSE(planner.okIsOn());
    EXPECT_TRUE(planner.problem().startsWith("Не выбрано устройство"));

    planner.chooseRTU("Запасное");
    planner.reload();
    EXPECT_EQ(planner.problem(), "");
    EXPECT_TRUE(planner.okIsOn());

    // The device disappears while it is still the chosen one; the reload has to notice.
    ASSERT_TRUE(rig.Write({"delete IdentifiedObject RTU_DEFAULT", "delete RemoteUnit RTU_DEFAULT"}));
    planner.reload();
    EXPECT_FALSE(planner.okIsOn());
    EXPECT_TRUE(planner.problem().startsWith("Выбранное устройство удалено"));
}

TEST_F(Plan, FollowsItsContainerUntilThatIsDeleted)
{
    planner.open("ПС Южная");
    ASSERT_TRUE(rig.Write({"update Substation S_SOUTH; RegionKey=R_WEST"}));
    // Lets the window take in the other client's change before the plan is rebuilt.
    Rig::Settle();
    planner.reload();
    EXPECT_EQ(planner.counts(), "Новых устройств: 0, новых сигналов: 2");

    planner.open("ПС Пустая");
    planner.click("checkBox_CreateNew");
    planner.reload();
    EXPECT_TRUE(planner.okIsOn());
    ASSERT_TRUE(rig.Write({"delete IdentifiedObject S_EMPTY", "delete Substation S_EMPTY"}));
    Rig::Settle();
    // The deletion alone switches OK off, before any reload, and the reload below must not switch
    // it on again.
    EXPECT_FALSE(planner.okIsOn());
    planner.reload();
    EXPECT_FALSE(planner.okIsOn());
    EXPECT_TRUE(planner.problem().contains("удален"));
}

TEST_F(Plan, IsRefusedWhenAnotherClientTookANumber)
{
    planner.open("ПС Северная");
    planner.reload();
    // Number 9 belongs to the plan on screen, and nothing is settled before OK, so the clash is
    // met on saving.
    ASSERT_TRUE(rig.Write({"update Measurement I_S1; locId=9"}));
    // Taken after the other client's write, so an equal dump means that no part of the block was
    // stored.
    const QStringList before = rig.Dump();
    planner.ok();
    EXPECT_NE(desk.message(), "");
    EXPECT_EQ(rig.Dump(), before);
}

TEST_F(Plan, LogFillsItsViewAndClipsNothingAtFirstShowing)
{
    planner.open("ПС Северная");
    planner.reload();
    auto* view = planner.child<QTreeView>("tV_Log");
    // The columns together are exactly as wide as the view: no gap at the right and nothing to
    // scroll.
    EXPECT_EQ(view->header()->length(), view->viewport()->width());
    for (int column = 1; column < view->header()->count(); ++column)
        EXPECT_TRUE(view->isColumnHidden(column) ||
                    view->columnWidth(column) >=
                        static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
            << column;
}

TEST_F(Plan, LogKeepsItsCurrentRowUntilTheNextRebuild)
{
    planner.open("ПС Северная");
    planner.reload();
    auto* view = planner.child<QTreeView>("tV_Log");
    const int last = view->model()->columnCount() - 1;
    const auto number = [&] { return view->currentIndex().siblingAtColumn(last).data().toString(); };
    EXPECT_EQ(number(), "6");

    // Descending order starts 14, 13, so row 1 holds number 13. It must stay current while the
    // pages are switched there and back.
    view->sortByColumn(last, Qt::DescendingOrder);
    view->setCurrentIndex(view->model()->index(1, 0));
    planner.click("toolBut_Meas");
    planner.click("toolBut_Log");
    EXPECT_EQ(number(), "13");
    planner.reload();
    EXPECT_EQ(number(), "6");
}

TEST_F(Plan, FolderIsOpenWhileExpanded)
{
    planner.open("ПС Северная");
    auto* view = planner.child<QTreeView>("tV_Meas");
    const QModelIndex group = view->model()->index(0, 0);
    for (const bool expanded : {true, false}) {
        view->setExpanded(group, expanded);
        // QIcon has no equality operator, so the rendered pixels are compared.
        EXPECT_EQ(group.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
                  QIcon(expanded ? ":/OpenFolder" : ":/ClosedFolder").pixmap(16).toImage());
    }
}

TEST_F(Plan, OffersNothingWhereNoClassCanStand)
{
    EXPECT_FALSE(InitTreeCimMeas(desk.window(), "Breaker"));
    // Opening the station first fills the candidates, which the breaker must then clear.
    planner.open("ПС Северная");
    planner.open("ПС Северная/110 кВ/Ячейка 1/В-1");
    EXPECT_EQ(planner.candidates(), QStringList());
    planner.reload();
    EXPECT_EQ(planner.counts(), "Новых устройств: 0, новых сигналов: 0");
}

TEST(OwnNeeds, TypesNeverGoToAnOrdinaryTransformer)
{
    // Keeps only the Нагрузка type, which NetworkWithTypes restricts to own-needs transformers.
    // Т-1 must therefore get nothing, although it is of the same class.
    Rig rig(NetworkWithTypes({"DELETE FROM EquipmentMeas WHERE KeyLink <> 'PowerTransformerLOAD'"}));
    Desk desk(rig);
    Planner planner(desk);
    planner.open("ПС Северная");
    EXPECT_EQ(planner.candidates(), QStringList("+Трансформатор собственных нужд: +Нагрузка"));
    planner.reload();
    EXPECT_EQ(planner.log(),
              QStringList("КП Северная, шкаф 1|ТСН 0,4 кВ|ПС Северная. ТСН 0,4 кВ Нагрузка|6"));
}

TEST(Candidates, LeaveOutAClassWithoutTableType)
{
    // Bay has no types of its own but stands between the voltage level and the disconnector.
    // Dropping it must not hide the disconnector below it.
    Rig rig(NetworkWithTypes({"UPDATE Tables SET TablesTypeKey = NULL WHERE nameLat IN ('Breaker', 'Bay')"}));
    Desk desk(rig);
    Planner planner(desk);
    planner.open("ПС Северная/110 кВ");
    EXPECT_EQ(planner.candidates(), QStringList("+Разъединитель: +Положение"));
}
