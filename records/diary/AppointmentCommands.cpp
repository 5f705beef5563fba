// The commands the appointment record answers itself, routed to it by its register.

#include "persist/UiServices.h"
#include "platform/base/CmdUI.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/AppointmentUpdates.h"
#include "resources/diary.h"
#include "store/registers/Register.h"

BEGIN_MESSAGE_MAP(CAppointmentRecord, CRecord)
ON_COMMAND(ID_APPOINTMENT_MARK_COMPLETE, &CAppointmentRecord::OnMarkComplete)
ON_UPDATE_COMMAND_UI(ID_APPOINTMENT_MARK_COMPLETE, &CAppointmentRecord::OnUpdateMarkComplete)
END_MESSAGE_MAP()

void CAppointmentRecord::OnUpdateMarkComplete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pRegister && m_nRecordNumber != kNoRecordNumber &&
                   CanMarkAppointmentComplete(*m_pRegister, m_nRecordNumber));
}

void CAppointmentRecord::OnMarkComplete()
{
    // The update puts a working copy in this object's place: nothing of this object is read after.
    CRegister* reg = m_pRegister;
    const int r = m_nRecordNumber;
    if (!reg || r == kNoRecordNumber || !CanMarkAppointmentComplete(*reg, r)) return;
    if (!MarkAppointmentComplete(*reg, r))
        GetUiServices().ShowMessage(
            "The appointment/task is open for editing in another window, so it cannot "
            "be marked as complete until that window is closed.",
            kMessageBoxInformation, 0);
}
