// The records related to a mating or trial mating that its record menu finds: the litter born of it,
// and the matings and trial matings of the same parents. Each parent's own animal record gives the
// condition on the link that names it, by the parent's Name.

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

// A related selection: which register and index, which conditions on which of the record's parents.
struct CParentSelection
{
    int selection;
    int registerIndex;
    LPCTSTR indexName;
    // The link fields of the related records that must name this record's father, respectively mother;
    // 0 where the selection does not ask for that parent.
    int fatherLink;
    int motherLink;
    LPCTSTR title;
};

constexpr int kNoLink = 0;

const CParentSelection kMatingSelections[] = {
    {2, kMatingTypeIndex, "s-m-all-byfather", mating_fields::kFather, kNoLink,
     "Matings where %s is the ~father~"},
    {3, kMatingTypeIndex, "s-m-all-bymother", kNoLink, mating_fields::kMother,
     "Matings where %s is the ~mother~"},
    {4, kMatingTypeIndex, "s-m-all-bymother", mating_fields::kFather, mating_fields::kMother,
     "Matings where %s & %s are the parents"},
    {5, kTrialMatingTypeIndex, "s-tm-all-byfather", trial_mating_fields::kFather, kNoLink,
     "Trial matings where %s is the ~father~"},
    {6, kTrialMatingTypeIndex, "s-tm-all-bymother", kNoLink, trial_mating_fields::kMother,
     "Trial matings where %s is the ~mother~"},
};

const CParentSelection kTrialMatingSelections[] = {
    {0, kMatingTypeIndex, "s-m-all-byfather", mating_fields::kFather, mating_fields::kMother,
     "Matings where %s is the ~father~ and %s is the ~mother~"},
    {1, kMatingTypeIndex, "s-m-all-byfather", mating_fields::kFather, kNoLink,
     "Matings where %s is the ~father~"},
    {2, kMatingTypeIndex, "s-m-all-bymother", kNoLink, mating_fields::kMother,
     "Matings where %s is the ~mother~"},
    {3, kTrialMatingTypeIndex, "s-tm-all-byfather", trial_mating_fields::kFather, kNoLink,
     "Trial matings where %s is the ~father~"},
    {4, kTrialMatingTypeIndex, "s-tm-all-bymother", kNoLink, trial_mating_fields::kMother,
     "Trial matings where %s is the ~mother~"},
};

CRegister* RegisterAt(CRegister* any, int typeIndex)
{
    CRegisterTable* table = any ? any->GetTable() : nullptr;
    return table && typeIndex < table->GetCount() ? table->GetAt(typeIndex) : nullptr;
}

// Adds the condition that `linkFieldId` names the animal, and gives the animal's name; FALSE when the
// animal is not given, cannot be read or has no name.
bool AddParentCondition(CRegister* animals, int animal, int linkFieldId, CIndexConditionList& criteria,
                        CString& name)
{
    if (!animals || animal == CRecordSchema::kNoRecord) return false;
    CRecordPtr holder(animals, animal);
    auto* parent = dynamic_cast<CAnimalRecord*>(holder.Get());
    if (!parent || !parent->AddNameSearchCriterion(criteria, linkFieldId)) return false;
    name = parent->GetFieldTextOrDefault(animal_fields::kName, "", CFieldType::kCurrentValues);
    return true;
}

CRecordIndex* FindIndexOf(CRegister* reg, LPCTSTR name)
{
    return reg ? static_cast<CRecordIndex*>(reg->FindIndex(name)) : nullptr;
}

BOOL SearchParentSelection(CRecord& record, const CParentSelection& selection, int father, int mother,
                           CIndexConditionList& criteria, CRecordIndex*& index, CString& title)
{
    CRegister* animals = RegisterAt(record.m_pRegister, kAnimalTypeIndex);
    CString fatherName, motherName;
    if (selection.fatherLink != kNoLink &&
        !AddParentCondition(animals, father, selection.fatherLink, criteria, fatherName))
        return FALSE;
    if (selection.motherLink != kNoLink &&
        !AddParentCondition(animals, mother, selection.motherLink, criteria, motherName))
        return FALSE;
    index = FindIndexOf(RegisterAt(record.m_pRegister, selection.registerIndex), selection.indexName);
    if (!index) return FALSE;
    const CString format = SubstitutedTerms(selection.title);
    if (selection.fatherLink != kNoLink && selection.motherLink != kNoLink)
        title.Format(format, LPCTSTR(fatherName), LPCTSTR(motherName));
    else
        title.Format(format, LPCTSTR(selection.fatherLink != kNoLink ? fatherName : motherName));
    return TRUE;
}

void AddBornOnCondition(CIndexConditionList& criteria, const CPartialDate& born)
{
    auto* condition = new CDateFieldCondition;
    condition->m_nFieldId = animal_fields::kDateOfBirth;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nOperator = kDateOpEqual;
    condition->m_comparand = born;
    criteria.m_conditions.Add(condition);
}

void AddForRegistrationCondition(CIndexConditionList& criteria)
{
    auto* condition = new CBoolFieldCondition;
    condition->m_nFieldId = animal_fields::kIncludeInRegDocs;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nValue = 1;
    criteria.m_conditions.Add(condition);
}

constexpr int kLitterSelection = 0;
constexpr int kRegistrationLitterSelection = 1;

} // namespace

BOOL CMatingRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                                         CString& name)
{
    index = nullptr;
    name.Empty();
    criteria.RemoveAll();
    criteria.m_bMatchAny = FALSE;
    const int father =
        GetFieldInt(mating_fields::kFather, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    const int mother =
        GetFieldInt(mating_fields::kMother, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    if (selection == kLitterSelection || selection == kRegistrationLitterSelection) {
        const CPartialDate born = GetDate(mating_fields::kDateOfBirth);
        CRegister* animals = GetAnimalRegister();
        CString unused;
        if (born.IsEmpty() ||
            !AddParentCondition(animals, father, animal_fields::kFather, criteria, unused) ||
            !AddParentCondition(animals, mother, animal_fields::kMother, criteria, unused))
            return FALSE;
        AddBornOnCondition(criteria, born);
        if (selection == kRegistrationLitterSelection) AddForRegistrationCondition(criteria);
        index = FindIndexOf(animals, "s-a-all-bymother");
        if (!index) return FALSE;
        const CString title = m_pRegister ? m_pRegister->GetRecordName(m_nRecordNumber) : CString();
        name.Format(SubstitutedTerms(selection == kLitterSelection
                                         ? "~Litter~ resulting from %s"
                                         : "~Litter~ resulting from %s (for registration only)"),
                    LPCTSTR(title));
        return TRUE;
    }
    for (const CParentSelection& other : kMatingSelections)
        if (other.selection == selection) {
            const BOOL found = SearchParentSelection(*this, other, father, mother, criteria, index, name);
            if (!found) index = nullptr;
            return found;
        }
    return FALSE;
}

BOOL CTrialMatingRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria,
                                              CRecordIndex*& index, CString& name)
{
    index = nullptr;
    name.Empty();
    criteria.RemoveAll();
    criteria.m_bMatchAny = FALSE;
    const int father =
        GetFieldInt(trial_mating_fields::kFather, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    const int mother =
        GetFieldInt(trial_mating_fields::kMother, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    for (const CParentSelection& other : kTrialMatingSelections)
        if (other.selection == selection) {
            const BOOL found = SearchParentSelection(*this, other, father, mother, criteria, index, name);
            if (!found) index = nullptr;
            return found;
        }
    return FALSE;
}
