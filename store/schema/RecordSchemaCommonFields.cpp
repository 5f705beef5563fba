#include "store/schema/RecordSchema.h"

#include "store/schema/FieldFlags.h"
#include "store/schema/YesNoChoiceTables.h"
#include "store/schema/AdminFieldIds.h"

// The fields every record type may carry. Stored data knows them by their ids and keys, so both are
// fixed here for every type alike.

namespace {

// The user fields are sortable, selectable, columns, renamed per database and in list 0x100 (0x18E).
constexpr DWORD kUserFieldFlags =
    kFieldSortable | kFieldSelectable | kFieldColumn | kFieldUser | kFieldList100;
// The user flags start as No (0x2018E).
constexpr DWORD kUserFlagFlags = kUserFieldFlags | kFieldDefaultNo;
// Source is sortable, selectable and a column (0x10E).
constexpr DWORD kSourceFlags = kFieldSortable | kFieldSelectable | kFieldColumn | kFieldList100;
// The stamps are maintained by the system (0x40010E).
constexpr DWORD kStampFlags = kSourceFlags | kFieldReadOnly;
// History is multi-line, maintained by the system and left out of Change Case (0xC10000).
constexpr DWORD kHistoryFlags = kFieldMultiLine | kFieldReadOnly | kFieldNoCaseChange;

// The definition text of user field n: `format` has four "%d" for the number.
CString UserFieldDefinition(LPCTSTR format, int n)
{
    CString text;
    text.Format(format, n, n, n, n);
    return text;
}

} // namespace

void CRecordSchema::AddUserTextFields1to3()
{
    const int ids[] = {2, 3, 4};
    for (int n = 1; n <= 3; ++n)
        AddTextField(ids[n - 1], kUserFieldFlags,
                     UserFieldDefinition("User Field %d\nUser Field %d\nUser%d\nUser%d\n10", n), nullptr);
}

void CRecordSchema::AddUserTextFields4to5()
{
    const int ids[] = {376, 377};
    for (int n = 4; n <= 5; ++n)
        AddTextField(ids[n - 4], kUserFieldFlags,
                     UserFieldDefinition("User Field %d\nUser Field %d\nUser%d\nUser%d\n10", n), nullptr);
}

void CRecordSchema::AddUserDateFields()
{
    for (int n = 1; n <= 5; ++n)
        AddDateField(377 + n, kUserFieldFlags,
                     UserFieldDefinition("User Date %d\nUser Date %d\nUser Date %d\nUserDate%d\n10", n));
}

void CRecordSchema::AddUserFlagFields()
{
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    for (int n = 1; n <= 5; ++n)
        AddChoiceField(382 + n, kUserFlagFlags,
                       UserFieldDefinition("User Flag %d\nUser Flag %d\nUser Flag %d\nUserFlag%d\n4", n),
                       &yesNo.m_choices, &yesNo.m_choiceNames, -1, -1, -1);
}

void CRecordSchema::AddUserCurrencyFields()
{
    for (int n = 1; n <= 5; ++n)
        AddCurrencyField(387 + n, kUserFieldFlags,
                         UserFieldDefinition(
                             "User Currency %d\nUser Currency %d\nUser Currency %d\nUserCurrency%d\n8", n));
}

void CRecordSchema::AddUserCountFields()
{
    for (int n = 1; n <= 5; ++n)
        AddCountField(392 + n, kUserFieldFlags,
                      UserFieldDefinition("User Count %d\nUser Count %d\nUser Count %d\nUserCount%d\n8", n));
}

void CRecordSchema::AddAdminFields()
{
    AddTextField(440, kSourceFlags, "~Source~\n~Source~\n~Source~\nSource\n20", nullptr);
    AddDateField(admin_fields::kDateCreated, kStampFlags,
                 "~Date~ ~Record~ ~Created~\n~Date~ ~Record~ ~Created~\n~Date~ ~Created~\nDateCreated\n10");
    AddTimeField(admin_fields::kTimeCreated, kStampFlags,
                 "~Time~ ~Record~ ~Created~\n~Time~ ~Record~ ~Created~\n~Time~ ~Created~\nTimeCreated\n8");
    AddDateField(admin_fields::kDateUpdated, kStampFlags,
                 "~Date~ ~Record~ ~Updated~\n~Date~ ~Record~ ~Updated~\n~Date~ ~Updated~\nDateUpdated\n10");
    AddTimeField(admin_fields::kTimeUpdated, kStampFlags,
                 "~Time~ ~Record~ ~Updated~\n~Time~ ~Record~ ~Updated~\n~Time~ ~Updated~\nTimeUpdated\n8");
    AddTextField(463, kHistoryFlags, "~History~\n~History~\n~History~\nHistory\n0", nullptr);
}
