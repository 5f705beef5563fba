// Deleting records: out of their clusters, indexes and sets at once, with every link to them settled.

#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

#include <memory>

namespace {

// The deferred indexes are held back while any deletion of the table runs; the first one to start
// withdraws the pending records, the last one to end puts them back.
void WithdrawTablePending(CRegisterTable* pTable, CRegister& own)
{
    if (!pTable) {
        own.WithdrawPendingRecords(FALSE);
        return;
    }
    for (int t = 0; t < pTable->GetCount(); ++t)
        if (CRegister* pRegister = pTable->GetAt(t)) pRegister->WithdrawPendingRecords(FALSE);
}

void ResumeTableDeferredIndexes(CRegisterTable* pTable, CRegister& own)
{
    if (!pTable) {
        own.ReinsertPendingRecords(FALSE);
        return;
    }
    if (pTable->ResumeDeferredIndexes() > 0) return;
    for (int t = 0; t < pTable->GetCount(); ++t)
        if (CRegister* pRegister = pTable->GetAt(t)) pRegister->ReinsertPendingRecords(FALSE);
}

} // namespace

int CRegister::RemoveRecordByNumber(int r, int replacement)
{
    CRecord* pRecord = GetRecord(r);
    return pRecord ? RemoveRecord(pRecord, replacement) : 1;
}

void CRegister::WithdrawFromIndexes(const CRecordSet& records)
{
    // The deferred indexes are held back for the whole batch, as for a cascade: a record each deletion
    // makes pending (one whose link is emptied) leaves them once and comes back once at the end.
    if (m_pTable) m_pTable->SuspendDeferredIndexes();
    for (auto& pIndex : m_indexes)
        pIndex->WithdrawRecords(records);
    // The records linking to the chosen ones are made pending together, so that they leave each
    // deferred index of their registers in one pass rather than each deletion searching for its own.
    for (int r = records.NextMember(0); r != kNoRecord; r = records.NextMember(r + 1))
        if (CRecord* pRecord = GetRecord(r)) MarkLinkingRecordsPending(*pRecord);
    WithdrawTablePending(m_pTable, *this);
}

void CRegister::RestoreWithdrawnToIndexes()
{
    if (m_pTable) ResumeTableDeferredIndexes(m_pTable, *this);
    for (auto& pIndex : m_indexes)
        pIndex->RestoreWithdrawn();
}

void CRegister::WithdrawFromImmediateIndexes(const CRecordSet& records)
{
    for (auto& pIndex : m_indexes)
        if (pIndex->GetKind() == 1) pIndex->WithdrawRecords(records);
}

void CRegister::RestoreWithdrawnToImmediateIndexes()
{
    for (auto& pIndex : m_indexes)
        if (pIndex->GetKind() == 1) pIndex->RestoreWithdrawn();
}

int CRegister::RemoveRecord(CRecord* pRecord, int replacement)
{
    const int n = pRecord->m_nRecordNumber;
    // A cascade through a cycle of required links, or a stale entry naming a record whose deletion
    // is under way, comes back here: that deletion is already settling the record.
    if (m_beingDeleted.Contains(n)) return 1;
    m_beingDeleted.Add(n);
    // Trims during the withdrawals below must not drop the object this deletion works on.
    PinRecord(n);
    if (m_pHook) m_pHook->RecordDeleting(n);
    // Inside a deletion under way the pending records have been withdrawn already, so only new ones,
    // or this record made pending and not yet withdrawn (deleting all records marks before it
    // withdraws), call for a withdrawal, which reads every register's pending set.
    const BOOL outermost = !m_pTable || m_pTable->SuspendDeferredIndexes() == 1;
    const BOOL unwithdrawn = m_pending.Contains(n) && !m_withdrawn.Contains(n);

    // Inside a transaction the deferred indexes know every record by its values at the start (a
    // committed change, and the records its entries are compared with, among them), and a record added
    // in it is in no deferred index yet.
    const BOOL added = m_bInTransaction && m_added.Contains(n);
    if (m_pending.Contains(n) || added) {
        UpdateIndexes(n, kRemoveFromIndexes, kImmediateIndexes, 0);
    } else if (m_bInTransaction) {
        UpdateIndexes(n, kRemoveFromIndexes, kImmediateIndexes, 0);
        UpdateIndexes(n, kRemoveFromIndexes, kDeferredIndexes, CFieldType::kSecondValueSet);
    } else {
        UpdateIndexes(n, kRemoveFromIndexes, kAllIndexes, 0);
    }

    // The entries in the linked records are those of the object before a change of this transaction.
    UpdateBackReferences(*pRecord, kRemoveBackReference);
    if (m_bInTransaction) ChangeLinkedPreUpdateEntries(*pRecord, kRemoveBackReference);
    ReleasePreUpdateBackReferences(n);

    if (MarkLinkingRecordsPending(*pRecord) || outermost || unwithdrawn)
        WithdrawTablePending(m_pTable, *this);

    CDWordArray& list = pRecord->m_backReferences;
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
        if (i >= list.GetSize()) continue;
        const DWORD entry = list[i];
        if (entry == 0) continue;
        // Entries come from the file: one naming no register or no record is passed over, for
        // check and repair to clear.
        CRegister* pLinking = GetSiblingRegister(BackReferenceType(entry));
        const int linking = BackReferenceRecord(entry);
        if (!pLinking || pLinking->m_beingDeleted.Contains(linking)) continue;
        CRecord* pLinkingRecord = pLinking->GetRecord(linking);
        if (!pLinkingRecord) continue;
        if (pLinkingRecord->m_pCluster) pLinkingRecord->m_pCluster->MarkChanged(linking % CCluster::kSlots);
        const int linkId = BackReferenceLink(entry);
        if (replacement == kNoRecord && IsRequiredLink(*pLinkingRecord->m_pSchema, linkId)) {
            pLinking->RemoveRecord(pLinkingRecord, kNoRecord);
            continue;
        }
        const BOOL repointed = RepointLinkById(*pLinkingRecord, *this, n, linkId, replacement);
        // The replacement's entry for the link, in the object a roll-back gives back to it too.
        if (repointed && replacement != kNoRecord &&
            LinkedRecordOf(*pLinkingRecord, pLinkingRecord->m_pSchema->m_fieldByLinkId[linkId]) ==
                replacement)
            ChangePreUpdateBackReference(replacement, entry, kAddBackReference);
        // A roll-back brings back the object from before the transaction's change: it must not
        // link to a number that is free now. When the record itself no longer links here, the
        // replacement's entry is the old object's.
        pLinking->RepointPreUpdateLinks(linking, linkId, *this, n, replacement, !repointed);
    }
    SettleTransactionLinksTo(n, replacement);
    pRecord->m_nBackReferenceCount = 0;
    list.RemoveAll();
    list.FreeExtra();

    UnpinRecord(n);
    std::unique_ptr<CRecord> pGone(PlaceRecord(kTakeOutRecord, n, nullptr));
    ForgetTransactionRecord(n);
    ClearAllocated(n);
    m_bModified = TRUE;
    CTransactionHost* pHost = GetTransactionHost();
    if (pHost) pHost->SetModified();
    pGone.reset();
    m_beingDeleted.Remove(n);

    ResumeTableDeferredIndexes(m_pTable, *this);
    if (m_pHook) m_pHook->RecordDeleted(n);
    if (pHost) pHost->ForgetRecord(m_nTypeIndex, n);
    return 1;
}

void CRegister::DeleteAllRecords()
{
    if (m_allocated.GetCount() == 0) return;
    if (m_pTable) m_pTable->SuspendDeferredIndexes();
    for (int r = m_allocated.NextMember(0); r != kNoRecord; r = m_allocated.NextMember(r + 1))
        m_beingDeleted.Add(r);
    for (int r = m_allocated.NextMember(0); r != kNoRecord; r = m_allocated.NextMember(r + 1)) {
        CRecord* pRecord = GetRecord(r);
        if (!pRecord) continue;
        PinRecord(r);
        UpdateBackReferences(*pRecord, kRemoveBackReference);
        MarkLinkingRecordsPending(*pRecord);
        // Links from this register's own records go with them; the others are emptied or cascaded.
        CDWordArray& list = pRecord->m_backReferences;
        for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
            if (i >= list.GetSize() || list[i] == 0) continue;
            const DWORD entry = list[i];
            CRegister* pLinking = GetSiblingRegister(BackReferenceType(entry));
            const int linking = BackReferenceRecord(entry);
            if (!pLinking || pLinking->m_beingDeleted.Contains(linking)) continue;
            CRecord* pLinkingRecord = pLinking->GetRecord(linking);
            if (!pLinkingRecord) continue;
            const int linkId = BackReferenceLink(entry);
            if (IsRequiredLink(*pLinkingRecord->m_pSchema, linkId))
                pLinking->RemoveRecord(pLinkingRecord, kNoRecord);
            else
                RepointLinkById(*pLinkingRecord, *this, r, linkId, kNoRecord);
        }
        pRecord->m_nBackReferenceCount = 0;
        list.RemoveAll();
        UnpinRecord(r);
    }
    WithdrawTablePending(m_pTable, *this);

    for (int r = m_allocated.NextMember(0); r != kNoRecord; r = m_allocated.NextMember(r + 1))
        ForgetTransactionRecord(r);
    m_allocated.Clear(TRUE);
    m_tagged.Clear(TRUE);
    m_pending.Clear(TRUE);
    m_withdrawn.Clear(TRUE);
    m_beingDeleted.Clear(TRUE);
    m_pFront = nullptr;
    m_pBack = nullptr;
    m_nLoadedCount = 0;
    m_clusters.clear();
    m_nHighestCluster = -1;
    ++m_nGeneration;
    // With no record left, building an index empties it.
    for (auto& pIndex : m_indexes)
        pIndex->Build();

    m_bModified = TRUE;
    CTransactionHost* pHost = GetTransactionHost();
    if (pHost) pHost->SetModified();
    ResumeTableDeferredIndexes(m_pTable, *this);
    if (m_pHook) m_pHook->AllRecordsDeleted();
    if (pHost) pHost->ForgetRegisterRecords(m_nTypeIndex);
}
