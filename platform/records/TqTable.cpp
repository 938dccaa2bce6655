// The life of a table's records: drafts, posting, writing in place and deleting.
#include "TqTable.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>

// Holds stored records in a list that the keys index, and drafts in a vector where a draft's
// serial is its index. An edit copies a record into a draft; Post then either stores the draft as
// a new record or swaps its content into the original, whose address stays the same. Changes to a
// stored record go through Rekey, which takes it out of the affected keys and puts it back
// afterwards. The limit of 255 fields matches the 8 bits in which a record counts its words.
bool TQArray::AddFields(const TQFieldDesc* descriptions, size_t count)
{
    if (fields.size() + count > maxFields || !std::all_of(descriptions, descriptions + count, tq::IsValid))
        return false;
    // A description may be one of this table's own fields, which move when the list grows.
    for (const TQFieldDesc& description : std::vector(descriptions, descriptions + count))
        fields.push_back({description, int(fields.size())});
    return true;
}

void TQArray::AddKey(std::vector<TQField> keyFields, int options)
{
    // Sorting at once brings the records already stored into the new key.
    Sort(*keys.emplace_back(std::make_unique<tq::Key>(std::move(keyFields), options)));
}

void TQArray::Sort(tq::Key& key)
{
    key.Clear();
    for (TQRData& record : records)
        key.Insert(record);
}

void TQArray::ClearRecords()
{
    for (const auto& key : keys)
        key->Clear();
    records.clear_and_dispose(std::default_delete<TQRData>());
    m_drafts.clear();
    packedRecord = nullptr;
}

void TQArray::ReplaceBy(TQArray& other)
{
    ClearRecords();
    fields = std::exchange(other.fields, {});
    keys = std::exchange(other.keys, {});
    records.swap(other.records);
    m_nextSerial = other.m_nextSerial;
    // The records keep their addresses, so the keys taken over still fit, but their owner must be
    // set anew.
    for (TQRData& record : records)
        record.array = this;
}

TQRData* TQArray::NewDraft(TQRData* original)
{
    auto record = std::make_unique<TQRData>(this);
    record->isDraft = true;
    record->serial = m_drafts.size();
    m_drafts.push_back({std::move(record), original, false});
    return m_drafts.back().record.get();
}

TQRData* TQArray::CopyForEdit(TQRData& record)
{
    // A copy of a draft aims at the same stored record as that draft, not at the draft itself.
    TQRData* copy = NewDraft(record.isDraft ? m_drafts[record.serial].original : &record);
    m_drafts.back().orphaned = record.isDraft && m_drafts[record.serial].orphaned;
    record.wasCopied = true;
    copy->CopyContent(record);
    return copy;
}

// Takes the record out of the keys that a change affects for the time of that change.
template <typename Affects, typename Change>
void TQArray::Rekey(TQRData& record, Affects affects, Change change)
{
    boost::container::small_vector<tq::Key*, 8> affected;
    for (const auto& key : keys) {
        if (affects(*key)) {
            key->Erase(record);
            affected.push_back(key.get());
        }
    }
    // The keys were chosen and left while the record still had its old content; they take it back
    // by the new one.
    change();
    for (tq::Key* key : affected)
        key->Insert(record);
}

TQRData* TQArray::Post(TQRData& record)
{
    if (!record.isDraft)
        return &record;
    // The draft stays in the table here, so the caller may still read or delete it.
    if (m_drafts[record.serial].orphaned)
        return nullptr;
    Draft draft = TakeDraft(record);
    if (!draft.original) {
        Store(std::move(draft.record));
        return &record;
    }
    // Only keys for which the two contents differ are touched. The old content ends up in the
    // draft and is freed with it on return.
    Rekey(
        *draft.original, [&](const tq::Key& key) { return key.Differ(*draft.original, record); },
        [&] { draft.original->SwapContent(record); });
    return draft.original;
}

void TQArray::Store(std::unique_ptr<TQRData> record)
{
    record->isDraft = false;
    // The serial must be set before the keys take the record, since equal keys stand in order of
    // arrival.
    record->serial = m_nextSerial++;
    records.push_back(*record.release());
    for (const auto& key : keys)
        key->Insert(records.back());
}

void TQArray::Delete(TQRData& record)
{
    if (packedRecord == &record)
        packedRecord = nullptr;
    if (record.isDraft) {
        // The returned draft owns the record and is dropped at once, which frees it.
        TakeDraft(record);
        return;
    }
    // Another record may get this address, and a copy of the old one must not be posted into it.
    if (record.wasCopied) {
        for (Draft& draft : m_drafts)
            draft.orphaned |= draft.original == &record;
    }
    for (const auto& key : keys)
        key->Erase(record);
    records.erase_and_dispose(records.iterator_to(record), std::default_delete<TQRData>());
}

void TQArray::Write(TQRData& record, int position, const TQRVar& value)
{
    Rekey(
        record, [&](const tq::Key& key) { return !record.isDraft && key.Covers(position); },
        [&] { record.Write(position, value); });
}

TQArray::Draft TQArray::TakeDraft(TQRData& record)
{
    const size_t place = record.serial;
    // A draft without an original is stored at its own address, so its packed text stays valid;
    // one with an original is about to be freed.
    if (packedRecord == &record && m_drafts[place].original)
        packedRecord = nullptr;
    // The last draft fills the gap: taking 0 out of 0, 1, 2 moves draft 2 to place 0, and its
    // serial must follow.
    std::swap(m_drafts[place], m_drafts.back());
    m_drafts[place].record->serial = place;
    Draft draft = std::move(m_drafts.back());
    m_drafts.pop_back();
    return draft;
}
