// The animal's items in the program's menus: the records to add, search for or tag, the records its
// links reach, the link commands, purchase and sale, and the relatives-tagging and genetics-analysis
// commands.
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "resources/animal_commands.h"
#include "resources/animal_litters.h"
#include "resources/animal_relatives.h"
#include "resources/matings.h"
#include "resources/record_list.h"
#include "resources/shows.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RelatedRecordsMenu.h"
#include "text/TermTable.h"

using namespace animal_fields;

namespace {

void AddSearchSubmenu(CRecordMenu& menu)
{
    AddSearchAssociatedMenu(
        menu, {ID_ANIMAL_SEARCH_DESCENDANTS, 0, ID_ANIMAL_SEARCH_FATHER_SIDE, ID_ANIMAL_SEARCH_MOTHER_SIDE,
               ID_ANIMAL_SEARCH_FULL_SIBLINGS, ID_ANIMAL_SEARCH_LITTER, 0, ID_ANIMAL_SEARCH_VACCINATIONS,
               ID_ANIMAL_SEARCH_VET_RECORDS, ID_ANIMAL_SEARCH_MATINGS, ID_ANIMAL_SEARCH_TRIAL_MATINGS,
               ID_ANIMAL_SEARCH_APPOINTMENTS, ID_ANIMAL_SEARCH_ACCOUNTING, ID_ANIMAL_SEARCH_SHOW_RECORDS});
}

void AddTagSubmenu(CRecordMenu& menu)
{
    AddTagAssociatedMenu(
        menu, {ID_ANIMAL_TAG_DIRECT_DESCENDANTS, 0, ID_ANIMAL_TAG_FATHER_SIDE, ID_ANIMAL_TAG_MOTHER_SIDE,
               ID_ANIMAL_TAG_FULL_SIBLINGS, ID_ANIMAL_TAG_LITTER, 0, ID_ANIMAL_TAG_VACCINATIONS,
               ID_ANIMAL_TAG_VET_RECORDS, ID_ANIMAL_TAG_MATINGS, ID_ANIMAL_TAG_TRIAL_MATINGS,
               ID_ANIMAL_TAG_APPOINTMENTS, ID_ANIMAL_TAG_ACCOUNTING, ID_ANIMAL_TAG_SHOW_RECORDS});
}

void AddAssociatedSubmenu(CRecordMenu& menu)
{
    AddAssociatedRecordMenu(menu,
                            {ID_ANIMAL_ADD_MATING, ID_ANIMAL_ADD_TRIAL_MATING, ID_ANIMAL_ADD_VACCINATION,
                             ID_ANIMAL_ADD_VET_RECORD, ID_ANIMAL_ADD_APPOINTMENT, ID_ANIMAL_ADD_ACCOUNTING,
                             ID_ANIMAL_ADD_SHOW_RECORD});
}

// The four links' Set/Change, Details and Go To, each popup with its link's image.
void AddLinkPopups(CRecordMenu& menu)
{
    const struct
    {
        LPCTSTR caption;
        int image;
        UINT commands[3];
    } links[] = {{"~Father~", ID_FATHER_IMAGE, {ID_FATHER_SET, ID_FATHER_DETAILS, ID_FATHER_GOTO}},
                 {"~Mother~", ID_MOTHER_IMAGE, {ID_MOTHER_SET, ID_MOTHER_DETAILS, ID_MOTHER_GOTO}},
                 {"Breeder", ID_GOTO_CONTACTS, {ID_BREEDER_SET, ID_BREEDER_DETAILS, ID_BREEDER_GOTO}},
                 {"Owner", ID_GOTO_CONTACTS, {ID_OWNER_SET, ID_OWNER_DETAILS, ID_OWNER_GOTO}}};
    for (const auto& link : links) {
        std::unique_ptr<CRecordMenu> popup = menu.CreatePopup();
        for (UINT command : link.commands)
            popup->AppendCommand(command);
        menu.AppendPopup(std::move(popup), SubstitutedTerms(link.caption), link.image);
    }
}

} // namespace

void CAnimalRecord::AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    const int registerIndex = GetIdentity().registerIndex;
    auto append = [&](UINT command) {
        menu.AppendCommand(UINT(table.Add(command, registerIndex, m_nRecordNumber)), command);
    };
    append(ID_ANIMAL_RECORD_PURCHASE);
    append(ID_ANIMAL_RECORD_SALE);
    menu.AppendSeparator();
    append(ID_ANIMAL_ADD_LITTER);
}

void CAnimalRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddSearchSubmenu(menu);
    AddTagSubmenu(menu);
    AddAssociatedSubmenu(menu);
    AddLinkedRecords(menu, table);
}

void CAnimalRecord::AddLinkedRecords(CRecordMenu& menu, CRecordCommandTable& table)
{
    std::unique_ptr<CRecordMenu> linked = menu.CreatePopup();
    // The simplified entry sheet shows no additional breeders and owners, so neither does its menu.
    if (UseSimplifiedAnimalEntSheet) {
        BuildRelatedRecordsMenu(*this, *linked, table,
                                {{kBreeder, 0},
                                 {kOwner, 0},
                                 {kUsualVet, 0},
                                 {0, 0},
                                 {kFather, 0},
                                 {kFather, kBreeder},
                                 {kFather, kOwner},
                                 {0, 0},
                                 {kMother, 0},
                                 {kMother, kBreeder},
                                 {kMother, kOwner}});
    } else {
        BuildRelatedRecordsMenu(*this, *linked, table,
                                {{kBreeder, 0},
                                 {kAdditionalBreeder2, 0},
                                 {kAdditionalBreeder3, 0},
                                 {kOwner, 0},
                                 {kAdditionalOwner2, 0},
                                 {kAdditionalOwner3, 0},
                                 {kUsualVet, 0},
                                 {0, 0},
                                 {kFather, 0},
                                 {kFather, kBreeder},
                                 {kFather, kAdditionalBreeder2},
                                 {kFather, kAdditionalBreeder3},
                                 {kFather, kOwner},
                                 {kFather, kAdditionalOwner2},
                                 {kFather, kAdditionalOwner3},
                                 {0, 0},
                                 {kMother, 0},
                                 {kMother, kBreeder},
                                 {kMother, kAdditionalBreeder2},
                                 {kMother, kAdditionalBreeder3},
                                 {kMother, kOwner},
                                 {kMother, kAdditionalOwner2},
                                 {kMother, kAdditionalOwner3}});
    }
    AddLinkedRecordsMenu(menu, std::move(linked));
}

void CAnimalRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu&,
                                        CRecordCommandTable& table)
{
    dataEntry.AppendSeparator();
    for (UINT command : {ID_RECORD_QUICK_ADD, ID_RECORD_QUICK_DUPLICATE, ID_RECORD_QUICK_UPDATE})
        dataEntry.AppendCommand(command);
    // With the simplified entry sheet, the full one stays within reach.
    if (UseSimplifiedAnimalEntSheet) {
        dataEntry.AppendSeparator();
        for (UINT command : {ID_RECORD_ADVANCED_ADD, ID_RECORD_ADVANCED_DUPLICATE, ID_RECORD_ADVANCED_UPDATE})
            dataEntry.AppendCommand(command);
    }
    dataEntry.AppendSeparator();
    AddLinkPopups(dataEntry);
    AddSearchSubmenu(menu);
    AddAssociatedSubmenu(menu);
    AddLinkedRecords(menu, table);
    menu.AppendSeparator();
}

void CAnimalRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable&)
{
    AddTagSubmenu(menu);
    menu.AppendSeparator();
    advanced.AppendSeparator();
    advanced.AppendCommand(ID_ANIMAL_TAG_ANCESTORS);
    advanced.AppendCommand(ID_ANIMAL_TAG_DESCENDANTS);
}

void CAnimalRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable&)
{
    menu.AppendCommand(ID_ANIMAL_RECORD_PURCHASE);
    menu.AppendCommand(ID_ANIMAL_RECORD_SALE);
    menu.AppendSeparator();
    menu.AppendCommand(ID_ANIMAL_ADD_LITTER);
    menu.AppendCommand(ID_SHOW_RECORDS_WIZARD);
    menu.AppendSeparator();
    advanced.AppendSeparator();
    for (UINT command : {ID_ANIMAL_COVARIANCE_RELATIVES, ID_ANIMAL_COVARIANCE_TRAITS,
                         ID_ANIMAL_GENE_FREQUENCY, ID_ANIMAL_GENE_PROBABILITY})
        advanced.AppendCommand(command);
}
