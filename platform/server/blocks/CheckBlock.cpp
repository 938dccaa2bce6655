// The rules that the model must keep after a block. Only what the block touched is looked at.
#include "Block.h"
#include "Depths.h"
#include "Failure.h"

namespace server {
namespace {

// Tests each change of a block against the rules on class rows, references, parents, signal
// numbers and the description of the tables. CheckBlock runs the checks in turn for one change
// after another, and the first broken rule throws through Require, which refuses the whole block.
// The checks read through the Draft, so they judge the state that the block would leave, and the
// order of the changes within it does not matter. One Depths serves the whole run, so that shared
// chains of parents are not walked again.
void Require(bool holds, const Change& change, const char* complaint)
{
    if (!holds)
        throw Failure{change.Name() + ": " + complaint};
}

void CheckClassRows(const Draft& draft, const Change& change)
{
    const Model& model = draft.model;
    if (!change.table->Is(model.objects))
        return;
    const bool isRoot = change.table == model.objects;
    if (change.Adds()) {
        // A row may be added only to a table that the object's class is built on, and then each
        // table in the chain of that class must have a row under the same key.
        const Table* table = draft.ClassOf(change.key);
        Require(table && table->Is(change.table), change, "запись не принадлежит объекту подходящего класса");
        for (const Table* link : table->chain)
            Require(draft.Exists(*link, change.key), change, "у объекта есть не все записи его класса");
    } else if (change.Deletes()) {
        // Deleting one row of an object obliges the block to delete all its others, so no part is
        // left behind.
        for (const Part& part : model.PartsOf(change.key))
            Require(!draft.Exists(*part.table, change.key), change, "объект удалён не целиком");
    } else if (isRoot) {
        // This comes after the branch for added rows, because Alters is true for every column of a
        // new row and would forbid new objects.
        Require(!change.Alters(*model.className), change, "класс объекта нельзя изменить");
    }
}

void CheckReferences(const Draft& draft, const Change& change)
{
    // An empty reference is allowed. The target may be added by the same block, but must not be
    // deleted by it.
    for (const Column& column : change.table->columns)
        if (column.target && change.Wrote(column) && change.New(column).isValid())
            Require(draft.Exists(*column.target, change.New(column).toString()), change,
                    "ссылка на несуществующую запись в поле " + column.name);
    if (change.Deletes())
        for (const Column* column : change.table->referrers)
            Require(draft.KeysWith(*column, change.key).isEmpty(), change,
                    "на удаляемую запись ссылается таблица " + column->table->name);
}

void CheckPlace(const Draft& draft, const Change& change, Depths& depths)
{
    // An object's class decides which column holds its parent; a row outside the object tables is
    // ruled by its own table.
    const Table* table = change.table->Is(draft.model.objects) ? draft.ClassOf(change.key) : change.table;
    const Column* link = table ? table->parentLink : nullptr;
    // The link may lie in another table of the class's chain. The place is then checked with the
    // change to that table's row, not with this one.
    if (!link || link->table != change.table || !change.Alters(*link))
        return;
    const QString parent = change.New(*link).toString();
    if (parent.isEmpty()) {
        Require(table->mayStandAlone, change, "не указан родитель");
        return;
    }
    const Table* holder = draft.ClassOf(parent);
    Require(holder && table->holders.contains(holder), change, "родитель не может содержать этот класс");
    // With A under B and B under A, the walk from B goes to A and meets B again, which is still
    // marked circular.
    Require(depths.Of(parent) != Depths::circular, change, "объект вложен сам в себя");
}

void CheckNumber(const Draft& draft, const Change& change)
{
    const Column& locId = *draft.model.locId;
    // The changed row finds itself, so one key is the normal case and two are a clash. An empty
    // number finds none and may be shared.
    if (change.table == locId.table && change.Alters(locId))
        Require(draft.KeysWith(locId, change.New(locId)).size() <= 1, change, "номер сигнала уже занят");
}

bool DescribesSchema(const Model& model, const QString& key)
{
    for (const Table& table : model.Tables())
        for (const Column& column : table.columns)
            if (key == table.descriptionKey || key == column.descriptionKey || key == column.typeKey)
                return true;
    return false;
}

// The file is opened by these rows, so only their captions and parameters may change.
void CheckDescriptions(const Draft& draft, const Change& change)
{
    static const QHash<QByteArray, QByteArrayList> fixedColumns = {
        {"Tables", {"nameLat", "parent"}},
        {"Fields", {"TablesKey", "nameLat", "pos", "FieldsTypeKey", "RefTablesKey"}},
        {"FieldsType", {"nameLoc"}},
    };
    // A table that is not listed gives an empty list and passes. Deletes is asked separately,
    // because Alters compares no columns once the row is gone.
    for (const QByteArray& name : fixedColumns.value(change.table->name))
        if (change.Deletes() || change.Alters(change.table->At(name)))
            Require(!DescribesSchema(draft.model, change.key), change, "структуру таблиц нельзя изменить");
}

} // namespace

void CheckBlock(const Draft& draft)
{
    // Depths keeps its results, which holds only as long as the draft does not change during the
    // check.
    Depths depths([&draft](const QString& key) { return draft.ParentOf(key); });
    for (const Change* change : draft.Changes()) {
        CheckClassRows(draft, *change);
        CheckReferences(draft, *change);
        CheckPlace(draft, *change, depths);
        CheckNumber(draft, *change);
        CheckDescriptions(draft, *change);
    }
}

} // namespace server
