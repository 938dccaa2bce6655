// Expanding, collapsing, hiding the upper levels, and the path bar.
#include "module/CZevCimConfig.h"

#include "ui_ZevCimConfig.h"

#include <QMenu>

// Opens and closes rows of the tree, hides the levels above the current row and fills the bar with
// its ancestors. Opening a row loads what its container holds and closes the row again if that
// fails. While upper levels are hidden, the view's root is the parent of the row that was current
// then, so GoTo and the path bar call ShowUpperLevels before going to a row outside that part. The
// bar's items carry keys, which FindKeyLink turns back into rows on a click.
void CZevCimConfig::slotExpandedTVCim(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The node is kept across the load, as the index may no longer fit afterwards; the one to
    // collapse is made from the node.
    myCimNode* node = m_model->GetNode(index);
    node->expanded = true;
    // Closed again after a failure, so that the next click asks again.
    if (!AddEquipmAndMeasForPSR(index, nullptr, false))
        ui->tV_CimConfig->collapse(m_model->GetIndex(node));
}

void CZevCimConfig::slotCollapsedTVCim(const QModelIndex& index)
{
    if (index.isValid())
        m_model->GetNode(index)->expanded = false;
}

void CZevCimConfig::ExecTreeActGroup(QAction* action)
{
    if (action == m_actExpandSel || action == m_actCollapseSel)
        ExplandSelect(action == m_actExpandSel);
    else if (action == m_actExpandAll)
        ExplandAll();
    else if (action == m_actCollapseAll)
        CollapseAll();
}

void CZevCimConfig::ExplandSelect(bool expand)
{
    if (!CurrentIndex().isValid())
        return;
    if (expand)
        ExplandIndexes(CurrentIndex());
    else
        ui->tV_CimConfig->collapse(CurrentIndex());
}

void CZevCimConfig::ExplandAll()
{
    // An invalid index stands for the invisible root, so the recursion covers the whole tree.
    ExplandIndexes(QModelIndex());
}

void CZevCimConfig::ExplandIndexes(const QModelIndex& index)
{
    if (!m_model->hasChildren(index))
        return;
    const myCimNode* node = m_model->GetNode(index);
    ui->tV_CimConfig->DeferLayout();
    // Expanded before the loop, because this may load children; the loop reads the size afresh in
    // each round and so takes in the new ones.
    ui->tV_CimConfig->expand(index);
    for (size_t row = 0; row < node->children.size(); ++row)
        ExplandIndexes(m_model->GetIndex(node->children[row].get()));
}

void CZevCimConfig::CollapseAll()
{
    // The current row moves up to its top-level ancestor first, so that it does not end up inside
    // a closed branch.
    QModelIndex top = CurrentIndex();
    while (top.parent().isValid())
        top = top.parent();
    if (top != CurrentIndex())
        ui->tV_CimConfig->setCurrentIndex(top);
    // Closing the top rows is enough to hide the rest; deeper rows keep their own expanded state
    // in the view.
    for (int row = 0; row < m_model->rowCount(); ++row)
        ui->tV_CimConfig->collapse(m_model->index(row, 0));
}

void CZevCimConfig::on_ActHideTriggered(bool checked)
{
    // HideShowUp reads the state from the action, not from the argument, so the action must
    // already be switched when this runs.
    HideShowUp();
    m_actHideUpper->setToolTip(checked ? tr("Показать вышестоящие объекты")
                                       : tr("Скрыть вышестоящие объекты"));
}

void CZevCimConfig::HideShowUp()
{
    // An empty index shows the full tree again. Otherwise the current row's parent becomes the
    // root, which leaves the row and its siblings visible; a top-level row has no parent and
    // changes nothing.
    if (!m_actHideUpper->isChecked())
        ui->tV_CimConfig->setRootIndex({});
    else if (CurrentIndex().parent().isValid())
        ui->tV_CimConfig->setRootIndex(CurrentIndex().parent());
}

void CZevCimConfig::ShowUpperLevels()
{
    if (m_actHideUpper->isChecked()) {
        // setChecked does not emit triggered, so the handler has to be called by hand.
        m_actHideUpper->setChecked(false);
        on_ActHideTriggered(false);
    }
}

// Makes the row the only selected one and brings it into view.
void CZevCimConfig::GoTo(const QPersistentModelIndex& index)
{
    QTreeView* tree = ui->tV_CimConfig;
    const myCimNode* shownRoot = m_model->GetNode(tree->rootIndex());
    // The parent is tested and not the row itself, because a view does not draw its root: going to
    // the hidden root's own row needs the upper levels too.
    if (index.isValid() && !m_model->GetNode(index)->parent->IsWithin(shownRoot))
        ShowUpperLevels();
    // Expanding can load rows and shift others, which is why the index is taken as a persistent
    // one.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        tree->expand(parent);
    tree->scrollTo(index, QAbstractItemView::EnsureVisible);
    tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void CZevCimConfig::OnSetFocusRow(QModelIndex id)
{
    if (!id.isValid())
        return;
    // A new transformer's windings have to be filled in too.
    if (m_model->hasChildren(id))
        ui->tV_CimConfig->expand(id);
    GoTo(id);
}

void CZevCimConfig::ChangeToolBarCfg()
{
    // This may run inside the signal of one of the old items, so they go later.
    for (QAction* item : m_toolBarCfg->actions()) {
        m_toolBarCfg->removeAction(item);
        item->deleteLater();
    }
    auto* button = new QToolButton(m_toolBarCfg);
    button->setIcon(QIcon(":/OpenFolder"));
    m_toolBarCfg->addWidget(button);

    const Nodes ancestors = NodesOfKeys(CurrentAncestorKeys());
    int overflow = CheckCurrentWight(m_toolBarCfg->width(), int(ancestors.size()));
    if (overflow > 0) {
        // The menu exists only with an overflow, and the loop below uses it only while overflow is
        // above 0.
        button->setMenu(new QMenu(button));
        button->setPopupMode(QToolButton::MenuButtonPopup);
        connect(button, &QToolButton::clicked, button, &QToolButton::showMenu);
    }
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
        // Qt takes a single & in an action's text for a shortcut mark, so it is doubled to be
        // shown.
        const QString text = GetName(*ancestor).replace('&', "&&");
        // With five ancestors and an overflow of 2, the first two taken from the back of the list
        // go into the menu and bring the counter to 0. The third goes on the bar and makes it -1,
        // and from there on a separator follows each item but the last.
        QAction* item = overflow-- > 0 ? button->menu()->addAction(text) : m_toolBarCfg->addAction(text);
        item->setData((*ancestor)->Key());
        connect(item, &QAction::triggered, this, &CZevCimConfig::ExecTlBarCfgAction);
        if (overflow < 0 && *ancestor != ancestors.front())
            m_toolBarCfg->addSeparator();
    }
}

void CZevCimConfig::ExecTlBarCfgAction()
{
    const auto* item = qobject_cast<QAction*>(sender());
    ShowUpperLevels();
    QModelIndex index;
    if (item && FindKeyLink(item->data().toString(), index))
        GoTo(index);
}
