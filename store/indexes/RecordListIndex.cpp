/*
 * Supports a list of records shown through one of its register's indexes. It gathers the indexes
 * that can be offered, settles which one is active, words the status line, and finds the entry
 * matching typed text. The functions keep no state of their own: the active index is remembered by
 * name in the register, and counts are read afresh on each call.
 */
#include "store/indexes/RecordListIndex.h"

#include "persist/TextCompare.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

// Only the typed characters count, case and accents ignored.
constexpr int kQuickSearchFlags = COMPARE_NOCASE | COMPARE_PREFIXA;

} // namespace

std::vector<CRecordIndex*> GetOfferedIndexes(const CRegister& reg)
{
    std::vector<CRecordIndex*> offered;
    for (int n = 0; n < reg.GetIndexCount(); ++n) {
        auto* index = dynamic_cast<CRecordIndex*>(reg.GetIndex(n));
        if (index && index->GetKind() != CRecordIndex::kPicker && !index->GetDescription().IsEmpty())
            offered.push_back(index);
    }
    return offered;
}

CRecordIndex* FindRecordIndex(const CRegister& reg, LPCTSTR name)
{
    return dynamic_cast<CRecordIndex*>(reg.FindIndex(name));
}

// When the remembered name finds no index, the fallback's name is stored so that later calls
// agree. With no fallback either, the result is null and the stored name stays as it was.
CRecordIndex* ResolveActiveIndex(CRegister& reg)
{
    if (CRecordIndex* index = FindRecordIndex(reg, reg.GetActiveIndexName())) return index;
    CRecordIndex* fallback = FindRecordIndex(reg, "");
    if (fallback) reg.SetActiveIndexName("");
    return fallback;
}

// With 12 of 40 records listed and 3 of 5 tagged ones among them, the numbers read 12/40 and 3/5.
// Equal counts are taken to mean that the index lists every record, and single numbers suffice.
CString FormatRecordListStatus(CRegister& reg, CRecordIndex* index)
{
    if (!index) return CString();
    const int records = reg.m_allocated.GetCount();
    const int entries = index->GetCount();
    const BOOL listsAll = entries == records;
    CString status, part;
    if (listsAll)
        status.Format(" %d", records);
    else
        status.Format(" %d/%d", entries, records);
    const CRecordSchema* schema = reg.GetSchema();
    if (schema) status += " " + (records == 1 ? schema->m_strSingularName : schema->m_strPluralName);
    const int tagged = reg.m_tagged.GetCount();
    if (tagged > 0) {
        if (listsAll)
            part.Format(" (%d tagged)", tagged);
        else
            part.Format(" (%d/%d tagged)", index->GetTaggedCount(), tagged);
        status += part;
    }
    if (!index->GetDescription().IsEmpty()) status += ": " + SubstitutedTerms(index->GetDescription());
    return status;
}

// Binary search on the first sort key for the first entry that begins with the typed text, or -1.
// A match does not end the search but continues below it: for Adams, Baker, Bauer, Cole and "ba",
// the probe at 1 matches, the one at 0 does not, and low ends at 1.
int QuickSearchPosition(CRecordIndex& index, LPCTSTR typed)
{
    if (!typed || !*typed || index.GetCount() < 2 || index.m_sortKeys.GetSize() == 0) return -1;
    const CFieldItem* key = index.m_sortKeys.GetItem(0);
    const int fieldId = key->m_nFieldId;
    const BOOL descending = !key->m_bAscending;
    CRegister* reg = index.GetRegister();
    int low = 0;
    int high = index.GetCount() - 1;
    BOOL found = FALSE;
    while (low <= high) {
        const int middle = (low + high) / 2;
        CString value;
        {
            const CRecordPtr record(reg, index.GetAt(middle));
            if (record.Get()) value = record->GetFieldText(fieldId, 0);
        }
        // An empty value sorts after whatever was typed.
        int order = value.IsEmpty() ? -1 : CompareTextEx(typed, value, kQuickSearchFlags);
        if (order == 0) found = TRUE;
        // Reversing the order also puts empty values at the front of a descending index; a match
        // stays 0.
        if (descending) order = -order;
        if (order > 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return found ? low : -1;
}
