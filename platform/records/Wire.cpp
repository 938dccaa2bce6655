// The packed form of the messages between a session and the server.
#include "Wire.h"

#include "TqPacket.h"

using tq::PacketKind;
using tq::PacketReader;
using tq::PacketWriter;

namespace {

// Packs the messages, replies, events and table sets, each as a packet of its own kind, and
// unpacks them again. A Pack writes field by field, with a count ahead of each repeated part, and
// the matching Unpack reads in exactly that order. The layout is written down nowhere but in these
// pairs, so both sides must change together. Each Unpack ends in IfWhole, which hands the value on
// only if the reader finished properly.
template <typename T>
std::optional<T> IfWhole(const PacketReader& in, T value)
{
    return in.Finished() ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace

QByteArray Pack(const WireMessage& message)
{
    PacketWriter out(PacketKind::Message);
    out.Put(message.id);
    out.Put(quint32(message.requests.size()));
    for (const WireRequest& request : message.requests) {
        out.Put<quint8>(request.kind);
        out.PutBytes(request.name);
        out.PutBytes(request.data);
    }
    return out.Finish();
}

std::optional<WireMessage> UnpackMessage(const QByteArray& bytes)
{
    PacketReader in(PacketKind::Message, bytes);
    WireMessage message{in.Get<quint64>(), {}};
    in.Repeat([&] {
        const auto kind = in.Get<quint8>();
        // The number is checked before it is cast to the enum. The bound is the last enumerator,
        // so a kind added after SubscribeValues must take its place here.
        in.Require(kind <= WireRequest::SubscribeValues);
        // Items in braces are evaluated from left to right, which makes the first GetBytes the
        // name and the second the data.
        message.requests.append({WireRequest::Kind(kind), in.GetBytes(), in.GetBytes()});
    });
    return IfWhole(in, message);
}

QByteArray Pack(const WireReply& reply)
{
    PacketWriter out(PacketKind::Reply);
    out.Put(reply.id);
    out.Put(reply.status);
    out.Put(quint32(reply.answers.size()));
    for (const WireAnswer& answer : reply.answers) {
        out.Put(answer.status);
        out.PutBytes(answer.error);
        out.PutBytes(answer.payload);
    }
    return out.Finish();
}

std::optional<WireReply> UnpackReply(const QByteArray& bytes)
{
    PacketReader in(PacketKind::Reply, bytes);
    // The braces fix the order of the reads: the id, then the status. A call with parentheses
    // would leave it open.
    WireReply reply{in.Get<quint64>(), in.Get<qint32>(), {}};
    in.Repeat([&] { reply.answers.append({in.Get<qint32>(), in.GetBytes(), in.GetBytes()}); });
    return IfWhole(in, reply);
}

QByteArray Pack(const WireEvent& event)
{
    PacketWriter out(PacketKind::Event);
    out.Put(event.code);
    out.PutBytes(event.key);
    out.PutBytes(event.tableText);
    out.PutBytes(event.record);
    return out.Finish();
}

std::optional<WireEvent> UnpackEvent(const QByteArray& bytes)
{
    PacketReader in(PacketKind::Event, bytes);
    return IfWhole(in, WireEvent{in.Get<qint32>(), in.GetBytes(), in.GetBytes(), in.GetBytes()});
}

QByteArray Pack(const WireTables& tables)
{
    PacketWriter out(PacketKind::TableSet);
    out.Put(quint32(tables.size()));
    // QMap is walked in the order of its keys, so equal sets give their tables in the same order.
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        out.PutBytes(table.key());
        out.PutBytes(table.value());
    }
    return out.Finish();
}

std::optional<WireTables> UnpackTables(const QByteArray& bytes)
{
    PacketReader in(PacketKind::TableSet, bytes);
    WireTables tables;
    in.Repeat([&] {
        // The name is read in a statement of its own, because the order in which a call's
        // arguments are evaluated is not fixed, and the table could be taken for the name.
        const QByteArray name = in.GetBytes();
        // If a name comes twice, the later table replaces the earlier one.
        tables.insert(name, in.GetBytes());
    });
    return IfWhole(in, tables);
}
