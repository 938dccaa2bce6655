// The model in memory: its tables, how they derive from and refer to each other, and which class holds which.
#pragma once

#include "CTQArray.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace server {

struct Table;
using Row = QVector<QVariant>; // one value per column; null is the invalid QVariant

struct Column {
    QByteArray name;
    TQFieldType type = fldNone;
    QString descriptionKey;        // its row in Fields
    QString typeKey;               // its row in FieldsType
    const Table* target = nullptr; // what a reference refers to
    bool holdsLocId = false;
    const Table* table = nullptr;
    int position = 0;
    int key = -1; // the key of `table->rows` over this column

    // The value as this column stores it; nothing when it would not be stored faithfully.
    std::optional<QVariant> Fit(const QVariant& value) const;
    QVariant Value(const TQRData* record) const;
    std::vector<TQRData*> RecordsWith(const QVariant& value) const; // needs a key
    QString Path() const;
};

struct Table {
    QByteArray name;
    QString descriptionKey; // its row in Tables
    const Table* base = nullptr;
    std::vector<Column> columns;
    CTQArray rows;

    std::vector<const Table*> chain;      // the root table first, this one last
    std::vector<const Table*> derived;    // directly
    std::vector<const Column*> referrers; // the columns whose target this is

    // For a class that has a parent: the tree's classes, measurements and terminals.
    const Column* parentLink = nullptr;
    QSet<const Table*> holders;
    bool mayStandAlone = false;

    const Column* Find(const QByteArray& columnName) const; // without regard to case
    const Column* FindInherited(const QByteArray& columnName) const;
    const Column& At(const QByteArray& columnName) const; // inherited ones too; throws
    bool Is(const Table* ancestor) const;
    Row Read(const TQRData* record) const;
    QString KeyOf(const TQRData* record) const { return rows.Text(record, 0); }

    // Rows come and go through these, which keep a hash beside key 0: in a large model a search of the
    // ordered key misses the cache at every level, and a join makes one for each row.
    TQRData* Record(const QString& key) const;
    void Post(TQRData* draft);
    void Store(const QString& key, const Row& row); // an empty row deletes

private:
    std::string_view KeyBytes(const TQRData* record) const;

    std::unordered_map<std::string_view, TQRData*> m_byKey; // the texts lie in the records
};

// One row of an object.
struct Part {
    const Table* table;
    const TQRData* record;
};
using Parts = std::vector<Part>; // the root table first

// An empty table with these columns, and key 0 on KeyLink when that is among them.
void GiveStructure(CTQArray& array, const std::vector<const Column*>& columns);
void GiveStructure(CTQArray& array, const Table& table);

class Model {
public:
    // Set-up: add the tables with their columns, link them, fill their rows, read the classes.
    Table& AddTable(const QByteArray& name);
    void LinkTables();
    void ReadClasses();

    std::deque<Table>& Tables() { return m_tables; }
    const std::deque<Table>& Tables() const { return m_tables; }
    const Table* Find(const QByteArray& tableName) const;   // without regard to case
    const Table& At(const QByteArray& tableName) const;     // throws
    const Table* FindClass(const QString& className) const; // only tables that an object can end in
    const QVector<const Column*>& ParentLinks() const { return m_parentLinks; }

    // Of any record, whatever its table. A part that the caller already has saves a search.
    Parts PartsOf(const QString& key, Part known = {}) const;
    void Store(const Table& table, const QString& key, const Row& row) { Writable(&table)->Store(key, row); }

    // The tables and columns that the server's own rules are about.
    const Table* objects = nullptr;
    const Table* measurements = nullptr;
    const Table* terminals = nullptr;
    const Column* className = nullptr;
    const Column* locId = nullptr;
    const Column* primaryLocId = nullptr;

private:
    Table* Writable(const Table* table) { return table ? m_byName.value(table->name.toLower()) : nullptr; }
    void LinkChain(Table& table);
    void LinkColumns(Table& table);

    std::deque<Table> m_tables;
    QHash<QByteArray, Table*> m_byName;
    QVector<const Column*> m_parentLinks;
};

// The value of the first part that has this column.
QVariant ValueOf(const Parts& parts, const char* columnName);

} // namespace server
