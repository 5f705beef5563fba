/*
 * Exchanges the entry options, picture folder, country, registry and automatic name with the
 * fields the page inherits. Two buttons open dialogs that work on copies of other inherited
 * fields, and the copies are taken back only on OK. Those changes then sit in the page until
 * ExchangePreferences, its callback, copies them to the preferences.
 */
#include "ui/prefs/PrefsMiscPage.h"

#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"
#include "persist/CommaText.h"
#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "ui/prefs/Preferences.h"
#include "ui/prefs/PrefsExchange.h"
#include "ui/config/gui/ListEntriesDlg.h"
#include "ui/prefs/RarelyChangedOptionsDlg.h"

BEGIN_MESSAGE_MAP(CPrefsMiscPage, CSettingsPage)
ON_BN_CLICKED(IDC_PREF_RARELY_CHANGED, &CPrefsMiscPage::OnRarelyChangedOptions)
ON_BN_CLICKED(IDC_PREF_OWN_NAMES, &CPrefsMiscPage::OnYourNames)
END_MESSAGE_MAP()

namespace {

constexpr int kMiscLongestText = 32767;

} // namespace

CPrefsMiscPage::CPrefsMiscPage() : CSettingsPage(IDD_PREFS_MISC)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
}

BOOL CPrefsMiscPage::OnInitDialog()
{
    m_bLoading = TRUE;
    const BOOL result = CSettingsPage::OnInitDialog();
    m_bLoading = FALSE;
    return result;
}

void CPrefsMiscPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PREF_AUTO_DETECT_REGISTRY, m_nAutoDetectRegistry);
    DDX_Check(pDX, IDC_PREF_UPDATE_BREEDS, m_nUpdateBreedDatabaseDuringAnimalEntry);
    DDX_Check(pDX, IDC_PREF_UPDATE_BREED_LISTS, m_nUpdateBreedDatabaseListsDuringAnimalEntry);
    DDX_Check(pDX, IDC_PREF_VERIFY_GENETICS, m_nVerifyGeneticsDuringAnimalEntry);
    // These boxes offer the advanced sheets while the fields say simplified, so the value is
    // inverted: a field of 1 shows as an empty box.
    DdxCheckInverted(pDX, IDC_PREF_ADVANCED_ANIMALS, m_nUseSimplifiedAnimalEntSheet);
    DdxCheckInverted(pDX, IDC_PREF_ADVANCED_CONTACTS, m_nUseSimplifiedContactEntSheet);
    DdxCheckInverted(pDX, IDC_PREF_ADVANCED_SHOWS, m_nUseSimplifiedShowingEntSheet);
    DDX_Check(pDX, IDC_PREF_ASSUME_BREEDER_IS_OWNER, m_nAssumeBreederIsOwnerWhenAutoSettingBreeder);
    DDX_Check(pDX, IDC_PREF_MASK_FIELDS, m_nMaskFieldsEnabled);
    DdxSpinInt(pDX, IDC_PREF_GESTATION_DAYS, m_nDefaultDaysGestation, 0, 1000);
    DdxSpinInt(pDX, IDC_PREF_READY_WHEN_DAYS, m_nDefaultDaysReadyWhen, 0, 1000);
    DDX_FolderButton(pDX, IDC_PREF_PICTURE_FOLDER, m_pictureFolderButton,
                     "This is the folder (directory) in which ~AppName~ will search for pictures when a full "
                     "filename is not given.");
    // An empty folder is allowed. On saving, the text in the edit decides: blanks alone trim to
    // nothing and give no path flags, while a typed name must be an existing folder. On loading
    // the lambda is not run.
    const BOOL given = !pDX->m_bSaveAndValidate || [&] {
        CString text;
        GetDlgItemText(IDC_PREF_PICTURE_FOLDER, text);
        text.Trim();
        return !text.IsEmpty();
    }();
    DdxPath(pDX, IDC_PREF_PICTURE_FOLDER, m_strDefaultPictureFolder, 0, nullptr,
            given ? DDX_PATH_FOLDER | DDX_PATH_MUST_EXIST : 0, "Default Picture Folder");
    DdxText(pDX, IDC_PREF_DEFAULT_COUNTRY, m_strDefaultCountry, 0, kMiscLongestText);
    DdxText(pDX, IDC_PREF_DEFAULT_REGISTRY, m_strDefaultRegistry, 0, kMiscLongestText);
    DdxText(pDX, IDC_PREF_NEXT_AUTO_NAME, m_strNextAutoName, 3, kMiscLongestText);
}

void CPrefsMiscPage::OnRarelyChangedOptions()
{
    CRarelyChangedOptionsDlg dialog(GetParent());
    // The cast to the shared base copies just that group of fields into the dialog, and back the
    // same way on OK.
    static_cast<CRarelyChangedFields&>(dialog) = *this;
    if (dialog.DoModal() == IDOK) static_cast<CRarelyChangedFields&>(*this) = dialog;
}

void CPrefsMiscPage::OnYourNames()
{
    CListEntriesDlg dialog(IDD_OWN_NAMES, GetParent());
    dialog.m_strSingular = "name";
    dialog.m_strPlural = "names";
    // The names are kept as one encoded string; the dialog edits them as a list. Cancel leaves the
    // string unchanged.
    DecodeStringList(m_strOwnNames, dialog.m_entries);
    if (dialog.DoModal() == IDOK) m_strOwnNames = EncodeStringList(dialog.m_entries);
}
