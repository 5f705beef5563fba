// The contact's items in the program's menus: mail and web site on the contact, and the records that
// point at it (animals owned, bred, bought from or sold to it, vet and vaccination records, appointments,
// accounting and show records), to add, search for or tag.

#include "persist/PreferenceValues.h"
#include "records/contacts/ContactRecord.h"
#include "resources/contacts.h"
#include "resources/record_list.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RelatedRecordsMenu.h"

namespace {

// Of the animal relations, only bred and owned are offered for adding; purchased and sold appear
// only in the search and tag submenus.
void AddAssociatedSubmenu(CRecordMenu& menu)
{
    AddAssociatedRecordMenu(menu, {ID_CONTACT_ADD_APPOINTMENT, ID_CONTACT_ADD_ACCOUNTING,
                                   ID_CONTACT_ADD_ANIMAL_BRED, ID_CONTACT_ADD_ANIMAL_OWNED});
}

void AddSearchSubmenu(CRecordMenu& menu)
{
    // The 0 stands where the four animal commands end and the five for other record types begin.
    // The tag list below keeps the same order and the same break, so the two submenus run
    // parallel.
    AddSearchAssociatedMenu(menu, {ID_CONTACT_SEARCH_ANIMALS_OWNED, ID_CONTACT_SEARCH_ANIMALS_BRED,
                                   ID_CONTACT_SEARCH_ANIMALS_PURCHASED, ID_CONTACT_SEARCH_ANIMALS_SOLD, 0,
                                   ID_CONTACT_SEARCH_VACCINATIONS, ID_CONTACT_SEARCH_VET_RECORDS,
                                   ID_CONTACT_SEARCH_APPOINTMENTS, ID_CONTACT_SEARCH_ACCOUNTING,
                                   ID_CONTACT_SEARCH_SHOW_RECORDS});
}

void AddTagSubmenu(CRecordMenu& menu)
{
    AddTagAssociatedMenu(
        menu, {ID_CONTACT_TAG_ANIMALS_OWNED, ID_CONTACT_TAG_ANIMALS_BRED, ID_CONTACT_TAG_ANIMALS_PURCHASED,
               ID_CONTACT_TAG_ANIMALS_SOLD, 0, ID_CONTACT_TAG_VACCINATIONS, ID_CONTACT_TAG_VET_RECORDS,
               ID_CONTACT_TAG_APPOINTMENTS, ID_CONTACT_TAG_ACCOUNTING, ID_CONTACT_TAG_SHOW_RECORDS});
}

} // namespace

void CContactRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table)
{
    // The plain command ids go in here; nothing is entered in the command table, unlike in
    // AddRecordCommands.
    menu.AppendCommand(ID_CONTACT_SEND_MAIL);
    menu.AppendCommand(ID_CONTACT_VISIT_WEBSITE);
    menu.AppendSeparator();
}

void CContactRecord::AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    // A separator only when the menu already holds something, so that an empty menu does not start
    // with one.
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    const int registerIndex = GetIdentity().registerIndex;
    // The table is given the command with this contact's register and record number, and its
    // answer becomes the item's id. That ties the item to this contact; the plain command goes
    // along as the second argument.
    for (UINT command : {ID_CONTACT_VISIT_WEBSITE, ID_CONTACT_SEND_MAIL})
        menu.AppendCommand(UINT(table.Add(command, registerIndex, m_nRecordNumber)), command);
}

void CContactRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    // The same rule as in AddRecordCommands: no separator at the top of an empty menu.
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddAssociatedSubmenu(menu);
    AddSearchSubmenu(menu);
    AddTagSubmenu(menu);
}

void CContactRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                                         CRecordCommandTable& table)
{
    // With the simplified entry sheet, the full one stays within reach.
    if (UseSimplifiedContactEntSheet) {
        dataEntry.AppendSeparator();
        for (UINT command : {ID_RECORD_ADVANCED_ADD, ID_RECORD_ADVANCED_DUPLICATE, ID_RECORD_ADVANCED_UPDATE})
            dataEntry.AppendCommand(command);
    }
    // The tag submenu is left out here, because AddTagMenuCommands adds it on its own.
    AddAssociatedSubmenu(menu);
    AddSearchSubmenu(menu);
    menu.AppendSeparator();
}

void CContactRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table)
{
    AddTagSubmenu(menu);
    menu.AppendSeparator();
}
