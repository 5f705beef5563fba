/*
 * Edits a text rendition of several lines in place, so the rendition must outlive the page.
 * DoDataExchange moves the values between controls and rendition, the mode first because it
 * decides which measurements are checked. UpdateControls enables the fields by the buttons'
 * present state and not by the stored flags, so the page follows a click before anything is saved.
 */
#include "merge/gui/RenditionMultiTextDlg.h"

#include "merge/RenditionMultiText.h"
#include "merge/gui/RenditionPageAids.h"
#include "platform/gui/Messages.h"
#include "resources/merge_renditions.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/TextExchange.h"

namespace {

// These modes exist on the page only; the rendition stores them as two flag bits, with neither set
// for normal.
enum
{
    kModeNormal,
    kModeLined,
    kModeCells,
};
} // namespace

CRenditionMultiTextDlg::CRenditionMultiTextDlg(CRenditionMultiText* pRendition)
    : CMergeRenditionDlg(pRendition, IDD_RENDITION_MULTITEXT), m_pMultiText(pRendition)
{
}

BOOL CRenditionMultiTextDlg::OnInitDialog()
{
    const BOOL result = CMergeRenditionDlg::OnInitDialog();
    // Must be cleared before UpdateControls, which returns at once while it is set.
    m_bNotInitialised = FALSE;
    UpdateControls();
    return result;
}

// Cells wins over Lined when a stored text has both.
void CRenditionMultiTextDlg::ExchangeMode(CDataExchange* pDX)
{
    DWORD& flags = m_pMultiText->m_nFlags;
    const int mode = (flags & kMultiTextCells)   ? kModeCells
                     : (flags & kMultiTextLined) ? kModeLined
                                                 : kModeNormal;
    if (!pDX->m_bSaveAndValidate) {
        // The buttons' ids are not in a run of their own: each is set by itself.
        CheckDlgButton(IDC_RENDITION_MULTI_NORMAL, mode == kModeNormal);
        CheckDlgButton(IDC_RENDITION_MULTI_LINED, mode == kModeLined);
        CheckDlgButton(IDC_RENDITION_MULTI_CELLS, mode == kModeCells);
        return;
    }
    // Both bits are cleared first so that at most one is set afterwards. Flags that held both come
    // out with Cells alone, and with Normal checked neither remains; the other bits are untouched.
    flags &= ~(kMultiTextCells | kMultiTextLined);
    if (IsDlgButtonChecked(IDC_RENDITION_MULTI_CELLS) == BST_CHECKED)
        flags |= kMultiTextCells;
    else if (IsDlgButtonChecked(IDC_RENDITION_MULTI_LINED) == BST_CHECKED)
        flags |= kMultiTextLined;
}

void CRenditionMultiTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeRenditionDlg::DoDataExchange(pDX);
    CRenditionMultiText& multi = *m_pMultiText;
    // Goes before the measurements so that, on saving, cells and bands come from the mode just
    // chosen and not from the one stored before.
    ExchangeMode(pDX);
    const BOOL cells = (multi.m_nFlags & kMultiTextCells) != 0;
    const BOOL bands = cells || (multi.m_nFlags & kMultiTextLined);
    // A width or gap across counts only in cells, a height or gap down in cells and in bands.
    // Under Lined, with m_nValidateOnExchange set, an unreadable height is therefore reported
    // while an unreadable width silently keeps its old value.
    MeasurementExchange(pDX, IDC_RENDITION_MULTI_WIDTH, multi.m_cellWidth, m_nValidateOnExchange && cells);
    MeasurementExchange(pDX, IDC_RENDITION_MULTI_GAP_X, multi.m_gapX, m_nValidateOnExchange && cells);
    MeasurementExchange(pDX, IDC_RENDITION_MULTI_HEIGHT, multi.m_lineHeight, m_nValidateOnExchange && bands);
    MeasurementExchange(pDX, IDC_RENDITION_MULTI_GAP_Y, multi.m_gapY, m_nValidateOnExchange && bands);
    DdxText(pDX, IDC_RENDITION_MULTI_NOT_GIVEN, multi.m_strTextIfNotGiven, 0, kLongestNotGivenText);
    DdxCheckBit(pDX, IDC_RENDITION_MULTI_WORD_WRAP, multi.m_nFlags, kMultiTextWordWrap);
    DdxCheckBit(pDX, IDC_RENDITION_MULTI_JOIN, multi.m_nFlags, kMultiTextJoinLines);
    DDX_Text(pDX, IDC_RENDITION_MULTI_JOIN_TEXT, multi.m_strJoinText);
    CaseConversionExchange(pDX, IDC_RENDITION_MULTI_CASE, multi.m_nCaseConversion);
}

void CRenditionMultiTextDlg::UpdateControls()
{
    // A click or call that comes before OnInitDialog has done its base work changes nothing;
    // OnInitDialog makes up for it with its own call.
    if (m_bNotInitialised) return;
    const BOOL cells = IsDlgButtonChecked(IDC_RENDITION_MULTI_CELLS) == BST_CHECKED;
    const BOOL bands = cells || IsDlgButtonChecked(IDC_RENDITION_MULTI_LINED) == BST_CHECKED;
    EnableControls(this,
                   {IDC_RENDITION_MULTI_WIDTH_LABEL, IDC_RENDITION_MULTI_WIDTH,
                    IDC_RENDITION_MULTI_GAP_X_LABEL, IDC_RENDITION_MULTI_GAP_X},
                   cells);
    EnableControls(this,
                   {IDC_RENDITION_MULTI_HEIGHT_LABEL, IDC_RENDITION_MULTI_HEIGHT,
                    IDC_RENDITION_MULTI_GAP_Y_LABEL, IDC_RENDITION_MULTI_GAP_Y,
                    IDC_RENDITION_MULTI_WORD_WRAP},
                   bands);
    // Joining is independent of the mode, so the join text follows its own check box alone.
    EnableControls(this, {IDC_RENDITION_MULTI_JOIN_TEXT},
                   IsDlgButtonChecked(IDC_RENDITION_MULTI_JOIN) == BST_CHECKED);
}

BOOL CRenditionMultiTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // BN_CLICKED is 0, the code a menu command also carries, so the ids are tested too. Only the
    // buttons that decide what is enabled are listed; a new one of that kind must be added here.
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_RENDITION_MULTI_NORMAL || id == IDC_RENDITION_MULTI_LINED ||
         id == IDC_RENDITION_MULTI_CELLS || id == IDC_RENDITION_MULTI_JOIN))
        UpdateControls();
    // Passed on in either case, so the base class still sees the clicks handled above.
    return CMergeRenditionDlg::OnCommand(wParam, lParam);
}
