#pragma once
// The reminder of an appointment/task (dialog 405), which the diary's scan shows when a reminder is
// due: the appointment's date, time and description, and when to remind again: at an exact moment, a
// number of days, hours or minutes before the appointment, or not again, which it opens with.

#include "ui/dialogs/IconHolder.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/values/gui/DateTimeSetting.h"
#include "values/PartialDate.h"

class CRecord;

class CAppointmentReminderDlg : public CMyDialog
{
public:
    // The appointment's moment and description are read from the record.
    explicit CAppointmentReminderDlg(CRecord& appointment, CWnd* pParent = nullptr);

    // After OK: whether a new reminder was set, and its moment.
    BOOL m_bNewReminder = FALSE;
    CPartialDate m_newDate;
    int m_nNewTime = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPartialDate m_date;
    int m_nTime = -1;
    CString m_strDescription;
    CDateTimeSetting m_setting;
    CIconHolder m_icon;
};

// Lets the diary's scan show this dialog for a due reminder.
void InstallAppointmentReminderDialog();
