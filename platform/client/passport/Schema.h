// What the server says about its tables and fields. Everything is fetched once, and kept only on success.
#pragma once

#include "Requests.h"

#include <QHash>

#include <map>

namespace passport {

inline bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One entry of a list: the stored text of a value, and how the value is shown.
struct Choice {
    QString value;
    QString name;
    QString place = {}; // tells namesakes apart
};
using Choices = std::vector<Choice>;

// The item "name=value" of a field's parameters.
QString ParamItem(const QString& params, const QString& name);
Choices EnumChoices(const QString& params);
const Choice* FindChoice(const Choices& choices, const QString& value);

enum class Kind { Key, Reference, Text, Boolean, Integer, BigInt, Real, Time, Enum, ServerGroup, MeasNumber };

struct FieldInfo {
    QString Path() const { return table + '.' + name; }
    bool Is(const char* fieldName) const { return SameName(name, fieldName); }
    bool Refers() const { return kind == Kind::Reference || kind == Kind::MeasNumber; }
    bool HasList() const
    {
        return kind == Kind::Reference || kind == Kind::Enum || kind == Kind::ServerGroup;
    }

    QString table;
    QString name;
    QString caption;
    Kind kind = Kind::Text;
    QString refTable;
    Choices choices; // Enum
    bool readOnly = false;
    QString firstValue;
    std::optional<double> minimum;
};

struct TableInfo {
    QString name;
    QString caption;
    QString parent;
    std::vector<FieldInfo> fields;
};

// A table whose objects stand in the tree, and its field that names their container.
struct Placement {
    const char* table;
    const char* containerField;
};
const std::vector<Placement>& Placements(); // containers before what they hold

class Schema {
public:
    bool Load(CZevCliSes* session);
    const TableInfo* Find(const QString& table) const;
    std::vector<const TableInfo*> Chain(const QString& className) const; // root table first
    bool Derives(const QString& className, const QString& table) const;
    QString Caption(const QString& className) const;

    // Both stay valid as long as the schema.
    const CTQArray* Structure(CZevCliSes* session, const QString& table);
    const CTQArray* Adopt(const QString& table, const CTQArray& structure);

    // The classes of the tree, each with the classes that may hold it; null when they cannot be fetched.
    const QHash<QString, QStringList>* Holders(CZevCliSes* session);
    const Choices* FetchServerGroups(CZevCliSes* session);
    const Choices& ServerGroups() const { return m_serverGroups; }

private:
    std::map<QString, TableInfo> m_tables; // by the name in lower case, like the structures
    std::map<QString, Table> m_structures;
    QHash<QString, QStringList> m_holders;
    Choices m_serverGroups;
};

} // namespace passport
