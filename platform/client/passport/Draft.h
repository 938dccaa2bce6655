// The records that the passport holds, each value as it is stored and as it is after the user's changes.
#pragma once

#include "ChangeSet.h"
#include "Schema.h"

#include <list>

namespace passport {

enum class Page { Properties, Asset, Terminals };

struct Cell {
    void Change(const QString& newValue);
    void Force(const QString& newValue);       // counts as a change even when the stored value is not known
    void TakeStored(const QString& newStored); // an unsaved change stays
    void Revert();
    // For several objects: no common value is known to stand behind what is shown.
    bool IsMixed() const;

    const FieldInfo* field;
    QString stored = {};
    QString value = {};
    bool changed = false;
    std::optional<QString> groupText = {}; // shown for several objects until the value is changed
};

struct Record {
    Cell* Find(const QString& field);
    QString Value(const QString& field);
    void TakeStored(const QString& field, const QString& value);
    void TakeStored(const CTQArray& source, const TQRData* row); // every field that the source has
    bool HasChanges() const;

    const TableInfo* table;
    const CTQArray* structure;
    QString key;
    Page page;
    std::vector<Cell> cells = {};
    bool isNew = false;
    bool entered = false; // goes into the next save although no field was changed
};

// Records and cells keep their addresses until Clear.
class Draft {
public:
    void Clear() { m_records.clear(); }
    Record& Enter(const TableInfo& table, const CTQArray* structure, const QString& key, Page page);
    Record* Find(const QString& table, const QString& key);
    std::vector<Record*> RecordsOf(const QString& key); // in the order of entry
    Cell* FindCell(const QString& key, const QString& field);
    QString Value(const QString& key, const QString& field);
    std::list<Record>& Records() { return m_records; }

    ChangeSet Changes() const;
    void Revert();
    void Accept(Page page);

private:
    std::list<Record> m_records;
};

} // namespace passport
