// A node's place in the tree, and the order of siblings.
#include "CimNode.h"

#include "data/CimClasses.h"

#include <algorithm>
#include <numeric>

namespace {

// A node with its name decoded and folded once.
struct SortKey {
    explicit SortKey(const myCimNode* sorted) : node(sorted), name(GetName(sorted).toLower()) {}
    const myCimNode* node;
    QString name;
};

bool GoesBefore(const SortKey& left, const SortKey& right, bool ascending)
{
    const myCimNode& a = *left.node;
    const myCimNode& b = *right.node;
    if (a.byVoltage && b.byVoltage && a.nominalVoltage != b.nominalVoltage)
        return ascending == (a.nominalVoltage > b.nominalVoltage);
    if (a.endNumber != 0 && b.endNumber != 0 && a.endNumber != b.endNumber)
        return a.endNumber < b.endNumber;
    if (a.isRegion != b.isRegion)
        return b.isRegion;
    if (const int byName = left.name.compare(right.name))
        return ascending == (byName < 0);
    // Equal names keep one order, so that a search meets each of them once.
    return a.Key() < b.Key();
}

} // namespace

myCimNode::myCimNode(myCimNode* parentNode, QString caption, CTQArray* recordTable, TQRData* objectRecord)
    : parent(parentNode), label(std::move(caption)), table(recordTable), record(objectRecord)
{
}

bool myCimNode::IsWithin(const myCimNode* ancestor) const
{
    const myCimNode* node = this;
    while (node && node != ancestor)
        node = node->parent;
    return node;
}

myCimNode* myCimNode::Owner() const
{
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
    return children.emplace_back(std::move(child)).get();
}

QString GetName(const myCimNode* node)
{
    return node->label.isEmpty() ? node->Text("name_") : node->label;
}

bool compStrGreaterCim(const myCimNode* a, const myCimNode* b)
{
    return a && b && GoesBefore(SortKey(a), SortKey(b), true);
}

bool compStrLessCim(const myCimNode* a, const myCimNode* b)
{
    return a && b && GoesBefore(SortKey(a), SortKey(b), false);
}

std::vector<int> SortedRows(const myCimNode::List& nodes, Qt::SortOrder order)
{
    std::vector<int> rows(nodes.size());
    std::iota(rows.begin(), rows.end(), 0);
    if (nodes.size() < 2)
        return rows;

    std::vector<SortKey> keys;
    keys.reserve(nodes.size());
    const myCimNode* firstWinding = nullptr;
    for (const auto& node : nodes) {
        keys.emplace_back(node.get());
        if (node->endNumber != 0 && (!firstWinding || node->endNumber < firstWinding->endNumber))
            firstWinding = node.get();
    }
    // Windings meet their other siblings under one name; by their own names the order could be circular.
    for (SortKey& key : keys)
        if (key.node->endNumber != 0)
            key.name = GetName(firstWinding).toLower();

    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return GoesBefore(keys[a], keys[b], order == Qt::AscendingOrder); });
    return rows;
}
