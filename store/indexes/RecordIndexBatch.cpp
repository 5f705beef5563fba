// Many records leaving and entering an index at once (deleting a batch of records, settling the
// records whose links a deletion emptied): one pass over the entries for all of them.

#include "store/indexes/RecordIndex.h"

#include "store/records/Record.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/KeySort.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "persist/IdArray.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

void CRecordIndex::WithdrawRecords(const CRecordSet& records)
{
    std::vector<int> kept;
    std::vector<CWithdrawnPlace> places;
    kept.reserve(size_t(GetCount()));
    m_entries.ForEach([&](UINT p, DWORD entry) {
        const int r = int(entry);
        if (records.Contains(r)) {
            m_withdrawn.Add(r);
            places.push_back({r, kept.empty() ? CRecordSet::kNoRecord : kept.back(), int(p), 0});
        } else {
            kept.push_back(r);
        }
    });
    // Taking entries out leaves out those that were out already.
    CRecordSet absent(m_absent);
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1))
        if (!m_withdrawn.Contains(r)) absent.Add(r);
    if (places.empty()) {
        m_absent = absent;
        return;
    }
    SetEntryOrder(kept);
    m_absent = absent;
    // The tag bits are taken again from the register's tags, in the same pass's order.
    FinishRebuild(nullptr);
    for (CWithdrawnPlace& place : places)
        place.insertions = m_nInsertions;
    // A place left from an earlier withdrawal of the same number (a record deleted while withdrawn,
    // its number taken again) gives way to the new one.
    std::erase_if(m_withdrawnPlaces,
                  [&](const CWithdrawnPlace& place) { return records.Contains(place.record); });
    const auto byRecord = [](const CWithdrawnPlace& a, const CWithdrawnPlace& b) {
        return a.record < b.record;
    };
    // Into number order: a large deletion withdraws tens of thousands of records linking to the
    // deleted ones from each index, put in order by their numbers themselves rather than sorted.
    const auto earlier = std::ptrdiff_t(m_withdrawnPlaces.size());
    int highest = 0;
    for (const CWithdrawnPlace& place : places)
        highest = std::max(highest, place.record);
    if (places.size() < size_t(highest) / 16) {
        std::sort(places.begin(), places.end(), byRecord);
        m_withdrawnPlaces.insert(m_withdrawnPlaces.end(), places.begin(), places.end());
    } else {
        std::vector<int> placeOf(size_t(highest) + 1, -1);
        for (size_t i = 0; i < places.size(); ++i)
            placeOf[size_t(places[i].record)] = int(i);
        m_withdrawnPlaces.reserve(m_withdrawnPlaces.size() + places.size());
        for (const int i : placeOf)
            if (i >= 0) m_withdrawnPlaces.push_back(places[size_t(i)]);
    }
    std::inplace_merge(m_withdrawnPlaces.begin(), m_withdrawnPlaces.begin() + earlier,
                       m_withdrawnPlaces.end(), byRecord);
}

void CRecordIndex::RestoreWithdrawn()
{
    const CRecordSet withdrawn(m_withdrawn);
    m_withdrawn.Clear(TRUE);
    InsertRecords(withdrawn, nullptr, CFieldType::kCurrentValues);
    m_withdrawnPlaces.clear();
}

BOOL CRecordIndex::KeysIgnore(const CIdArray& fields) const
{
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    const auto ignored = [&](int fieldId) {
        return schema.m_storedFields.IndexOf(fieldId) >= 0 && fields.IndexOf(fieldId) < 0;
    };
    for (INT_PTR k = 0; k < m_sortKeys.GetSize(); ++k)
        if (!ignored(m_sortKeys.GetItem(k)->m_nFieldId)) return FALSE;
    for (INT_PTR c = 0; c < m_conditions.m_conditions.GetSize(); ++c)
        if (!ignored(m_conditions.m_conditions.GetCondition(c)->m_nFieldId)) return FALSE;
    return TRUE;
}

BOOL CRecordIndex::BelongsAt(const CRecord& record, int r, int position, int valueSet, CRecordCursor* entries)
{
    if (position < 0 || position > GetCount()) return FALSE;
    if (position > 0 && CompareWithEntry(record, r, position - 1, valueSet, entries) <= 0) return FALSE;
    return position == GetCount() || CompareWithEntry(record, r, position, valueSet, entries) < 0;
}

void CRecordIndex::InsertRecords(const CRecordSet& records, const CIdArray* changedFields, int valueSet)
{
    // A few records cost less placed one by one than a pass over every entry.
    constexpr int kFewRecords = 8;
    // Records put back may hold other values than when they were read.
    m_keyCache.ForgetAll();
    // Where each record was withdrawn from, taken once in number order: settled either way, and a
    // record that does not meet the conditions is in no entry either.
    std::vector<CWithdrawnPlace> withdrawnFrom;
    CRecordSet followed;
    auto place = m_withdrawnPlaces.begin();
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1)) {
        m_withdrawn.Remove(r);
        while (place != m_withdrawnPlaces.end() && place->record < r)
            ++place;
        if (place == m_withdrawnPlaces.end() || place->record != r) continue;
        withdrawnFrom.push_back(*place);
        if (place->after != CRecordSet::kNoRecord) followed.Add(place->after);
    }
    if (!withdrawnFrom.empty())
        std::erase_if(m_withdrawnPlaces,
                      [&](const CWithdrawnPlace& p) { return records.Contains(p.record); });
    if (records.GetCount() <= kFewRecords) {
        CRegisterIndex::InsertRecords(records, changedFields, valueSet);
        return;
    }
    // The entry each withdrawn record followed, where it stands now, by that entry's number (looked up
    // once for every record put back, in every index): the record goes in behind it.
    std::vector<int> behind(size_t(std::max(followed.GetHighestMember(), 0)) + 1, -1);
    m_entries.ForEach([&](UINT p, DWORD r) {
        if (followed.Contains(int(r))) behind[size_t(r)] = int(p) + 1;
    });
    const auto positionBehind = [&](int after) {
        if (after == CRecordSet::kNoRecord) return 0;
        return after >= 0 && size_t(after) < behind.size() ? behind[size_t(after)] : -1;
    };
    // A record whose keys cannot have changed goes back behind the entry it followed, in the order it
    // was withdrawn, while no entry has come in since; others are checked there against the two
    // neighbours.
    const BOOL unchangedKeys = changedFields && KeysIgnore(*changedFields);
    std::vector<CInsertion> insertions;
    if (!unchangedKeys || !PlaceUnread(records, withdrawnFrom, positionBehind, valueSet, insertions))
        PlaceRead(records, withdrawnFrom, positionBehind, unchangedKeys, valueSet, insertions);
    if (insertions.empty()) return;

    std::vector<int> merged;
    merged.reserve(size_t(GetCount()) + insertions.size());
    size_t next = 0;
    m_entries.ForEach([&](UINT p, DWORD r) {
        for (; next < insertions.size() && insertions[next].position == int(p); ++next)
            merged.push_back(insertions[next].r);
        merged.push_back(int(r));
    });
    for (; next < insertions.size(); ++next)
        merged.push_back(insertions[next].r);
    SetEntryOrder(merged);
    // The tag bits are taken again from the register's tags, in the new order.
    FinishRebuild(nullptr);
}

BOOL CRecordIndex::PlaceUnread(const CRecordSet& records, const std::vector<CWithdrawnPlace>& withdrawnFrom,
                               const std::function<int(int)>& positionBehind, int valueSet,
                               std::vector<CInsertion>& insertions)
{
    // Neither keys nor conditions read a field that changed: a withdrawn record still belongs where it
    // was, and one that was in no entry still fails the conditions, unless it left the index one by one
    // (no place kept), which only reading it tells. Reading no record at all is the point of this road:
    // the pending records of a large deletion are tens of thousands.
    auto place = withdrawnFrom.begin();
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1)) {
        while (place != withdrawnFrom.end() && place->record < r)
            ++place;
        if (!m_pRegister->HasRecord(r)) continue;
        if (place == withdrawnFrom.end() || place->record != r) {
            const CRecordPtr record(m_pRegister, r);
            if (record.Get() &&
                record->MatchesConditions(m_conditions.m_conditions, m_conditions.m_bMatchAny, valueSet))
                return FALSE;
            continue;
        }
        const int position = positionBehind(place->after);
        if (position < 0 || place->insertions != m_nInsertions) return FALSE;
        insertions.push_back({r, nullptr, position, place->position});
    }
    std::sort(insertions.begin(), insertions.end(), [](const CInsertion& a, const CInsertion& b) {
        return a.position != b.position ? a.position < b.position : a.withdrawnAt < b.withdrawnAt;
    });
    return TRUE;
}

void CRecordIndex::PlaceRead(const CRecordSet& records, const std::vector<CWithdrawnPlace>& withdrawnFrom,
                             const std::function<int(int)>& positionBehind, BOOL unchangedKeys, int valueSet,
                             std::vector<CInsertion>& insertions)
{
    insertions.clear();
    // The records are held (pinned) while they are placed, and compared through their objects: only
    // the entries they are placed among are read from the stored records.
    std::deque<CRecordPtr> held;
    std::vector<CInsertion> placed, unplaced;
    CRecordCursor* entries = GetEntryCursor(valueSet);
    auto place = withdrawnFrom.begin();
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1)) {
        while (place != withdrawnFrom.end() && place->record < r)
            ++place;
        held.emplace_back(m_pRegister, r);
        CRecord* record = held.back().Get();
        if (!record ||
            !record->MatchesConditions(m_conditions.m_conditions, m_conditions.m_bMatchAny, valueSet)) {
            held.pop_back();
            continue;
        }
        int position = -1;
        if (place != withdrawnFrom.end() && place->record == r) {
            position = positionBehind(place->after);
            if (position >= 0 && unchangedKeys && place->insertions == m_nInsertions) {
                placed.push_back({r, record, position, place->position});
                continue;
            }
        }
        if (BelongsAt(*record, r, position, valueSet, entries))
            placed.push_back({r, record, position, -1});
        else
            unplaced.push_back({r, record, 0, -1});
    }
    const auto inOrder = [&](const CInsertion& a, const CInsertion& b) {
        return CompareEntryOrder(*a.record, a.r, *b.record, b.r, valueSet) < 0;
    };
    // The rest are sorted, so that their places rise with them and each one's search is bounded by
    // the places of those found before it: the middle one first, then each half within its side. The
    // search itself is InsertRecord's.
    if (!SortByLoadedKeys(unplaced, valueSet)) std::sort(unplaced.begin(), unplaced.end(), inOrder);
    const auto search = [&](auto& self, int first, int last, int lower, int upper) -> void {
        if (first > last) return;
        const int middle = first + (last - first) / 2;
        CInsertion& insertion = unplaced[size_t(middle)];
        int lo = lower, hi = upper - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (CompareWithEntry(*insertion.record, insertion.r, mid, valueSet, entries) < 0)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        insertion.position = lo;
        self(self, first, middle - 1, lower, lo);
        self(self, middle + 1, last, lo, upper);
    };
    search(search, 0, int(unplaced.size()) - 1, 0, GetCount());
    // Records that fall between the same two entries are ordered among themselves; the searched ones
    // are in order already.
    const auto byPlace = [&](const CInsertion& a, const CInsertion& b) {
        if (a.position != b.position) return a.position < b.position;
        if (a.withdrawnAt >= 0 && b.withdrawnAt >= 0) return a.withdrawnAt < b.withdrawnAt;
        return inOrder(a, b);
    };
    std::sort(placed.begin(), placed.end(), byPlace);
    insertions.reserve(placed.size() + unplaced.size());
    std::merge(placed.begin(), placed.end(), unplaced.begin(), unplaced.end(), std::back_inserter(insertions),
               byPlace);
    // The objects are held no longer, nor the last entry the cursor read.
    for (CInsertion& insertion : insertions)
        insertion.record = nullptr;
    if (entries) entries->MoveTo(CRegister::kNoRecord);
}

BOOL CRecordIndex::SortByLoadedKeys(std::vector<CInsertion>& insertions, int valueSet) const
{
    // Comparing two records reads every sort field of both, through their links too, at each of the
    // sort's comparisons; their keys are read once instead, as a rebuild reads them, and a rebuild's
    // order is the index's. The insertions come in number order, each keyed at its own slot, so that
    // complete ties stay in number order.
    const int count = int(insertions.size());
    if (count < 2) return TRUE;
    std::vector<std::unique_ptr<CFieldItem>> loaders;
    std::vector<std::unique_ptr<CSortKeyBuffer>> keys;
    std::vector<CKeySortColumn> columns;
    for (INT_PTR k = 0; k < m_sortKeys.GetSize(); ++k) {
        const CFieldItem* key = m_sortKeys.GetItem(k);
        if (!key) continue;
        auto& loader = loaders.emplace_back(static_cast<CFieldItem*>(key->Clone()));
        // A link key read from the file does not know whose links it reads.
        if (auto* link = DynamicDowncast<CReferenceFieldItem>(loader.get()))
            link->m_pSchema = m_pRegister->GetSchema();
        keys.emplace_back(loader->AllocKeys(count));
        if (!keys.back()) return FALSE;
        columns.push_back({key, keys.back().get()});
    }
    for (int i = 0; i < count; ++i)
        for (size_t c = 0; c < loaders.size(); ++c)
            loaders[c]->LoadKey(*keys[c], i, *insertions[size_t(i)].record, valueSet);
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    SortByKeys(columns, order);
    std::vector<CInsertion> sorted;
    sorted.reserve(insertions.size());
    for (const int i : order)
        sorted.push_back(insertions[size_t(i)]);
    insertions.swap(sorted);
    return TRUE;
}
