// Makes the candidate tree from the reference tables, into whose records its leaves point.
#pragma once

#include "CimMeasTreeModel.h"

// The measurement types of every class that can stand below `className`, at any depth. A class without types
// and a group without classes are left out. Null when no class can stand there.
std::unique_ptr<myCimMeasNode> InitTreeCimMeas(const CimStore& store, const QString& className);
