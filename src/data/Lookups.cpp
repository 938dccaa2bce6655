// Look-ups in the window's tables.
#include "Lookups.h"

#include "CimClasses.h"

#include <QSet>

#include <cmath>

namespace {

// Answers questions about classes, tables, fields, voltages and terminals from the tables passed
// in, keeping no state of its own. Many look-ups run in a chain: a name leads to a record, and a
// key in that record leads to a record in another table. Several functions write an output
// argument only on success, so the caller's initial value stands otherwise. The constants here are
// key numbers for searching: the first two belong to the class tree, the third to the base
// voltages, which is why two of them are 1.
constexpr int ByParentNode = 0;
constexpr int ByChildNode = 1;
constexpr int ByNominalVoltage = 1;

TQRData* Named(const CTQArray& table, const QString& name)
{
    // An empty name counts as not found, without a search.
    return name.isEmpty() ? nullptr : table.Seek(ByName, {name});
}

// The classes at the other end of a class's links in the class tree.
std::vector<TQRData*> LinkedClasses(const TQRData* cimNode, const CTQArray& cimNodes, const CTQArray& cimTree,
                                    int key, const char* otherEnd)
{
    std::vector<TQRData*> classes;
    if (cimNode)
        for (TQRData* link : cimTree.Run(key, cimNodes.Text(cimNode, "KeyLink")))
            if (TQRData* other = cimNodes.Find(cimTree.Text(link, otherEnd)))
                classes.push_back(other);
    return classes;
}

} // namespace

QString ParseParam(const QString& text, const QString& name)
{
    const int start = text.indexOf(name + '=', 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    // The value ends at the next semicolon or at the end of the text.
    const QString value = text.mid(start + name.size() + 1).section(';', 0, 0);
    // From a=10";b=2 the value of a is 10, cut at the quote. A value with a comma is taken to be a
    // list and keeps its quotes.
    return value.contains(',') ? value : value.section('"', 0, 0);
}

bool ItIsEquipm(const QString& className, const CTQArray& cimNodes)
{
    return Named(cimNodes, className);
}

bool HasTerminals(const QString& className, const CTQArray& cimNodes, int* terminals)
{
    const int count = int(cimNodes.Int(Named(cimNodes, className), "terminals"));
    // The caller's number stays as it was for a class without terminals.
    if (count != 0 && terminals)
        *terminals = count;
    return count != 0;
}

bool HasAsset(const QString& className, const CTQArray& cimNodes)
{
    return !SameName(className, "Region") && ItIsEquipm(className, cimNodes);
}

QString GetNameFieldParent(const QString& className, const CTQArray& cimNodes)
{
    return cimNodes.Text(Named(cimNodes, className), "filterField");
}

QString GetParentsEquipm(const QString& className, const CTQArray& cimNodes, const CTQArray& cimTree)
{
    const TQRData* cimNode = Named(cimNodes, className);
    QStringList parents;
    // A recursive class may lie within its own kind, so it is listed as its own parent, ahead of
    // the others.
    if (cimNodes.Bool(cimNode, "recursive_"))
        parents << className;
    for (TQRData* parent : LinkedClasses(cimNode, cimNodes, cimTree, ByChildNode, "ParentNode"))
        parents << cimNodes.Text(parent, "className");
    return parents.join(',');
}

bool GetChildsEquipm(const QString& className, const CTQArray& cimNodes, const CTQArray& cimTree,
                     QStringList& children, bool withTerminals)
{
    const TQRData* cimNode = Named(cimNodes, className);
    for (TQRData* child : LinkedClasses(cimNode, cimNodes, cimTree, ByParentNode, "ChildNode")) {
        children << cimNodes.Text(child, "className");
        // Turns the entry into a pair such as Breaker,2.
        if (withTerminals)
            children.last() += ',' + QString::number(cimNodes.Int(child, "terminals"));
    }
    // Tells whether a class was given at all, not whether children were found; the list shows
    // that.
    return !className.isEmpty();
}

void GetTablesType(const QStringList& items, const CTQArray& tables, const CTQArray& tablesType,
                   QStringList& grouped)
{
    for (const QString& item : items) {
        // Empty parts are skipped, so the name is found even when the item starts with a comma.
        const TQRData* table = Named(tables, item.section(',', 0, 0, QString::SectionSkipEmpty));
        const QString caption =
            tablesType.Text(tablesType.Find(tables.Text(table, "TablesTypeKey")), "nameLoc");
        // The whole item is kept behind its caption. Items whose table or caption cannot be found
        // are left out.
        if (!caption.isEmpty())
            grouped << caption + ',' + item;
    }
}

bool GetParentTblKey(const CTQArray& tables, const QString& table, QString& parentKey, bool byKey)
{
    // GetListNamesOfTableParents passes one string as both table and parentKey, so table must not
    // be read again once parentKey is written.
    const TQRData* record = byKey ? tables.Find(table) : Named(tables, table);
    if (tables.IsNull(record, "parent"))
        return false;
    parentKey = tables.Text(record, "parent");
    return true;
}

QString GetNameTblByKey(const CTQArray& tables, const QString& key)
{
    return tables.Text(tables.Find(key), "nameLat");
}

void GetListNamesOfTableParents(const CTQArray& tables, const QString& tableName, QStringList& names)
{
    if (tableName.isEmpty())
        return;
    names << tableName;

    // Starting with the table's own key stops the walk when the parents form a ring.
    QSet<QString> seen{tables.Text(Named(tables, tableName), "KeyLink")};
    QString key = tableName;
    // The first step looks the table up by name; from then on the string holds a key.
    for (bool byKey = false; GetParentTblKey(tables, key, key, byKey) && !seen.contains(key); byKey = true) {
        seen << key;
        // A parent without a name is left out of the list, but the climb continues past it.
        if (const QString name = GetNameTblByKey(tables, key); !name.isEmpty())
            names << name;
    }
}

TQRData* GetFldRec(const CTQArray& fields, const CTQArray& tables, const QString& tableName,
                   const QString& fieldName)
{
    const TQRData* table = Named(tables, tableName);
    // Field names are looked up within their table, so the search needs the table's key as well as
    // the name.
    return table ? fields.Seek(ByName, {tables.Text(table, "KeyLink"), fieldName}) : nullptr;
}

QString GetTypeField(const CTQArray& fields, const CTQArray& tables, const CTQArray& fieldTypes,
                     const QString& tableName, const QString& fieldName)
{
    const QString typeKey = fields.Text(GetFldRec(fields, tables, tableName, fieldName), "FieldsTypeKey");
    return fieldTypes.Text(fieldTypes.Find(typeKey), "nameLoc");
}

bool GetValueBaseVoltageByKey(const CTQArray& baseVoltages, const QString& key, double& voltage)
{
    const TQRData* record = baseVoltages.Find(key);
    if (record)
        voltage = baseVoltages.Real(record, "nominalVoltage");
    return record;
}

bool GetKeyBaseVoltageByValue(const CTQArray& baseVoltages, double nominal, QString& key)
{
    // Searches for the nominal value itself, not for the nearest one.
    const TQRData* record = baseVoltages.Seek(ByNominalVoltage, {nominal});
    if (record)
        key = baseVoltages.Text(record, "KeyLink");
    return record;
}

QString GetServerGroup(const QString& number, const QStringList& groups)
{
    // Going through a number drops leading zeros, so "007" looks for "7=". The equals sign keeps 7
    // from matching a group that starts with 70.
    const QString prefix = QString::number(number.toInt()) + '=';
    for (const QString& group : groups)
        if (group.startsWith(prefix))
            return group.mid(prefix.size());
    return {};
}

int compDoubleOb(const void* a, const void* b)
{
    double wholeA, wholeB;
    const double fractionA = std::modf(*static_cast<const double*>(a), &wholeA);
    const double fractionB = std::modf(*static_cast<const double*>(b), &wholeB);
    const int whole = int(wholeA - wholeB);
    // Whole parts decide first; fractions are compared in hundredths, cut toward zero. For 1.5 and
    // 1.25 the result is 25, and fractions less than 0.01 apart count as equal.
    return whole != 0 ? whole : int((fractionA - fractionB) * 100);
}

bool CheckAgregatedMeas(const TQRData* record, const CTQArray& measurements, const CTQArray& archiveGroups,
                        int* primaryLocId)
{
    const qint64 primary = measurements.Int(record, "primaryLocId");
    if (primary == 0)
        return false;
    // Written before the group is examined, so the caller gets the number even if the result is
    // then false.
    if (primaryLocId)
        *primaryLocId = int(primary);
    const TQRData* group = archiveGroups.Find(measurements.Text(record, "MeasurementArchGroupKey"));
    return archiveGroups.Bool(group, "aggregatedData");
}

int GetCountPowerTransfEnds(const CTQArray& ends, const QString& transformerKey)
{
    // Without the test for an empty key, windings that have no transformer could be counted as
    // belonging to one.
    return transformerKey.isEmpty() ? 0 : int(ends.Run(ByParent, transformerKey).size());
}

QString GetTerminalByKey(const CTQArray& ends, const QString& endKey, int& endNumber)
{
    const TQRData* winding = ends.Find(endKey);
    // An unknown winding leaves endNumber as the caller set it.
    if (winding)
        endNumber = int(ends.Int(winding, "endNumber"));
    return ends.Text(winding, "TerminalKey");
}

bool GetTerminalKeyByKeyLink(const QString& equipmentKey, QString& terminalKey, int number,
                             const CTQArray& terminals, QStringList* list)
{
    bool found = false;
    for (TQRData* terminal : terminals.Run(ByParent, equipmentKey)) {
        // A terminal without a number can neither match nor be labelled, so it is missing from the
        // list too.
        if (terminals.IsNull(terminal, "sequencenumber"))
            continue;
        const qint64 sequenceNumber = terminals.Int(terminal, "sequencenumber");
        const QString key = terminals.Text(terminal, "KeyLink");
        // The loop goes on after a match because the list is to hold all numbered terminals. If
        // two share the number, the later one's key is returned.
        if (sequenceNumber == number) {
            terminalKey = key;
            found = true;
        }
        // Terminal 2 with key K is listed as T2=K.
        if (list)
            *list << QString("T%1=%2").arg(sequenceNumber).arg(key);
    }
    return found;
}
