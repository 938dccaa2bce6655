// The links between the model's tables, and the look-up of an object's rows.
#include "Model.h"

#include "Failure.h"

namespace server {

Table& Model::AddTable(const QByteArray& name)
{
    Table& table = m_tables.emplace_back();
    table.name = name;
    m_byName.insert(name.toLower(), &table);
    return table;
}

void Model::LinkTables()
{
    for (Table& table : m_tables)
        LinkChain(table);
    objects = &At("IdentifiedObject");
    measurements = &At("Measurement");
    terminals = &At("Terminal");
    className = &objects->At("ClassName");
    locId = &measurements->At("locId");
    primaryLocId = &measurements->At("primaryLocId");
    for (Table& table : m_tables)
        LinkColumns(table);
}

void Model::LinkChain(Table& table)
{
    for (const Table* link = &table; link; link = link->base) {
        if (table.Is(link))
            throw Failure{QString("таблица %1 наследует самой себе").arg(QString(link->name))};
        table.chain.insert(table.chain.begin(), link);
    }
    if (table.base)
        Writable(table.base)->derived.push_back(&table);
}

// Every reference gets a key, so that whatever refers to a record is found without a scan.
void Model::LinkColumns(Table& table)
{
    GiveStructure(table.rows, table);
    const auto addKey = [&table](Column& column) {
        column.key = TQAKeyCount(table.rows.table);
        table.rows.KeyAdd(column.name.constData());
    };
    table.columns.front().key = 0;
    if (&table == measurements)
        addKey(table.columns[locId->position]); // scripts know it as key 1
    for (Column& column : table.columns) {
        if (column.target)
            Writable(column.target)->referrers.push_back(&column);
        if (column.target || column.holdsLocId)
            addKey(column);
    }
}

void Model::ReadClasses()
{
    const CTQArray& nodes = At("Cim_Nodes").rows;
    const CTQArray& tree = At("Cim_Tree").rows;
    const auto classOf = [&](const TQRData* node) {
        return Writable(FindClass(nodes.Text(node, "className")));
    };
    for (Table& table : m_tables) {
        table.parentLink = nullptr;
        table.holders.clear();
        table.mayStandAlone = false;
    }
    for (const TQRData* edge : tree.Records())
        if (Table* child = classOf(nodes.Find(tree.Text(edge, "ChildNode"))))
            child->holders << classOf(nodes.Find(tree.Text(edge, "ParentNode")));

    QSet<const Table*> belowRegions;
    for (const TQRData* node : nodes.Records()) {
        Table* table = classOf(node);
        const Column* link = table ? table->FindInherited(nodes.Text(node, "filterField").toUtf8()) : nullptr;
        if (!link || !link->target)
            continue;
        table->parentLink = link;
        table->mayStandAlone = table->holders.isEmpty();
        if (!table->mayStandAlone)
            belowRegions << table;
        if (nodes.Bool(node, "recursive_"))
            table->holders << table;
    }

    m_parentLinks.clear();
    for (Table& table : m_tables) {
        if (table.Is(measurements) || &table == terminals) {
            table.parentLink = &table.At(&table == terminals ? "ConductingEquipmentKey" : "PSRKey");
            table.holders = belowRegions;
        }
        if (table.parentLink && !m_parentLinks.contains(table.parentLink))
            m_parentLinks << table.parentLink;
    }
}

const Table* Model::Find(const QByteArray& tableName) const
{
    return m_byName.value(tableName.toLower());
}

const Table& Model::At(const QByteArray& tableName) const
{
    if (const Table* table = Find(tableName))
        return *table;
    throw BadRequest(QString("нет таблицы %1").arg(QString(tableName)));
}

const Table* Model::FindClass(const QString& name) const
{
    const Table* table = Find(name.toUtf8());
    return table && table->name == name && table->Is(objects) && table->derived.empty() ? table : nullptr;
}

Parts Model::PartsOf(const QString& key, Part known) const
{
    if (const TQRData* object = objects->Record(key)) {
        Parts parts{{objects, object}};
        const Table* table = FindClass(className->Value(object).toString());
        for (size_t level = 1; table && level < table->chain.size(); ++level) {
            const Table* link = table->chain[level];
            if (const TQRData* record = link == known.table ? known.record : link->Record(key))
                parts.push_back({link, record});
        }
        return parts;
    }
    for (const Table& table : m_tables)
        if (const TQRData* record = table.base ? nullptr : table.Record(key))
            return {{&table, record}};
    return {};
}

} // namespace server
