#pragma once
// CTextPedigreeConfigDlg: the Configure Form dialog of text pedigrees (809). It edits a copy of the
// pedigree's style (the generations and their option sets through the pedigree style panel, compact,
// the heading details, importable) starting from the chosen template; the overall style and "Reset
// Styles" bring back the column style's defaults. An importable pedigree accepted with OK offers to
// make the decoding format that reads it back.

#include "forms/text/gui/TextFormWizardDlg.h"
#include "pedigree/forms/TextPedigreeFormType.h"
#include "pedigree/forms/gui/PedigreeStylePanel.h"
#include "ui/styles/gui/StyleDescBox.h"

class CNamedItemType;

class CTextPedigreeConfigDlg : public CTextFormWizardDlg, public CTextPedigreeStyleSource
{
public:
    static constexpr int kMinGenerations = 1;
    static constexpr int kMaxGenerations = 16;

    CTextPedigreeConfigDlg(CTextPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                           CWnd* pParent, BOOL isForm);

    CTextPedigreeStyle GetPedigreeStyle() const override { return m_style; }
    // OK on an importable pedigree then offers its decoding format (OfferImportableFormat).
    INT_PTR DoModal() override;

    CTextPedigreeFormType& m_pedigreeType;
    CRegister* m_pRegister;
    CTextPedigreeStyle m_style;
    CPedigreeStylePanel m_panel;
    CStyleDescBox m_heading;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnGenerationsChanged();
    void OnGenderCoded() { m_panel.OnGenderCodedChanged(); }
    void OnTitles() { m_panel.OnLabelsChanged(); }
    // The overall style chosen, or "Reset Styles": the column style's option sets and heading for the
    // generations typed.
    void OnResetStyles();

    DECLARE_MESSAGE_MAP()
};

// Asks for the name of a decoding format for the importable pedigree of the style, until a new name is
// given (a name the list holds is refused with a warning) or the user cancels; the format made holds
// the pedigree's decoding definition. TRUE when one was made.
BOOL OfferImportableFormat(CNamedItemType& formats, const CTextPedigreeStyle& style, CWnd* parent);

// Makes it the Configure Form dialog of text pedigrees.
void InstallTextPedigreeConfigDlg();
