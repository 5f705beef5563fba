/*
 * Converts between a currency amount and the text of an edit, using the two entry formats from the
 * preferences, one for positive and one for negative amounts. Loading formats the amount; saving
 * parses the text, applies the limits in flags, stores the amount and shows it again. The message
 * for unreadable text gives both formats and an example made by the same formatter that fills the
 * edit, so the example looks like what the edit itself shows.
 */
#include "ui/values/gui/AmountExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/CurrencyAmount.h"
#include "values/CurrencyFormats.h"

namespace {
// The amount the messages and hints of amounts show as their example.
constexpr double kExampleAmount = 10.25;

CString EntryText(const CCurrencyAmount& amount)
{
    return amount.Format(PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                         PreferredCurrencySettings());
}
} // namespace

CString CurrencyEntryExample()
{
    CCurrencyAmount example;
    example.FromDouble(kExampleAmount);
    example.m_bHasValue = TRUE;
    return EntryText(example);
}

CString InvalidAmountMessage()
{
    const CCurrencySettings settings;
    CString message;
    message.Format(
        "Invalid amount. The format for currency entry is currently %s (or %s for negative amounts). "
        "E.g. %s",
        (LPCTSTR)FormatDisplayText(PositiveDataEntryCurrencyFormat, settings),
        (LPCTSTR)FormatDisplayText(NegativeDataEntryCurrencyFormat, settings),
        (LPCTSTR)CurrencyEntryExample());
    return message;
}

void DDX_CurrencyAmount(CDataExchange* pDX, int nIDC, CCurrencyAmount& amount, int flags)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (!pDX->m_bSaveAndValidate) {
        edit->SetWindowText(EntryText(amount));
        return;
    }
    // DDX_AMOUNT_NO_CHECKS outweighs the other flags: with it even DDX_AMOUNT_REQUIRED has no
    // effect.
    const BOOL checks = (flags & DDX_AMOUNT_NO_CHECKS) == 0;
    CString text;
    edit->GetWindowText(text);
    CCurrencyAmount read;
    if (!read.Parse(text, PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                    CCurrencySettings())) {
        // Without checks the amount stays as it was and the edit shows it again.
        if (checks) FailWithWarning(pDX, "%s", (LPCTSTR)InvalidAmountMessage());
        read = amount;
    }
    if (checks) {
        if (!read.m_bHasValue && (flags & DDX_AMOUNT_REQUIRED))
            FailWithWarning(pDX, "A currency value is required here");
        // An amount without a value passes both sign tests, since only DDX_AMOUNT_REQUIRED forbids
        // it.
        if (read.m_bHasValue && !read.IsNegative() && (flags & DDX_AMOUNT_NO_POSITIVE))
            FailWithWarning(pDX, "A positive amount is not allowed here");
        if (read.m_bHasValue && read.IsNegative() && (flags & DDX_AMOUNT_NO_NEGATIVE))
            FailWithWarning(pDX, "A negative amount is not allowed here");
    }
    amount = read;
    // Shows what was stored rather than what was typed, so a different but accepted spelling takes
    // on the entry format.
    edit->SetWindowText(EntryText(amount));
}
