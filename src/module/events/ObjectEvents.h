// A server table whose records are objects of the tree, and where the window keeps them.
#pragma once

#include "data/CimStore.h"

struct ObjectEvents {
    const char* name;
    CTQArray CimStore::*structure;
    const char* parentField;
    int CimStore::*parentPosition; // null for the tables that the window holds whole
    CTQArray CimStore::*table;
    const char* storedParentField;
};
