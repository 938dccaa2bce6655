// The question to which terminal of their new equipment moved measurements belong.
#include "popSelectTerminal.h"

#include "OkCancel.h"
#include "ui_popSelectTerminal.h"

// Offers the terminals in a combo box and returns the key of the chosen one, with the index given
// to Init, through SignOK.
CPopSelectTerminal::CPopSelectTerminal(QWidget* parent)
    : CPopTemplate(parent), ui(std::make_unique<Ui_CPopSelectTerminal>())
{
    ui->setupUi(this);
    ConnectOkCancel(this, ui->buttonBox, &CPopSelectTerminal::SignCancel);
}

CPopSelectTerminal::~CPopSelectTerminal() = default;

void CPopSelectTerminal::Init(const QModelIndex& target, const QString& message, const QStringList& terminals)
{
    m_target = target;
    // Entries without "=" are dropped. Combo box and m_items share one order, so the box's index
    // also finds the key.
    m_items = terminals.filter("=");
    m_items.sort();
    ui->cBox_Terminal->clear();
    for (const QString& item : qAsConst(m_items))
        ui->cBox_Terminal->addItem(item.section('=', 0, 0));
    ui->lb_Message->setText(message);
}

void CPopSelectTerminal::SetReturnedTerminal()
{
    // "T1=key" gives "key"; with nothing chosen the index is -1 and the key is empty.
    m_terminalKey = m_items.value(ui->cBox_Terminal->currentIndex()).section('=', 1);
}

void CPopSelectTerminal::On_Accept()
{
    SetReturnedTerminal();
    accept();
    emit SignOK(m_target, m_terminalKey);
}

void CPopSelectTerminal::On_Reject()
{
    reject();
}
