// Many records leaving and entering an index at once (deleting a batch of records, settling the
// records whose links a deletion emptied): one pass over the entries for all of them.

#include "store/indexes/RecordIndex.h"

#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <vector>

void CRecordIndex::WithdrawRecords(const CRecordSet& records)
{
    std::vector<int> kept;
    kept.reserve(size_t(GetCount()));
    for (int p = 0; p < GetCount(); ++p) {
        const int r = GetAt(p);
        if (records.Contains(r)) {
            m_withdrawn.Add(r);
            m_withdrawnPlaces[r] = int(kept.size());
        } else {
            kept.push_back(r);
        }
    }
    if (int(kept.size()) == GetCount()) return;
    SetEntryOrder(kept);
    // The tag bits are taken again from the register's tags, in the same pass's order.
    FinishRebuild(nullptr);
}

void CRecordIndex::RestoreWithdrawn()
{
    const CRecordSet withdrawn(m_withdrawn);
    m_withdrawn.Clear(TRUE);
    InsertRecords(withdrawn);
    m_withdrawnPlaces.clear();
}

BOOL CRecordIndex::BelongsAt(const CRecord& record, int r, int position)
{
    if (position < 0 || position > GetCount()) return FALSE;
    if (position > 0 && CompareWithEntry(record, r, position - 1, CFieldType::kCurrentValues) <= 0)
        return FALSE;
    return position == GetCount() || CompareWithEntry(record, r, position, CFieldType::kCurrentValues) < 0;
}

void CRecordIndex::InsertRecords(const CRecordSet& records)
{
    // A few records cost less placed one by one than a pass over every entry.
    constexpr int kFewRecords = 8;
    // Settled either way: a record that does not meet the conditions is in no entry either.
    std::vector<int> places;
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1)) {
        m_withdrawn.Remove(r);
        const auto place = m_withdrawnPlaces.find(r);
        places.push_back(place == m_withdrawnPlaces.end() ? -1 : place->second);
        if (place != m_withdrawnPlaces.end()) m_withdrawnPlaces.erase(place);
    }
    if (records.GetCount() <= kFewRecords) {
        CRegisterIndex::InsertRecords(records);
        return;
    }
    // The records are held (pinned) while they are placed, and compared through their objects: only
    // the entries they are placed among are read from the stored records.
    struct CInsertion
    {
        int r;
        const CRecord* record;
        int position;
    };
    std::deque<CRecordPtr> held;
    std::vector<CInsertion> placed, unplaced;
    size_t i = 0;
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1), ++i) {
        held.emplace_back(m_pRegister, r);
        const CRecord* record = held.back().Get();
        if (!record || !record->MatchesConditions(m_conditions.m_conditions, m_conditions.m_bMatchAny,
                                                  CFieldType::kCurrentValues)) {
            held.pop_back();
            continue;
        }
        // A record whose keys the change left alone belongs where it was withdrawn from, which its two
        // neighbours there confirm.
        if (BelongsAt(*record, r, places[i]))
            placed.push_back({r, record, places[i]});
        else
            unplaced.push_back({r, record, 0});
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
        return a.position != b.position ? a.position < b.position : inOrder(a, b);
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
