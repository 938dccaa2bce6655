// The terminal page and the terminal chooser, used as a user does.
#pragma once

#include "Desk.h"

#include <QAbstractButton>
#include <QDialog>

inline void ClickOnTerminal(Desk& desk, const QString& terminalKey, const char* button)
{
    desk.child<QTreeView>("tV_Terminals")
        ->setCurrentIndex(desk.window().m_passport.GetModelIndexTerminal(terminalKey, "ConnectivityNodeKey"));
    desk.child<QAbstractButton>(button)->click();
}

// The chooser's rows with that key; all rows are opened on the way.
inline QModelIndex OfferedRow(QTreeView* view, const QString& key, const QModelIndex& parent = {})
{
    for (int row = 0; row < view->model()->rowCount(parent); ++row) {
        const QModelIndex index = view->model()->index(row, 0, parent);
        if (index.data(Qt::UserRole) == key)
            return index;
        view->expand(index);
        if (view->model()->canFetchMore(index))
            view->model()->fetchMore(index);
        if (const QModelIndex found = OfferedRow(view, key, index); found.isValid())
            return found;
    }
    return {};
}

// False, with the chooser left open, when it does not offer the terminal.
inline bool ChooseTerminal(Desk& desk, const QString& terminalKey)
{
    const QDialog* chooser = desk.dialog("CPopSelectObject");
    auto* view = chooser ? chooser->findChild<QTreeView*>() : nullptr;
    const QModelIndex row = view ? OfferedRow(view, terminalKey) : QModelIndex();
    if (row.isValid()) {
        view->setCurrentIndex(row);
        desk.answerDialog("CPopSelectObject", true);
    }
    return row.isValid();
}
