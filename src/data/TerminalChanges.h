// The terminals as they will be once the passport's unsaved changes are stored.
#pragma once

#include "CimStore.h"

#include <QHash>

// The terminal that the user chose for one of the shown equipment's, and the node it was stored on then.
struct TerminalJoin {
    QString terminal;
    QString equipment;
    QString storedNode;
};
using TerminalJoins = QHash<QString, TerminalJoin>; // by the shown equipment's terminal

QString PendingNodeOf(const CTQArray& terminals, const ChangeSet& unsaved, const QString& terminalKey);
// The terminals on a node, by the server's present state; no value when that cannot be had.
std::optional<QStringList> PendingTerminalsOn(CimStore& store, const ChangeSet& unsaved,
                                              const QString& nodeKey);

enum class Rebase { Done, ServerFailed, TerminalGone };
// Others may have changed the terminals since the user did. Makes the changes mean on the server's present
// state what they meant then, so that no link of anybody else is torn.
Rebase RebaseTerminalChanges(CimStore& store, ChangeSet& unsaved, const QString& ownerKey,
                             const TerminalJoins& joins);
