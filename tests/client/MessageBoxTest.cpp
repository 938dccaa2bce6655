// The message box: which key answers what, and one message leading to the next.
#include "PopMessageBox.h"
#include "Rig.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

// Checks how CPopMessageBox takes answers, by means of a widget that owns the box and offers two
// slots for it. Note writes down the button that answered, and Complain sets the next message
// while the previous one is still being answered. Ask lets pending events run after showing the
// box, so that focus is in place before keys are sent.
class Asker : public QWidget {
    Q_OBJECT
public:
    void Ask(const char* slot)
    {
        box->setMessage("Вопрос", "Удалить?", mbIconQuestion, mbTypeYesNo, slot);
        box->show();
        Rig::Settle();
    }

    CPopMessageBox* box = new CPopMessageBox(this);
    QStringList answers;

public slots:
    void Note(QAbstractButton* button)
    {
        // Text and role in one string: the button Нет with role 1 gives "Нет1".
        answers << button->text() + QString::number(box->ButtonRole(button));
    }
    void Complain(QAbstractButton*)
    {
        box->setMessage("Ошибка", "Не удалено", mbIconError, mbTypeError, SLOT(Note(QAbstractButton*)));
    }
};

TEST(MessageBox, EnterAnswersNoEvenAfterAnEarlierYesAndEscapeAnswersNothing)
{
    Asker asker;
    asker.Ask(SLOT(Note(QAbstractButton*)));
    auto* yes = asker.box->findChild<QPushButton*>("accept");
    // Focus is put on Yes by hand for the first answer; the second question has to bring it back
    // to No.
    yes->setFocus();
    QTest::keyClick(yes, Qt::Key_Return);
    asker.box->close();

    asker.Ask(SLOT(Note(QAbstractButton*)));
    QTest::keyClick(asker.box->focusWidget(), Qt::Key_Return);
    // Escape must hide the box without adding a third answer to the list.
    QTest::keyClick(asker.box->focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(asker.answers, QStringList({"Да0", "Нет1"}));
    EXPECT_FALSE(asker.box->isVisible());
}

TEST(MessageBox, TheClickThatSetsTheNextMessageDoesNotAnswerIt)
{
    Asker asker;
    asker.Ask(SLOT(Complain(QAbstractButton*)));
    QTest::mouseClick(asker.box->findChild<QPushButton*>("accept"), Qt::LeftButton);
    // Complain has just named Note as the slot for the new message, and the same click must not
    // reach it.
    EXPECT_TRUE(asker.answers.isEmpty());
    EXPECT_EQ(asker.box->Text(), "Не удалено");
    EXPECT_FALSE(asker.box->findChild<QPushButton*>("reject")->isVisible());

    QTest::keyClick(asker.box->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(asker.answers, QStringList("ОК0"));
}

#include "MessageBoxTest.moc"
