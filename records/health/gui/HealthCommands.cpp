/*
 * Connects the menu commands for related health records to the record lists. Each type has a table
 * of command ids and a small router that passes its table to the shared RouteRelatedRecordCommand;
 * InstallHealthCommands registers the routers by type index.
 */
#include "records/health/gui/HealthCommands.h"

#include "records/health/HealthDefinitions.h"
#include "records/health/HealthRecord.h"
#include "resources/health.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/recordview/RecordTypeCommands.h"

#include <iterator>

namespace {

// By the selection numbers of CHealthRecord::SearchRelatedRecords.
constexpr CRelatedCommandIds kVetRelatedCommands[] = {
    {ID_VET_SEARCH_SAME_ANIMAL, ID_VET_TAG_SAME_ANIMAL},
    {ID_VET_SEARCH_SAME_VET, ID_VET_TAG_SAME_VET},
};
// Row 0 is the animal and row 1 the vet; within a row the search command comes before the tag
// command.
constexpr CRelatedCommandIds kVaccinationRelatedCommands[] = {
    {ID_VACCINATION_SEARCH_SAME_ANIMAL, ID_VACCINATION_TAG_SAME_ANIMAL},
    {ID_VACCINATION_SEARCH_SAME_VET, ID_VACCINATION_TAG_SAME_VET},
};
// Stops the build if the selection numbers no longer match the row positions in the two tables.
static_assert(CHealthRecord::kSameAnimal == 0 && CHealthRecord::kSameVet == 1);

// The shared router's result is passed on unchanged, so it decides whether the command counts as
// handled.
BOOL RouteVetCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    return RouteRelatedRecordCommand(context, kVetRelatedCommands, int(std::size(kVetRelatedCommands)), nId,
                                     nCode, pExtra);
}

BOOL RouteVaccinationCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    return RouteRelatedRecordCommand(context, kVaccinationRelatedCommands,
                                     int(std::size(kVaccinationRelatedCommands)), nId, nCode, pExtra);
}

} // namespace

void InstallHealthCommands()
{
    SetRecordTypeCommandRouter(kVetTypeIndex, RouteVetCommand);
    SetRecordTypeCommandRouter(kVaccinationTypeIndex, RouteVaccinationCommand);
    RegisterMenuTexts(IDR_VET_MENU);
    RegisterMenuTexts(IDR_VACCINATION_MENU);
}
