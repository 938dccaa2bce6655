// The view of the network tree.
#pragma once

#include <QTreeView>

class KeysModifQTreeViewCim : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

    // Until the next layout, expanding a row only notes it: many rows then cost one layout, not one each.
    void DeferLayout() { scheduleDelayedItemsLayout(); }

signals:
    void keysModif(Qt::KeyboardModifiers modifiers);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
