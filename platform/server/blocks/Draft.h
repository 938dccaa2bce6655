// The model as a block would leave it. The model itself stays as it is, so a refusal has nothing to undo.
#pragma once

#include "store/Model.h"

#include <QBitArray>
#include <QStringList>

namespace server {

// What becomes of one record. An empty row is a record that does not exist.
struct Change {
    const Table* table;
    QString key;
    Row before;
    Row after;
    QBitArray written; // the columns that were given a value, be it the one they had

    bool Adds() const { return before.isEmpty() && !after.isEmpty(); }
    bool Deletes() const { return !before.isEmpty() && after.isEmpty(); }
    bool Alters(const Column& column) const; // an added record alters all its columns, a deleted one none
    bool HasEffect() const;
    bool Wrote(const Column& column) const { return !after.isEmpty() && written.testBit(column.position); }
    QVariant Old(const Column& column) const { return before.value(column.position); }
    QVariant New(const Column& column) const { return after.value(column.position); }
    QString Name() const { return table->name + ' ' + key; }
};

class Draft {
public:
    explicit Draft(const Model& stored) : model(stored) {}

    const Model& model;

    bool Exists(const Table& table, const QString& key) const;
    QVariant Value(const Column& column, const QString& key) const;
    QStringList KeysWith(const Column& column, const QVariant& value) const; // none for a null
    const Table* ClassOf(const QString& key) const;
    QString ParentOf(const QString& key) const;

    void Insert(const Table& table, const QString& key); // with nulls
    void Set(const Column& column, const QString& key, const QVariant& value);
    void Delete(const Table& table, const QString& key); // nothing for a record that is gone

    // In the order of their first touch, and of one table when it is given. They stay valid, and current,
    // through further changes.
    std::vector<const Change*> Changes(const Table* table = nullptr) const;

private:
    const Change* Find(const Table& table, const QString& key) const;
    Change& Touch(const Table& table, const QString& key);

    std::deque<Change> m_changes;
    QHash<QPair<const Table*, QString>, Change*> m_byKey;
    QHash<QPair<const Column*, QString>, QStringList> m_byValue; // of keyed columns; may hold outdated keys
};

} // namespace server
