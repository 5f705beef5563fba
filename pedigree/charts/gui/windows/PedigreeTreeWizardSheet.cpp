/*
 * Joins the layout page and the details page into one wizard and registers a factory that creates
 * it. A style chosen on the layout page goes to the sheet, which passes it to the details page, so
 * the two pages do not know each other.
 */
#include "pedigree/charts/gui/windows/PedigreeTreeWizardSheet.h"

#include "resources/pedigree_charts.h"

CPedigreeTreeLayoutPage::CPedigreeTreeLayoutPage(CPedigreeTreeWizardSheet& sheet, CRegister* reg,
                                                 CPedigreeFormType& type, LPCTSTR layoutName, int styleId,
                                                 BOOL isForm)
    : CLayoutPreviewPage(IDD_PEDIGREE_TREE_LAYOUT, reg, type, layoutName, styleId, isForm), m_sheet(sheet)
{
}

void CPedigreeTreeLayoutPage::OnOverallStyleChanged(int overallStyle)
{
    m_sheet.OnOverallStyleChanged(overallStyle);
}

// The details page is built from the layout page's overall style, so m_layoutPage must stay
// declared before m_detailsPage. The layout page receives a sheet still under construction and may
// only keep the reference at that point.
CPedigreeTreeWizardSheet::CPedigreeTreeWizardSheet(CPedigreeFormType& type, CRegister* reg,
                                                   LPCTSTR layoutName, int styleId, CWnd* pParent,
                                                   BOOL isForm)
    : CFormWizardSheetBase(reg, type, pParent, isForm),
      m_layoutPage(*this, reg, type, layoutName, styleId, isForm),
      m_detailsPage(type.m_treeSettings, type.GetHeadingLayout(), m_layoutPage.GetOverallStyle())
{
    // Ready before the page is ever shown: a stock form is made from the sheet untouched.
    m_detailsPage.SetOverallStyle(m_detailsPage.m_nOverallStyle);
    AddPage(&m_layoutPage);
    AddPage(&m_detailsPage);
    m_pMainPage = &m_layoutPage;
    // The layout first, then the details: Back and Next between them, Finish on the last.
    PushPagePath(&m_layoutPage, &m_detailsPage);
}

void InstallPedigreeTreeWizard()
{
    SetPedigreeWizardFactory([](CPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                CWnd* parent, BOOL isForm) -> CPedigreeFormTypeWizard* {
        // Each call allocates a new sheet and returns it through the wizard interface; nothing
        // here keeps the pointer.
        return new CPedigreeTreeWizardSheet(type, reg, layoutName, styleId, parent, isForm);
    });
}
