// A node's place in the tree, and the order of siblings.
#include "CimNode.h"

#include "data/CimClasses.h"

#include <algorithm>

namespace {

// Windings meet their other siblings under one name, if one is given: by their own the order could be
// circular.
bool GoesBefore(const myCimNode& a, const myCimNode& b, bool ascending,
                const myCimNode* firstWinding = nullptr)
{
    // Two nodes ordered by voltage put the higher one first when ascending: 110 against 10 gives
    // true ascending and false descending.
    if (a.byVoltage && b.byVoltage && a.nominalVoltage != b.nominalVoltage)
        return ascending == (a.nominalVoltage > b.nominalVoltage);
    // End numbers ignore the direction, so windings run 1, 2, 3 in both orders.
    if (a.endNumber != 0 && b.endNumber != 0 && a.endNumber != b.endNumber)
        return a.endNumber < b.endNumber;
    // Regions come after their other siblings in both directions.
    if (a.isRegion != b.isRegion)
        return b.isRegion;
    const auto name = [&](const myCimNode& node) -> const QString& {
        return firstWinding && node.endNumber != 0 ? firstWinding->lowerName : node.lowerName;
    };
    // Compares the lower-cased names kept in the nodes, with a winding standing under the first
    // winding's name when one was given.
    if (const int byName = name(a).compare(name(b)))
        return ascending == (byName < 0);
    // Equal names keep one order, so that a search meets each of them once.
    return a.Key() < b.Key();
}

auto OrderOf(const myCimNode::List& nodes, Qt::SortOrder order)
{
    const myCimNode* firstWinding = nullptr;
    // Picks the first winding by the ascending order whatever order was asked for; without
    // windings it stays null and nodes compare by their own names.
    for (const auto& node : nodes)
        if (node->endNumber != 0 && (!firstWinding || GoesBefore(*node, *firstWinding, true)))
            firstWinding = node.get();
    // The comparer holds a raw pointer to a node. Sorting moves the owning pointers, not the
    // nodes, so it stays valid meanwhile.
    return [=](const auto& a, const auto& b) {
        return GoesBefore(*a, *b, order == Qt::AscendingOrder, firstWinding);
    };
}

} // namespace

myCimNode::myCimNode(myCimNode* parentNode, QString caption, CTQArray* recordTable, TQRData* objectRecord)
    : parent(parentNode), label(std::move(caption)), table(recordTable), record(objectRecord)
{
}

bool myCimNode::IsWithin(const myCimNode* ancestor) const
{
    // A null ancestor lets the loop run off the top and gives false.
    const myCimNode* node = this;
    while (node && node != ancestor)
        node = node->parent;
    return node;
}

myCimNode* myCimNode::Owner() const
{
    // Starts above the node, so an object is not its own owner, and skips folders because they
    // have no record.
    myCimNode* node = parent;
    while (node && !node->record)
        node = node->parent;
    return node;
}

myCimNode* myCimNode::Container() const
{
    myCimNode* node = Owner();
    while (node && !IsLineOrSubstation(node->Class()))
        node = node->Owner();
    return node;
}

myCimNode* myCimNode::Append(std::unique_ptr<myCimNode> child)
{
    child->parent = this;
    // The child is owned through a pointer, so the returned address holds when the vector grows.
    return children.emplace_back(std::move(child)).get();
}

QString GetName(const myCimNode* node)
{
    return node->label.isEmpty() ? node->Text("name_") : node->label;
}

bool compStrGreaterCim(const myCimNode* a, const myCimNode* b)
{
    // A null on either side gives false.
    return a && b && GoesBefore(*a, *b, true);
}

bool compStrLessCim(const myCimNode* a, const myCimNode* b)
{
    return a && b && GoesBefore(*a, *b, false);
}

bool IsSorted(const myCimNode::List& nodes, Qt::SortOrder order)
{
    return std::is_sorted(nodes.begin(), nodes.end(), OrderOf(nodes, order));
}

void SortList(myCimNode::List& nodes, Qt::SortOrder order)
{
    // Stable, so folders with equal names, whose keys are both empty, keep their relative order.
    std::stable_sort(nodes.begin(), nodes.end(), OrderOf(nodes, order));
}
