// Steps through the network tree in its present state: an unloaded line or substation is one node.
#pragma once

#include <QModelIndex>

class CimConfTreeModel;

QString GetKeyLinkByModelIndex(const QModelIndex& index);
// The parent, or the measured object for a row of a measurement folder.
bool GetIndexParent(const QModelIndex& index, QModelIndex& parent);
QModelIndex GetParentLineOrSubstationByIndex(const QModelIndex& index);
// The same, with everything below it sorted.
QModelIndex GetAndSortedParentLineOrSubstationByIndex(CimConfTreeModel& model, const QModelIndex& index);

// In pre-order; invalid past either end.
QModelIndex GetNextIndex(const QModelIndex& index);
QModelIndex GetPrevIndex(const QModelIndex& index);
// The node after the subtree of the next line or substation, and the node before the previous one.
QModelIndex GetNextLineOrSubstationIndex(QModelIndex index);
QModelIndex GetPrevLineOrSubstationIndex(QModelIndex index);
QModelIndex GetLastDescendant(QModelIndex index);
