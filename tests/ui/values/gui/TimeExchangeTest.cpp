// The time edit's data exchange on either clock, its messages and its flags.

#include "ui/values/gui/TimeExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/base/Exception.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTimeEdit = 40223;

class TimeExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_dialog.CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 120, 40, "Time",
                                                 {TemplateItem(0x81, kTimeEdit, WS_BORDER, 5, 5, 60, 14)})));
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        // A global preference, put back so that the next test starts on the 12-hour clock.
        Use24HourClock = FALSE;
    }

    // Saves the edit's text into `time`; false when the exchange failed.
    bool Save(const char* text, int& time, int flags = 0)
    {
        m_dialog.GetDlgItem(kTimeEdit)->SetWindowText(text);
        CDataExchange dx(&m_dialog, TRUE);
        try {
            DDX_Time(&dx, kTimeEdit, time, flags);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    CString Load(int time)
    {
        CDataExchange dx(&m_dialog, FALSE);
        DDX_Time(&dx, kTimeEdit, time);
        CString text;
        m_dialog.GetDlgItem(kTimeEdit)->GetWindowText(text);
        return text;
    }

    CDialog m_dialog;
    CMessageRecorder m_messages;
};

TEST_F(TimeExchange, LoadsOnTheChosenClock)
{
    // 750 minutes is 12 * 60 + 30, half past noon, while -1 stands for no time and shows as an
    // empty edit.
    EXPECT_STREQ(Load(750), "12:30pm");
    EXPECT_STREQ(Load(-1), "");
    Use24HourClock = TRUE;
    EXPECT_STREQ(Load(1439), "23:59");
}

TEST_F(TimeExchange, SavesTypedTimesAndRefusesOthersWithTheExpectedFormat)
{
    int time = 5;
    // Without am or pm, 7:30 is taken as the evening: 19 * 60 + 30 = 1170.
    EXPECT_TRUE(Save("7:30", time));
    EXPECT_EQ(time, 1170);
    // A refused text leaves the variable alone, so the caller keeps 1170.
    EXPECT_FALSE(Save("7:75", time));
    EXPECT_EQ(time, 1170);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], "Invalid Minute\n\nExpected format is 'HH:MMam/pm', e.g. '7:30pm'.");
}

TEST_F(TimeExchange, MissingTimeIsRefusedOnlyWhenRequiredAndNeverWhenQuiet)
{
    // Starts from a real time so that the -1 seen afterwards must have been written by the
    // exchange. Blanks alone count as an empty edit.
    int time = 600;
    EXPECT_TRUE(Save("   ", time));
    EXPECT_EQ(time, -1);
    EXPECT_STREQ(Load(-1), "");
    EXPECT_TRUE(m_messages.Texts().empty());

    // No message has been recorded up to here, so the single one counted next comes from this
    // refusal.
    EXPECT_FALSE(Save("", time, DDX_TIME_REQUIRED));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], "A time is required here. ");

    m_messages.Clear();
    time = 600;
    // DDX_TIME_QUIET outranks DDX_TIME_REQUIRED: the exchange succeeds, stores -1 and shows no
    // message. 25:00, which is not a time of day, passes just as silently.
    EXPECT_TRUE(Save("", time, DDX_TIME_REQUIRED | DDX_TIME_QUIET));
    EXPECT_EQ(time, -1);
    EXPECT_TRUE(Save("25:00", time, DDX_TIME_QUIET));
    EXPECT_EQ(time, -1);
    EXPECT_TRUE(m_messages.Texts().empty());
}

} // namespace
