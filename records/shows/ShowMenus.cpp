// The show record's items in the program's menus: the Show Records Wizard, the show records of the
// same animal, judge, show or class, and the records its links reach.

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "resources/record_list.h"
#include "resources/shows.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RelatedRecordsMenu.h"

#include <memory>

using namespace show_fields;

namespace {

void AddShowSearchSubmenu(CRecordMenu& menu)
{
    AddSearchAssociatedMenu(menu, {ID_SHOW_SEARCH_SAME_ANIMAL, ID_SHOW_SEARCH_SAME_JUDGE,
                                   ID_SHOW_SEARCH_SAME_ANIMAL_AND_JUDGE, ID_SHOW_SEARCH_SAME_SHOW,
                                   ID_SHOW_SEARCH_SAME_CLASS});
}

void AddShowTagSubmenu(CRecordMenu& menu)
{
    AddTagAssociatedMenu(menu,
                         {ID_SHOW_TAG_SAME_ANIMAL, ID_SHOW_TAG_SAME_JUDGE, ID_SHOW_TAG_SAME_ANIMAL_AND_JUDGE,
                          ID_SHOW_TAG_SAME_SHOW, ID_SHOW_TAG_SAME_CLASS});
}

// The animal with its breeders and owners, then the judges; the simplified animal entry sheet shows no
// additional breeders and owners, so neither does this menu. The show manager and the organising body
// are reached from the Show page, not from here.
void AddShowLinkedRecords(CRecord& record, CRecordMenu& menu, CRecordCommandTable& table)
{
    namespace af = animal_fields;
    std::unique_ptr<CRecordMenu> linked = menu.CreatePopup();
    if (UseSimplifiedAnimalEntSheet)
        BuildRelatedRecordsMenu(record, *linked, table,
                                {{kAnimal, 0},
                                 {kAnimal, af::kBreeder},
                                 {kAnimal, af::kOwner},
                                 {0, 0},
                                 {kJudge, 0},
                                 {kBISJudge, 0},
                                 {kBOBJudge, 0}});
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
                                 {kJudge, 0},
                                 {kBISJudge, 0},
                                 {kBOBJudge, 0}});
    AddLinkedRecordsMenu(menu, std::move(linked));
}

} // namespace

void CShowRecord::AddTypeMenuCommands(CRecordMenu& menu)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    menu.AppendCommand(ID_SHOW_RECORDS_WIZARD);
}

void CShowRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddShowSearchSubmenu(menu);
    AddShowTagSubmenu(menu);
    AddShowLinkedRecords(*this, menu, table);
}

void CShowRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& /*advanced*/,
                                      CRecordCommandTable& /*table*/)
{
    menu.AppendCommand(ID_SHOW_RECORDS_WIZARD);
    menu.AppendSeparator();
}

void CShowRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& /*advanced*/,
                                      CRecordCommandTable& table)
{
    // With the simplified entry sheet, the full one stays within reach.
    if (UseSimplifiedShowingEntSheet) {
        dataEntry.AppendSeparator();
        for (UINT command : {ID_RECORD_ADVANCED_ADD, ID_RECORD_ADVANCED_DUPLICATE, ID_RECORD_ADVANCED_UPDATE})
            dataEntry.AppendCommand(command);
    }
    AddShowSearchSubmenu(menu);
    AddShowLinkedRecords(*this, menu, table);
    menu.AppendSeparator();
}

void CShowRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& /*advanced*/,
                                     CRecordCommandTable& /*table*/)
{
    AddShowTagSubmenu(menu);
    menu.AppendSeparator();
}

CString CShowRecord::GetSummaryTemplate()
{
    return "    ~Show~ ~Date~: <ShowDate>\n    ~Animal~: <RavoFullTitledName>\n    ~Judge~: "
           "<JudgeFullName>\n";
}
