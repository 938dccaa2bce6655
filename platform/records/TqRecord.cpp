// Changing and checking a record's image.
#include "TqRecord.h"

#include <algorithm>
#include <utility>

// Keeps a record's fields in one buffer of end offsets and cells, which Write rebuilds whole,
// shifting the offsets from the changed cell on. Marks live in the top bit of the offsets, so they
// travel with the image. An image from outside passes LoadImage's checks before SetImage copies it
// in. The owner, the serial and the draft bit stay with the struct when content is copied or
// swapped.
std::string_view TQRData::Image() const
{
    return {m_image.get(), Count() * wordSize + Begin(Count())};
}

void TQRData::Write(int position, const TQRVar& value)
{
    const int oldCount = Count();
    const int count = std::max(oldCount, position + 1);
    const uint32_t total = Begin(oldCount);
    const uint32_t begin = position < oldCount ? Begin(position) : total;
    const uint32_t end = position < oldCount ? End(position) : total;
    const auto size = uint32_t(tq::CellSize(value));
    // With ends 3, 8, 10 and a new cell of 7 bytes at position 1, growth is 2 and the ends become
    // 3, 10, 12. The mark in the top bit survives the addition.
    const uint32_t growth = size - (end - begin); // modulo 2^32

    // The old image lives to the end, since the value may point into it.
    std::unique_ptr<char[]> image(new char[count * wordSize + uint32_t(total + growth)]);
    image.swap(m_image);
    m_count = count;
    const char* oldCells = image.get() + oldCount * wordSize;
    char* cells = m_image.get() + count * wordSize;

    for (int i = 0; i < count; ++i) {
        // Positions skipped between the old last word and the written one get empty cells, which
        // read as null.
        const uint32_t word = i < oldCount ? qFromLittleEndian<quint32>(image.get() + i * wordSize) : total;
        SetWord(i, i < position ? word : word + growth);
    }
    std::copy(oldCells, oldCells + begin, cells);
    tq::Encode(value, cells + begin);
    std::copy(oldCells + end, oldCells + total, cells + begin + size);
}

void TQRData::Mark(int position, bool marked)
{
    if (marked == IsMarked(position))
        return;
    // A field beyond the last word has no place for a mark, so a null is written to make one.
    if (position >= Count())
        Write(position, {});
    SetWord(position, Word(position) ^ markBit);
}

void TQRData::DropChanges()
{
    flags = 0;
    for (int position = 0; position < Count(); ++position)
        SetWord(position, End(position));
}

void TQRData::CopyContent(const TQRData& source)
{
    SetImage(source.Count(), source.Image());
    flags = source.flags;
}

void TQRData::SwapContent(TQRData& other)
{
    // Bit-fields cannot be bound to references, so std::swap does not work on them.
    const uint64_t ownCount = m_count, ownFlags = flags;
    m_count = other.m_count;
    flags = other.flags;
    other.m_count = ownCount;
    other.flags = ownFlags;
    m_image.swap(other.m_image);
}

bool TQRData::LoadImage(const std::vector<TQField>& fields, int count, std::string_view image)
{
    if (size_t(count) > fields.size() || count * wordSize > image.size())
        return false;
    const std::string_view cells = image.substr(count * wordSize);
    size_t begin = 0;
    for (int position = 0; position < count; ++position) {
        const size_t end = qFromLittleEndian<quint32>(image.data() + position * wordSize) & ~markBit;
        if (end < begin || end > cells.size() ||
            !tq::IsValidCell(fields[position], cells.substr(begin, end - begin)))
            return false;
        begin = end;
    }
    // The ends may not fall and the last must meet the end of the cells; until here the record is
    // unchanged.
    if (begin != cells.size())
        return false;
    SetImage(count, image);
    return true;
}

void TQRData::SetImage(int count, std::string_view image)
{
    // The old buffer is freed before the copy, so `image` must not point into this record.
    m_image.reset(new char[image.size()]);
    std::copy(image.begin(), image.end(), m_image.get());
    m_count = count;
}
