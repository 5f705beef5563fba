/*
 * Keeps the Default Logo page's controls, its two previews and its fields in step. After the base
 * class's OnInitDialog the previews are placed, filled and enabled; from then on, clicks on the
 * two boxes and changes of the text drive them. m_bLoading holds back the enabling until
 * everything is in place.
 */
#include "ui/prefs/PrefsLogoPage.h"

#include "persist/PreferenceValues.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/asks.h"
#include "resources/preferences.h"
#include "ui/prefs/Preferences.h"

BEGIN_MESSAGE_MAP(CPrefsLogoPage, CSettingsPage)
ON_BN_CLICKED(IDC_PREF_LOGO_IS_PATH, &CPrefsLogoPage::UpdateEnabling)
ON_BN_CLICKED(IDC_PREF_LOGO_IS_TEXT, &CPrefsLogoPage::UpdateEnabling)
ON_EN_CHANGE(IDC_PREF_LOGO_TEXT, &CPrefsLogoPage::OnTextChange)
END_MESSAGE_MAP()

namespace {

constexpr int kLogoLongestText = 32767;

} // namespace

CPrefsLogoPage::CPrefsLogoPage() : CSettingsPage(IDD_PREFS_LOGO)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
    m_text.m_nExpandDialog = IDD_EDIT_TEXT;
}

BOOL CPrefsLogoPage::OnInitDialog()
{
    m_bLoading = TRUE;
    const BOOL result = CSettingsPage::OnInitDialog();
    CWnd* frame = GetDlgItem(IDC_PREF_LOGO_PREVIEW);
    // The page works without a picture preview: with no factory installed or no frame in the
    // dialog, m_preview stays null and later code tests for it.
    if (LogoPreviewFactory factory = GetLogoPreviewFactory(); factory && frame) {
        CRect rect;
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        m_preview = factory(this, rect, "logoimage");
    }
    m_textView.PlaceOver(this, IDC_PREF_LOGO_TEXT_PREVIEW);
    // The view has just been placed, so the text already in the edit is handed to it here.
    OnTextChange();
    m_bLoading = FALSE;
    // The flag must be cleared first, or this call would return at once.
    UpdateEnabling();
    if (m_preview) {
        // Only a plain pointer is passed; m_preview keeps ownership.
        m_picture.m_pPreview = m_preview.get();
        m_picture.UpdatePreview(TRUE);
    }
    return result;
}

void CPrefsLogoPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PREF_LOGO_IS_TEXT, m_nDefaultLogoIsText);
    // Exchanged before the path, because on saving this box decides whether the picture has to
    // exist.
    DDX_Check(pDX, IDC_PREF_LOGO_IS_PATH, m_nDefaultLogoIsPath);
    DDX_Control(pDX, IDC_PREF_LOGO_TEXT, m_text);
    DDX_Control(pDX, IDC_PREF_LOGO_PATH, m_picture);
    DDX_BrowseButton(
        pDX, IDC_PREF_LOGO_PATH, m_pictureButton,
        "This is the picture that will be used as the default logo in documents such as pedigrees.", TRUE,
        "Default Logo Picture", nullptr, DefaultPictureFolder, kFileTypePicture, nullptr,
        kBrowseOpenExisting);
    // A picture named without a folder is looked for in the picture search folders.
    DdxPicturePath(pDX, IDC_PREF_LOGO_PATH, m_strDefaultLogoPath,
                   pDX->m_bSaveAndValidate && m_nDefaultLogoIsPath ? DDX_PATH_MUST_EXIST | DDX_PATH_PLAIN_FILE
                                                                   : 0,
                   "file");
    DdxTextEx(pDX, IDC_PREF_LOGO_TEXT, m_strDefaultLogoText, 0, kLogoLongestText, FALSE, FALSE);
}

void CPrefsLogoPage::UpdateEnabling()
{
    if (m_bLoading) return;
    // The boxes are read directly, since the fields hold their state only as of the last exchange.
    const BOOL picture = IsDlgButtonChecked(IDC_PREF_LOGO_IS_PATH);
    // Once attached, the browse button switches its partners too; before that the edit is switched
    // alone.
    if (m_pictureButton.GetSafeHwnd())
        m_pictureButton.EnableWithPartners(picture);
    else
        m_picture.EnableWindow(picture);
    if (CWnd* frame = GetDlgItem(IDC_PREF_LOGO_PREVIEW)) frame->EnableWindow(picture);
    if (m_preview && m_preview->GetWindow()) m_preview->GetWindow()->EnableWindow(picture);
    const BOOL text = IsDlgButtonChecked(IDC_PREF_LOGO_IS_TEXT);
    m_text.EnableWindow(text);
    if (m_textView.GetSafeHwnd()) {
        m_textView.EnableWindow(text);
        m_textView.Invalidate(TRUE);
    }
}

void CPrefsLogoPage::OnTextChange()
{
    CString markup;
    m_text.GetWindowText(markup);
    m_textView.SetMarkup(markup);
}
