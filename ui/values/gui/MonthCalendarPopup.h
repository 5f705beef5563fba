#pragma once
// CMonthCalendarPopup: the month calendar that drops down from the date button beside a date edit. One
// month as a grid of days (Sunday first) under its name, with buttons for the previous and next month
// and year; keys move by day, week and month. Choosing a day posts WM_POPUPRESULT to the owner with the
// year in wParam and month x 100 + day in lParam; cancelling posts WM_POPUPCANCEL.

#include "ui/controls/gui/DropDownPopup.h"
#include "ui/controls/gui/PopupButton.h"
#include "values/PartialDate.h"

// A navigation button of the calendar: the pop-up button, whose face and focus rule it keeps.
class CCalendarNavButton : public CPopupButton
{
};

class CMonthCalendarPopup : public CDropDownPopup
{
public:
    enum : int
    {
        cmdPrevYear = 100,
        cmdPrevMonth = 101,
        cmdNextYear = 102,
        cmdNextMonth = 103,
    };

    // Opens at the anchors (x, y the corner under the button, yAbove the button's top; xOther is not
    // used) on the date, an unknown month or day taken as 1, with the focus. It lives until it accepts
    // or cancels.
    CMonthCalendarPopup(int x, int y, int xOther, int yAbove, CWnd* pOwner, const CPartialDate& date);

    void Accept() override;
    void Cancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The shown month and the selected day; month and day are always known.
    CPartialDate m_date;
    // Where each day of the shown month was drawn, for hit tests (set by painting).
    CRect m_rcDay[31];

protected:
    void OnPaint() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Moves the selection by whole months (the day limited to the new month's length) and repaints.
    void MoveMonths(int months);
    // Moves the selection by days, across months; repaints the two cells or, for a new month, all.
    void MoveDays(int days);
    int DayAt(CPoint point) const;
    void InvalidateDay(int day);

    HWND m_hWndOwner = nullptr;
    CCalendarNavButton m_btnPrevYear, m_btnNextYear, m_btnPrevMonth, m_btnNextMonth;
    int m_nDaysShown = 0; // the days of the month painted last

    static constexpr int kRows = 9;
    static constexpr int kColumns = 7;
    static constexpr int kMargin = 4;
    static constexpr int kSize = 250;
};
