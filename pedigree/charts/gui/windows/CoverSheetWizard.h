#pragma once
// The pedigree cover sheet wizard: its Layout page (836), which chooses the stock layout, the overall
// style and the printer/paper configuration and previews the layout, and its Details page (837), which
// chooses what the sheet's "Details" box shows and starts again from the overall style's details
// whenever another style is chosen.

#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/WizardDetailsChoice.h"
#include "pedigree/charts/gui/windows/LayoutPreviewPage.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/styles/gui/StyleDescBox.h"

class CCoverSheetWizard;

// The wizard's two page templates and what its details are for: a cover sheet's by default.
struct CDetailsWizardPages
{
    UINT layoutTemplate;
    UINT detailsTemplate;
    LPCTSTR detailsHint;
    // The Details page's description display (its "Change" button follows it) and its "Reset" button.
    UINT detailsDisplay;
    UINT detailsReset;
};
// The hutch card wizard's: Layout 420, Details 421.
CDetailsWizardPages CoverSheetWizardPages();
CDetailsWizardPages HutchCardWizardPages();

class CCoverSheetLayoutPage : public CLayoutPreviewPage
{
public:
    CCoverSheetLayoutPage(CCoverSheetWizard& sheet, CRegister* reg, CCoverSheetFormType& type,
                          LPCTSTR layoutName, int styleId, BOOL isForm, UINT nIDTemplate);

protected:
    // The Details page starts again from the style's details.
    void OnOverallStyleChanged(int overallStyle) override;

private:
    CCoverSheetWizard& m_sheet;
};

class CCoverSheetDetailsPage : public CMyPropertyPage
{
public:
    CCoverSheetDetailsPage(int layoutCode, int overallStyle, const CDetailsWizardPages& pages);

    // The overall style's details replace the page's, on screen too once the page is.
    void SetOverallStyle(int overallStyle);

    CWizardDetailsChoice m_details;
    CStyleDescBox m_change;
    const int m_nLayoutCode;
    int m_nOverallStyle;
    const CDetailsWizardPages m_pages;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CCoverSheetWizard : public CFormWizardSheetBase, public CCoverSheetFormTypeWizard
{
public:
    // Not yet shown; a ready-made sheet is made from it untouched.
    CCoverSheetWizard(CCoverSheetFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                      CWnd* pParent, BOOL isForm, const CDetailsWizardPages& pages = CoverSheetWizardPages());

    CFormChoice GetFormChoice() const override { return m_layoutPage.m_frame.GetChoice(); }
    CPrintSettings GetPageSettings() const override { return m_layoutPage.GetPageSettings(); }
    CStyleValue GetDetailsOptions() const override { return m_detailsPage.m_details.m_options; }

    CCoverSheetLayoutPage m_layoutPage;
    CCoverSheetDetailsPage m_detailsPage;
};

// Makes it the wizard of the cover sheet form types, and with the hutch card's pages that of hutch cards.
void InstallCoverSheetWizard();
