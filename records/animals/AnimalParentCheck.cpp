// Which animals may be entered as an animal's father or mother: one of the right sex, and never the
// animal itself or one of its descendants, which would make the pedigree circular.
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <set>
#include <vector>

using namespace animal_fields;

namespace {

struct CParentsOf
{
    int father = CRecordSchema::kNoRecord;
    int mother = CRecordSchema::kNoRecord;
    int sex = -1;
    CString name;
};

// Read through a holder that is released before the next record is fetched, so that a long walk
// never keeps a record object across a cache trim.
CParentsOf ReadParents(CRegister& animals, int r)
{
    CParentsOf parents;
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    if (!record) return parents;
    parents.father = record->GetFieldInt(kFather, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    parents.mother = record->GetFieldInt(kMother, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    if (!record->IsFieldEmpty(kSex, CFieldType::kCurrentValues))
        parents.sex = record->GetFieldInt(kSex, -1, CFieldType::kCurrentValues);
    parents.name = record->GetFieldTextOrDefault(kName, "", CFieldType::kCurrentValues);
    return parents;
}

// Whether `animal` is among the ancestors of `start`, or is `start` itself. Each ancestor is visited
// once, so a pedigree that is already circular ends the walk too.
bool IsSelfOrAncestor(CRegister& animals, int start, int animal)
{
    std::set<int> seen{start};
    std::vector<int> pending{start};
    while (!pending.empty()) {
        const int r = pending.back();
        pending.pop_back();
        if (r == animal) return true;
        const CParentsOf parents = ReadParents(animals, r);
        for (int parent : {parents.father, parents.mother})
            if (parent != CRecordSchema::kNoRecord && seen.insert(parent).second) pending.push_back(parent);
    }
    return false;
}

} // namespace

CString CAnimalRecord::CheckLinkTarget(int fieldId, int linked)
{
    if ((fieldId != kFather && fieldId != kMother) || linked == CRecordSchema::kNoRecord || !m_pRegister)
        return CString();
    const bool father = fieldId == kFather;
    const CParentsOf chosen = ReadParents(*m_pRegister, linked);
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
