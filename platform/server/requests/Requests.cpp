// The named requests, and the answers of those that are about tables.
#include "Requests.h"

#include "Failure.h"
#include "Win1251.h"

namespace server {
namespace {

// One column of each name, in the order of arrival.
class ColumnList {
public:
    // The first column of a name wins; the key, which the tables of a chain share, thus appears
    // once. Pointers are kept, so the columns must belong to the model and not be temporaries.
    void Add(const Column& column)
    {
        if (m_names.contains(column.name))
            return;
        m_names << column.name;
        m_columns.push_back(&column);
    }

    // Goes from the table towards its base, so a class's own columns stand before the inherited
    // ones.
    void AddInherited(const Table& table)
    {
        for (const Table* link = &table; link; link = link->base)
            for (const Column& column : link->columns)
                Add(column);
    }

    // Values are matched to the columns by name. Rows of different classes therefore fit one
    // table, and a column that a row's class lacks stays null.
    QByteArray PackRows(const std::vector<Parts>& rows) const
    {
        CTQArray answer;
        GiveStructure(answer, m_columns);
        for (const Parts& parts : rows)
            AddParts(answer, parts);
        return answer.Pack();
    }

private:
    QSet<QByteArray> m_names;
    std::vector<const Column*> m_columns;
};

// Builds each record's parts along the table's chain. The record itself is at hand; the rows of
// the other tables are found by the key they share with it.
std::vector<Parts> Joined(const Table& table, const std::vector<TQRData*>& records)
{
    std::vector<Parts> rows;
    for (const TQRData* record : records) {
        Parts& parts = rows.emplace_back();
        for (const Table* link : table.chain)
            parts.push_back({link, link == &table ? record : link->Record(table.KeyOf(record))});
    }
    return rows;
}

// The data is a table name, optionally followed by columns: "T,a,b" gives a and b, while "T" gives
// every column including inherited ones. A split yields at least one item, so taking the first is
// possible even with empty data.
QByteArray TableRecords(const Model& model, const QByteArray& data)
{
    QByteArrayList names = data.split(',');
    const Table& table = model.At(names.takeFirst());
    ColumnList columns;
    for (const QByteArray& name : qAsConst(names))
        columns.Add(table.At(name));
    if (names.isEmpty())
        columns.AddInherited(table);
    return columns.PackRows(Joined(table, table.rows.Records()));
}

QByteArray TableStructure(const Model& model, const QByteArray& name)
{
    CTQArray answer;
    GiveStructure(answer, model.At(name));
    return answer.Pack();
}

// Text that is not an integer gives an empty key.
QString KeyOfNumber(const Model& model, const QString& number)
{
    bool ok = false;
    const int locId = number.toInt(&ok);
    return ok ? model.measurements->KeyOf(model.measurements->rows.Seek(model.locId->key, {locId}))
              : QString();
}

QByteArray RecByKeyLink(const Model& model, const QByteArray& data)
{
    QStringList keys = QString::fromUtf8(data).split(',');
    // An item such as "#12" means the measurement with the number 12; others are keys already.
    for (QString& key : keys)
        if (key.startsWith('#'))
            key = KeyOfNumber(model, key.mid(1));
    // Done after numbers have become keys, so a measurement asked for both ways gives one row.
    keys.removeDuplicates();

    ColumnList columns;
    std::vector<Parts> rows;
    // Added ahead of the loop, so the key is the first column and the answer has a structure even
    // when no object is found.
    columns.Add(model.objects->columns.front());
    for (const QString& key : qAsConst(keys)) {
        // Unknown keys are passed over; the rest keep the order of the request, and each new class
        // widens the table.
        const Parts parts = model.PartsOf(key);
        if (parts.empty())
            continue;
        columns.AddInherited(*parts.back().table);
        rows.push_back(parts);
    }
    return columns.PackRows(rows);
}

// The request is itself a packed table whose first record holds the table's name, the number of
// one of its keys and the value to seek. A second value, `fld_1`, is refused: the search is by a
// single one.
QByteArray RecByKey(const Model& model, const QByteArray& data)
{
    CTQArray request;
    const TQRData* record = request.Unpack(data) ? request.First() : nullptr;
    if (request.IsNull(record, "idxnum") || !request.Field("fld_0") || request.Field("fld_1"))
        throw BadRequest("нужны имя таблицы, номер ключа и одно значение");
    const Table& table = model.At(request.Text(record, "tblname").toUtf8());
    const qint64 key = request.Int(record, "idxnum");
    // Checked while still 64 bits wide, so a huge number cannot be cut down to a valid one by the
    // conversion to int below.
    if (key < 0 || key >= TQAKeyCount(table.rows.table))
        throw BadRequest(QString("в таблице %1 нет ключа %2").arg(QString(table.name)).arg(key));
    ColumnList columns;
    columns.AddInherited(table);
    return columns.PackRows(Joined(table, table.rows.Run(int(key), request.Value(record, "fld_0"))));
}

// A client reads a section up to the next one, hence the last line.
QByteArray ServerGroupsInfo(const Model& model, const QByteArray&)
{
    const CTQArray& groups = model.At("ServerGroups").rows;
    // The map sorts groups by number, whatever their order in the table; of two with one number,
    // the later stays.
    QMap<qint64, QString> lines;
    // Stays 0 when no group is flagged as current; with several flagged, the last one read counts.
    qint64 current = 0;
    for (const TQRData* group : groups.Records()) {
        const qint64 number = groups.Int(group, "number");
        lines[number] = QString("Group %1=%2\r\n").arg(number).arg(groups.Text(group, "name_"));
        if (groups.Bool(group, "isCurrent"))
            current = number;
    }
    // The names are filled in last, so a "%1" inside one is left alone. Groups 2 and 1, with 2
    // current, give Number=2 and then the entries for 1 and 2.
    return ToWin1251(QString("[CurSrvGroup]\r\nNumber=%1\r\n[Groups]\r\n%2[End]\r\n")
                         .arg(current)
                         .arg(QStringList(lines.values()).join("")));
}

} // namespace

QByteArray AnswerRequest(const Model& model, const QByteArray& name, const QByteArray& data)
{
    static const QHash<QByteArray, QByteArray (*)(const Model&, const QByteArray&)> requests = {
        {"TableRecords", TableRecords}, {"TableStructure", TableStructure},
        {"RecByKeyLink", RecByKeyLink}, {"RecByKey", RecByKey},
        {"NestedItems", NestedItems},   {"SRV_GROUPS_INFO", ServerGroupsInfo},
        {"ObjectHint", ObjectHint},     {"LiteModel", LiteModel},
    };
    // The lookup gives a null pointer for an unlisted name. Names must match exactly, including
    // case.
    if (const auto answer = requests.value(name))
        return answer(model, data);
    throw BadRequest(QString("неизвестный запрос %1").arg(QString(name)));
}

// Parts are copied in order, so a later one overrides an earlier one under the same name. Nulls
// are skipped and therefore do not wipe out a value already copied.
void CopyParts(CTQArray& array, TQRData* record, const Parts& parts)
{
    for (const Part& part : parts) {
        for (const Column& column : part.table->columns) {
            TQRVar value;
            part.table->rows.GetVal(part.record, column.position, value);
            if (!value.isNull)
                array.SetVal(record, column.name.constData(), value);
        }
    }
}

void AddParts(CTQArray& array, const Parts& parts)
{
    TQRData* record = array.NewRecord();
    CopyParts(array, record, parts);
    array.RecPost(record);
}

} // namespace server
