// Loads the network for the chooser and leaves out every branch without a fitting terminal.
#include "TerminalTree.h"

#include "Names.h"
#include "Values.h"

#include <QFile>

#include <algorithm>

namespace passport {
namespace {

// Builds the chooser's tree in two stages: LoadRegions asks for the top level, and fetchMore asks
// for the contents of a single line or substation when a view wants them. Both gather the answers
// in a multi-hash under the key of the holder, and AddChildren turns that hash into rows from the
// bottom up. ContentRole steers the loading: Awaited lets fetchMore run, Present and Failed stop
// it, and AllowRetry turns Failed back into Awaited. An item without this role reads as 0, so
// Present must stay the first enumerator. The filter is read while content is fetched, so
// SetFilter has to come before a branch is opened.
enum Content { Present, Awaited, Failed };

struct Entry {
    QString key;
    QString className;
    QString name;
    QString state = {}; // of a terminal
};
using Entries = QMultiHash<QString, Entry>; // by the key of what holds them

// The order here is the sort order in Sorted, and LoadRegions uses the same names as the tables to
// ask for.
const QStringList topClasses = {"Region", "Line", "Substation"};
const QStringList innerContainers = {"VoltageLevel", "Bay"};

QList<QStandardItem*> MakeRow(const Entry& entry)
{
    // Both cells carry the key, so the object can be told from either column; the other roles are
    // set on the first cell only.
    const QList<QStandardItem*> row = {new QStandardItem(entry.name), new QStandardItem(entry.state)};
    for (QStandardItem* item : row) {
        item->setEditable(false);
        item->setData(entry.key, TerminalTree::KeyRole);
    }
    const QString icon = entry.className == "Region"     ? ":/Region"
                         : entry.className == "Terminal" ? ":/ConTerm"
                                                         : ":/Equipment";
    if (QFile::exists(icon))
        row[0]->setIcon(QIcon(icon));
    return row;
}

// Containers first, each kind by name.
QList<Entry> Sorted(QList<Entry> entries)
{
    static const QStringList containers = topClasses + innerContainers;
    // As unsigned, the -1 of any other class ranks last.
    const auto rank = [](const Entry& entry) { return uint(containers.indexOf(entry.className)); };
    // Ranks run from 0 for a Region to 4 for a Bay, and uint(-1) is 4294967295, so equipment and
    // terminals follow the containers. NameLess decides only between equal ranks.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : NameLess(a.name, b.name);
    });
    return entries;
}

// Takes the entries that it adds, so that a circular model cannot make it run for ever.
void AddChildren(QStandardItem& parent, const QString& parentKey, Entries& entries)
{
    // The children are copied out before the removal, because the recursion below changes the same
    // hash.
    const QList<Entry> children = Sorted(entries.values(parentKey));
    entries.remove(parentKey);
    for (const Entry& entry : children) {
        const QList<QStandardItem*> row = MakeRow(entry);
        // The subtree is filled before the row joins its parent, so the hasChildren test below
        // sees the final result. A bay whose equipment was all dropped is therefore dropped too,
        // and then perhaps its voltage level.
        AddChildren(*row[0], entry.key, entries);
        if (entry.className == "Terminal") {
            row[0]->setData(parentKey, TerminalTree::EquipmentRole);
        } else if (entry.className == "Line" || entry.className == "Substation") {
            // A line or substation stays even without children, since what it holds is not known
            // until fetchMore has asked.
            row[0]->setData(Awaited, TerminalTree::ContentRole);
        } else if (entry.className != "Region" && !row[0]->hasChildren()) {
            // The row has no parent yet, so nothing else would free its items.
            qDeleteAll(row);
            continue;
        }
        parent.appendRow(row);
    }
}

bool FitsVoltage(const TerminalFilter& filter, const QString& baseVoltageKey)
{
    return filter.baseVoltageKey.isEmpty() || filter.baseVoltageKey == baseVoltageKey;
}

// `windings` are given for a transformer, whose terminals each have the voltage of their winding.
void AddTerminals(Entries& entries, const TerminalFilter& filter, const CTQArray& terminals,
                  CTQArray* windings)
{
    // Find is given a terminal's key below, so the windings must be keyed by their terminal first.
    if (windings)
        windings->SetKeys({"TerminalKey"});
    for (const TQRData* row : terminals.Records()) {
        const QString key = terminals.Text(row, "KeyLink");
        QString name = TerminalCaption(StoredText(terminals.Value(row, "sequencenumber")));
        if (windings) {
            const TQRData* winding = windings->Find(key);
            if (!FitsVoltage(filter, windings->Text(winding, "BaseVoltageKey")))
                continue;
            if (winding)
                name += " (" + RecordName(*windings, winding) + ')';
        }
        // The filter's entry wins over the record: with false stored for a terminal, it is shown
        // as free even though its row names a connectivity node.
        const bool connected =
            filter.connected.value(key, !terminals.Text(row, "ConnectivityNodeKey").isEmpty());
        entries.insert(terminals.Text(row, "ConductingEquipmentKey"),
                       {key, "Terminal", name, connected ? "соединён" : "свободен"});
    }
}

std::optional<Entries> FetchContent(CZevCliSes* session, const QString& containerKey,
                                    const TerminalFilter& filter)
{
    const Table items = FetchNestedEquipment(session, containerKey);
    if (!items)
        return std::nullopt;

    Entries entries;
    std::vector<Request> requests;
    std::vector<bool> hasWindings;
    for (const TQRData* row : items->Records()) {
        const Entry entry{items->Text(row, "KeyLink"), items->Text(row, "ClassName"),
                          RecordName(*items, row)};
        // Each item is entered, fitting or not, so that the chain of containers stays whole;
        // AddChildren later prunes what ends up without terminals.
        entries.insert(items->Text(row, "_owner"), entry);
        const bool isTransformer = entry.className == "PowerTransformer";
        // No terminals are requested for the owner itself, for inner containers or for equipment
        // of another voltage. A transformer passes whatever its own voltage field says, because
        // AddTerminals judges each winding separately.
        if (entry.key == filter.ownerKey || innerContainers.contains(entry.className) ||
            !(isTransformer || FitsVoltage(filter, items->Text(row, "BaseVoltageKey"))))
            continue;
        hasWindings.push_back(isTransformer);
        requests.push_back(RecByKey("Terminal", terminalsByEquipment, entry.key));
        if (isTransformer)
            requests.push_back(RecByKey("PowerTransformerEnd", windingsByTransformer, entry.key));
    }

    const auto answers = FetchAll(session, requests);
    if (!answers)
        return std::nullopt;
    // The answers are walked in the order of the requests. For a switch followed by a transformer
    // hasWindings is {false, true}: the switch takes answer 0, the transformer answers 1 and 2.
    // Both vectors must therefore be filled in step.
    auto answer = answers->begin();
    for (const bool withWindings : hasWindings) {
        const CTQArray& terminals = **answer++;
        AddTerminals(entries, filter, terminals, withWindings ? (answer++)->get() : nullptr);
    }
    return entries;
}

} // namespace

TerminalTree::TerminalTree(CZevCliSes* session) : m_session(session)
{
    setHorizontalHeaderLabels({"Объект", "Состояние"});
}

bool TerminalTree::LoadRegions()
{
    // Removing the rows keeps the header labels, which clear() would drop as well.
    removeRows(0, rowCount());
    std::vector<Request> requests;
    for (const QString& table : topClasses)
        requests.push_back(TableRecords(table, {"KeyLink", "ClassName", "name_", "RegionKey"}));
    const auto answers = FetchAll(m_session, requests);
    if (!answers)
        return false;

    Entries entries;
    for (const Table& rows : *answers) {
        for (const TQRData* row : rows->Records())
            entries.insert(
                rows->Text(row, "RegionKey"),
                {rows->Text(row, "KeyLink"), rows->Text(row, "ClassName"), RecordName(*rows, row)});
    }
    // The root stands for the empty key, so records with an empty RegionKey become top rows. Those
    // whose region cannot be reached from there are left out.
    AddChildren(*invisibleRootItem(), {}, entries);
    return true;
}

std::optional<QStringList> TerminalTree::OwnerPath() const
{
    // Climbs from the owner until a key is already in the tree. For a switch in bay Y, level V and
    // substation S, with only S loaded, the path grows from Y to V, Y and then S, V, Y, where Find
    // succeeds.
    QStringList path;
    for (QString key = m_filter.ownerKey; !key.isEmpty() && !Find(key).isValid();) {
        const Table object = Fetch(m_session, RecByKeyLink({key}));
        if (!object)
            return std::nullopt;
        key.clear();
        for (const Placement& placement : Placements()) {
            if (key.isEmpty())
                key = object->Text(object->First(), placement.containerField);
        }
        // An object without a container, or a circular chain, gives an empty list, which callers
        // can tell from the missing value of a failed request.
        if (key.isEmpty() || path.contains(key))
            return QStringList();
        path.prepend(key);
    }
    return path;
}

QModelIndex TerminalTree::Find(const QString& key) const
{
    return rowCount() == 0
               ? QModelIndex()
               : match(index(0, 0), KeyRole, key, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

void TerminalTree::AllowRetry(const QModelIndex& index)
{
    if (index.data(ContentRole) == Failed)
        setData(index, Awaited, ContentRole);
}

bool TerminalTree::hasChildren(const QModelIndex& parent) const
{
    // A container not loaded yet has no rows but must claim children, or a view would offer no way
    // to expand it. The same holds after a failure.
    return parent.data(ContentRole).toInt() != Present || QStandardItemModel::hasChildren(parent);
}

bool TerminalTree::canFetchMore(const QModelIndex& parent) const
{
    return parent.data(ContentRole).toInt() == Awaited;
}

void TerminalTree::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QStandardItem& container = *itemFromIndex(parent);
    const QString key = parent.data(KeyRole).toString();
    std::optional<Entries> content = FetchContent(m_session, key, m_filter);
    // The state changes before rows go in, so a view that reacts to the insertion finds
    // canFetchMore already false.
    container.setData(content ? Present : Failed, ContentRole);
    if (content) {
        AddChildren(container, key, *content);
        if (!container.hasChildren()) {
            auto* note = new QStandardItem("(нет подходящих терминалов)");
            // Without flags the note can be neither selected nor activated, so it cannot be taken
            // for a terminal.
            note->setFlags(Qt::NoItemFlags);
            container.appendRow(note);
        }
    }
    emit contentFetched(parent, content.has_value());
}

} // namespace passport
