#pragma once
// CPedigreeTreeStylePanel: the pedigree style panel with what an ancestor tree adds: the grid style,
// the sideways columns, the lines' colour, thickness and spacing and, on the Ancestors page, the
// generation rows' custom texts behind their "Advanced" boxes and "Change" buttons.

#include "pedigree/charts/GenerationTextTable3.h"
#include "pedigree/charts/gui/windows/CustomTextButton.h"
#include "pedigree/forms/gui/PedigreeStylePanel.h"
#include "platform/gui/ComboBox.h"

#include <array>

class CPedigreeTreeConfigPage;

class CPedigreeTreeStylePanel : public CPedigreeStylePanel
{
public:
    // Without an owner page the rows have no custom texts (the wizard's Details page).
    explicit CPedigreeTreeStylePanel(CPedigreeTreeConfigPage* pOwner);

    // The panel's exchange, then the tree's own settings; saving fails on a sideways count above the
    // generations or a thickness that is no positive measurement.
    void Exchange(CDataExchange* pDX, CGenerationTextTable3& style);

    // The generations edit changed: the rows follow a valid count, and the page's reset buttons,
    // which work on a count, are enabled only while there is one.
    void OnTreeGenerationsChanged(int resetStylesId, int resetWidthsId);
    // The row's button, description and "Advanced" box after its custom-text bit.
    void RefreshRow(int row);
    // The "Advanced" box of the row was clicked: a newly ticked row starts its custom text from what
    // the row's option set would show.
    void OnAdvancedClicked(int row);
    // The generations in the edit, or `fallback` when it holds no valid count.
    int GenerationsOr(int fallback) const;
    // The grid style selected: none counts as boxes, anything after the table styles as brackets.
    int SelectedGridStyle() const;

private:
    CPedigreeTreeConfigPage* m_pOwner;
    std::array<CCustomTextButton, kMaxRows> m_customButtons;
    CComboBox m_grid;
    CColourEditButton m_lineColour;
    BOOL m_bSettingChecks = FALSE; // set while the panel ticks the boxes itself
};
