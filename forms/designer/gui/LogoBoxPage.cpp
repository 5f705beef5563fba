#include "forms/designer/gui/LogoBoxPage.h"

#include "persist/PreferenceValues.h"
#include "ui/exchange/PathExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/form_boxes.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CLogoBoxPage, CPropertyPage)
ON_BN_CLICKED(IDC_LOGO_DEFAULT, &CLogoBoxPage::UpdateEnabling)
ON_BN_CLICKED(IDC_LOGO_OTHER_PICTURE, &CLogoBoxPage::UpdateEnabling)
ON_BN_CLICKED(IDC_LOGO_CUSTOM, &CLogoBoxPage::UpdateEnabling)
END_MESSAGE_MAP()

CLogoBoxPage::CLogoBoxPage() : CPropertyPage(IDD_LOGO_BOX_PAGE) {}

BOOL CLogoBoxPage::OnInitDialog()
{
    m_busy = TRUE;
    const BOOL result = CPropertyPage::OnInitDialog();
    m_busy = FALSE;
    UpdateEnabling();
    return result;
}

void CLogoBoxPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_spec.m_logoMode =
        std::clamp(m_spec.m_logoMode, int(CLogoSpec::kDefaultLogo), int(CLogoSpec::kCustomLogo));
    DDX_Radio(pDX, IDC_LOGO_DEFAULT, m_spec.m_logoMode);
    m_controls.Exchange(m_spec.m_customAreas, m_pDatabase, pDX);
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
    m_controls.Enable(*this, IsDlgButtonChecked(IDC_LOGO_CUSTOM));
}

BOOL ApplyLogoBoxPage(CLogoBox& box, const CLogoBoxPage& page)
{
    return box.ApplyLogoSpec(page.m_spec);
}
