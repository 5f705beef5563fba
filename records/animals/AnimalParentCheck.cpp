// Which animals may be entered as an animal's father or mother: one of the right sex, and never the
// animal itself or one of its descendants, which would make the pedigree circular.
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/TermTable.h"

#include <unordered_set>
#include <vector>

using namespace animal_fields;

namespace {

struct CChosenParent
{
    int sex = -1;
    CString name;
};

// The sex and name of the animal chosen as a parent, read through a holder released at once.
CChosenParent ReadChosenParent(CRegister& animals, int r)
{
    CChosenParent chosen;
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    if (!record) return chosen;
    if (!record->IsFieldEmpty(kSex, CFieldType::kCurrentValues))
        chosen.sex = record->GetFieldInt(kSex, -1, CFieldType::kCurrentValues);
    chosen.name = record->GetFieldTextOrDefault(kName, "", CFieldType::kCurrentValues);
    return chosen;
}

// The record a parent link of animal r names; none when it is empty. Only the one field is read, from
// the stored entry of an animal that is not loaded, so a long walk unpacks no record and keeps none.
int ReadParent(CRegister& animals, int r, int fieldId)
{
    const CFieldValueRef link(animals, r, fieldId, CFieldType::kCurrentValues);
    const auto* value = DynamicDowncast<CReferenceFieldType>(link.Get());
    return value && !value->m_bEmpty ? value->m_nRecord : CRecordSchema::kNoRecord;
}

// Whether `animal` is among the ancestors of `start`, or is `start` itself. Each ancestor is visited
// once, so a pedigree that is already circular ends the walk too.
bool IsSelfOrAncestor(CRegister& animals, int start, int animal)
{
    std::unordered_set<int> seen{start};
    std::vector<int> pending{start};
    while (!pending.empty()) {
        const int r = pending.back();
        pending.pop_back();
        if (r == animal) return true;
        for (int fieldId : {kFather, kMother}) {
            const int parent = ReadParent(animals, r, fieldId);
            if (parent != CRecordSchema::kNoRecord && seen.insert(parent).second) pending.push_back(parent);
        }
    }
    return false;
}

} // namespace

CString CAnimalRecord::CheckLinkTarget(int fieldId, int linked)
{
    if ((fieldId != kFather && fieldId != kMother) || linked == CRecordSchema::kNoRecord || !m_pRegister)
        return CString();
    const bool father = fieldId == kFather;
    const CChosenParent chosen = ReadChosenParent(*m_pRegister, linked);
    const int wanted = father ? kSexMale : kSexFemale;
    if (chosen.sex >= 0 && chosen.sex != wanted) {
        CString message;
        message.Format(SubstitutedTerms(father ? "%s is recorded as female and cannot be the ~father~."
                                               : "%s is recorded as male and cannot be the ~mother~."),
                       LPCTSTR(chosen.name));
        return message;
    }
    if (m_nRecordNumber != kNoRecordNumber && IsSelfOrAncestor(*m_pRegister, linked, m_nRecordNumber)) {
        CString message;
        message.Format(SubstitutedTerms("%s cannot be the %s: it is this ~animal~ or one of its descendants, "
                                        "and no ~animal~ can be its own ancestor."),
                       LPCTSTR(chosen.name), LPCTSTR(SubstitutedTerms(father ? "~father~" : "~mother~")));
        return message;
    }
    return CString();
}
