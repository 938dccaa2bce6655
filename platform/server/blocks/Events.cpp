// The events of a block and their order, in which a client can apply them one by one.
#include "Block.h"
#include "Depths.h"
#include "Win1251.h"

#include <array>
#include <map>

namespace server {
namespace {

// Where a record stands in one state of the model; what it depends on stands before it.
class Places {
public:
    using Place = std::pair<int, int>;

    // Both functions capture `state` by reference, so the draft must outlive the Places.
    explicit Places(const Draft& state)
        : m_state(state), m_containers([&state](const QString& key) { return state.ParentOf(key); }),
          m_aggregates([&state](const QString& key) {
              // The step up from a measurement leads to the first record whose locId equals its
              // primaryLocId. A null or unmatched number gives an empty key.
              const Model& model = state.model;
              return state.KeysWith(*model.locId, state.Value(*model.primaryLocId, key)).value(0);
          })
    {
    }

    Place Of(const Change& change)
    {
        enum Tier { Catalogue, Object, Terminal, Measurement };
        const Model& model = m_state.model;
        if (!change.table->Is(model.objects))
            return {change.table == model.terminals ? Terminal : Catalogue, 0};
        // An object has a row in each table of its chain. Asking for its class gives them one
        // place, so the base row of a measurement ranks as a measurement too.
        const Table* table = m_state.ClassOf(change.key);
        if (table && table->Is(model.measurements))
            return {Measurement, m_aggregates.Of(change.key)};
        return {Object, table && table->parentLink ? m_containers.Of(change.key) : 0};
    }

private:
    const Draft& m_state;
    Depths m_containers;
    Depths m_aggregates;
};

} // namespace

// The code is also the first sort key in OrderChanges, so its numeric values decide which kind of
// event goes first.
NciEventCode EventCode(const Change& change)
{
    return change.Adds() ? nciAdded : change.Deletes() ? nciDeleted : nciChanged;
}

std::vector<const Change*> OrderChanges(const Draft& draft)
{
    // A deleted record has no class or parent left in the draft, so its place is read from a draft
    // without changes.
    const Draft unchanged(draft.model);
    Places before(unchanged), after(draft);
    QHash<QString, int> arrivals; // keeps the rows of one object together
    std::multimap<std::array<int, 5>, const Change*> ranked;
    for (const Change* change : draft.Changes()) {
        if (!change->HasEffect())
            continue;
        if (!arrivals.contains(change->key))
            arrivals.insert(change->key, arrivals.size());
        // Deletions run backwards: depths 1 and 2 sort as 1, 2 when added and as -2, -1 when
        // deleted, so the deeper one goes first.
        const int direction = change->Deletes() ? -1 : 1;
        const auto [tier, depth] = (change->Deletes() ? before : after).Of(*change);
        const int level = int(change->table->chain.size());
        // Compared from left to right. The level orders the rows of one object: a chain of 1 goes
        // before a chain of 3, and after it in a deletion.
        ranked.insert({{EventCode(*change), direction * tier, direction * depth, arrivals[change->key],
                        direction * level},
                       change});
    }
    std::vector<const Change*> ordered;
    for (const auto& entry : ranked)
        ordered.push_back(entry.second);
    return ordered;
}

QByteArray PackEvent(const Change& change)
{
    WireEvent event{EventCode(change), ToWin1251(change.key), "tbl=" + change.table->name + ',', {}};
    if (change.Deletes())
        return Pack(event);

    CTQArray holder;
    GiveStructure(holder, *change.table);
    TQRData* record = holder.NewRecord();
    // The key goes along even in a change, to tell which record is meant; other columns that were
    // not altered are left unset.
    for (const Column& column : change.table->columns)
        if (column.position == 0 || change.Alters(column))
            holder.SetF(record, column.position, change.New(column));
    record = holder.RecPost(record);
    TQRRecPack(holder.table, record, 1, 1);
    int length = 0;
    const char* text = TQRPacked(record, &length);
    event.record = QByteArray(text, length);
    return Pack(event);
}

} // namespace server
