#include "tools/dialogshot/FormBoxPages.h"

#include "forms/designer/gui/LogoBoxPage.h"
#include "forms/designer/gui/PictureBoxPage.h"
#include "platform/gui/PropertySheet.h"
#include "resources/form_boxes.h"

namespace {

// A sheet that owns its one page.
template <class Page> class COwnPageSheet : public CPropertySheet
{
public:
    explicit COwnPageSheet(LPCTSTR caption) : CPropertySheet(caption) { AddPage(&m_page); }

    Page m_page;
};

std::unique_ptr<CPropertySheet> PictureSheet()
{
    auto sheet = std::make_unique<COwnPageSheet<CPictureBoxPage>>("Picture Box Properties");
    CPictureBox box;
    box.m_pictureSpec.m_pictureNumber = 2;
    box.m_pictureSpec.m_label = "Sire: <ShortTitledName>";
    sheet->m_page.SetBoxSettings(box);
    return sheet;
}

std::unique_ptr<CPropertySheet> LogoSheet()
{
    auto sheet = std::make_unique<COwnPageSheet<CLogoBoxPage>>("Logo Box Properties");
    CLogoSpec& logo = sheet->m_page.m_spec;
    logo.m_logoMode = CLogoSpec::kCustomLogo;
    logo.m_customAreas.SetArea(0, "Logo", "Hillcrest Cavies");
    logo.m_customAreas.SetArea(2, "Default", "Est. 1998");
    logo.m_customAreas.SetArea(5, "Default", "{plogos\\rosette.jpg}");
    return sheet;
}

} // namespace

std::unique_ptr<CPropertySheet> MakeFormBoxSheet(int nPageId)
{
    if (nPageId == IDD_PICTURE_BOX_PAGE) return PictureSheet();
    if (nPageId == IDD_LOGO_BOX_PAGE) return LogoSheet();
    return nullptr;
}
