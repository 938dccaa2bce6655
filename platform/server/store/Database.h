// A connection to one SQLite file. Whatever fails throws a Failure.
#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace server {

constexpr qint32 modelApplicationId = 0x5A65764D; // "ZevM" in the file's header
constexpr qint32 modelFormatVersion = 1;

class Database {
public:
    using Values = std::vector<std::pair<QByteArray, QVariant>>; // by column name

    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QSqlQuery Run(const QString& sql);
    QStringList Texts(const QString& sql); // the first column
    void Transaction(const std::function<void()>& work);

    // Each must touch exactly one row.
    void Insert(const QByteArray& table, const Values& values);
    void Update(const QByteArray& table, const QString& key, const Values& values);
    void Delete(const QByteArray& table, const QString& key);

private:
    void WriteRow(const QByteArray& sql, const Values& values);
    void Close();

    QString m_connection;
    QHash<QByteArray, QSqlQuery> m_prepared;
};

QByteArray Quoted(QByteArray identifier);

} // namespace server
