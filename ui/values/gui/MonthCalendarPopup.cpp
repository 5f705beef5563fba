/*
 * Draws one month as a grid of days in a drop-down window and reports the chosen date to the
 * owner. Keys, navigation buttons and the mouse change m_date and invalidate what has to be
 * redrawn. Painting lays out the grid, puts the navigation buttons in place and records the
 * rectangle of each day and the number of days. Hit tests and partial repaints read these records,
 * so they refer to the month painted last.
 */
#include "ui/values/gui/MonthCalendarPopup.h"

#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/PlacePopupRect.h"
#include "ui/dialogs/DialogFonts.h"
#include "values/Calendar.h"
#include "values/DateNames.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CMonthCalendarPopup, CDropDownPopup)
ON_MESSAGE(WM_GETDLGCODE, &CMonthCalendarPopup::OnGetDlgCode)
END_MESSAGE_MAP()

namespace {
// Pixels between the title and the month buttons beside it.
constexpr int kTitleGap = 5;
// The rows of the grid: buttons and title, the weekday header, then six weeks.
constexpr int kHeaderRow = 2;
constexpr int kFirstWeekRow = 3;

void FillCell(CDC& dc, const CRect& cell, int colourIndex)
{
    dc.FillSolidRect(&cell, SystemColours[colourIndex]);
}

void DrawCalendarCellText(CDC& dc, CRect cell, const CString& text, int textColour, int backColour)
{
    dc.SetTextColor(SystemColours[textColour]);
    dc.SetBkColor(SystemColours[backColour]);
    dc.DrawText(text, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
} // namespace

CMonthCalendarPopup::CMonthCalendarPopup(int x, int y, int xOther, int yAbove, CWnd* pOwner,
                                         const CPartialDate& date)
    : m_date(date), m_hWndOwner(pOwner ? pOwner->m_hWnd : nullptr)
{
    // The month arithmetic, DaysInMonth and the grid need a real month and day, so the unknown
    // parts are filled in before anything is painted.
    if (m_date.m_nMonth == 0) m_date.m_nMonth = 1;
    if (m_date.m_nDay == 0) m_date.m_nDay = 1;
    const CRect rect = PlacePopupRect(x, y, xOther, yAbove, kSize, kSize);
    if (!CreateEx(0, m_strClassName, "", WS_POPUP | WS_VISIBLE | WS_BORDER, rect, pOwner, 0)) return;
    m_hWndPopup = m_hWnd;
    const struct
    {
        CCalendarNavButton& button;
        const char* caption;
        int id;
    } buttons[] = {{m_btnPrevYear, "<<", cmdPrevYear},
                   {m_btnNextYear, ">>", cmdNextYear},
                   {m_btnPrevMonth, "<", cmdPrevMonth},
                   {m_btnNextMonth, ">", cmdNextMonth}};
    // The buttons are made with an empty rectangle, as their places depend on the cell size that
    // OnPaint works out.
    for (const auto& b : buttons) {
        b.button.Create(b.caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(), this, UINT(b.id));
        AddOwnWindow(b.button.m_hWnd);
    }
    // Paints at once, which places the buttons and fills m_rcDay before the first click can
    // arrive.
    UpdateWindow();
    SetFocus();
}

void CMonthCalendarPopup::Accept()
{
    // Month and day share one number: 14 March 2024 is sent as 2024 and 3 * 100 + 14 = 314, which
    // the owner splits by dividing by 100. The owner is told before the base call, as accepting
    // destroys the popup.
    NotifyOwnerAccepted(m_hWndOwner, WPARAM(m_date.m_nYear), LPARAM(m_date.m_nMonth * 100 + m_date.m_nDay));
    CDropDownBehaviour::Accept();
}

void CMonthCalendarPopup::Cancel()
{
    NotifyOwnerCancelled(m_hWndOwner);
    CDropDownBehaviour::Cancel();
}

BOOL CMonthCalendarPopup::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case cmdPrevYear:
        MoveMonths(-12);
        return TRUE;
    case cmdNextYear:
        MoveMonths(12);
        return TRUE;
    case cmdPrevMonth:
        MoveMonths(-1);
        return TRUE;
    case cmdNextMonth:
        MoveMonths(1);
        return TRUE;
    default:
        return CDropDownPopup::OnCommand(wParam, lParam);
    }
}

void CMonthCalendarPopup::MoveMonths(int months)
{
    // Counting months from year 0 makes a step across a year end plain arithmetic. January 2024
    // less one month is 2024 * 12 + 0 - 1 = 24287, which gives year 2023 and remainder 11, so
    // December.
    const int index = m_date.m_nYear * 12 + (m_date.m_nMonth - 1) + months;
    m_date.m_nYear = index / 12;
    m_date.m_nMonth = index % 12 + 1;
    // The new month may be shorter: from 31 March 2024, one month back selects 29 February.
    m_date.m_nDay = std::min(m_date.m_nDay, DaysInMonth(m_date.m_nYear, m_date.m_nMonth));
    Invalidate();
}

void CMonthCalendarPopup::MoveDays(int days)
{
    // Kept before the call below, which writes the new date straight into m_date.
    const int oldMonth = m_date.m_nMonth;
    const int oldDay = m_date.m_nDay;
    FromDayNumber(DayNumber(m_date.m_nYear, m_date.m_nMonth, m_date.m_nDay) + days, m_date.m_nYear,
                  m_date.m_nMonth, m_date.m_nDay);
    // Comparing the month alone is enough, as the steps used here are at most 7 days and cannot
    // reach the same month of another year.
    if (m_date.m_nMonth != oldMonth) {
        Invalidate();
        return;
    }
    InvalidateDay(oldDay);
    InvalidateDay(m_date.m_nDay);
}

void CMonthCalendarPopup::InvalidateDay(int day)
{
    // Rectangles past m_nDaysShown may be left from a longer month painted earlier. Before the
    // first painting the count is 0, so nothing is invalidated.
    if (day >= 1 && day <= m_nDaysShown) InvalidateRect(&m_rcDay[day - 1]);
}

// Gives the day whose cell holds the point, or 0 for the title, the header and the blank cells.
int CMonthCalendarPopup::DayAt(CPoint point) const
{
    for (int d = 1; d <= m_nDaysShown; ++d) {
        if (m_rcDay[d - 1].PtInRect(point)) return d;
    }
    return 0;
}

LRESULT CMonthCalendarPopup::OnGetDlgCode(WPARAM, LPARAM)
{
    // Without this a dialog's key handling could take the arrows to move the focus, and they would
    // not reach OnKeyDown.
    return DLGC_WANTALLKEYS;
}

void CMonthCalendarPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_SPACE:
        // Accepting destroys the popup, so nothing may follow.
        Accept();
        return;
    case VK_PRIOR:
        MoveMonths(-1);
        break;
    case VK_NEXT:
        MoveMonths(1);
        break;
    case VK_LEFT:
        MoveDays(-1);
        break;
    case VK_RIGHT:
        MoveDays(1);
        break;
    case VK_UP:
        MoveDays(-7);
        break;
    case VK_DOWN:
        MoveDays(7);
        break;
    default:
        break;
    }
    // The moving keys are passed on to the base too, after the move, along with the keys not
    // handled here.
    CDropDownPopup::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMonthCalendarPopup::OnLButtonDown(UINT nFlags, CPoint point)
{
    Default();
    const int day = DayAt(point);
    if (day == 0) return;
    // The old cell is invalidated before the day changes, as its number would be lost afterwards;
    // both cells need a new background.
    InvalidateDay(m_date.m_nDay);
    m_date.m_nDay = day;
    InvalidateDay(day);
}

void CMonthCalendarPopup::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Accepts the selection already held in m_date; a release outside the days does nothing.
    if (DayAt(point) != 0) Accept();
}

void CMonthCalendarPopup::OnPaint()
{
    CPaintDC dc(this);
    const int year = m_date.m_nYear;
    const int month = m_date.m_nMonth;
    // The grid column of the 1st, counted from 0: when DayOfWeek gives 4, three cells stay blank
    // before it.
    const int first = DayOfWeek(year, month, 1) - 1;
    m_nDaysShown = DaysInMonth(year, month);

    CRect client;
    GetClientRect(&client);
    // Whole-number division leaves some pixels over, which x0 and y0 share out evenly to both
    // sides. A client 248 wide gives cells of (248 - 8) / 7 = 34 and a left edge of (248 - 238) /
    // 2 = 5.
    const int cyCell = (client.Height() - 2 * kMargin) / kRows;
    const int cxCell = (client.Width() - 2 * kMargin) / kColumns;
    const int x0 = (client.Width() - kColumns * cxCell) / 2;
    const int y0 = (client.Height() - kRows * cyCell) / 2;
    auto cell = [&](int row, int column) {
        return CRect(x0 + column * cxCell, y0 + row * cyCell, x0 + (column + 1) * cxCell,
                     y0 + (row + 1) * cyCell);
    };

    dc.FillSolidRect(&client, SystemColours[COLOR_INFOBK]);
    const CRect prevMonth = cell(0, 0), prevYear = cell(1, 0);
    const CRect nextMonth = cell(0, kColumns - 1), nextYear = cell(1, kColumns - 1);
    // The title is two rows high, beside the month button and the year button below it.
    const CRect title(prevMonth.right + kTitleGap, prevMonth.top, nextMonth.left - kTitleGap,
                      prevYear.bottom);

    CFont* previous = dc.SelectObject(GetDialogBoldFont());
    CString text;
    text.Format("%s %d", (LPCTSTR)GetDateName(DateNamesMonths, month - 1), year);
    DrawCalendarCellText(dc, title, text, COLOR_INFOTEXT, COLOR_INFOBK);
    m_btnPrevMonth.MoveWindow(&prevMonth);
    m_btnPrevYear.MoveWindow(&prevYear);
    m_btnNextMonth.MoveWindow(&nextMonth);
    m_btnNextYear.MoveWindow(&nextYear);

    dc.SelectObject(GetDialogFont());
    const int lineY = cell(kHeaderRow, 0).bottom - 1;
    dc.MoveTo(prevYear.left, lineY);
    dc.LineTo(nextYear.right, lineY);
    for (int j = 0; j < kColumns; ++j) {
        CRect header = cell(kHeaderRow, j);
        // Shrunk by one pixel so that filling the cell does not wipe out the line just drawn along
        // its bottom edge.
        header.DeflateRect(1, 1);
        FillCell(dc, header, COLOR_INFOBK);
        DrawCalendarCellText(dc, header, GetDateName(DateNamesWeekdaysAbbrev, j).Left(2), COLOR_INFOTEXT,
                             COLOR_INFOBK);
    }

    int todayYear, todayMonth, todayDay;
    GetToday(todayYear, todayMonth, todayDay);
    // Six weeks hold every month: at most 6 blank cells come before the 1st, and 6 + 31 = 37 is
    // less than 42.
    for (int position = 0; position < 6 * kColumns; ++position) {
        const CRect rect = cell(kFirstWeekRow + position / kColumns, position % kColumns);
        // With first = 3, position 3 is day 1, while position 0 gives -2 and is left blank.
        const int day = position - first + 1;
        if (day < 1 || day > m_nDaysShown) {
            FillCell(dc, rect, COLOR_INFOBK);
            continue;
        }
        const bool selected = day == m_date.m_nDay;
        const int back = selected ? COLOR_HIGHLIGHT : COLOR_INFOBK;
        FillCell(dc, rect, back);
        const bool today = year == todayYear && month == todayMonth && day == todayDay;
        // The font is chosen anew for each day, or the bold of today would carry over to the days
        // after it.
        dc.SelectObject(today ? GetDialogBoldFont() : GetDialogFont());
        text.Format("%d", day);
        DrawCalendarCellText(dc, rect, text, selected ? COLOR_HIGHLIGHTTEXT : COLOR_INFOTEXT, back);
        m_rcDay[day - 1] = rect;
    }
    // The context gets its own font back before it is released, so that none of the dialog fonts
    // stays selected in it.
    dc.SelectObject(previous);
}
