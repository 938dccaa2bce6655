// The tables and records of one script run. A script holds them by number, never by address.
#pragma once

#include "store/Model.h"

#include <QJSValue>
#include <QObject>

#include <memory>

class QJSEngine;

namespace server {

class ScriptTables : public QObject {
    Q_OBJECT
public:
    ScriptTables(const Model& model, QJSEngine& engine);

    void Clear();
    CVar TableValue(int table) const; // good until Clear

    // Misuse raises an error in the script. A record that is not there is -1.
    Q_INVOKABLE int modelTable(const QString& name);
    Q_INVOKABLE int newTable();
    Q_INVOKABLE void addField(int table, const QString& name, int type, int size);
    Q_INVOKABLE int count(int table);
    Q_INVOKABLE int recordAt(int table, int key, int position);
    Q_INVOKABLE QJSValue seek(int table, int key, const QJSValue& value); // [record, position]
    Q_INVOKABLE int newRecord(int table);
    Q_INVOKABLE void post(int record);
    Q_INVOKABLE QJSValue get(int record, const QJSValue& field);
    Q_INVOKABLE void put(int record, const QJSValue& field, const QJSValue& value);

private:
    struct OpenTable {
        const CTQArray* array;
        std::unique_ptr<CTQArray> own; // null for a table of the model, which is only read
        std::vector<TQRData*> posted;  // of an own table, which has no keys
    };
    struct OpenRecord {
        int table;
        TQRData* data;
        bool isDraft;
    };

    template <typename Work>
    auto Guarded(Work work) -> decltype(work());
    int Hold(int table, TQRData* record, bool isDraft = false);
    CTQArray& Writable(int table);
    const CTQArray& Keyed(int table, int key) const;
    int Position(const OpenRecord& record, const QJSValue& field) const;

    const Model& m_model;
    QJSEngine& m_engine;
    std::vector<OpenTable> m_tables;
    std::vector<OpenRecord> m_records;
};

} // namespace server
