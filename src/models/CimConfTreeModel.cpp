// What the views read of the tree, and finding a node by its key.
#include "CimConfTreeModel.h"

#include "data/ClipboardDocument.h"

#include <QColor>
#include <QMimeData>

namespace {

// Presents the tree of nodes to Qt views as a one-column model and finds nodes by key. Each index
// carries a pointer to its node, so GetNode and GetIndex convert between the two, and the root
// stands for the invalid index. Reading is answered here from the node and its record, while drags
// and drops are passed to the owner. Key lookups go through a hash that the code changing the
// child lists must keep up to date.
const char* IconName(const myCimNode* node)
{
    static const char* const classIcons[] = {":/Region", ":/Analog", ":/Discrete", ":/Accumulator",
                                             ":/StringMeasurement"};
    // The order of the tests matters: a label wins over the aggregated mark, and that over the
    // class.
    if (!node->label.isEmpty())
        return node->expanded ? ":/OpenFolder" : ":/ClosedFolder";
    if (node->aggregated)
        return ":/AgregData";
    const QString className = node->Class();
    for (const char* icon : classIcons)
        if (SameName(className, icon + 2))
            return icon;
    return className.isEmpty() ? nullptr : ":/Equipment";
}

// Searches depth first, the node itself before its children; a node without a record counts as a
// folder.
const myCimNode* FirstFolder(const myCimNode* node)
{
    if (!node->record)
        return node;
    for (const auto& child : node->children)
        if (const myCimNode* folder = FirstFolder(child.get()))
            return folder;
    return nullptr;
}

} // namespace

uint KeyHash(const QString& key)
{
    // Folding the case gives "ab1" and "AB1" one hash, as NodeByKey's comparison without regard to
    // case requires.
    return qHash(key.toCaseFolded());
}

CimConfTreeModel::CimConfTreeModel(CimTreeOwner* treeOwner, QObject* parent)
    : QAbstractItemModel(parent), owner(treeOwner)
{
}

myCimNode* CimConfTreeModel::GetNode(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<myCimNode*>(index.internalPointer()) : root.get();
}

QModelIndex CimConfTreeModel::GetIndex(const myCimNode* node) const
{
    // The root has no parent and so gets the invalid index, which Qt takes as the parent of
    // top-level rows.
    return node && node->parent ? createIndex(node->row, 0, const_cast<myCimNode*>(node)) : QModelIndex();
}

QModelIndex CimConfTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0 || row >= rowCount(parent))
        return {};
    return createIndex(row, column, GetNode(parent)->children[row].get());
}

QModelIndex CimConfTreeModel::parent(const QModelIndex& index) const
{
    return index.isValid() ? GetIndex(GetNode(index)->parent) : QModelIndex();
}

int CimConfTreeModel::rowCount(const QModelIndex& parent) const
{
    const myCimNode* node = GetNode(parent);
    // The column is -1 for an invalid parent and 0 for a real one; both pass.
    return node && parent.column() <= 0 ? int(node->children.size()) : 0;
}

int CimConfTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool CimConfTreeModel::hasChildren(const QModelIndex& parent) const
{
    const myCimNode* node = GetNode(parent);
    // A node not yet loaded claims children, so that a view offers to expand it although rowCount
    // still gives 0.
    return node && (!node->loaded || !node->children.empty());
}

QVariant CimConfTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    myCimNode* node = GetNode(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return GetName(node);
    case Qt::DecorationRole:
        return Icon(node);
    case Qt::ForegroundRole:
        return TextColor(node);
    case CimClassRole:
        return node->Class();
    case CimKeyRole:
        return node->Key();
    case CimNodeRole:
        return QVariant::fromValue<void*>(node);
    default:
        return {};
    }
}

QIcon CimConfTreeModel::Icon(const myCimNode* node) const
{
    const char* name = IconName(node);
    // The cache is keyed by the pointer, not the text, so IconName must go on returning string
    // literals. A null name is not stored and yields an empty icon.
    if (name && !m_icons.contains(name))
        m_icons.insert(name, QIcon(name));
    return m_icons.value(name);
}

QColor CimConfTreeModel::TextColor(const myCimNode* node) const
{
    // Tested first, so a cut measurement that is also out of work gets the lighter grey.
    if (node->record && cutKeys.contains(node->Key()))
        return {175, 175, 175};
    if (ItIsMeas(node->Class()) && node->table->Value(node->record, "work_") == QVariant(false))
        return {125, 125, 125};
    return Qt::black;
}

bool CimConfTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    GetNode(index)->label = value.toString();
    // May move the node to another row, after which the index passed in can be out of date.
    RefreshNode(GetNode(index));
    return true;
}

QVariant CimConfTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Наименование");
    return {};
}

Qt::ItemFlags CimConfTreeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags;
    if (index.isValid()) {
        flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
        // Such nodes can be dragged but take no drops, and the owner is not asked.
        if (GetNode(index)->aggregated || GetNode(index)->endNumber != 0)
            return flags;
    }
    // Reached for an invalid index too, so the owner also decides on drops onto empty space.
    return flags.setFlag(Qt::ItemIsDropEnabled, owner->AcceptsDrop(index));
}

QStringList CimConfTreeModel::mimeTypes() const
{
    return {cimListFormat};
}

QMimeData* CimConfTreeModel::mimeData(const QModelIndexList& indexes) const
{
    return owner->StartDrag(indexes);
}

bool CimConfTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                    const QModelIndex& parent)
{
    // The row and column of the drop are ignored, since the sort order decides where a node
    // stands.
    if (action == Qt::IgnoreAction)
        return true;
    return data && data->hasFormat(cimListFormat) && owner->Drop(data->data(cimListFormat), parent);
}

myCimNode* CimConfTreeModel::NodeByKey(const QString& key) const
{
    const auto [first, last] = m_nodesByKeyHash.equal_range(KeyHash(key));
    // Different keys can share a hash, so each candidate's key is compared in full.
    for (auto candidate = first; candidate != last; ++candidate)
        if ((*candidate)->Key().compare(key, Qt::CaseInsensitive) == 0)
            return *candidate;
    return nullptr;
}

QModelIndex CimConfTreeModel::MatchByKey(const QString& key, const QModelIndex& start) const
{
    const myCimNode* scope = GetNode(start.parent());
    if (!scope)
        return {};
    if (!key.isEmpty()) {
        const myCimNode* node = NodeByKey(key);
        // The key may belong to a node elsewhere in the tree, so the hit counts only below the
        // scope, and the scope itself does not.
        return node && node != scope && node->IsWithin(scope) ? GetIndex(node) : QModelIndex();
    }

    // Folders are the nodes whose key is empty.
    const size_t count = scope->children.size();
    // Starts at the given row and wraps round: with 4 children and start row 2 the order is 2, 3,
    // 0, 1. An invalid start begins at 0, and with no children the loop body, with its division by
    // the count, does not run.
    for (size_t i = 0; i < count; ++i)
        if (const myCimNode* folder =
                FirstFolder(scope->children[(std::max(start.row(), 0) + i) % count].get()))
            return GetIndex(folder);
    return {};
}

bool CimConfTreeModel::ExistSignInRTU(const QString& key, const QString& containerKey) const
{
    const myCimNode* node = NodeByKey(key);
    const myCimNode* container = NodeByKey(containerKey);
    // Starting from the parent means that a container does not count as lying in itself.
    return node && container && node->parent->IsWithin(container);
}

void CimConfTreeModel::UpdateData(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    emit dataChanged(topLeft, bottomRight);
}
