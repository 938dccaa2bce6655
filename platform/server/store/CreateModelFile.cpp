// Writes a new model file.
#include "Database.h"
#include "Failure.h"
#include "GeneratedNetwork.h"
#include "ModelServer.h"
#include "Resource.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace server {
namespace {

// QtSql takes one statement at a time; in the resources each ends its last line with ";".
void RunResource(Database& database, const QString& name)
{
    for (const QString& statement : ServerResource(name).split(";\n", Qt::SkipEmptyParts))
        database.Run(statement);
}

void Fill(const QString& path, const ModelContent& content)
{
    Database database(path);
    database.Run("PRAGMA temp_store = MEMORY");
    database.Run("PRAGMA cache_size = -262144"); // KiB: random keys touch every page of an index
    database.Transaction([&] {
        database.Run(QString("PRAGMA application_id = %1").arg(modelApplicationId));
        database.Run(QString("PRAGMA user_version = %1").arg(modelFormatVersion));
        RunResource(database, "schema.sql");
        for (const QString& definition : database.Texts("SELECT * FROM Definitions"))
            database.Run(definition);
        RunResource(database, "reference.sql");
        if (content.kind == ModelContent::Demo)
            RunResource(database, "demo.sql");
        if (content.kind == ModelContent::Generated)
            GenerateNetwork(database, content.substations, content.equipmentPerSubstation);
    });
}

// The file gets its name only when it is whole, and by a rename that never replaces.
void Create(const QString& path, const ModelContent& content)
{
    if (QFileInfo::exists(path))
        throw Failure{"такой файл уже есть"};
    const QTemporaryDir folder(QFileInfo(path).absolutePath() + "/.new-model-XXXXXX");
    if (!folder.isValid())
        throw Failure{folder.errorString()};
    QFile file(folder.filePath("model"));
    Fill(file.fileName(), content);
    if (!file.rename(path))
        throw Failure{file.errorString()};
}

} // namespace
} // namespace server

bool CreateModelFile(const QString& path, const ModelContent& content, QString* error)
{
    try {
        server::Create(path, content);
        return true;
    } catch (const server::Failure& failure) {
        if (error)
            *error = QString("Не удалось создать файл модели «%1»: %2").arg(path, failure.text.simplified());
        return false;
    }
}
