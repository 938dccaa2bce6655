// The request "NestedItems": everything below an object, as a table of equipment and one of measurements.
#include "Failure.h"
#include "Requests.h"

#include <QtEndian>

namespace server {
namespace {

// AddContent walks down from a container, Add writes a row for each object it finds, and Pack
// joins the two tables. `m_seen` is shared by all containers of a request, so an object reachable
// from two of them is listed once, under the owner that came to it first.
class NestedAnswer {
public:
    explicit NestedAnswer(const Model& model);

    void AddContent(const QString& container);
    QByteArray Pack() const;

private:
    void Add(const Parts& parts, const QString& owner);

    const Model& m_model;
    CTQArray m_equipment;
    CTQArray m_measurements;
    QSet<QString> m_seen; // a file edited by hand may hold a circle
};

NestedAnswer::NestedAnswer(const Model& model) : m_model(model)
{
    // These five fields are common to both tables. CopyParts fills fields by name, so the names
    // chosen here decide what is taken from the model.
    for (CTQArray* table : {&m_equipment, &m_measurements})
        table->AddFields({{"KeyLink", fldChar},
                          {"_owner", fldChar},
                          {"_filter", fldInt32},
                          {"ClassName", fldMemo},
                          {"name_", fldMemo}});
    m_equipment.AddFields({{"BaseVoltageKey", fldChar}, {"normalyInService", fldBool}});
    m_measurements.AddFields({{"locId", fldInt32},
                              {"MeasurementCategoryKey", fldChar},
                              {"work_", fldBool},
                              {"MeasurementArchGroupKey", fldChar},
                              {"primaryLocId", fldInt32},
                              {"TerminalKey", fldChar},
                              {"_TypeKey", fldChar}});
    m_equipment.KeyAdd("KeyLink");
    m_measurements.KeyAdd("KeyLink");
}

void NestedAnswer::AddContent(const QString& container)
{
    // A queue, so the walk goes level by level. With B in A and C in B it holds A, then B, then C,
    // and the rows name A and B as owners. The starting container gets no row of its own unless a
    // circle leads back to it.
    QStringList owners{container};
    while (!owners.isEmpty()) {
        const QString owner = owners.takeFirst();
        // Terminals have a parent link as well, but are kept out of the answer.
        for (const Column* link : m_model.ParentLinks()) {
            if (link->table == m_model.terminals)
                continue;
            for (const TQRData* record : link->RecordsWith(owner)) {
                const QString key = link->table->KeyOf(record);
                const Parts parts = m_model.PartsOf(key, {link->table, record});
                // Ends a circle: if A holds B and B holds A, the walk from A lists B, then A with
                // the owner B, then meets B again and stops.
                if (parts.empty() || m_seen.contains(key))
                    continue;
                m_seen << key;
                Add(parts, owner);
                // Nothing is looked for below a measurement.
                if (link->table != m_model.measurements)
                    owners << key;
            }
        }
    }
}

void NestedAnswer::Add(const Parts& parts, const QString& owner)
{
    const Part& own = parts.back();
    CTQArray& table = own.table->Is(m_model.measurements) ? m_measurements : m_equipment;
    TQRData* record = table.NewRecord();
    // The copy comes first, so that the fields set below have the last word.
    CopyParts(table, record, parts);
    table.Set(record, "_owner", owner);
    table.Set(record, "_filter", 1);
    // The type's column is named differently from class to class, hence the match by ending.
    // Should several columns match, the last one decides.
    for (const Column& column : own.table->columns)
        if (column.name.endsWith("TypeKey"))
            table.Set(record, "_TypeKey", column.Value(own.record));
    // A bay is shown with the voltage of the object that holds it.
    if (own.table->name == "Bay")
        table.Set(record, "BaseVoltageKey", ValueOf(m_model.PartsOf(owner), "BaseVoltageKey"));
    table.RecPost(record);
}

// The offset of the second table, then the two tables.
QByteArray NestedAnswer::Pack() const
{
    // Four bytes are reserved for the offset and filled in once the size is known: a first table
    // of 100 bytes gives 104, counted from the start of the payload.
    QByteArray payload = QByteArray(sizeof(qint32), 0) + m_equipment.Pack();
    qToLittleEndian<qint32>(payload.size(), payload.data());
    return payload + m_measurements.Pack();
}

} // namespace

QByteArray NestedItems(const Model& model, const QByteArray& filter)
{
    CTQArray items;
    if (!items.Unpack(filter))
        throw BadRequest("фильтр повреждён");
    NestedAnswer answer(model);
    for (const TQRData* item : items.Records()) {
        if (items.Int(item, "typ") != 0)
            throw BadRequest("фильтр может называть только контейнеры");
        // An item without a key is skipped; a filter with no items gives two tables without rows.
        if (const QString container = items.Text(item, "dat"); !container.isEmpty())
            answer.AddContent(container);
    }
    return answer.Pack();
}

} // namespace server
