/*
 * Shows the dialog for a due reminder and returns the newly chosen moment to the diary's scan. The
 * constructor copies what it needs from the record, OnInitDialog fills the window, and
 * DoDataExchange moves the new moment between m_setting and the public members.
 * ShowAppointmentReminder reads those members once DoModal has returned, and
 * InstallAppointmentReminderDialog registers that function as the prompt.
 */
#include "records/diary/gui/AppointmentReminderDlg.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "records/diary/AppointmentMoments.h"
#include "records/diary/AppointmentScan.h"
#include "records/diary/DiaryFields.h"
#include "resources/diary.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "ui/drawing/WindowUtilities.h"
#include "values/TimeOfDay.h"

using namespace diary_fields;

namespace {

constexpr int kMinutesInDay = 1440;

// Leaves newReminder untouched and returns FALSE when the record cannot be had, the dialog is not
// closed with OK, or OK leaves no new moment set.
BOOL ShowAppointmentReminder(CRegister& reg, int r, CDateTime& newReminder)
{
    CRecordPtr appointment(&reg, r);
    if (!appointment.Get()) return FALSE;
    CAppointmentReminderDlg dialog(*appointment.Get());
    if (dialog.DoModal() != IDOK || !dialog.m_bNewReminder) return FALSE;
    newReminder.m_date = dialog.m_newDate;
    newReminder.m_time.m_nMinutes = dialog.m_nNewTime;
    return TRUE;
}

} // namespace

CAppointmentReminderDlg::CAppointmentReminderDlg(CRecord& appointment, CWnd* pParent)
    : CMyDialog(IDD_APPOINTMENT_REMINDER, pParent),
      m_setting(TRUE, "reminder", "appointment/task", IDC_REMINDER_EXACT, IDC_REMINDER_PERIOD,
                IDC_REMINDER_OFF, IDC_REMINDER_DATE, IDC_REMINDER_TIME, IDC_REMINDER_AT, IDC_REMINDER_UNITS,
                IDC_REMINDER_AMOUNT, IDC_REMINDER_BEFORE)
{
    const CDateTime moment = ReadMoment(appointment, kDate, kTime);
    m_date = moment.m_date;
    m_nTime = moment.m_time.m_nMinutes;
    m_strDescription = appointment.GetFieldTextOrDefault(kDescription, "", CFieldType::kCurrentValues);
    // The system's information icon stands for the diary's own reminder picture.
    m_icon.SetFrom(IDC_REMINDER_ICON, nullptr, IDI_ASTERISK);
}

BOOL CAppointmentReminderDlg::OnInitDialog()
{
    // The base class's OnInitDialog runs the first data exchange, which already uses m_setting, so
    // the setting is initialised before it.
    m_setting.Init();
    CMyDialog::OnInitDialog();
    m_icon.m_pParent = this;
    m_icon.Apply();
    SetDlgItemText(IDC_REMINDER_APPT_DATE, m_date.Format(OutputDateFormat));
    SetDlgItemText(IDC_REMINDER_APPT_TIME, FormatTime(m_nTime, Use24HourClock));
    SetDlgItemText(IDC_REMINDER_DESCRIPTION, m_strDescription);
    ErrorBeep();
    if (CWnd* off = GetDlgItem(IDC_REMINDER_OFF)) off->SetFocus();
    // FALSE keeps the focus set above; with TRUE the framework would move it to the first control.
    return FALSE;
}

void CAppointmentReminderDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        m_setting.m_date = m_newDate;
        m_setting.m_nTime = m_nNewTime;
        m_setting.m_nDefaultTime = 0;
    }
    m_setting.Exchange(pDX, m_date, m_nTime, FALSE);
    if (pDX->m_bSaveAndValidate) {
        m_newDate = m_setting.m_date;
        m_nNewTime = m_setting.m_nTime;
        // Minutes run from 0 to 1439 (23:59); the initial -1 and 1440 both count as no new
        // reminder.
        m_bNewReminder = !m_newDate.IsEmpty() && m_nNewTime >= 0 && m_nNewTime < kMinutesInDay;
    }
}

void InstallAppointmentReminderDialog()
{
    SetAppointmentReminderPrompt(&ShowAppointmentReminder);
}
