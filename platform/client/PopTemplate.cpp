// Placing and showing a modeless popup.
#include "PopTemplate.h"

CPopTemplate::CPopTemplate(QWidget* parent, int) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void CPopTemplate::moveToCenter()
{
    // A size that was set explicitly is kept; otherwise the content decides it, before the centre
    // is computed from it.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void CPopTemplate::show()
{
    moveToCenter();
    QDialog::show();
    raise();
    activateWindow();
}
