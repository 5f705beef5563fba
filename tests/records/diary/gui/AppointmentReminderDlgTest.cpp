/*
 * Drives the appointment reminder dialog as a user would and checks what it leaves behind, first
 * by itself and then through the scheduled scan that opens it. The clock is fixed, so whether a
 * reminder is due or in the past does not depend on the day of the run. An action is registered
 * before the modal loop starts, works the controls once the dialog shows, and must end by closing
 * it, or DoModal would not return. Message boxes are caught by a recorder, whose texts the tests
 * compare.
 */
#include "records/diary/gui/AppointmentReminderDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/WindowStyles.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/AppointmentScan.h"
#include "resources/diary.h"
#include "tests/records/diary/DiaryTestRegister.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/ComboExchange.h"

#include <gtest/gtest.h>

using namespace diary_fields;

namespace {

// Now is 10 March 2026, 09:00.
struct CReminderDialog : CDiaryDatabase
{
    CReminderDialog()
    {
        CreateButtonImages();
        SetNow(CPartialDate(2026, 3, 10), 9 * 60);
    }
    // Pending window messages are pumped while the members, the dialog among them, still exist.
    ~CReminderDialog() override { PumpPending(); }
    // Runs the reminder of an appointment at 10:00 on `day`, letting `act` work the open dialog.
    int Run(const CPartialDate& day, const std::function<void(CDialog*)>& act)
    {
        appointment.SetFieldDate(kDate, day);
        appointment.SetFieldTime(kTime, 10 * 60);
        appointment.SetFieldText(kDescription, "Worming");
        // The dialog is held by the fixture, not by a local, because the tests read its result
        // fields after DoModal has returned.
        dialog = std::make_unique<CAppointmentReminderDlg>(appointment);
        WhenDialogShows(act);
        return int(dialog->DoModal());
    }
    // Picks the second radio button, the one for a period before the appointment, and fills in its
    // amount and unit. In the cases below unit index 0 counts days and 1 counts hours.
    static void EnterPeriod(CDialog* open, const char* amount, int units)
    {
        SetRadioGroupIndex(open->GetDlgItem(IDC_REMINDER_EXACT), 1);
        open->SetDlgItemText(IDC_REMINDER_AMOUNT, amount);
        static_cast<CComboBox*>(open->GetDlgItem(IDC_REMINDER_UNITS))->SetCurSel(units);
    }

    CAppointmentRecord appointment;
    std::unique_ptr<CAppointmentReminderDlg> dialog;
    CMessageRecorder messages;
};

TEST_F(CReminderDialog, OpensOnDontRemindMeAgainWithTheAppointmentShown)
{
    CString date, description;
    int mode = -1;
    // IDOK is accepted without touching a control, so the mode read here is the one the dialog
    // opened with: index 2, which asks for no new reminder.
    ASSERT_EQ(Run(CPartialDate(2026, 3, 13),
                  [&](CDialog* open) {
                      date = ControlText(open, IDC_REMINDER_APPT_DATE);
                      description = ControlText(open, IDC_REMINDER_DESCRIPTION);
                      mode = GetRadioGroupIndex(open->GetDlgItem(IDC_REMINDER_EXACT));
                      SaveShot(open, "appointment-reminder-405");
                      ClickButton(open, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(date, "13/03/2026");
    EXPECT_EQ(description, "Worming");
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(dialog->m_bNewReminder);
}

TEST_F(CReminderDialog, APeriodBeforeTheAppointmentSetsTheNewReminder)
{
    // Both cases start from 13 March at 10:00. Two hours before is 08:00 on the same day; one day
    // before is 12 March with time 0, so a period in days drops the time of the appointment.
    const struct
    {
        const char* amount;
        int units;
        CPartialDate date;
        int time;
    } cases[] = {
        {"2", 1, CPartialDate(2026, 3, 13), 8 * 60},
        {"1", 0, CPartialDate(2026, 3, 12), 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(CPartialDate(2026, 3, 13),
                      [&](CDialog* open) {
                          EnterPeriod(open, c.amount, c.units);
                          ClickButton(open, IDOK);
                      }),
                  IDOK);
        EXPECT_TRUE(dialog->m_bNewReminder) << c.amount;
        EXPECT_EQ(dialog->m_newDate, c.date) << c.amount;
        EXPECT_EQ(dialog->m_nNewTime, c.time) << c.amount;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CReminderDialog, RefusesAReminderInThePastOrACountOutOfRange)
{
    // One day before 11 March is 10 March at time 0, which lies before the fixed 09:00 of that
    // day. The other two amounts sit just outside the limits 1 and 1000.
    const struct
    {
        int day;
        const char* amount;
        const char* message;
    } cases[] = {
        {11, "1", "You may not set the reminder to be in the past."},
        {13, "0", "Please enter an integer between 1 and 1000"},
        {13, "1001", "Please enter an integer between 1 and 1000"},
    };
    for (const auto& c : cases) {
        messages.Clear();
        ASSERT_EQ(Run(CPartialDate(2026, 3, c.day),
                      [&](CDialog* open) {
                          EnterPeriod(open, c.amount, 0);
                          ClickButton(open, IDOK);
                          // The refused OK leaves the dialog open, so it has to be cancelled for
                          // DoModal to return; the IDCANCEL result also shows that OK did not
                          // close it.
                          ClickButton(open, IDCANCEL);
                      }),
                  IDCANCEL);
        ASSERT_EQ(messages.Texts().size(), 1u) << c.amount;
        // rfind with position 0 matches only at the start, so the message may go on after the
        // expected words.
        EXPECT_EQ(messages.Texts()[0].rfind(c.message, 0), 0u) << messages.Texts()[0];
    }
}

// Through the scan: Cancel clears the reminder, OK with a new moment moves it.
TEST_F(CReminderDialog, TheScanShowsTheReminderAndKeepsWhatTheUserChose)
{
    InstallAppointmentReminderDialog();
    // Both reminders, at 08:00 and 08:30, are already due at 09:00.
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60, [](CRecord& record) {
        record.SetFieldDate(kReminderDate, CPartialDate(2026, 3, 10));
        record.SetFieldTime(kReminderTime, 8 * 60);
    });
    const int other = Add(CPartialDate(2026, 3, 14), 10 * 60, [](CRecord& record) {
        record.SetFieldDate(kReminderDate, CPartialDate(2026, 3, 10));
        record.SetFieldTime(kReminderTime, 8 * 60 + 30);
    });
    WhenDialogShows([](CDialog* open) {
        EnterPeriod(open, "1", 0);
        ClickButton(open, IDOK);
    });
    appointments.RunScheduledChecks(0);
    // One day before 13 March is 12 March at time 0. That is later than now, so the next scan no
    // longer finds this appointment due and the Cancel below falls to the other one.
    EXPECT_EQ(Date(r, kReminderDate), CPartialDate(2026, 3, 12));
    EXPECT_EQ(Int(r, kReminderTime), 0);

    WhenDialogShows([](CDialog* open) { ClickButton(open, IDCANCEL); });
    appointments.RunScheduledChecks(0);
    EXPECT_TRUE(Empty(other, kReminderDate));
    // The prompt is a global setting and would otherwise stay installed for later tests.
    SetAppointmentReminderPrompt(nullptr);
}

} // namespace
