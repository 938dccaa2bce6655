// Statements and transactions on the SQLite file.
#include "Database.h"

#include "Failure.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace server {
namespace {

Failure SqlFailure(const QSqlError& error)
{
    return {(error.databaseText().isEmpty() ? error.text() : error.databaseText()).simplified()};
}

} // namespace

QByteArray Quoted(QByteArray identifier)
{
    return '"' + identifier.replace('"', "\"\"") + '"';
}

Database::Database(const QString& path) : m_connection(QUuid::createUuid().toString())
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(QFileInfo(path).absoluteFilePath());
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
    if (database.open())
        return;
    const Failure failure = SqlFailure(database.lastError());
    database = {};
    Close();
    throw failure;
}

Database::~Database()
{
    Close();
}

void Database::Close()
{
    m_prepared.clear();
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlQuery Database::Run(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw SqlFailure(query.lastError());
    return query;
}

QStringList Database::Texts(const QString& sql)
{
    QStringList texts;
    for (QSqlQuery query = Run(sql); query.next();)
        texts << query.value(0).toString();
    return texts;
}

void Database::Transaction(const std::function<void()>& work)
{
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        QSqlDatabase::database(m_connection).rollback(); // fails when SQLite has rolled back by itself
        throw;
    }
}

void Database::Insert(const QByteArray& table, const Values& values)
{
    QByteArrayList names;
    for (const auto& value : values)
        names << Quoted(value.first);
    const QByteArray places = QByteArray(",?").repeated(names.size()).mid(1);
    WriteRow("INSERT INTO " + Quoted(table) + '(' + names.join(',') + ") VALUES(" + places + ')', values);
}

void Database::Update(const QByteArray& table, const QString& key, const Values& values)
{
    QByteArrayList assignments;
    for (const auto& value : values)
        assignments << Quoted(value.first) + "=?";
    Values bound = values;
    bound.emplace_back("KeyLink", key);
    WriteRow("UPDATE " + Quoted(table) + " SET " + assignments.join(',') + " WHERE KeyLink=?", bound);
}

void Database::Delete(const QByteArray& table, const QString& key)
{
    WriteRow("DELETE FROM " + Quoted(table) + " WHERE KeyLink=?", {{"KeyLink", key}});
}

void Database::WriteRow(const QByteArray& sql, const Values& values)
{
    auto query = m_prepared.find(sql);
    if (query == m_prepared.end()) {
        QSqlQuery prepared(QSqlDatabase::database(m_connection));
        if (!prepared.prepare(sql))
            throw SqlFailure(prepared.lastError());
        query = m_prepared.insert(sql, prepared);
    }
    for (size_t place = 0; place < values.size(); ++place)
        query->bindValue(int(place), values[place].second);
    if (!query->exec())
        throw SqlFailure(query->lastError());
    if (query->numRowsAffected() != 1)
        throw Failure{"файл модели изменён другой программой"};
}

} // namespace server
