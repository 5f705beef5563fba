/*
 * Exchanges the Currency page's ten format lists, its symbols and the grouping count with the
 * fields the page inherits. Control ids, combo boxes and format fields are three parallel arrays
 * that share one index. ExchangePreferences, set as the callback, moves those fields to and from
 * the preferences.
 */
#include "ui/prefs/PrefsCurrencyPage.h"

#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/values/gui/CurrencyFormatCombo.h"
#include "ui/prefs/Preferences.h"
#include "ui/prefs/PrefsExchange.h"
#include "values/CurrencyFormats.h"

namespace {

// Positive and negative formats alternate, and the exchange takes the sign from the index: 3 is
// odd, so it is the negative list format. An entry moved here must move in the formats array of
// DoDataExchange too.
const int kFormatComboIds[10] = {
    IDC_PREF_POSITIVE_ENTRY_FORMAT,  IDC_PREF_NEGATIVE_ENTRY_FORMAT,  IDC_PREF_POSITIVE_LIST_FORMAT,
    IDC_PREF_NEGATIVE_LIST_FORMAT,   IDC_PREF_POSITIVE_OUTPUT_FORMAT, IDC_PREF_NEGATIVE_OUTPUT_FORMAT,
    IDC_PREF_POSITIVE_EXPORT_FORMAT, IDC_PREF_NEGATIVE_EXPORT_FORMAT, IDC_PREF_POSITIVE_IMPORT_FORMAT,
    IDC_PREF_NEGATIVE_IMPORT_FORMAT,
};

} // namespace

CPrefsCurrencyPage::CPrefsCurrencyPage() : CSettingsPage(IDD_PREFS_CURRENCY)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
}

BOOL CPrefsCurrencyPage::OnInitDialog()
{
    m_bLoading = TRUE;
    const BOOL result = CSettingsPage::OnInitDialog();
    m_bLoading = FALSE;
    return result;
}

void CPrefsCurrencyPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    for (int i = 0; i < 10; ++i)
        DDX_ComboCtrl(pDX, kFormatComboIds[i], m_formats[i]);
    // Comes before the format combos are exchanged, since they take their choices from these
    // lists.
    InitCurrencyFormatLists();
    CString* const formats[10] = {
        &m_strPositiveDataEntryCurrencyFormat,  &m_strNegativeDataEntryCurrencyFormat,
        &m_strPositiveListCurrencyFormat,       &m_strNegativeListCurrencyFormat,
        &m_strPositiveOutputCurrencyFormat,     &m_strNegativeOutputCurrencyFormat,
        &m_strPositiveExportCurrencyFormat,     &m_strNegativeExportCurrencyFormat,
        &m_strPositiveImportTextCurrencyFormat, &m_strNegativeImportTextCurrencyFormat,
    };
    for (int i = 0; i < 10; ++i) {
        const BOOL negative = i % 2;
        DDX_CurrencyFormatCombo(pDX, kFormatComboIds[i], m_formats[i],
                                negative ? GetNegativeCurrencyFormats() : GetPositiveCurrencyFormats(),
                                negative, *formats[i]);
    }
    DDX_Text(pDX, IDC_PREF_CURRENCY_SYMBOL, m_strCurrencySymbol);
    DDX_Text(pDX, IDC_PREF_GROUP_SYMBOL, m_strCurrencyGroupSymbol);
    DDX_Text(pDX, IDC_PREF_DECIMAL_SYMBOL, m_strCurrencyFractionalSymbol);
    DdxSpinInt(pDX, IDC_PREF_GROUP_DIGITS, m_nCurrencyGroupDigitsCount, 2, 5);
}
