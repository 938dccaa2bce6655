// Script values and their packed form.
#include "TqPacket.h"
#include "TqTable.h"

#include <climits>

using tq::PacketKind;
using tq::PacketReader;
using tq::PacketWriter;

namespace {

// Turns a script value into bytes that describe themselves and back again: a one-byte type, then
// the content that the type calls for. Arrays recurse item by item, and a table is nested as a
// packed block of its own. PutValue and GetValue must agree on the order and width of what they
// handle, so a change to one needs the same change to the other. Reading puts its conditions to
// the reader through Require and asks for the verdict once, at the end.
constexpr int maxDepth = 64; // of arrays in arrays, so that damaged bytes cannot exhaust the stack

void PutValue(PacketWriter& out, const CVar& value)
{
    // A table value that holds no table goes out as varNull, so TQAPack is not called for it.
    const int type = value.type == varTable && !value.table ? varNull : value.type;
    out.Put(quint8(type));
    if (type == varInt) {
        out.Put<qint32>(value.integer);
    } else if (type == varReal) {
        out.Put(value.real);
    } else if (type == varStr) {
        out.PutBytes(value.text);
    } else if (type == varArr) {
        out.Put(quint32(value.items.size()));
        for (const CVar& item : value.items)
            PutValue(out, item);
    } else if (type == varTable) {
        char* bytes = nullptr;
        // TQAPack hands over a buffer that must live until PutBytes has run and is then released
        // with TQMemFree.
        const int length = TQAPack(value.table.get(), &bytes);
        out.PutBytes(std::string_view(bytes, size_t(length)));
        TQMemFree(bytes);
    }
}

CVar GetValue(PacketReader& in, int depth)
{
    CVar value;
    value.type = in.Get<quint8>();
    if (value.type == varInt) {
        value.integer = in.Get<qint32>();
    } else if (value.type == varReal) {
        value.real = in.Get<double>();
    } else if (value.type == varStr) {
        value.text = in.GetView();
    } else if (value.type == varArr) {
        // The outermost value has depth 0, so arrays pass at depths 0 to 63, and one that lies
        // inside 64 others fails.
        in.Require(depth < maxDepth);
        in.Repeat([&] { value.items.push_back(GetValue(in, depth + 1)); });
    } else if (value.type == varTable) {
        const std::string_view bytes = in.GetView();
        value.table = std::make_shared<TQArray>();
        // The unpacker is given no length, so the size check has to come first; when it fails, &&
        // skips the unpacking.
        in.Require(TQXPackedFits(bytes.data(), int(bytes.size())) &&
                   TQXArrayUnPack(value.table.get(), bytes.data(), 1) == tqOk);
    } else {
        in.Require(value.type == varNull);
    }
    return value;
}

} // namespace

void CVarInit(CVar* values, int count)
{
    // fill_n writes nothing for a count of zero or less.
    if (values)
        std::fill_n(values, count, CVar());
}

void CVarClear(CVar* values, int count)
{
    CVarInit(values, count);
}

void CVarSetArr(CVar* value, int count)
{
    // A negative count gives an empty array, as it must not reach size_t, where -1 would become a
    // huge size.
    if (value)
        *value = {varArr, 0, 0, {}, std::vector<CVar>(size_t(std::max(count, 0))), {}};
}

void CVarSetStr(CVar* value, const char* bytes, int length)
{
    // The length decides, not a NUL, so NUL bytes inside the text are kept.
    if (value)
        *value = {varStr, 0, 0, bytes && length > 0 ? std::string(bytes, size_t(length)) : "", {}, {}};
}

void CVarSetInt(CVar* value, int32_t integer)
{
    if (value)
        *value = {varInt, integer, 0, {}, {}, {}};
}

std::string CVarToBuff(const CVar* value)
{
    const CVar null;
    PacketWriter out(PacketKind::ScriptValue);
    PutValue(out, value ? *value : null);
    return out.Finish().toStdString();
}

int CVarFromBuff(CVar* value, const char* bytes)
{
    if (!value)
        return tqBadArgument;
    // The bytes come without a length, so the caller must make sure that a complete packet lies
    // there, as the server does with TQXPackedFits.
    PacketReader in(PacketKind::ScriptValue, bytes, INT_MAX);
    CVar read = GetValue(in, 0);
    // A damaged packet leaves a default value in the target, not the part that was read.
    const bool whole = in.Finished();
    *value = whole ? std::move(read) : CVar();
    return whole ? tqOk : tqDamaged;
}
