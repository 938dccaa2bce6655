// The question whether dragged equipment keeps its topological links.
#include "popAskTopologyDragDrop.h"

#include "OkCancel.h"
#include "ui_popAskTopologyDragDrop.h"

CPopAskTopologyDragDrop::CPopAskTopologyDragDrop(QWidget* parent)
    : CPopTemplate(parent), ui(std::make_unique<Ui_CPopAskTopologyDragDrop>())
{
    ui->setupUi(this);
    // The answers are long sentences; in a larger font the form's width would cut them.
    resize(size().expandedTo(sizeHint()));
    ConnectOkCancel(this, ui->buttonBox, &CPopAskTopologyDragDrop::SignCancel);
}

CPopAskTopologyDragDrop::~CPopAskTopologyDragDrop() = default;

void CPopAskTopologyDragDrop::Init(const QModelIndex& target, const QString& message)
{
    m_target = target;
    if (!message.isEmpty())
        ui->lb_Message->setText(message);
    // Whatever the last answer was, OK alone loses no link.
    ui->rB_With->setChecked(true);
    ui->rB_With->setFocus();
}

void CPopAskTopologyDragDrop::On_Accept()
{
    accept();
    emit SignOK(m_target, ui->rB_With->isChecked());
}

void CPopAskTopologyDragDrop::On_Reject()
{
    reject();
}
