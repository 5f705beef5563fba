// Many records leaving and entering an index at once (deleting a batch of records, settling the
// records whose links a deletion emptied): one pass over the entries for all of them.

#include "store/indexes/RecordIndex.h"

#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "persist/IdArray.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <deque>
#include <iterator>
#include <vector>

void CRecordIndex::WithdrawRecords(const CRecordSet& records)
{
    std::vector<int> kept;
    std::vector<std::pair<int, CWithdrawnPlace>> places;
    kept.reserve(size_t(GetCount()));
    for (int p = 0; p < GetCount(); ++p) {
        const int r = GetAt(p);
        if (records.Contains(r)) {
            m_withdrawn.Add(r);
            places.push_back({r, {kept.empty() ? CRecordSet::kNoRecord : kept.back(), p, 0}});
        } else {
            kept.push_back(r);
        }
    }
    if (places.empty()) return;
    SetEntryOrder(kept);
    // The tag bits are taken again from the register's tags, in the same pass's order.
    FinishRebuild(nullptr);
    for (auto& [r, place] : places) {
        place.insertions = m_nInsertions;
        m_withdrawnPlaces[r] = place;
    }
}

void CRecordIndex::RestoreWithdrawn()
{
    const CRecordSet withdrawn(m_withdrawn);
    m_withdrawn.Clear(TRUE);
    InsertRecords(withdrawn, nullptr);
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

BOOL CRecordIndex::BelongsAt(const CRecord& record, int r, int position)
{
    if (position < 0 || position > GetCount()) return FALSE;
    if (position > 0 && CompareWithEntry(record, r, position - 1, CFieldType::kCurrentValues) <= 0)
        return FALSE;
    return position == GetCount() || CompareWithEntry(record, r, position, CFieldType::kCurrentValues) < 0;
}

void CRecordIndex::InsertRecords(const CRecordSet& records, const CIdArray* changedFields)
{
    // A few records cost less placed one by one than a pass over every entry.
    constexpr int kFewRecords = 8;
    // Where each record was withdrawn from, taken once: settled either way, and a record that does not
    // meet the conditions is in no entry either.
    std::unordered_map<int, CWithdrawnPlace> withdrawnFrom;
    CRecordSet followed;
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1)) {
        m_withdrawn.Remove(r);
        const auto place = m_withdrawnPlaces.find(r);
        if (place == m_withdrawnPlaces.end()) continue;
        withdrawnFrom.insert(*place);
        followed.Add(place->second.after);
        m_withdrawnPlaces.erase(place);
    }
    if (records.GetCount() <= kFewRecords) {
        CRegisterIndex::InsertRecords(records, changedFields);
        return;
    }
    // The entry each withdrawn record followed, where it stands now: the record goes in behind it.
    std::unordered_map<int, int> behind;
    for (int p = 0; p < GetCount(); ++p)
        if (followed.Contains(GetAt(p))) behind[GetAt(p)] = p + 1;
    // A record whose keys cannot have changed goes back behind the entry it followed, in the order it
    // was withdrawn, while no entry has come in since; others are checked there against the two
    // neighbours.
    const BOOL unchangedKeys = changedFields && KeysIgnore(*changedFields);

    // The records are held (pinned) while they are placed, and compared through their objects: only
    // the entries they are placed among are read from the stored records.
    struct CInsertion
    {
        int r;
        const CRecord* record;
        int position;
        // The position it was withdrawn from, which orders records put back behind the same entry
        // unchecked; -1 for one that was checked or searched for.
        int withdrawnAt;
    };
    std::deque<CRecordPtr> held;
    std::vector<CInsertion> placed, unplaced;
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1)) {
        held.emplace_back(m_pRegister, r);
        const CRecord* record = held.back().Get();
        if (!record || !record->MatchesConditions(m_conditions.m_conditions, m_conditions.m_bMatchAny,
                                                  CFieldType::kCurrentValues)) {
            held.pop_back();
            continue;
        }
        int position = -1;
        const auto from = withdrawnFrom.find(r);
        if (from != withdrawnFrom.end()) {
            const CWithdrawnPlace& place = from->second;
            const auto entry = behind.find(place.after);
            position = place.after == CRecordSet::kNoRecord ? 0 : entry == behind.end() ? -1 : entry->second;
            if (position >= 0 && unchangedKeys && place.insertions == m_nInsertions) {
                placed.push_back({r, record, position, place.position});
                continue;
            }
        }
        if (BelongsAt(*record, r, position))
            placed.push_back({r, record, position, -1});
        else
            unplaced.push_back({r, record, 0, -1});
    }
    const auto inOrder = [&](const CInsertion& a, const CInsertion& b) {
        return CompareEntryOrder(*a.record, a.r, *b.record, b.r, CFieldType::kCurrentValues) < 0;
    };
    // The rest are sorted, so that their places rise with them and each one's search is bounded by
    // the places of those found before it: the middle one first, then each half within its side. The
    // search itself is InsertRecord's.
    std::sort(unplaced.begin(), unplaced.end(), inOrder);
    const auto search = [&](auto& self, int first, int last, int lower, int upper) -> void {
        if (first > last) return;
        const int middle = first + (last - first) / 2;
        CInsertion& insertion = unplaced[size_t(middle)];
        int lo = lower, hi = upper - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (CompareWithEntry(*insertion.record, insertion.r, mid, CFieldType::kCurrentValues) < 0)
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
    std::vector<CInsertion> insertions;
    insertions.reserve(placed.size() + unplaced.size());
    std::merge(placed.begin(), placed.end(), unplaced.begin(), unplaced.end(), std::back_inserter(insertions),
               byPlace);
    if (insertions.empty()) return;

    std::vector<int> merged;
    merged.reserve(size_t(GetCount()) + insertions.size());
    size_t next = 0;
    for (int p = 0; p <= GetCount(); ++p) {
        for (; next < insertions.size() && insertions[next].position == p; ++next)
            merged.push_back(insertions[next].r);
        if (p < GetCount()) merged.push_back(GetAt(p));
    }
    SetEntryOrder(merged);
    // The tag bits are taken again from the register's tags, in the new order.
    FinishRebuild(nullptr);
}
