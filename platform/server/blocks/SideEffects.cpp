// The server's upkeep of what has no place in the tree: terminals, nodes, assets and references.
#include "Block.h"

namespace server {
namespace {

// The keys that the column has stopped naming and that no other record names in it.
QStringList Abandoned(const Draft& draft, const Column& column, bool byDeletionOnly = false)
{
    QStringList released;
    for (const Change* change : draft.Changes(column.table))
        if (change->Old(column).isValid() &&
            (change->Deletes() || (!byDeletionOnly && change->Alters(column))))
            released << change->Old(column).toString();
    released.removeDuplicates();

    QStringList abandoned;
    for (const QString& key : qAsConst(released))
        if (draft.KeysWith(column, key).isEmpty())
            abandoned << key;
    return abandoned;
}

void DeleteTerminals(Draft& draft)
{
    const Table& terminals = *draft.model.terminals;
    for (const Change* object : draft.Changes(draft.model.objects))
        if (object->Deletes())
            for (const QString& terminal : draft.KeysWith(*terminals.parentLink, object->key))
                draft.Delete(terminals, terminal);
    for (const QString& terminal :
         Abandoned(draft, draft.model.At("PowerTransformerEnd").At("TerminalKey"), true))
        draft.Delete(terminals, terminal);
}

void DeleteAssets(Draft& draft)
{
    const Table& assets = draft.model.At("Asset");
    for (const QString& asset : Abandoned(draft, draft.model.objects->At("AssetKey")))
        if (draft.ClassOf(asset) == &assets)
            for (const Table* table : assets.chain)
                draft.Delete(*table, asset);
}

void KeepNodes(Draft& draft)
{
    const Table& nodes = draft.model.At("ConnectivityNode");
    const Column& link = draft.model.terminals->At("ConnectivityNodeKey");
    for (const Change* terminal : draft.Changes(link.table)) {
        const QString node = terminal->New(link).toString();
        if (terminal->Wrote(link) && !node.isEmpty() && !draft.Exists(nodes, node))
            draft.Insert(nodes, node);
    }
    for (const QString& node : Abandoned(draft, link))
        draft.Delete(nodes, node);
}

// A row that only ties an object to a form or an RTU means nothing without it.
void DeleteLinkRows(Draft& draft)
{
    static const char* const links[][2] = {{"ObjectForms", "ObjectKey"},
                                           {"ContainerRemoteUnit", "ContainerKey"},
                                           {"ContainerRemoteUnit", "RemoteUnitKey"}};
    for (const auto& [table, field] : links) {
        const Column& column = draft.model.At(table).At(field);
        for (const Change* change : draft.Changes())
            if (change->Deletes() && change->table == column.target)
                for (const QString& key : draft.KeysWith(column, change->key))
                    draft.Delete(*column.table, key);
    }
}

// A link to a parent, and a reference that the block itself wrote, are left for the checks to refuse.
void ClearReferences(Draft& draft)
{
    QSet<QPair<const Column*, QString>> written;
    for (const Change* change : draft.Changes())
        for (const Column& column : change->table->columns)
            if (column.target && change->Wrote(column))
                written.insert({&column, change->key});

    for (const Change* change : draft.Changes()) {
        if (!change->Deletes())
            continue;
        for (const Column* column : change->table->referrers)
            if (!draft.model.ParentLinks().contains(column))
                for (const QString& key : draft.KeysWith(*column, change->key))
                    if (!written.contains({column, key}))
                        draft.Set(*column, key, {});
    }
}

// Left in place, the number would come to mean whichever measurement takes it next.
void ClearMeasurementNumbers(Draft& draft)
{
    const Model& model = draft.model;
    for (const Change* measurement : draft.Changes(model.measurements)) {
        const QVariant number = measurement->Old(*model.locId);
        if (measurement->Deletes() && draft.KeysWith(*model.locId, number).isEmpty())
            for (const QString& key : draft.KeysWith(*model.primaryLocId, number))
                draft.Set(*model.primaryLocId, key, {});
    }
}

} // namespace

void AddSideEffects(Draft& draft)
{
    DeleteTerminals(draft);
    DeleteAssets(draft);
    KeepNodes(draft);
    DeleteLinkRows(draft);
    ClearReferences(draft);
    ClearMeasurementNumbers(draft);
}

} // namespace server
