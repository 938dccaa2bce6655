// The OK and Cancel buttons that the questions have in common.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// Cancel, Esc and the window's close button all end in QDialog::reject, so `cancelled` is emitted once for
// each of them; accept() and hide() emit nothing.
template <class Dialog>
void ConnectOkCancel(Dialog* dialog, QDialogButtonBox* buttons, void (Dialog::*cancelled)())
{
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &Dialog::On_Accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &Dialog::On_Reject);
    QObject::connect(dialog, &QDialog::rejected, dialog, cancelled);
}
