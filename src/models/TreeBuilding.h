// Makes nodes from the window's tables. What is built here is detached: the model announces it.
#pragma once

#include "CimNode.h"

class CimStore;

// Binds a node to its record and sets what follows from that; the node stays without one when there is none.
void CreateExistNode(CimStore& store, myCimNode* node, const QString& key);
void ReadSortValues(const CimStore& store, myCimNode* node);

// The regions with their lines and substations; null when there are no regions.
std::unique_ptr<myCimNode> InitTreeCim(CimStore& store);
// Appends everything that the tables hold below the object.
void GetEquipmsAndMeasurs(CimStore& store, myCimNode* object);

bool ExistFold(const myCimNode::List& children, const QString& caption, int& position);
inline bool GetIndFold(const myCimNode::List& children, const QString& caption, int& position)
{
    return ExistFold(children, caption, position);
}
