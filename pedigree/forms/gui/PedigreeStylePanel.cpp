#include "pedigree/forms/gui/PedigreeStylePanel.h"

#include "persist/RelationNames.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"
#include "resources/pedigree_forms.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/FixedDecimalExchange.h"
#include "values/PercentagesTotal.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each row's four controls follow each other: label, width, description, "Change".
int RowLabel(int row)
{
    return IDC_PEDIGREE_ROW_LABEL + 4 * row;
}
int RowWidth(int row)
{
    return IDC_PEDIGREE_ROW_WIDTH + 4 * row;
}
int RowDesc(int row)
{
    return IDC_PEDIGREE_ROW_DESC + 4 * row;
}
int RowChange(int row)
{
    return IDC_PEDIGREE_ROW_CHANGE + 4 * row;
}

CFixedDecimal Percent(UINT whole)
{
    CFixedDecimal value;
    value.m_nWhole = whole;
    return value;
}

void EnableItem(CWnd* dialog, int nId, BOOL enable)
{
    if (CWnd* item = dialog->GetDlgItem(nId)) item->EnableWindow(enable);
}

BOOL IsChecked(CWnd* dialog, int nId)
{
    return dialog->IsDlgButtonChecked(nId) == BST_CHECKED;
}

} // namespace

CPedigreeStylePanel::CPedigreeStylePanel(DWORD flags, int minGenerations, int maxGenerations,
                                         const CStyleOptionTable* pCatalogue, int nKind, LPCTSTR widthWord,
                                         LPCTSTR widthsWord, CRegister* pRegister)
    : m_dwFlags(flags), m_nMinGenerations(minGenerations), m_nMaxGenerations(maxGenerations),
      m_nRows(std::min(maxGenerations, kMaxRows)), m_pCatalogue(pCatalogue), m_nKind(nKind),
      m_strWidth(widthWord), m_strWidths(widthsWord), m_pRegister(pRegister)
{
    for (int row = 0; row < kMaxRows; ++row)
        m_pRowButtons[size_t(row)] = &m_rowButtons[size_t(row)];
}

void CPedigreeStylePanel::OnInit(CWnd* pDialog)
{
    m_bLocked = TRUE;
    m_pDialog = pDialog;
}

CString CPedigreeStylePanel::RowHint(int row) const
{
    CString hint;
    hint.Format("These are the details that are displayed for the %s",
                LPCTSTR(GetRelationName(row, RELATION_PLURAL | RELATION_LOWER)));
    // The last row stands for every generation after it too.
    if (row == m_nRows - 1 && row < m_nMaxGenerations - 1) hint += " and beyond";
    return hint + ".";
}

void CPedigreeStylePanel::ExchangeGenerations(CDataExchange* pDX, int& generations)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(IDC_PEDIGREE_GENERATIONS));
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(edit->GetNextWindow()))
        spin->SetRange32(m_nMinGenerations, m_nMaxGenerations);
    DDX_Text(pDX, IDC_PEDIGREE_GENERATIONS, generations);
    DDV_MinMaxInt(pDX, generations, m_nMinGenerations, m_nMaxGenerations);
    if (!pDX->m_bSaveAndValidate) EnableRows(generations);
}

void CPedigreeStylePanel::Exchange(CDataExchange* pDX, CGenerationTextTable2& style)
{
    ExchangeGenerations(pDX, style.m_nGenerations);
    const BOOL widths = !(m_dwFlags & PSP_NO_WIDTHS);
    for (int row = 0; row < m_nRows; ++row) {
        if (!pDX->m_pDlgWnd->GetDlgItem(RowDesc(row))) continue;
        DDX_StyleDescBox(pDX, RowDesc(row), RowButton(row), RowHint(row), m_pCatalogue, m_nKind, m_pRegister);
    }
    for (int g = 0; g < style.m_nGenerations; ++g) {
        if (g < m_nRows) {
            if (widths) {
                DDX_Percentage(pDX, RowWidth(g), style.m_widths[g]);
                DDV_PercentageRange(pDX, style.m_widths[g], Percent(1), Percent(100));
            }
            DDX_StyleValue(pDX, RowDesc(g), style.m_styles[g]);
        } else if (pDX->m_bSaveAndValidate) {
            style.m_widths[g] = CFixedDecimal();
            style.m_styles[g] = style.m_styles[m_nRows - 1];
        }
    }
    if (m_dwFlags & PSP_TOTAL_WIDTH) {
        DDX_Percentage(pDX, IDC_PEDIGREE_TOTAL_WIDTH, style.m_totalWidth);
        DDV_PercentageRange(pDX, style.m_totalWidth, Percent(1), Percent(100));
    }
    if (pDX->m_bSaveAndValidate && widths) {
        const CString complaint = CheckPercentagesTotal(
            std::min(style.m_nGenerations, m_nRows), style.m_widths,
            (m_dwFlags & PSP_TOTAL_WIDTH) ? &style.m_totalWidth : nullptr, m_strWidth, m_strWidths);
        if (!complaint.IsEmpty()) {
            pDX->PrepareEditCtrl(RowWidth(0));
            FailWithWarning(pDX, "%s", LPCTSTR(complaint));
        }
    }
    ExchangeColours(pDX, style);
}

void CPedigreeStylePanel::ExchangeColours(CDataExchange* pDX, CGenerationTextTable2& style)
{
    // Without the automatic colour the buttons name no default at all.
    const LPCTSTR automatic = (m_dwFlags & PSP_NO_AUTOMATIC) ? "" : nullptr;
    if (m_dwFlags & PSP_GENDER_COLOURS) {
        DDX_Check(pDX, IDC_PEDIGREE_GENDER_CODED, style.m_nGenderCoded);
        // Where gender-coded is a radio button, its partner stands for the single colour.
        if (!pDX->m_bSaveAndValidate && pDX->m_pDlgWnd->GetDlgItem(IDC_PEDIGREE_SINGLE_COLOUR))
            pDX->m_pDlgWnd->CheckDlgButton(IDC_PEDIGREE_SINGLE_COLOUR,
                                           style.m_nGenderCoded ? BST_UNCHECKED : BST_CHECKED);
        DDX_ColourButton(pDX, IDC_PEDIGREE_MALE_COLOUR, m_maleColour,
                         "This is the background ~colour~ for male ancestors, if you have opted for "
                         "gender-coded ~colouring~.",
                         automatic);
        DDX_ColourButton(pDX, IDC_PEDIGREE_FEMALE_COLOUR, m_femaleColour,
                         "This is the background ~colour~ for female ancestors, if you have opted for "
                         "gender-coded ~colouring~.",
                         automatic);
        DDX_ColourButton(pDX, IDC_PEDIGREE_ANCESTOR_COLOUR, m_ancestorColour,
                         "This is the background ~colour~ for the ancestors if you have not opted for "
                         "gender-coded ~colouring~.",
                         automatic);
        DDX_Colour(pDX, IDC_PEDIGREE_MALE_COLOUR, style.m_maleBackground);
        DDX_Colour(pDX, IDC_PEDIGREE_FEMALE_COLOUR, style.m_femaleBackground);
        DDX_Colour(pDX, IDC_PEDIGREE_ANCESTOR_COLOUR, style.m_ancestorBackground);
        if (!pDX->m_bSaveAndValidate) OnGenderCodedChanged();
    }
    if (m_dwFlags & PSP_TITLE_COLOURS) {
        DDX_ColourButton(pDX, IDC_PEDIGREE_TITLE_BACKGROUND, m_labelBackground,
                         "This is the background ~colour~ for generation titles.", automatic);
        // The titles' text may always follow the printer's own text colour.
        DDX_ColourButton(pDX, IDC_PEDIGREE_TITLE_COLOUR, m_labelTextColour,
                         "This is the ~colour~ of the text of generation titles.");
        DDX_Colour(pDX, IDC_PEDIGREE_TITLE_BACKGROUND, style.m_labelBackground);
        DDX_Colour(pDX, IDC_PEDIGREE_TITLE_COLOUR, style.m_labelTextColour);
        DDX_Check(pDX, IDC_PEDIGREE_TITLES, style.m_nGenerationLabels);
        if (!pDX->m_bSaveAndValidate) OnLabelsChanged();
    }
}

BOOL CPedigreeStylePanel::ReadGenerations(int& generations) const
{
    if (!m_pDialog) return FALSE;
    CString text;
    m_pDialog->GetDlgItemText(IDC_PEDIGREE_GENERATIONS, text);
    text.Trim();
    if (text.IsEmpty()) return FALSE;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (*end || number < m_nMinGenerations || number > m_nMaxGenerations) return FALSE;
    generations = int(number);
    return TRUE;
}

void CPedigreeStylePanel::OnGenerationsChanged()
{
    int generations = 0;
    if (!m_bLocked && ReadGenerations(generations)) EnableRows(generations);
}

void CPedigreeStylePanel::EnableRows(int generations)
{
    for (int row = 0; row < kMaxRows; ++row) {
        const BOOL used = row < generations;
        for (int nId : {RowLabel(row), RowWidth(row), RowDesc(row), RowChange(row)})
            EnableItem(m_pDialog, nId, used);
        if (m_rowExtras[size_t(row)]) EnableItem(m_pDialog, m_rowExtras[size_t(row)], used);
    }
}

void CPedigreeStylePanel::OnGenderCodedChanged()
{
    if (!(m_dwFlags & PSP_GENDER_COLOURS) || !m_pDialog) return;
    const BOOL coded = IsChecked(m_pDialog, IDC_PEDIGREE_GENDER_CODED);
    for (int nId : {IDC_PEDIGREE_MALE_COLOUR, IDC_PEDIGREE_FEMALE_COLOUR})
        EnableItem(m_pDialog, nId, coded);
    EnableItem(m_pDialog, IDC_PEDIGREE_ANCESTOR_COLOUR, !coded);
}

void CPedigreeStylePanel::OnLabelsChanged()
{
    if (!(m_dwFlags & PSP_TITLE_COLOURS) || !m_pDialog) return;
    const BOOL titles = IsChecked(m_pDialog, IDC_PEDIGREE_TITLES);
    for (int nId : {IDC_PEDIGREE_TITLE_BACKGROUND, IDC_PEDIGREE_TITLE_COLOUR})
        EnableItem(m_pDialog, nId, titles);
}

void CPedigreeStylePanel::RefreshStyles(const CGenerationTextTable& style)
{
    for (int row = 0; row < std::min(style.m_nGenerations, m_nRows); ++row)
        if (RowButton(row).m_hWnd) RowButton(row).SetStyle(style.m_styles[row]);
}

void CPedigreeStylePanel::RefreshWidths(const CGenerationTextTable& style)
{
    if (!m_pDialog || (m_dwFlags & PSP_NO_WIDTHS)) return;
    for (int row = 0; row < std::min(style.m_nGenerations, m_nRows); ++row)
        m_pDialog->SetDlgItemText(RowWidth(row), style.m_widths[row].FormatPercent());
}

void CPedigreeStylePanel::RefreshTotal(const CGenerationTextTable& style)
{
    if (m_pDialog && (m_dwFlags & PSP_TOTAL_WIDTH))
        m_pDialog->SetDlgItemText(IDC_PEDIGREE_TOTAL_WIDTH, style.m_totalWidth.FormatPercent());
}
