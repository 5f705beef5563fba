#pragma once
// CPedigreeTreeConfigPage: the "&Ancestors" page of an ancestor tree box's properties. It edits copies
// of the element's settings, custom-text mask and custom texts; the element takes them only when the
// sheet is closed with OK (ApplyTo).

#include "pedigree/charts/GenerationTextTable3.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/charts/gui/windows/PedigreeTreeStylePanel.h"
#include "ui/dialogs/MyPropertyPage.h"

class CPedigreeTreeConfigPage : public CMyPropertyPage
{
public:
    explicit CPedigreeTreeConfigPage(const CPedigreeTreeElement& element);

    // The element takes what differs; TRUE when anything did. A custom text counts only for a
    // generation in use whose bit is set.
    BOOL ApplyTo(CPedigreeTreeElement& element) const;
    BOOL HasCustomText(int generation) const { return (m_customTextMask >> generation) & 1; }

    CGenerationTextTable3 m_style;
    DWORD m_customTextMask;
    CTextAreas m_customTexts[CPedigreeTreeElement::kGenerations];
    CPedigreeTreeStylePanel m_panel{this};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnGenerationsChanged();
    void OnGenderCoded() { m_panel.OnGenderCodedChanged(); }
    void OnTitles() { m_panel.OnLabelsChanged(); }
    void OnAdvanced(UINT nId);
    void OnResetStyles();
    void OnResetWidths();

    DECLARE_MESSAGE_MAP()
};
