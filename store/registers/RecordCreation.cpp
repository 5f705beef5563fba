// Making new records: the open record with its number and slot, then its commit into the indexes and
// the transaction's lists, or its discarding.

#include "resources/records.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/RecordSchema.h"

#include <memory>

namespace {

// Removal finds the number in either part, so no forced merge is needed.
void TakeOutOfList(CSortedRecordStream& list, int r)
{
    list.Consolidate(FALSE);
    list.Remove(DWORD(r));
}

} // namespace

CRecord* CRegister::CreateRecord(const CRecord* pTemplate, const CObArray* presets, DWORD flags,
                                 CString* reason)
{
    if (reason) reason->Empty();
    std::unique_ptr<CRecord> pRecord(CreateRecordObject());
    // Defaults first, so that a duplicate carries the template's values rather than the defaults.
    pRecord->ApplySchemaDefaults();
    if (pTemplate) {
        pRecord->CopyFrom(*pTemplate);
        // Nothing links to the new record yet, and its edit state starts afresh.
        pRecord->SetTracking(FALSE);
        pRecord->m_nBackReferenceCount = 0;
        pRecord->m_backReferences.RemoveAll();
        pRecord->m_backReferences.FreeExtra();
        pRecord->m_secondValues.DeleteAll();
    } else {
        CObArray none;
        pRecord->InitNew(presets ? *presets : none, flags);
    }
    const int r = m_allocated.AllocateNumber();
    if (r < 0) {
        if (reason) {
            CString format;
            format.LoadString(IDS_NO_FREE_RECORD_NUMBER);
            reason->Format(format, LPCTSTR(m_pSchema->m_strPluralName));
        }
        return nullptr;
    }
    pRecord->m_nRecordNumber = r;
    m_tagged.Remove(r);
    CRecord* pPlaced = pRecord.release();
    PlaceRecord(kAddRecord, r, pPlaced);
    m_openNew.Add(DWORD(r));
    return pPlaced;
}

void CRegister::CommitNewRecord(CRecord* pRecord)
{
    // Before the record leaves the open list, which keeps it through the trim.
    TrimWithinTransaction();
    // Fields a type keeps from its other fields are written, and indexed, as the record is.
    pRecord->UpdateDerivedFields(m_nTransactionMode);
    const int r = pRecord->m_nRecordNumber;
    if (CTransactionHost* pHost = GetTransactionHost()) pHost->NoteRecordCommitted();
    TakeOutOfList(m_openNew, r);
    m_added.Add(r);
    m_notifyAdded.Add(r);
    // The deferred indexes receive it when the transaction ends.
    UpdateIndexes(r, kInsertIntoIndexes, kImmediateIndexes, 0);
    m_bModified = TRUE;
    m_pHook->RecordAdded(r);
}

void CRegister::DiscardNewRecord(CRecord* pRecord)
{
    const int r = pRecord->m_nRecordNumber;
    TakeOutOfList(m_openNew, r);
    std::unique_ptr<CRecord> pTaken(PlaceRecord(kTakeOutRecord, r, nullptr));
    ClearAllocated(r);
    if (pTaken.get() != pRecord) delete pRecord;
}

void CRegister::FinishNewRecord(CRecord* pRecord, BOOL accepted)
{
    if (accepted)
        CommitNewRecord(pRecord);
    else
        DiscardNewRecord(pRecord);
}

void CRegister::ClearAllocated(int r)
{
    m_tagged.Remove(r);
    m_allocated.Remove(r);
}
