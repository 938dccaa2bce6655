// Enters the flagged records of a block into a draft.
#include "Block.h"
#include "Failure.h"

namespace server {
namespace {

struct Update {
    const Table* table = nullptr;
    CTQArray records;
    std::vector<const Column*> columns; // by the position in `records`; null where the table has none
};

// Matches fields to columns by name, once for the whole table. An unknown field still takes its
// slot as a null, so that indexes in `columns` stay equal to field positions.
void Unpack(Update& update, const Model& model, const WireRequest& request)
{
    update.table = &model.At(request.name);
    if (!update.records.Unpack(request.data))
        throw BadRequest(QString("записи таблицы %1 повреждены").arg(QString(request.name)));
    for (int position = 0; position < update.records.FieldCount(); ++position)
        update.columns.push_back(update.table->Find(update.records.FieldName(position)));
}

// The first match decides: a record flagged both inserted and deleted counts as deleted, one
// flagged inserted and updated as inserted.
TQRecordFlag Operation(const TQRData* record)
{
    for (const TQRecordFlag flag : {recDelete, recInsert, recUpdate})
        if (TQRGetFlags(record) & flag)
            return flag;
    throw BadRequest("запись не помечена как новая, изменённая или удалённая");
}

// An empty optional is the refusal; a null inside it is a fitted value like others.
QVariant Fitted(const Column& column, const QVariant& value)
{
    if (const std::optional<QVariant> fitted = column.Fit(value))
        return *fitted;
    throw BadRequest(QString("значение «%1» не подходит для поля %2").arg(value.toString(), column.Path()));
}

// An update passes `markedOnly` and so leaves unmarked fields as they are; an insertion takes each
// known field that was sent. A field the table lacks is refused when it is marked and holds a
// value, and is otherwise skipped.
void SetValues(Draft& draft, const Update& update, const TQRData* record, const QString& key, bool markedOnly)
{
    for (int position = 0; position < int(update.columns.size()); ++position) {
        const Column* column = update.columns[position];
        const bool marked = update.records.IsMarked(record, position);
        if (!column && marked && !update.records.IsNull(record, position))
            throw BadRequest(QString("в таблице %1 нет поля %2")
                                 .arg(QString(update.table->name), update.records.FieldName(position)));
        // Position 0 is the key, which Enter has already used to name the record.
        if (column && column->position > 0 && (marked || !markedOnly))
            draft.Set(*column, key, Fitted(*column, update.records.Value(record, position)));
    }
}

void Enter(Draft& draft, const Update& update, const TQRData* record, TQRecordFlag operation)
{
    const Table& table = *update.table;
    const QString key = Fitted(table.columns.front(), update.records.Value(record, "KeyLink")).toString();
    if (key.isEmpty())
        throw BadRequest(QString("у записи таблицы %1 нет ключа").arg(QString(table.name)));
    // Comes before the test for existence, because deleting a record that is gone is no failure.
    if (operation == recDelete) {
        draft.Delete(table, key);
        return;
    }
    const bool inserts = operation == recInsert;
    // One comparison finds both conflicts: an insertion whose key exists (true == true) and an
    // update whose key does not (false == false).
    if (draft.Exists(table, key) == inserts)
        throw Failure{QString(inserts ? "запись %1 %2 уже есть" : "записи %1 %2 больше нет")
                          .arg(QString(table.name), key)};
    if (inserts)
        draft.Insert(table, key);
    SetValues(draft, update, record, key, !inserts);
}

} // namespace

void ReadUpdates(Draft& draft, const QVector<WireRequest>& updates)
{
    // Every table is unpacked before the first record is entered, so a damaged one is refused
    // while the draft is still untouched.
    std::deque<Update> unpacked;
    for (const WireRequest& request : updates)
        Unpack(unpacked.emplace_back(), draft.model, request);

    // One pass for each operation makes the outcome independent of the block's order.
    for (const TQRecordFlag operation : {recInsert, recUpdate, recDelete})
        for (const Update& update : unpacked)
            for (const TQRData* record : update.records.Records())
                if (Operation(record) == operation)
                    Enter(draft, update, record, operation);
}

} // namespace server
