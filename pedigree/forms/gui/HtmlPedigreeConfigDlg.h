#pragma once
// CHtmlPedigreeConfigDlg: the Configure Form dialog of HTML pedigrees (808). It edits a copy of the
// page's style starting from the chosen template: the generations with their widths and option sets,
// backgrounds and generation titles through the pedigree style panel, then the fonts and colours of
// the title row, the main details (with the subject's picture) and the ancestors, the highlighting
// and the URL prefix of pictures. The overall style and "Reset Styles" bring back the column style's
// option sets, "Reset Widths" the widths of the generations typed.

#include "forms/text/gui/HtmlFormConfigDlg.h"
#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/gui/PedigreeStylePanel.h"
#include "ui/styles/gui/ColourEditButton.h"
#include "ui/styles/gui/StyleDescBox.h"

class CHtmlPedigreeConfigDlg : public CHtmlFormConfigDlg, public CHtmlPedigreeStyleSource
{
public:
    static constexpr int kMinGenerations = 1;
    static constexpr int kMaxGenerations = 6;

    CHtmlPedigreeConfigDlg(CHtmlPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                           CWnd* pParent, BOOL isForm);

    CHtmlPedigreeStyle GetPedigreeStyle() const override { return m_style; }

    CHtmlPedigreeFormType& m_pedigreeType;
    CRegister* m_pRegister;
    CHtmlPedigreeStyle m_style;
    CPedigreeStylePanel m_panel;
    CStyleDescBox m_heading;
    CColourEditButton m_titleColour;
    CColourEditButton m_titleBackground;
    CColourEditButton m_mainColour;
    CColourEditButton m_mainBackground;
    CColourEditButton m_ancestorColour;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnGenerationsChanged();
    void OnGenderCoded() { m_panel.OnGenderCodedChanged(); }
    void OnTitles() { m_panel.OnLabelsChanged(); }
    // The picture and URL prefix switches enable what they govern.
    void OnSwitches();
    // The overall style chosen, or "Reset Styles": the column style's option sets and heading for the
    // generations typed.
    void OnResetStyles();
    void OnResetWidths();

    DECLARE_MESSAGE_MAP()

private:
    void ExchangeFont(CDataExchange* pDX, int faceId, int sizeId, int boldId, int italicId, CString& face,
                      int& size, BOOL& bold, BOOL& italic);
    void ExchangePictureSize(CDataExchange* pDX, int nId, int& size);
};

// Makes it the Configure Form dialog of HTML pedigrees.
void InstallHtmlPedigreeConfigDlg();
