// A contact's animal lists show each animal by its titled name and sex letter, which only the animal
// type knows how to make: it fills the rows the contact library reads from the stored fields.

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalListRows.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

using namespace animal_fields;

namespace {

// The titled name of the animal a parent link points to; empty for none.
CString ParentShownName(CRegister& animals, CAnimalRecord& animal, int linkFieldId)
{
    if (animal.IsFieldEmpty(linkFieldId, CFieldType::kCurrentValues)) return CString();
    CRecordPtr parent(&animals,
                      animal.GetFieldInt(linkFieldId, CRegister::kNoRecord, CFieldType::kCurrentValues));
    auto* record = dynamic_cast<CAnimalRecord*>(parent.Get());
    return record ? record->GetShortTitledName() : CString();
}

} // namespace

void FillAnimalListRow(CRegister& animals, int r, CAnimalListRow& row)
{
    FillAnimalListRowFromFields(animals, r, row);
    CRecordPtr held(&animals, r);
    auto* animal = dynamic_cast<CAnimalRecord*>(held.Get());
    if (!animal) return;
    row.m_strShownName = animal->GetShortTitledName();
    row.m_strSexLetter = animal->GetSexLetter();
    row.m_strFatherShownName = ParentShownName(animals, *animal, kFather);
    row.m_strMotherShownName = ParentShownName(animals, *animal, kMother);
}
