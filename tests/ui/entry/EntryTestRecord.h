#pragma once
// Two small record types for the entry window tests: a full one with three required texts, Notes, the
// user fields, the administrative fields and three link counts, and a plain one without the
// administrative fields. Records live in a register of their type.

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <functional>

class CRecordSheet;

constexpr int kEntryName = 82;
constexpr int kEntryColour = 83;
constexpr int kEntryBreed = 84;
constexpr int kEntryNotes = 5;
// Three counts of the records that link to a record, by links 1, 2 and 3.
constexpr int kEntryCountFirst = 10;
// A yes/no field that may stay unknown, two yes/no fields shown as one group, a time and a link to a
// record of the same type (link id 1).
constexpr int kEntryUnknownFlag = 30;
constexpr int kEntryPairFirst = 31;
constexpr int kEntryPairSecond = 32;
constexpr int kEntryTime = 41;
constexpr int kEntrySire = 27;

class CEntryTestRecord : public CRecord
{
    DECLARE_DYNCREATE(CEntryTestRecord)
public:
    CEntryTestRecord();
    CRecord* Clone() const override;
    void GetCountedLinks(int fieldId, CIdArray& linkIds) const override
    {
        linkIds.SetIds({fieldId - kEntryCountFirst + 1});
    }
    void GetFlagPairChoices(int fieldId, CStringArray& texts) const override;
    // A sheet of the three common pages, which it owns.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
};

class CEntryPlainRecord : public CRecord
{
    DECLARE_DYNCREATE(CEntryPlainRecord)
public:
    CEntryPlainRecord();
    CRecord* Clone() const override;
};

const CRecordSchema& EntryTestSchema();
const CRecordSchema& EntryPlainSchema();

// A register of one of the two types holding `count` records numbered from 0, each named "R<n>".
struct CEntryRegister
{
    explicit CEntryRegister(const CRecordSchema& schema, int count);
    CRecord* Record(int r) { return reg.GetRecord(r); }

    CRegisterTable table;
    CRegister reg;
};

// Runs the sheet and hands it to `act` once it shows; the sheet's modal result.
INT_PTR EntryRunSheet(CRecordSheet& sheet, const std::function<void(CRecordSheet&)>& act);
