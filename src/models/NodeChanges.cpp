// Adds, moves and removes the nodes of existing records, making and dropping folders as needed.
#include "CimConfTreeModel.h"

#include "TreeBuilding.h"

namespace {

// Changes the live tree through Insert, Move and Remove, so that folders appear with their first
// child and go with their last. PlaceFor finds or makes the node that an object belongs under; an
// aggregated measurement bypasses it and hangs directly under its holder. A null place means
// refusal, and the callers check for it before they insert or move the node. Removal lists
// children ahead of their parent, so the list can be worked through from the bottom of the subtree
// upwards.
void ListRemoved(const myCimNode* node, QStringList& removed)
{
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
        ListRemoved(child->get(), removed);
    removed << node->Key() + ',' + node->Class();
}

} // namespace

// The node whose child an object of the class becomes when it is put under `parent`; null when there is none.
myCimNode* CimConfTreeModel::PlaceFor(myCimNode* parent, const QString& className)
{
    if (!parent) {
        // An empty model has no root until its first region comes.
        setRootNode(std::make_unique<myCimNode>(nullptr, QString(), nullptr, nullptr));
        parent = root.get();
    }
    // A folder or the root has no record, so the owner class passed here is empty for them.
    const QString caption = owner->FolderCaption(className, parent->Class());
    // A folder takes only classes whose caption is its own label; another class is refused, not
    // redirected to a sibling folder.
    if (parent->IsFolder())
        return parent->label == caption ? parent : nullptr;
    // The root takes regions only.
    if (!parent->record)
        return SameName(className, "Region") ? parent : nullptr;
    if (ItIsMeas(parent->Class()))
        return nullptr;
    // An empty caption means that the class hangs directly under the object.
    if (caption.isEmpty())
        return parent;

    int position = 0;
    if (ExistFold(parent->children, caption, position))
        return parent->children[position].get();
    return Insert(parent, std::make_unique<myCimNode>(parent, caption, nullptr, nullptr));
}

bool CimConfTreeModel::AddExistNode(const QModelIndex& parent, const QString& className, const QString& key,
                                    bool underMeasurement)
{
    auto node = std::make_unique<myCimNode>(nullptr, QString(), nullptr, nullptr);
    CreateExistNode(*owner, node.get(), key);
    // Stops before anything is inserted, so the detached node is simply freed.
    if (!node->record || (underMeasurement && !ItIsMeas(parent.data(CimClassRole).toString())))
        return false;
    // A line or substation starts as unloaded; its content is not read here.
    node->loaded = !IsLineOrSubstation(className);
    node->aggregated = underMeasurement;

    myCimNode* place = underMeasurement ? GetNode(parent) : PlaceFor(GetNode(parent), className);
    if (!place || !Insert(place, std::move(node)))
        return false;
    SortAfterAdd(parent);
    return true;
}

void CimConfTreeModel::MoveNode(const QModelIndex& index, const QModelIndex& newParent)
{
    MoveNode(index.data(CimKeyRole).toString(), index.data(CimClassRole).toString(), newParent, index);
}

// The index names the node, so the key is not read.
void CimConfTreeModel::MoveNode(const QString&, const QString& className, const QModelIndex& newParent,
                                const QModelIndex& index)
{
    myCimNode* node = GetNode(index);
    myCimNode* target = GetNode(newParent);
    // PlaceFor runs only once the guards have passed, so a refused move makes no folder. A target
    // inside the node would cut the subtree off in a ring.
    if (index.isValid() && !node->aggregated && !target->IsWithin(node))
        MoveAndTidy(node, PlaceFor(target, className));
}

void CimConfTreeModel::RegroupMeasurement(myCimNode* measurement, myCimNode* holder)
{
    // The holder may lie below the measurement itself; moving there would close a ring.
    if (holder->IsWithin(measurement))
        return;
    // Set before the destination is chosen: under another measurement it hangs directly, otherwise
    // it goes where its class belongs, usually a folder.
    measurement->aggregated = ItIsMeas(holder->Class());
    MoveAndTidy(measurement, measurement->aggregated ? holder : PlaceFor(holder, measurement->Class()));
}

void CimConfTreeModel::MoveAndTidy(myCimNode* node, myCimNode* destination)
{
    // Remembered now because the move changes node->parent, and the old folder has to be checked
    // afterwards.
    myCimNode* source = node->parent;
    if (!destination || destination == source)
        return;
    Move(node, destination);
    // Only folders are dropped when emptied; an object stays even without children.
    if (source->IsFolder() && source->children.empty())
        Remove(source);
}

bool CimConfTreeModel::DelNode(const QModelIndex& index, QStringList* removed)
{
    if (!index.isValid())
        return false;
    myCimNode* node = GetNode(index);
    // The last child takes its folder with it: for a folder with one line, the folder is what gets
    // removed.
    if (node->parent->IsFolder() && node->parent->children.size() == 1)
        node = node->parent;
    // Must come before Remove, since it reads keys and classes from the nodes.
    if (removed)
        ListRemoved(node, *removed);
    Remove(node);
    return true;
}
