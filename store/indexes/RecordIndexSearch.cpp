// Searching through an index: the positions to scan are first narrowed by binary searches on the sort
// keys that the criteria fix, then each record in the range is tested.

#include "store/indexes/RecordIndex.h"

#include "persist/WaitCursorHolder.h"
#include "store/indexes/LengthySearch.h"
#include "store/records/Record.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Above this many positions beyond the first, the wait cursor shows.
constexpr int kWaitCursorSpan = 100;

// The field's value in the record at a position, as a copy the caller owns (the record may be trimmed
// from the cache by the next fetch), from the kept values when given.
std::unique_ptr<CFieldType> CopyValueAt(CRegister& reg, int r, int fieldId, int valueSet,
                                        CIndexKeyCache* kept)
{
    if (kept) {
        const CFieldType* value = kept->Value(reg, r, fieldId);
        return std::unique_ptr<CFieldType>(value ? static_cast<CFieldType*>(value->Clone()) : nullptr);
    }
    CRecordFieldReader record(reg, r);
    CFieldType* value = record.HasRecord() ? record.GetTypedFieldValue(fieldId, valueSet) : nullptr;
    return std::unique_ptr<CFieldType>(value ? static_cast<CFieldType*>(value->Clone()) : nullptr);
}

} // namespace

BOOL CRecordIndex::NarrowRange(const CIndexConditionList& criteria, int& lower, int& upper, int valueSet)
{
    if (lower > upper) return FALSE;
    const CFieldConditionList& conditions = criteria.m_conditions;
    // One met condition of several suffices: no key bounds them all.
    if (criteria.m_bMatchAny && conditions.GetSize() != 1) return TRUE;
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    CIndexKeyCache* kept = GetKeyCache(valueSet);
    for (INT_PTR k = 0; k < m_sortKeys.GetSize(); ++k) {
        const CFieldItem* key = m_sortKeys.GetItem(k);
        const CFieldCondition* condition = nullptr;
        for (INT_PTR c = 0; c < conditions.GetSize() && !condition; ++c) {
            const CFieldCondition* candidate = conditions.GetCondition(c);
            if (candidate && key && candidate->IsSpecificOn(*key)) condition = candidate;
        }
        if (!condition) return TRUE;
        CFieldItem* rawItem = nullptr;
        CFieldType* rawLow = nullptr;
        CFieldType* rawHigh = nullptr;
        const BOOL hasRange = condition->GetIndexRange(rawItem, rawLow, rawHigh);
        std::unique_ptr<CFieldItem> searchKey(rawItem);
        std::unique_ptr<CFieldType> low(rawLow), high(rawHigh);
        if (!hasRange || !searchKey) return TRUE;
        if (!key->m_bAscending) {
            std::swap(low, high);
            searchKey->SetAscending(FALSE);
        }
        if (!key->IsSameOrder(*searchKey)) return TRUE;
        const int fieldId = key->m_nFieldId;
        // Whether the value at a position comes before the bound. Each probe reads the one field, from
        // the stored entry of a record that is not loaded: unpacking every record probed filled the
        // cache of a large register and cost most of a search. A link compares by its linked record,
        // and reading that may trim a loaded probed record from the cache: the reader holds it.
        const auto probe = [&](int position, auto comesBefore) {
            if (kept) return comesBefore(kept->Value(*m_pRegister, GetAt(position), fieldId));
            CRecordFieldReader record(*m_pRegister, GetAt(position));
            return comesBefore(record.HasRecord() ? record.GetTypedFieldValue(fieldId, valueSet) : nullptr);
        };
        // The first position of lo..hi whose value no longer comes before the bound.
        const auto partitionPoint = [&](int lo, int hi, auto comesBefore) {
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                if (probe(mid, comesBefore))
                    lo = mid + 1;
                else
                    hi = mid - 1;
            }
            return lo;
        };
        if (low) {
            lower = partitionPoint(lower, upper, [&](const CFieldType* value) {
                return value && value->CompareKey(*low, schema, *searchKey, valueSet) < 0;
            });
            if (lower > upper) return FALSE;
        }
        if (high) {
            const auto withinHigh = [&](const CFieldType* value) {
                return value && value->CompareKey(*high, schema, *searchKey, valueSet) <= 0;
            };
            // An equal value bounds both ends, and few entries share it: strides doubling from the
            // lower end find the upper one in a few probes, where halving the rest took as many as
            // finding the lower.
            int from = lower, to = upper;
            for (int stride = 1; from <= upper; stride *= 2) {
                const int at = std::min(upper, from + stride - 1);
                if (!probe(at, withinHigh)) {
                    to = at - 1;
                    break;
                }
                from = at + 1;
            }
            upper = partitionPoint(from, to, withinHigh) - 1;
            if (upper < lower) return FALSE;
        }
        // The next key orders entries only within one value of this key.
        std::unique_ptr<CFieldType> first = CopyValueAt(*m_pRegister, GetAt(lower), fieldId, valueSet, kept);
        if (!first) return TRUE;
        if (kept) {
            const CFieldType* last = kept->Value(*m_pRegister, GetAt(upper), fieldId);
            if (!last || first->Compare(*last, schema, *key, valueSet) != 0) return TRUE;
            continue;
        }
        std::unique_ptr<CFieldType> last =
            CopyValueAt(*m_pRegister, GetAt(upper), fieldId, valueSet, nullptr);
        if (!last || first->Compare(*last, schema, *key, valueSet) != 0) return TRUE;
    }
    return TRUE;
}

int CRecordIndex::Search(const CIndexConditionList& criteria, int start, int excluded, int flags,
                         int valueSet)
{
    if (start >= GetCount()) return -1;
    if (start < 0) start = 0;
    if (criteria.m_conditions.GetSize() == 0) return criteria.m_bMatchAny ? start : -1;
    int lower = start, upper = GetCount() - 1;
    if (!NarrowRange(criteria, lower, upper, valueSet) || lower > upper) return -1;
    const int positions = upper - lower + 1;
    if ((flags & kAskBeforeLengthySearch) && !ConfirmLengthySearch(*m_pRegister, positions)) return -1;
    CWaitCursorHolder wait;
    if (upper - lower > kWaitCursorSpan) wait.Show();
    // Each record is read only for the fields the criteria test; a record that is not loaded stays
    // packed.
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    int unmatched = 0;
    int found = -1;
    for (int p = lower; p <= upper && found < 0; ++p) {
        const CRecordFieldReader record(*m_pRegister, GetAt(p));
        if (record.HasRecord() &&
            CRecord::MatchesConditions(record, schema, criteria.m_conditions, criteria.m_bMatchAny, 0)) {
            if (GetAt(p) != excluded) found = p;
        } else if (++unmatched % kReleaseInterval == 0) {
            m_pRegister->ReleaseLoadedClusters(FALSE);
        }
    }
    m_pRegister->ReleaseLoadedClusters(FALSE);
    return found;
}
