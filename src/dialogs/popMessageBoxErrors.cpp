// The list of what stopped a save, folded under its caption.
#include "popMessageBoxErrors.h"

#include "ui_popMessageBoxErrors.h"

#include <QIcon>

// Shows a caption with the list of errors folded under it. Init fills the texts and starts with
// the list hidden; the details button then toggles it through ShowDetails, which also fits the
// window's height. The Close button has the reject role, so it ends in On_Reject and emits no
// SignOK.
CPopMessageBoxErrors::CPopMessageBoxErrors(QWidget* parent)
    : CPopTemplate(parent), ui(std::make_unique<Ui_CPopMessageBoxErrors>())
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Close)->setText("Закрыть");
    connect(ui->pushButton, &QPushButton::pressed, this, &CPopMessageBoxErrors::On_pressedPushButton);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &CPopMessageBoxErrors::On_Accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &CPopMessageBoxErrors::On_Reject);
}

CPopMessageBoxErrors::~CPopMessageBoxErrors() = default;

void CPopMessageBoxErrors::Init(const QString& caption, const QStringList& errors)
{
    ui->caption->setText(caption);
    ui->icon->setPixmap(QIcon(":/messageBox_warning").pixmap(32, 32));
    QString text;
    for (const QString& error : errors)
        text += error + "\r\n";
    ui->plainTextEdit->setPlainText(text);
    ShowDetails(false);
}

void CPopMessageBoxErrors::ShowDetails(bool shown)
{
    ui->groupBox_details->setVisible(shown);
    ui->pushButton->setText(shown ? "Скрыть подробности" : "Показать подробности");
    // A window does not shrink by itself when a part of it is hidden.
    layout()->activate();
    // The width stays and the height follows from the layout, which must be activated first to
    // take the hidden or shown box into account.
    resize(width(), heightForWidth(width()));
}

void CPopMessageBoxErrors::On_pressedPushButton()
{
    // isHidden tells the box's own state, whereas isVisible would also be false while the dialog
    // itself is not shown.
    ShowDetails(ui->groupBox_details->isHidden());
    moveToCenter();
}

void CPopMessageBoxErrors::On_Accept()
{
    accept();
    emit SignOK();
}

void CPopMessageBoxErrors::On_Reject()
{
    reject();
}
