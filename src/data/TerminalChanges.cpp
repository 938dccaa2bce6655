// Lays unsaved terminal changes over the stored terminals.
#include "TerminalChanges.h"

QString PendingNodeOf(const CTQArray& terminals, const ChangeSet& unsaved, const QString& terminalKey)
{
    const CTQArray* changed = unsaved.Find("Terminal");
    const TQRData* change = changed ? changed->Find(terminalKey) : nullptr;
    if (change && changed->IsMarked(change, "ConnectivityNodeKey"))
        return changed->Text(change, "ConnectivityNodeKey");
    return terminals.Text(terminals.Find(terminalKey), "ConnectivityNodeKey");
}

std::optional<QStringList> PendingTerminalsOn(CimStore& store, const ChangeSet& unsaved,
                                              const QString& nodeKey)
{
    CTQArray& terminals = store.m_Terminal;

    // An answer covers the whole node as soon as the equipment asked about is still on it.
    for (QStringList asked; TQRData* known = terminals.Seek(ByNode, {nodeKey});) {
        const QString equipment = terminals.Text(known, "ConductingEquipmentKey");
        if (asked.contains(equipment))
            break;
        asked << equipment;
        if (!store.GetTerminalsForEquipment(equipment, terminals))
            return std::nullopt;
    }

    QStringList keys;
    for (TQRData* stored : terminals.Run(ByNode, nodeKey))
        keys << terminals.Text(stored, 0);
    if (const CTQArray* changed = unsaved.Find("Terminal"))
        for (TQRData* change : changed->Records())
            keys << changed->Text(change, 0);
    keys.removeDuplicates();
    const auto elsewhere = [&](const QString& key) {
        return PendingNodeOf(terminals, unsaved, key) != nodeKey;
    };
    keys.erase(std::remove_if(keys.begin(), keys.end(), elsewhere), keys.end());
    return keys;
}

void KeepNodesInUse(CimStore& store, ChangeSet& unsaved, const QString& ownerKey)
{
    CTQArray* nodes = unsaved.Find("ConnectivityNode");
    CTQArray* changed = unsaved.Find("Terminal");
    if (!nodes || !changed)
        return;

    const CTQArray& terminals = store.m_Terminal;
    for (TQRData* node : nodes->Records()) {
        const QString nodeKey = nodes->Text(node, 0);
        const auto staying = PendingTerminalsOn(store, unsaved, nodeKey);
        if (staying && staying->isEmpty())
            continue;
        nodes->RecDel(node);
        for (TQRData* stored : terminals.Run(ByNode, nodeKey)) {
            const QString key = terminals.Text(stored, 0);
            if (terminals.Text(stored, "ConductingEquipmentKey") != ownerKey &&
                PendingNodeOf(terminals, unsaved, key).isEmpty())
                changed->RecDel(changed->Find(key));
        }
    }
}
