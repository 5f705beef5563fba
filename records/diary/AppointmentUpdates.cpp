/*
 * Changes one appointment inside a document transaction. The constructor opens the transaction and
 * asks for a working copy, the caller edits that copy, and Commit stores it; without Commit the
 * destructor gives everything up. A null copy means the record was refused, so callers test Get
 * before editing.
 */
#include "records/diary/AppointmentUpdates.h"

#include "records/diary/DiaryFields.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/TransactionHost.h"

namespace {

constexpr int kDiaryUpdateMode = 0;

BOOL IsListedIn(CSortedRecordStream& list, int r)
{
    // Consolidated before the search; position 0 is a hit, hence the test for 0 or more.
    list.Consolidate(FALSE);
    return list.Find(DWORD(r)) >= 0;
}

} // namespace

BOOL CanEditAppointment(CRegister& reg, int r)
{
    return reg.HasRecord(r) && !IsListedIn(reg.m_openUpdate, r) && !IsListedIn(reg.m_openNew, r);
}

CAppointmentUpdate::CAppointmentUpdate(CRegister& reg, int r) : m_register(reg)
{
    // The transaction is opened first so that the edit lies within it. It is opened for a refused
    // record as well and then ends uncommitted.
    if (CRegisterTable* table = reg.GetTable()) m_transaction.emplace(*table, kDiaryUpdateMode);
    if (CanEditAppointment(reg, r)) m_pCopy = reg.BeginUpdate(r);
}

CAppointmentUpdate::~CAppointmentUpdate()
{
    // Not committed: the copy goes back and the transaction rolls back as it goes.
    if (m_pCopy && !m_bCommitted) m_register.CancelUpdate(m_pCopy);
}

void CAppointmentUpdate::Commit()
{
    if (!m_pCopy || m_bCommitted) return;
    m_register.CommitUpdate(m_pCopy);
    // Set before the transaction ends: if End throws, the destructor must not cancel a copy that
    // CommitUpdate has already taken.
    m_bCommitted = TRUE;
    // Ended here rather than on the way out, so that an error of the commit reaches the caller.
    if (m_transaction) m_transaction->End(TRUE);
}

BOOL CanMarkAppointmentComplete(CRegister& reg, int r)
{
    if (r == CRegister::kNoRecord || !reg.HasRecord(r)) return FALSE;
    CRecord* record = reg.GetRecord(r);
    return record && record->GetFieldInt(diary_fields::kDone, 0, CFieldType::kCurrentValues) == 0;
}

BOOL MarkAppointmentComplete(CRegister& reg, int r)
{
    {
        // The inner block destroys the update before the views are told, so they redraw with the
        // change finished.
        CAppointmentUpdate update(reg, r);
        if (!update.Get()) return FALSE;
        update.Get()->SetFieldFlag(diary_fields::kDone, TRUE);
        update.Commit();
    }
    if (CTransactionHost* host = reg.GetTransactionHost()) host->NotifyViews();
    return TRUE;
}
