#pragma once
// A small record type for register tests: a flag, a text, a date and a number, the text with a token
// store. Records are made through the run-time class, as the register makes them.

#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/registers/RegisterHook.h"

#include <string>
#include <vector>

class CRecordSchema;

constexpr int kTestFlag = 383;
constexpr int kTestText = 2;
constexpr int kTestDate = 378;
constexpr int kTestNumber = 393;
constexpr int kTestSireLink = 27;
constexpr int kTestLineLink = 28;
constexpr int kTestSireLinkId = 1;
// A count of the records that link here through the Sire link; never stored.
constexpr int kTestLinkCount = 4;
constexpr int kTestLineLinkId = 2;

const CRecordSchema& TestRegisterSchema();

// The type's hook counts how often it was asked to build its state from the records.
class CTestRegisterHook : public CRegisterHook
{
public:
    using CRegisterHook::CRegisterHook;
    void BuildFromRecords(CArchive& ar) override { ++m_nBuilt; }
    int m_nBuilt = 0;
};

class CTestRegisterRecord : public CRecord
{
    DECLARE_DYNCREATE(CTestRegisterRecord)
public:
    CTestRegisterRecord();
    CRecord* Clone() const override { return nullptr; }
    // Link-count fields count the back-references of the Sire link.
    void GetCountedLinks(int fieldId, CIdArray& linkIds) const override { linkIds.SetIds({kTestSireLinkId}); }
    // "Next" names the following record of the register; "Nobody" names no record.
    BOOL ResolveIndexedLink(int r, CString& text, int& linkedRecord, CRegister*& pLinkedRegister) override;
    // "Double" is twice the number field, and says so; "Square" its square, which reads the record object.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    BOOL GetComputedFieldInputs(const CString& name, CIdArray& fieldIds) const override;
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override
    {
        return new CTestRegisterHook(pRegister);
    }
};

class CRegister;
class CRegisterTable;

// A register of the test type attached to `table`, holding `count` records numbered 0 to count - 1
// whose number field is their record number and whose text is "R" and the number.
void FillTestRegister(CRegister& reg, int count);
// Adds record r (allocated and placed) with its number field set, and returns it.
CRecord* AddTestRecord(CRegister& reg, int r);
