// The message box. Its two buttons last as long as it does: a slot may set the next message while the
// pressed one is still in its click handler.
#include "PopMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int minTextWidth = 320;

QStyle::StandardPixmap Picture(TMessageBoxIcon icon, TMessageBoxType type)
{
    // A warning shows its own picture whatever icon was asked for; the icon only decides between
    // question and error.
    if (type == mbTypeWarning)
        return QStyle::SP_MessageBoxWarning;
    return icon == mbIconQuestion ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxCritical;
}

} // namespace

CPopMessageBox::CPopMessageBox(QWidget* parent)
    : CPopTemplate(parent), m_icon(new QLabel(this)), m_text(new QLabel(this)),
      m_buttons(new QDialogButtonBox(this)), m_accept(m_buttons->addButton("ОК", QDialogButtonBox::YesRole)),
      m_reject(m_buttons->addButton("Нет", QDialogButtonBox::NoRole))
{
    m_accept->setObjectName("accept");
    m_reject->setObjectName("reject");
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(minTextWidth);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(12);
    layout->addWidget(m_icon, 0, 0, Qt::AlignTop);
    layout->addWidget(m_text, 0, 1);
    layout->addWidget(m_buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
}

void CPopMessageBox::setMessage(const QString& title, const QString& text, TMessageBoxIcon icon,
                                TMessageBoxType type, const char* slot)
{
    setWindowTitle(title);
    m_text->setText(text);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    m_icon->setPixmap(style()->standardIcon(Picture(icon, type)).pixmap(iconSize));

    const bool asks = type == mbTypeYesNo;
    m_accept->setText(asks ? "Да" : "ОК");
    // The second button is hidden, not removed, so a later question can show it again.
    m_reject->setVisible(asks);
    // A key that was meant for the window below must not answer "Да".
    QPushButton* harmless = asks ? m_reject : m_accept;
    harmless->setDefault(true);
    harmless->setFocus();

    // Without this the earlier receiver would be called as well. Before the first message there is
    // no connection to cut.
    disconnect(m_answer);
    // With a slot the click does not close the box, so the slot has to do that or set the next
    // message. Without a slot or a parent the click just closes it.
    m_answer = slot && parent() ? connect(m_buttons, SIGNAL(clicked(QAbstractButton*)), parent(), slot)
                                : connect(m_buttons, &QDialogButtonBox::clicked, this, &QDialog::close);
    // Makes the layout take in the new text and the changed buttons, so that adjustSize works from
    // current sizes.
    layout()->activate();
    adjustSize();
}

int CPopMessageBox::ButtonRole(QAbstractButton* button) const
{
    // Anything but the accepting button counts as a refusal, a null pointer included.
    return button == m_accept ? 0 : 1;
}

QString CPopMessageBox::Text() const
{
    return m_text->text();
}
