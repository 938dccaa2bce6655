// The small popups on their own, and the icons.
#include "dialogs/popAskTopologyDragDrop.h"
#include "dialogs/popMessageBoxErrors.h"
#include "dialogs/popSelectRTU.h"
#include "dialogs/popSelectTerminal.h"
#include "Rig.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTableView>
#include <QTest>

namespace {

// Checks the small dialogs without a main window: which signal each way of leaving them sends,
// what they return, and whether they start afresh on each use. Most tests use one dialog several
// times, since state left from the previous use is what they look for. The last test loads the
// icons from the resources.
void Press(QDialog& dialog, QDialogButtonBox::StandardButton button)
{
    dialog.findChild<QDialogButtonBox*>()->button(button)->click();
}

// The signals, as "OK/Cancel", after each way of leaving the question.
template <class Question>
QString SignalsOfEachExit()
{
    // One dialog goes through all five exits, so an answer remembered from an earlier round would
    // show up in a later count.
    Question question(nullptr);
    const std::function<void()> exits[] = {
        [&] { Press(question, QDialogButtonBox::Ok); },
        [&] { Press(question, QDialogButtonBox::Cancel); },
        [&] { QTest::keyClick(&question, Qt::Key_Escape); },
        [&] { question.close(); },
        [&] { question.hide(); },
    };
    QStringList seen;
    for (const auto& leave : exits) {
        // New spies in each round start from zero, so every pair counts one exit only.
        const QSignalSpy ok(&question, &Question::SignOK), cancel(&question, &Question::SignCancel);
        question.show();
        leave();
        EXPECT_FALSE(question.isVisible());
        seen << QString("%1/%2").arg(ok.size()).arg(cancel.size());
    }
    return seen.join(' ');
}

} // namespace

TEST(Questions, AnswerOnceHoweverTheyAreLeft)
{
    // Escape and closing count as Cancel, while hiding from code sends no answer at all.
    EXPECT_EQ(SignalsOfEachExit<CPopAskTopologyDragDrop>(), "1/0 0/1 0/1 0/1 0/0");
    EXPECT_EQ(SignalsOfEachExit<CPopSelectTerminal>(), "1/0 0/1 0/1 0/1 0/0");
}

TEST(Questions, TopologyIsKeptUnlessAskedOtherwiseEachTime)
{
    CPopAskTopologyDragDrop question(nullptr);
    const QSignalSpy ok(&question, &CPopAskTopologyDragDrop::SignOK);
    // The third round is the point: after "without" was chosen, Init must bring back keeping the
    // links.
    for (const bool keep : {true, false, true}) {
        question.Init({}, {});
        if (!keep)
            question.findChild<QRadioButton*>("rB_Without")->click();
        Press(question, QDialogButtonBox::Ok);
        EXPECT_EQ(ok.last().at(1).toBool(), keep);
    }
}

TEST(Questions, TerminalIsTheChosenOneAndTheTargetFollowsItsRow)
{
    QStringListModel rows({"В-1", "В-2"});
    CPopSelectTerminal question(nullptr);
    const QSignalSpy ok(&question, &CPopSelectTerminal::SignOK);
    // The terminals come as "name=key": the box shows the name and the answer carries the key.
    question.Init(rows.index(1), {}, {"T2=second", "T1=first"});
    question.findChild<QComboBox*>()->setCurrentText("T2");
    // Removing В-1 moves В-2 from row 1 to row 0. The dialog must follow the row; a plain
    // QModelIndex would still say row 1.
    rows.removeRow(0);
    Press(question, QDialogButtonBox::Ok);
    EXPECT_EQ(ok.last().at(0).toModelIndex().data().toString(), "В-2");
    EXPECT_EQ(ok.last().at(1).toString(), "second");
}

TEST(RTUChooser, GivesNoChoiceFromAnEmptyOrClearedList)
{
    CTQArray rtus;
    rtus.AddFields({{"KeyLink", fldChar}, {"name_", fldMemo}});
    rtus.SetKeys({"KeyLink"});
    CPopSelectRTU chooser(nullptr);
    const auto* list = chooser.findChild<QTableView*>();
    QString key, name;
    chooser.SetModel(rtus, {});
    // The empty list shows a placeholder as its current row, which must not count as a choice.
    EXPECT_EQ(list->currentIndex().data().toString(), "Нет данных для просмотра");
    EXPECT_FALSE(chooser.GetSelectedValue(&key, &name));

    rtus.Add({{"KeyLink", "K"}, {"name_", "КП, шкаф 1"}});
    chooser.SetModel(rtus, "K");
    // Key and name are joined by a comma, and the name contains one too, so only the first comma
    // separates them.
    EXPECT_EQ(list->currentIndex().data(Qt::UserRole).toString(), "K,КП, шкаф 1");
    EXPECT_TRUE(chooser.GetSelectedValue(&key, &name));

    chooser.Clear();
    EXPECT_FALSE(chooser.GetSelectedValue(&key, &name));
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Наименование");
}

TEST(ErrorList, StartsFoldedEachTime)
{
    CPopMessageBoxErrors box(nullptr);
    const auto* list = box.findChild<QPlainTextEdit*>();
    box.Init("Ошибки", {"старая"});
    box.show();
    const int folded = box.height();
    box.findChild<QPushButton*>("pushButton")->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(box.height(), folded);

    // Called while the box is open and unfolded: Init must fold it, restore its height and replace
    // the old text.
    box.Init("Ошибки", {"<b>В-1</b>\nпервая", "вторая"});
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(box.height(), folded);
    // Markup stays literal text, and each message ends with a line break.
    EXPECT_EQ(list->toPlainText(), "<b>В-1</b>\nпервая\nвторая\n");
}

TEST(Icons, LoadWithoutASuffixAndScale)
{
    QStringList names = QDir(":/").entryList(QDir::Files);
    // PassportStyle is the one resource here that is not an icon.
    ASSERT_TRUE(names.removeOne("PassportStyle"));
    for (const QString& name : names) {
        EXPECT_EQ(QPixmap(":/" + name).width(), 16) << name.toStdString();
        // QIcon does not enlarge a plain pixmap, so a 16-pixel image alone would fail at 32.
        EXPECT_EQ(QIcon(":/" + name).pixmap(32).width(), 32) << name.toStdString();
    }
}
