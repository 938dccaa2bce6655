// The order of values, and the search in a key.
#include "TqKey.h"

#include "Win1251.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <forward_list>

namespace tq {
namespace {

// Keeps records sorted by the values of some fields and finds them by value or by position. Each
// entry carries `head`, a number that orders like the first key field, and whole values are
// compared only when two heads are equal. For a search, Prepare converts the sought values to the
// field types and makes a head by the same rule, so that lower_bound can compare the probe with
// entries. The order holds only while the key fields and the case rule stay unchanged for the
// entries in the index.
constexpr uint64_t signBit = uint64_t(1) << 63;

// Folds case by way of Unicode, so Cyrillic letters fold as well as Latin ones: 0xC0 becomes 0xE0.
const std::array<uchar, 256> lowerCase = [] {
    std::array<uchar, 256> table{};
    for (int code = 0; code < 256; ++code) {
        const char byte = char(code);
        table[code] = uchar(ToWin1251(FromWin1251(&byte, 1).toLower()).at(0));
    }
    return table;
}();

uchar Lower(char byte)
{
    return lowerCase[uchar(byte)];
}

template <typename T>
int Order(T a, T b)
{
    return a < b ? -1 : a > b;
}

// An unsigned number that orders like the value. Unlike `<` on doubles, it gives a NaN a place too.
uint64_t Ordinal(const TQRVar& number)
{
    switch (number.type) {
    case fldBool:
        return number.boolean;
    case fldInt32:
        // Flipping the sign bit puts negative numbers below the others: -1 becomes 0x7FFF... and 0
        // becomes 0x8000....
        return uint64_t(int64_t(number.int32)) ^ signBit;
    case fldInt64:
        return uint64_t(number.int64) ^ signBit;
    default:
        const double real = number.real == 0 ? 0.0 : number.real; // one zero for both signs
        uint64_t bits;
        std::memcpy(&bits, &real, sizeof bits);
        // Negative reals have all bits inverted, since a larger magnitude must come earlier: -2.0
        // gives 0x3FFF... and -1.0 gives 0x400F.... The others only get the top bit, which puts
        // them above every negative.
        return bits & signBit ? ~bits : bits | signBit;
    }
}

} // namespace

bool SameName(const char* a, const char* b)
{
    for (; Lower(*a) == Lower(*b); ++a, ++b) {
        if (!*a)
            return true;
    }
    return false;
}

// The sought values in the types of the key's fields.
struct Key::Probe {
    uint64_t head = 0;
    boost::container::small_vector<TQRVar, 4> values;
    // A list, because its nodes never move: `values` points into these strings, and a short string
    // keeps its bytes inside itself.
    std::forward_list<std::string> texts;
};

bool Key::Less::operator()(const Entry& a, const Entry& b) const
{
    if (a.head != b.head)
        return a.head < b.head;
    const int order = key->Compare(*a.record, *b.record);
    // Records with equal values are ordered by serial, so no two entries tie and Erase finds
    // exactly the record it was given.
    return order != 0 ? order < 0 : a.record->serial < b.record->serial;
}

bool Key::Less::operator()(const Entry& entry, const Probe& probe) const
{
    // The serial plays no part here, so lower_bound stops at the first of several equal records.
    return key->Compare(entry, probe) < 0;
}

// Less holds the address of this key, which is why a key cannot be copied. The index takes its
// nodes from m_nodes, which is declared before it and so outlives it.
Key::Key(std::vector<TQField> fields, int keyOptions)
    : options(keyOptions), m_fields(std::move(fields)), m_noCase(keyOptions & keyNoCase),
      m_index(Index::ctor_args_list(boost::make_tuple(boost::multi_index::identity<Entry>(), Less{this})),
              &m_nodes)
{
}

bool Key::Covers(int position) const
{
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [position](const TQField& field) { return field.position == position; });
}

void Key::Clear()
{
    m_index.clear();
    // The case rule may change only while the index is empty; entries sorted by the old rule would
    // no longer be found.
    m_noCase = options & keyNoCase;
}

TQRData* Key::At(int position) const
{
    return position >= 0 && size_t(position) < m_index.size() ? m_index.nth(size_t(position))->record
                                                              : nullptr;
}

std::vector<TQRData*> Key::All() const
{
    std::vector<TQRData*> records;
    records.reserve(m_index.size());
    for (const Entry& entry : m_index)
        records.push_back(entry.record);
    return records;
}

TQRData* Key::Seek(const TQRVar* values, size_t count, int* position) const
{
    Probe probe;
    const auto found = Prepare(probe, values, count) ? m_index.lower_bound(probe) : m_index.end();
    // Set even when nothing matches, to the place where the values would stand: among 10, 20 and
    // 30, seeking 25 gives null and position 2. Values that cannot be converted give the number of
    // records.
    if (position)
        *position = int(m_index.rank(found));
    return found != m_index.end() && Compare(*found, probe) == 0 ? found->record : nullptr;
}

std::vector<TQRData*> Key::Run(const TQRVar* values, size_t count) const
{
    std::vector<TQRData*> records;
    Probe probe;
    if (!Prepare(probe, values, count))
        return records;
    for (auto at = m_index.lower_bound(probe); at != m_index.end() && Compare(*at, probe) == 0; ++at)
        records.push_back(at->record);
    return records;
}

Key::Entry Key::EntryOf(TQRData& record) const
{
    // Erase builds this entry anew to find the old one, so the head must come out as it did on
    // insertion.
    return {m_fields.empty() ? uint64_t(record.serial) : Head(record.Value(m_fields[0])), &record};
}

bool Key::Prepare(Probe& probe, const TQRVar* values, size_t count) const
{
    if (!values || count == 0 || count > m_fields.size())
        return false;
    for (size_t i = 0; i < count; ++i) {
        std::string unused;
        // Only a number sought in a text field needs a string of its own. A sought text is pointed
        // at where it lies and must live until the search ends.
        const bool makesText = IsText(m_fields[i].type) && !IsText(values[i].type);
        const auto value =
            Convert(values[i], m_fields[i].type, makesText ? probe.texts.emplace_front() : unused);
        if (!value)
            return false;
        probe.values.push_back(*value);
    }
    probe.head = Head(probe.values[0]);
    return true;
}

uint64_t Key::Head(const TQRVar& value) const
{
    // The lowest head, as nulls sort first. An empty text has head 0 too, and Compare then tells
    // the two apart.
    if (value.isNull)
        return 0;
    if (!IsText(value.type))
        return Ordinal(value);
    uint64_t head = 0;
    for (int i = 0; i < 8; ++i) {
        const char byte = i < value.length ? value.text[i] : '\0';
        // The first byte ends up highest, and a short text is filled with zeros: "ab" gives
        // 0x6162000000000000.
        head = head << 8 | (m_noCase ? Lower(byte) : uchar(byte));
    }
    return head;
}

int Key::Compare(const TQRVar& a, const TQRVar& b) const
{
    if (a.isNull || b.isNull)
        return Order(!a.isNull, !b.isNull);
    if (!IsText(a.type))
        return Order(Ordinal(a), Ordinal(b));
    if (!m_noCase)
        return std::string_view(a.text, size_t(a.length)).compare({b.text, size_t(b.length)});
    for (int i = 0; i < std::min(a.length, b.length); ++i) {
        if (const int order = Order(Lower(a.text[i]), Lower(b.text[i])))
            return order;
    }
    // With equal beginnings the shorter text comes first, "ab" before "abc".
    return Order(a.length, b.length);
}

int Key::Compare(const TQRData& a, const TQRData& b) const
{
    for (const TQField& field : m_fields) {
        if (const int order = Compare(a.Value(field), b.Value(field)))
            return order;
    }
    return 0;
}

int Key::Compare(const Entry& entry, const Probe& probe) const
{
    if (entry.head != probe.head)
        return Order(entry.head, probe.head);
    // Only the fields that were given values are compared, so a probe with fewer values equals
    // every record that shares them.
    for (size_t i = 0; i < probe.values.size(); ++i) {
        if (const int order = Compare(entry.record->Value(m_fields[i]), probe.values[i]))
            return order;
    }
    return 0;
}

} // namespace tq
