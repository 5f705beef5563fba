#include "ui/values/gui/DateButton.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "text/TermTable.h"
#include "text/gui/ButtonImages.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/PartialDate.h"
#include "ui/values/gui/MonthCalendarPopup.h"

IMPLEMENT_DYNAMIC(CDateButton, CMyButton)

namespace {
// The calendar of the program's button images (bitmap 1351), as an image word.
constexpr int kCalendarImageWord = 7 << 8;
} // namespace

BOOL CDateButton::Attach(CWnd* pButton)
{
    if (!pButton || !SubclassWindow(pButton->m_hWnd)) return FALSE;
    m_strFormat = DataEntryDateFormat;
    CWnd* edit = GetWindow(GW_HWNDPREV);
    m_hWndEdit = edit ? edit->m_hWnd : nullptr;
    SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT,
              kCalendarImageWord, kCalendarImageWord);
    return TRUE;
}

BOOL CDateButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    OpenCalendar();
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
    EnableWithPartners(FALSE);
    const CPoint anchor = GetPopupAnchor();
    // The calendar lives until it accepts or cancels, and deletes itself.
    new CMonthCalendarPopup(anchor.x, anchor.y, anchor.x, GetPopupAnchorTop().y, this, start);
}

void CDateButton::OnPopupResult(WPARAM wParam, LPARAM lParam)
{
    CPartialDate date;
    const int monthAndDay = int(lParam);
    const BOOL valid = date.Set(int(wParam), monthAndDay / 100, monthAndDay % 100, FALSE, nullptr);
    if (CWnd* edit = CWnd::FromHandle(m_hWndEdit))
        edit->SetWindowText(valid ? date.Format(m_strFormat) : CString());
    EnableWithPartners(TRUE);
}

void CDateButton::OnPopupCancelled(WPARAM, LPARAM)
{
    EnableWithPartners(TRUE);
}

void DDX_DateButton(CDataExchange* pDX, int nIDC, CDateButton& button)
{
    if (button.m_hWnd) return;
    CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (edit) button.Attach(edit->GetNextWindow());
}
