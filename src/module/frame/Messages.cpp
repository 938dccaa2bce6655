// Messages and questions, shown in the framework's one box without blocking.
#include "module/CZevCimConfig.h"

#include <QAbstractButton>

// Shows errors, questions and warnings in a single shared box, m_messageBox. Each method prepares
// the box, sets its content together with the slot for the answer, and returns without waiting.
// The slot then calls Accepted, as confirmMessage does, to close the box and learn the choice.
void CZevCimConfig::ShowMessage(const QString& title, const QString& text)
{
    PopMessageBoxCreate();
    m_messageBox->setMessage(title, text, mbIconError, mbTypeError,
                             SLOT(slot_popMessageBoxClicked(QAbstractButton*)));
    m_messageBox->show();
}

// The slot is a string made with SLOT and must take the clicked button.
void CZevCimConfig::Ask(const QString& title, const QString& text, const char* slot)
{
    PopMessageBoxCreate();
    m_messageBox->setMessage(title, text, mbIconQuestion, mbTypeYesNo, slot);
    m_messageBox->show();
}

bool CZevCimConfig::Accepted(QAbstractButton* button)
{
    if (!m_messageBox)
        return false;
    m_messageBox->close();
    // Only a button with role 0 counts as consent; a null button counts as refusal.
    return button && m_messageBox->ButtonRole(button) == 0;
}

void CZevCimConfig::onSignMessage(QString text)
{
    PopMessageBoxCreate();
    m_messageBox->setMessage(tr("Предупреждение"), text, mbIconQuestion, mbTypeWarning,
                             SLOT(confirmMessage(QAbstractButton*)));
    m_messageBox->show();
}

void CZevCimConfig::confirmMessage(QAbstractButton* button)
{
    // A warning only needs closing, so the answer is dropped.
    Accepted(button);
}
