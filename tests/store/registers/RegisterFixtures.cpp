/*
 * Builds the schema, the record class and the filler functions that the register tests share. The
 * schema is a static made on first use; each record points to it, and it names the record class,
 * so a register attached to it can make records without knowing their type. The filler functions
 * go through the register for that reason, and give each record values that follow from its
 * number.
 */
#include "RegisterFixtures.h"

#include "store/records/RecordSet.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"

IMPLEMENT_DYNCREATE(CTestRegisterRecord, CRecord)

namespace {

// Keeps the choices beside the schema, which is given their address. Declared first, they are
// built before the schema and destroyed after it.
struct CTestRegisterType
{
    CTestRegisterType()
    {
        choices.Add("No");
        choices.Add("Yes");
        schema.AddChoiceField(kTestFlag, 0, "Flag\nFlag\nFlag\nFlg\n4", &choices, nullptr, -1, -1, -1);
        schema.AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        schema.AddDateField(kTestDate, 0, "Born\nBorn\nBorn\nBorn\n10");
        schema.AddCountField(kTestNumber, 0, "Count\nCount\nCount\nCnt\n4");
        // Two links within the type, one key the start of the other.
        schema.AddLinkField(kTestSireLink, 0, "Sire\nSire\nSire\nSire\n20", 0, kTestSireLinkId, "sire", 0, 0);
        schema.AddLinkField(kTestLineLink, 0, "Line\nLine\nLine\nSireLine\n20", 0, kTestLineLinkId, "line", 0,
                            0);
        schema.AddPlainField(kTestLinkCount, kFieldLinkCount, "Offspring\nOffspring\nOffspring\nOff\n4");
        schema.SetNameFormat("Cavy <RecordID> (<Cnt>)");
        schema.AddComputedKey("Double");
        schema.AddComputedKey("Square");
        schema.Finish();
        schema.m_nRecordTag = 0x9D;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Cavy";
        schema.m_strPluralName = "cavy records";
        schema.m_strSingularName = "cavy record";
        schema.m_pRecordClass = RUNTIME_CLASS(CTestRegisterRecord);
        schema.m_tokenFields.SetIds({kTestText});
    }
    CStringArray choices;
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& TestRegisterSchema()
{
    static CTestRegisterType type;
    return type.schema;
}

CTestRegisterRecord::CTestRegisterRecord()
{
    m_pSchema = &TestRegisterSchema();
    SizeValueArrays();
}

// Cuts the word it knows from the front of text and leaves the rest to the caller: "Next Name"
// asked of record 5 gives record 6 and leaves " Name". On FALSE the text and the record number are
// untouched, but the register has already been set.
BOOL CTestRegisterRecord::ResolveIndexedLink(int r, CString& text, int& linkedRecord,
                                             CRegister*& pLinkedRegister)
{
    pLinkedRegister = m_pRegister;
    if (text.Left(4) == "Next") {
        text = text.Mid(4);
        linkedRecord = r + 1;
        return TRUE;
    }
    if (text.Left(6) == "Nobody") {
        text = text.Mid(6);
        linkedRecord = CRegister::kNoRecord;
        return TRUE;
    }
    return FALSE;
}

CString CTestRegisterRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    const int number = GetFieldInt(kTestNumber, 0, CFieldType::kCurrentValues);
    // Names match in any case, and the arguments are appended as text: number 3 with arguments "x"
    // gives "6x".
    if (CString(name).CompareNoCase("Double") == 0) return IntToString(2 * number) + arguments;
    if (CString(name).CompareNoCase("Square") == 0) return IntToString(number * number);
    return CRecord::GetComputedFieldValue(name, arguments, options);
}

// Appends to fieldIds without emptying it first, and leaves it alone when it returns FALSE.
BOOL CTestRegisterRecord::GetComputedFieldInputs(const CString& name, CIdArray& fieldIds) const
{
    if (name.CompareNoCase("Double") != 0) return FALSE;
    fieldIds.Add(kTestNumber);
    return TRUE;
}

CRecord* AddTestRecord(CRegister& reg, int r)
{
    CRecord* pRecord = reg.CreateRecordObject();
    // The values are set before the record is placed, so the register receives it complete.
    pRecord->SetFieldNumber(kTestNumber, r);
    pRecord->SetFieldText(kTestText, "R" + IntToString(r));
    reg.m_allocated.Add(r);
    reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    return pRecord;
}

void FillTestRegister(CRegister& reg, int count)
{
    for (int r = 0; r < count; ++r)
        AddTestRecord(reg, r);
}
