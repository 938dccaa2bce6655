// The window as the host meets it: entry point, start, state, commands.
#include "WindowTest.h"

#include "data/EventParameters.h"

#include <QHeaderView>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using Frame = WindowTest;

TEST_F(Frame, EntryPointKnowsOneNameAndAsksTheServerNothing)
{
    desk.link().sent.clear();
    // A trailing space, a mere prefix, an empty name and a null pointer all miss; below, the
    // letter case does not matter.
    for (const char* name : {"config ", "conf", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(CppCliModule(&desk.app(), name), nullptr);
    // The window comes as a bare pointer and has to be deleted by whoever asked for it.
    const std::unique_ptr<CZevCliMod> window(static_cast<CZevCliMod*>(CppCliModule(&desk.app(), "ConFig")));
    EXPECT_TRUE(window);
    EXPECT_EQ(desk.link().sent, QStringList());
}

TEST_F(Frame, StartsWithTheSortedUpperLevelsAndTheFirstRowShown)
{
    EXPECT_EQ(desk.rowsIn(""), "Западные сети, Северные сети");
    // Folders come before objects: by the alphabet alone, Городской район would stand first.
    EXPECT_EQ(desk.rowsIn("Северные сети"), "Линии, Подстанции, Городской район");
    EXPECT_EQ(desk.rowsIn("Северные сети/Подстанции"), "ПС Пустая, ПС Северная");
    EXPECT_EQ(desk.shown("IdentifiedObject.name_"), "Западные сети");
    EXPECT_EQ(desk.pages(), "Свойства");
    EXPECT_EQ(desk.link().sent.count("NestedItems"), 0);
    for (const QToolButton* button : desk.window().findChildren<QToolButton*>())
        EXPECT_TRUE(button->toolTip().isEmpty() || !button->icon().pixmap(16).isNull())
            << qPrintable(button->toolTip());
}

TEST_F(Frame, SurvivesTheFailureOfEachStartUpRequest)
{
    QTimer closer;
    closer.callOnTimeout([] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    // A modal box runs its own event loop inside the failing start, where this timer still fires
    // and accepts it; without it the test would hang.
    closer.start(10);

    // The fixture's window has already started, so the length of its list gives the number of
    // requests to fail in turn.
    const int requests = desk.link().sent.size();
    for (int n = 1; n <= requests; ++n) {
        Desk failing(rig, Desk::NotStarted);
        failing.link().FailNth(n, n % 2 ? Fault::Refused : Fault::Unanswered);
        failing.start();
        failing.trigger(expandAll);
        // n = 1 moves the switch to BAY_N2, n = 2 to BAY_N1, and so on by turns, so that windows
        // left half loaded get a real change to follow.
        EXPECT_TRUE(
            rig.Write({QString("update Equipment Q_N2; EquipmentContainerKey=BAY_N%1").arg(n % 2 + 1)}));
        Rig::Settle();
        // Losing the first request must leave the tree empty; losing a later one must still leave
        // rows.
        EXPECT_EQ(failing.outline().isEmpty(), n == 1) << n;
    }
}

TEST_F(Frame, StateTextBringsTheSplitterBack)
{
    EXPECT_EQ(desk.window().GetParamState(), "");
    // QLibrary does not load the file until asked, so the path need not exist.
    QLibrary library("/somewhere/libZevCim.so.2");
    desk.window().SetOrigin(&library, "config");
    desk.child<QSplitter>()->setSizes({300, 600});
    const QString state = desk.window().GetParamState();
    EXPECT_TRUE(state.contains("libZevCim.config"));

    Desk next(rig);
    EXPECT_FALSE(next.window().SetParamState("cpp_mod=x"));
    EXPECT_TRUE(next.window().SetParamState(QString(state).replace("splitter", "SPLITTER")));
    // A splitter fits the sizes to its room, so the two windows are compared with each other and
    // not with 300 and 600.
    EXPECT_EQ(next.child<QSplitter>()->sizes(), desk.child<QSplitter>()->sizes());
}

TEST_F(Frame, ContextMenuOpensLinkedFormsAndTheRetrospective)
{
    desk.open("Северные сети/Подстанции");
    desk.select("ПС Северная");
    QSignalSpy commands(&desk.app(), &CZevCliApp::commandRequested);
    emit desk.tree()->customContextMenuRequested(desk.tree()->visualRect(desk.at("ПС Северная")).center());
    const QList<QAction*> forms = desk.child<QMenu>("menuLinks")->actions();
    ASSERT_EQ(forms.size(), 2);
    EXPECT_EQ(forms[0]->text(), "Журнал");
    forms[1]->trigger();
    desk.trigger("Показать ретроспективу");
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0], (QVariantList{"RUN_FILE", "north,main.sch;object=S_NORTH", 0}));
    EXPECT_EQ(commands[1], (QVariantList{"RUN_MOD", "ZevRetro.modRetroQuick;Key=S_NORTH", 0}));

    // Two pixels above the lower edge, where no row is expected: the object's menu and action must
    // go.
    emit desk.tree()->customContextMenuRequested({5, desk.tree()->viewport()->height() - 2});
    EXPECT_FALSE(desk.child<QMenu>("menuLinks"));
    EXPECT_FALSE(desk.action("Показать ретроспективу")->isVisible());
}

TEST_F(Frame, AClickOnTheFaceOfAMenuButtonOpensItsMenu)
{
    auto* menu = desk.child<QMenu>("menuCreate");
    QSignalSpy shown(menu, &QMenu::aboutToShow);
    // Queued before the click, because the open menu blocks inside it until something closes it.
    QTimer::singleShot(0, menu, &QMenu::close);
    for (QToolButton* button : desk.window().findChildren<QToolButton*>())
        if (button->toolTip() == "Создать")
            QTest::mouseClick(button, Qt::LeftButton, {}, {5, 10});
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(Frame, GeometryAndVocabulary)
{
    desk.window().resizeColumns(600, 400);
    EXPECT_EQ(desk.child<QTreeView>("tV_Asset")->header()->sectionSize(1), 199);
    EXPECT_EQ(desk.window().CheckCurrentWight(1000, 5), 0);
    EXPECT_EQ(desk.window().CheckCurrentWight(1000, 6), 2);
    // ASSERT stops here on a shorter table, before entry 61 is read.
    ASSERT_EQ(gEventsParameters.size(), 117u);
    EXPECT_EQ(gEventsParameters[61].eventCode, 703u);
}
