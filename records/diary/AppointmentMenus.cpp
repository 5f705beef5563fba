// The appointment's items in the program's menus: marking it complete, the appointments concerning
// the same animal or contact, and the records its links reach.

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiaryFields.h"
#include "resources/diary.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RelatedRecordsMenu.h"

using namespace diary_fields;

namespace {

// Used by both the related-record menu and the link menu, so the two offer the same searches.
void AddDiarySearchSubmenu(CRecordMenu& menu)
{
    AddSearchAssociatedMenu(menu, {ID_APPOINTMENT_SEARCH_SAME_ANIMAL, ID_APPOINTMENT_SEARCH_SAME_CONTACT});
}

// Kept apart from the searches because the tag menu takes this submenu alone.
void AddDiaryTagSubmenu(CRecordMenu& menu)
{
    AddTagAssociatedMenu(menu, {ID_APPOINTMENT_TAG_SAME_ANIMAL, ID_APPOINTMENT_TAG_SAME_CONTACT});
}

// The animal with its breeders and owners, then the contact; the simplified animal entry sheet shows
// no additional breeders and owners, so neither does this menu.
void AddDiaryLinkedRecords(CRecord& record, CRecordMenu& menu, CRecordCommandTable& table)
{
    namespace af = animal_fields;
    // The popup is made from the menu it will hang in, filled, and then moved into it; it must not
    // be used after the move. In each pair the first field is the appointment's link and the
    // second a link of the record reached, with 0 for that record itself: {kAnimal, af::kOwner}
    // leads to the animal's owner.
    std::unique_ptr<CRecordMenu> linked = menu.CreatePopup();
    if (UseSimplifiedAnimalEntSheet)
        BuildRelatedRecordsMenu(
            record, *linked, table,
            {{kAnimal, 0}, {kAnimal, af::kBreeder}, {kAnimal, af::kOwner}, {0, 0}, {kContact, 0}});
    else
        BuildRelatedRecordsMenu(record, *linked, table,
                                {{kAnimal, 0},
                                 {kAnimal, af::kBreeder},
                                 {kAnimal, af::kAdditionalBreeder2},
                                 {kAnimal, af::kAdditionalBreeder3},
                                 {kAnimal, af::kOwner},
                                 {kAnimal, af::kAdditionalOwner2},
                                 {kAnimal, af::kAdditionalOwner3},
                                 {0, 0},
                                 {kContact, 0}});
    AddLinkedRecordsMenu(menu, std::move(linked));
}

} // namespace

// The separator goes in front, and only when the menu already has items, so it never opens with
// one.
void CAppointmentRecord::AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    const int registerIndex = GetIdentity().registerIndex;
    // The table gives out an id tied to this register and record number, so the choice reaches
    // this record; the plain id goes along as the second argument.
    menu.AppendCommand(UINT(table.Add(ID_APPOINTMENT_MARK_COMPLETE, registerIndex, m_nRecordNumber)),
                       ID_APPOINTMENT_MARK_COMPLETE);
}

void CAppointmentRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddDiarySearchSubmenu(menu);
    AddDiaryTagSubmenu(menu);
    AddDiaryLinkedRecords(*this, menu, table);
}

void CAppointmentRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& /*advanced*/,
                                             CRecordCommandTable& /*table*/)
{
    // Here the plain command id is enough: the record's message map answers it and also enables or
    // disables it.
    menu.AppendCommand(ID_APPOINTMENT_MARK_COMPLETE);
    menu.AppendSeparator();
}

void CAppointmentRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& /*dataEntry*/,
                                             CRecordMenu& /*advanced*/, CRecordCommandTable& table)
{
    // The search and linked-record submenus only; the tag submenu is left to the tag menu. The
    // separator follows the block, unlike in the two functions above that put it first.
    AddDiarySearchSubmenu(menu);
    AddDiaryLinkedRecords(*this, menu, table);
    menu.AppendSeparator();
}

void CAppointmentRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& /*advanced*/,
                                            CRecordCommandTable& /*table*/)
{
    AddDiaryTagSubmenu(menu);
    menu.AppendSeparator();
}
