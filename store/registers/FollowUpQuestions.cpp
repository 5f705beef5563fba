// The questions a register hook asks before it adds a follow-up record (an accounting record for a fee,
// a diary entry, a record of another type). The yes/no field of the record says a follow-up was added
// before, so the user is warned instead of being led into a duplicate.

#include "persist/UiServices.h"
#include "resources/follow_ups.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "text/TermTable.h"
#include "values/CurrencyAmount.h"

namespace {

// Message box styles: Yes and No with the question icon, Yes or No preselected; and the Yes answer.
constexpr UINT kFollowUpYesNo = 0x24;
constexpr UINT kFollowUpYesNoDefaultNo = 0x124;
constexpr int kFollowUpAnswerYes = 6;

BOOL AskYesNo(UINT textId, UINT style, LPCTSTR first, LPCTSTR second = nullptr)
{
    CString text;
    text.Format(LoadedString(textId), first, second);
    return GetUiServices().ShowMessage(text, style, 0) == kFollowUpAnswerYes;
}

// The diary and linked-record questions differ only in their texts.
BOOL AskAddEntry(BOOL warn, UINT shortId, UINT warningId, LPCTSTR entryDescription, LPCTSTR recordDescription)
{
    return warn ? AskYesNo(warningId, kFollowUpYesNoDefaultNo, entryDescription, recordDescription)
                : AskYesNo(shortId, kFollowUpYesNo, entryDescription, recordDescription);
}

} // namespace

BOOL CRegisterHook::AskFollowUpYesNo(LPCTSTR text)
{
    return GetUiServices().ShowMessage(SubstitutedTerms(text), kFollowUpYesNo, 0) == kFollowUpAnswerYes;
}

BOOL CRegisterHook::IsFollowUpDone(int r, int doneFieldId) const
{
    CRecord* record = m_pRegister->GetRecord(r);
    return record && record->GetFieldInt(doneFieldId, 0, CFieldType::kCurrentValues) != 0;
}

BOOL CRegisterHook::AskAddAccountingRecord(BOOL added, int r, int doneFieldId, BOOL feeChanged,
                                           const CCurrencyAmount& fee, LPCTSTR feeName)
{
    const BOOL done = IsFollowUpDone(r, doneFieldId);
    const BOOL cleared = !fee.m_bHasValue || fee.m_nValue == 0;
    if (added) return cleared ? FALSE : AskYesNo(IDS_FOLLOWUP_ACCOUNTING, kFollowUpYesNo, feeName);
    if (!feeChanged) return FALSE;
    if (!cleared)
        return done ? AskYesNo(IDS_FOLLOWUP_ACCOUNTING_AGAIN, kFollowUpYesNoDefaultNo, feeName)
                    : AskYesNo(IDS_FOLLOWUP_ACCOUNTING, kFollowUpYesNo, feeName);
    if (done) {
        CString text;
        text.Format(LoadedString(IDS_FOLLOWUP_ACCOUNTING_CLEARED), feeName);
        GetUiServices().ShowMessage(text, kMessageBoxInformation, 0);
    }
    return FALSE;
}

BOOL CRegisterHook::AskAddDiaryEntry(BOOL added, int r, int doneFieldId, LPCTSTR recordDescription,
                                     LPCTSTR entryDescription)
{
    return AskAddEntry(!added && IsFollowUpDone(r, doneFieldId), IDS_FOLLOWUP_DIARY, IDS_FOLLOWUP_DIARY_AGAIN,
                       entryDescription, recordDescription);
}

BOOL CRegisterHook::AskAddLinkedRecord(BOOL added, int r, int doneFieldId, LPCTSTR recordDescription,
                                       LPCTSTR linkedDescription)
{
    return AskAddEntry(!added && IsFollowUpDone(r, doneFieldId), IDS_FOLLOWUP_LINKED,
                       IDS_FOLLOWUP_LINKED_AGAIN, linkedDescription, recordDescription);
}
