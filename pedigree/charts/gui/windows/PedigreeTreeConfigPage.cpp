/*
 * Runs the page that edits an ancestor tree's settings. The constructor copies the element's
 * settings, custom-text mask and texts. Data exchange goes through m_panel, which moves the
 * settings and the mask between the copies and the controls, and the panel's row handling changes
 * the mask and texts as boxes are clicked. ApplyTo reads only the copies, so the controls must
 * have been exchanged into them before it runs.
 */
#include "pedigree/charts/gui/windows/PedigreeTreeConfigPage.h"

#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Wnd.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPedigreeTreeConfigPage, CMyPropertyPage)
ON_EN_CHANGE(IDC_PEDIGREE_GENERATIONS, &CPedigreeTreeConfigPage::OnGenerationsChanged)
ON_BN_CLICKED(IDC_PEDIGREE_GENDER_CODED, &CPedigreeTreeConfigPage::OnGenderCoded)
ON_BN_CLICKED(IDC_PEDIGREE_TITLES, &CPedigreeTreeConfigPage::OnTitles)
ON_CONTROL_RANGE(BN_CLICKED, IDC_TREE_ADVANCED, IDC_TREE_ADVANCED_LAST, &CPedigreeTreeConfigPage::OnAdvanced)
ON_BN_CLICKED(IDC_TREE_RESET_STYLES, &CPedigreeTreeConfigPage::OnResetStyles)
ON_BN_CLICKED(IDC_TREE_RESET_WIDTHS, &CPedigreeTreeConfigPage::OnResetWidths)
END_MESSAGE_MAP()

CPedigreeTreeConfigPage::CPedigreeTreeConfigPage(const CPedigreeTreeElement& element)
    : CMyPropertyPage(IDD_PEDIGREE_TREE_CONFIG), m_style(element.m_style),
      m_customTextMask(element.m_customTextMask)
{
    for (int g = 0; g < CPedigreeTreeElement::kGenerations; ++g)
        m_customTexts[g] = element.m_customTexts[g];
}

BOOL CPedigreeTreeConfigPage::OnInitDialog()
{
    // The panel must know its dialog before the base class runs the first data exchange, because
    // DoDataExchange hands the page to the panel.
    m_panel.OnInit(this);
    const BOOL result = CMyPropertyPage::OnInitDialog();
    for (int row = 0; row < m_panel.Rows(); ++row)
        m_panel.RefreshRow(row);
    m_panel.m_bLocked = FALSE;
    // Called by hand so that the reset buttons start enabled or disabled to match the count just
    // loaded.
    OnGenerationsChanged();
    return result;
}

void CPedigreeTreeConfigPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    m_panel.Exchange(pDX, m_style);
}

void CPedigreeTreeConfigPage::OnGenerationsChanged()
{
    m_panel.OnTreeGenerationsChanged(IDC_TREE_RESET_STYLES, IDC_TREE_RESET_WIDTHS);
}

void CPedigreeTreeConfigPage::OnAdvanced(UINT nId)
{
    // The row is the distance from the first box's id, so the "Advanced" ids must stay
    // consecutive: IDC_TREE_ADVANCED + 2 is row 2.
    m_panel.OnAdvancedClicked(int(nId - IDC_TREE_ADVANCED));
}

void CPedigreeTreeConfigPage::OnResetStyles()
{
    int generations = 0;
    if (!m_panel.ReadGenerations(generations)) return;
    // Clearing the mask switches off every custom text but leaves the strings in m_customTexts. An
    // invalid count has already returned above, so a failed reset changes nothing.
    m_customTextMask = 0;
    for (int row = 0; row < m_panel.Rows(); ++row)
        m_panel.RefreshRow(row);
    m_style.m_nGenerations = generations;
    m_style.ApplyToColumns(kColumnVariety);
    m_panel.RefreshStyles(m_style);
}

void CPedigreeTreeConfigPage::OnResetWidths()
{
    int generations = 0;
    if (!m_panel.ReadGenerations(generations)) return;
    m_style.m_nGenerations = generations;
    m_style.ResetWidths();
    m_panel.RefreshWidths(m_style);
}

BOOL CPedigreeTreeConfigPage::ApplyTo(CPedigreeTreeElement& element) const
{
    BOOL changed = FALSE;
    if (!m_style.IsEqual(element.m_style)) {
        element.m_style = m_style;
        changed = TRUE;
    }
    if (m_customTextMask != element.m_customTextMask) {
        element.m_customTextMask = m_customTextMask;
        changed = TRUE;
    }
    // The count is the one just taken over, capped at the size of the text arrays. With 4
    // generations and mask binary 0101, edits to texts 0 and 2 report a change, an edit to text 1
    // is copied silently, and texts from 4 up are not copied.
    const int generations = std::min(element.m_style.m_nGenerations, int(CPedigreeTreeElement::kGenerations));
    for (int g = 0; g < generations; ++g) {
        // An edited text of a generation without its bit is kept but changes nothing drawn.
        if (!m_customTexts[g].IsEqual(element.m_customTexts[g]) && HasCustomText(g)) changed = TRUE;
        element.m_customTexts[g] = m_customTexts[g];
    }
    return changed;
}
