// The records a register hook's follow-ups add through their entry sheets, and the flag on the record
// that says such a follow-up was added.

#include "persist/UiServices.h"
#include "resources/follow_ups.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <memory>

BOOL CRegisterHook::AddFollowUpRecord(int r, int doneFieldId, CRegister& target, const CObArray& presets,
                                      int entryFlags)
{
    // Released when this returns or an error leaves it, so the document's views repaint once.
    std::unique_ptr<CUpdateLock> lock;
    int added = CRegister::kNoRecord;
    if (!target.AddRecordWithDialog(&presets, 0, entryFlags, nullptr, &lock, &added)) return FALSE;
    MarkFollowUpDone(r, doneFieldId);
    return TRUE;
}

void CRegisterHook::MarkFollowUpDone(int r, int doneFieldId)
{
    if (CRecord* copy = BeginFollowUpUpdate(*m_pRegister, r)) {
        copy->SetFieldFlag(doneFieldId, TRUE);
        m_pRegister->CommitUpdate(copy);
    }
    AddChangedRecord(r);
}

CRecord* CRegisterHook::BeginFollowUpUpdate(CRegister& reg, int r)
{
    if (!reg.HasRecord(r)) return nullptr;
    reg.m_openUpdate.Consolidate(FALSE);
    reg.m_openNew.Consolidate(FALSE);
    if (reg.m_openUpdate.Find(DWORD(r)) >= 0 || reg.m_openNew.Find(DWORD(r)) >= 0) return nullptr;
    return reg.BeginUpdate(r);
}

void CRegisterHook::ReportCannotUpdate(CRegister& reg, int r)
{
    // A record that is gone has nothing left to change.
    if (!reg.HasRecord(r)) return;
    CString text;
    text.Format(LoadedString(IDS_FOLLOWUP_CANNOT_UPDATE),
                LPCTSTR(SubstitutedTerms(reg.GetSchema()->m_strSingularName)), LPCTSTR(reg.GetRecordName(r)));
    GetUiServices().ShowMessage(text, kMessageBoxInformation, 0);
}
