// Which animals may be entered as an animal's father or mother: one of the right sex, and never the
// animal itself or one of its descendants, which would make the pedigree circular.
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

using namespace animal_fields;

namespace {

// The sex of the animal chosen as a parent, -1 when it has none. Only the one field is read, from the
// stored entry of an animal that is not loaded: an import asks this for every parent link it sets.
int ReadChosenSex(CRegister& animals, int r)
{
    const CFieldValueRef sex(animals, r, kSex, CFieldType::kCurrentValues);
    const auto* value = DynamicDowncast<CBoolFieldType>(sex.Get());
    return value && !value->m_bEmpty ? value->m_nValue : -1;
}

CString ReadChosenName(CRegister& animals, int r)
{
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    return record ? record->GetFieldTextOrDefault(kName, "", CFieldType::kCurrentValues) : CString();
}

} // namespace

CString CAnimalRecord::CheckLinkTarget(int fieldId, int linked)
{
    if ((fieldId != kFather && fieldId != kMother) || linked == CRecordSchema::kNoRecord || !m_pRegister)
        return CString();
    const bool father = fieldId == kFather;
    const int sex = ReadChosenSex(*m_pRegister, linked);
    const int wanted = father ? kSexMale : kSexFemale;
    if (sex >= 0 && sex != wanted) {
        CString message;
        message.Format(SubstitutedTerms(father ? "%s is recorded as female and cannot be the ~father~."
                                               : "%s is recorded as male and cannot be the ~mother~."),
                       LPCTSTR(ReadChosenName(*m_pRegister, linked)));
        return message;
    }
    // The register's parent link table follows every committed link, the open update's too.
    auto* table = dynamic_cast<CParentLinkTable*>(m_pRegister->GetHook());
    if (m_nRecordNumber != kNoRecordNumber && table && table->IsSelfOrAncestor(m_nRecordNumber, linked)) {
        CString message;
        message.Format(SubstitutedTerms("%s cannot be the %s: it is this ~animal~ or one of its descendants, "
                                        "and no ~animal~ can be its own ancestor."),
                       LPCTSTR(ReadChosenName(*m_pRegister, linked)),
                       LPCTSTR(SubstitutedTerms(father ? "~father~" : "~mother~")));
        return message;
    }
    return CString();
}
