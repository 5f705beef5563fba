/*
 * Runs the wizard page that holds a tree's settings and heading details in m_style. An overall
 * style arrives from outside through SetOverallStyle, possibly before any window exists, and its
 * defaults are written into m_style first and then shown. Edits travel the other way through
 * DoDataExchange, and the two resets work on the generation count currently in the edit.
 */
#include "pedigree/charts/gui/windows/PedigreeTreeDetailsPage.h"

#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Wnd.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"

BEGIN_MESSAGE_MAP(CPedigreeTreeDetailsPage, CMyPropertyPage)
ON_EN_CHANGE(IDC_PEDIGREE_GENERATIONS, &CPedigreeTreeDetailsPage::OnGenerationsChanged)
ON_BN_CLICKED(IDC_PEDIGREE_GENDER_CODED, &CPedigreeTreeDetailsPage::OnGenderCoded)
ON_BN_CLICKED(IDC_PEDIGREE_TITLES, &CPedigreeTreeDetailsPage::OnTitles)
ON_BN_CLICKED(IDC_TREE_DETAILS_RESET_STYLES, &CPedigreeTreeDetailsPage::OnResetStyles)
ON_BN_CLICKED(IDC_TREE_DETAILS_RESET_WIDTHS, &CPedigreeTreeDetailsPage::OnResetWidths)
END_MESSAGE_MAP()

CPedigreeTreeDetailsPage::CPedigreeTreeDetailsPage(const CPedigreeTreeWizardStyle& style, int layoutCode,
                                                   int overallStyle)
    : CMyPropertyPage(IDD_PEDIGREE_TREE_DETAILS), m_style(style), m_nLayoutCode(layoutCode),
      m_nOverallStyle(overallStyle)
{
}

BOOL CPedigreeTreeDetailsPage::OnInitDialog()
{
    // Applied before the base class fills the controls, so that they open on the overall style's
    // defaults.
    m_style.ApplyOverallStyle(m_nLayoutCode, m_nOverallStyle);
    m_panel.OnInit(this);
    const BOOL result = CMyPropertyPage::OnInitDialog();
    m_panel.m_bLocked = FALSE;
    OnGenerationsChanged();
    return result;
}

void CPedigreeTreeDetailsPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    // The panel exchanges the columns; the heading is not part of it and is exchanged separately
    // below.
    m_panel.Exchange(pDX, m_style);
    DDX_StyleDescBox(pDX, IDC_TREE_HEADING, m_heading, "These are the main details that will be displayed.",
                     &GetSubjectOptionCatalogue(m_nLayoutCode), 0, nullptr);
    DDX_StyleValue(pDX, IDC_TREE_HEADING, m_style.m_headingStyle);
}

void CPedigreeTreeDetailsPage::SetOverallStyle(int overallStyle)
{
    m_nOverallStyle = overallStyle;
    ApplyOverallStyle();
}

void CPedigreeTreeDetailsPage::ApplyOverallStyle()
{
    m_style.ApplyOverallStyle(m_nLayoutCode, m_nOverallStyle);
    m_panel.RefreshStyles(m_style);
    // The heading box has no window until the page is first shown, and until then only m_style is
    // updated.
    if (m_heading.m_hWnd) m_heading.SetStyle(m_style.m_headingStyle);
}

void CPedigreeTreeDetailsPage::OnGenerationsChanged()
{
    m_panel.OnTreeGenerationsChanged(IDC_TREE_DETAILS_RESET_STYLES, IDC_TREE_DETAILS_RESET_WIDTHS);
}

void CPedigreeTreeDetailsPage::OnResetStyles()
{
    // A valid count goes straight into m_style, so the defaults are then applied with the count on
    // screen. The style applied is the last one chosen, which also resets the heading.
    if (!m_panel.ReadGenerations(m_style.m_nGenerations)) return;
    ApplyOverallStyle();
}

void CPedigreeTreeDetailsPage::OnResetWidths()
{
    if (!m_panel.ReadGenerations(m_style.m_nGenerations)) return;
    m_style.ResetWidths();
    m_panel.RefreshWidths(m_style);
}
