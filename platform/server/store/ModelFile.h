// An opened model file, held against a second server for as long as this object lives.
#pragma once

#include "Database.h"
#include "Model.h"

#include <QFile>

namespace server {

struct Change;

class ModelFile {
public:
    // Fills an empty model. Throws what is wrong with the file, worded to follow its name.
    ModelFile(const QString& path, Model& model);

    void Write(const std::vector<const Change*>& changes); // all of them, on disk, or none

private:
    void Lock();
    void CheckHeader();
    void Load(Model& model);

    QFile m_lock;
    std::optional<Database> m_database;
};

// Builds the model's tables from the file's own descriptions of them.
void ReadSchema(Database& database, Model& model);

} // namespace server
