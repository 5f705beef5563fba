/*
 * Joins an amount edit, the button behind it and the calculator popup. Attaching takes over the
 * button window and remembers the edit; a click parses the edit's text, disables the field and
 * opens the popup with that number. The popup answers later with a result or a cancellation, and
 * both handlers enable the field again. Only a result changes the edit's text.
 */
#include "ui/values/gui/CalculatorButton.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/CurrencyAmount.h"
#include "values/CurrencyFormats.h"
#include "ui/values/gui/AmountExchange.h"
#include "ui/values/gui/CalculatorPopup.h"

#include <bit>
#include <cstdint>

IMPLEMENT_DYNAMIC(CCalculatorButton, CMyButton)

namespace {
// The calculator of the program's button images (bitmap 1351), as an image word.
constexpr int kCalculatorImageWord = 25 << 8;
} // namespace

CString AmountEditHint(LPCTSTR lpszHint)
{
    // A null hint counts as an empty one, and then the advice stands alone without blank lines
    // before it.
    CString hint = lpszHint ? lpszHint : "";
    if (!hint.IsEmpty()) hint += "\r\n\r\n";
    CString advice;
    advice.Format(
        "You can either type an amount directly into this box, or you can click the button at the right "
        "which will display a calculator.\r\n\r\nIf you type in the amount directly, the format for "
        "currency entry is %s - e.g. %s. You can change this by selecting Preferences... from the "
        "Configure menu, and clicking the Currency tab.",
        (LPCTSTR)FormatDisplayText(PositiveDataEntryCurrencyFormat, CCurrencySettings()),
        (LPCTSTR)CurrencyEntryExample());
    return hint + advice;
}

BOOL CCalculatorButton::Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton)
{
    if (!pButton || !SubclassWindow(pButton->m_hWnd)) return FALSE;
    // The button must be subclassed by now, since the search for the previous window starts from
    // its own handle.
    CWnd* edit = GetWindow(GW_HWNDPREV);
    m_hWndEdit = edit ? edit->m_hWnd : nullptr;
    // The button may sit in a dialog of another font; its caption, if any, reads like the program's.
    SetFont(GetDialogFont(), FALSE);
    SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT,
              kCalculatorImageWord, kCalculatorImageWord);
    SetPartnerHints(pHints, TRUE, AmountEditHint(lpszHint), "Click this button to display a calculator.");
    return TRUE;
}

void CCalculatorButton::Detach(CHintCtrl* pHints)
{
    // Without a window there is nothing to undo, so detaching an unattached button does nothing.
    if (!m_hWnd) return;
    // The hints go first, while the button still has its window and knows its edit.
    SetPartnerHints(pHints, FALSE, nullptr, nullptr);
    UnsubclassWindow();
    m_hWndEdit = nullptr;
}

CWnd* CCalculatorButton::GetEdit() const
{
    return CWnd::FromHandle(m_hWndEdit);
}

BOOL CCalculatorButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a click is handled here; every other notification goes on to the base class.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    CWnd* edit = GetEdit();
    // With no edit to read or fill, the click is used up and no calculator opens.
    if (!edit) return TRUE;
    CString text;
    edit->GetWindowText(text);
    text.TrimLeft();
    text.TrimRight();
    CCurrencyAmount amount;
    // A text that gives no amount, such as a blank edit, leaves m_bHasValue unset, and the
    // calculator then starts at 0.
    amount.Parse(text, PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                 PreferredCurrencySettings());
    // Stays in force after this method returns; OnPopupResult or OnPopupCancelled lifts it.
    EnableWithPartners(FALSE);
    const CPoint anchor = GetPopupAnchor();
    CRect window;
    GetWindowRect(&window);
    // The popup lives until it accepts or cancels, and deletes itself.
    new CCalculatorPopup(anchor.x, anchor.y, window.right, window.top, this,
                         amount.m_bHasValue ? amount.ToDouble() : 0.0);
    return TRUE;
}

void CCalculatorButton::OnPopupResult(WPARAM wParam, LPARAM lParam)
{
    // Puts the two halves together again: 10.25 arrives as 0x40248000 in wParam and 0 in lParam.
    // The mask matters because LPARAM is signed: a low half with its top bit set could be
    // sign-extended and overwrite the high half.
    const double value =
        std::bit_cast<double>(std::uint64_t(wParam) << 32 | (std::uint64_t(lParam) & 0xFFFFFFFFu));
    // Comes before the early returns below, so that a missing edit or a refused value does not
    // leave the field disabled.
    EnableWithPartners(TRUE);
    CWnd* edit = GetEdit();
    if (!edit) return;
    // A result the amount cannot hold is refused as a typed one would be, rather than cut down to the
    // largest amount without a word.
    if (!CCurrencyAmount::CanHold(value)) {
        ShowWarningMsg(nullptr, 0, "%s", (LPCTSTR)InvalidAmountMessage());
        return;
    }
    CCurrencyAmount amount;
    amount.FromDouble(value);
    // A calculator result counts as a given amount even when it is 0, so the edit does not go
    // blank for it.
    amount.m_bHasValue = TRUE;
    edit->SetWindowText(amount.Format(PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                                      PreferredCurrencySettings()));
}

void CCalculatorButton::OnPopupCancelled(WPARAM, LPARAM)
{
    EnableWithPartners(TRUE);
}

void DDX_CalculatorButton(CDataExchange* pDX, int nIDC, CCalculatorButton& button, LPCTSTR lpszHint)
{
    // A dialog runs its exchange on loading and on each saving; an attached button has a window,
    // so later runs stop here.
    if (button.m_hWnd) return;
    CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    // The button must directly follow the edit in window order. Attach looks back from the button
    // to find the same edit, and refuses when no window follows.
    if (edit) button.Attach(pDX->m_pHintCtrl, lpszHint, edit->GetNextWindow());
}
