#pragma once
// A register of a small record type for index tests: a name, a count and a flag. Records are added by
// number with their values; the index under test sorts and selects them.

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

constexpr int kIndexedName = 2;
constexpr int kIndexedCount = 393;
constexpr int kIndexedFlag = 383;
constexpr int kIndexedDate = 378;
constexpr int kIndexedAmount = 388;

const CRecordSchema& IndexedSchema();
// The same fields, for records that keep a running balance: the sum of the counts.
const CRecordSchema& BalancedSchema();

class CIndexedRecord : public CRecord
{
    DECLARE_DYNCREATE(CIndexedRecord)
public:
    CIndexedRecord();
    CRecord* Clone() const override { return nullptr; }
};

// The balance is the sum of the counts so far, in eight bytes; every accumulation is counted.
class CBalancedRecord : public CIndexedRecord
{
    DECLARE_DYNCREATE(CBalancedRecord)
public:
    CBalancedRecord();
    int GetBalanceColumnCount() const override { return 1; }
    int GetBalanceValueSize() const override { return 8; }
    void GetBalanceValue(int column, BYTE* balance) const override;
    void AccumulateBalance(int column, const BYTE* previous, BYTE* balance) const override;
    CString GetBalanceColumnHeading(int kind) const override { return "Balance"; }
    // The sum as a number.
    CString GetBalanceEmptyText(int kind, const BYTE* balance) const override;
    static int t_nAccumulated;

private:
    int Count() const;
};

class CIndexedRegister
{
public:
    explicit CIndexedRegister(const CRecordSchema& schema = IndexedSchema());
    // Allocates record r and gives it the values; an empty name or a negative count leaves that field
    // without a value.
    CRecord* Add(int r, LPCTSTR name, int count);

    CRegisterTable table;
    CRegister reg;
};

// A sort key on the name or on the count, in its direction.
void AddNameKey(CIndexItemList& keys, BOOL ascending);
void AddCountKey(CIndexItemList& keys, BOOL ascending);

// Adds the condition that the name is the one given.
void AddNameEquals(CIndexConditionList& conditions, LPCTSTR name);

// A new index of the register with the keys and conditions, added to the register's list.
CRecordIndex* MakeIndex(CRegister& reg, const CIndexItemList& keys, const CIndexConditionList& conditions,
                        int kind = CRecordIndex::kOrdinary);
