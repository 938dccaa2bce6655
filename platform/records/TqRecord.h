// A record: a small struct and one buffer of exact size, its image. The image holds a 32-bit word per
// field (where its cell ends; the top bit is the changed mark) and then the cells. Fields beyond the
// last word are null, so a table can gain fields without touching its records.
#pragma once

#include "TqCell.h"

#include <QtEndian>

#include <boost/intrusive/list_hook.hpp>

struct TQRData
    : boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::normal_link>> {
    explicit TQRData(TQArray* owner) : array(owner), serial(0), isDraft(0), wasCopied(0), flags(0), m_count(0)
    {
    }

    std::string_view Cell(int position) const
    {
        if (position >= Count())
            return {};
        const uint32_t begin = Begin(position);
        return {m_image.get() + Count() * wordSize + begin, End(position) - begin};
    }
    TQRVar Value(const TQField& field) const { return tq::Decode(field.type, Cell(field.position)); }
    bool IsMarked(int position) const { return position < Count() && (Word(position) & markBit); }

    // The value has the field's type already; it may point into this record.
    void Write(int position, const TQRVar& value);
    void Mark(int position, bool marked);
    void DropChanges(); // the flags and the marks
    void CopyContent(const TQRData& source);
    void SwapContent(TQRData& other);

    int Count() const { return m_count; }
    std::string_view Image() const;
    bool LoadImage(const std::vector<TQField>& fields, int count, std::string_view image); // false if damaged

    TQArray* array;
    uint64_t serial : 46; // the order of arrival; for a draft, its place among the table's drafts
    uint64_t isDraft : 1;
    uint64_t wasCopied : 1; // a draft may refer to it
    uint64_t flags : 8;

private:
    static constexpr size_t wordSize = 4;
    static constexpr uint32_t markBit = 1u << 31;

    uint32_t Word(int position) const
    {
        return qFromLittleEndian<quint32>(m_image.get() + position * wordSize);
    }
    void SetWord(int position, uint32_t word)
    {
        qToLittleEndian<quint32>(word, m_image.get() + position * wordSize);
    }
    uint32_t End(int position) const { return Word(position) & ~markBit; }
    uint32_t Begin(int position) const { return position > 0 ? End(position - 1) : 0; }
    void SetImage(int count, std::string_view image);

    uint64_t m_count : 8;
    std::unique_ptr<char[]> m_image;
};
