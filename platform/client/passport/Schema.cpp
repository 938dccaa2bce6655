// Reads the description tables into table and field descriptions.
#include "Schema.h"

#include "Win1251.h"

#include <QRegularExpression>

#include <algorithm>

namespace passport {
namespace {

// Parameters outrank the declared type: an INTEGER with "ENUM=0:Off" becomes Enum. A parameter
// with an empty value does not count, and an unlisted type becomes Text. Type names must match in
// case, parameter names need not.
Kind KindOf(const QString& type, const QString& params)
{
    static const std::pair<const char*, Kind> byParam[] = {
        {"ENUM", Kind::Enum}, {"Meas", Kind::MeasNumber}, {"SrvGroups", Kind::ServerGroup}};
    static const QHash<QString, Kind> byType = {{"GUID", Kind::Key},        {"GUID_REF", Kind::Reference},
                                                {"BOOLEAN", Kind::Boolean}, {"INTEGER", Kind::Integer},
                                                {"BIGINT", Kind::BigInt},   {"FLOAT", Kind::Real},
                                                {"DATETIME", Kind::Time}};
    for (const auto& [item, kind] : byParam) {
        if (!ParamItem(params, item).isEmpty())
            return kind;
    }
    return byType.value(type, Kind::Text);
}

QString CaptionOf(const CTQArray& descriptions, const TQRData* row)
{
    const QString caption = descriptions.Text(row, "nameLoc");
    return caption.isEmpty() ? descriptions.Text(row, "nameLat") : caption;
}

QString TableName(const CTQArray& tables, const QString& key)
{
    return tables.Text(tables.Find(key), "nameLat");
}

FieldInfo ReadField(const CTQArray& fields, const TQRData* row, const CTQArray& tables, const CTQArray& types)
{
    const QString params = fields.Text(row, "param");
    FieldInfo field;
    field.table = TableName(tables, fields.Text(row, "TablesKey"));
    field.name = fields.Text(row, "nameLat");
    field.caption = CaptionOf(fields, row);
    field.kind = KindOf(types.Text(types.Find(fields.Text(row, "FieldsTypeKey")), "nameLoc"), params);
    field.refTable = TableName(tables, fields.Text(row, "RefTablesKey"));
    field.choices = EnumChoices(params);
    field.readOnly = ParamItem(params, "ReadOnly") == "1";
    field.firstValue = ParamItem(params, "Default");
    // The minimum stays unset without this item, so a field with no lower bound differs from one
    // with "Min=0".
    if (const QString minimum = ParamItem(params, "Min"); !minimum.isEmpty())
        field.minimum = minimum.toDouble();
    return field;
}

Choices ReadServerGroups(const QString& text)
{
    // Matches when the first entry of the section has a number other than zero: "=02" does, "=0"
    // does not. Excluding "[" keeps the match from running on into the next section.
    static const QRegularExpression current(R"(\[CurSrvGroup\]\s*[^=\[]*=\s*0*[1-9])");
    // The multiline option lets ^ match at the start of every line: "Group 3=North" gives the
    // value "3" and the name "North".
    static const QRegularExpression group(R"(^Group (\d+)=([^\r\n]*))", QRegularExpression::MultilineOption);
    Choices groups;
    if (text.contains(current))
        groups.push_back({"0", "Текущая группа сервера"});
    for (auto matches = group.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        groups.push_back({match.captured(1), match.captured(2)});
    }
    return groups;
}

} // namespace

QString ParamItem(const QString& params, const QString& name)
{
    // The first item of that name wins, whatever its case. Everything after the first "=" is kept,
    // so "Filter=a=b" yields "a=b". A missing item and an empty one look alike to the caller.
    for (const QString& item : params.split(';')) {
        if (SameName(item.section('=', 0, 0).trimmed(), name))
            return item.section('=', 1);
    }
    return {};
}

Choices EnumChoices(const QString& params)
{
    Choices choices;
    // "ENUM=0:Off,1:On" gives "0" shown as "Off" and "1" shown as "On". Only the first colon
    // separates, so a name may hold more; an entry without one has an empty name.
    for (const QString& item : ParamItem(params, "ENUM").split(',', Qt::SkipEmptyParts))
        choices.push_back({item.section(':', 0, 0).trimmed(), item.section(':', 1)});
    return choices;
}

const Choice* FindChoice(const Choices& choices, const QString& value)
{
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [&](const Choice& choice) { return choice.value == value; });
    // Points into the list passed in, so it is good only while that list is alive and unchanged.
    return found == choices.end() ? nullptr : &*found;
}

const std::vector<Placement>& Placements()
{
    static const std::vector<Placement> placements = {{"Region", "RegionKey"},
                                                      {"Line", "RegionKey"},
                                                      {"Substation", "RegionKey"},
                                                      {"VoltageLevel", "SubstationKey"},
                                                      {"Bay", "VoltageLevelKey"},
                                                      {"Equipment", "EquipmentContainerKey"},
                                                      {"PowerTransformerEnd", "PowerTransformerKey"},
                                                      {"RatioTapChanger", "PowerTransformerEndKey"}};
    return placements;
}

bool Schema::Load(CZevCliSes* session)
{
    // A failed load leaves the map empty, so the next call asks the server again.
    if (!m_tables.empty())
        return true;
    const auto answers =
        FetchAll(session, {TableRecords("Tables"), TableRecords("Fields"), TableRecords("FieldsType")});
    if (!answers)
        return false;
    const CTQArray& tables = *answers->at(0);
    CTQArray& fields = *answers->at(1);

    // Tables must all be in the map before the fields are read, as each field is attached to its
    // table below.
    for (const TQRData* row : tables.Records()) {
        const QString name = tables.Text(row, "nameLat");
        m_tables[name.toLower()] = {
            name, CaptionOf(tables, row), TableName(tables, tables.Text(row, "parent")), {}};
    }
    // Only this table may give up its KeyLink key: ReadField still finds rows of the other two by
    // it.
    fields.SetKeys({"pos"});
    for (const TQRData* row : fields.Records()) {
        FieldInfo field = ReadField(fields, row, tables, *answers->at(2));
        // A field whose table is not in the map is dropped.
        if (const auto table = m_tables.find(field.table.toLower()); table != m_tables.end())
            table->second.fields.push_back(std::move(field));
    }
    return !m_tables.empty();
}

const TableInfo* Schema::Find(const QString& table) const
{
    const auto found = m_tables.find(table.toLower());
    return found == m_tables.end() ? nullptr : &found->second;
}

std::vector<const TableInfo*> Schema::Chain(const QString& className) const
{
    std::vector<const TableInfo*> chain;
    // Climbs from the class to its ancestors, putting each in front. An unknown parent ends the
    // climb, and the size limit ends it if parents form a circle: with 3 tables the chain stops at
    // 3. An unknown class gives an empty chain.
    for (const TableInfo* table = Find(className); table && chain.size() < m_tables.size();
         table = Find(table->parent))
        chain.insert(chain.begin(), table);
    return chain;
}

bool Schema::Derives(const QString& className, const QString& table) const
{
    const auto chain = Chain(className);
    // Comparing addresses is enough, as the map holds one entry per name. A class derives from
    // itself; an unknown table gives null, which no chain contains, hence false.
    return std::count(chain.begin(), chain.end(), Find(table)) > 0;
}

QString Schema::Caption(const QString& className) const
{
    const TableInfo* table = Find(className);
    return table ? table->caption : className;
}

const CTQArray* Schema::Structure(CZevCliSes* session, const QString& table)
{
    if (const auto known = m_structures.find(table.toLower()); known != m_structures.end())
        return known->second.get();
    const Table structure = Fetch(session, TableStructure(table));
    // A failed or fieldless answer is not kept, so a later call fetches again.
    return structure && structure->FieldCount() > 0 ? Adopt(table, *structure) : nullptr;
}

const CTQArray* Schema::Adopt(const QString& table, const CTQArray& structure)
{
    Table& kept = m_structures[table.toLower()];
    // The first structure stays and later ones are ignored, which keeps pointers already handed
    // out valid.
    if (!kept) {
        kept = std::make_unique<CTQArray>();
        kept->CopyFrom(structure, copyStructure);
    }
    return kept.get();
}

const QHash<QString, QStringList>* Schema::Holders(CZevCliSes* session)
{
    if (!m_holders.isEmpty())
        return &m_holders;
    const auto answers = FetchAll(session, {TableRecords("Cim_Nodes"), TableRecords("Cim_Tree")});
    if (!answers)
        return nullptr;
    const CTQArray& nodes = *answers->at(0);
    const CTQArray& tree = *answers->at(1);

    for (const TQRData* node : nodes.Records()) {
        const QString name = nodes.Text(node, "className");
        // Every class gets an entry before the links are read, so one without a parent still
        // appears, with an empty list. A recursive class starts with itself as a holder.
        m_holders[name] = nodes.Bool(node, "recursive_") ? QStringList(name) : QStringList();
    }
    for (const TQRData* link : tree.Records()) {
        // Links name their ends by node key, which is turned into a class name here. A recursive
        // class A with a link to parent B ends up with the holders A and B.
        const auto classAt = [&](const char* end) {
            return nodes.Text(nodes.Find(tree.Text(link, end)), "className");
        };
        m_holders[classAt("ChildNode")] << classAt("ParentNode");
    }
    return &m_holders;
}

const Choices* Schema::FetchServerGroups(CZevCliSes* session)
{
    // An answer without any groups leaves the list empty, so the next call asks again.
    if (m_serverGroups.empty()) {
        const auto text = FetchBytes(session, {"SRV_GROUPS_INFO", {}});
        if (!text)
            return nullptr;
        m_serverGroups = ReadServerGroups(FromWin1251(text->constData()));
    }
    return &m_serverGroups;
}

} // namespace passport
