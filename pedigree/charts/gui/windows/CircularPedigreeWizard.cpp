/*
 * Builds the two-page wizard for circular pedigrees and keeps its details page in step with the
 * overall style picked on the layout page. A style change goes through the sheet to the details
 * page, which reapplies the style to its own copy of the settings and then refreshes whichever
 * controls already exist. That copy is filled at construction, so the choices can be read without
 * a window ever being created. The installer registers a factory that makes the wizard on request.
 */
#include "pedigree/charts/gui/windows/CircularPedigreeWizard.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Wnd.h"
#include "resources/circular_pedigree.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

// The centre shows a single animal's details.
constexpr int kWizardCentreLayout = 2;

} // namespace

// Only the reference to the sheet is kept here. The sheet passes itself in while it is still being
// constructed, before its details page exists, so nothing may be called through it yet.
CCircularPedigreeLayoutPage::CCircularPedigreeLayoutPage(CCircularPedigreeWizard& sheet, CRegister* reg,
                                                         CCircularPedigreeFormType& type, LPCTSTR layoutName,
                                                         int styleId, BOOL isForm)
    : CLayoutPreviewPage(IDD_PEDIGREE_TREE_LAYOUT, reg, type, layoutName, styleId, isForm), m_sheet(sheet)
{
}

void CCircularPedigreeLayoutPage::OnOverallStyleChanged(int overallStyle)
{
    m_sheet.m_detailsPage.SetOverallStyle(overallStyle);
}

// Both colour choices lead to one handler, so the panel hears of a click on either.
BEGIN_MESSAGE_MAP(CCircularPedigreeDetailsPage, CMyPropertyPage)
ON_EN_CHANGE(IDC_PEDIGREE_GENERATIONS, &CCircularPedigreeDetailsPage::OnGenerationsChanged)
ON_BN_CLICKED(IDC_PEDIGREE_GENDER_CODED, &CCircularPedigreeDetailsPage::OnGenderCoded)
ON_BN_CLICKED(IDC_PEDIGREE_SINGLE_COLOUR, &CCircularPedigreeDetailsPage::OnGenderCoded)
ON_BN_CLICKED(IDC_CIRCULAR_DETAILS_RESET_STYLES, &CCircularPedigreeDetailsPage::OnResetStyles)
ON_BN_CLICKED(IDC_CIRCULAR_DETAILS_RESET_SIZES, &CCircularPedigreeDetailsPage::OnResetSizes)
END_MESSAGE_MAP()

CCircularPedigreeDetailsPage::CCircularPedigreeDetailsPage(const CCircularPedigreeWizardStyle& style,
                                                           int layoutCode, int overallStyle)
    : CMyPropertyPage(IDD_CIRCULAR_PEDIGREE_DETAILS), m_style(style), m_nLayoutCode(layoutCode),
      m_nOverallStyle(overallStyle),
      m_panel(PSP_TOTAL_WIDTH | PSP_GENDER_COLOURS, CGenerationTextTable4::kMinCircularGenerations,
              CGenerationTextTable4::kMaxCircularGenerations, &GetAncestorOptionCatalogue(), 0, "size",
              "sizes", nullptr)
{
    // Ready before the page is ever shown: a stock form is made from the sheet untouched.
    m_style.ApplyOverallStyle(m_nLayoutCode, m_nOverallStyle);
}

BOOL CCircularPedigreeDetailsPage::OnInitDialog()
{
    // The panel gets its page before the base call, because the base dialog start-up runs the
    // first data exchange and that goes through the panel.
    m_panel.OnInit(this);
    const BOOL result = CMyPropertyPage::OnInitDialog();
    // The lock comes off once the controls hold their first values. The call below then brings the
    // panel and the reset buttons in line with the generation count.
    m_panel.m_bLocked = FALSE;
    OnGenerationsChanged();
    return result;
}

void CCircularPedigreeDetailsPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    m_panel.Exchange(pDX, m_style);
    DDX_StyleDescBox(
        pDX, IDC_CIRCULAR_CENTRE_DESC, m_centre,
        "These are the details that are shown in the centre of the pedigree - i.e. for the ~animal~ "
        "whose pedigree this is.",
        &GetSubjectOptionCatalogue(kWizardCentreLayout), kWizardCentreLayout, nullptr);
    // The box is set up before its value is exchanged under the same id; the heading below keeps
    // this order too. The centre has a fixed catalogue, while the heading's depends on the page's
    // layout code.
    DDX_StyleValue(pDX, IDC_CIRCULAR_CENTRE_DESC, m_style.m_centreStyle);
    DDX_ColourButton(pDX, IDC_CIRCULAR_LINE_COLOUR, m_lineColour,
                     "This is the ~colour~ of the lines within the ancestors.");
    DDX_Colour(pDX, IDC_CIRCULAR_LINE_COLOUR, m_style.m_lineColour);
    DDX_Measurement(pDX, IDC_CIRCULAR_LINE_THICKNESS, m_style.m_lineThickness, DDX_FIXED_REPORT_INVALID);
    DDX_StyleDescBox(pDX, IDC_CIRCULAR_HEADING, m_heading,
                     "These are the main details that will be displayed.",
                     &GetSubjectOptionCatalogue(m_nLayoutCode), 0, nullptr);
    DDX_StyleValue(pDX, IDC_CIRCULAR_HEADING, m_style.m_headingStyle);
}

void CCircularPedigreeDetailsPage::SetOverallStyle(int overallStyle)
{
    // Remembered so that the styles reset can apply the same style again later.
    m_nOverallStyle = overallStyle;
    // The count typed in the page stays.
    m_panel.ReadGenerations(m_style.m_nGenerations);
    ApplyOverallStyle();
}

// The settings change first and the controls are then refreshed from them, so any style picked by
// hand for a ring, the centre or the heading is replaced.
void CCircularPedigreeDetailsPage::ApplyOverallStyle()
{
    m_style.ApplyOverallStyle(m_nLayoutCode, m_nOverallStyle);
    m_panel.RefreshStyles(m_style);
    // The two boxes have windows only after the first data exchange. Before that the new values
    // wait in m_style, and that exchange shows them.
    if (m_centre.m_hWnd) m_centre.SetStyle(m_style.m_centreStyle);
    if (m_heading.m_hWnd) m_heading.SetStyle(m_style.m_headingStyle);
}

void CCircularPedigreeDetailsPage::OnGenerationsChanged()
{
    m_panel.OnGenerationsChanged();
    // The count is read into a local just to test it, so a half-typed number does not reach
    // m_style while the user is still typing.
    int generations = 0;
    const BOOL valid = m_panel.ReadGenerations(generations);
    for (int nId : {IDC_CIRCULAR_DETAILS_RESET_STYLES, IDC_CIRCULAR_DETAILS_RESET_SIZES})
        if (CWnd* button = GetDlgItem(nId)) button->EnableWindow(valid);
}

void CCircularPedigreeDetailsPage::OnResetStyles()
{
    // The typed count has to be in m_style before the style is applied to it. A count that cannot
    // be read ends the reset before any style is touched.
    if (!m_panel.ReadGenerations(m_style.m_nGenerations)) return;
    ApplyOverallStyle();
}

void CCircularPedigreeDetailsPage::OnResetSizes()
{
    if (!m_panel.ReadGenerations(m_style.m_nGenerations)) return;
    // After the default sizes are set, just the widths and the total are shown again; the style
    // boxes keep what they display.
    m_style.ApplyDefaultSizes();
    m_panel.RefreshWidths(m_style);
    m_panel.RefreshTotal(m_style);
}

// The details page takes its starting style from the layout page, so m_layoutPage must stay
// declared before m_detailsPage: members are built in declaration order, whatever the order in
// this list.
CCircularPedigreeWizard::CCircularPedigreeWizard(CCircularPedigreeFormType& type, CRegister* reg,
                                                 LPCTSTR layoutName, int styleId, CWnd* pParent, BOOL isForm)
    : CFormWizardSheetBase(reg, type, pParent, isForm),
      m_layoutPage(*this, reg, type, layoutName, styleId, isForm),
      m_detailsPage(type.m_wizardStyle, type.GetHeadingLayout(), m_layoutPage.GetOverallStyle())
{
    AddPage(&m_layoutPage);
    AddPage(&m_detailsPage);
    m_pMainPage = &m_layoutPage;
    // The layout first, then the details: Back and Next between them, Finish on the last.
    PushPagePath(&m_layoutPage, &m_detailsPage);
}

void InstallCircularPedigreeWizard()
{
    // The lambda captures nothing, so all that the wizard needs arrives as arguments, and callers
    // see it through the CCircularPedigreeFormTypeWizard interface alone.
    SetCircularPedigreeWizardFactory([](CCircularPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName,
                                        int styleId, CWnd* parent,
                                        BOOL isForm) -> CCircularPedigreeFormTypeWizard* {
        return new CCircularPedigreeWizard(type, reg, layoutName, styleId, parent, isForm);
    });
}
