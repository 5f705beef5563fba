/*
 * Holds what visits and vaccinations do alike: clearing follow-up flags, searching for records
 * with the same animal or vet, filling the menus for these searches and for linked records, and
 * naming the fields of each version. Whatever differs between the types, such as field ids, index
 * names and menu texts, is read from Rules(). A related search starts from the record's current
 * link, turns the linked record's name into conditions and pairs them with an index and a caption.
 */
#include "records/health/HealthRecord.h"

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "records/health/HealthVersions.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordMenu.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/RelatedRecordsMenu.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/TermTable.h"

#include <memory>

IMPLEMENT_DYNAMIC(CHealthRecord, CRecord)

namespace {

// Gives null when the record has no register, the register has no table, or the table is too short
// for the type; both callers treat that as nothing to search for.
CRegister* RegisterAt(CRegister* own, int typeIndex)
{
    CRegisterTable* table = own ? own->GetTable() : nullptr;
    return table && typeIndex < table->GetCount() ? table->GetAt(typeIndex) : nullptr;
}

} // namespace

void CHealthRecord::ClearTransient()
{
    // A zero marks an empty slot in the rule's list, not a field.
    for (int fieldId : Rules().followUpFlags)
        if (fieldId != 0) SetFieldFlag(fieldId, FALSE);
}

// The search goes by the animal's name and not by its record number: a condition on the name is
// nested in a condition on the link. Letter case is ignored, so from "Bella" the records of an
// animal entered as "BELLA" are found too. Every check comes before the condition is added, so a
// FALSE leaves the criteria untouched.
BOOL CHealthRecord::AddSameAnimalCondition(CIndexConditionList& criteria, CString& linkedName)
{
    const int r = GetFieldInt(Rules().animalField, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    CRegister* animals = RegisterAt(m_pRegister, kAnimalTypeIndex);
    if (!animals || r == CRecordSchema::kNoRecord) return FALSE;
    // Held, not kept as a raw pointer: reading the name may unpack records and trim the cache.
    CRecordPtr animal(animals, r);
    if (!animal.Get()) return FALSE;
    const CString name = animal->GetFieldTextOrDefault(animal_fields::kName, "", CFieldType::kCurrentValues);
    // Without a name there is nothing to match by, so the search is refused.
    if (name.IsEmpty()) return FALSE;
    auto text = std::make_unique<CTextFieldCondition>();
    text->m_nFieldId = animal_fields::kName;
    text->m_nMode = CFieldCondition::kSpecific;
    text->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    text->m_strPattern = name;
    auto link = std::make_unique<CReferenceFieldCondition>();
    link->m_nFieldId = Rules().animalField;
    link->m_nMode = CFieldCondition::kSpecific;
    // Ownership passes from the inner condition to the outer one and then, by release, to the
    // criteria. Until then the smart pointers would free both.
    link->m_pSubCondition = std::move(text);
    criteria.m_conditions.Add(link.release());
    // This is the record's display name for the caption; it may differ from the plain name used
    // for matching.
    linkedName = animals->GetRecordName(r);
    return TRUE;
}

// Unlike the animal's, the name conditions are made by the contact itself, which is given the link
// field they are to apply to. The caption name is set only once they have been added.
BOOL CHealthRecord::AddSameVetConditions(CIndexConditionList& criteria, CString& linkedName)
{
    const int r = GetFieldInt(Rules().vetField, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    CRegister* contacts = RegisterAt(m_pRegister, kContactTypeIndex);
    if (!contacts || r == CRecordSchema::kNoRecord) return FALSE;
    CRecordPtr vet(contacts, r);
    auto* contact = DynamicDowncast<CContactRecord>(vet.Get());
    if (!contact || !contact->AddNameSearchCriterion(criteria.m_conditions, Rules().vetField)) return FALSE;
    linkedName = contacts->GetRecordName(r);
    return TRUE;
}

// The outputs are reset first, so nothing from an earlier search remains. They count only when the
// result is TRUE: a missing index is noticed last, when criteria and caption are already filled.
BOOL CHealthRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                                         CString& name)
{
    name.Empty();
    index = nullptr;
    criteria.RemoveAll();
    // All conditions must hold together, which matters if a vet's name is matched by more than
    // one.
    criteria.m_bMatchAny = FALSE;
    const CHealthTypeRules& rules = Rules();
    CString linkedName;
    LPCTSTR indexName = nullptr;
    switch (selection) {
    case kSameAnimal:
        if (!AddSameAnimalCondition(criteria, linkedName)) return FALSE;
        indexName = rules.byAnimalIndex;
        break;
    case kSameVet:
        if (!AddSameVetConditions(criteria, linkedName)) return FALSE;
        indexName = rules.byVetIndex;
        break;
    default:
        return FALSE;
    }
    // The caption from the rules is a format text and must have one string placeholder, for the
    // linked name.
    name.Format(rules.relatedCaption, LPCTSTR(linkedName));
    index = static_cast<CRecordIndex*>(m_pRegister->FindIndex(indexName));
    return index != nullptr;
}

void CHealthRecord::AddSearchPopup(CRecordMenu& menu) const
{
    AddSearchAssociatedMenu(menu, {Rules().searchSameAnimal, Rules().searchSameVet});
}

void CHealthRecord::AddTagPopup(CRecordMenu& menu) const
{
    AddTagAssociatedMenu(menu, {Rules().tagSameAnimal, Rules().tagSameVet});
}

// Each pair names a link field of this record and a field of the record it leads to: {animal,
// kBreeder} is the breeder of the linked animal, and a second value of 0 stands for the linked
// record itself. The pair {0, 0} parts the animal's entries from the vet's.
void CHealthRecord::AddLinkedRecordsPopup(CRecordMenu& menu, CRecordCommandTable& table)
{
    using namespace animal_fields;
    const int animal = Rules().animalField;
    const int vet = Rules().vetField;
    std::unique_ptr<CRecordMenu> linked = menu.CreatePopup();
    // The simplified entry sheet shows no additional breeders and owners, so neither does its menu.
    if (UseSimplifiedAnimalEntSheet)
        BuildRelatedRecordsMenu(*this, *linked, table,
                                {{animal, 0}, {animal, kBreeder}, {animal, kOwner}, {0, 0}, {vet, 0}});
    else
        BuildRelatedRecordsMenu(*this, *linked, table,
                                {{animal, 0},
                                 {animal, kBreeder},
                                 {animal, kAdditionalBreeder2},
                                 {animal, kAdditionalBreeder3},
                                 {animal, kOwner},
                                 {animal, kAdditionalOwner2},
                                 {animal, kAdditionalOwner3},
                                 {0, 0},
                                 {vet, 0}});
    // The popup is filled first and handed over here; `linked` is empty afterwards.
    AddLinkedRecordsMenu(menu, std::move(linked));
}

void CHealthRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    // Only a menu that already has items gets the line, so that it never starts with one.
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddSearchPopup(menu);
    AddTagPopup(menu);
    AddLinkedRecordsPopup(menu, table);
}

// Search and linked records only; the tag commands are added by AddTagMenuCommands. Both end with
// a separator to set off whatever the caller adds next.
void CHealthRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                                        CRecordCommandTable& table)
{
    AddSearchPopup(menu);
    AddLinkedRecordsPopup(menu, table);
    menu.AppendSeparator();
}

void CHealthRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table)
{
    AddTagPopup(menu);
    menu.AppendSeparator();
}

// This and the five functions below each take one list from the rules' description of a version,
// so a new version is described there and not here. The list replaces what `ids` held before; it
// is not appended.
void CHealthRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids = Rules().versionFields(version).flags;
}

void CHealthRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = Rules().versionFields(version).texts;
}

void CHealthRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = Rules().versionFields(version).dates;
}

void CHealthRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = Rules().versionFields(version).currencies;
}

void CHealthRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = Rules().versionFields(version).links;
}

void CHealthRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = Rules().versionFields(version).counts;
}
