#include "PedigreeFixtures.h"

#include "store/registers/BackReferences.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNCREATE(CTestAnimalRecord, CRecord)

namespace {

struct CTestAnimalType
{
    CTestAnimalType()
    {
        choices.Add("No");
        choices.Add("Yes");
        schema.AddTextField(kTestAnimalName, 0, "Name\nName\nName\nName\n20", "");
        schema.AddLinkField(kAnimalFatherField, 0, "Father\nFather\nFather\nFather\n20", 0, kFatherLinkId,
                            "father", 0, 0);
        schema.AddLinkField(kAnimalMotherField, 0, "Mother\nMother\nMother\nMother\n20", 0, kMotherLinkId,
                            "mother", 0, 0);
        schema.AddChoiceField(kAnimalInbreedingLockField, 0, "Lock\nLock\nLock\nLock\n4", &choices, nullptr,
                              -1, -1, -1);
        schema.SetNameFormat("<Name>");
        schema.Finish();
        schema.m_nRecordTag = 0x9E;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Animal";
        schema.m_strPluralName = "animals";
        schema.m_strSingularName = "animal";
        schema.m_pRecordClass = RUNTIME_CLASS(CTestAnimalRecord);
    }
    CStringArray choices;
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& TestAnimalSchema()
{
    static CTestAnimalType type;
    return type.schema;
}

CTestAnimalRecord::CTestAnimalRecord()
{
    m_pSchema = &TestAnimalSchema();
    SizeValueArrays();
}

CAnimalRegister::CAnimalRegister()
{
    reg.Attach(table, TestAnimalSchema());
}

CAnimalRegister::~CAnimalRegister() = default;

CRecord* AddTestAnimal(CRegister& reg, int r, const char* name, int father, int mother, BOOL locked)
{
    CRecord* pRecord = reg.CreateRecordObject();
    pRecord->SetFieldText(kTestAnimalName, name);
    if (father != kNoAnimal) pRecord->SetFieldLink(kAnimalFatherField, father);
    if (mother != kNoAnimal) pRecord->SetFieldLink(kAnimalMotherField, mother);
    if (locked) pRecord->SetFieldFlag(kAnimalInbreedingLockField, TRUE);
    reg.m_allocated.Add(r);
    // Adding an animal again replaces its object.
    delete reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    UpdateBackReferences(*pRecord, kAddBackReference);
    reg.GetHook()->RecordAdded(r);
    return pRecord;
}
