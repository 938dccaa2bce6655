// A key of a table: its records in the order of some fields, with access by value and by position.
#pragma once

#include "TqRecord.h"

#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/ranked_index.hpp>
#include <boost/multi_index_container.hpp>

#include <memory_resource>

namespace tq {

bool SameName(const char* a, const char* b); // without regard to case

class Key {
public:
    // A key of no fields keeps the order of arrival and finds nothing.
    Key(std::vector<TQField> fields, int keyOptions);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    const std::vector<TQField>& Fields() const { return m_fields; }
    bool Covers(int position) const;
    bool Differ(const TQRData& a, const TQRData& b) const { return Compare(a, b) != 0; }

    // A record's key fields must not change while it is in the key.
    void Insert(TQRData& record) { m_index.insert(EntryOf(record)); }
    void Erase(TQRData& record) { m_index.erase(m_index.find(EntryOf(record))); }
    void Clear(); // changed options take effect here

    TQRData* At(int position) const;
    std::vector<TQRData*> All() const;
    // Both take values for the first `count` fields.
    TQRData* Seek(const TQRVar* values, size_t count, int* position) const;
    std::vector<TQRData*> Run(const TQRVar* values, size_t count) const;

    int options;

private:
    // `head` orders like the first eight bytes of the first field, so that most comparisons stay in the
    // index and touch no record.
    struct Entry {
        uint64_t head;
        TQRData* record;
    };
    struct Probe;
    struct Less {
        bool operator()(const Entry& a, const Entry& b) const;
        bool operator()(const Entry& entry, const Probe& probe) const;
        const Key* key;
    };
    using Index =
        boost::multi_index_container<Entry,
                                     boost::multi_index::indexed_by<boost::multi_index::ranked_non_unique<
                                         boost::multi_index::identity<Entry>, Less>>,
                                     std::pmr::polymorphic_allocator<Entry>>;

    Entry EntryOf(TQRData& record) const;
    bool Prepare(Probe& probe, const TQRVar* values, size_t count) const;
    uint64_t Head(const TQRVar& value) const;
    int Compare(const TQRVar& a, const TQRVar& b) const;
    int Compare(const TQRData& a, const TQRData& b) const;
    int Compare(const Entry& entry, const Probe& probe) const;

    std::vector<TQField> m_fields;
    bool m_noCase;
    std::pmr::unsynchronized_pool_resource m_nodes; // close together, they cost fewer cache misses
    Index m_index;
};

} // namespace tq
