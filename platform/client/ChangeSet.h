// The unit in which changes travel: one table of flagged records per server table name.
#pragma once

#include "CTQArray.h"

#include <QStringList>

#include <memory>

struct ChangeSet {
    QStringList tables;
    std::vector<std::unique_ptr<CTQArray>> arrays;

    CTQArray* Find(const QString& table) const
    {
        const int position = tables.indexOf(table);
        return position < 0 ? nullptr : arrays[position].get();
    }

    // The table's entry; a new one gets the fields of `structure` and the one key "KeyLink".
    CTQArray& Entry(const QString& table, const CTQArray& structure)
    {
        if (CTQArray* found = Find(table))
            return *found;
        tables << table;
        CTQArray& array = *arrays.emplace_back(std::make_unique<CTQArray>());
        array.CopyFrom(structure, copyStructure);
        array.SetKeys({"KeyLink"});
        return array;
    }
};
