#include "SelectFixtures.h"

#include "store/registers/BackReferences.h"
#include "store/schema/TextField.h"

namespace {

constexpr int kSelectFatherLinkId = 1;

class CSelectRecord : public CRecord
{
    DECLARE_DYNCREATE(CSelectRecord)
public:
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CSelectRecord, CRecord)

std::unique_ptr<CRecordSchema> MakeSelectSchema(LPCTSTR singular, LPCTSTR plural, BOOL withFather)
{
    auto schema = std::make_unique<CRecordSchema>();
    schema->AddTextField(kSelectName, 0, "Name\nName\nName\nNm\n20", "");
    if (withFather)
        schema->AddLinkField(kSelectFather, 0, "Father\nFather\nFather\nFather\n20", 0, kSelectFatherLinkId,
                             "father", 0, 0);
    schema->SetNameFormat("No. <RecordID>");
    schema->Finish();
    schema->m_nRecordTag = 0x9D;
    schema->m_nRecordVersion = 1;
    schema->m_strTypeName = singular;
    schema->m_strSingularName = singular;
    schema->m_strPluralName = plural;
    schema->m_pRecordClass = RUNTIME_CLASS(CSelectRecord);
    return schema;
}

CRecordIndex* MakeSelectIndex(CRegister& reg, LPCTSTR name, int kind)
{
    CIndexItemList keys;
    keys.m_items.Add(CTextFieldType().CreateItem(kSelectName));
    auto* index = new CRecordIndex(name, name, &reg, keys, CIndexConditionList(TRUE), kind, nullptr, TRUE,
                                   CRecordIndex::kUserIndexImage);
    reg.AddIndex(index);
    return index;
}

} // namespace

CSelectDatabase::CSelectDatabase()
    : animalSchema(MakeSelectSchema("animal", "guinea pigs", FALSE)),
      matingSchema(MakeSelectSchema("mating", "matings", TRUE))
{
    animals.Attach(table, *animalSchema);
    matings.Attach(table, *matingSchema);
    byName = MakeSelectIndex(animals, "Sales & Stock", CRecordIndex::kOrdinary);
    unique = MakeSelectIndex(animals, "d-uniq", CRecordIndex::kPicker);
    MakeSelectIndex(matings, "byname", CRecordIndex::kOrdinary);
}

CSelectDatabase::~CSelectDatabase() = default;

void CSelectDatabase::Put(CRegister& reg, int r, LPCTSTR name, int father, BOOL listed)
{
    CRecord* pRecord = reg.CreateRecordObject();
    pRecord->SetFieldText(kSelectName, name);
    if (father >= 0) pRecord->SetFieldLink(kSelectFather, father);
    reg.m_allocated.Add(r);
    reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    UpdateBackReferences(*pRecord, kAddBackReference);
    if (listed) {
        reg.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
    } else {
        unique->InsertRecord(r, CFieldType::kCurrentValues);
    }
}

int CSelectDatabase::FatherOf(int mating)
{
    CRecord* pRecord = matings.GetRecord(mating);
    return pRecord ? pRecord->GetFieldInt(kSelectFather, CRegister::kNoRecord, CFieldType::kCurrentValues)
                   : -1;
}
