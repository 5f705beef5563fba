// The animal's items in the program's menus: the records its links reach, the relatives-tagging and
// the genetics-analysis commands.
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "resources/animal_litters.h"
#include "resources/animal_relatives.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RelatedRecordsMenu.h"

using namespace animal_fields;

void CAnimalRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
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

void CAnimalRecord::AddTagMenuCommands(CRecordMenu&, CRecordMenu& advanced, CRecordCommandTable&)
{
    advanced.AppendSeparator();
    advanced.AppendCommand(ID_ANIMAL_TAG_ANCESTORS);
    advanced.AppendCommand(ID_ANIMAL_TAG_DESCENDANTS);
}

void CAnimalRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable&)
{
    menu.AppendCommand(ID_ANIMAL_ADD_LITTER);
    advanced.AppendSeparator();
    for (UINT command : {ID_ANIMAL_GENE_FREQUENCY, ID_ANIMAL_GENE_PROBABILITY, ID_ANIMAL_COVARIANCE_RELATIVES,
                         ID_ANIMAL_COVARIANCE_TRAITS})
        advanced.AppendCommand(command);
}
