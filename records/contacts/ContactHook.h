#pragma once
// CContactHook: the contact register's hook. After contacts are added or given new cattery names it
// offers to make them the breeder and the owner of the animals named with those names; it keeps the
// index from cattery name to contact that the animal pages propose breeders and owners from; and it
// adds the check for cattery names that two contacts hold.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "store/registers/RegisterHook.h"

#include <string>
#include <unordered_map>

class CContactHook : public CRegisterHook
{
    DECLARE_DYNAMIC(CContactHook)
public:
    // The check's bit in the document's list of checks.
    static constexpr DWORD kDuplicateCatteryCheck = 0x10;

    explicit CContactHook(CRegister* pRegister) : CRegisterHook(pRegister) {}

    void RollBackUpdate(const CRecordSet& added, const CRecordSet& changed) override;
    // Collects the cattery names that the contacts added or changed in the bracket brought in.
    void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    // Collects the names of contacts changed by follow-up work, then asks the breeder questions and
    // the owner questions. Update mode 1 (sample records, merged show records) asks nothing.
    void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    void RecordAdded(int r) override { m_bIndexValid = FALSE; }
    void RecordChanged(int r) override { m_bIndexValid = FALSE; }
    void RecordDeleted(int r) override { m_bIndexValid = FALSE; }
    void AllRecordsDeleted() override { m_bIndexValid = FALSE; }
    void GetCheckTitle(CDWordArray& checkBits, CStringArray& titles) override;
    // The duplicate cattery-name check under its bit; 0 when the user cancelled.
    int RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log) override;

    // The contact whose cattery names hold the name in any letter case (of two, the one with the
    // higher record number); kNoRecord for an empty name or one no contact holds.
    int FindContactByCatteryName(LPCTSTR name);
    // The most blanks in any cattery name: how many words past the first an animal's name is tried
    // with as a cattery name.
    int GetMaxCatteryNameSpaces();

    // The cattery names of a contact's Prefixes text: split at commas outside parentheses, trimmed,
    // empty ones dropped.
    static void SplitCatteryNames(LPCTSTR prefixes, CStringArray& names);

private:
    void CollectCatteryNames(const CRecordSet& added, const CRecordSet& changed);
    void AppendPending(const CString& name, int contact);
    void ClearPending();
    void BuildCatteryIndex();
    // The breeder pass (FALSE) or the owner pass (TRUE) over the pending names.
    void OfferLinks(BOOL owners);

    // The names collected for the questions, with the contact each came from.
    CStringArray m_pendingNames;
    CDWordArray m_pendingContacts;
    std::unordered_map<std::string, int> m_catteryIndex;
    BOOL m_bIndexValid = FALSE;
    int m_nWidestName = 0;
};
