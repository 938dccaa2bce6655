// The terminals as they will be once the passport's unsaved changes are stored.
#pragma once

#include "CimStore.h"

QString PendingNodeOf(const CTQArray& terminals, const ChangeSet& unsaved, const QString& terminalKey);
// The terminals on a node, by the server's present state; no value when that cannot be had.
std::optional<QStringList> PendingTerminalsOn(CimStore& store, const ChangeSet& unsaved,
                                              const QString& nodeKey);
// Withdraws the deletion of each node that somebody else has joined since it was recorded, together with
// the release of its last terminal. `ownerKey` is the equipment whose terminals the user changed.
void KeepNodesInUse(CimStore& store, ChangeSet& unsaved, const QString& ownerKey);
