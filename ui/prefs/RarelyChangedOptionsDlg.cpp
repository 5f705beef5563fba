/*
 * Carries the seldom changed options between the dialog's controls and the inherited fields in a
 * single exchange routine. The same calls run both ways: they fill the controls as the dialog
 * opens and read them back on OK. Each number is tied to its range in the call that exchanges it.
 */
#include "ui/prefs/RarelyChangedOptionsDlg.h"

#include "persist/PreferenceValues.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "ui/prefs/PrefsExchange.h"

namespace {

constexpr int kLongestText = 32767;

} // namespace

CRarelyChangedOptionsDlg::CRarelyChangedOptionsDlg(CWnd* pParent)
    : CMyDialog(IDD_RARELY_CHANGED_OPTIONS, pParent)
{
}

void CRarelyChangedOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PREF_ALTERNATE_PICTURE_RENDERING, m_nUseAlternatePictureRendering);
    // Where the dialog has no such control the exchange is skipped, and m_nBackupCount keeps the
    // value it came with.
    if (GetDlgItem(IDC_PREF_BACKUP_COUNT)) DdxSpinInt(pDX, IDC_PREF_BACKUP_COUNT, m_nBackupCount, 1, 9);
    DDX_Check(pDX, IDC_PREF_LOAD_LAST_FILE, m_nLoadLastFile);
    DdxSpinInt(pDX, IDC_PREF_AUTO_SAVE_MINUTES, m_nAutoSaveMinutes, 0, 60);
    DDX_Check(pDX, IDC_PREF_COALESCE_SPACES, m_nCoalesceMultipleSpaces);
    DdxRangeInt(pDX, IDC_PREF_MAX_CACHE_SIZE, m_nMaxCacheSize, 0, 250);
    DDX_Check(pDX, IDC_PREF_MAINTAIN_HISTORY, m_nMaintainHistoryField);
    DdxSpinInt(pDX, IDC_PREF_MIN_GEN_GAP, m_nMinGenGap, 0, 2400);
    DdxSpinInt(pDX, IDC_PREF_MAX_GEN_GAP, m_nMaxGenGap, 0, 2400);
    DDX_Check(pDX, IDC_PREF_TAX_IS_VAT, m_nTaxIsVAT);
    DDX_Check(pDX, IDC_PREF_GUID_NAMES, m_nUseAnimalNameGUIDMode);
    DDX_Check(pDX, IDC_PREF_ASSUMED_GENOTYPES, m_nDisplayAssumedGenotypes);
    DdxText(pDX, IDC_PREF_MISSING_AS, m_strDefaultMissingAs, 0, kLongestText);
    // Tested after DdxText has read the edit, and not as the dialog opens. The comparison is with
    // DefaultMissingAs, which this routine leaves as it is.
    if (pDX->m_bSaveAndValidate && m_strDefaultMissingAs != DefaultMissingAs)
        ShowPreferenceNotice(
            "You will need to restart ~AppName~ in order for the change to the default 'Missing "
            "Ancestor' field to take effect.");
}
