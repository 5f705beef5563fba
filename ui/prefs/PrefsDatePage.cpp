/*
 * Exchanges four date formats, one combo box each, with fields that ExchangePreferences copies
 * from and to the preferences. Each purpose has its own pair of formats and labels, so a combo
 * must be given both arrays of the same purpose.
 */
#include "ui/prefs/PrefsDatePage.h"

#include "resources/preferences.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/prefs/Preferences.h"
#include "values/DateFormatLists.h"
#include "ui/values/gui/DateExchange.h"

CPrefsDatePage::CPrefsDatePage() : CSettingsPage(IDD_PREFS_DATE)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
}

BOOL CPrefsDatePage::OnInitDialog()
{
    m_bLoading = TRUE;
    const BOOL result = CSettingsPage::OnInitDialog();
    m_bLoading = FALSE;
    return result;
}

void CPrefsDatePage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    DDX_ComboCtrl(pDX, IDC_PREF_ENTRY_DATE_FORMAT, m_entry);
    DDX_ComboCtrl(pDX, IDC_PREF_OUTPUT_DATE_FORMAT, m_output);
    DDX_ComboCtrl(pDX, IDC_PREF_EXPORT_DATE_FORMAT, m_export);
    DDX_ComboCtrl(pDX, IDC_PREF_IMPORT_DATE_FORMAT, m_import);
    // Has to precede GetDateFormatLists, whose result is held by reference and read by the four
    // calls below.
    BuildDateFormatLists();
    const CDateFormatLists& lists = GetDateFormatLists();
    DDX_DateFormatCombo(pDX, IDC_PREF_ENTRY_DATE_FORMAT, m_strDataEntryDateFormat, lists.m_entryFormats,
                        lists.m_entryLabels);
    DDX_DateFormatCombo(pDX, IDC_PREF_OUTPUT_DATE_FORMAT, m_strOutputDateFormat, lists.m_displayFormats,
                        lists.m_displayLabels);
    DDX_DateFormatCombo(pDX, IDC_PREF_EXPORT_DATE_FORMAT, m_strExportDateFormat, lists.m_exportFormats,
                        lists.m_exportLabels);
    DDX_DateFormatCombo(pDX, IDC_PREF_IMPORT_DATE_FORMAT, m_strImportTextDateFormat, lists.m_importFormats,
                        lists.m_importLabels);
}
