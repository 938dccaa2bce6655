// Reads the structure of a model file from its tables Tables, Fields and FieldsType.
#include "Failure.h"
#include "ModelFile.h"

#include <QSqlRecord>

namespace server {
namespace {

using TablesByKey = QHash<QString, Table*>;

const QHash<QString, TQFieldType> fieldTypes = {
    {"GUID", fldChar},     {"GUID_REF", fldChar}, {"STRING", fldMemo},  {"BOOLEAN", fldBool},
    {"INTEGER", fldInt32}, {"BIGINT", fldInt64},  {"FLOAT", fldDouble}, {"DATETIME", fldDouble},
};

// A client may have added descriptions of what the file does not hold; they are only data.
TablesByKey ReadTables(Database& database, Model& model)
{
    TablesByKey tables;
    QHash<Table*, QString> baseKeys;
    QSqlQuery query = database.Run("SELECT KeyLink, nameLat, parent FROM Tables WHERE nameLat IN "
                                   "(SELECT name FROM sqlite_master WHERE type = 'table') ORDER BY rowid");
    while (query.next()) {
        if (model.Find(query.value(1).toByteArray()))
            continue;
        Table& table = model.AddTable(query.value(1).toByteArray());
        table.descriptionKey = query.value(0).toString();
        tables.insert(table.descriptionKey, &table);
        baseKeys.insert(&table, query.value(2).toString());
    }
    for (Table* table : qAsConst(tables)) {
        table->base = tables.value(baseKeys[table]);
        if (!table->base && !baseKeys[table].isEmpty())
            throw Failure{QString("нет базовой таблицы для %1").arg(QString(table->name))};
    }
    return tables;
}

QHash<QString, Column> ReadFields(Database& database, const TablesByKey& tables)
{
    QHash<QString, Column> byPath;
    QSqlQuery query = database.Run(
        "SELECT f.TablesKey, f.nameLat, f.KeyLink, t.KeyLink, t.nameLoc, f.RefTablesKey, f.param "
        "FROM Fields f JOIN FieldsType t ON t.KeyLink = f.FieldsTypeKey ORDER BY f.rowid");
    while (query.next()) {
        Column column;
        column.table = tables.value(query.value(0).toString());
        column.name = query.value(1).toByteArray();
        column.descriptionKey = query.value(2).toString();
        column.typeKey = query.value(3).toString();
        column.type = fieldTypes.value(query.value(4).toString());
        column.target = tables.value(query.value(5).toString());
        column.holdsLocId = query.value(6).toString().split(';').contains("Meas=1");
        const bool leadsNowhere = query.value(4) == "GUID_REF" && !column.target;
        if (column.table && !leadsNowhere && !byPath.contains(column.Path()))
            byPath.insert(column.Path(), column);
    }
    return byPath;
}

} // namespace

void ReadSchema(Database& database, Model& model)
{
    const QHash<QString, Column> described = ReadFields(database, ReadTables(database, model));
    for (Table& table : model.Tables()) {
        const QSqlRecord stored = database.Run("SELECT * FROM " + Quoted(table.name) + " LIMIT 0").record();
        if (stored.fieldName(0) != "KeyLink")
            throw Failure{QString("в таблице %1 нет ключа").arg(QString(table.name))};
        for (int position = 0; position < stored.count(); ++position) {
            const QString path = table.name + '.' + stored.fieldName(position);
            Column& column = table.columns.emplace_back(described.value(path));
            if (column.type == fldNone)
                throw Failure{QString("поле %1 не описано").arg(path)};
            column.position = position;
        }
    }
}

} // namespace server
