// What every builder of a change set needs, and the deletion of an object.
#include "CimStore.h"

#include <algorithm>

QStringList CimStore::TableChain(const QString& className) const
{
    QStringList chain;
    GetListNamesOfTableParents(m_Tables, className, chain);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

CTQArray* CimStore::ChangeTable(ChangeSet& changes, const QString& tableName) const
{
    if (CTQArray* found = changes.Find(tableName))
        return found;
    CTQArray structure;
    return GetCtqStruct(tableName, structure) ? &changes.Entry(tableName, structure) : nullptr;
}

bool CimStore::PrepareDelRec(ChangeSet& changes, const QString& key, const QString& className) const
{
    if (key.isEmpty())
        return true;
    for (const QString& tableName : TableChain(className)) {
        CTQArray* table = ChangeTable(changes, tableName);
        if (!table)
            return false;
        if (!table->Find(key))
            table->Add({{0, key}}, recDelete);
    }
    return true;
}
