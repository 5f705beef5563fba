// Changing a record: a working copy takes the record's slot while it is edited, and the object it
// replaced is kept until the change is committed or cancelled.

#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"

#include <algorithm>

namespace {

// Not forced: a search reads the pending part too, and a forced merge for every record of a large
// transaction would sort the whole list each time.
BOOL IsListed(CSortedRecordStream& list, int r)
{
    list.Consolidate(FALSE);
    return list.Find(DWORD(r)) >= 0;
}

} // namespace

std::unique_ptr<CRecord> CRegister::TakeEditObject(int r)
{
    auto found = std::find_if(m_editObjects.begin(), m_editObjects.end(),
                              [r](const std::unique_ptr<CRecord>& p) { return p->m_nRecordNumber == r; });
    if (found == m_editObjects.end()) return nullptr;
    std::unique_ptr<CRecord> pObject = std::move(*found);
    m_editObjects.erase(found);
    return pObject;
}

CRecord* CRegister::BeginUpdate(int r)
{
    CRecord* pRecord = GetRecord(r);
    if (!pRecord) return nullptr;
    // The register's record class makes the copy, with the record's number, values, back-references,
    // pre-edit copies and second value set.
    CRecord* pCopy = CreateRecordObject();
    pCopy->CopyFrom(*pRecord);
    m_editObjects.emplace_back(PlaceRecord(kReplaceRecord, r, pCopy));
    m_openUpdate.Add(DWORD(r));
    pCopy->SetTracking(TRUE);
    // The deferred indexes know the record by its values at the start of the transaction.
    if (!m_added.Contains(r) && !m_changed.Contains(r)) pCopy->m_secondValues.CloneFrom(pCopy->m_values);
    return pCopy;
}

BOOL CRegister::IsOpenForUpdate(int r)
{
    return IsListed(m_openUpdate, r);
}

void CRegister::CommitUpdate(CRecord* pCopy)
{
    // Before the copy leaves the open list, which keeps it through the trim.
    TrimWithinTransaction();
    // Fields a type keeps from its other fields are written, and indexed, as the record is.
    pCopy->UpdateDerivedFields(m_nTransactionMode);
    const int r = pCopy->m_nRecordNumber;
    if (CTransactionHost* pHost = GetTransactionHost()) pHost->NoteRecordCommitted();
    IsListed(m_openUpdate, r);
    m_openUpdate.Remove(DWORD(r));
    // An immediate index none of whose keys and conditions read a changed field keeps the record's
    // entry where it is: an import's link pass changes thousands of parent links and no name.
    const CIdArray edited = pCopy->GetEditedFields();
    if (std::unique_ptr<CRecord> pOld = TakeEditObject(r)) {
        // Compared whole rather than read from the edited fields, so that no road of changing a value
        // can slip by.
        const BOOL linksChanged = LinksDiffer(*pOld, *pCopy);
        KeepPreUpdateObject(pOld.release(), linksChanged);
    }
    for (auto& pIndex : m_indexes) {
        if (pIndex->GetKind() != 1 || (pCopy->IsTracking() && pIndex->KeysIgnore(edited))) continue;
        pIndex->MoveRecord(r);
    }
    m_bModified = TRUE;
    if (pCopy->IsTracking()) pCopy->SetTracking(FALSE);
    m_pHook->RecordChanged(r);
}

void CRegister::CancelUpdate(CRecord* pCopy)
{
    const int r = pCopy->m_nRecordNumber;
    IsListed(m_openUpdate, r);
    m_openUpdate.Remove(DWORD(r));
    std::unique_ptr<CRecord> pOld = TakeEditObject(r);
    if (!pOld) return;
    std::unique_ptr<CRecord> pReplaced(PlaceRecord(kReplaceRecord, r, pOld.release()));
}

void CRegister::FinishUpdate(CRecord* pCopy, BOOL accepted)
{
    if (accepted)
        CommitUpdate(pCopy);
    else
        CancelUpdate(pCopy);
}
