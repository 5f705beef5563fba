#pragma once
// CRegisterHook: a record type's listener on its register. The document tells it when an update
// begins, is committed or rolled back and ends; record operations tell it of added, changed and
// deleted records; check and repair and the inconsistency checks run through it; and it may keep a
// state of its own that is stored with the register. The base does nearly nothing: each record type
// derives its own and overrides what it needs.

#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "store/records/RecordSet.h"

class CArchive;
class CCurrencyAmount;
class CObArray;
class CRecord;
class CRegister;
class CRecordSet;

// Where a check reports its progress: the document's progress window, or a test.
class CCheckProgress
{
public:
    virtual ~CCheckProgress() = default;
    virtual void Advance(int count) = 0;
    // TRUE once the user asked to stop; long runs end at their next record.
    virtual BOOL IsCancelled() const { return FALSE; }
};

class CRegisterHook : public CObject
{
    DECLARE_DYNAMIC(CRegisterHook)
public:
    static constexpr BYTE kMarker = 0xA4;
    static constexpr BYTE kFormat = 0;
    // The update mode of imports, sample records and the show records wizard, whose changes bring no
    // follow-up questions.
    static constexpr int kQuietUpdateMode = 1;

    explicit CRegisterHook(CRegister* pRegister) : m_pRegister(pRegister) {}
    ~CRegisterHook() override = default;
    CRegisterHook(const CRegisterHook&) = delete;
    CRegisterHook& operator=(const CRegisterHook&) = delete;

    // The hook's state in the register record. The base's record is a marker, a format and an empty
    // check region.
    void Serialize(CArchive& ar) override;

    virtual void BeginUpdate(int mode);
    // The added and changed records, walked in ascending order with NextMember.
    virtual void RollBackUpdate(const CRecordSet& added, const CRecordSet& changed);
    virtual void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) {}
    virtual void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) {}
    virtual void EndUpdate(int mode);
    virtual void RecordAdded(int r) {}
    virtual void RecordChanged(int r) {}
    virtual void RecordDeleting(int r) {}
    virtual void RecordDeleted(int r) {}
    virtual void AllRecordsDeleted() {}
    virtual void FinalAdjust() {}
    // Offers the type's checks: appends each check bit and its title. The base offers none.
    virtual void GetCheckTitle(CDWordArray& checkBits, CStringArray& titles) {}
    // The offered check bits that cannot be chosen now (a check that needs a preference set); their
    // stored choice is kept as it is.
    virtual DWORD GetDisabledChecks() const { return 0; }
    // Runs the chosen checks and appends findings to the log; 0 stops the remaining registers. The base
    // advances the progress by the register's number of records.
    virtual int RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log);
    // For register records of formats that carry no hook state: builds it from the loaded records.
    virtual void BuildFromRecords(CArchive& ar) {}

    // Questions before a follow-up record is added; each reads the record's yes/no field `doneFieldId`,
    // which says that such a record was added before, and answers TRUE for Yes. The hook that asks adds
    // the record and sets the field itself.
    // An accounting record for a fee: `fee` is the fee's amount, cleared when either word is 0;
    // `feeChanged` says that a changed record's fee field changed. Telling that a fee was cleared after
    // its accounting record was added answers FALSE.
    BOOL AskAddAccountingRecord(BOOL added, int r, int doneFieldId, BOOL feeChanged,
                                const CCurrencyAmount& fee, LPCTSTR feeName);
    // An entry of the appointments/tasks diary, respectively a record of another type, for the record;
    // a changed record whose field is set is warned that it may have one already.
    BOOL AskAddDiaryEntry(BOOL added, int r, int doneFieldId, LPCTSTR recordDescription,
                          LPCTSTR entryDescription);
    BOOL AskAddLinkedRecord(BOOL added, int r, int doneFieldId, LPCTSTR recordDescription,
                            LPCTSTR linkedDescription);

    // Adds the follow-up record of `target` with the initial values `presets` through its entry sheet,
    // opened with `entryFlags` and owned by the main window; a record that cannot be created is reported.
    // When the user keeps it, record r's field `doneFieldId` is set (MarkFollowUpDone). Every update
    // lock the entry hands back is released before this returns, whatever ends it. TRUE when added.
    BOOL AddFollowUpRecord(int r, int doneFieldId, CRegister& target, const CObArray& presets,
                           int entryFlags);
    // After a follow-up record was added: record r's yes/no field `doneFieldId` is set to Yes (its
    // earlier value kept, no update stamp) when r can be opened for update, and r is noted as changed by
    // the hook either way.
    void MarkFollowUpDone(int r, int doneFieldId);
    // The working copy of record r of `reg` for a follow-up's change; null when r has no record or is
    // open in an entry window, whose edit a second working copy would lose.
    static CRecord* BeginFollowUpUpdate(CRegister& reg, int r);
    // Tells that record r of `reg` cannot be changed now: it is gone or open in an entry window.
    static void ReportCannotUpdate(CRegister& reg, int r);

    // A yes/no question of a follow-up with Yes preselected, its terms substituted; TRUE for Yes.
    static BOOL AskFollowUpYesNo(LPCTSTR text);

    // The records of its own register that the hook changed itself in the current batch (a flag that
    // says a follow-up was added, a link it asked for): their change comes back to the hook in the next
    // pass, which passes over them, so the passes end. Emptied when a batch is committed.
    void AddChangedRecord(int r) { m_ownChanges.Add(r); }
    BOOL IsOwnChange(int r) const { return m_ownChanges.Contains(r); }
    void ClearOwnChanges() { m_ownChanges.Clear(TRUE); }

    CRegister* GetRegister() const { return m_pRegister; }
    BOOL IsInUpdate() const { return m_nInUpdate != 0; }

protected:
    // Whether record r's yes/no field is set (a number not 0; empty reads 0).
    BOOL IsFollowUpDone(int r, int doneFieldId) const;

    CRegister* m_pRegister;
    int m_nInUpdate = 0;

private:
    CRecordSet m_ownChanges;
};
