/*
 * Builds the small database that the record picking tests run on: registers of animals, matings
 * and vaccinations, where a mating may link to a father and a vaccination must link to an animal.
 * The constructor attaches the three registers to one shared table, each with its own schema, and
 * then adds their indexes. Put and PutVaccination place records straight into a register and also
 * enter their back references, so that a later deletion finds the links. FatherOf and AnimalOf
 * read those links back, which shows whether they were moved.
 */
#include "SelectFixtures.h"

#include "store/registers/BackReferences.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/TextField.h"

namespace {

// The two links have different numbers so that they can be told apart, although both lead to
// animals.
constexpr int kSelectFatherLinkId = 1;
constexpr int kSelectVaccinatedLinkId = 2;

enum ESelectLinks
{
    kSelectNoLink,
    kSelectFatherLink,
    kSelectRequiredAnimalLink,
};

class CSelectRecord : public CRecord
{
    DECLARE_DYNCREATE(CSelectRecord)
public:
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CSelectRecord, CRecord)

std::unique_ptr<CRecordSchema> MakeSelectSchema(LPCTSTR singular, LPCTSTR plural, ESelectLinks link)
{
    auto schema = std::make_unique<CRecordSchema>();
    schema->AddTextField(kSelectName, 0, "Name\nName\nName\nNm\n20", "");
    if (link == kSelectFatherLink)
        schema->AddLinkField(kSelectFather, 0, "Father\nFather\nFather\nFather\n20", 0, kSelectFatherLinkId,
                             "father", 0, 0);
    // The required flag is what sets this link apart from the father's: it may not be left empty
    // when the animal it leads to is deleted.
    if (link == kSelectRequiredAnimalLink)
        schema->AddLinkField(kSelectVaccinated, kFieldRequired, "Animal\nAnimal\nAnimal\nAnimal\n20", 0,
                             kSelectVaccinatedLinkId, "animal", 0, 0);
    // Names come from the record number, so animal 1 appears as "No. 1" in messages whatever its
    // name field holds.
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

// Creates an index sorted by the name field and adds it to the register. The returned pointer is
// for lookups; nothing here deletes it.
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
    : animalSchema(MakeSelectSchema("animal", "guinea pigs", kSelectNoLink)),
      matingSchema(MakeSelectSchema("mating", "matings", kSelectFatherLink)),
      vaccinationSchema(
          MakeSelectSchema("vaccination record", "vaccination records", kSelectRequiredAnimalLink))
{
    // The registers are attached to their schemas first, as the indexes are made on the attached
    // registers.
    animals.Attach(table, *animalSchema);
    matings.Attach(table, *matingSchema);
    vaccinations.Attach(table, *vaccinationSchema);
    byName = MakeSelectIndex(animals, "Sales & Stock", CRecordIndex::kOrdinary);
    unique = MakeSelectIndex(animals, "d-uniq", CRecordIndex::kPicker);
    MakeSelectIndex(matings, "byname", CRecordIndex::kOrdinary);
    MakeSelectIndex(vaccinations, "byname", CRecordIndex::kOrdinary);
}

CSelectDatabase::~CSelectDatabase() = default;

void CSelectDatabase::Put(CRegister& reg, int r, LPCTSTR name, int father, BOOL listed)
{
    CRecord* pRecord = reg.CreateRecordObject();
    pRecord->SetFieldText(kSelectName, name);
    // Zero is a real father, so only a negative number means none. A father may be given for
    // matings only, since the other schemas lack the field.
    if (father >= 0) pRecord->SetFieldLink(kSelectFather, father);
    reg.m_allocated.Add(r);
    reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    // Entered after the record is in place. Without it the animal would not know who links to it,
    // and deleting it would ask nothing.
    UpdateBackReferences(*pRecord, kAddBackReference);
    if (listed) {
        reg.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
    } else {
        // An unlisted record goes into the picker index alone and stays out of "Sales & Stock".
        // That index belongs to the animals, so `listed` may be false for them only.
        unique->InsertRecord(r, CFieldType::kCurrentValues);
    }
}

void CSelectDatabase::PutVaccination(int r, int animal)
{
    CRecord* pRecord = vaccinations.CreateRecordObject();
    pRecord->SetFieldText(kSelectName, "Jab");
    pRecord->SetFieldLink(kSelectVaccinated, animal);
    vaccinations.m_allocated.Add(r);
    vaccinations.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    UpdateBackReferences(*pRecord, kAddBackReference);
    vaccinations.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
}

int CSelectDatabase::AnimalOf(int vaccination)
{
    CRecord* pRecord = vaccinations.GetRecord(vaccination);
    // An existing record with an empty link gives kNoRecord, while -1 means that there is no such
    // vaccination.
    return pRecord ? pRecord->GetFieldInt(kSelectVaccinated, CRegister::kNoRecord, CFieldType::kCurrentValues)
                   : -1;
}

int CSelectDatabase::FatherOf(int mating)
{
    CRecord* pRecord = matings.GetRecord(mating);
    return pRecord ? pRecord->GetFieldInt(kSelectFather, CRegister::kNoRecord, CFieldType::kCurrentValues)
                   : -1;
}
