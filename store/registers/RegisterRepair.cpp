// The register's side of check and repair: damaged and stray entries go, invalid links are emptied,
// records without their required fields go, back-references are rebuilt from the links, the indexes
// are rebuilt and tags kept only on allocated records. Records are removed, never mended field by
// field, except that invalid links are emptied.

#include "persist/UiServices.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Picked by phase number, so the order here must follow the phase constants.
constexpr const char* kCheckPhaseTexts[CRegister::kCheckPhaseCount] = {
    "Checking for damaged records...", "Checking references...", "Relinking...",
    "Rebuilding indexes...",           "Final adjustments...",
};
constexpr const char* kMissingClusterLine = "E%s register: missing cluster for record %d - removed";
constexpr const char* kDamagedRecordLine = "E%s register: record %d(%s) damaged - removed";
constexpr const char* kUnallocatedRecordLine = "E%s register: unallocated record %d removed";
constexpr const char* kInvalidLinkLine = "E%s: record %d(%s) had invalid %s link - cleared";
constexpr const char* kMissingFieldLine =
    "E%s: record %d(%s) had missing/empty '%s' field which may not be missing/empty - record deleted";
constexpr const char* kInvalidTagsLine = "E%s: %d invalid tag(s) seen; fixed";
// What the rebuilding mended: an index whose entries were out of order, missing or doubled (or named
// records it does not hold), and records whose back-references did not match the links to them.
constexpr const char* kMendedIndexLine = "E%s: index '%s' had %s; rebuilt";
// Takes the count and then the ending from EntryEnding: 1 gives "1 entry out of order", 3 gives "3
// entries out of order".
constexpr const char* kMisplacedEntries = "%d entr%s out of order";
constexpr const char* kMissingEntries = "%d entr%s missing";
constexpr const char* kSurplusEntries = "%d entr%s too many";
constexpr const char* kMendedBackReferencesLine =
    "E%s: %d record(s) had %lld wrong back-reference entr%s; relinked";

// While this is null, RebuildIndexesAndTags has each index build itself in turn.
void (*g_indexRebuilder)(CRegister& reg) = nullptr;

// Every cluster number a record number can fall in, whether or not the table reaches it.
constexpr int kPossibleClusters = CRecordSet::kNoRecord / CCluster::kSlots;

// "y" or "ies", for "entry" and "entries".
const char* EntryEnding(long long count)
{
    return count == 1 ? "y" : "ies";
}

// The record's back-reference entries in use (free slots are 0), sorted.
void GetBackReferenceEntries(const CRecord& record, std::vector<DWORD>& entries)
{
    // The caller's vector is emptied and reused from record to record. The sorting is what lets
    // CountDifferentEntries compare two lists in one walk.
    entries.clear();
    for (INT_PTR i = 0; i < record.m_backReferences.GetSize(); ++i)
        if (record.m_backReferences[i] != 0) entries.push_back(record.m_backReferences[i]);
    std::sort(entries.begin(), entries.end());
}

// The entries in one sorted list and not in the other, counted in both directions.
int CountDifferentEntries(const std::vector<DWORD>& first, const std::vector<DWORD>& second)
{
    // Both lists are walked together and equal entries are paired one for one, so doubled entries
    // count as well. For 1, 2, 4 against 2, 4, 4 the 1 is unpaired, 2 and the first 4 pair up, and
    // the second 4 is left over: the result is 2.
    int count = 0;
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() || b != second.end()) {
        // The end tests stand before the comparisons because neither iterator may be read at its
        // end.
        if (b == second.end() || (a != first.end() && *a < *b)) {
            ++count;
            ++a;
        } else if (a == first.end() || *b < *a) {
            ++count;
            ++b;
        } else {
            ++a;
            ++b;
        }
    }
    return count;
}

} // namespace

void CRegister::SetIndexRebuilder(void (*rebuilder)(CRegister& reg))
{
    g_indexRebuilder = rebuilder;
}

void CRegister::SetCheckPhaseText(int phase, CProgressDisplay* progress)
{
    // Without a progress display, or for a phase number outside the table, nothing happens.
    if (progress && phase >= 0 && phase < kCheckPhaseCount) progress->SetTitle(kCheckPhaseTexts[phase]);
}

void CRegister::GetCheckWork(int phase, LONGLONG& before, LONGLONG& total)
{
    const LONGLONG records = m_allocated.GetCount();
    // These units must agree with what each phase passes to Advance, or the progress will not end
    // at its total. With 100 records and 3 indexes they are 100, 100, 100, 3 * 101 = 303 and 1, so
    // the total is 604 and 300 lie before the fourth phase. The index count is widened first so
    // that the product is worked out in 64 bits.
    const LONGLONG units[kCheckPhaseCount] = {records, records, records,
                                              LONGLONG(GetIndexCount()) * (records + 1), 1};
    before = 0;
    total = 0;
    for (int p = 0; p < kCheckPhaseCount; ++p) {
        if (p < phase) before += units[p];
        total += units[p];
    }
}

void CRegister::RunCheckPhase(int phase, CCheckProgress& progress, BOOL& ok, BOOL& repeat, CStringArray& log)
{
    // Both answers are set before the phase runs. Of the phases, CheckReferences alone can raise
    // `repeat`; `ok` stays TRUE, also for an unknown phase, which does nothing.
    ok = TRUE;
    repeat = FALSE;
    switch (phase) {
    case kCheckDamagedRecords:
        CheckDamagedRecords(progress, log);
        break;
    case kCheckReferences:
        CheckReferences(progress, repeat, log);
        break;
    case kCheckRelink:
        Relink(progress);
        break;
    case kCheckRebuildIndexes:
        RebuildIndexesAndTags(progress, log);
        break;
    case kCheckFinalAdjustments:
        FinalAdjustments(progress);
        break;
    default:
        break;
    }
}

DWORD CRegister::GetAllocationWord(int c) const
{
    DWORD word = 0;
    // Slot s becomes bit s: with slots 0 and 3 allocated the word is 1 + 8 = 9. It is worked out
    // afresh at each call, so numbers cleared during a phase are already out of it when the
    // cluster is packed.
    for (int s = 0; s < CCluster::kSlots; ++s)
        if (m_allocated.Contains(c * CCluster::kSlots + s)) word |= DWORD(1) << s;
    return word;
}

void CRegister::CheckDamagedRecords(CCheckProgress& progress, CStringArray& log)
{
    // Changed records are written back and every object released, so that each slot is read afresh
    // from its packed entry below.
    for (int c = 0; c <= m_nHighestCluster; ++c)
        if (CCluster* pCluster = GetCluster(c)) pCluster->Pack(GetAllocationWord(c));
    m_bCheckStartKept = TRUE;
    // The copy is taken before this phase clears any number, so it still holds the records that
    // the check goes on to remove.
    m_checkAllocated = m_allocated;
    m_checkReferenceStarts.clear();
    m_checkReferences.clear();
    m_checkMiscounted.clear();
    std::vector<DWORD> entries;

    CString line;
    for (int c = 0; c < kPossibleClusters; ++c) {
        CCluster* pCluster = GetCluster(c);
        // Allocated numbers beyond the cluster table are found too: the set's words reach further.
        if (!pCluster && m_allocated.GetWord(c) == 0) continue;
        for (int s = 0; s < CCluster::kSlots; ++s) {
            const int r = c * CCluster::kSlots + s;
            if (m_allocated.Contains(r)) {
                progress.Advance(1);
                // Without a cluster there is no entry to detach, and no name to report: freeing
                // the number is all that is needed.
                if (!pCluster) {
                    ClearAllocated(r);
                    line.Format(kMissingClusterLine, LPCTSTR(m_strDisplayName), r);
                    log.Add(line);
                } else if (pCluster->UnpackEntry(s, FALSE)) {
                    // Back-references are rebuilt from the links in the relinking phase.
                    CRecord* pRecord = pCluster->GetSlotRecord(s);
                    // The entries are noted before the list is wiped below, because
                    // LogMendedBackReferences later compares them with what relinking produced.
                    GetBackReferenceEntries(*pRecord, entries);
                    if (!entries.empty()) {
                        // All entries lie in one flat list, and a record keeps just the position
                        // where its own begin; they end where the next record's begin. Record 5
                        // with 2 entries and record 9 with 3 give the starts (5, 0) and (9, 2) in
                        // a list of 5.
                        m_checkReferenceStarts.emplace_back(r, m_checkReferences.size());
                        m_checkReferences.insert(m_checkReferences.end(), entries.begin(), entries.end());
                    }
                    const DWORD stated = pRecord->m_nBackReferenceCount;
                    const DWORD listed = DWORD(entries.size());
                    // The numbers are unsigned, so the smaller is taken from the larger: 5 stated
                    // and 3 listed, or the reverse, both note 2.
                    if (stated != listed)
                        m_checkMiscounted.emplace_back(r,
                                                       stated > listed ? stated - listed : listed - stated);
                    // Count and list are emptied together. Relinking adds an entry for every link
                    // it finds, so anything left here would end up doubled.
                    pRecord->m_nBackReferenceCount = 0;
                    pRecord->m_backReferences.RemoveAll();
                    pCluster->MarkChanged(s);
                    m_pSchema->ApplyDefaults(*pRecord);
                    pRecord->RefreshDerivedFields();
                } else {
                    // The name is fetched while the entry is still in its slot. Detach then hands
                    // the object over, and it is deleted at the end of this block.
                    const CString name = GetRecordName(r);
                    std::unique_ptr<CRecord> pGone(pCluster->Detach(s));
                    ClearAllocated(r);
                    line.Format(kDamagedRecordLine, LPCTSTR(m_strDisplayName), r, LPCTSTR(name));
                    log.Add(line);
                }
            } else if (pCluster && pCluster->UnpackEntry(s, FALSE)) {
                // The number was never allocated, so there is nothing to clear in the set; the
                // stray entry alone goes.
                std::unique_ptr<CRecord> pGone(pCluster->Detach(s));
                line.Format(kUnallocatedRecordLine, LPCTSTR(m_strDisplayName), r);
                log.Add(line);
            }
        }
        // Entries outside the allocation word are dropped and the checked records written.
        if (pCluster) pCluster->Pack(GetAllocationWord(c));
    }
    // Set even when nothing was found, since the back-references of every readable record have
    // been wiped.
    m_bModified = TRUE;
}

void CRegister::CheckReferences(CCheckProgress& progress, BOOL& repeat, CStringArray& log)
{
    const CRecordSchema& schema = *m_pSchema;
    CString line;
    for (int c = 0; c <= m_nHighestCluster; ++c) {
        CCluster* pCluster = GetCluster(c);
        if (!pCluster) continue;
        for (int s = 0; s < CCluster::kSlots; ++s) {
            const int r = c * CCluster::kSlots + s;
            if (!m_allocated.Contains(r)) continue;
            progress.Advance(1);
            // Relies on the damaged-record phase having run: it removed the allocated records
            // whose entries could not be unpacked.
            CRecord* pRecord = GetRecord(r);
            BOOL cleared = FALSE;
            for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
                const int linkId = int(schema.m_linkOrder[i]);
                const int fieldId = schema.m_fieldByLinkId[linkId];
                const auto* pLink = DynamicDowncast<CReferenceFieldType>(
                    pRecord->PeekFieldValue(fieldId, CFieldType::kCurrentValues));
                // An empty link points nowhere and is valid; whether it may be empty is decided by
                // the required fields below.
                if (!pLink || pLink->m_bEmpty) continue;
                const int target = pLink->m_nRecord;
                const int targetType = schema.m_targetByLinkId[linkId];
                // A link to a record of the same type is answered by this register itself. When no
                // register exists for the target type, the link is invalid, whatever number it
                // holds.
                const CRegister* pTarget = targetType == m_nTypeIndex ? this : GetSiblingRegister(targetType);
                // The target's allocation decides; its record is not loaded for this.
                if (pTarget && pTarget->m_allocated.Contains(target)) continue;
                pRecord->ClearField(fieldId);
                cleared = TRUE;
                line.Format(kInvalidLinkLine, LPCTSTR(m_strDisplayName), r, LPCTSTR(GetRecordName(r)),
                            LPCTSTR(schema.GetLinkName(linkId)));
                log.Add(line);
            }
            if (cleared) pCluster->MarkChanged(s);
            // This comes after the links, so that a record whose required link was just emptied is
            // removed in the same pass.
            for (INT_PTR i = 0; i < schema.m_requiredFields.GetSize(); ++i) {
                const int fieldId = int(schema.m_requiredFields[i]);
                if (!pRecord->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) continue;
                // The line is made before the record is detached, because the name is read from
                // it.
                line.Format(kMissingFieldLine, LPCTSTR(m_strDisplayName), r, LPCTSTR(GetRecordName(r)),
                            LPCTSTR(GetFieldName(fieldId)));
                ClearAllocated(r);
                std::unique_ptr<CRecord> pGone(pCluster->Detach(s));
                log.Add(line);
                // Records linking to it hold an invalid link now, which the next run clears.
                repeat = TRUE;
                // One missing field is enough. The record is deleted as this block ends, so the
                // loop must not look at further fields of it.
                break;
            }
        }
        // The word is worked out again here, so it no longer has the bits of the records removed
        // above.
        pCluster->Pack(GetAllocationWord(c));
    }
}

void CRegister::Relink(CCheckProgress& progress)
{
    // The first phase must be over for every register that is linked to before this begins. A
    // register that wiped its lists later would lose the entries added here.
    for (int c = 0; c <= m_nHighestCluster; ++c) {
        if (!GetCluster(c)) continue;
        for (int s = 0; s < CCluster::kSlots; ++s) {
            const int r = c * CCluster::kSlots + s;
            if (!m_allocated.Contains(r)) continue;
            progress.Advance(1);
            if (CRecord* pRecord = GetRecord(r)) UpdateBackReferences(*pRecord, kAddBackReference);
        }
    }
    // Adding back-references loads the linked records, which may belong to other types. With a
    // table, the loaded clusters of all its registers are therefore released and not just those of
    // this one.
    if (!m_pTable) {
        ReleaseLoadedClusters(FALSE);
        return;
    }
    for (int t = 0; t < m_pTable->GetCount(); ++t)
        if (CRegister* pRegister = m_pTable->GetAt(t)) pRegister->ReleaseLoadedClusters(FALSE);
}

void CRegister::LogMendedBackReferences(CStringArray& log)
{
    // Without the notes of the damaged-record phase there is nothing to compare with;
    // ForgetCheckStart ends their use.
    if (!m_bCheckStartKept) return;
    int records = 0;
    // A count read from a file may claim any number of entries.
    long long wrong = 0;
    // k and m only move forward. That works because the notes were taken in ascending record
    // order, the order in which this loop goes too; notes of records removed since are stepped
    // over.
    size_t k = 0, m = 0;
    std::vector<DWORD> before, now;
    for (int r = m_allocated.NextMember(0); r != kNoRecord; r = m_allocated.NextMember(r + 1)) {
        before.clear();
        while (k < m_checkReferenceStarts.size() && m_checkReferenceStarts[k].first < r)
            ++k;
        if (k < m_checkReferenceStarts.size() && m_checkReferenceStarts[k].first == r) {
            // The last record noted has no follower, so its entries run to the end of the flat
            // list.
            const size_t end = k + 1 < m_checkReferenceStarts.size() ? m_checkReferenceStarts[k + 1].second
                                                                     : m_checkReferences.size();
            for (size_t i = m_checkReferenceStarts[k].second; i < end; ++i) {
                // Entries of records that the check removed went with them, as they should.
                const DWORD entry = m_checkReferences[i];
                const int type = BackReferenceType(entry);
                // An entry whose type has no register cannot be explained by a removal. It stays
                // in the comparison and counts as wrong unless relinking made it again.
                const CRegister* pOwner = type == m_nTypeIndex ? this : GetSiblingRegister(type);
                if (!pOwner || !pOwner->WasRemovedByCheck(BackReferenceRecord(entry)))
                    before.push_back(entry);
            }
        }
        const CRecord* pRecord = GetRecord(r);
        if (pRecord)
            GetBackReferenceEntries(*pRecord, now);
        else
            now.clear();
        // A replaced entry counts twice, once for the old and once for the new: 7, 8 before and 8,
        // 9 now give 2.
        long long different = CountDifferentEntries(before, now);
        // A count that disagreed with its list was mended too, though the list itself was right.
        while (m < m_checkMiscounted.size() && m_checkMiscounted[m].first < r)
            ++m;
        // The miscount is used just when the lists agree, so that one record is not counted for
        // both.
        if (different == 0 && m < m_checkMiscounted.size() && m_checkMiscounted[m].first == r)
            different = m_checkMiscounted[m].second;
        // Every record is read: the cache is kept within its limit cluster by cluster.
        if (r % CCluster::kSlots == CCluster::kSlots - 1) ReleaseLoadedClusters(FALSE);
        // Stays below the release, which is due for records with nothing to report as well.
        if (different == 0) continue;
        ++records;
        wrong += different;
    }
    ReleaseLoadedClusters(FALSE);
    if (records == 0) return;
    CString line;
    line.Format(kMendedBackReferencesLine, LPCTSTR(m_strDisplayName), records, wrong, EntryEnding(wrong));
    log.Add(line);
}

void CRegister::LogMendedIndexes(const std::vector<std::vector<int>>& before, CStringArray& log)
{
    // Old and new entries are matched by the position of the index in the register. The size test
    // keeps the loop within the lists taken before the rebuilding.
    for (int i = 0; i < GetIndexCount() && size_t(i) < before.size(); ++i) {
        const CRegisterIndex& index = *GetIndex(i);
        std::vector<int> now(size_t(index.GetCount()));
        CRecordSet listed;
        for (int p = 0; p < index.GetCount(); ++p) {
            now[size_t(p)] = index.GetAt(p);
            listed.Add(now[size_t(p)]);
        }
        // The entries before that the index still holds, each once, in their old order: compared with
        // the new entries of the same records, they show what was out of order.
        CRecordSet kept;
        std::vector<int> keptBefore;
        int surplus = 0;
        // Suppose 3, 1, 2, 2 before and 1, 2, 3, 4 now. The first three are kept in the order 3,
        // 1, 2, and the second 2 is surplus. An entry that the index no longer holds is surplus
        // too, unless the check itself removed its record.
        for (const int r : before[size_t(i)]) {
            if (listed.Contains(r) && !kept.Contains(r)) {
                kept.Add(r);
                keptBefore.push_back(r);
            } else if (!WasRemovedByCheck(r)) {
                ++surplus;
            }
        }
        int missing = 0, misplaced = 0;
        size_t n = 0;
        // Continuing the example, 1, 2, 3 are compared with 3, 1, 2 and all three differ, while 4
        // was not there before: 3 out of order and 1 missing. New records do not move n on, so a
        // missing entry does not make those after it look misplaced.
        for (const int r : now) {
            if (!kept.Contains(r))
                ++missing;
            else if (n >= keptBefore.size() || keptBefore[n++] != r)
                ++misplaced;
        }
        CStringArray parts;
        CString part;
        for (const auto& [count, format] :
             {std::pair{misplaced, kMisplacedEntries}, std::pair{missing, kMissingEntries},
              std::pair{surplus, kSurplusEntries}}) {
            if (count == 0) continue;
            part.Format(format, count, EntryEnding(count));
            parts.Add(part);
        }
        if (parts.GetSize() == 0) continue;
        // The last part is joined with "and", earlier ones with commas: "3 entries out of order, 1
        // entry missing and 1 entry too many".
        CString found = parts[0];
        for (INT_PTR k = 1; k < parts.GetSize(); ++k)
            found += (k + 1 == parts.GetSize() ? " and " : ", ") + parts[k];
        const CString& name = index.GetDescription().IsEmpty() ? index.GetName() : index.GetDescription();
        CString line;
        line.Format(kMendedIndexLine, LPCTSTR(m_strDisplayName), LPCTSTR(name), LPCTSTR(found));
        log.Add(line);
    }
}

void CRegister::RebuildIndexesAndTags(CCheckProgress& progress, CStringArray& log)
{
    // Every register has relinked by now.
    LogMendedBackReferences(log);
    if (GetIndexCount() > 0) {
        // The entries have to be copied now, since the rebuilding replaces them.
        std::vector<std::vector<int>> before(static_cast<size_t>(GetIndexCount()));
        for (int i = 0; i < GetIndexCount(); ++i) {
            const CRegisterIndex& index = *GetIndex(i);
            before[size_t(i)].reserve(size_t(index.GetCount()));
            for (int p = 0; p < index.GetCount(); ++p)
                before[size_t(i)].push_back(index.GetAt(p));
        }
        if (g_indexRebuilder) {
            g_indexRebuilder(*this);
        } else {
            for (auto& pIndex : m_indexes)
                pIndex->Build();
        }
        // The whole phase is advanced at once, by the same number that GetCheckWork counts for it.
        progress.Advance(GetIndexCount() * (m_allocated.GetCount() + 1));
        LogMendedIndexes(before, log);
    }
    m_bRebuildIndexes = FALSE;
    int invalid = 0;
    // Removing t during the walk is harmless, because the next search starts at t + 1. The set is
    // changed directly and not through SetTag, so the indexes hear nothing of these numbers.
    for (int t = m_tagged.NextMember(0); t != kNoRecord; t = m_tagged.NextMember(t + 1)) {
        if (m_allocated.Contains(t)) continue;
        m_tagged.Remove(t);
        ++invalid;
    }
    if (invalid > 0) {
        CString line;
        line.Format(kInvalidTagsLine, LPCTSTR(m_strDisplayName), invalid);
        log.Add(line);
    }
}

void CRegister::FinalAdjustments(CCheckProgress& progress)
{
    // The hook comes last, when records, links, indexes and tags have been put in order by the
    // earlier phases.
    if (m_pHook) m_pHook->FinalAdjust();
    progress.Advance(1);
    // Every register has logged what it mended.
    ForgetCheckStart();
}

void CRegister::ForgetCheckStart()
{
    // With the flag down, LogMendedBackReferences returns at once and does not take the emptied
    // lists for records without entries.
    m_bCheckStartKept = FALSE;
    m_checkAllocated.Clear(TRUE);
    // Swapping with an empty vector gives the memory back, which clear() need not do; after a
    // large register these lists can be long.
    std::vector<std::pair<int, size_t>>().swap(m_checkReferenceStarts);
    std::vector<DWORD>().swap(m_checkReferences);
}
