#include "pedigree/reports/DescendantDetails.h"

#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "pedigree/reports/AncestorRecordTexts.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

CDescendantDetails ReadDescendantDetails(CRegister& animals, int animal, const CString& lineTemplate)
{
    CDescendantDetails details;
    if (!animals.HasRecord(animal)) return details;
    const CAncestorRecordTexts texts = ReadAncestorRecordTexts(animals, animal, TRUE);
    details.m_strSexLetter = texts.m_strSexLetter;
    details.m_strGenotype = texts.m_strGenotype;
    details.m_strFullBreed = texts.m_strBreed;
    {
        CRecordPtr holder(&animals, animal);
        if (CRecord* record = holder.Get()) {
            CPartialDate born;
            record->GetFieldTripleOrDefault(born, animal_fields::kDateOfBirth, CPartialDate(),
                                            CFieldType::kCurrentValues);
            if (!born.IsEmpty()) details.m_strDateOfBirth = born.Format(OutputDateFormat);
        }
    }
    if (auto* table = dynamic_cast<CParentLinkTable*>(animals.GetHook()))
        details.m_strInbreeding = GetAnimalInbreedingField(*table, animal, "");
    details.m_strTemplate = ExpandAncestorTemplate(animals, animal, lineTemplate);
    return details;
}
