// The envelope of everything packed: its length as eight hexadecimal digits, a letter for its kind, and a
// QDataStream. The digits are read one by one, so that a short C string is refused within its own bytes.
#pragma once

#include <QByteArray>
#include <QDataStream>

#include <string_view>

namespace tq {

enum class PacketKind : char {
    Table = 'T',
    ScriptValue = 'V',
    Message = 'M',
    Reply = 'R',
    Event = 'E',
    TableSet = 'S'
};

// The length that the bytes claim; 0 when they claim none, or more than is available.
int PacketLength(const char* bytes, int available);

class PacketWriter {
public:
    explicit PacketWriter(PacketKind kind);

    template <typename Number>
    void Put(Number number)
    {
        m_stream << number;
    }
    void PutBytes(std::string_view bytes);
    void PutBytes(const QByteArray& bytes)
    {
        PutBytes(std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    QByteArray Finish();

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// After the first fault every read gives zero or nothing, so one check at the end is enough.
class PacketReader {
public:
    PacketReader(PacketKind kind, const char* bytes, int available);
    PacketReader(PacketKind kind, const QByteArray& bytes)
        : PacketReader(kind, bytes.constData(), bytes.size())
    {
    }

    template <typename Number>
    Number Get()
    {
        Number number{};
        if (Ok())
            m_stream >> number;
        return number;
    }
    std::string_view GetView(); // points into the packet
    QByteArray GetBytes();

    // Reads a count and calls `read` that many times, or until a fault.
    template <typename Read>
    void Repeat(Read read)
    {
        for (auto left = Get<quint32>(); left > 0 && Ok(); --left)
            read();
    }

    void Require(bool condition);
    bool Ok() const { return m_stream.status() == QDataStream::Ok; }
    bool Finished() const { return Ok() && m_stream.atEnd(); }

private:
    QByteArray m_body;
    QDataStream m_stream;
};

} // namespace tq
