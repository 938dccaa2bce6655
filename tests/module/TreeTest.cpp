// Loading on demand, order, tree commands, the path bar and the searches.
#include "WindowTest.h"

#include "models/TreeNavigation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>

namespace {

void SearchBy(Desk& desk, const QString& kind)
{
    for (QRadioButton* button : desk.window().findChildren<QRadioButton*>())
        if (button->text() == "Поиск по " + kind)
            button->click();
}

QList<QAction*> PathItems(Desk& desk)
{
    QList<QAction*> items;
    for (QAction* action : desk.child<QToolBar>("toolBarCfg")->actions())
        if (action->data().isValid())
            items << action;
    return items;
}

} // namespace

using Tree = WindowTest;

TEST_F(Tree, ASubstationOpensWholeWithOneRequestAndAScriptPerTransformer)
{
    desk.link().sent.clear();
    EXPECT_EQ(desk.objectsIn("ПС Северная/110 кВ"), "1 СШ, Ячейка 1, Ячейка 2");
    EXPECT_EQ(desk.rowsIn(bay1), "В-1, ШР-1");
    EXPECT_EQ(desk.rowsIn(breaker1 + "/Измерения"), "Положение, Ток");
    EXPECT_EQ(desk.rowsIn(breaker1 + "/Ток"), "Ток, среднее");
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1"), "Обмотка ВН, Обмотка НН");
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1/Обмотка ВН/РПН/Измерения"), "Ступень");
    EXPECT_EQ(desk.rowsIn("ПС Северная/Измерения"), "Частота");
    EXPECT_EQ(desk.rowsIn("ПС Северная/10 кВ/Резерв"), "");
    EXPECT_EQ(desk.link().sent, (QStringList{"NestedItems", "script", "script"}));
}

TEST_F(Tree, AContainerWithMeasurementsAloneShowsThem)
{
    ASSERT_TRUE(rig.Write({"update Measurement F_NORTH; PSRKey=S_EMPTY"}));
    EXPECT_EQ(desk.objectsIn("ПС Пустая"), "Частота");
}

TEST_F(Tree, AFailedLoadIsTriedAgainAndAnEmptyOneIsNot)
{
    for (const char* request : {"NestedItems", "script"}) {
        desk.link().FailNext(request, Fault::Refused);
        desk.open("ПС Северная");
        EXPECT_EQ(desk.model().rowCount(desk.at("ПС Северная")), 0);
        EXPECT_TRUE(desk.model().hasChildren(desk.at("ПС Северная")));
        EXPECT_EQ(desk.inconsistencies(), QStringList());
    }
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1"), "Обмотка ВН, Обмотка НН");

    desk.open("ПС Пустая");
    EXPECT_FALSE(desk.model().hasChildren(desk.at("ПС Пустая")));
}

TEST_F(Tree, ALoadThatOvertakesEventsKeepsOneNodePerObject)
{
    desk.select(breaker1);
    ASSERT_TRUE(
        rig.Write({"update Bay BAY_N1; VoltageLevelKey=VL_S110", "update IdentifiedObject Q_N1; name_=В-9"}));
    desk.window().AddEquipmAndMeasForPSR(desk.model().MatchByKey("S_SOUTH"), nullptr, false);
    EXPECT_EQ(desk.inconsistencies(), QStringList());
    EXPECT_EQ(desk.current(), "В-9");
    Rig::Settle();
    ExpectInStep(desk, rig);
}

TEST_F(Tree, SortingKeepsSelectionAndExpansionWithinOnePairOfSignals)
{
    desk.open(bay1);
    desk.selectAll({breaker1, breaker2});
    const auto layouts = std::make_shared<int>();
    QObject::connect(&desk.model(), &QAbstractItemModel::layoutChanged, [layouts] { ++*layouts; });
    desk.model().sort(0, Qt::DescendingOrder);
    EXPECT_EQ(*layouts, 1);
    EXPECT_EQ(desk.selection(), "В-1, В-2");
    EXPECT_TRUE(desk.tree()->isExpanded(desk.at(bay1)));
    EXPECT_FALSE(desk.tree()->isExpanded(desk.at("ПС Северная/10 кВ")));
    EXPECT_EQ(desk.rowsIn("Северные сети"), "Подстанции, Линии, Городской район");
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1"), "Обмотка ВН, Обмотка НН");
    EXPECT_LT(desk.at("ПС Северная/10 кВ").row(), desk.at("ПС Северная/110 кВ").row());
    desk.model().sort(0, Qt::AscendingOrder);
    EXPECT_GT(desk.at("ПС Северная/10 кВ").row(), desk.at("ПС Северная/110 кВ").row());
}

TEST_F(Tree, TheLineOrSubstationAboveARowIsFoundAndSortedInOnePairOfSignals)
{
    const QString north = keyAt("ПС Северная");
    const struct {
        QString path;
        QString container;
    } cases[] = {{bay1, north},
                 {"ПС Северная/Т-1/Обмотка ВН/РПН", north},
                 {"ПС Северная", ""},
                 {"Северные сети/Линии", ""}};
    for (const auto& [path, container] : cases) {
        const QPersistentModelIndex row = desk.at(path);
        EXPECT_EQ(GetParentLineOrSubstationByIndex(row).data(CimKeyRole).toString(), container)
            << qPrintable(path);
        const auto layouts = std::make_shared<int>();
        const auto counting =
            QObject::connect(&desk.model(), &QAbstractItemModel::layoutChanged, [layouts] { ++*layouts; });
        const QModelIndex sorted = GetAndSortedParentLineOrSubstationByIndex(desk.model(), row);
        QObject::disconnect(counting);
        EXPECT_EQ(sorted.data(CimKeyRole).toString(), container) << qPrintable(path);
        EXPECT_EQ(*layouts, container.isEmpty() ? 0 : 1) << qPrintable(path);
        EXPECT_EQ(desk.at(path), QModelIndex(row)) << qPrintable(path);
    }
}

TEST(DemoTree, ExpandAllShowsEveryObjectOnce)
{
    Rig rig{ModelContent()};
    Desk desk(rig, Desk::Plain);
    desk.trigger(expandAll);
    EXPECT_EQ(
        QString::number(desk.outline().size()),
        rig.Query("SELECT count(*) FROM IdentifiedObject WHERE ClassName NOT IN ('Asset', 'RemoteUnit')"));
    // Each object under the container that its own record names; an aggregated measurement under the one of
    // the same object whose number it gives.
    QStringList expected = rig.Rows(
        "WITH Placed(KeyLink, container) AS ("
        "SELECT KeyLink, RegionKey FROM Region UNION ALL SELECT KeyLink, RegionKey FROM Line "
        "UNION ALL SELECT KeyLink, RegionKey FROM Substation "
        "UNION ALL SELECT KeyLink, SubstationKey FROM VoltageLevel "
        "UNION ALL SELECT KeyLink, VoltageLevelKey FROM Bay "
        "UNION ALL SELECT KeyLink, EquipmentContainerKey FROM Equipment "
        "UNION ALL SELECT KeyLink, PowerTransformerKey FROM PowerTransformerEnd "
        "UNION ALL SELECT KeyLink, PowerTransformerEndKey FROM RatioTapChanger "
        "UNION ALL SELECT m.KeyLink, ifnull((SELECT p.KeyLink FROM Measurement p WHERE p.PSRKey = m.PSRKey "
        "AND p.locId = m.primaryLocId AND p.primaryLocId IS NULL), m.PSRKey) FROM Measurement m) "
        "SELECT printf('%s %s %s < %s', KeyLink, ClassName, name_, ifnull(container, '')) "
        "FROM Placed JOIN IdentifiedObject USING (KeyLink)");
    expected.sort();
    EXPECT_EQ(desk.outline(), expected);
    EXPECT_EQ(desk.inconsistencies(), QStringList());
    desk.model().GetRootNode()->ForEach([&](const myCimNode* node) {
        EXPECT_TRUE(!node->parent || node->children.empty() ||
                    desk.tree()->isExpanded(desk.model().GetIndex(node)));
    });
}

TEST_F(Tree, PathBarJumpsUpLeavesHideModeAndFreesItsItems)
{
    desk.window().resize(2400, 600);
    desk.select(breaker1);
    desk.trigger("Скрыть вышестоящие объекты");
    EXPECT_EQ(desk.tree()->rootIndex(), desk.at(bay1));

    ASSERT_EQ(PathItems(desk).size(), 4);
    const QPointer<QAction> substation = PathItems(desk)[1];
    substation->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desk.current(), "ПС Северная");
    EXPECT_FALSE(desk.tree()->rootIndex().isValid());
    EXPECT_FALSE(substation);

    desk.trigger("Свернуть все объекты");
    EXPECT_EQ(desk.current(), "Северные сети");
    EXPECT_FALSE(desk.tree()->isExpanded(desk.at("Северные сети")));
}

TEST_F(Tree, NameSearchVisitsEachHitInTreeOrderWhateverIsOpen)
{
    Desk opened(rig, Desk::Plain);
    LoadAll(opened);
    for (const QString text : {"сети", "в-", "ОК", "ейка 1", "Измер", "выключ"}) {
        QStringList hits;
        opened.model().GetRootNode()->ForEach([&](const myCimNode* node) {
            if (GetName(node).contains(text, Qt::CaseInsensitive))
                hits << (node->record ? node->Key() : node->label);
        });
        for (const bool forward : {true, false}) {
            // The search starts after the first row, which is current.
            QStringList expected = hits;
            if (!forward)
                std::reverse(expected.begin(), expected.end());
            else if (expected.value(0) == "R_WEST")
                expected << expected.takeFirst();
            expected << expected.value(0);

            Desk closed(rig, Desk::Plain);
            QStringList found;
            while (found.size() < expected.size())
                found << closed.find(text, forward);
            EXPECT_EQ(found, expected) << qPrintable(text) << forward;
        }
    }
}

TEST_F(Tree, NameSearchBuildsOnlyTheContainerWithTheHitFromItsOneAnswer)
{
    desk.link().sent.clear();
    EXPECT_EQ(desk.find("ю1"), "Q_S1");
    EXPECT_EQ(desk.link().sent.count("NestedItems"), 4);
    EXPECT_FALSE(desk.model().NodeByKey("S_NORTH")->loaded);

    ASSERT_TRUE(
        rig.Write({"update Bay BAY_S1; VoltageLevelKey=VL_N110", "update IdentifiedObject I_S1; name_=Ток"}));
    Rig::Settle();
    EXPECT_EQ(desk.find("ю1"), "Q_S1");
    EXPECT_EQ(desk.find("такого нет"), "");
}

TEST_F(Tree, KeyAndNumberSearchReachIntoUnopenedContainers)
{
    ASSERT_TRUE(rig.Write({"insert IdentifiedObject U_HV; ClassName=Analog; name_=Напряжение ВН",
                           "insert Measurement U_HV; PSRKey=T1_HV; locId=30", "insert Analog U_HV"}));
    Rig::Settle();
    SearchBy(desk, "номеру");
    EXPECT_EQ(desk.find("8"), "P_L1");
    EXPECT_EQ(desk.find("30"), "U_HV");
    const QModelIndex folder = desk.tree()->currentIndex().parent();
    EXPECT_EQ(folder.data().toString() + " < " + folder.parent().data(CimKeyRole).toString(),
              "Измерения < T1_HV");
    EXPECT_EQ(desk.rowsIn("ПС Северная/Т-1/Обмотка ВН"), "Измерения, РПН");
    EXPECT_EQ(desk.find("5"), "TAP_POS");
    EXPECT_EQ(desk.find("999"), "");
    desk.link().sent.clear();
    EXPECT_EQ(desk.find("5x"), "");

    SearchBy(desk, "идентификатору");
    EXPECT_EQ(desk.find("RTU_DEFAULT"), "");
    EXPECT_EQ(desk.link().sent, QStringList{"RecByKeyLink"});
    EXPECT_EQ(desk.find("I_S1"), "I_S1");
    EXPECT_EQ(desk.find("q_n1"), "Q_N1");
}
