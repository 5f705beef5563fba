// The records related to an animal that its record menu finds: its offspring, its siblings and the
// records of other types that name it. Related animals are found by the linked animal's Name, not its
// record number: names are unique in the register, and an index on the linked name narrows the search.
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/TermTable.h"

#include <memory>

using namespace animal_fields;

namespace {

// The register order of every database.
constexpr int kMatingRegister = 2;
constexpr int kVaccinationRegister = 3;
constexpr int kTrialMatingRegister = 4;
constexpr int kVetRegister = 5;
constexpr int kAppointmentRegister = 6;
constexpr int kAccountingRegister = 7;
constexpr int kShowRegister = 8;

enum ERelatedSelection
{
    kDescendants,
    kFatherSiblings,
    kMotherSiblings,
    kFullSiblings,
    kLitterSiblings,
    kShowRecords,
    kVaccinationRecords,
    kVetRecords,
    kMatings,
    kTrialMatings,
    kAppointments,
    kAccountingRecords,
};

// The selections of the records of another type that link to the animal by one field.
struct COtherTypeSelection
{
    int selection;
    int registerIndex;
    // The link field naming the animal; for the matings, the father's, the mother's following it.
    int linkFieldId;
    LPCTSTR indexName;
    LPCTSTR femaleIndexName;
    LPCTSTR caption;
};
constexpr COtherTypeSelection kOtherTypeSelections[] = {
    {kShowRecords, kShowRegister, 154, "s-s-all-byanimal", nullptr, "Show records concerning %s"},
    {kVaccinationRecords, kVaccinationRegister, 229, "s-j-all-byanimal", nullptr,
     "Vaccination records concerning %s"},
    {kVetRecords, kVetRegister, 244, "s-v-all-byanimal", nullptr, "Vet records concerning %s"},
    {kMatings, kMatingRegister, 130, "s-m-all-byfather", "s-m-all-bymother", "Matings where %s is the %s"},
    {kTrialMatings, kTrialMatingRegister, 287, "s-tm-all-byfather", "s-tm-all-bymother",
     "Trial matings where %s is the %s"},
    {kAppointments, kAppointmentRegister, 275, "s-ap-all-byanimal", nullptr,
     "Appointments/Tasks concerning %s"},
    {kAccountingRecords, kAccountingRegister, 300, "s-ac-all-byanimal", nullptr,
     "Accounting records concerning %s"},
};

// The condition that link field `linkFieldId` names the animal called `name` (exactly, ignoring
// case); nothing, and false, for an empty name.
bool AddNamedLinkCriterion(CIndexConditionList& criteria, int linkFieldId, const CString& name)
{
    if (name.IsEmpty()) return false;
    auto text = std::make_unique<CTextFieldCondition>();
    text->m_nFieldId = kName;
    text->m_nMode = CFieldCondition::kSpecific;
    text->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    text->m_strPattern = name;
    auto link = std::make_unique<CReferenceFieldCondition>();
    link->m_nFieldId = linkFieldId;
    link->m_nMode = CFieldCondition::kSpecific;
    link->m_pSubCondition = std::move(text);
    criteria.m_conditions.Add(link.release());
    return true;
}

CString NameOf(CRegister& animals, int r)
{
    if (r == CRecordSchema::kNoRecord) return CString();
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    return record ? record->GetFieldTextOrDefault(kName, "", CFieldType::kCurrentValues) : CString();
}

void AddDateOfBirthCondition(CIndexConditionList& criteria, const CPartialDate& date)
{
    auto* condition = new CDateFieldCondition;
    condition->m_nFieldId = kDateOfBirth;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nOperator = kDateOpEqual;
    condition->m_comparand = date;
    criteria.m_conditions.Add(condition);
}

CRecordIndex* FindIndex(CRegister* reg, LPCTSTR name)
{
    return reg ? static_cast<CRecordIndex*>(reg->FindIndex(name)) : nullptr;
}

} // namespace

BOOL CAnimalRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                                         CString& caption)
{
    index = nullptr;
    caption.Empty();
    criteria.RemoveAll();
    criteria.m_bMatchAny = FALSE;
    if (!m_pRegister) return FALSE;
    const bool sexSet = !IsFieldEmpty(kSex, CFieldType::kCurrentValues);
    const bool female = sexSet && GetFieldInt(kSex, kSexUnknown, CFieldType::kCurrentValues) == kSexFemale;
    // An animal without a name can be found by none of its relatives' links.
    const CString name = GetFieldTextOrDefault(kName, "", CFieldType::kCurrentValues);
    if (name.IsEmpty()) return FALSE;
    const CString recordName = m_pRegister->GetRecordName(m_nRecordNumber);
    for (const COtherTypeSelection& other : kOtherTypeSelections) {
        if (other.selection != selection) continue;
        const bool byParent = other.femaleIndexName != nullptr;
        if (byParent && !sexSet) return FALSE;
        // The matings name the mother in the field after the father's.
        const int linkFieldId = other.linkFieldId + (byParent && female ? 1 : 0);
        if (!AddNamedLinkCriterion(criteria, linkFieldId, name)) return FALSE;
        CRegisterTable* table = m_pRegister->GetTable();
        CRegister* reg =
            table && other.registerIndex < table->GetCount() ? table->GetAt(other.registerIndex) : nullptr;
        index = FindIndex(reg, byParent && female ? other.femaleIndexName : other.indexName);
        if (byParent)
            caption.Format(SubstitutedTerms(other.caption), LPCTSTR(recordName),
                           LPCTSTR(SubstitutedTerms(female ? "~mother~" : "~father~")));
        else
            caption.Format(SubstitutedTerms(other.caption), LPCTSTR(recordName));
        return index != nullptr;
    }
    if (selection < kDescendants || selection > kLitterSiblings) return FALSE;
    const int father = GetFieldInt(kFather, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    const int mother = GetFieldInt(kMother, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    LPCTSTR indexName = "s-a-all-bymother";
    LPCTSTR format = nullptr;
    switch (selection) {
    case kDescendants:
        if (!sexSet || !AddNamedLinkCriterion(criteria, female ? kMother : kFather, name)) return FALSE;
        indexName = female ? "s-a-all-bymother" : "s-a-all-byfather";
        format = "Direct descendants of %s";
        break;
    case kFatherSiblings:
        if (!AddNamedLinkCriterion(criteria, kFather, NameOf(*m_pRegister, father))) return FALSE;
        indexName = "s-a-all-byfather";
        format = "~Father~ sibs of %s";
        break;
    case kMotherSiblings:
        if (!AddNamedLinkCriterion(criteria, kMother, NameOf(*m_pRegister, mother))) return FALSE;
        format = "~Mother~ sibs of %s";
        break;
    case kFullSiblings:
    case kLitterSiblings:
        if (!AddNamedLinkCriterion(criteria, kFather, NameOf(*m_pRegister, father)) ||
            !AddNamedLinkCriterion(criteria, kMother, NameOf(*m_pRegister, mother)))
            return FALSE;
        format = "Full sibs of %s";
        if (selection == kLitterSiblings) {
            // Any precision: the litter is the animals whose date is stored as this one's.
            if (IsFieldEmpty(kDateOfBirth, CFieldType::kCurrentValues)) return FALSE;
            CPartialDate born;
            GetFieldTripleOrDefault(born, kDateOfBirth, CPartialDate(), CFieldType::kCurrentValues);
            AddDateOfBirthCondition(criteria, born);
            format = "~Litter~ sibs of %s";
        }
        break;
    }
    index = FindIndex(m_pRegister, indexName);
    caption.Format(SubstitutedTerms(format), LPCTSTR(recordName));
    return index != nullptr;
}

BOOL CAnimalRecord::AddNameSearchCriterion(CIndexConditionList& criteria, int linkFieldId)
{
    return AddNamedLinkCriterion(criteria, linkFieldId,
                                 GetFieldTextOrDefault(kName, "", CFieldType::kCurrentValues));
}

CRecordIndex* CAnimalRecord::SelectLitterMates(CRecordIndex*& searchIndex, int father, int mother,
                                               const CPartialDate& dateOfBirth)
{
    searchIndex = nullptr;
    if (!m_pRegister || father == CRecordSchema::kNoRecord || mother == CRecordSchema::kNoRecord)
        return nullptr;
    if (dateOfBirth.m_nYear == 0 || dateOfBirth.m_nMonth == 0 || dateOfBirth.m_nDay == 0) return nullptr;
    CIndexConditionList criteria(FALSE);
    if (!AddNamedLinkCriterion(criteria, kFather, NameOf(*m_pRegister, father)) ||
        !AddNamedLinkCriterion(criteria, kMother, NameOf(*m_pRegister, mother)))
        return nullptr;
    AddDateOfBirthCondition(criteria, dateOfBirth);
    searchIndex = FindIndex(m_pRegister, "s-a-all-bymother");
    return NewLitterMatesIndex(criteria);
}

CRecordIndex* CAnimalRecord::NewLitterMatesIndex(const CIndexConditionList& criteria)
{
    if (!m_pRegister) return nullptr;
    CIndexItemList keys;
    if (CRecordIndex* results = FindIndex(m_pRegister, "subset")) keys.CopyFrom(results->m_sortKeys);
    CColumnList columns;
    BuildColumnList(columns, {kName, kSex, kType, kCage, kBrandMark, kSoldTo, kSalePrice});
    return new CRecordIndex("s-a-littermates", "", m_pRegister, keys, criteria, CRecordIndex::kOrdinary,
                            &columns, FALSE, -1);
}
