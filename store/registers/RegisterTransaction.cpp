// The register's side of a transaction: the record lists, the pre-update objects kept in memory or
// paged out, and the six phases that end a transaction by committing or rolling it back.

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/PagedRecord.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <algorithm>
#include <vector>

namespace {

// Long loops over records trim every register's cache at their first record and every this many.
constexpr int kTrimInterval = 100;
// Up to this many records the deferred indexes follow record by record whatever the register's size.
constexpr int kFewChanges = 20;
// Records put back into the deferred indexes that are let go after each index rather than at the end.
constexpr int kManyHeldRecords = 50000;
// A larger commit rebuilds them when it touched this share of a register that fits its cache, or
// kLargeRegisterShare of a larger one.
constexpr int kSmallRegisterShare = 10;
constexpr int kLargeRegisterShare = 40;

void (*g_deferredRebuilder)(CRegister& reg) = nullptr;

void RemoveAll(CSortedRecordStream& list, int r)
{
    while (list.Remove(DWORD(r))) {
    }
}

// A record's values at the start of the transaction, as its pre-update object holds them.
const CObjectOwnerArray& StartValuesOf(const CRecord& old)
{
    return old.m_secondValues.GetSize() ? old.m_secondValues : old.m_values;
}

} // namespace

void CRegister::SetDeferredIndexRebuilder(void (*rebuilder)(CRegister& reg))
{
    g_deferredRebuilder = rebuilder;
}

void CRegister::UpdateIndexes(int r, int action, int selection, int valueSet)
{
    for (auto& pIndex : m_indexes) {
        const BOOL immediate = pIndex->GetKind() == 1;
        if ((selection == kImmediateIndexes && !immediate) || (selection == kDeferredIndexes && immediate))
            continue;
        if (action == kInsertIntoIndexes)
            pIndex->InsertRecord(r, valueSet);
        else
            pIndex->RemoveRecord(r, valueSet);
    }
}

void CRegister::ReleaseAllLoadedClusters(BOOL release)
{
    CTransactionHost* pHost = GetTransactionHost();
    if (pHost) {
        pHost->ReleaseLoadedClusters(release);
        return;
    }
    if (!m_pTable) {
        ReleaseLoadedClusters(release);
        return;
    }
    for (int t = 0; t < m_pTable->GetCount(); ++t)
        m_pTable->GetAt(t)->ReleaseLoadedClusters(release);
}

void CRegister::BeginTransaction(int mode)
{
    m_bInTransaction = TRUE;
    m_nTransactionMode = mode;
    m_allocatedSnapshot.CopyFrom(m_allocated);
    m_taggedSnapshot.CopyFrom(m_tagged);
}

void CRegister::KeepPreUpdateObject(CRecord* pOldObject, BOOL linksChanged)
{
    std::unique_ptr<CRecord> pOld(pOldObject);
    const int r = pOld->m_nRecordNumber;
    if (m_added.Contains(r)) return;
    if (linksChanged) m_linksChanged.Add(r);
    // The deferred indexes still hold the record by its values at the start of the transaction: the
    // committed copy carries them as its second value set until the end.
    // Only the first change's object holds those values: a later one holds an earlier change.
    const BOOL first = !m_changed.Contains(r);
    CRecord* pNow = PeekRecord(r);
    if (first && pNow && pNow->m_secondValues.GetSize() == 0)
        pNow->m_secondValues.CloneFrom(StartValuesOf(*pOld));
    if (!m_notifyAdded.Contains(r)) m_notifyChanged.Add(r);
    if (!first) return;
    m_changed.Add(r);
    // The records linking to it are known now, so that the commit need not read the object back.
    const CDWordArray& entries = pOld->m_backReferences;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (entries[i] != 0) m_changedLinkingEntries.push_back(entries[i]);
    if (int(m_keptPreUpdates.size()) < m_nCacheLimit) {
        m_keptPreUpdates.push_back(std::move(pOld));
        NotePreUpdatePlace(r, m_keptPreUpdates.size() - 1, FALSE);
    } else {
        PageOut(std::move(pOld));
    }
}

void CRegister::NotePreUpdatePlace(int r, size_t index, BOOL paged)
{
    // Sized once for every allocated number: growing by doubling would hold the old and the new table
    // at once, at the height of a large transaction.
    if (m_preUpdatePlaces.size() <= size_t(r))
        m_preUpdatePlaces.resize(size_t(std::max(r, m_allocated.GetHighestMember())) + 1);
    m_preUpdatePlaces[size_t(r)] = DWORD(2 * index + (paged ? 1 : 2));
}

void CRegister::ForgetPreUpdatePlace(int r)
{
    if (r >= 0 && size_t(r) < m_preUpdatePlaces.size()) m_preUpdatePlaces[size_t(r)] = 0;
}

void CRegister::RecallStartValues(CRecord& record)
{
    const int r = record.m_nRecordNumber;
    if (record.m_secondValues.GetSize() > 0 || r < 0 || size_t(r) >= m_preUpdatePlaces.size()) return;
    const DWORD place = m_preUpdatePlaces[size_t(r)];
    if (place == 0) return;
    const size_t index = (place - 1) / 2;
    if (place % 2 == 0) {
        if (const CRecord* pOld = m_keptPreUpdates[index].get())
            record.m_secondValues.CloneFrom(StartValuesOf(*pOld));
        return;
    }
    CTransactionHost* pHost = GetTransactionHost();
    CFile* pFile = pHost ? pHost->GetPagingFile() : nullptr;
    if (!pFile) AfxThrowFileException(CFileException::fileNotFound);
    const std::unique_ptr<CRecord> pOld = ReadPagedRecord(*pFile, m_pagedOffsets[index], *this);
    record.m_secondValues.CloneFrom(StartValuesOf(*pOld));
}

void CRegister::TrimWithinTransaction()
{
    // Held at the target rather than let up to the limit: the clusters are packed least recently used
    // first, one or two at a commit, so the cost is spread and the height stays low.
    if (!m_bInTransaction || m_nLoadedCount <= m_nCacheTarget) return;
    std::vector<int> open;
    for (CSortedRecordStream* pList : {&m_openUpdate, &m_openNew}) {
        pList->Consolidate(TRUE);
        for (UINT i = 0; i < pList->GetCount(); ++i)
            open.push_back(int(pList->GetAt(i)));
    }
    for (const int r : open)
        PinRecord(r);
    TrimByPacking();
    for (const int r : open)
        UnpinRecord(r);
}

void CRegister::PageOut(std::unique_ptr<CRecord> pOld)
{
    CTransactionHost* pHost = GetTransactionHost();
    CFile* pFile = pHost ? pHost->GetPagingFile() : nullptr;
    DWORD offset = 0;
    // The cache limit bounds memory; it is no rule of the data, so an object that cannot be paged
    // out stays in memory.
    const int r = pOld->m_nRecordNumber;
    // At most every record that is no kept one is paged: room for them all at once, rather than
    // doubling.
    if (m_pagedOffsets.empty())
        m_pagedOffsets.reserve(size_t(std::max(0, m_allocated.GetCount() - m_nCacheLimit)));
    if (pFile && WritePagedRecord(*pFile, *pOld, *this, offset)) {
        m_pagedOffsets.push_back(offset);
        NotePreUpdatePlace(r, m_pagedOffsets.size() - 1, TRUE);
    } else {
        m_keptPreUpdates.push_back(std::move(pOld));
        NotePreUpdatePlace(r, m_keptPreUpdates.size() - 1, FALSE);
    }
}

template <class F> void CRegister::ForEachPreUpdate(F visit)
{
    CFile* pFile = nullptr;
    if (!m_pagedOffsets.empty()) {
        CTransactionHost* pHost = GetTransactionHost();
        pFile = pHost ? pHost->GetPagingFile() : nullptr;
        if (!pFile) AfxThrowFileException(CFileException::fileNotFound);
        // Every entry is read once before anything changes, so that an unreadable one stops the
        // phase whole rather than half-way.
        for (const DWORD offset : m_pagedOffsets)
            ReadPagedRecord(*pFile, offset, *this);
    }
    for (auto& pOld : m_keptPreUpdates)
        if (pOld) visit(pOld);
    if (!pFile) return;
    for (const DWORD offset : m_pagedOffsets) {
        std::unique_ptr<CRecord> pOld = ReadPagedRecord(*pFile, offset, *this);
        // An entry of a record deleted during the transaction (its number left the snapshot, and a
        // new record may hold it now) is passed over.
        if (!m_allocatedSnapshot.Contains(pOld->m_nRecordNumber)) continue;
        visit(pOld);
    }
}

template <class F> void CRegister::ForEachPreUpdateOf(const CRecordSet& records, F visit)
{
    auto placeOf = [this](int r) {
        return r >= 0 && size_t(r) < m_preUpdatePlaces.size() ? m_preUpdatePlaces[size_t(r)] : DWORD(0);
    };
    CFile* pFile = nullptr;
    for (int r = records.NextMember(0); r != kNoRecord; r = records.NextMember(r + 1)) {
        const DWORD place = placeOf(r);
        if (place == 0 || place % 2 == 0) continue;
        if (!pFile) {
            CTransactionHost* pHost = GetTransactionHost();
            pFile = pHost ? pHost->GetPagingFile() : nullptr;
            if (!pFile) AfxThrowFileException(CFileException::fileNotFound);
        }
        ReadPagedRecord(*pFile, m_pagedOffsets[(place - 1) / 2], *this);
    }
    for (int r = records.NextMember(0); r != kNoRecord; r = records.NextMember(r + 1)) {
        const DWORD place = placeOf(r);
        if (place == 0) continue;
        const size_t index = (place - 1) / 2;
        if (place % 2 == 0) {
            if (const CRecord* pOld = m_keptPreUpdates[index].get()) visit(*pOld);
            continue;
        }
        const std::unique_ptr<CRecord> pOld = ReadPagedRecord(*pFile, m_pagedOffsets[index], *this);
        visit(*pOld);
    }
}

void CRegister::MarkChangedRecordsPending()
{
    MarkEntriesPending(*this, m_changedLinkingEntries.data(), m_changedLinkingEntries.size());
    std::vector<DWORD>().swap(m_changedLinkingEntries);
    ForEachPreUpdateOf(m_linksChanged,
                       [](const CRecord& old) { UpdateBackReferences(old, kRemoveBackReference); });
    if (m_changed.GetCount() == 0) return;
    for (int r = m_changed.NextMember(0); r != kNoRecord; r = m_changed.NextMember(r + 1))
        m_pending.Add(r);
    m_bPendingLinksOnly = FALSE;
}

void CRegister::ForgetTransactionRecord(int r)
{
    for (CSortedRecordStream* pList : {&m_openNew, &m_openUpdate})
        RemoveAll(*pList, r);
    for (CRecordSet* pList : {&m_added, &m_notifyAdded, &m_changed, &m_notifyChanged, &m_linksChanged})
        pList->Remove(r);
    auto holdsNumber = [r](const std::unique_ptr<CRecord>& p) { return p && p->m_nRecordNumber == r; };
    std::erase_if(m_editObjects, holdsNumber);
    for (auto& pOld : m_keptPreUpdates)
        if (holdsNumber(pOld)) pOld.reset();
    ForgetPreUpdatePlace(r);
    m_allocatedSnapshot.Remove(r);
    m_taggedSnapshot.Remove(r);
}

void CRegister::WithdrawPendingRecords(BOOL release)
{
    CRecordSet fresh;
    for (int r = m_pending.NextMember(0); r != kNoRecord; r = m_pending.NextMember(r + 1)) {
        if (m_withdrawn.Contains(r)) continue;
        m_withdrawn.Add(r);
        if (HasRecord(r)) fresh.Add(r);
    }
    // Many records leave each deferred index in one pass by their numbers; a few are searched for by
    // their values at the start of the change.
    if (fresh.GetCount() > kFewChanges) {
        for (auto& pIndex : m_indexes)
            if (pIndex->GetKind() != 1) pIndex->WithdrawRecords(fresh);
        return;
    }
    int count = 0;
    for (int r = fresh.NextMember(0); r != kNoRecord; r = fresh.NextMember(r + 1)) {
        UpdateIndexes(r, kRemoveFromIndexes, kDeferredIndexes, CFieldType::kSecondValueSet);
        if (++count % kTrimInterval == 0) ReleaseAllLoadedClusters(release);
    }
}

void CRegister::ReinsertPendingRecords(BOOL release)
{
    CRecordSet present;
    for (int r = m_pending.NextMember(0); r != kNoRecord; r = m_pending.NextMember(r + 1))
        if (HasRecord(r)) present.Add(r);
    // Each index holds the records while it places them; they stay loaded for the next index unless
    // they are very many.
    const bool many = present.GetCount() >= kManyHeldRecords;
    const CIdArray* changedFields = m_bPendingLinksOnly ? &m_pendingLinkFields : nullptr;
    // Inside a transaction (a deletion's records whose links it emptied) they go back by their values
    // at its start, as the deferred indexes know the rest, so that a roll-back finds them right.
    const int valueSet = m_bInTransaction ? CFieldType::kSecondValueSet : CFieldType::kCurrentValues;
    for (auto& pIndex : m_indexes) {
        if (pIndex->GetKind() == 1) continue;
        pIndex->InsertRecords(present, changedFields, valueSet);
        if (many) ReleaseAllLoadedClusters(release);
    }
    ClearPendingRecords();
}

void CRegister::ClearPendingRecords()
{
    m_pending.Clear(FALSE);
    m_withdrawn.Clear(FALSE);
    m_bPendingLinksOnly = FALSE;
    m_pendingLinkFields.RemoveAll();
}

void CRegister::EndTransactionPhase(BOOL commit, int phase, BOOL release)
{
    switch (phase) {
    case 0:
        if (commit) MarkChangedRecordsPending();
        break;
    case 1: {
        if (!commit) break;
        const int changes = int(m_added.GetCount()) + m_pending.GetCount();
        const int allocated = m_allocated.GetCount();
        const int share = allocated < m_nCacheLimit ? kSmallRegisterShare : kLargeRegisterShare;
        m_bRebuildDeferred = changes > kFewChanges && changes >= allocated / share;
        if (!m_bRebuildDeferred) WithdrawPendingRecords(release);
        // No deferred index searches by the start values from here on; only History lines read them.
        if (!KeepsHistoryLines()) std::vector<DWORD>().swap(m_preUpdatePlaces);
        break;
    }
    case 2:
        if (commit) {
            CommitChanged(release);
            CommitAdded(release);
        } else {
            RestoreChanged(release);
            RemoveAdded(release);
            m_allocated.CopyFrom(m_allocatedSnapshot);
            RestoreTags();
        }
        break;
    case 3:
        if (commit && m_bRebuildDeferred && g_deferredRebuilder) g_deferredRebuilder(*this);
        m_bInTransaction = FALSE;
        break;
    case 4:
        if (!commit) break;
        if (!m_bRebuildDeferred) ReinsertPendingRecords(release);
        ClearPendingRecords();
        ReleaseAllLoadedClusters(release);
        break;
    default:
        break;
    }
}

void CRegister::CommitChanged(BOOL release)
{
    const BOOL history = KeepsHistoryLines();
    int count = 0;
    for (int r = m_changed.NextMember(0); r != kNoRecord; r = m_changed.NextMember(r + 1)) {
        if (count++ % kTrimInterval == 0) ReleaseAllLoadedClusters(release);
        const BOOL links = m_linksChanged.Contains(r);
        const BOOL reindex = !m_bRebuildDeferred && !m_pending.Contains(r);
        // A record packed since its change holds no start values and, its links unchanged, has nothing
        // left to do here: it is not unpacked for nothing.
        CRecord* pRecord = links || history || reindex ? GetRecord(r) : PeekRecord(r);
        // Done with its start values: unpacked again, it must not get them back.
        ForgetPreUpdatePlace(r);
        if (!pRecord) continue;
        if (links) UpdateBackReferences(*pRecord, kAddBackReference);
        WriteHistory(*pRecord);
        pRecord->m_secondValues.DeleteAll();
        if (reindex) UpdateIndexes(r, kInsertIntoIndexes, kDeferredIndexes, 0);
    }
    m_changed.Clear(TRUE);
    m_linksChanged.Clear(TRUE);
    m_notifyChanged.Clear(TRUE);
    std::vector<std::unique_ptr<CRecord>>().swap(m_keptPreUpdates);
    std::vector<DWORD>().swap(m_pagedOffsets);
    std::vector<DWORD>().swap(m_preUpdatePlaces);
}

void CRegister::CommitAdded(BOOL release)
{
    AddBackReferencesOfAdded(release);
    // Only the History line needs the added record's object: without it, none is unpacked again.
    const BOOL history = KeepsHistoryLines();
    int count = 0;
    for (int r = m_added.NextMember(0); r != kNoRecord; r = m_added.NextMember(r + 1)) {
        if (!HoldsRecordObject(r)) continue;
        if (history) {
            if (count++ % kTrimInterval == 0) ReleaseAllLoadedClusters(release);
            if (CRecord* pRecord = GetRecord(r)) WriteCreationHistory(*pRecord);
        }
        // The deferred indexes take the added records with the pending ones, in one merge each rather
        // than one insertion each (an import adds thousands); a rebuild takes them whatever it reads.
        m_bPendingLinksOnly = FALSE;
        if (m_bRebuildDeferred) continue;
        m_pending.Add(r);
    }
    m_added.Clear(TRUE);
    m_notifyAdded.Clear(TRUE);
}

BOOL CRegister::HoldsRecordObject(int r) const
{
    int slot;
    const CCluster* pCluster = FindRecordCluster(r, slot);
    // A loaded slot without an object is a record taken out in the transaction.
    return pCluster && (!pCluster->IsLoaded(slot) || pCluster->GetSlotRecord(slot));
}

void CRegister::AddBackReferencesOfAdded(BOOL release)
{
    // The links are read from the packed entries, and the entries are then made target by target: an
    // import's parents and breeders are linked to by many added records each, and each is unpacked
    // once rather than once for each record that links to it. A stable sort keeps, for each target,
    // the order of the added records, so that its list comes out as a pass record by record makes it.
    struct CNewEntry
    {
        int type;
        int target;
        DWORD entry;
    };
    std::vector<CNewEntry> entries;
    const CRecordSchema& schema = *m_pSchema;
    CIdArray linkFields;
    for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i)
        linkFields.Add(DWORD(schema.m_fieldByLinkId[schema.m_linkOrder[i]]));
    {
        CRecordCursor links(*this, linkFields);
        for (int r = m_added.NextMember(0); r != kNoRecord; r = m_added.NextMember(r + 1)) {
            if (!HoldsRecordObject(r) || !links.MoveTo(r)) continue;
            for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
                const int linkId = int(schema.m_linkOrder[i]);
                const int target = links.GetInt(schema.m_fieldByLinkId[linkId], kNoLinkedRecord);
                if (target == kNoLinkedRecord) continue;
                entries.push_back(
                    {schema.m_targetByLinkId[linkId], target, MakeBackReference(r, m_nTypeIndex, linkId)});
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const CNewEntry& a, const CNewEntry& b) {
        return a.type != b.type ? a.type < b.type : a.target < b.target;
    });
    int count = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const CNewEntry& e = entries[i];
        const BOOL newTarget = i == 0 || e.type != entries[i - 1].type || e.target != entries[i - 1].target;
        if (newTarget && count++ % kTrimInterval == 0) ReleaseAllLoadedClusters(release);
        CRegister* pTarget = e.type == m_nTypeIndex ? this : GetSiblingRegister(e.type);
        if (pTarget) ChangeBackReferenceEntry(*pTarget, e.target, e.entry, kAddBackReference);
    }
}

void CRegister::RestoreChanged(BOOL release)
{
    int count = 0;
    ForEachPreUpdate([&](std::unique_ptr<CRecord>& pOld) {
        if (count++ % kTrimInterval == 0) ReleaseAllLoadedClusters(release);
        const int r = pOld->m_nRecordNumber;
        ForgetPreUpdatePlace(r);
        const BOOL present = GetRecord(r) != nullptr;
        if (present) UpdateIndexes(r, kRemoveFromIndexes, kImmediateIndexes, 0);
        std::unique_ptr<CRecord> pCopy(PlaceRecord(present ? kReplaceRecord : kAddRecord, r, pOld.release()));
        UpdateIndexes(r, kInsertIntoIndexes, kImmediateIndexes, 0);
    });
    m_changed.Clear(TRUE);
    m_notifyChanged.Clear(TRUE);
    m_linksChanged.Clear(TRUE);
    std::vector<DWORD>().swap(m_changedLinkingEntries);
    // The kept objects are back in their clusters.
    for (auto& pOld : m_keptPreUpdates)
        (void)pOld.release();
    std::vector<std::unique_ptr<CRecord>>().swap(m_keptPreUpdates);
    std::vector<DWORD>().swap(m_pagedOffsets);
    std::vector<DWORD>().swap(m_preUpdatePlaces);
}

void CRegister::RemoveAdded(BOOL release)
{
    // Many added records (a rolled-back import) leave each immediate index in one pass, rather than
    // each one searching and shifting the entries; the deferred indexes never held them.
    const bool batch = m_added.GetCount() > kFewChanges;
    if (batch)
        for (auto& pIndex : m_indexes)
            if (pIndex->GetKind() == 1) pIndex->WithdrawRecords(m_added);
    int count = 0;
    for (int r = m_added.NextMember(0); r != kNoRecord; r = m_added.NextMember(r + 1)) {
        if (count++ % kTrimInterval == 0) ReleaseAllLoadedClusters(release);
        if (!GetRecord(r)) continue;
        if (!batch) UpdateIndexes(r, kRemoveFromIndexes, kImmediateIndexes, 0);
        std::unique_ptr<CRecord> pTaken(PlaceRecord(kTakeOutRecord, r, nullptr));
    }
    // Only a record that could not be taken out comes back.
    if (batch)
        for (auto& pIndex : m_indexes)
            if (pIndex->GetKind() == 1) pIndex->RestoreWithdrawn();
    m_added.Clear(TRUE);
    m_notifyAdded.Clear(TRUE);
}

void CRegister::RestoreTags()
{
    // The indexes keep tag bits beside their entries, so every tag that differs from the snapshot is
    // set back through SetTag rather than by copying the set.
    const int words = std::max(m_tagged.GetHighestWord(), m_taggedSnapshot.GetHighestWord());
    for (int w = 0; w <= words; ++w) {
        const DWORD differ = m_tagged.GetWord(w) ^ m_taggedSnapshot.GetWord(w);
        for (int bit = 0; bit < 32; ++bit)
            if ((differ >> bit) & 1) SetTag(32 * w + bit, m_taggedSnapshot.Contains(32 * w + bit));
    }
    m_tagged.CopyFrom(m_taggedSnapshot);
}

void CRegister::ClearTransactionLists()
{
    for (CSortedRecordStream* pList : {&m_openNew, &m_openUpdate})
        *pList = CSortedRecordStream(kOpenListBlockBytes);
    for (CRecordSet* pList : {&m_added, &m_notifyAdded, &m_changed, &m_notifyChanged, &m_linksChanged})
        pList->Clear(TRUE);
    std::vector<DWORD>().swap(m_changedLinkingEntries);
    m_editObjects.clear();
    std::vector<std::unique_ptr<CRecord>>().swap(m_keptPreUpdates);
    std::vector<DWORD>().swap(m_pagedOffsets);
    std::vector<DWORD>().swap(m_preUpdatePlaces);
    m_allocatedSnapshot.Clear(TRUE);
    m_taggedSnapshot.Clear(TRUE);
    m_withdrawn.Clear(TRUE);
    m_bRebuildDeferred = FALSE;
}
