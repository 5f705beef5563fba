/*
 * Edits a text rendition in place through the pointer it is given, which must stay valid as long
 * as the page. DoDataExchange carries the values between controls and rendition, while
 * UpdateControls enables the cell fields by the button's present state, so they follow a click
 * without a save.
 */
#include "merge/gui/RenditionTextDlg.h"

#include "merge/RenditionText.h"
#include "merge/gui/RenditionPageAids.h"
#include "platform/gui/Messages.h"
#include "resources/merge_renditions.h"
#include "ui/exchange/RadioExchange.h"
#include "ui/exchange/TextExchange.h"

CRenditionTextDlg::CRenditionTextDlg(CRenditionText* pRendition)
    : CMergeRenditionDlg(pRendition, IDD_RENDITION_TEXT), m_pText(pRendition)
{
}

BOOL CRenditionTextDlg::OnInitDialog()
{
    const BOOL result = CMergeRenditionDlg::OnInitDialog();
    // Cleared before UpdateControls, which does nothing while it is set.
    m_bNotInitialised = FALSE;
    UpdateControls();
    return result;
}

void CRenditionTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeRenditionDlg::DoDataExchange(pDX);
    // The mode is exchanged first, so that on saving the check below rests on the new choice. An
    // unreadable size is then reported only if cells are chosen and m_nValidateOnExchange is set.
    DdxRadioBits(pDX, IDC_RENDITION_TEXT_NORMAL, m_pText->m_nFlags, kTextCells);
    const BOOL check = m_nValidateOnExchange && (m_pText->m_nFlags & kTextCells);
    MeasurementExchange(pDX, IDC_RENDITION_TEXT_SIZE, m_pText->m_cellSize, check);
    MeasurementExchange(pDX, IDC_RENDITION_TEXT_GAP, m_pText->m_cellGap, check);
    DdxText(pDX, IDC_RENDITION_TEXT_NOT_GIVEN, m_pText->m_strTextIfNotGiven, 0, kLongestNotGivenText);
    CaseConversionExchange(pDX, IDC_RENDITION_TEXT_CASE, m_pText->m_nCaseConversion);
}

void CRenditionTextDlg::UpdateControls()
{
    if (m_bNotInitialised) return;
    EnableControls(this,
                   {IDC_RENDITION_TEXT_SIZE_LABEL, IDC_RENDITION_TEXT_SIZE, IDC_RENDITION_TEXT_GAP_LABEL,
                    IDC_RENDITION_TEXT_GAP},
                   IsDlgButtonChecked(IDC_RENDITION_TEXT_CELLS) == BST_CHECKED);
}

BOOL CRenditionTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Either button can change the mode, so both lead to UpdateControls; the base class gets the
    // command afterwards in any case.
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_RENDITION_TEXT_NORMAL || id == IDC_RENDITION_TEXT_CELLS))
        UpdateControls();
    return CMergeRenditionDlg::OnCommand(wParam, lParam);
}
