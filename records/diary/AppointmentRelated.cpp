// The appointments related to one: those concerning the same animal or the same contact. The
// related-record commands list or tag them.

#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactNames.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiaryFields.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <memory>

using namespace diary_fields;

namespace {

// The values are the selection numbers callers pass in, so they must not be renumbered.
enum EAppointmentSelection
{
    kSameAnimal = 0,
    kSameContact = 1,
};

} // namespace

BOOL CAppointmentRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria,
                                              CRecordIndex*& index, CString& name)
{
    // The outputs are reset before the first early return, so an empty link or an unknown
    // selection leaves no name, index or condition from an earlier search.
    name.Empty();
    index = nullptr;
    criteria.RemoveAll();
    criteria.m_bMatchAny = FALSE;
    CFieldConditionList& conditions = criteria.m_conditions;
    LPCTSTR key = nullptr;
    int linkFieldId = 0;
    switch (selection) {
    case kSameAnimal: {
        // By the linked animal's name, as every selection by a linked animal: names are unique.
        const CString animal = GetLinkedFieldText(kAnimal, animal_fields::kName);
        // Without a linked animal's name there is nothing to match, and the search is refused
        // before a condition is built.
        if (animal.IsEmpty()) return FALSE;
        // Two nested conditions: the inner one tests the name of an animal, the outer one applies
        // it through the appointment's link. For an animal named "Bella", an appointment matches
        // when its linked animal's whole name is "Bella" or "BELLA", but not "Bella Rose".
        auto text = std::make_unique<CTextFieldCondition>();
        text->m_nFieldId = animal_fields::kName;
        text->m_nMode = CFieldCondition::kSpecific;
        text->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
        text->m_strPattern = animal;
        auto link = std::make_unique<CReferenceFieldCondition>();
        link->m_nFieldId = kAnimal;
        link->m_nMode = CFieldCondition::kSpecific;
        // The link condition takes over the name condition here, and the list takes over the link
        // condition by release below. Until then the smart pointers free both if something throws.
        link->m_pSubCondition = std::move(text);
        conditions.Add(link.release());
        key = "s-ap-all-byanimal";
        linkFieldId = kAnimal;
        break;
    }
    case kSameContact:
        // A contact is matched by title, forenames and surname together. The helper adds the
        // conditions itself, and its refusal ends the search.
        if (!AddLinkedContactNameCriteria(conditions, kContact,
                                          GetLinkedFieldText(kContact, contact_fields::kTitle),
                                          GetLinkedFieldText(kContact, contact_fields::kForenames),
                                          GetLinkedFieldText(kContact, contact_fields::kSurname)))
            return FALSE;
        key = "s-ap-all-bycontact";
        linkFieldId = kContact;
        break;
    default:
        return FALSE;
    }
    // Both cases that reach this point have set the key and the link field, so a new case must set
    // both too.
    name.Format("Appointments/tasks concerning %s", LPCTSTR(GetLinkedRecordName(linkFieldId)));
    // A record outside a register, or a register without this index, gives FALSE although the name
    // and criteria are already filled; callers must go by the result.
    index = m_pRegister ? static_cast<CRecordIndex*>(m_pRegister->FindIndex(key)) : nullptr;
    return index != nullptr;
}
