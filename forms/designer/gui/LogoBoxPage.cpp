#include "forms/designer/gui/LogoBoxPage.h"

#include "forms/render/DefaultTextStyles.h"
#include "persist/PreferenceValues.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "resources/asks.h"
#include "resources/form_boxes.h"
#include "resources/text_areas.h"
#include "text/ShellValues.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CLogoBoxPage, CPropertyPage)
ON_BN_CLICKED(IDC_LOGO_DEFAULT, &CLogoBoxPage::UpdateEnabling)
ON_BN_CLICKED(IDC_LOGO_OTHER_PICTURE, &CLogoBoxPage::UpdateEnabling)
ON_BN_CLICKED(IDC_LOGO_CUSTOM, &CLogoBoxPage::UpdateEnabling)
END_MESSAGE_MAP()

namespace {

constexpr int kAreaTextLongest = 32767;

// The controls of each area, in area order (centre, north, south, east, west, north-east, north-west,
// south-east, south-west).
constexpr int kAreaTextIds[kTextAreaCount] = {IDC_AREA_TEXT_C,  IDC_AREA_TEXT_N,  IDC_AREA_TEXT_S,
                                              IDC_AREA_TEXT_E,  IDC_AREA_TEXT_W,  IDC_AREA_TEXT_NE,
                                              IDC_AREA_TEXT_NW, IDC_AREA_TEXT_SE, IDC_AREA_TEXT_SW};
constexpr int kAreaJustifyIds[kTextAreaCount] = {
    IDC_AREA_JUSTIFY_C,  IDC_AREA_JUSTIFY_N,  IDC_AREA_JUSTIFY_S,  IDC_AREA_JUSTIFY_E, IDC_AREA_JUSTIFY_W,
    IDC_AREA_JUSTIFY_NE, IDC_AREA_JUSTIFY_NW, IDC_AREA_JUSTIFY_SE, IDC_AREA_JUSTIFY_SW};
constexpr int kAreaStyleIds[kTextAreaCount] = {IDC_AREA_STYLE_C,  IDC_AREA_STYLE_N,  IDC_AREA_STYLE_S,
                                               IDC_AREA_STYLE_E,  IDC_AREA_STYLE_W,  IDC_AREA_STYLE_NE,
                                               IDC_AREA_STYLE_NW, IDC_AREA_STYLE_SE, IDC_AREA_STYLE_SW};
constexpr int kAreaStyleButtonIds[kTextAreaCount] = {
    IDC_AREA_STYLES_C,  IDC_AREA_STYLES_N,  IDC_AREA_STYLES_S,  IDC_AREA_STYLES_E, IDC_AREA_STYLES_W,
    IDC_AREA_STYLES_NE, IDC_AREA_STYLES_NW, IDC_AREA_STYLES_SE, IDC_AREA_STYLES_SW};
constexpr int kCompassLabelIds[] = {IDC_AREA_LABEL_N, IDC_AREA_LABEL_S, IDC_AREA_LABEL_W, IDC_AREA_LABEL_E};

} // namespace

CLogoBoxPage::CLogoBoxPage() : CPropertyPage(IDD_LOGO_BOX_PAGE)
{
    GetDefaultTextStyleNames(m_styleNames);
    for (CMyEdit& edit : m_areaEdits)
        edit.m_nExpandDialog = IDD_EDIT_TEXT;
}

BOOL CLogoBoxPage::OnInitDialog()
{
    m_busy = TRUE;
    FillAreaLists();
    const BOOL result = CPropertyPage::OnInitDialog();
    m_busy = FALSE;
    UpdateEnabling();
    return result;
}

void CLogoBoxPage::FillAreaLists()
{
    CString justifications;
    justifications.LoadString(AmericanEnglish ? IDS_AREA_JUSTIFICATIONS_US : IDS_AREA_JUSTIFICATIONS_UK);
    for (int area = 0; area < kTextAreaCount; ++area) {
        auto* justify = static_cast<CComboBox*>(GetDlgItem(kAreaJustifyIds[area]));
        auto* style = static_cast<CComboBox*>(GetDlgItem(kAreaStyleIds[area]));
        if (!justify || !style) continue;
        int start = 0;
        for (int comma = justifications.Find(','); start <= justifications.GetLength();
             comma = justifications.Find(',', start)) {
            const int end = comma < 0 ? justifications.GetLength() : comma;
            justify->AddString(justifications.Mid(start, end - start));
            start = end + 1;
        }
        for (INT_PTR i = 0; i < m_styleNames.GetSize(); ++i)
            style->AddString(m_styleNames[i]);
        // A style the form no longer has still shows as the area's.
        const CString& areaStyle = m_spec.m_customAreas.m_styleNames[area];
        if (!areaStyle.IsEmpty() && style->FindStringExact(-1, areaStyle) < 0) style->AddString(areaStyle);
    }
}

void CLogoBoxPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_spec.m_logoMode =
        std::clamp(m_spec.m_logoMode, int(CLogoSpec::kDefaultLogo), int(CLogoSpec::kCustomLogo));
    DDX_Radio(pDX, IDC_LOGO_DEFAULT, m_spec.m_logoMode);
    CTextAreas& areas = m_spec.m_customAreas;
    for (int area = 0; area < kTextAreaCount; ++area) {
        DDX_Control(pDX, kAreaTextIds[area], m_areaEdits[area]);
        DdxTextEx(pDX, kAreaTextIds[area], areas.m_texts[area], 0, kAreaTextLongest, FALSE, FALSE);
        DDX_CBIndex(pDX, kAreaJustifyIds[area], areas.m_justifications[area]);
        DDX_CBStringExact(pDX, kAreaStyleIds[area], areas.m_styleNames[area]);
    }
    DDX_BrowseButton(pDX, IDC_LOGO_PICTURE_PATH, m_pictureButton,
                     "This is the name of a picture file that is to be used as the logo.", TRUE,
                     "Logo Picture", nullptr, DefaultPictureFolder, kFileTypePicture, nullptr,
                     kBrowseOpenExisting);
    DWORD checks = 0;
    if (pDX->m_bSaveAndValidate)
        checks = m_spec.m_logoMode == CLogoSpec::kOtherPicture ? DDX_PATH_MUST_EXIST | DDX_PATH_PLAIN_FILE
                                                               : DDX_PATH_PLAIN_FILE;
    // A picture named without a folder is looked for in the picture search folders.
    DdxPicturePath(pDX, IDC_LOGO_PICTURE_PATH, m_spec.m_picturePath, checks, "file");
}

void CLogoBoxPage::UpdateEnabling()
{
    if (m_busy) return;
    const BOOL picture = IsDlgButtonChecked(IDC_LOGO_OTHER_PICTURE);
    if (m_pictureButton.GetSafeHwnd())
        m_pictureButton.EnableWithPartners(picture);
    else if (CWnd* path = GetDlgItem(IDC_LOGO_PICTURE_PATH))
        path->EnableWindow(picture);
    const BOOL custom = IsDlgButtonChecked(IDC_LOGO_CUSTOM);
    for (const int* ids : {kAreaTextIds, kAreaJustifyIds, kAreaStyleIds, kAreaStyleButtonIds})
        for (int area = 0; area < kTextAreaCount; ++area)
            if (CWnd* control = GetDlgItem(ids[area])) control->EnableWindow(custom);
    for (int id : kCompassLabelIds)
        if (CWnd* label = GetDlgItem(id)) label->EnableWindow(custom);
}

BOOL ApplyLogoBoxPage(CLogoBox& box, const CLogoBoxPage& page)
{
    return box.ApplyLogoSpec(page.m_spec);
}
