/*
 * Fills the format combos of the output pages and exchanges the chosen formats. Each function
 * prepares the lists first and only then hands them to the exchange routine, in both directions,
 * so a page need not have set them up beforehand.
 */
#include "merge/gui/OutputFormatExchange.h"

#include "ui/values/gui/CurrencyFormatCombo.h"
#include "platform/gui/DataExchange.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/values/gui/DateExchange.h"
#include "values/CurrencyFormats.h"
#include "values/DateFormatLists.h"

void ExchangeOutputDateFormat(CDataExchange* pDX, int nIDC, CString& format)
{
    BuildDateFormatLists();
    const CDateFormatLists& lists = GetDateFormatLists();
    DDX_DateFormatCombo(pDX, nIDC, format, lists.m_displayFormats, lists.m_displayLabels);
}

void ExchangeOutputCurrencyFormats(CDataExchange* pDX, int positiveId, CMyComboBox& positiveCombo,
                                   CString& positiveFormat, int negativeId, CMyComboBox& negativeCombo,
                                   CString& negativeFormat)
{
    InitCurrencyFormatLists();
    // Both combos are tied to their controls before either format is exchanged, since the format
    // exchange is handed the combo object as well as the id.
    DDX_ComboCtrl(pDX, positiveId, positiveCombo);
    DDX_ComboCtrl(pDX, negativeId, negativeCombo);
    DDX_CurrencyFormatCombo(pDX, positiveId, positiveCombo, GetPositiveCurrencyFormats(), FALSE,
                            positiveFormat);
    DDX_CurrencyFormatCombo(pDX, negativeId, negativeCombo, GetNegativeCurrencyFormats(), TRUE,
                            negativeFormat);
}
