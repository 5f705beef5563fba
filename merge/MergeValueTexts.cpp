/*
 * Formats amounts, dates and numbers into the texts a merge item prints.
 */
#include "merge/MergeValueTexts.h"

#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"
#include "text/NumberText.h"

CString MergeAmountText(const CCurrencyAmount& amount, const CString& positiveFormat,
                        const CString& negativeFormat, BOOL showZero)
{
    const BOOL zero = amount.GetWholeUnits() == 0 && amount.GetHundredths() == 0;
    // An amount without a value stays empty even when zero is shown.
    if (!amount.m_bHasValue || (zero && !showZero)) return "";
    return amount.Format(positiveFormat, negativeFormat, PreferredCurrencySettings());
}

CString MergeDateText(const CPartialDate& date, const CString& format)
{
    CPartialDate today;
    // Today is read on each call, so the same date can print differently on another day.
    today.SetToday();
    return date.Format(format, today.m_nYear, today.m_nMonth, today.m_nDay);
}

CString MergeNumberText(int number, int minDigits)
{
    return IntToString(number, minDigits > 0 ? minDigits : -1);
}
