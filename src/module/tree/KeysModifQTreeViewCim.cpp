// Reports the keys held at the end of a click.
#include "KeysModifQTreeViewCim.h"

#include <QMouseEvent>

void KeysModifQTreeViewCim::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QTreeView::mouseReleaseEvent(event);
        if (model())
            emit keysModif(event->modifiers());
    }
    event->ignore();
}
