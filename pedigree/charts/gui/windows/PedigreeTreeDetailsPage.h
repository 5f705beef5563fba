#pragma once
// CPedigreeTreeDetailsPage: the "Details" page of the ancestor tree wizard: the tree's settings without
// custom texts and the heading details, both following the overall style chosen on the Layout page.

#include "pedigree/charts/PedigreeTreeWizardStyle.h"
#include "pedigree/charts/gui/windows/PedigreeTreeStylePanel.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/styles/gui/StyleDescBox.h"

class CPedigreeTreeDetailsPage : public CMyPropertyPage
{
public:
    // `layoutCode` is the pedigree layout the wizard makes (what the heading shows of the subject).
    CPedigreeTreeDetailsPage(const CPedigreeTreeWizardStyle& style, int layoutCode, int overallStyle);

    // A new overall style chosen on the Layout page: its defaults replace the columns and the heading,
    // on screen too once the page is.
    void SetOverallStyle(int overallStyle);

    CPedigreeTreeWizardStyle m_style;
    CPedigreeTreeStylePanel m_panel{nullptr};
    CStyleDescBox m_heading;
    const int m_nLayoutCode;
    int m_nOverallStyle; // the column style code applied last

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnGenerationsChanged();
    void OnGenderCoded() { m_panel.OnGenderCodedChanged(); }
    void OnTitles() { m_panel.OnLabelsChanged(); }
    void OnResetStyles();
    void OnResetWidths();

    DECLARE_MESSAGE_MAP()

private:
    void ApplyOverallStyle();
};
