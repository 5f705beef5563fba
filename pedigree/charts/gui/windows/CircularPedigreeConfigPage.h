#pragma once
// CCircularPedigreeConfigPage: the "&Ancestors" page of a circular pedigree box's properties. It edits
// copies of the element's settings, custom-text mask and custom texts on the pedigree style panel (the
// centre's size as the panel's total, the rings as its rows) with the centre's details, the lines, and
// an "Advanced" box for the centre and each ring that gives it a text and text style of the user's own;
// the element takes them only when the sheet is closed with OK (ApplyTo).

#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/forms/gui/PedigreeStylePanel.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/styles/gui/ColourEditButton.h"
#include "ui/styles/gui/StyleDescBox.h"

#include <array>

class CCircularPedigreeConfigPage;
class CNamedItemType;

// The "Change" button of the centre or a ring: the chooser of its details, or while it is "Advanced"
// the "Custom Text" dialog.
class CCircularCustomTextButton : public CStyleDescBox
{
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CCircularPedigreeConfigPage* m_pOwner = nullptr;
    int m_nRing = -1;
};

class CCircularPedigreeConfigPage : public CMyPropertyPage
{
public:
    static constexpr int kRings = CCircularPedigreeElement::kRings;

    // `textStyles`: the database's text style list the custom texts choose from, `context` its database's
    // context value; none outside a database.
    CCircularPedigreeConfigPage(const CCircularPedigreeElement& element, CNamedItemType* textStyles,
                                LPARAM context);

    // The element takes what differs; TRUE when anything did. A custom text counts only for a ring in
    // use whose bit is set.
    BOOL ApplyTo(CCircularPedigreeElement& element) const;
    BOOL HasCustomText(int ring) const { return (m_customMask >> ring) & 1; }
    // The "Custom Text" dialog on the ring's texts until it gives a text and a style or is cancelled.
    void EditCustomText(int ring);

    CGenerationTextTable4 m_table;
    DWORD m_customMask;
    CString m_customMarkup[kRings];
    CString m_customStyle[kRings];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnGenerationsChanged();
    void OnGenderCoded() { m_panel.OnGenderCodedChanged(); }
    void OnRingAdvanced(UINT nId);
    void OnCentreAdvanced() { OnAdvanced(0); }
    void OnResetStyles();
    void OnResetSizes();

    DECLARE_MESSAGE_MAP()

private:
    void OnAdvanced(int ring);
    // The ring's button, description and "Advanced" box after its bit.
    void RefreshRing(int ring);
    int AdvancedId(int ring) const;
    CStyleDescBox& RingButton(int ring) { return m_buttons[size_t(ring)]; }

    CPedigreeStylePanel m_panel;
    std::array<CCircularCustomTextButton, kRings> m_buttons;
    CColourEditButton m_lineColour;
    CNamedItemType* m_pTextStyles;
    LPARAM m_textStylesContext;
    BOOL m_settingChecks = FALSE; // set while the page ticks the boxes itself
};

// Makes a circular pedigree box's properties show its Ancestors page after the General and Border pages;
// once at start-up.
void InstallCircularPedigreePages();
