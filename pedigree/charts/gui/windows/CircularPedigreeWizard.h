#pragma once
// The circular pedigree wizard: the pedigree wizards' Layout page (862), which chooses the page layout,
// the overall style and the printer/paper configuration and previews the layout, and the Details page
// (829) with the chart's settings and the heading details, which follow the overall style chosen; the
// generation count typed there stays.

#include "forms/designer/gui/FormWizardFrame.h"
#include "pedigree/charts/CircularPedigreeFormType.h"
#include "pedigree/charts/gui/windows/LayoutPreviewPage.h"
#include "pedigree/forms/gui/PedigreeStylePanel.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/styles/gui/ColourEditButton.h"
#include "ui/styles/gui/StyleDescBox.h"

class CCircularPedigreeWizard;

class CCircularPedigreeLayoutPage : public CLayoutPreviewPage
{
public:
    CCircularPedigreeLayoutPage(CCircularPedigreeWizard& sheet, CRegister* reg,
                                CCircularPedigreeFormType& type, LPCTSTR layoutName, int styleId,
                                BOOL isForm);

protected:
    // The Details page follows the style.
    void OnOverallStyleChanged(int overallStyle) override;

private:
    CCircularPedigreeWizard& m_sheet;
};

class CCircularPedigreeDetailsPage : public CMyPropertyPage
{
public:
    // `layoutCode` is the pedigree layout whose subject the heading describes.
    CCircularPedigreeDetailsPage(const CCircularPedigreeWizardStyle& style, int layoutCode, int overallStyle);

    // The overall style's details replace the rings', the centre's and the heading's, on screen too once the
    // page is; the generation count stays.
    void SetOverallStyle(int overallStyle);

    CCircularPedigreeWizardStyle m_style;
    const int m_nLayoutCode;
    int m_nOverallStyle; // the column style code applied last

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnGenerationsChanged();
    void OnGenderCoded() { m_panel.OnGenderCodedChanged(); }
    void OnResetStyles();
    void OnResetSizes();

    DECLARE_MESSAGE_MAP()

private:
    void ApplyOverallStyle();

    CPedigreeStylePanel m_panel;
    CStyleDescBox m_centre;
    CStyleDescBox m_heading;
    CColourEditButton m_lineColour;
};

class CCircularPedigreeWizard : public CFormWizardSheetBase, public CCircularPedigreeFormTypeWizard
{
public:
    // Not yet shown; a stock form's making asks it for its choice untouched.
    CCircularPedigreeWizard(CCircularPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                            CWnd* pParent, BOOL isForm);

    CFormChoice GetFormChoice() const override { return m_layoutPage.m_frame.GetChoice(); }
    CPrintSettings GetPageSettings() const override { return m_layoutPage.GetPageSettings(); }
    CCircularPedigreeWizardStyle GetCircularSettings() const override { return m_detailsPage.m_style; }

    CCircularPedigreeLayoutPage m_layoutPage;
    CCircularPedigreeDetailsPage m_detailsPage;
};

// Makes it the wizard of the circular pedigree form types.
void InstallCircularPedigreeWizard();
