#include "ui/values/gui/CalculatorButton.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "text/gui/ButtonImages.h"
#include "ui/values/CurrencyAmount.h"
#include "ui/values/gui/CalculatorPopup.h"

#include <bit>
#include <cstdint>

IMPLEMENT_DYNAMIC(CCalculatorButton, CMyButton)

namespace {
// The calculator of the program's button images (bitmap 1351), as an image word.
constexpr int kCalculatorImageWord = 25 << 8;
} // namespace

BOOL CCalculatorButton::Attach(CWnd* pButton)
{
    if (!pButton || !SubclassWindow(pButton->m_hWnd)) return FALSE;
    SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT,
              kCalculatorImageWord, kCalculatorImageWord);
    return TRUE;
}

CWnd* CCalculatorButton::GetEdit() const
{
    return GetWindow(GW_HWNDPREV);
}

BOOL CCalculatorButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    CWnd* edit = GetEdit();
    if (!edit) return TRUE;
    CString text;
    edit->GetWindowText(text);
    CCurrencyAmount amount;
    amount.Parse(text, PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                 PreferredCurrencySettings());
    const CPoint anchor = GetPopupAnchor();
    CRect window;
    GetWindowRect(&window);
    // The popup lives until it accepts or cancels, and deletes itself.
    new CCalculatorPopup(anchor.x, anchor.y, window.right, window.top, this, amount.ToDouble());
    return TRUE;
}

void CCalculatorButton::OnPopupResult(WPARAM wParam, LPARAM lParam)
{
    const double value =
        std::bit_cast<double>(std::uint64_t(wParam) << 32 | (std::uint64_t(lParam) & 0xFFFFFFFFu));
    CWnd* edit = GetEdit();
    if (!edit || !CCurrencyAmount::CanHold(value)) return;
    CCurrencyAmount amount;
    amount.FromDouble(value);
    amount.m_bHasValue = TRUE;
    edit->SetWindowText(amount.Format(PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                                      PreferredCurrencySettings()));
}

void DDX_CalculatorButton(CDataExchange* pDX, int nIDC, CCalculatorButton& button)
{
    if (button.m_hWnd) return;
    CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (edit) button.Attach(edit->GetNextWindow());
}
