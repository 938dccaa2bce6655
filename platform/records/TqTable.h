// A table: the owner of its stored records and drafts, which keeps its keys in step with them.
#pragma once

#include "TqKey.h"

#include <QByteArray>

#include <boost/intrusive/list.hpp>

struct TQArray {
    static constexpr size_t maxFields = 255;

    TQArray() = default;
    TQArray(const TQArray&) = delete;
    TQArray& operator=(const TQArray&) = delete;
    ~TQArray() { ClearRecords(); }

    bool AddFields(const TQFieldDesc* descriptions, size_t count); // all or none
    void AddKey(std::vector<TQField> keyFields, int options);
    void Sort(tq::Key& key);
    void ClearRecords();
    void ReplaceBy(TQArray& other); // leaves `other` empty

    // `original` is the stored record that the draft will be posted into, or null.
    TQRData* NewDraft(TQRData* original);
    TQRData* CopyForEdit(TQRData& record);
    TQRData* Post(TQRData& record); // null when the draft's original is gone
    void Store(std::unique_ptr<TQRData> record);
    void Delete(TQRData& record);
    void Write(TQRData& record, int position, const TQRVar& value);

    std::vector<TQField> fields;
    std::vector<std::unique_ptr<tq::Key>> keys;
    boost::intrusive::list<TQRData> records; // owned, in order of arrival

    mutable const TQRData* packedRecord = nullptr;
    mutable QByteArray packedText;

private:
    struct Draft {
        std::unique_ptr<TQRData> record;
        TQRData* original;
        bool orphaned;
    };
    Draft TakeDraft(TQRData& record);
    template <typename Affects, typename Change>
    void Rekey(TQRData& record, Affects affects, Change change);

    std::vector<Draft> m_drafts;
    uint64_t m_nextSerial = 0;
};

namespace tq {

// Null for a null table and for a key that it lacks.
inline Key* KeyOf(const TQArray* array, int key)
{
    return array && key >= 0 && size_t(key) < array->keys.size() ? array->keys[size_t(key)].get() : nullptr;
}

} // namespace tq
