/*
 * Turns a contact's name into search conditions, sort keys and one full-name text. Two helpers
 * make the condition and the key for a single name part. The functions for contacts use these as
 * they are, and those for records that link to a contact wrap each one in a condition or key on
 * the link field.
 */
#include "records/contacts/ContactNames.h"

#include "records/contacts/ContactFields.h"
#include "store/indexes/IndexItemList.h"
#include "store/schema/ConditionList.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/ParagraphReflow.h"

#include <memory>

using namespace contact_fields;

namespace {

// The name parts in the order a contact's name sorts by.
constexpr int kSortOrder[] = {kSurname, kForenames, kTitle};

// Null and "" count alike as not given, and then the condition asks for a field without a value
// instead of ignoring the field. Searching for "Smith" without forenames therefore passes over
// "Anna Smith".
std::unique_ptr<CTextFieldCondition> NamePartCondition(int fieldId, LPCTSTR text)
{
    auto condition = std::make_unique<CTextFieldCondition>();
    condition->m_nFieldId = fieldId;
    const bool given = text && *text;
    condition->m_nMode = given ? CFieldCondition::kSpecific : CFieldCondition::kNoValue;
    condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    condition->m_strPattern = given ? text : "";
    return condition;
}

// The key is a raw pointer that the caller must take over, as a sub-key or in a key list.
CFieldItem* NamePartKey(int fieldId)
{
    CFieldItem* key = CTextFieldType().CreateItem(fieldId);
    key->SetAscending(TRUE);
    return key;
}

} // namespace

void BuildContactNameCriteria(CFieldConditionList& conditions, LPCTSTR title, LPCTSTR forenames,
                              LPCTSTR surname)
{
    conditions.DeleteAll();
    conditions.Add(NamePartCondition(kTitle, title).release());
    conditions.Add(NamePartCondition(kForenames, forenames).release());
    conditions.Add(NamePartCondition(kSurname, surname).release());
}

BOOL AddLinkedContactNameCriteria(CFieldConditionList& conditions, int linkFieldId, LPCTSTR title,
                                  LPCTSTR forenames, LPCTSTR surname)
{
    // Tested before anything is added, so a refused call leaves the list as it was.
    if (!surname || !*surname) return FALSE;
    // Surname first, the order of kSortOrder, so the conditions run parallel to the keys of
    // AddLinkedContactSortKeys.
    const std::pair<int, LPCTSTR> parts[] = {{kSurname, surname}, {kForenames, forenames}, {kTitle, title}};
    for (const auto& [fieldId, text] : parts) {
        auto link = std::make_unique<CReferenceFieldCondition>();
        link->m_nFieldId = linkFieldId;
        link->m_nMode = CFieldCondition::kSpecific;
        // Set directly: SetSubCondition would turn an empty part's "no value" into a specific match.
        link->m_pSubCondition = NamePartCondition(fieldId, text);
        conditions.Add(link.release());
    }
    return TRUE;
}

void AddLinkedContactSortKeys(CIndexItemList& keys, int linkFieldId)
{
    for (int fieldId : kSortOrder) {
        auto* key = new CReferenceFieldItem;
        key->m_nFieldId = linkFieldId;
        // The outer key names the link field, the inner one the part of the linked contact's name;
        // both ascend.
        key->m_pSubKey.reset(NamePartKey(fieldId));
        key->SetAscending(TRUE);
        keys.m_items.Add(key);
    }
}

void AddContactNameSortKeys(CIndexItemList& keys)
{
    for (int fieldId : kSortOrder)
        keys.m_items.Add(NamePartKey(fieldId));
}

CString ContactFullName(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname)
{
    if (!surname || !*surname) return CString();
    return JoinWithSpaces(title, forenames, surname);
}
