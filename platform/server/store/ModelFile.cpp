// Opening a model file, reading its rows and writing changes through to it.
#include "ModelFile.h"

#include "blocks/Draft.h"
#include "Failure.h"

#include <QFileInfo>
#include <QSqlError>
#include <QtEndian>

#include <sys/file.h>

namespace server {
namespace {

// Text that Windows-1251 lacks is only shown wrong, since a write touches the changed columns alone. A key
// or a number that does not fit would be taken for another.
QVariant StoredValue(const Column& column, const QVariant& value)
{
    if (column.type == fldMemo)
        return value.toString();
    const std::optional<QVariant> fitted = column.Fit(value);
    if (!fitted || (column.position == 0 && !fitted->isValid()))
        throw Failure{QString("недопустимое значение «%1» в поле %2").arg(value.toString(), column.Path())};
    return *fitted;
}

void LoadRows(Database& database, Table& table)
{
    QSqlQuery query = database.Run("SELECT * FROM " + Quoted(table.name));
    while (query.next()) {
        TQRData* record = table.rows.NewRecord();
        for (const Column& column : table.columns)
            if (const QVariant value = query.value(column.position); !value.isNull())
                table.rows.Set(record, column.position, StoredValue(column, value));
        table.Post(record);
    }
    if (query.lastError().isValid())
        throw Failure{query.lastError().databaseText()};
}

Database::Values ChangedValues(const Change& change)
{
    Database::Values values;
    for (const Column& column : change.table->columns)
        if (change.Alters(column))
            values.emplace_back(column.name, change.after[column.position]);
    return values;
}

} // namespace

ModelFile::ModelFile(const QString& path, Model& model) : m_lock(path)
{
    Lock();
    CheckHeader();
    try {
        m_database.emplace(path);
        Load(model);
    } catch (const Failure& failure) {
        throw Failure{"повреждён: " + failure.text};
    }
}

// flock is apart from the locks that SQLite takes, so readers go on, and it ends with the process.
void ModelFile::Lock()
{
    if (!QFileInfo(m_lock).isFile())
        throw Failure{"не найден"};
    if (!m_lock.open(QIODevice::ReadOnly))
        throw Failure{"не удаётся прочитать: " + m_lock.errorString()};
    if (flock(m_lock.handle(), LOCK_EX | LOCK_NB) != 0)
        throw Failure{errno == EWOULDBLOCK ? "уже открыт" : "не удаётся заблокировать: " + qt_error_string()};
}

// Read by hand: SQLite may write to a foreign database, or beside it, on merely opening it.
void ModelFile::CheckHeader()
{
    constexpr int headerSize = 100, versionOffset = 60, applicationOffset = 68;
    const QByteArray header = m_lock.read(headerSize);
    const auto word = [&header](int offset) { return qFromBigEndian<qint32>(header.constData() + offset); };
    if (header.size() < headerSize || !header.startsWith("SQLite format 3") ||
        word(applicationOffset) != modelApplicationId)
        throw Failure{"не является моделью сети"};
    if (word(versionOffset) != modelFormatVersion)
        throw Failure{"записан другой версией программы"};
}

void ModelFile::Load(Model& model)
{
    m_database->Run("PRAGMA synchronous = EXTRA");
    if (m_database->Texts("PRAGMA quick_check(1)") != QStringList{"ok"})
        throw Failure{"нарушена структура базы данных"};
    ReadSchema(*m_database, model);
    model.LinkTables();
    for (Table& table : model.Tables())
        LoadRows(*m_database, table);
    model.ReadClasses();
}

void ModelFile::Write(const std::vector<const Change*>& changes)
{
    m_database->Transaction([&] {
        for (const Change* change : changes) {
            if (change->Adds())
                m_database->Insert(change->table->name, ChangedValues(*change));
            else if (change->Deletes())
                m_database->Delete(change->table->name, change->key);
            else
                m_database->Update(change->table->name, change->key, ChangedValues(*change));
        }
    });
}

} // namespace server
