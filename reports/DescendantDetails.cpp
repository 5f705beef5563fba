/*
 * Fills one descendant's texts by moving a single reader to its number and copying fields out of
 * the record found there. The constructor asks that reader for the date of birth as an extra
 * field, since Read takes the date straight from the record. Inbreeding and the filled template
 * are worked out from the register by animal number instead.
 */
#include "reports/DescendantDetails.h"

#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "reports/AncestorRecordTexts.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"

CDescendantDetailsReader::CDescendantDetailsReader(CRegister& animals, const CString& lineTemplate)
    : m_animals(animals), m_strTemplate(lineTemplate), m_reader(animals, {animal_fields::kDateOfBirth})
{
}

CDescendantDetails CDescendantDetailsReader::Read(int animal)
{
    CDescendantDetails details;
    CRecord* record = m_reader.MoveTo(animal);
    // Leaving here also skips the template, so its text stays empty too.
    if (!record) return details;
    const CAncestorRecordTexts texts = m_reader.GetTexts(TRUE);
    details.m_strSexLetter = texts.m_strSexLetter;
    details.m_strGenotype = texts.m_strGenotype;
    details.m_strFullBreed = texts.m_strBreed;
    CPartialDate born;
    record->GetFieldTripleOrDefault(born, animal_fields::kDateOfBirth, CPartialDate(),
                                    CFieldType::kCurrentValues);
    if (!born.IsEmpty()) details.m_strDateOfBirth = born.Format(OutputDateFormat);
    // The cast gives null for a hook of another type as well as for none.
    if (auto* table = dynamic_cast<CParentLinkTable*>(m_animals.GetHook()))
        details.m_strInbreeding = GetAnimalInbreedingField(*table, animal, "");
    details.m_strTemplate = ExpandAncestorTemplate(m_animals, animal, m_strTemplate);
    return details;
}
