// The accounting records related to one: those of the same animal and those of the same contact, found
// by the linked record's name, as every selection by a linked record is; and the record's menus of
// related and linked records.

#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingRecord.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "resources/accounting.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordMenu.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RelatedRecordsMenu.h"
#include "store/schema/RecordSchema.h"

namespace af = accounting_fields;

namespace {

constexpr LPCTSTR kRelatedCaption = "Accounting records concerning %s";

} // namespace

// Clears its outputs, finds the linked record, lets that record write the name criterion against
// this type's link field, and then looks up the matching index. Callers must go by the result:
// when only the index is missing, criteria and name are already filled although the answer is
// FALSE.
BOOL CAccountingRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria,
                                             CRecordIndex*& index, CString& name)
{
    name.Empty();
    index = nullptr;
    criteria.RemoveAll();
    // All criteria have to match, so a name expressed in several conditions narrows the search
    // instead of widening it.
    criteria.m_bMatchAny = FALSE;
    const BOOL sameAnimal = selection == kSameAnimal;
    if (!sameAnimal && selection != kSameContact) return FALSE;
    const int linkField = sameAnimal ? af::kAnimal : af::kContact;
    // kNoRecord is the default for an empty link, which the check below turns into FALSE.
    const int r = GetFieldInt(linkField, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    // The linked record lives in another register, reached through this record's own. Without a
    // register linked stays null and the method returns early, which is why m_pRegister can be
    // used unchecked further down.
    CRegister* linked =
        m_pRegister ? m_pRegister->GetSiblingRegister(sameAnimal ? kAnimalTypeIndex : kContactTypeIndex)
                    : nullptr;
    if (!linked || r == CRecordSchema::kNoRecord) return FALSE;
    // Held, not kept as a raw pointer: reading the name may unpack records and trim the cache.
    CRecordPtr record(linked, r);
    // At most one of the two pointers is set. If the record is of an unexpected type both are
    // null, and found becomes FALSE without a call through either.
    auto* animal = sameAnimal ? DynamicDowncast<CAnimalRecord>(record.Get()) : nullptr;
    auto* contact = sameAnimal ? nullptr : DynamicDowncast<CContactRecord>(record.Get());
    const BOOL found = animal ? animal->AddNameSearchCriterion(criteria, linkField)
                              : contact && contact->AddNameSearchCriterion(criteria.m_conditions, linkField);
    if (!found) return FALSE;
    name.Format(kRelatedCaption, LPCTSTR(linked->GetRecordName(r)));
    // These names must match the look-up rows in AccountIndexRows, whose leading sort keys are the
    // linked animal's name and the linked contact.
    index = static_cast<CRecordIndex*>(
        m_pRegister->FindIndex(sameAnimal ? "s-ac-all-byanimal" : "s-ac-all-bypayee"));
    return index != nullptr;
}

void CAccountingRecord::AddSearchPopup(CRecordMenu& menu)
{
    // The ids stand in the order of ERelatedSelection, animal before contact, as they do in the
    // tag popup.
    AddSearchAssociatedMenu(menu, {ID_ACCOUNTING_SEARCH_SAME_ANIMAL, ID_ACCOUNTING_SEARCH_SAME_CONTACT});
}

void CAccountingRecord::AddTagPopup(CRecordMenu& menu)
{
    AddTagAssociatedMenu(menu, {ID_ACCOUNTING_TAG_SAME_ANIMAL, ID_ACCOUNTING_TAG_SAME_CONTACT});
}

void CAccountingRecord::AddLinkedRecordsPopup(CRecordMenu& menu, CRecordCommandTable& table)
{
    using namespace animal_fields;
    // The popup is filled completely before it is moved into the menu, since linked no longer owns
    // it afterwards. In the lists below the first id is the link field of this record and the
    // second a link of the animal behind it; 0 there means the linked record itself, and a pair of
    // zeros is the separator.
    std::unique_ptr<CRecordMenu> linked = menu.CreatePopup();
    // The simplified entry sheet shows no additional breeders and owners, so neither does its menu.
    if (UseSimplifiedAnimalEntSheet)
        BuildRelatedRecordsMenu(
            *this, *linked, table,
            {{af::kAnimal, 0}, {af::kAnimal, kBreeder}, {af::kAnimal, kOwner}, {0, 0}, {af::kContact, 0}});
    else
        BuildRelatedRecordsMenu(*this, *linked, table,
                                {{af::kAnimal, 0},
                                 {af::kAnimal, kBreeder},
                                 {af::kAnimal, kAdditionalBreeder2},
                                 {af::kAnimal, kAdditionalBreeder3},
                                 {af::kAnimal, kOwner},
                                 {af::kAnimal, kAdditionalOwner2},
                                 {af::kAnimal, kAdditionalOwner3},
                                 {0, 0},
                                 {af::kContact, 0}});
    AddLinkedRecordsMenu(menu, std::move(linked));
}

void CAccountingRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    // The separator is added only below existing items, so an empty menu does not open with one.
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddSearchPopup(menu);
    AddTagPopup(menu);
    AddLinkedRecordsPopup(menu, table);
}

// Offers the search and linked record popups but not the tag popup, which AddTagMenuCommands adds.
// The closing separator sets them off from whatever the caller appends next.
void CAccountingRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                                            CRecordCommandTable& table)
{
    AddSearchPopup(menu);
    AddLinkedRecordsPopup(menu, table);
    menu.AppendSeparator();
}

void CAccountingRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced,
                                           CRecordCommandTable& table)
{
    // Shares its popup with AddRelatedRecordCommands, so a new tag command goes into AddTagPopup
    // and appears in both menus.
    AddTagPopup(menu);
    menu.AppendSeparator();
}
