// The terminal chooser.
#include "PopSelectObject.h"
#include "Rig.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

// Runs the terminal chooser's window against the rig's server and judges it by the rows of its
// tree model. A test fills the tree with InitSelectTerminal, finds rows by the key under
// Qt::UserRole, then selects, expands or clicks. The members are built in the order they are
// declared, and each needs earlier ones: the session comes from the rig, the chooser from window
// and session, the view and model from the chooser.
class Chooser : public testing::Test {
protected:
    QModelIndex Row(const QString& key) const
    {
        // With no match, value(0) gives an invalid index, which the tests read as "not in the
        // tree".
        return model->match(model->index(0, 0), Qt::UserRole, key, 1, Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    }

    QStringList Terminals() const
    {
        QStringList keys;
        for (const QModelIndex& row : model->match(model->index(0, 0), Qt::DisplayRole, "Терминал", -1,
                                                   Qt::MatchStartsWith | Qt::MatchRecursive))
            keys << row.data(Qt::UserRole).toString() + ' ' + row.siblingAtColumn(1).data().toString();
        // Sorted, so that expected lists don't depend on the order of the tree.
        keys.sort();
        return keys;
    }

    QPushButton* Button(const QString& text) const
    {
        const auto buttons = chooser.findChildren<QPushButton*>();
        return *std::find_if(buttons.begin(), buttons.end(),
                             [&](QPushButton* button) { return button->text() == text; });
    }

    Rig rig;
    RigClient client = rig.Connect();
    QWidget window;
    // Declared after its parent window, so it is destroyed first and the window doesn't delete it
    // again.
    CPopSelectObject chooser{&window, client.session.get()};
    QTreeView* view = chooser.findChild<QTreeView*>();
    QAbstractItemModel* model = view->model();
};

} // namespace

TEST_F(Chooser, OffersOtherEquipmentsTerminalsOfTheVoltageAndLoadsOnlyWhatIsOpened)
{
    CTQArray unsaved;
    unsaved.AddFields({{"KeyLink", fldChar}, {"ConnectivityNodeKey", fldChar}});
    unsaved.SetKeys({"KeyLink"});
    // The row gives Q_N3_T1 no node, and the list below expects that terminal as free.
    unsaved.Add({{"KeyLink", "Q_N3_T1"}});
    chooser.InitSelectTerminal("TSN", &unsaved, "BV_10");
    chooser.show();
    Rig::Settle();

    EXPECT_EQ(Terminals(), QStringList({"Q_N3_T1 свободен", "Q_N3_T2 свободен", "T1_T1 соединён"}));
    EXPECT_FALSE(Row("VL_N110").isValid());
    EXPECT_EQ(client.link->sent.count("NestedItems"), 1);

    chooser.InitSelectTerminal("Q_N1", nullptr, {});
    EXPECT_TRUE(view->isExpanded(Row("BAY_N1")));
    EXPECT_TRUE(Row("TSN_T2").isValid());
    view->expand(Row("S_SOUTH"));
    // Valid with no Settle in between: the children must be there when expand returns.
    EXPECT_TRUE(Row("Q_S1_T2").isValid());
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

TEST_F(Chooser, AcceptsOnlyATerminal)
{
    QStringList equipment;
    QString terminal;
    QObject::connect(&chooser, &CPopSelectObject::objectSelected, [&] {
        // Both getters are called while the signal is being emitted, before click returns.
        chooser.GetSelectedTerminal(&terminal);
        chooser.GetSelectedCimObjectIDs(&equipment);
    });
    chooser.InitSelectTerminal("Q_N1", nullptr, "BV_110");
    chooser.show();
    view->setCurrentIndex(Row("T1"));
    EXPECT_FALSE(Button("ОК")->isEnabled());
    view->setCurrentIndex(Row("T1_T2"));
    Button("ОК")->click();
    EXPECT_EQ(terminal + ' ' + equipment.join(','), "T1_T2 T1");
    EXPECT_FALSE(chooser.isVisible());

    // Filling the chooser again must forget T1_T2, or ОК would confirm the old choice.
    chooser.InitSelectTerminal("Q_N1", nullptr, "BV_110");
    EXPECT_FALSE(Button("ОК")->isEnabled());
    EXPECT_FALSE(chooser.GetSelectedTerminal(&terminal));
}

TEST_F(Chooser, SaysThatALoadFailedAndTriesAgain)
{
    chooser.show();
    // Fails request 1, then 2 and so on. Once n exceeds the number of requests a fill makes, the
    // fault stays pending and the loop ends.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        client.link->FailNth(n, Fault::Unanswered);
        chooser.InitSelectTerminal("Q_N1", nullptr, "BV_110");
        Rig::Settle();
        if (client.link->FaultPending())
            break;
        EXPECT_EQ(Terminals(), QStringList());
        ASSERT_TRUE(Button("Повторить")->isVisible());
        Button("Повторить")->click();
        EXPECT_TRUE(Row("QS_N1_T1").isValid());
        EXPECT_FALSE(Button("Повторить")->isVisible());
    }
}
