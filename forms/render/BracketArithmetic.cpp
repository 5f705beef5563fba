// The "a" command of the bracket markup: sums and products of currency amounts, numbers and whole
// numbers. Number results are formatted into a growing text, so no magnitude is cut or overruns.
#include "forms/render/BracketMarkup.h"
#include "forms/render/BracketMarkupParts.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"
#include "text/Split.h"
#include "values/CurrencyAmount.h"

#include <cmath>

namespace {

// The kind decides how the items are read, which accumulator they go into and how the result is
// printed. The letters come in pairs: "c" and "d" for currency, "f" and "g" for numbers, "n" and
// "o" for whole numbers.
enum class EAmountKind
{
    kCurrency,
    kNumber,
    kWhole,
};

// An item as a currency amount: in the output formats, else as a decimal or whole number.
BOOL ReadAmount(const CString& item, CCurrencyAmount& amount)
{
    // The output currency formats are tried first and plain numbers are the fallback. An item that
    // none of the readers takes gives FALSE, and the caller then leaves it out of the result.
    if (amount.Parse(item, PositiveOutputCurrencyFormat, NegativeOutputCurrencyFormat,
                     PreferredCurrencySettings()))
        return TRUE;
    double number = 0.0;
    int whole = 0;
    if (ParseDouble(item, number)) {
        amount.FromDouble(number);
    } else if (ParseInt(item, whole)) {
        amount.FromDouble(double(whole));
    } else {
        return FALSE;
    }
    amount.m_bHasValue = TRUE;
    return TRUE;
}

} // namespace

namespace bracket_markup {

// For "[asn1 2 3]" the prefix is empty and the rest is "sn1 2 3": "s" asks for a sum, "n" for
// whole numbers, the items are 1, 2 and 3, and the result is "6". An unknown operation or kind
// letter gives an empty text.
CString EvalArithmetic(const CString& prefix, const CString& rest)
{
    if (rest.GetLength() < 2 || (rest[0] != 's' && rest[0] != 'p')) return CString();
    const BOOL product = rest[0] == 'p';
    const char kindLetter = rest[1];
    EAmountKind kind;
    switch (kindLetter) {
    case 'c':
    case 'd':
        kind = EAmountKind::kCurrency;
        break;
    case 'f':
    case 'g':
        kind = EAmountKind::kNumber;
        break;
    case 'n':
    case 'o':
        kind = EAmountKind::kWhole;
        break;
    default:
        return CString();
    }
    // The second letter of each pair prints a zero result. With the first, zero gives an empty
    // text, which lets an enclosing "e" construct fall back to its empty-text.
    const BOOL printZero = kindLetter == 'd' || kindLetter == 'g' || kindLetter == 'o';
    const char separator = prefix.IsEmpty() ? ' ' : prefix[0];
    CStringArray items;
    // Expansion comes before the split, so a single nested construct can supply several items.
    SplitStringAt(ExpandBracketMarkup(rest.Mid(2)), items, separator, separator == ' ' ? 0 : SplitTrim);

    CCurrencyAmount money;
    money.m_bHasValue = TRUE;
    double number = 0.0;
    // Wider than the int items, so that a sum may pass the limit of int.
    long long whole = 0;
    double wholeProduct = 0.0;
    if (!product) {
        // An unreadable item is passed over and the others still count.
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            CCurrencyAmount amount;
            double value = 0.0;
            int integer = 0;
            if (kind == EAmountKind::kCurrency && ReadAmount(items[i], amount)) money.Add(amount);
            if (kind == EAmountKind::kNumber && ParseDouble(items[i], value)) number += value;
            if (kind == EAmountKind::kWhole && ParseInt(items[i], integer)) whole += integer;
        }
        wholeProduct = double(whole);
    } else if (double factor = 0.0; items.GetSize() == 2 && ParseDouble(items[0], factor)) {
        // A product takes exactly two items, and the first is read as a plain number even for
        // currency. Otherwise nothing is assigned and the result stays zero.
        CCurrencyAmount amount;
        double value = 0.0;
        int integer = 0;
        if (kind == EAmountKind::kCurrency && ReadAmount(items[1], amount))
            money.FromDouble(amount.ToDouble() * factor);
        if (kind == EAmountKind::kNumber && ParseDouble(items[1], value)) number = value * factor;
        if (kind == EAmountKind::kWhole && ParseInt(items[1], integer)) wholeProduct = integer * factor + 0.5;
    }

    switch (kind) {
    case EAmountKind::kCurrency:
        if (money.ToDouble() == 0.0 && !printZero) return CString();
        return money.Format(PositiveOutputCurrencyFormat, NegativeOutputCurrencyFormat,
                            PreferredCurrencySettings());
    case EAmountKind::kNumber:
        // Sums of binary fractions can miss zero by a tiny amount, hence a small bound instead of
        // a test for equality.
        if (std::fabs(number) < 0.00001 && !printZero) return CString();
        return FormatFixedPoint(number, 0);
    case EAmountKind::kWhole:
        // Zero is tested after truncation, on the value that would be printed: 0.7 counts as zero
        // here.
        if (std::trunc(wholeProduct) == 0.0 && !printZero) return CString();
        // Truncated toward zero and printed in full, whatever the magnitude; + 0.0 drops a negative zero.
        return FormatFixedPoint(std::trunc(wholeProduct) + 0.0, 0);
    }
    return CString();
}

} // namespace bracket_markup
