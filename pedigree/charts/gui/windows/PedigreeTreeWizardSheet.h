#pragma once
// The pedigree wizard of the tree pedigree and certificate form types: its Layout page (862), which
// chooses the page layout, the overall style and the printer/paper configuration and previews the
// layout, and the Details page (863) with the tree's settings, which follow the overall style chosen.

#include "forms/designer/gui/FormWizardFrame.h"
#include "pedigree/charts/PedigreeFormType.h"
#include "pedigree/charts/gui/windows/LayoutPreviewPage.h"
#include "pedigree/charts/gui/windows/PedigreeTreeDetailsPage.h"

class CPedigreeTreeWizardSheet;

class CPedigreeTreeLayoutPage : public CLayoutPreviewPage
{
public:
    CPedigreeTreeLayoutPage(CPedigreeTreeWizardSheet& sheet, CRegister* reg, CPedigreeFormType& type,
                            LPCTSTR layoutName, int styleId, BOOL isForm);

protected:
    // The Details page follows the style.
    void OnOverallStyleChanged(int overallStyle) override;

private:
    CPedigreeTreeWizardSheet& m_sheet;
};

class CPedigreeTreeWizardSheet : public CFormWizardSheetBase, public CPedigreeFormTypeWizard
{
public:
    // Not yet shown; a stock form's making asks it for its choice untouched.
    CPedigreeTreeWizardSheet(CPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                             CWnd* pParent, BOOL isForm);

    CFormChoice GetFormChoice() const override { return m_layoutPage.m_frame.GetChoice(); }
    CPrintSettings GetPageSettings() const override { return m_layoutPage.GetPageSettings(); }
    CPedigreeTreeWizardStyle GetTreeSettings() const override { return m_detailsPage.m_style; }

    // The Layout page's overall style changed.
    void OnOverallStyleChanged(int overallStyle) { m_detailsPage.SetOverallStyle(overallStyle); }

    CPedigreeTreeLayoutPage m_layoutPage;
    CPedigreeTreeDetailsPage m_detailsPage;
};

// Makes it the wizard of the tree pedigree and certificate form types.
void InstallPedigreeTreeWizard();
