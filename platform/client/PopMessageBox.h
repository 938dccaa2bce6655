// A module's message box: shown without blocking, it reports the pressed button to a slot of its parent.
#pragma once

#include "PopTemplate.h"

#include <QDialogButtonBox>

class QLabel;
class QPushButton;

enum TMessageBoxIcon { mbIconError = 1, mbIconQuestion = 4 };
enum TMessageBoxType { mbTypeError = 0, mbTypeWarning = 2, mbTypeYesNo = 3 }; // "ОК", "ОК", "Да" and "Нет"

class CPopMessageBox : public CPopTemplate {
    Q_OBJECT
public:
    explicit CPopMessageBox(QWidget* parent);

    // `slot` is SLOT(name(QAbstractButton*)); it replaces the earlier one and may set the next message.
    // Closing the box in another way calls nothing. The text is plain text.
    void setMessage(const QString& title, const QString& text, TMessageBoxIcon icon, TMessageBoxType type,
                    const char* slot);
    int ButtonRole(QAbstractButton* button) const; // 0 for the accepting button
    QString Text() const;

private:
    QLabel* m_icon;
    QLabel* m_text;
    QDialogButtonBox* m_buttons;
    QPushButton* m_accept;
    QPushButton* m_reject;
    QMetaObject::Connection m_answer;
};
