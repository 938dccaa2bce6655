// Steps through the tree by model indexes.
#include "TreeNavigation.h"

#include "CimConfTreeModel.h"

namespace {

// Walks the tree in pre-order: forwards to the first child or else past the subtree, backwards to
// the last descendant of the previous sibling. The line-or-substation steps repeat these until
// they meet such a row, then step off it. An invalid index stands for either end and stays invalid
// through them. Rows are read as they are at the call, so indexes must be fetched anew after the
// tree has changed.
bool IsContainer(const QModelIndex& index)
{
    return IsLineOrSubstation(index.data(CimClassRole).toString());
}

QModelIndex AfterSubtree(QModelIndex index)
{
    // Climbs until some ancestor has a next sibling; the last row of the whole tree finds none.
    for (; index.isValid(); index = index.parent())
        if (const QModelIndex next = index.siblingAtRow(index.row() + 1); next.isValid())
            return next;
    return {};
}

} // namespace

QString GetKeyLinkByModelIndex(const QModelIndex& index)
{
    return index.data(CimKeyRole).toString();
}

bool GetIndexParent(const QModelIndex& index, QModelIndex& parent)
{
    if (!index.isValid())
        return false;
    parent = index.parent();
    // A measurement folder has no key, so it is recognised by its caption and skipped in favour of
    // the object above it.
    if (GetKeyLinkByModelIndex(parent).isEmpty() && parent.data().toString() == measurementsFolder)
        parent = parent.parent();
    return true;
}

QModelIndex GetParentLineOrSubstationByIndex(const QModelIndex& index)
{
    // Starts at the parent, so a line or substation does not count as its own container.
    QModelIndex parent = index.parent();
    while (parent.isValid() && !IsContainer(parent))
        parent = parent.parent();
    return parent;
}

QModelIndex GetAndSortedParentLineOrSubstationByIndex(CimConfTreeModel& model, const QModelIndex& index)
{
    const QModelIndex container = GetParentLineOrSubstationByIndex(index);
    if (container.isValid())
        model.SortChildren(model.GetNode(container), model.sortColumn, model.sortOrder, false);
    return container;
}

QModelIndex GetNextIndex(const QModelIndex& index)
{
    const QModelIndex child = index.isValid() ? index.model()->index(0, 0, index) : QModelIndex();
    return child.isValid() ? child : AfterSubtree(index);
}

QModelIndex GetPrevIndex(const QModelIndex& index)
{
    // Row 0 steps up to the parent. For row 3 the answer is the deepest last node below row 2, or
    // row 2 itself if it has no children.
    return index.row() <= 0 ? index.parent() : GetLastDescendant(index.siblingAtRow(index.row() - 1));
}

QModelIndex GetNextLineOrSubstationIndex(QModelIndex index)
{
    // Already on a line or substation, the loop does not run and that one's own subtree is
    // skipped.
    while (index.isValid() && !IsContainer(index))
        index = GetNextIndex(index);
    return AfterSubtree(index);
}

QModelIndex GetPrevLineOrSubstationIndex(QModelIndex index)
{
    // Moving back from inside a container reaches the container itself first, so the result is the
    // node before it.
    while (index.isValid() && !IsContainer(index))
        index = GetPrevIndex(index);
    return GetPrevIndex(index);
}

QModelIndex GetLastDescendant(QModelIndex index)
{
    // Follows the last row down, row 2 of 3 for instance; 0 rows or an invalid index ends the
    // loop.
    while (const int rows = index.isValid() ? index.model()->rowCount(index) : 0)
        index = index.model()->index(rows - 1, 0, index);
    return index;
}
