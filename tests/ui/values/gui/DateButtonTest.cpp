// The date button beside a date edit and the month calendar it drops down: moving through the calendar
// with keys and buttons, and what reaches the edit.

#include "ui/values/gui/DateButton.h"
#include "ui/values/gui/MonthCalendarPopup.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PopupOwner.h"
#include "ui/drawing/SystemColours.h"
#include "values/Calendar.h"
#include "ui/values/gui/DateExchange.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kDateFieldEdit = 40311;
constexpr int kDateFieldButton = 40312;

// Opens month calendars over an owner window that records what is posted to it, with today fixed
// so that the results don't depend on the day the tests run.
class MonthCalendar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        SetTodayForTests(2026, 12, 14);
        ASSERT_TRUE(m_owner.Open());
    }
    void TearDown() override
    {
        m_owner.DestroyWindow();
        PumpPending();
        SetTodayForTests(0, 0, 0);
    }
    CMonthCalendarPopup* Open(const CPartialDate& date)
    {
        // The handle is stored beside the pointer so that IsOpen can still ask after the popup has
        // closed. The fixture never deletes the popup.
        m_popup = new CMonthCalendarPopup(60, 100, 60, 80, &m_owner, date);
        m_hWndPopup = m_popup->m_hWnd;
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == m_popup; }));
        return m_popup;
    }
    void Press(Qt::Key key) { QTest::keyClick(m_popup->GetQWidget(), key); }
    bool IsOpen() const { return IsWindow(m_hWndPopup) != FALSE; }

    CPopupOwner m_owner;
    CMonthCalendarPopup* m_popup = nullptr;
    HWND m_hWndPopup = nullptr;
};

TEST_F(MonthCalendar, KeysMoveByDayWeekAndMonthAcrossMonthEnds)
{
    // Moving by a month keeps the day or cuts it to the month's last one: 31 March goes back to 28
    // February, or to the 29th in 2024. Up and Down move by seven days, so 3 March 2026 becomes 24
    // February but 3 March 2024 becomes 25 February. A date with only a year starts at its first
    // day, so Right from 2004 gives 2 January.
    const struct
    {
        CPartialDate start;
        Qt::Key key;
        CPartialDate shown;
    } cases[] = {
        {CPartialDate(2026, 3, 31), Qt::Key_PageUp, CPartialDate(2026, 2, 28)},
        {CPartialDate(2024, 3, 31), Qt::Key_PageUp, CPartialDate(2024, 2, 29)},
        {CPartialDate(2026, 12, 31), Qt::Key_PageDown, CPartialDate(2027, 1, 31)},
        {CPartialDate(2026, 3, 3), Qt::Key_Up, CPartialDate(2026, 2, 24)},
        {CPartialDate(2024, 3, 3), Qt::Key_Up, CPartialDate(2024, 2, 25)},
        {CPartialDate(2026, 2, 27), Qt::Key_Down, CPartialDate(2026, 3, 6)},
        {CPartialDate(2026, 1, 1), Qt::Key_Left, CPartialDate(2025, 12, 31)},
        {CPartialDate(2026, 4, 30), Qt::Key_Right, CPartialDate(2026, 5, 1)},
        {CPartialDate(2004, 0, 0), Qt::Key_Right, CPartialDate(2004, 1, 2)},
    };
    for (const auto& c : cases) {
        Open(c.start);
        Press(c.key);
        EXPECT_EQ(m_popup->m_date, c.shown) << c.start.Format("dd/mm/yyyy") << " key " << c.key;
        Press(Qt::Key_Escape);
        // The next round reuses the fixture's pointer and handle, so this calendar has to be gone
        // first.
        EXPECT_TRUE(PumpUntil([&] { return !IsOpen(); })) << c.start.Format("dd/mm/yyyy");
    }
    // The posted messages are not cleared between rounds, so there must be exactly one for each
    // case.
    ASSERT_TRUE(PumpUntil([&] { return m_owner.m_posted.size() == std::size(cases); }));
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPCANCEL);
}

TEST_F(MonthCalendar, ButtonsKeepItOpenAndSpaceOrADayClickHandsTheDateBack)
{
    Open(CPartialDate(2024, 2, 29));
    m_popup->SendMessage(WM_COMMAND, MAKEWPARAM(CMonthCalendarPopup::cmdNextYear, BN_CLICKED), 0);
    // 29 February doesn't exist in 2025, so the day is cut to 28. The next step back gives 28
    // January, which shows that the original 29 is not remembered.
    EXPECT_EQ(m_popup->m_date, CPartialDate(2025, 2, 28));
    m_popup->SendMessage(WM_COMMAND, MAKEWPARAM(CMonthCalendarPopup::cmdPrevMonth, BN_CLICKED), 0);
    EXPECT_EQ(m_popup->m_date, CPartialDate(2025, 1, 28));
    EXPECT_TRUE(IsOpen());
    SaveShot(m_popup, "month_calendar");
    Press(Qt::Key_Space);
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPRESULT);
    EXPECT_EQ(m_owner.m_posted[0].wParam, WPARAM(2025));
    // The year travels in wParam, and month and day together in lParam as month * 100 + day: 28
    // January is 128.
    EXPECT_EQ(m_owner.m_posted[0].lParam, LPARAM(128));

    // The cells are where painting put them: clicking the 20th chooses it.
    m_owner.m_posted.clear();
    Open(CPartialDate(2026, 12, 1));
    m_popup->UpdateWindow();
    // The day rectangles are indexed from 0, so 19 is the 20th. They are empty until the calendar
    // has painted, and a click before that would have no cell to hit.
    ASSERT_TRUE(PumpUntil([&] { return !m_popup->m_rcDay[19].IsRectEmpty(); }));
    CPoint centre = m_popup->m_rcDay[19].CenterPoint();
    m_popup->ClientToScreen(&centre);
    const QPoint at = m_popup->GetQWidget()->mapFromGlobal(QPoint(centre.x, centre.y));
    QTest::mouseClick(m_popup->GetQWidget(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
    // 12 * 100 + 20 for 20 December.
    EXPECT_EQ(m_owner.m_posted[0].lParam, LPARAM(1220));
}

// Places a label, a date edit and an owner-drawn button on a visible dialog and connects the
// button to the edit, so the tests can send it results directly or click it.
class DateButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        SetTodayForTests(2026, 12, 14);
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 60, "Date",
                         {TemplateItem(0x82, 40310, 0, 5, 7, 30, 8),
                          TemplateItem(0x81, kDateFieldEdit, WS_BORDER, 40, 5, 60, 14),
                          TemplateItem(0x80, kDateFieldButton, BS_OWNERDRAW, 101, 5, 14, 14)})));
        CDataExchange dx(&m_dialog, FALSE);
        DDX_DateButton(&dx, kDateFieldEdit, m_button);
        DDX_DateButton(&dx, kDateFieldEdit, m_button); // a second exchange changes nothing
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        PumpPending();
        SetTodayForTests(0, 0, 0);
    }
    CString EditText() const
    {
        CString text;
        m_dialog.GetDlgItem(kDateFieldEdit)->GetWindowText(text);
        return text;
    }
    bool EditEnabled() const { return m_dialog.GetDlgItem(kDateFieldEdit)->IsWindowEnabled() != FALSE; }

    CDialog m_dialog;
    CDateButton m_button;
    // Answers No to questions unless a test changes the answer, and keeps their texts.
    CMessageRecorder m_messages{IDNO};
};

TEST_F(DateButton, ThePickedDayGoesIntoTheEditInTheEntryFormat)
{
    ASSERT_NE(m_button.m_hWnd, nullptr);
    EXPECT_EQ(m_button.m_hWndEdit, m_dialog.GetDlgItem(kDateFieldEdit)->m_hWnd);
    EXPECT_STREQ(m_button.m_strFormat, "dd/mm/yyyy");
    // Puts the controls in the state they have while a calendar is open, with the edit disabled,
    // so the checks below can show that each way of closing enables it again.
    m_button.EnableWithPartners(FALSE);
    // 307 is month 3, day 7, which the edit shows as 07/03/2005.
    m_button.SendMessage(WM_POPUPRESULT, 2005, 307);
    EXPECT_STREQ(EditText(), "07/03/2005");
    EXPECT_TRUE(EditEnabled());
    // A day the date cannot hold leaves the edit as it was.
    m_button.EnableWithPartners(FALSE);
    // 1 January 1500 has a valid month and day, so it is the year that is refused. The edit is
    // enabled again even so.
    m_button.SendMessage(WM_POPUPRESULT, 1500, 101);
    EXPECT_STREQ(EditText(), "07/03/2005");
    EXPECT_TRUE(EditEnabled());
    // A text different from the earlier result, so that a cancel which wrote the old date back
    // would be noticed.
    m_dialog.SetDlgItemText(kDateFieldEdit, "01/01/2001");
    m_button.EnableWithPartners(FALSE);
    m_button.SendMessage(WM_POPUPCANCEL, 0, 0);
    EXPECT_STREQ(EditText(), "01/01/2001");
    EXPECT_TRUE(EditEnabled());
}

TEST_F(DateButton, AnUnreadableDateIsChangedOnlyWhenTheUserSaysSo)
{
    // There is no month 31, so the button can't take a starting date from the edit and has to ask
    // first.
    m_dialog.SetDlgItemText(kDateFieldEdit, "31/31/2001");
    ClickButton(&m_dialog, kDateFieldButton);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0],
              "The date '31/31/2001' is not in the recognised date format.\n\nDo you want to change the date "
              "anyway?");
    EXPECT_TRUE(EditEnabled()) << "No: nothing opens";

    m_messages.SetAnswer(IDYES);
    ClickButton(&m_dialog, kDateFieldButton);
    CMonthCalendarPopup* calendar = nullptr;
    // The cast gives null while something else has the focus, so the wait ends only when a
    // calendar has it, and the pointer is stored on the way.
    ASSERT_TRUE(PumpUntil([&] { return (calendar = dynamic_cast<CMonthCalendarPopup*>(CWnd::GetFocus())); }));
    EXPECT_EQ(calendar->m_date, CPartialDate(2026, 12, 14)) << "opens on today";
    // The edit stays disabled as long as the calendar is open, so the text can't be changed
    // underneath it.
    EXPECT_FALSE(EditEnabled());
    QTest::keyClick(calendar->GetQWidget(), Qt::Key_Space);
    // The edit is enabled again once the button has handled the calendar's answer, so waiting for
    // that makes the text ready to read.
    ASSERT_TRUE(PumpUntil([&] { return EditEnabled(); }));
    EXPECT_STREQ(EditText(), "14/12/2026");
}

} // namespace
