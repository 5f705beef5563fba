/*
 * Subclasses the button behind a date edit and carries a date from the edit to the calendar and
 * back. Attach has to succeed first, as it records the edit's window and the format used for both
 * reading and writing. A click leads to OpenCalendar, which disables the field and creates the
 * popup; the popup answers through OnPopupResult or OnPopupCancelled, and both enable the field
 * again.
 */
#include "ui/values/gui/DateButton.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/PartialDate.h"
#include "ui/values/gui/MonthCalendarPopup.h"

IMPLEMENT_DYNAMIC(CDateButton, CMyButton)

namespace {
// The calendar of the program's button images (bitmap 1351), as an image word.
constexpr int kCalendarImageWord = 7 << 8;
} // namespace

CString DateEditHint(LPCTSTR lpszHint, const CString& format)
{
    CString hint = lpszHint ? lpszHint : "";
    if (!hint.IsEmpty()) hint += "\r\n\r\n";
    CPartialDate today;
    today.SetToday();
    CString advice;
    advice.Format(
        "You can either type the date directly into this box, or you can click the button at the right "
        "which will display a calendar from which to choose a date.\r\n\r\nIf you type in the date "
        "directly, the input format is %s - e.g. %s. You can change this by selecting Preferences... "
        "from the Configure menu, and clicking the Date tab.",
        (LPCTSTR)format, (LPCTSTR)today.Format(format));
    // The caller's hint is joined on after the formatting, so a percent sign in it is not taken
    // for a placeholder.
    return hint + advice;
}

BOOL CDateButton::Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton)
{
    if (!pButton || !SubclassWindow(pButton->m_hWnd)) return FALSE;
    m_strFormat = DataEntryDateFormat;
    // The edit is found by window order alone, so it must come directly before the button in the
    // dialog.
    CWnd* edit = GetWindow(GW_HWNDPREV);
    m_hWndEdit = edit ? edit->m_hWnd : nullptr;
    SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT,
              kCalendarImageWord, kCalendarImageWord);
    SetPartnerHints(pHints, TRUE, DateEditHint(lpszHint, m_strFormat),
                    "Click this button to select a date from an on-screen calendar.");
    return TRUE;
}

BOOL CDateButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    OpenCalendar();
    // TRUE marks the click as handled, so the parent window does not process it as well.
    return TRUE;
}

void CDateButton::OpenCalendar()
{
    CWnd* edit = CWnd::FromHandle(m_hWndEdit);
    if (!edit) return;
    CString text;
    edit->GetWindowText(text);
    text.TrimLeft();
    text.TrimRight();
    CPartialDate start;
    // TRUE lets a partial date through as the starting point. A blank edit starts at today without
    // a question, while an unreadable text does so only after a yes.
    if (text.IsEmpty() || !start.Parse(text, m_strFormat, TRUE)) {
        if (!text.IsEmpty()) {
            // The term is substituted on its own, so that the typed text never passes through it.
            CString recognised;
            SubstituteTerms("~recognised~", recognised);
            if (!AskYesNoDefaultNo(nullptr, 0,
                                   "The date '%s' is not in the %s date format.\n\nDo you want to change the "
                                   "date anyway?",
                                   (LPCTSTR)text, (LPCTSTR)recognised))
                return;
        }
        start.SetToday();
    }
    // Disabling waits until the question is answered, because a "no" returns above and would
    // otherwise leave the field disabled with no popup to enable it.
    EnableWithPartners(FALSE);
    const CPoint anchor = GetPopupAnchor();
    // The calendar lives until it accepts or cancels, and deletes itself.
    new CMonthCalendarPopup(anchor.x, anchor.y, anchor.x, GetPopupAnchorTop().y, this, start);
}

void CDateButton::OnPopupResult(WPARAM wParam, LPARAM lParam)
{
    CPartialDate date;
    // For example, 1225 splits into month 1225 / 100 = 12 and day 1225 % 100 = 25.
    const int monthAndDay = int(lParam);
    // A day the date cannot hold (a year before 1600) leaves the edit as it was: clearing it would
    // lose what the user had.
    if (date.Set(int(wParam), monthAndDay / 100, monthAndDay % 100, FALSE, nullptr)) {
        if (CWnd* edit = CWnd::FromHandle(m_hWndEdit)) edit->SetWindowText(date.Format(m_strFormat));
    } else {
        ErrorBeep();
    }
    EnableWithPartners(TRUE);
}

void CDateButton::OnPopupCancelled(WPARAM, LPARAM)
{
    EnableWithPartners(TRUE);
}

void DDX_DateButton(CDataExchange* pDX, int nIDC, CDateButton& button, LPCTSTR lpszHint)
{
    // Dialogs call this on each load and save; once the button has its window, the later calls
    // must not subclass it again.
    if (button.m_hWnd) return;
    CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (edit) button.Attach(pDX->m_pHintCtrl, lpszHint, edit->GetNextWindow());
}
