// The records of one object and of what it refers to, as the "LiteModel" request brings them.
#pragma once

#include "CTQArray.h"

#include <map>
#include <memory>

struct CModelTable {
    QString name;
    CTQArray array;
};

struct TModelRecord {
    CModelTable* table;
    TQRData* record;
};

class CLiteModel {
public:
    void Clear();
    bool LoadFromBuff(const char* data, int length); // false, and empty, for damaged bytes
    bool IsEmpty() const { return m_tables.empty(); }

    std::vector<TModelRecord> GetRecordsByKey(const QString& key) const; // root table first
    CModelTable* GetTableByName(const QString& name) const;
    QString FldParams(const CModelTable* table, const QString& field) const;
    // The text to show: a reference by the name of its record (empty when null), a boolean as "1" or "0",
    // an "ENUM" value by its caption, a time as its number, any other null as the empty text; "[none]"
    // when the record has no such field.
    QString TextValue(const TModelRecord& record, const QString& field) const;

private:
    std::map<QString, std::unique_ptr<CModelTable>> m_tables;
};
