/*
 * Exchanges a currency format with a drop-down list by way of its row number. The display texts
 * are built only while the list is empty, and ExchangeFormatRows then fills the list and maps
 * between row and format. Rows and formats therefore have to share one order, and a list filled
 * once keeps its texts on later exchanges.
 */
#include "ui/values/gui/CurrencyFormatCombo.h"

#include "platform/gui/DataExchange.h"
#include "ui/controls/gui/MyComboBox.h"
#include "values/CurrencyAmount.h"
#include "values/CurrencyFormats.h"

namespace {

constexpr double kFormatExampleAmount = 1234567.89;

// Fills the list once, then selects the member's format (the first row when it is not listed) or
// reads the chosen row's format back.
void ExchangeFormatRows(CDataExchange* pDX, int nId, CMyComboBox& combo, const CStringArray& formats,
                        const CStringArray& rows, CString& format)
{
    if (combo.GetCount() == 0) {
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            combo.AddString(rows[i]);
    }
    // Without a match row 0 stays selected; if a format is listed twice, the later row wins.
    int index = 0;
    for (INT_PTR i = 0; i < formats.GetSize(); ++i)
        if (formats[i] == format) index = int(i);
    DDX_CBIndex(pDX, nId, index);
    // On saving, index is -1 when no row is chosen, and the member then keeps its format.
    if (pDX->m_bSaveAndValidate && index >= 0 && index < formats.GetSize()) format = formats[index];
}

} // namespace

void DDX_CurrencyFormatCombo(CDataExchange* pDX, int nId, CMyComboBox& combo, const CStringArray& formats,
                             BOOL negative, CString& format)
{
    CStringArray rows;
    if (combo.GetCount() == 0) {
        const CCurrencySettings settings = PreferredCurrencySettings();
        CCurrencyAmount example;
        example.FromDouble(negative ? -kFormatExampleAmount : kFormatExampleAmount);
        example.m_bHasValue = TRUE;
        for (INT_PTR i = 0; i < formats.GetSize(); ++i)
            rows.Add(FormatDisplayText(formats[i], settings) + ", e.g. " +
                     example.Format(formats[i], formats[i], settings));
    }
    ExchangeFormatRows(pDX, nId, combo, formats, rows, format);
}
