// Writing the envelope of packed bytes, and reading within it.
#include "TqPacket.h"

#include <QIODevice>

namespace tq {
namespace {

// Builds a packet by streaming values behind a reserved header and filling in the length last, and
// reads one by checking the header once and then streaming from the body alone. A fault is kept as
// the stream's status: a bad header, a view that overruns the body or a failed Require sets it,
// and later reads then yield zero or nothing.
constexpr int lengthDigits = 8;
constexpr int headerSize = lengthDigits + 1;

QByteArray Body(PacketKind kind, const char* bytes, int available)
{
    const int length = PacketLength(bytes, available);
    if (length == 0 || bytes[lengthDigits] != char(kind))
        return {};
    // Nothing is copied, so the caller's buffer must outlive the reader and the views it hands
    // out.
    return QByteArray::fromRawData(bytes + headerSize, length - headerSize);
}

} // namespace

int PacketLength(const char* bytes, int available)
{
    if (!bytes || available < headerSize)
        return 0;
    qint64 length = 0;
    for (int i = 0; i < lengthDigits; ++i) {
        const size_t digit = std::string_view("0123456789abcdef").find(bytes[i]);
        if (digit == std::string_view::npos)
            return 0;
        length = length * 16 + qint64(digit);
    }
    // The length counts the header too, so 9, a packet with an empty body, is refused.
    return length > headerSize && length <= available ? int(length) : 0;
}

PacketWriter::PacketWriter(PacketKind kind)
    : m_bytes(headerSize, char(kind)), m_stream(&m_bytes, QIODevice::WriteOnly | QIODevice::Append)
{
}

void PacketWriter::PutBytes(std::string_view bytes)
{
    m_stream.writeBytes(bytes.data(), uint(bytes.size()));
}

QByteArray PacketWriter::Finish()
{
    // A body of 4 bytes makes 13 in all, written as 0000000d; the kind letter at index 8 stays as
    // the constructor put it.
    return m_bytes.replace(0, lengthDigits,
                           QByteArray::number(m_bytes.size(), 16).rightJustified(lengthDigits, '0'));
}

PacketReader::PacketReader(PacketKind kind, const char* bytes, int available)
    : m_body(Body(kind, bytes, available)), m_stream(m_body)
{
    Require(!m_body.isEmpty());
}

std::string_view PacketReader::GetView()
{
    const auto length = Get<quint32>();
    const qint64 position = m_stream.device()->pos();
    Require(length <= m_body.size() - position);
    if (!Ok())
        return "";
    m_stream.device()->seek(position + length);
    return {m_body.constData() + position, length};
}

QByteArray PacketReader::GetBytes()
{
    const std::string_view bytes = GetView();
    return {bytes.data(), int(bytes.size())};
}

void PacketReader::Require(bool condition)
{
    if (!condition)
        m_stream.setStatus(QDataStream::ReadCorruptData);
}

} // namespace tq
