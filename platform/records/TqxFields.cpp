// The library's calls on fields and their values.
#include "TqTable.h"

namespace {

// The field in the record's own table. A field of another table stands for the one of the same name.
const TQField* OwnField(const TQField* field, const TQRData* record)
{
    if (!field || !record)
        return nullptr;
    // The same address at that position proves that the field is this table's own, which saves the
    // search by name.
    return TQRFldByNum(record->array, field->position) == field ? field
                                                                : TQRFldByName(record->array, field->name);
}

} // namespace

const TQField* TQRFldByName(const TQArray* array, const char* name)
{
    if (!array || !name)
        return nullptr;
    // The cases of a letter differ in one bit, but for a few Cyrillic ones; the low bits sort most fields
    // out.
    const bool isAscii = uchar(*name) < 0x80;
    for (const TQField& field : array->fields) {
        // 'A' is 0x41 and 'a' is 0x61, so both leave 1 under the mask. A name that starts outside
        // ASCII skips this test and gets the full comparison.
        if ((!isAscii || ((*field.name ^ *name) & 0x1F) == 0) && tq::SameName(field.name, name))
            return &field;
    }
    return nullptr;
}

const TQField* TQRFldByNum(const TQArray* array, int position)
{
    return position >= 0 && position < TQAFldCount(array) ? &array->fields[size_t(position)] : nullptr;
}

int TQRGetVal(const TQField* field, const TQRData* record, TQRVar* value)
{
    if (!value)
        return tqBadArgument;
    // Without a field or record the caller still receives a null of type fldNone; the getters
    // below rely on that and ignore the status.
    field = OwnField(field, record);
    *value = field ? record->Value(*field) : TQRVar();
    return field ? tqOk : tqNoField;
}

int TQRSetVal(const TQField* field, TQRData* record, const TQRVar* value)
{
    field = OwnField(field, record);
    if (!field)
        return tqNoField;
    // Backs a text made by the conversion, so it must live until the write is done.
    std::string storage;
    auto converted = value ? tq::Convert(*value, field->type, storage) : std::nullopt;
    if (!converted)
        return tqBadArgument;
    // A text of 14 bytes for a field of length 10 keeps its first 10.
    if (field->type == fldChar)
        converted->length = std::min<int32_t>(converted->length, field->length);
    // Goes through the table, not straight to the record, so that the keys over this field are
    // updated.
    record->array->Write(*record, field->position, *converted);
    return tqOk;
}

int TQRGetAsInt32(const TQField* field, const TQRData* record, int32_t* value)
{
    if (!value)
        return tqBadArgument;
    TQRVar stored;
    TQRGetVal(field, record, &stored);
    std::string unused;
    // A failed conversion becomes a null, so the caller gets 0 together with tqBadArgument.
    const TQRVar number = tq::Convert(stored, fldInt32, unused).value_or(TQRVar());
    *value = number.int32;
    return number.isNull ? tqBadArgument : tqOk;
}

const char* TQRGetTextPtr(const TQField* field, const TQRData* record)
{
    TQRVar value;
    // With no such field the text stays null, as in a fresh TQRVar.
    TQRGetVal(field, record, &value);
    return value.text;
}

int TQRGetTextRef(const TQField* field, const TQRData* record, int* length, const char** bytes)
{
    TQRVar value;
    TQRGetVal(field, record, &value);
    if (length)
        *length = value.text ? value.length : 0;
    if (bytes)
        *bytes = value.text;
    // The status tells whether the field holds text, not whether it has a value: a null text field
    // succeeds with length 0.
    return tq::IsText(value.type) ? tqOk : tqBadArgument;
}

bool TQRIsNull(const TQField* field, const TQRData* record)
{
    field = OwnField(field, record);
    // A null is an empty cell, so nothing needs decoding. A missing field counts as null too.
    return !field || record->Cell(field->position).empty();
}

bool TQRIsUser(const TQField* field, const TQRData* record)
{
    field = OwnField(field, record);
    return field && record->IsMarked(field->position);
}

int TQRSetUser(const TQField* field, TQRData* record, int marked)
{
    field = OwnField(field, record);
    if (!field)
        return tqNoField;
    // Skips the table's Write because a mark leaves the value, and with it the place in the keys,
    // as it was.
    record->Mark(field->position, marked != 0);
    return tqOk;
}
