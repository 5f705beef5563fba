/*
 * Stores, names and formats the running balances of accounting records. Captions and keys come
 * from one table looked up by balance kind, while amounts travel as signed hundredths between the
 * stored bytes and the display. Text and colour both depend on the list currency formats of the
 * preferences, so a change there alters both.
 */
#include "records/accounting/AccountingBalances.h"

#include "persist/PreferenceValues.h"
#include "text/TermTable.h"
#include "values/CurrencyAmount.h"

#include <cstring>

namespace {

struct CBalanceName
{
    LPCTSTR caption;
    LPCTSTR key;
};

// Indexed by EAccountingBalance, so the rows must stay in the order of its values.
constexpr CBalanceName kBalanceNames[] = {
    {"~Gross~ ~Balance~", "GrossBalance"},
    {"~Net~ ~Balance~", "NetBalance"},
    {"~VAT~ ~Balance~", "VATBalance"},
};

const CBalanceName* BalanceName(int kind)
{
    return kind >= kGrossBalance && kind <= kVatBalance ? &kBalanceNames[kind] : nullptr;
}

struct CFormatColour
{
    LPCTSTR name;
    COLORREF colour;
};

constexpr CFormatColour kFormatColours[] = {
    {"red", RGB(255, 0, 0)},
    {"blue", RGB(0, 0, 255)},
    {"green", RGB(0, 147, 0)},
};

} // namespace

std::int64_t ReadAccountingBalance(const BYTE* balance)
{
    std::int64_t hundredths = 0;
    // Copying bytes avoids any demand on the alignment of the stored balance; the buffer must hold
    // kAccountingBalanceSize bytes.
    std::memcpy(&hundredths, balance, sizeof hundredths);
    return hundredths;
}

void WriteAccountingBalance(BYTE* balance, std::int64_t hundredths)
{
    std::memcpy(balance, &hundredths, sizeof hundredths);
}

CString AccountingBalanceCaption(int kind)
{
    const CBalanceName* name = BalanceName(kind);
    return name ? SubstitutedTerms(name->caption) : CString();
}

CString AccountingBalanceKey(int kind)
{
    const CBalanceName* name = BalanceName(kind);
    return name ? CString(name->key) : CString();
}

CString AccountingBalanceText(std::int64_t hundredths)
{
    return FormatCurrencyHundredths(hundredths, PositiveListCurrencyFormat, NegativeListCurrencyFormat,
                                    PreferredCurrencySettings());
}

COLORREF AccountingBalanceColour(std::int64_t hundredths, COLORREF normal)
{
    // Zero takes the positive format. Everything after the first '#' must equal a colour name, in
    // any case: "#Red" gives red, while "#red " with a trailing blank falls back to `normal`.
    const CString& format = hundredths < 0 ? NegativeListCurrencyFormat : PositiveListCurrencyFormat;
    const int mark = format.Find('#');
    if (mark < 0) return normal;
    const CString colourName = format.Mid(mark + 1);
    for (const CFormatColour& colour : kFormatColours)
        if (colourName.CompareNoCase(colour.name) == 0) return colour.colour;
    return normal;
}
