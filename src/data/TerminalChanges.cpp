// Lays unsaved terminal changes over the stored terminals.
#include "TerminalChanges.h"

// Works out which node each terminal will be on once the unsaved changes are stored, and adapts
// those changes to what the server holds now. PendingNodeOf answers for one terminal, and
// PendingTerminalsOn uses it to list the terminals of a node. RebaseTerminalChanges first lets
// joined terminals follow the chosen ones, then drops changes to other equipment's terminals that
// have lost their reason. Its steps share the store and the change set, each reading what the one
// before left there, so their order matters.
QString PendingNodeOf(const CTQArray& terminals, const ChangeSet& unsaved, const QString& terminalKey)
{
    const CTQArray* changed = unsaved.Find("Terminal");
    const TQRData* change = changed ? changed->Find(terminalKey) : nullptr;
    // A marked field counts even when its text is empty: the terminal is being taken off its node.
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
        // The reload may move the known terminal off the node; the next Seek then finds another
        // one, or none.
        if (!store.GetTerminalsForEquipment(equipment, terminals))
            return std::nullopt;
    }

    QStringList keys;
    for (TQRData* stored : terminals.Run(ByNode, nodeKey))
        keys << terminals.Text(stored, 0);
    // A change can bring a terminal here from another node, so all changed ones are candidates
    // until the filter below.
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

namespace {

const char nodeField[] = "ConnectivityNodeKey";

void SetNode(CTQArray& changed, const QString& terminalKey, const QString& nodeKey)
{
    TQRData* change = changed.EditOrNew(terminalKey);
    changed.SetF(change, nodeField, nodeKey);
    changed.RecPost(change);
}

// A terminal is joined to the one chosen, wherever that is by now.
Rebase FollowChosenTerminals(CimStore& store, CTQArray& changed, const TerminalJoins& joins)
{
    CTQArray& terminals = store.m_Terminal;
    QHash<QString, QString> freshNodes;
    for (auto join = joins.cbegin(); join != joins.cend(); ++join) {
        if (!store.GetTerminalsForEquipment(join->equipment, terminals))
            return Rebase::ServerFailed;
        const TQRData* chosen = terminals.Find(join->terminal);
        if (!chosen)
            return Rebase::TerminalGone;
        QString node = terminals.Text(chosen, nodeField);
        if (node == join->storedNode)
            continue;

        // The change planned for the chosen terminal dates from its old node. If it has a new node
        // by now, it simply stays there.
        changed.RecDel(changed.Find(join->terminal));
        if (node.isEmpty()) {
            // Several terminals may be joined to the same chosen one. The first join makes the key
            // and the others reuse it, so that all meet on one node.
            node = freshNodes.value(join->terminal, QString::fromLatin1(GenGuid32()));
            freshNodes.insert(join->terminal, node);
            SetNode(changed, join->terminal, node);
        }
        SetNode(changed, join.key(), node);
    }
    return Rebase::Done;
}

template <class Unwanted>
void DropForeignChanges(const CimStore& store, CTQArray& changed, const QString& ownerKey,
                        const Unwanted& unwanted)
{
    for (TQRData* change : changed.Records()) {
        const TQRData* stored = store.m_Terminal.Find(changed.Text(change, 0));
        if (store.m_Terminal.Text(stored, "ConductingEquipmentKey") != ownerKey &&
            unwanted(store.m_Terminal.Text(stored, nodeField), changed.Text(change, nodeField)))
            changed.RecDel(change);
    }
}

} // namespace

Rebase RebaseTerminalChanges(CimStore& store, ChangeSet& unsaved, const QString& ownerKey,
                             const TerminalJoins& joins)
{
    CTQArray* changed = unsaved.Find("Terminal");
    if (!changed)
        return Rebase::Done;
    if (const Rebase result = FollowChosenTerminals(store, *changed, joins); result != Rebase::Done)
        return result;

    // Another object's terminal goes onto a new node only together with one of this equipment's.
    QStringList ownNodes;
    for (TQRData* own : store.m_Terminal.Run(ByParent, ownerKey))
        ownNodes << PendingNodeOf(store.m_Terminal, unsaved, store.m_Terminal.Text(own, 0));
    // Comes before the nodes are looked at: a dropped change puts its terminal back on the stored
    // node, where it then counts as staying. Releases, with an empty pending node, wait for the
    // last step.
    DropForeignChanges(store, *changed, ownerKey, [&](const QString&, const QString& pending) {
        return !pending.isEmpty() && !ownNodes.contains(pending);
    });

    // A node goes only when nothing stays on it, and only such a node releases another object's terminal.
    CTQArray* nodes = unsaved.Find("ConnectivityNode");
    for (TQRData* node : nodes ? nodes->Records() : std::vector<TQRData*>()) {
        // Say own terminal A and another object's B are both to leave node N. With nobody else on
        // N, its record stays and so does B's release. If C has been joined to N meanwhile, C
        // stays, the record goes, and the last step drops B's release too.
        const auto staying = PendingTerminalsOn(store, unsaved, nodes->Text(node, 0));
        if (!staying)
            return Rebase::ServerFailed;
        if (!staying->isEmpty())
            nodes->RecDel(node);
    }
    DropForeignChanges(store, *changed, ownerKey, [&](const QString& stored, const QString& pending) {
        return pending.isEmpty() && !(nodes && nodes->Find(stored));
    });
    return Rebase::Done;
}
