/*
 * Adds the ancestor tree's own controls to the shared style panel. Exchange moves the settings
 * between the controls and a style, while with an owner page each row's custom-text state lives in
 * that page's mask and the panel keeps boxes and descriptions in step with it. Clicking an
 * "Advanced" box updates the mask first and then redraws the row through RefreshRow. Without an
 * owner the custom-text parts do nothing.
 */
#include "pedigree/charts/gui/windows/PedigreeTreeStylePanel.h"

#include "pedigree/charts/AncestorTemplates.h"
#include "pedigree/charts/gui/windows/PedigreeTreeConfigPage.h"
#include "pedigree/forms/AncestorOptions.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"
#include "resources/pedigree_charts.h"
#include "ui/values/gui/FixedDecimalExchange.h"

#include <algorithm>

namespace {

// The index in this list is stored as the style's grid style, so the order must match the kGrid
// codes.
constexpr LPCTSTR kGridStyles[] = {"Boxes", "Table", "Variable Table", "Bracketed"};

} // namespace

CPedigreeTreeStylePanel::CPedigreeTreeStylePanel(CPedigreeTreeConfigPage* pOwner)
    : CPedigreeStylePanel(PSP_GENDER_COLOURS | PSP_TITLE_COLOURS, CGenerationTextTable3::kMinTreeGenerations,
                          CGenerationTextTable3::kMaxTreeGenerations, &GetAncestorOptionCatalogue(), 0,
                          "width", "widths", nullptr),
      m_pOwner(pOwner)
{
    // Rows of a panel without an owner keep their ordinary buttons and get no "Advanced" box.
    if (!m_pOwner) return;
    for (int row = 0; row < kMaxRows; ++row) {
        CCustomTextButton& button = m_customButtons[size_t(row)];
        button.m_pOwner = m_pOwner;
        button.m_nGeneration = row;
        SetRowButton(row, &button);
        AddRowControl(row, IDC_TREE_ADVANCED + row);
    }
}

void CPedigreeTreeStylePanel::Exchange(CDataExchange* pDX, CGenerationTextTable3& style)
{
    // Runs first because the sideways check below compares with style.m_nGenerations, which on
    // saving must already hold the count from the edit.
    CPedigreeStylePanel::Exchange(pDX, style);

    // The list is attached and filled only on the first exchange; repeating it would add the names
    // again.
    if (!m_grid.m_hWnd) {
        DDX_Control(pDX, IDC_TREE_GRID, m_grid);
        for (LPCTSTR name : kGridStyles)
            m_grid.AddString(name);
    }
    // No selection is reported as -1 and saved as 0. On loading, a code outside the known styles
    // is clamped to the nearest one.
    if (pDX->m_bSaveAndValidate)
        style.m_gridStyle = std::max(m_grid.GetCurSel(), 0);
    else
        m_grid.SetCurSel(std::clamp(style.m_gridStyle, int(kGridBoxes), int(kGridBracketed)));

    // The spin button is found as the window right after the edit, so the template's control order
    // matters. Its range is the widest possible; the real limit is the check below, where 5
    // sideways columns with 4 generations fail.
    CWnd* sideways = CWnd::FromHandle(pDX->PrepareEditCtrl(IDC_TREE_SIDEWAYS));
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(sideways->GetNextWindow()))
        spin->SetRange32(0, CGenerationTextTable3::kMaxTreeGenerations);
    DDX_Text(pDX, IDC_TREE_SIDEWAYS, style.m_sidewaysColumns);
    DDV_MinMaxInt(pDX, style.m_sidewaysColumns, 0, style.m_nGenerations);

    DDX_ColourButton(pDX, IDC_TREE_LINE_COLOUR, m_lineColour,
                     "This is the ~colour~ of the lines within the ancestors table.");
    DDX_Colour(pDX, IDC_TREE_LINE_COLOUR, style.m_lineColour);
    DDX_Measurement(pDX, IDC_TREE_LINE_THICKNESS, style.m_lineThickness,
                    DDX_FIXED_REPORT_INVALID | DDX_FIXED_POSITIVE);
    DDX_Measurement(pDX, IDC_TREE_SPACING, style.m_spacing, DDX_FIXED_REPORT_INVALID);

    if (!m_pOwner) return;
    for (int row = 0; row < kMaxRows; ++row) {
        int ticked = m_pOwner->HasCustomText(row) ? 1 : 0;
        m_bSettingChecks = TRUE;
        DDX_Check(pDX, IDC_TREE_ADVANCED + row, ticked);
        m_bSettingChecks = FALSE;
        // Only this row's bit is replaced: with mask binary 0101, ticking row 1 gives 0111 and
        // unticking row 2 gives 0001.
        if (pDX->m_bSaveAndValidate)
            m_pOwner->m_customTextMask = (m_pOwner->m_customTextMask & ~(1u << row)) | (DWORD(ticked) << row);
    }
}

void CPedigreeTreeStylePanel::OnTreeGenerationsChanged(int resetStylesId, int resetWidthsId)
{
    OnGenerationsChanged();
    int generations = 0;
    // Only the validity counts here; the number read is not used.
    const BOOL valid = ReadGenerations(generations);
    for (int nId : {resetStylesId, resetWidthsId})
        if (CWnd* button = Dialog() ? Dialog()->GetDlgItem(nId) : nullptr) button->EnableWindow(valid);
}

void CPedigreeTreeStylePanel::RefreshRow(int row)
{
    if (!m_pOwner || !Dialog()) return;
    const BOOL custom = m_pOwner->HasCustomText(row);
    CStyleDescBox& button = RowButton(row);
    // Only the word "Custom" is written here. A row that loses its custom text needs its
    // description restored by the caller, as OnAdvancedClicked does with SetStyle.
    if (custom && button.m_hWndDesc) CWnd::FromHandle(button.m_hWndDesc)->SetWindowText("Custom");
    m_bSettingChecks = TRUE;
    Dialog()->CheckDlgButton(IDC_TREE_ADVANCED + row, custom ? BST_CHECKED : BST_UNCHECKED);
    m_bSettingChecks = FALSE;
}

void CPedigreeTreeStylePanel::OnAdvancedClicked(int row)
{
    if (m_bSettingChecks || !m_pOwner || !Dialog()) return;
    const BOOL ticked = Dialog()->IsDlgButtonChecked(IDC_TREE_ADVANCED + row) == BST_CHECKED;
    // Both sides are 0 or 1, so they compare directly. An unchanged state must not generate the
    // text again, as that would replace the user's edits.
    if (ticked != m_pOwner->HasCustomText(row)) {
        const DWORD bit = 1u << row;
        m_pOwner->m_customTextMask =
            ticked ? (m_pOwner->m_customTextMask | bit) : (m_pOwner->m_customTextMask & ~bit);
        CStyleDescBox& button = RowButton(row);
        if (ticked) {
            // The user starts from what the generation would show without a custom text.
            GenerateGenerationText(m_pOwner->m_customTexts[row], row,
                                   GenerationsOr(CGenerationTextTable3::kMinTreeGenerations), button.m_value,
                                   SelectedGridStyle());
        } else {
            // Setting the button's own value again brings back the description that "Custom"
            // replaced. The custom text stays in the page, only its bit is cleared.
            button.SetStyle(button.m_value);
        }
    }
    RefreshRow(row);
}

int CPedigreeTreeStylePanel::GenerationsOr(int fallback) const
{
    int generations = fallback;
    // The result is ignored because a failed read leaves the fallback in place.
    ReadGenerations(generations);
    return generations;
}

int CPedigreeTreeStylePanel::SelectedGridStyle() const
{
    const int selected = m_grid.m_hWnd ? m_grid.GetCurSel() : -1;
    if (selected < 0) return kGridBoxes;
    return selected > kGridVariableTable ? kGridBracketed : selected;
}
