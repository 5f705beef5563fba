// The show records related to one: of the same animal, judge, animal and judge, show, or show and
// class. The related-record commands list or tag them.
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactNames.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <memory>

using namespace show_fields;

namespace {

constexpr int kAnimalNameField = 15;

std::unique_ptr<CTextFieldCondition> SameTextCondition(int fieldId, const CString& text)
{
    auto condition = std::make_unique<CTextFieldCondition>();
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    condition->m_strPattern = text;
    return condition;
}

} // namespace

BOOL CShowRecord::AddSameAnimalCondition(CFieldConditionList& conditions)
{
    // By the linked animal's name, not its number, as every selection by a linked record: two animals
    // of one name share their show records here.
    const CString name = GetLinkedFieldText(kAnimal, kAnimalNameField);
    if (name.IsEmpty()) return FALSE;
    auto link = std::make_unique<CReferenceFieldCondition>();
    link->m_nFieldId = kAnimal;
    link->m_nMode = CFieldCondition::kSpecific;
    link->m_pSubCondition = SameTextCondition(kAnimalNameField, name);
    conditions.Add(link.release());
    return TRUE;
}

BOOL CShowRecord::AddSameJudgeConditions(CFieldConditionList& conditions)
{
    // The class judge only: a contact who judged best in show or best of breed is not the class judge.
    return AddLinkedContactNameCriteria(conditions, kJudge,
                                        GetLinkedFieldText(kJudge, contact_fields::kTitle),
                                        GetLinkedFieldText(kJudge, contact_fields::kForenames),
                                        GetLinkedFieldText(kJudge, contact_fields::kSurname));
}

BOOL CShowRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                                       CString& name)
{
    name.Empty();
    index = nullptr;
    criteria.RemoveAll();
    criteria.m_bMatchAny = FALSE;
    CFieldConditionList& conditions = criteria.m_conditions;
    LPCTSTR key = nullptr;
    switch (selection) {
    case kSameAnimal:
        if (!AddSameAnimalCondition(conditions)) return FALSE;
        key = "s-s-all-byanimal";
        name.Format("Show records concerning %s", LPCTSTR(GetLinkedRecordName(kAnimal)));
        break;
    case kSameAnimalAndJudge:
        if (IsFieldEmpty(kJudge, CFieldType::kCurrentValues) || !AddSameAnimalCondition(conditions) ||
            !AddSameJudgeConditions(conditions))
            return FALSE;
        key = "s-s-all-byjudge";
        name.Format("Show records concerning %s, where the class judge is %s",
                    LPCTSTR(GetLinkedRecordName(kAnimal)), LPCTSTR(GetLinkedRecordName(kJudge)));
        break;
    case kSameShow:
    case kSameShowAndClass: {
        const bool byClass = selection == kSameShowAndClass;
        if (IsFieldEmpty(kShowName, CFieldType::kCurrentValues) ||
            IsFieldEmpty(kShowDate, CFieldType::kCurrentValues) ||
            (byClass && IsFieldEmpty(kClassName, CFieldType::kCurrentValues)))
            return FALSE;
        // Case ignored here, unlike a show's own identity: the user asks for what looks like one show.
        const CString show = GetFieldText(kShowName, CFieldType::kCurrentValues);
        conditions.Add(SameTextCondition(kShowName, show).release());
        auto date = std::make_unique<CDateFieldCondition>();
        date->m_nFieldId = kShowDate;
        date->m_nMode = CFieldCondition::kSpecific;
        date->m_nOperator = kDateOpEqual;
        GetFieldTripleOrDefault(date->m_comparand, kShowDate, CPartialDate(), CFieldType::kCurrentValues);
        conditions.Add(date.release());
        key = "s-s-all-byshowname";
        if (byClass) {
            const CString className = GetFieldText(kClassName, CFieldType::kCurrentValues);
            conditions.Add(SameTextCondition(kClassName, className).release());
            name.Format("Show records of the class '%s' at the show '%s'", LPCTSTR(className), LPCTSTR(show));
        } else {
            name.Format("Show records of the show '%s'", LPCTSTR(show));
        }
        break;
    }
    case kSameJudge:
        if (!AddSameJudgeConditions(conditions)) return FALSE;
        key = "s-s-all-byjudge";
        name.Format("Show records where the class judge is %s", LPCTSTR(GetLinkedRecordName(kJudge)));
        break;
    default:
        return FALSE;
    }
    index = m_pRegister ? static_cast<CRecordIndex*>(m_pRegister->FindIndex(key)) : nullptr;
    return index != nullptr;
}
