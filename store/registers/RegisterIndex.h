#pragma once
// CRegisterIndex: what a register needs of the indexes it owns, so that the register can store them,
// read them back and keep their tag bits in step without depending on the index library, which stands
// on the register. The index library installs the maker of its indexes at start-up.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "store/registers/IndexConditionList.h"

class CIdArray;
class CRecordSet;
class CRegister;

class CRegisterIndex : public CObject
{
    DECLARE_DYNAMIC(CRegisterIndex)
public:
    // The name the register finds the index by.
    virtual const CString& GetName() const = 0;
    // The name shown to the user.
    virtual const CString& GetDescription() const = 0;
    virtual void SetDescription(const CString& description) = 0;
    // 0 for an ordinary index, 1 for a picker. Pickers are immediate: they follow every committed
    // change at once (uniqueness checks read them); ordinary indexes are deferred to the end of a
    // transaction.
    virtual int GetKind() const = 0;
    virtual BOOL HasConditions() const = 0;
    // Narrows lower..upper to the entries whose records can meet the criteria; FALSE when none can.
    virtual BOOL NarrowRange(const CIndexConditionList& criteria, int& lower, int& upper, int valueSet) = 0;
    virtual int GetCount() const = 0;
    // The record number of the entry at a position (0 to GetCount() - 1).
    virtual int GetAt(int position) const = 0;
    // Upkeep by the values of a value set: the position taken (-1 when the record does not meet the
    // conditions), respectively whether an entry was removed.
    virtual int InsertRecord(int r, int valueSet) = 0;
    virtual BOOL RemoveRecord(int r, int valueSet) = 0;
    // A committed edit of record r: its entry, found by the values before the edit (the pre-edit
    // copies), goes where its current values sort. The base removes and inserts it.
    virtual void MoveRecord(int r);
    // Fills the index from every record of the register.
    virtual void Build() = 0;
    // The idle check: RestartCheck starts it over; each step checks a slice and answers whether more
    // is to come. A finding ends the check and sets `finding` to what the user chose: the database's
    // check and repair now, or no repair and no further check.
    enum EIndexCheckFinding
    {
        kIndexCheckClean = 0,
        kIndexCheckRepairWanted = 1,
        kIndexCheckDeclined = 2,
    };
    virtual BOOL RestartCheck() = 0;
    virtual BOOL IdleCheckStep(int& finding) = 0;
    // Record r has just been tagged or untagged in the register's tag set.
    virtual void OnTagChanged(int r, BOOL on) = 0;
    // Every record of the register has just been tagged or untagged.
    virtual void OnAllTagsChanged(BOOL on) = 0;
    // The whole register has been read, the index with it: an index found damaged while it was read
    // can now be rebuilt from the records.
    virtual void OnRegisterLoaded() {}
    // An index that keeps running balances works them out again from its first entry; files of old
    // programs stored balances that are not to be trusted.
    virtual void ResetBalances() {}
    // Deleting many records: the entries of the chosen records leave the index in one pass (marked,
    // then the rest compacted), so that deleting each record later neither searches nor shifts the
    // entries. A withdrawn record's removal only clears its mark; one inserted again is no longer
    // withdrawn; RestoreWithdrawn puts back those still withdrawn that still exist.
    virtual void WithdrawRecords(const CRecordSet& records) {}
    virtual void RestoreWithdrawn() {}
    // Whether no sort key or condition of the index reads one of the fields, so that a change of them
    // leaves every entry where it is. The base cannot tell.
    virtual BOOL KeysIgnore(const CIdArray& fields) const { return FALSE; }
    // Inserts every record of the set that exists, by the value set, as InsertRecord does one.
    // `changedFields`, when given, holds every field of these records that may have changed since they
    // were withdrawn; null when that is not known.
    virtual void InsertRecords(const CRecordSet& records, const CIdArray* changedFields, int valueSet);
};

// Makes an empty index of the register, ready to read itself from a file.
using CRegisterIndexMaker = CRegisterIndex* (*)(CRegister* pRegister);
