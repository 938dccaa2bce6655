// Every change of a child list, with its signals, the rows and the key index.
#include "CimConfTreeModel.h"

#include "TreeBuilding.h"

#include <algorithm>

namespace {

// Changes the child lists of the tree while keeping four things in step: the sorted order, each
// node's row number, the hash from key to node, and the signals that views rely on. The helpers
// above the class methods only move nodes and renumber; Insert, Move and Remove wrap them in the
// matching begin and end calls. A new subtree passes through Adopt before it is shown, and RowFor
// then finds its place by binary search, which works only while the list is sorted.
void Renumber(myCimNode* parent, int from)
{
    for (int row = from; row < int(parent->children.size()); ++row)
        parent->children[row]->row = row;
}

void Put(myCimNode* parent, int row, std::unique_ptr<myCimNode> node)
{
    node->parent = parent;
    parent->children.insert(parent->children.begin() + row, std::move(node));
    Renumber(parent, row);
}

// Hands ownership to the caller. The node keeps its old parent and row until Put overwrites them,
// so neither may be relied on in between.
std::unique_ptr<myCimNode> Take(myCimNode* node)
{
    myCimNode::List& siblings = node->parent->children;
    auto taken = std::move(siblings[node->row]);
    siblings.erase(siblings.begin() + node->row);
    Renumber(node->parent, node->row);
    return taken;
}

void SortLevel(myCimNode* parent, Qt::SortOrder order)
{
    SortList(parent->children, order);
    Renumber(parent, 0);
}

void SortSubtree(myCimNode* subtree, Qt::SortOrder order)
{
    subtree->ForEach([order](myCimNode* node) {
        if (!node->children.empty())
            SortLevel(node, order);
    });
}

} // namespace

// Makes a detached subtree ready to be shown.
void CimConfTreeModel::Adopt(myCimNode* subtree)
{
    subtree->ForEach([this](myCimNode* node) {
        node->lowerName = GetName(node).toLower();
        // Nodes with an empty key stay out of the hash, so a lookup by key cannot find them.
        if (const QString key = node->Key(); !key.isEmpty())
            m_nodesByKeyHash.insert(KeyHash(key), node);
    });
    SortSubtree(subtree, sortOrder);
}

void CimConfTreeModel::setRootNode(std::unique_ptr<myCimNode> node)
{
    // The hash holds plain pointers into the old tree, so it is emptied before that tree is
    // destroyed.
    m_nodesByKeyHash.clear();
    root = std::move(node);
    if (root) {
        root->expanded = true;
        Adopt(root.get());
    }
}

void CimConfTreeModel::AttachContent(myCimNode* emptyContainer, myCimNode::List content)
{
    if (content.empty())
        return;
    for (const auto& node : content) {
        node->parent = emptyContainer;
        Adopt(node.get());
    }
    // The container must have no children yet: the new rows are announced from 0, and the
    // assignment below replaces the whole list.
    beginInsertRows(GetIndex(emptyContainer), 0, int(content.size()) - 1);
    emptyContainer->children = std::move(content);
    // Sorted before endInsertRows, so views first read the rows in their final order.
    SortLevel(emptyContainer, sortOrder);
    endInsertRows();
}

// The row before which the node belongs among the parent's other children.
int CimConfTreeModel::RowFor(const myCimNode* parent, const myCimNode* node) const
{
    const auto goesBefore = sortOrder == Qt::AscendingOrder ? compStrGreaterCim : compStrLessCim;
    const auto isEarlier = [&](const auto& sibling) { return goesBefore(sibling.get(), node); };
    const myCimNode::List& siblings = parent->children;
    auto first = siblings.begin();
    auto last = siblings.end();
    // A node already in the list may itself be out of place, which would mislead the binary
    // search. So only the side it belongs to is searched: the rows before it if its predecessor
    // should not precede it, otherwise the rows after it.
    if (node->parent == parent && node->row < int(siblings.size()) && siblings[node->row].get() == node) {
        const auto own = first + node->row;
        if (own != first && !isEarlier(*(own - 1)))
            last = own;
        else
            first = own + 1;
    }
    return int(std::partition_point(first, last, isEarlier) - siblings.begin());
}

myCimNode* CimConfTreeModel::Insert(myCimNode* parent, std::unique_ptr<myCimNode> node)
{
    myCimNode* inserted = node.get();
    Adopt(inserted);
    const int row = RowFor(parent, inserted);
    beginInsertRows(GetIndex(parent), row, row);
    Put(parent, row, std::move(node));
    endInsertRows();
    KeepWindingsSorted(parent);
    return inserted;
}

void CimConfTreeModel::Move(myCimNode* node, myCimNode* destination)
{
    myCimNode* source = node->parent;
    const int row = RowFor(destination, node);
    // RowFor counts the node itself while it is still in the list. In A, C, D sorted by letter, C
    // renamed to E gets row 3; once it is taken out, the rows below move up and it goes in at row
    // 2.
    const bool downwards = source == destination && row > node->row;
    // Refused for a move that changes nothing, and for one into the node's own subtree.
    if (beginMoveRows(GetIndex(source), node->row, node->row, GetIndex(destination), row)) {
        Put(destination, downwards ? row - 1 : row, Take(node));
        endMoveRows();
    }
    KeepWindingsSorted(source);
    KeepWindingsSorted(destination);
}

void CimConfTreeModel::Remove(myCimNode* node)
{
    myCimNode* parent = node->parent;
    beginRemoveRows(GetIndex(parent), node->row, node->row);
    // Keeps the subtree alive to the end of the method, so its keys can still be read for the
    // hash. Removing by hash and pointer leaves other nodes with the same hash in place.
    const auto removed = Take(node);
    removed->ForEach([this](myCimNode* gone) { m_nodesByKeyHash.remove(KeyHash(gone->Key()), gone); });
    endRemoveRows();
    KeepWindingsSorted(parent);
}

// The place of a folder among windings depends on the whole list, not on its neighbours alone.
void CimConfTreeModel::KeepWindingsSorted(myCimNode* parent)
{
    if (SameName(parent->Class(), "PowerTransformer") && !IsSorted(parent->children, sortOrder))
        SortChildren(parent, sortColumn, sortOrder, true);
}

void CimConfTreeModel::RefreshNode(myCimNode* node)
{
    // The node's own fields are renewed first, because Move to the same parent then looks for its
    // row again.
    ReadSortValues(*owner, node);
    node->lowerName = GetName(node).toLower();
    UpdateData(GetIndex(node), GetIndex(node));
    Move(node, node->parent);
}

void CimConfTreeModel::sort(int column, Qt::SortOrder order)
{
    // Kept because later inserts and moves place their nodes by this order.
    sortColumn = column;
    sortOrder = order;
    SortChildren(root.get(), column, order, false);
}

void CimConfTreeModel::SortAfterAdd(const QModelIndex& parent)
{
    myCimNode* node = GetNode(parent);
    if (node && node->expanded && !IsSorted(node->children, sortOrder))
        SortChildren(node, sortColumn, sortOrder, true);
}

void CimConfTreeModel::SortChildren(myCimNode* node, int, Qt::SortOrder order, bool onlyThisLevel)
{
    emit layoutAboutToBeChanged();
    if (node && onlyThisLevel)
        SortLevel(node, order);
    else if (node)
        SortSubtree(node, order);

    // Persistent indexes still hold the old rows, but their pointers still lead to the right
    // nodes. An index at row 0 whose node now stands at row 4 is replaced by one for row 4;
    // otherwise a view's selection and expanded branches would land on other nodes.
    QModelIndexList from, to;
    for (const QModelIndex& index : persistentIndexList()) {
        if (index.row() != GetNode(index)->row) {
            from << index;
            to << GetIndex(GetNode(index));
        }
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
}
