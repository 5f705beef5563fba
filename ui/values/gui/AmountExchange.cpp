#include "ui/values/gui/AmountExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/CurrencyAmount.h"
#include "ui/values/CurrencyFormats.h"

namespace {
// The amount the refusal of an unreadable text shows as its example.
constexpr double kExampleAmount = 1234.56;

CString EntryText(const CCurrencyAmount& amount)
{
    return amount.Format(PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                         PreferredCurrencySettings());
}
} // namespace

void DDX_CurrencyAmount(CDataExchange* pDX, int nIDC, CCurrencyAmount& amount, int flags)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (!pDX->m_bSaveAndValidate) {
        edit->SetWindowText(EntryText(amount));
        return;
    }
    const BOOL checks = (flags & DDX_AMOUNT_NO_CHECKS) == 0;
    CString text;
    edit->GetWindowText(text);
    CCurrencyAmount read;
    const CCurrencySettings settings;
    if (!read.Parse(text, PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat, settings)) {
        if (!checks) return;
        CCurrencyAmount example;
        example.FromDouble(kExampleAmount);
        example.m_bHasValue = TRUE;
        FailWithWarning(pDX,
                        "Invalid amount. The format for currency entry is currently %s (or %s for negative "
                        "amounts). E.g. %s",
                        (LPCTSTR)FormatDisplayText(PositiveDataEntryCurrencyFormat, settings),
                        (LPCTSTR)FormatDisplayText(NegativeDataEntryCurrencyFormat, settings),
                        (LPCTSTR)EntryText(example));
    }
    if (checks) {
        if (!read.m_bHasValue && (flags & DDX_AMOUNT_REQUIRED))
            FailWithWarning(pDX, "A currency value is required here");
        if (read.m_bHasValue && !read.IsNegative() && (flags & DDX_AMOUNT_NO_POSITIVE))
            FailWithWarning(pDX, "A positive amount is not allowed here");
        if (read.m_bHasValue && read.IsNegative() && (flags & DDX_AMOUNT_NO_NEGATIVE))
            FailWithWarning(pDX, "A negative amount is not allowed here");
    }
    amount = read;
    edit->SetWindowText(EntryText(amount));
}
