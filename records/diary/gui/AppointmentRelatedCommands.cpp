#include "records/diary/gui/AppointmentRelatedCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiarySchema.h"
#include "resources/diary.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RelatedRecordsCommands.h"

#include <iterator>

namespace {

// The commands by their selection number (CAppointmentRecord::SearchRelatedRecords): the same animal,
// the same contact.
struct CAppointmentRelatedIds
{
    UINT show;
    UINT tag;
};
constexpr CAppointmentRelatedIds kAppointmentRelatedCommands[] = {
    {ID_APPOINTMENT_SEARCH_SAME_ANIMAL, ID_APPOINTMENT_TAG_SAME_ANIMAL},
    {ID_APPOINTMENT_SEARCH_SAME_CONTACT, ID_APPOINTMENT_TAG_SAME_CONTACT},
};

// A related-record command for a list without a current appointment: never enabled, never run.
class CDisabledAppointmentCommand : public CCommand
{
public:
    explicit CDisabledAppointmentCommand(UINT nId) : CCommand(nullptr, nId) {}
    BOOL IsEnabled() override { return FALSE; }
    void Execute() override {}
};

BOOL RouteAppointmentCommandObject(CCommand& command, int nCode, void* pExtra)
{
    if (nCode == int(CN_COMMAND)) {
        command.Run();
        return TRUE;
    }
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        command.UpdateUI(static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    return FALSE;
}

// "Mark Appointment/Task As Complete" is left to the record's own message map.
BOOL RouteAppointmentCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    for (int selection = 0; selection < int(std::size(kAppointmentRelatedCommands)); ++selection) {
        const CAppointmentRelatedIds& ids = kAppointmentRelatedCommands[selection];
        if (nId != ids.show && nId != ids.tag) continue;
        // Pinned while the command runs: the search may trim the cache.
        CRecordPtr held;
        if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
        auto* appointment = dynamic_cast<CAppointmentRecord*>(held.Get());
        if (!appointment || !context.places) {
            CDisabledAppointmentCommand command(nId);
            return RouteAppointmentCommandObject(command, nCode, pExtra);
        }
        if (nId == ids.show) {
            CShowRelatedCommand command(*appointment, nId, selection, *context.places);
            return RouteAppointmentCommandObject(command, nCode, pExtra);
        }
        CTagRelatedCommand command(*appointment, nId, selection, *context.places);
        return RouteAppointmentCommandObject(command, nCode, pExtra);
    }
    return FALSE;
}

} // namespace

void InstallAppointmentCommands()
{
    SetRecordTypeCommandRouter(kAppointmentTypeIndex, RouteAppointmentCommand);
}
