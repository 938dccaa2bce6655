// The owned table and the idioms around it.
#include "CTQArray.h"

#include "TqTable.h"
#include "Win1251.h"

#include <QVarLengthArray>

namespace {

// Owns a TQArray and keeps in `status` the result of calls that change it; the const methods leave
// `status` alone. Values enter as QVariant through FromVariant, which turns texts into
// Windows-1251 bytes, and leave through Read, with tq::Convert where a certain type is asked for.
// A TQRVar only points at its text, so the storage next to it must live until the call is over.
// New and edited records are drafts, which reach the table through RecPost.
constexpr uint8_t keyLength = 32;

// `storage` holds a text for as long as the value is used. A QByteArray goes in as it is.
TQRVar FromVariant(const QVariant& variant, QByteArray& storage)
{
    TQRVar value;
    // Only an invalid QVariant is null. A null QString is still a valid variant and goes in as a
    // text of length 0.
    value.isNull = !variant.isValid();
    switch (variant.userType()) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Booleans and integers all travel as int64; a search converts them to the type of the
        // key's field in Key::Prepare.
        value.type = fldInt64;
        value.int64 = variant.toLongLong();
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        value.type = fldDouble;
        value.real = variant.toDouble();
        break;
    default:
        // Whatever is neither a number nor a QByteArray goes in by its toString() text.
        storage = variant.userType() == QMetaType::QByteArray ? variant.toByteArray()
                                                              : ToWin1251(variant.toString());
        value.type = fldMemo;
        value.length = storage.size();
        value.text = storage.constData();
    }
    return value;
}

TQRVar Read(const TQField* field, const TQRData* record)
{
    TQRVar value;
    TQRGetVal(field, record, &value);
    return value;
}

// Zero for a value that is no number.
TQRVar ReadNumber(const TQField* field, const TQRData* record, TQFieldType type)
{
    std::string unused;
    // The string stays empty, because Convert fills it only when it makes a text out of a number.
    // A text such as "abc" has no number, so value_or puts an empty TQRVar in its place.
    return tq::Convert(Read(field, record), type, unused).value_or(TQRVar());
}

} // namespace

QVariant ToVariant(const TQRVar& value)
{
    // A null is treated as fldNone whatever its type, so it falls to the default and gives an
    // invalid QVariant.
    switch (value.isNull ? uint8_t(fldNone) : value.type) {
    case fldBool:
        return value.boolean;
    case fldInt32:
        return value.int32;
    case fldInt64:
        return qint64(value.int64);
    case fldFloat:
    case fldDouble:
        return value.real;
    case fldChar:
    case fldMemo:
        return ToText(value);
    default:
        return {};
    }
}

QString ToText(const TQRVar& value)
{
    return !value.isNull && tq::IsText(value.type) ? FromWin1251(value.text, value.length) : QString();
}

CTQArray::CTQArray()
{
    status = TQACreate(&table, 0);
}

CTQArray::~CTQArray()
{
    TQADestroy(table);
}

void CTQArray::AddFields(const std::vector<FieldSpec>& fields)
{
    std::vector<TQFieldDesc> descriptions;
    for (const FieldSpec& field : fields) {
        TQFieldDesc& description = descriptions.emplace_back();
        // Cuts a name that is too long and still ends it in a NUL, which tq::IsValid requires.
        qstrncpy(description.name, field.name, sizeof description.name);
        // A fldChar without a length is not valid by tq::IsValid; the other types do not need one.
        description.length = field.type == fldChar ? keyLength : 0;
        description.type = field.type;
    }
    status = TQAFldAdd(table, int(descriptions.size()), descriptions.data());
}

int CTQArray::KeyAdd(const char* fields, int options)
{
    TQKeyDesc key{};
    qstrncpy(key.fields, fields, sizeof key.fields);
    key.options = options;
    return status = TQAKeyAdd(table, 1, &key);
}

void CTQArray::SetKeys(const std::vector<KeySpec>& keys)
{
    // Old keys go first so that numbering starts again at 0. The first key in the list therefore
    // becomes the one that Find searches, and a refused key leaves those before it in place.
    status = TQAClearKey(table);
    // Going on after a refused key would give the later ones wrong numbers.
    for (auto key = keys.begin(); key != keys.end() && status == tqOk; ++key)
        KeyAdd(key->fields, key->options);
}

int CTQArray::FieldCount() const
{
    return TQAFldCount(table);
}

const char* CTQArray::FieldName(int position) const
{
    const TQField* field = Field(position);
    return field ? field->name : "";
}

const TQField* CTQArray::Field(FieldRef field) const
{
    return field.name ? TQRFldByName(table, field.name) : TQRFldByNum(table, field.position);
}

void CTQArray::CopyFrom(const TQArray* source, TQCopyMode mode)
{
    status = TQACopy(table, source, mode);
}

void CTQArray::Clear()
{
    status = TQAClearAll(table);
}

void CTQArray::ClearRecords()
{
    status = TQAClearRec(table);
}

QByteArray CTQArray::Pack() const
{
    char* buffer = nullptr;
    const int length = TQAPack(table, &buffer);
    // Copies the bytes, so the library's buffer can go back at once, through the library's own
    // TQMemFree.
    const QByteArray bytes(buffer, length);
    TQMemFree(buffer);
    return bytes;
}

bool CTQArray::Unpack(const QByteArray& bytes, int mode)
{
    // TQXArrayUnPack is given no length, so the size has to be checked beforehand. Bytes that do
    // not fit never reach it, and the table stays as it was.
    const bool fits = TQXPackedFits(bytes.constData(), bytes.size());
    status = fits ? TQXArrayUnPack(table, bytes.constData(), mode) : tqDamaged;
    return status == tqOk;
}

int CTQArray::Count() const
{
    return TQARecCount(table, 0);
}

TQRData* CTQArray::First() const
{
    return TQARec(table, 0, 0);
}

std::vector<TQRData*> CTQArray::Records(int key) const
{
    const tq::Key* found = tq::KeyOf(table, key);
    return found ? found->All() : std::vector<TQRData*>();
}

TQRData* CTQArray::Find(const QString& keyLink) const
{
    const tq::Key* key = tq::KeyOf(table, 0);
    // An empty link finds nothing, even if a record with an empty link is stored.
    if (!key || keyLink.isEmpty())
        return nullptr;
    QByteArray storage;
    const TQRVar value = FromVariant(keyLink, storage);
    return key->Seek(&value, 1, nullptr);
}

// The values stand for the leading fields of the key: in a key on two fields, one value finds the
// first record with that value in the first field. An empty list, or more values than the key has
// fields, finds nothing.
TQRData* CTQArray::Seek(int key, const QVariantList& values) const
{
    const tq::Key* found = tq::KeyOf(table, key);
    // Has its full size from the start, one element for each value, because the sought values keep
    // pointers to the bytes held here.
    QVarLengthArray<QByteArray, 4> storage(values.size());
    QVarLengthArray<TQRVar, 4> sought;
    for (int i = 0; i < values.size(); ++i)
        sought.append(FromVariant(values[i], storage[i]));
    return found ? found->Seek(sought.data(), size_t(sought.size()), nullptr) : nullptr;
}

std::vector<TQRData*> CTQArray::Run(int key, const QVariant& value) const
{
    const tq::Key* found = tq::KeyOf(table, key);
    QByteArray storage;
    const TQRVar sought = FromVariant(value, storage);
    return found ? found->Run(&sought, 1) : std::vector<TQRData*>();
}

int CTQArray::GetVal(const TQRData* record, FieldRef field, TQRVar& value) const
{
    value = Read(Field(field), record);
    // The result is tqOk for any input, so a missing field or record has to be told from `value`
    // itself.
    return tqOk;
}

QVariant CTQArray::Value(const TQRData* record, FieldRef field) const
{
    return ToVariant(Read(Field(field), record));
}

QString CTQArray::Text(const TQRData* record, FieldRef field) const
{
    // Holds the text made from a number until ToText has copied it into a QString. A boolean true
    // reads as "1", a null as the empty text.
    std::string storage;
    return ToText(tq::Convert(Read(Field(field), record), fldMemo, storage).value_or(TQRVar()));
}

qint64 CTQArray::Int(const TQRData* record, FieldRef field) const
{
    return ReadNumber(Field(field), record, fldInt64).int64;
}

double CTQArray::Real(const TQRData* record, FieldRef field) const
{
    return ReadNumber(Field(field), record, fldDouble).real;
}

bool CTQArray::Bool(const TQRData* record, FieldRef field) const
{
    return ReadNumber(Field(field), record, fldBool).boolean;
}

bool CTQArray::IsNull(const TQRData* record, FieldRef field) const
{
    return TQRIsNull(Field(field), record);
}

bool CTQArray::IsMarked(const TQRData* record, FieldRef field) const
{
    return TQRIsUser(Field(field), record);
}

void CTQArray::SetVal(TQRData* record, FieldRef field, const TQRVar& value)
{
    status = TQRSetVal(Field(field), record, &value);
}

void CTQArray::SetValF(TQRData* record, FieldRef field, const TQRVar& value)
{
    const TQField* found = Field(field);
    status = TQRSetVal(found, record, &value);
    // Only a value that was stored gets the mark, so a refused one does not count as a change.
    if (status == tqOk)
        TQRSetUser(found, record, 1);
}

void CTQArray::Set(TQRData* record, FieldRef field, const QVariant& value)
{
    QByteArray storage;
    SetVal(record, field, FromVariant(value, storage));
}

void CTQArray::SetF(TQRData* record, FieldRef field, const QVariant& value)
{
    QByteArray storage;
    SetValF(record, field, FromVariant(value, storage));
}

void CTQArray::Assign(TQRData* record, const CTQArray& source, const TQRData* sourceRecord)
{
    if (!sourceRecord)
        return;
    // Goes through the fields of this table, not of the source: fields that only the source has
    // are passed over, and fields that only this table has keep their values.
    for (const TQField& field : table->fields) {
        if (const TQField* from = source.Field(field.name)) {
            SetVal(record, field.position, Read(from, sourceRecord));
            // SetVal leaves the mark alone, so it is copied separately. A clear mark in the source
            // also clears the one here.
            TQRSetUser(&field, record, TQRIsUser(from, sourceRecord));
        }
    }
}

TQRData* CTQArray::NewRecord(int flags)
{
    TQRData* record = TQARecNew(table);
    status = TQRSetFlags(record, flags);
    return record;
}

TQRData* CTQArray::EditOrNew(const QString& keyLink, int flags)
{
    if (TQRData* draft = TQARecEdit(Find(keyLink))) {
        // A record that is already to be inserted stays so when it is edited again.
        const bool staysInserted = flags == recUpdate && TQRGetFlags(draft) == recInsert;
        // Flags of 0 keep what the draft has. Of the other flags, only recUpdate gives way to an
        // earlier recInsert.
        if (flags != 0 && !staysInserted)
            TQRSetFlags(draft, flags);
        return draft;
    }
    TQRData* record = NewRecord(flags);
    // Set and not SetF, so that the link of a new record is not marked as a changed field.
    if (!keyLink.isEmpty())
        Set(record, "KeyLink", keyLink);
    return record;
}

TQRData* CTQArray::RecPost(TQRData* record)
{
    TQRData* posted = nullptr;
    // A null record or one of another table is not posted: the result is null and `status` keeps
    // its earlier value.
    if (record && TQRRecArray(record) == table)
        status = TQARecPost(record, &posted);
    return posted;
}

TQRData* CTQArray::Add(Values values, int flags)
{
    TQRData* record = NewRecord(flags);
    // The values go in before the post, because a record's key fields must not change once it is
    // in a key.
    Update(record, values);
    return RecPost(record);
}

void CTQArray::Update(TQRData* record, Values values)
{
    for (const auto& [field, value] : values)
        SetF(record, field, value);
}

void CTQArray::RecDel(TQRData* record)
{
    // A null record passes the check and goes on to TQARecDel, whose result is kept.
    status = record && TQRRecArray(record) != table ? tqForeignRecord : TQARecDel(record);
}
