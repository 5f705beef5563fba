#include "store/indexes/SearchAndTag.h"

#include "persist/WaitCursorHolder.h"
#include "store/indexes/LengthySearch.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"

namespace {

// Above this many positions beyond the first, the wait cursor shows.
constexpr int kTagWaitCursorSpan = 199;

} // namespace

int SearchAndTag(CRegister& reg, CRecordIndex& active, const CIndexConditionList& conditions)
{
    int entries = 0;
    auto* index =
        dynamic_cast<CRecordIndex*>(reg.FindNarrowestIndex(CRecordIndex::kOrdinary, conditions, &entries));
    if (!index || active.GetCount() < entries) {
        index = &active;
        entries = active.GetCount();
    }
    if (!ConfirmLengthySearch(reg, entries)) return -1;
    int lower = 0, upper = index->GetCount() - 1;
    if (upper < 0 || !index->NarrowRange(conditions, lower, upper, 0)) return 0;
    CWaitCursorHolder wait;
    if (upper - lower > kTagWaitCursorSpan) wait.Show();
    // Each record is read for the fields the conditions test only, through a reader that holds what it
    // loads; tagging changes the tag bits, never the entries, so the positions stay.
    const CRecordSchema& schema = *reg.GetSchema();
    int flipped = 0;
    for (int p = lower; p <= upper; ++p) {
        const int r = index->GetAt(p);
        BOOL matches = FALSE;
        {
            const CRecordFieldReader record(reg, r);
            matches =
                record.HasRecord() && CRecord::MatchesConditions(record, schema, conditions.m_conditions,
                                                                 conditions.m_bMatchAny, 0);
        }
        if (matches) {
            reg.SetTag(r, !reg.m_tagged.Contains(r));
            ++flipped;
        }
        if ((p - lower + 1) % CRecordIndex::kReleaseInterval == 0) reg.ReleaseLoadedClusters(FALSE);
    }
    reg.ReleaseLoadedClusters(FALSE);
    return flipped;
}
