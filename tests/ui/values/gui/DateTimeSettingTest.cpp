// The date-time setting of a reminder: the moment a period before the appointment gives, the range of
// the period, the checks against the appointment and the present, and how a stored value shows.

#include "ui/values/gui/DateTimeSetting.h"

#include "platform/base/Exception.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/ComboExchange.h"
#include "values/Calendar.h"
#include "values/TimeOfDayValue.h"
#include "platform/gui/DataExchange.h"

#include <gtest/gtest.h>

namespace {

enum
{
    kRemindExact = 40341,
    kRemindPeriod,
    kRemindOff,
    kRemindDate,
    kRemindDateButton,
    kRemindAt,
    kRemindTime,
    kRemindAmount,
    kRemindUnits,
    kRemindBefore,
    kRemindAfterGroup,
};

constexpr int kTwoPm = 14 * 60;

class DateTimeSetting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes the present at 1 March 2001, 09:00, so the checks against the past give the same
        // answer on any day the test runs.
        SetTodayForTests(2001, 3, 1);
        SetTimeOfDayForTests(9 * 60);
        // The program makes the shared button images at start-up; the date button shows one.
        CreateButtonImages();
        // WS_GROUP on the first radio button opens a group and WS_GROUP on the OK button ends it.
        // The three radio buttons therefore form one group even with edits and labels between
        // them, and their order in the template (exact, period, off) gives the indexes that Choose
        // uses.
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 220, 70, "Reminder",
            {TemplateItem(0x80, kRemindExact, BS_AUTORADIOBUTTON | WS_GROUP, 5, 5, 30, 10, "On"),
             TemplateItem(0x81, kRemindDate, WS_BORDER, 40, 5, 60, 12),
             TemplateItem(0x80, kRemindDateButton, BS_OWNERDRAW, 101, 5, 12, 12),
             TemplateItem(0x82, kRemindAt, 0, 116, 7, 10, 8, "at"),
             TemplateItem(0x81, kRemindTime, WS_BORDER, 128, 5, 40, 12),
             TemplateItem(0x80, kRemindPeriod, BS_AUTORADIOBUTTON, 5, 22, 12, 10),
             TemplateItem(0x81, kRemindAmount, WS_BORDER, 20, 21, 30, 12),
             TemplateItem(0x85, kRemindUnits, CBS_DROPDOWNLIST | WS_VSCROLL, 52, 21, 50, 60),
             TemplateItem(0x82, kRemindBefore, 0, 104, 23, 30, 8, "  before"),
             TemplateItem(0x80, kRemindOff, BS_AUTORADIOBUTTON, 5, 38, 80, 10, "Don't remind me"),
             TemplateItem(0x80, kRemindAfterGroup, BS_PUSHBUTTON | WS_GROUP, 150, 50, 50, 14, "OK")})));
        m_setting.Init();
        ASSERT_TRUE(Exchange(FALSE));
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        SetTodayForTests(0, 0, 0);
        SetTimeOfDayForTests(-1);
    }
    // Runs one exchange against an appointment on 10 March 2001 at 14:00: FALSE fills the controls
    // from m_setting, TRUE reads them back into it. A refused value arrives as a CUserException
    // and becomes false; another exception type would pass through.
    bool Exchange(BOOL save)
    {
        CDataExchange dx(&m_dialog, save);
        try {
            m_setting.Exchange(&dx, CPartialDate(2001, 3, 10), kTwoPm, FALSE);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    void Choose(int radio) { SetRadioGroupIndex(m_dialog.GetDlgItem(kRemindExact), radio); }
    // Selects period mode and fills both of its controls without reading them; the value changes
    // at the next Exchange(TRUE). The unit constants double as indexes in the combo box.
    void EnterPeriod(const char* amount, int units)
    {
        Choose(CDateTimeSetting::modePeriod);
        m_dialog.SetDlgItemText(kRemindAmount, amount);
        static_cast<CComboBox*>(m_dialog.GetDlgItem(kRemindUnits))->SetCurSel(units);
    }
    bool Enabled(int id) const { return m_dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    CDialog m_dialog;
    // The ids go in by position and all come from one enum, so the compiler cannot tell two
    // swapped ones apart. The order differs from the enum's: units come before amount here.
    CDateTimeSetting m_setting{TRUE,          "reminder",   "appointment/task", kRemindExact,
                               kRemindPeriod, kRemindOff,   kRemindDate,        kRemindTime,
                               kRemindAt,     kRemindUnits, kRemindAmount,      kRemindBefore};
    CMessageRecorder m_messages;
};

TEST_F(DateTimeSetting, APeriodBeforeTheAppointmentCountsBackFromIt)
{
    // Counting back from 10 March 14:00, minute 840: 90 minutes gives 750, which is 12:30 the same
    // day; 15 hours is 900 minutes, gives -60 and so wraps to 23:00 on the 9th. Days move the date
    // only and set the time to 0, midnight, instead of keeping 14:00.
    const struct
    {
        const char* amount;
        int units;
        CPartialDate date;
        int time;
    } cases[] = {
        {"2", CDateTimeSetting::unitDays, CPartialDate(2001, 3, 8), 0},
        {"90", CDateTimeSetting::unitMinutes, CPartialDate(2001, 3, 10), 12 * 60 + 30},
        {"15", CDateTimeSetting::unitHours, CPartialDate(2001, 3, 9), 23 * 60},
    };
    for (const auto& c : cases) {
        EnterPeriod(c.amount, c.units);
        ASSERT_TRUE(Exchange(TRUE)) << c.amount;
        EXPECT_EQ(m_setting.m_date, c.date) << c.amount;
        EXPECT_EQ(m_setting.m_nTime, c.time) << c.amount;
    }
    EXPECT_TRUE(m_messages.Texts().empty());

    // Filled again, the moment shows as an exact date and time.
    ASSERT_TRUE(Exchange(FALSE));
    EXPECT_EQ(m_setting.m_nMode, CDateTimeSetting::modeExact);
    // This is the moment from the last case of the loop, 15 hours, so reordering the cases changes
    // the expected date.
    EXPECT_STREQ(ControlText(&m_dialog, kRemindDate), "09/03/2001");
    EXPECT_TRUE(Enabled(kRemindTime));
    EXPECT_FALSE(Enabled(kRemindAmount));
}

TEST_F(DateTimeSetting, RefusesPeriodsOutOfRangeAndMomentsOnTheWrongSide)
{
    // These are the nearest values outside 1 to 1000. Finding the text at position 0 makes the
    // check below a prefix check, which leaves the rest of the message open.
    for (const char* amount : {"0", "1001"}) {
        m_messages.Clear();
        EnterPeriod(amount, CDateTimeSetting::unitDays);
        EXPECT_FALSE(Exchange(TRUE)) << amount;
        ASSERT_EQ(m_messages.Texts().size(), 1u) << amount;
        EXPECT_EQ(m_messages.Texts()[0].rfind("Please enter an integer between 1 and 1000", 0), 0u);
    }

    // Both limits are strict: 14:00 on the 10th is the appointment itself and 09:00 on the 1st is
    // the fixed present, and both are refused.
    const struct
    {
        const char* date;
        const char* time;
        const char* message;
    } refusals[] = {
        {"11/03/2001", "09:00", "The reminder must be set prior to the appointment/task."},
        {"10/03/2001", "14:00", "The reminder must be set prior to the appointment/task."},
        {"01/03/2001", "09:00", "You may not set the reminder to be in the past."},
        {"", "09:00", "You need to enter the date for the reminder. "},
    };
    Choose(CDateTimeSetting::modeExact);
    for (const auto& r : refusals) {
        m_messages.Clear();
        m_dialog.SetDlgItemText(kRemindDate, r.date);
        m_dialog.SetDlgItemText(kRemindTime, r.time);
        EXPECT_FALSE(Exchange(TRUE)) << r.date;
        ASSERT_EQ(m_messages.Texts().size(), 1u) << r.date;
        EXPECT_EQ(m_messages.Texts()[0], r.message);
    }
    m_dialog.SetDlgItemText(kRemindDate, "01/03/2001");
    m_dialog.SetDlgItemText(kRemindTime, "09:01");
    EXPECT_TRUE(Exchange(TRUE)) << "a minute from now";
}

TEST_F(DateTimeSetting, AStoredValueWithoutATimeShowsAsOffUnlessADefaultTimeFillsIt)
{
    // A date with time -1 is an incomplete moment, so it shows as off. That load leaves m_date in
    // place, and the default of 480 minutes, 08:00, then completes it.
    m_setting.m_date = CPartialDate(2001, 3, 9);
    m_setting.m_nTime = -1;
    ASSERT_TRUE(Exchange(FALSE));
    EXPECT_EQ(m_setting.m_nMode, CDateTimeSetting::modeOff);
    EXPECT_FALSE(Enabled(kRemindDate));
    EXPECT_FALSE(Enabled(kRemindAmount));

    m_setting.m_nDefaultTime = 8 * 60;
    ASSERT_TRUE(Exchange(FALSE));
    EXPECT_EQ(m_setting.m_nMode, CDateTimeSetting::modeExact);
    EXPECT_TRUE(Enabled(kRemindDate));

    // Off empties the value; clicking a radio button re-enables the controls of its mode.
    Choose(CDateTimeSetting::modeOff);
    ASSERT_TRUE(Exchange(TRUE));
    EXPECT_TRUE(m_setting.m_date.IsEmpty());
    EXPECT_EQ(m_setting.m_nTime, -1);
    // No Exchange follows the click, so the setting itself reacts to it, updating m_nMode and the
    // enabled controls at once.
    ClickButton(&m_dialog, kRemindPeriod);
    EXPECT_EQ(m_setting.m_nMode, CDateTimeSetting::modePeriod);
    EXPECT_TRUE(Enabled(kRemindAmount));
    EXPECT_TRUE(Enabled(kRemindBefore));
    EXPECT_FALSE(Enabled(kRemindTime));
    SaveShot(&m_dialog, "date_time_setting");
}

} // namespace
