// The item model of the candidate tree: texts, icons and check boxes.
#include "CimMeasTreeModel.h"

#include "data/CimStore.h"

#include <QIcon>

namespace {

// Shows the candidate tree with captions, icons and check boxes, and passes ticks down to
// everything below the ticked node. The tree has fixed levels under a hidden root: groups, class
// nodes, leaves; ClassNode and CheckedLeaves depend on this depth. Indexes carry node pointers, so
// they and the pointers handed out hold only until setRootNode replaces the tree. The proxy at the
// end turns the text comparison round, and so has to be sorted in descending order to read from A
// to Z.
QVariant MeasIcon(const QString& className)
{
    for (const char* name : {"Analog", "Discrete", "Accumulator", "StringMeasurement"})
        if (SameName(className, name))
            return QIcon(QString(":/") + name);
    return {};
}

} // namespace

CimMeasTreeModel::CimMeasTreeModel(const CimStore& store, QObject* parent)
    : QAbstractItemModel(parent), m_store(store)
{
}

void CimMeasTreeModel::setRootNode(std::unique_ptr<myCimMeasNode> root)
{
    // The old nodes are destroyed inside the reset, which tells views to drop the indexes that
    // point to them.
    beginResetModel();
    // A null tree becomes an empty root, because GetNode returns the root for an invalid index and
    // its callers use it unchecked.
    m_root = root ? std::move(root) : std::make_unique<myCimMeasNode>();
    endResetModel();
}

myCimMeasNode* CimMeasTreeModel::GetNode(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<myCimMeasNode*>(index.internalPointer()) : m_root.get();
}

const myCimMeasNode* CimMeasTreeModel::ClassNode(const QString& className, bool secondaryTransformer) const
{
    for (const auto& group : m_root->children)
        for (const auto& node : group->children)
            if (node->secondaryTransformer == secondaryTransformer &&
                node->measClass.compare(className, Qt::CaseInsensitive) == 0)
                return node.get();
    return nullptr;
}

QVector<const myCimMeasNode*> CimMeasTreeModel::CheckedLeaves() const
{
    QVector<const myCimMeasNode*> leaves;
    for (const auto& group : m_root->children)
        for (const auto& classNode : group->children)
            for (const auto& leaf : classNode->children)
                if (leaf->checkState != Qt::Unchecked)
                    leaves << leaf.get();
    return leaves;
}

QModelIndex CimMeasTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checks row and column against the parent's counts, so the child access below stays in range.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, GetNode(parent)->children[row].get());
}

QModelIndex CimMeasTreeModel::parent(const QModelIndex& index) const
{
    myCimMeasNode* above = GetNode(index)->parent;
    // For a group, the node above is the root, which has no parent itself; the group is therefore
    // reported as top-level. The root's own null parent gives the same result.
    return above && above->parent ? createIndex(above->row, 0, above) : QModelIndex();
}

int CimMeasTreeModel::rowCount(const QModelIndex& parent) const
{
    return int(GetNode(parent)->children.size());
}

Qt::ItemFlags CimMeasTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                           : Qt::NoItemFlags;
}

QString CimMeasTreeModel::Caption(const myCimMeasNode* node) const
{
    if (!node->IsLeaf())
        return node->display;
    const QString description = node->Description();
    const QString category = m_store.GetNameLatMeasCategoryByKeyLink(node->CategoryKey());
    // The category is added only when both texts exist: "U" and "2" give "U, категория 2", while
    // an empty description leaves the caption empty.
    return description.isEmpty() || category.isEmpty() ? description
                                                       : description + ", категория " + category;
}

QVariant CimMeasTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    myCimMeasNode* node = GetNode(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Caption(node);
    case Qt::DecorationRole:
        if (node->IsLeaf())
            return MeasIcon(node->measClass);
        return QIcon(node->expanded ? ":/OpenFolder" : ":/ClosedFolder");
    case Qt::CheckStateRole:
        return int(node->checkState);
    case ClassRole:
        return node->measClass;
    case TypeNameRole:
        // Groups and class nodes have no type record to read, hence the leaf test.
        return node->IsLeaf() ? node->typeTable->Text(node->typeRecord, "name_") : QString();
    case NodeRole:
        return QVariant::fromValue<void*>(node);
    default:
        return {};
    }
}

bool CimMeasTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // Anything but Unchecked counts as Checked, so a tick by the user cannot leave a partial state
    // behind.
    CheckedChilds(index, value.toInt() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
    // Sent after the whole subtree has its new state, so receivers can read the final ticks.
    emit DataIsChanged(index, index);
    emit ChangedModel();
    return true;
}

void CimMeasTreeModel::CheckedChilds(const QModelIndex& node, Qt::CheckState state)
{
    GetNode(node)->checkState = state;
    emit dataChanged(node, node, {Qt::CheckStateRole});
    // Each node announces its own change, and the recursion ends at the leaves, where the row
    // count is 0.
    for (int row = 0; row < rowCount(node); ++row)
        CheckedChilds(index(row, 0, node), state);
}

void ProxyModel4CimMeas::UpdateData(const QModelIndex& first, const QModelIndex& last)
{
    // The arguments are indexes of the source model and must be mapped, since views on the proxy
    // know only its own indexes.
    if (sourceModel())
        emit dataChanged(mapFromSource(first), mapFromSource(last));
}

bool ProxyModel4CimMeas::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compares right with left, in upper case: "beta" counts as less than "Alpha", so a descending
    // sort puts "Alpha" first.
    return right.data().toString().toUpper() < left.data().toString().toUpper();
}

QVariant IconClassCell::icon(const CTQArray* table, const TQRData* record, int field) const
{
    // The field must hold a class name; one without an icon gives an empty value.
    return MeasIcon(table->Text(record, field));
}
