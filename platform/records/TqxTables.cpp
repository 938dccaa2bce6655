// The library's calls on tables, keys and whole records.
#include "TqTable.h"

#include <QList>

namespace {

// Empty when a name is not one of the table's fields.
std::vector<TQField> KeyFields(const TQArray* array, const TQKeyDesc& key)
{
    std::vector<TQField> fields;
    // The search for the NUL ends one short of the array's size, so a list that fills the array is
    // still read within it.
    const QByteArray names(key.fields, int(qstrnlen(key.fields, sizeof key.fields - 1)));
    // The order of the names is the order of the key's fields: "A;B" gives A, then B. One unknown
    // name discards those already found.
    for (const QByteArray& name : names.split(';')) {
        const TQField* field = TQRFldByName(array, name.constData());
        if (!field)
            return {};
        fields.push_back(*field);
    }
    return fields;
}

} // namespace

// The caller owns the new table and gives it back through TQADestroy. The second argument has no
// effect.
int TQACreate(TQArray** array, int)
{
    if (!array)
        return tqBadArgument;
    *array = new TQArray;
    return tqOk;
}

int TQADestroy(TQArray* array)
{
    const int status = array ? tqOk : tqNoTable;
    delete array;
    return status;
}

int TQAFldAdd(TQArray* array, int count, const TQFieldDesc* fields)
{
    if (!array)
        return tqNoTable;
    // A count of 0 needs no descriptions. A negative count is refused here, before size_t would
    // turn it into a huge one.
    const bool given = count == 0 || (count > 0 && fields);
    return given && array->AddFields(fields, size_t(count)) ? tqOk : tqBadArgument;
}

int TQAKeyAdd(TQArray* array, int count, const TQKeyDesc* keys)
{
    if (!array)
        return tqNoTable;
    if (count < 0 || (count > 0 && !keys))
        return tqBadArgument;
    // All descriptions are tried before the first key is added, so one with an unknown field
    // leaves the table's keys as they were.
    for (int i = 0; i < count; ++i) {
        if (KeyFields(array, keys[i]).empty())
            return tqNoField;
    }
    for (int i = 0; i < count; ++i)
        array->AddKey(KeyFields(array, keys[i]), keys[i].options);
    return tqOk;
}

int TQAKeyDel(TQArray* array, int key)
{
    if (!tq::KeyOf(array, key))
        return tqBadArgument;
    // The keys behind the deleted one move down: after key 1 of 0, 1 and 2 is deleted, the former
    // key 2 answers to 1.
    array->keys.erase(array->keys.begin() + key);
    return tqOk;
}

int TQAClearAll(TQArray* array)
{
    if (!array)
        return tqNoTable;
    // Only the content is exchanged for that of a fresh table; the TQArray object stays, and so
    // does the caller's pointer to it.
    TQArray empty;
    array->ReplaceBy(empty);
    return tqOk;
}

int TQAClearRec(TQArray* array)
{
    if (!array)
        return tqNoTable;
    array->ClearRecords();
    return tqOk;
}

int TQAClearKey(TQArray* array)
{
    if (!array)
        return tqNoTable;
    array->keys.clear();
    return tqOk;
}

int TQACopy(TQArray* target, const TQArray* source, int mode)
{
    if (!target || !source)
        return tqNoTable;
    if (mode != copyStructure && mode != copyRecords && mode != copyChanges)
        return tqBadArgument;
    // The copy is finished aside before the target is touched, so the source is no longer read
    // when the target changes, even if both are the same table.
    TQArray copy;
    copy.fields = source->fields;
    for (const auto& key : source->keys)
        copy.AddKey(key->Fields(), key->options);
    // copyStructure ends with the fields and keys. The other two modes both take the records and
    // differ only in whether their changes survive.
    if (mode != copyStructure) {
        for (const TQRData& original : source->records) {
            // The new record is made for the copy, because a record leads back to its table
            // through its array pointer.
            auto record = std::make_unique<TQRData>(&copy);
            record->CopyContent(original);
            if (mode != copyChanges)
                record->DropChanges();
            copy.Store(std::move(record));
        }
    }
    target->ReplaceBy(copy);
    return tqOk;
}

int TQARecSort(TQArray* array, int key)
{
    tq::Key* found = tq::KeyOf(array, key);
    if (!found)
        return tqBadArgument;
    array->Sort(*found);
    return tqOk;
}

int TQAKeySetOptions(TQArray* array, int key, int options)
{
    tq::Key* found = tq::KeyOf(array, key);
    if (!found)
        return tqBadArgument;
    // The options are replaced as a whole. To alter a part of them, read them with TQAKeyOptions
    // first and pass the combined value.
    found->options = options;
    return tqOk;
}

// An unknown key gives 0, which looks the same as a key whose options are 0.
int TQAKeyOptions(const TQArray* array, int key)
{
    const tq::Key* found = tq::KeyOf(array, key);
    return found ? found->options : 0;
}

int TQAFldCount(const TQArray* array)
{
    return array ? int(array->fields.size()) : 0;
}

int TQAKeyCount(const TQArray* array)
{
    return array ? int(array->keys.size()) : 0;
}

// The key only has to exist: the count is that of all the table's records, whichever key is asked
// about, and an unknown key gives 0.
int TQARecCount(const TQArray* array, int key)
{
    return tq::KeyOf(array, key) ? int(array->records.size()) : 0;
}

TQRData* TQARecNew(TQArray* array)
{
    return array ? array->NewDraft(nullptr) : nullptr;
}

TQRData* TQARecEdit(TQRData* record)
{
    return record ? record->array->CopyForEdit(*record) : nullptr;
}

int TQARecPost(TQRData* record, TQRData** posted)
{
    TQRData* stored = record ? record->array->Post(*record) : nullptr;
    // The caller's pointer is set on failure too, to null, so it does not keep an earlier value.
    if (posted)
        *posted = stored;
    return stored ? tqOk : tqBadArgument;
}

int TQARecDel(TQRData* record)
{
    if (!record)
        return tqBadArgument;
    record->array->Delete(*record);
    return tqOk;
}

TQRData* TQARecSeekV(const TQArray* array, int key, const TQRVar* values, int* position)
{
    // The full number of the key's fields is passed on, so the caller must supply that many
    // values; a search by the first few is not possible here.
    if (const tq::Key* found = tq::KeyOf(array, key))
        return found->Seek(values, found->Fields().size(), position);
    if (position)
        *position = 0;
    return nullptr;
}

TQRData* TQARec(const TQArray* array, int key, int position)
{
    const tq::Key* found = tq::KeyOf(array, key);
    return found ? found->At(position) : nullptr;
}

TQArray* TQRRecArray(const TQRData* record)
{
    return record ? record->array : nullptr;
}

int TQRSetFlags(TQRData* record, int flags)
{
    // Only 0 to 255 survive the cast unchanged. 256 would become 0 and -1 would become 255, so
    // both are refused instead of being cut down.
    if (!record || flags != uint8_t(flags))
        return tqBadArgument;
    record->flags = uint8_t(flags);
    return tqOk;
}

int TQRGetFlags(const TQRData* record)
{
    return record ? int(record->flags) : 0;
}

// The list must already be a constructed object, since this resizes its items and does not set up
// raw memory.
void TQLInit(TQList* list)
{
    TQLCount(list, 0);
}

void TQLClear(TQList* list)
{
    TQLCount(list, 0);
}

void TQLCount(TQList* list, int count)
{
    // A smaller count drops items from the end, a larger one appends default items, and a negative
    // one empties the list.
    if (list)
        list->items.resize(size_t(std::max(count, 0)));
}
