#include "records/diary/gui/AppointmentRelatedCommands.h"

#include "records/diary/DiarySchema.h"
#include "resources/diary.h"
#include "ui/recordview/RecordTypeCommands.h"

#include <iterator>

namespace {

// The commands by their selection number (CAppointmentRecord::SearchRelatedRecords): the same animal,
// the same contact.
constexpr CRelatedCommandIds kAppointmentRelatedCommands[] = {
    {ID_APPOINTMENT_SEARCH_SAME_ANIMAL, ID_APPOINTMENT_TAG_SAME_ANIMAL},
    {ID_APPOINTMENT_SEARCH_SAME_CONTACT, ID_APPOINTMENT_TAG_SAME_CONTACT},
};

// "Mark Appointment/Task As Complete" is left to the record's own message map.
BOOL RouteAppointmentCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    return RouteRelatedRecordCommand(context, kAppointmentRelatedCommands,
                                     int(std::size(kAppointmentRelatedCommands)), nId, nCode, pExtra);
}

} // namespace

void InstallAppointmentCommands()
{
    SetRecordTypeCommandRouter(kAppointmentTypeIndex, RouteAppointmentCommand);
}
