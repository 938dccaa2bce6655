// Packed tables, record texts, and the records made from them.
#include "TqPacket.h"
#include "TqTable.h"

#include <climits>
#include <cstring>

using tq::PacketKind;
using tq::PacketReader;
using tq::PacketWriter;

namespace {

// Turns a table into a packet and back: fields, then keys, then records, each group led by its
// count. The order matters, since keys name fields by position and record images are checked
// against the field types. Reading fills a separate table that replaces the target only after the
// whole packet has proved sound. A record text is the same format with one record and no keys, so
// TQRRecSet can read it through the ordinary unpacking.
void PutFields(PacketWriter& out, const TQArray& array)
{
    out.Put(quint32(array.fields.size()));
    for (const TQField& field : array.fields) {
        out.PutBytes(std::string_view(field.name));
        out.Put<quint8>(field.length);
        out.Put<quint8>(field.type);
    }
}

void PutKey(PacketWriter& out, const tq::Key& key)
{
    out.Put(quint32(key.Fields().size()));
    // One byte is enough, as positions end at 254.
    for (const TQField& field : key.Fields())
        out.Put(quint8(field.position));
    out.Put<qint32>(key.options);
}

void PutRecord(PacketWriter& out, const TQRData& record)
{
    // Flags go in the high byte and the word count in the low one: flags 1 with 3 words give
    // 0x0103.
    out.Put(quint16(record.flags << 8 | record.Count()));
    out.PutBytes(record.Image());
}

void GetField(PacketReader& in, TQArray& array)
{
    TQFieldDesc field{};
    // The copy adds no NUL; the zeroed struct supplies it for names shorter than the array.
    in.GetView().copy(field.name, sizeof field.name);
    field.length = in.Get<quint8>();
    field.type = in.Get<quint8>();
    in.Require(array.AddFields(&field, 1));
}

void GetKey(PacketReader& in, TQArray& array)
{
    std::vector<TQField> fields;
    in.Repeat([&] {
        const TQField* field = TQRFldByNum(&array, in.Get<quint8>());
        in.Require(field);
        // Require only notes the fault and does not leave the lambda, so the null still has to be
        // skipped.
        if (field)
            fields.push_back(*field);
    });
    array.AddKey(std::move(fields), in.Get<qint32>());
}

void GetRecord(PacketReader& in, TQArray& array, bool withChanges)
{
    auto record = std::make_unique<TQRData>(&array);
    const auto flagsAndCount = in.Get<quint16>();
    record->flags = flagsAndCount >> 8;
    in.Require(record->LoadImage(array.fields, flagsAndCount & 0xFF, in.GetView()));
    if (!withChanges)
        record->DropChanges();
    // Runs even after a fault; the damaged record then goes away with the temporary table.
    array.Store(std::move(record));
}

} // namespace

bool TQXPackedFits(const char* bytes, int available)
{
    return tq::PacketLength(bytes, available) > 0;
}

int TQAPack(const TQArray* array, char** buffer)
{
    // Cleared first, so that a call without a table leaves a pointer that TQMemFree accepts.
    if (buffer)
        *buffer = nullptr;
    if (!array || !buffer)
        return 0;
    PacketWriter out(PacketKind::Table);
    PutFields(out, *array);
    out.Put(quint32(array->keys.size()));
    for (const auto& key : array->keys)
        PutKey(out, *key);
    out.Put(quint32(array->records.size()));
    for (const TQRData& record : array->records)
        PutRecord(out, record);

    const QByteArray bytes = out.Finish();
    *buffer = new char[size_t(bytes.size())];
    std::memcpy(*buffer, bytes.constData(), size_t(bytes.size()));
    return bytes.size();
}

void TQMemFree(void* buffer)
{
    delete[] static_cast<char*>(buffer);
}

int TQXArrayUnPack(TQArray* array, const char* bytes, int mode)
{
    if (!array)
        return tqNoTable;
    // No size comes with the bytes, so the length in their header must be true; a caller who knows
    // the size can ask TQXPackedFits first.
    PacketReader in(PacketKind::Table, bytes, INT_MAX);
    TQArray unpacked;
    in.Repeat([&] { GetField(in, unpacked); });
    in.Repeat([&] { GetKey(in, unpacked); });
    // A key without fields leaves arrival as the order. It is added before the records so that
    // storing them fills it.
    if (unpacked.keys.empty())
        unpacked.AddKey({}, 0);
    in.Repeat([&] { GetRecord(in, unpacked, mode != 0); });
    // Bytes left over after the last record count as damage too.
    if (!in.Finished())
        return tqDamaged;
    array->ReplaceBy(unpacked);
    return tqOk;
}

// The fields always go along: no reader has them from elsewhere.
int TQRRecPack(const TQArray* array, TQRData* record, int, int withMarks)
{
    if (!array || !record)
        return tqBadArgument;
    if (record->array != array)
        return tqForeignRecord;
    // Marks are dropped from this copy, so packing leaves the record itself unchanged.
    TQRData copy(nullptr);
    copy.CopyContent(*record);
    if (!withMarks)
        copy.DropChanges();

    PacketWriter out(PacketKind::Table);
    PutFields(out, *array);
    out.Put<quint32>(0); // keys
    out.Put<quint32>(1); // records
    PutRecord(out, copy);
    // The table keeps one text, so this ends the life of the pointer that TQRPacked gave before.
    array->packedText = out.Finish();
    array->packedRecord = record;
    return tqOk;
}

const char* TQRPacked(const TQRData* record, int* length)
{
    const bool packed = record && record->array->packedRecord == record;
    if (length)
        *length = packed ? record->array->packedText.size() : 0;
    return packed ? record->array->packedText.constData() : nullptr;
}

void TQRRecInit(TQRRec* rec)
{
    if (rec)
        *rec = {};
}

int TQRRecSet(TQRRec* rec, const char* text)
{
    if (!rec)
        return tqBadArgument;
    const auto holder = std::make_shared<TQArray>();
    // The target is emptied on failure, and a sound table with no record or several counts as a
    // failure.
    const bool isRecord = TQXArrayUnPack(holder.get(), text, 1) == tqOk && holder->records.size() == 1;
    *rec = isRecord ? TQRRec{holder, &holder->records.front()} : TQRRec();
    return isRecord ? tqOk : tqDamaged;
}

void TQRTypInit(TQRTyp* typ)
{
    if (typ)
        *typ = {};
}

int TQRTypGen(TQRTyp* typ, const char* name, const TQRRec* rec)
{
    if (!typ || !rec || !rec->data)
        return tqBadArgument;
    const std::vector<TQField>& fields = rec->data->array->fields;
    typ->name = name ? name : "";
    typ->count = uint8_t(fields.size());
    // Borrowed from the record's table, so `rec` or another owner of its holder must outlive the
    // type's use.
    typ->fields = fields.data();
    return tqOk;
}

void TQRTypFree(TQRTyp* typ)
{
    // The name is the only thing the type owns; the fields belong to the record's table.
    TQRTypInit(typ);
}
