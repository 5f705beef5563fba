/*
 * Edits a list of texts directly in a list box, which is the working copy while the window is
 * open. Loading fills the box from m_entries and saving rebuilds the array from the rows, so
 * Cancel leaves the array as it was. Adding and modifying share one path: PromptEntry, the
 * duplicate check, then PlaceRow. Deleting and moving act on the rows at once. Row changes are
 * followed by UpdateButtons, because a selection set by code sends no LBN_SELCHANGE.
 */
#include "ui/config/gui/ListEntriesDlg.h"

#include "platform/gui/WindowStyles.h"
#include "resources/asks.h"
#include "resources/named_lists.h"
#include "text/CaseConversion.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/asks/TextEntryDlg.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CListEntriesDlg, CMyDialog)

BEGIN_MESSAGE_MAP(CListEntriesDlg, CMyDialog)
ON_BN_CLICKED(IDC_ENTRIES_ADD, &CListEntriesDlg::OnAdd)
ON_BN_CLICKED(IDC_ENTRIES_UPDATE, &CListEntriesDlg::OnUpdate)
ON_BN_CLICKED(IDC_ENTRIES_DELETE, &CListEntriesDlg::OnDelete)
ON_BN_CLICKED(IDC_ENTRIES_DELETE_ALL, &CListEntriesDlg::OnDeleteAll)
ON_BN_CLICKED(IDC_ENTRIES_MOVE_UP, &CListEntriesDlg::OnMoveUp)
ON_BN_CLICKED(IDC_ENTRIES_MOVE_DOWN, &CListEntriesDlg::OnMoveDown)
ON_LBN_DBLCLK(IDC_ENTRIES_LIST, &CListEntriesDlg::OnUpdate)
ON_LBN_SELCHANGE(IDC_ENTRIES_LIST, &CListEntriesDlg::OnSelectionChange)
END_MESSAGE_MAP()

CListEntriesDlg::CListEntriesDlg(UINT nIDTemplate, CWnd* pParent) : CMyDialog(nIDTemplate, pParent) {}

void CListEntriesDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTRIES_LIST, m_list);
    // In a box with LBS_SORT the rows may stand in another order than the array, and saving then
    // returns the order of the box.
    if (!pDX->m_bSaveAndValidate) {
        m_list.ResetContent();
        for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
            m_list.AddString(m_entries[i]);
        return;
    }
    m_entries.RemoveAll();
    for (int row = 0; row < m_list.GetCount(); ++row) {
        CString text;
        m_list.GetItemText(row, text);
        m_entries.Add(text);
    }
}

BOOL CListEntriesDlg::OnInitDialog()
{
    m_strSingularLower = ApplyCaseConversion(m_strSingular, CaseConversionLower);
    m_strSingularTitle = ApplyCaseConversion(m_strSingular, CaseConversionTitle);
    // Moving needs both buttons in the template; with one alone it would stay disabled.
    m_bMoveButtons = GetDlgItem(IDC_ENTRIES_MOVE_UP) && GetDlgItem(IDC_ENTRIES_MOVE_DOWN);
    // The base call runs the data exchange that attaches m_list, so the font and the button states
    // have to wait until after it.
    CMyDialog::OnInitDialog();
    if (m_pListFont) m_list.SetFont(m_pListFont);
    UpdateButtons();
    GotoDlgCtrl(&m_list);
    // FALSE keeps the focus just set; TRUE would let Windows move it to the first control.
    return FALSE;
}

// Move Up needs a row above and Move Down a row below: with three rows and row 0 selected, Move
// Down is on (0 < 2) and Move Up is off.
void CListEntriesDlg::UpdateButtons()
{
    const int count = m_list.GetCount();
    const int row = m_list.GetCurSel();
    const BOOL selected = row >= 0 && count > 0;
    const struct
    {
        int nId;
        BOOL enable;
    } states[] = {
        {IDC_ENTRIES_UPDATE, selected},
        {IDC_ENTRIES_DELETE, selected},
        {IDC_ENTRIES_DELETE_ALL, count > 0},
        {IDC_ENTRIES_MOVE_UP, m_bMoveButtons && selected && count >= 2 && row > 0},
        {IDC_ENTRIES_MOVE_DOWN, m_bMoveButtons && selected && count >= 2 && row < count - 1},
    };
    // A template may leave out buttons; those it lacks are skipped.
    for (const auto& state : states)
        if (CWnd* button = GetDlgItem(state.nId)) button->EnableWindow(state.enable);
}

void CListEntriesDlg::OnSelectionChange()
{
    UpdateButtons();
}

// FindStringExact ignores letter case, so a miss settles both modes and a hit settles the
// case-insensitive one. Otherwise the rows are compared exactly: with "Red" in the list, "red" is
// refused when m_bCaseInsensitiveUnique is on and accepted when it is off.
BOOL CListEntriesDlg::IsDuplicate(const CString& text) const
{
    if (m_list.FindStringExact(-1, text) < 0) return FALSE;
    if (m_bCaseInsensitiveUnique) return TRUE;
    for (int row = 0; row < m_list.GetCount(); ++row) {
        CString rowText;
        m_list.GetItemText(row, rowText);
        if (rowText == text) return TRUE;
    }
    return FALSE;
}

// The text goes in as the initial value and is replaced only on OK; a null okText keeps the
// button's usual text.
BOOL CListEntriesDlg::PromptEntry(CString& text, const CString& caption, const CString& prompt,
                                  LPCTSTR okText)
{
    CTextEntryDlg dialog(IDD_TEXT_ENTRY);
    dialog.SetCaptionF("%s", caption.GetString());
    dialog.m_strPrompt = prompt;
    dialog.m_strInitial = text;
    dialog.m_bAllowEmpty = FALSE;
    dialog.m_strAllowedChars = m_strAllowedChars;
    if (okText) dialog.m_strOkText = okText;
    if (dialog.DoModal() != IDOK) return FALSE;
    text = dialog.m_strValue;
    return TRUE;
}

void CListEntriesDlg::WarnDuplicate(const CString& text)
{
    ShowWarningMsg(nullptr, 0, "Sorry, but there is an existing %s that matches '%s'",
                   m_strSingularLower.GetString(), text.GetString());
}

// Returns the row where the text landed, or a negative list box error. The wanted row counts only
// in an unsorted box, since InsertString would ignore the sort order; there -1 appends at the end.
int CListEntriesDlg::PlaceRow(const CString& text, int row)
{
    const BOOL sorted = (m_list.GetStyle() & LBS_SORT) != 0;
    const int placed = sorted ? m_list.AddString(text) : m_list.InsertString(row, text);
    if (placed < 0) {
        ErrorBeep();
        return placed;
    }
    m_list.SetCurSel(placed);
    UpdateButtons();
    // Back on the list, Return presses OK rather than the button that opened the entry again.
    GotoDlgCtrl(&m_list);
    return placed;
}

void CListEntriesDlg::OnAdd()
{
    // The new entry goes above the selected one: with row 1 selected it becomes row 1 and the old
    // one row 2. With no selection, -1 puts it last.
    const int selected = m_list.GetCurSel();
    CString text;
    if (!PromptEntry(text, "New " + m_strSingularTitle,
                     "Enter the new " + m_strSingularLower + " below:", "Add"))
        return;
    if (IsDuplicate(text)) {
        WarnDuplicate(text);
        return;
    }
    PlaceRow(text, selected);
}

void CListEntriesDlg::OnUpdate()
{
    ModifyEntry(m_list.GetCurSel());
}

void CListEntriesDlg::ModifyEntry(int row)
{
    // OnUpdate passes -1 when no row is selected.
    if (row < 0 || row >= m_list.GetCount()) {
        ErrorBeep();
        return;
    }
    CString old;
    m_list.GetItemText(row, old);
    CString text = old;
    if (!PromptEntry(text, "Modify " + m_strSingularTitle,
                     "Modify the " + m_strSingularLower + " as required:", nullptr))
        return;
    // Unchanged text has to end here, or the entry would be found as a duplicate of itself.
    if (text == old) return;
    if (m_list.FindStringExact(-1, text) >= 0 && IsDuplicate(text)) {
        WarnDuplicate(text);
        return;
    }
    // Redraw stays off so that the gap between deletion and insertion doesn't show. The row number
    // still fits after the deletion: for the last of three rows, 2 equals the new count, and
    // InsertString takes that as the end.
    m_list.SetRedraw(FALSE);
    m_list.DeleteString(UINT(row));
    PlaceRow(text, row);
    m_list.SetRedraw(TRUE);
}

void CListEntriesDlg::OnDelete()
{
    const int row = m_list.GetCurSel();
    if (row < 0) return;
    m_list.DeleteString(UINT(row));
    const int count = m_list.GetCount();
    // The row that moved up into the gap is selected, or the new last one: deleting row 2 of three
    // selects row 1.
    if (count > 0) m_list.SetCurSel(row < count ? row : count - 1);
    UpdateButtons();
}

void CListEntriesDlg::OnDeleteAll()
{
    m_list.ResetContent();
    UpdateButtons();
}

// The target is the index after the move and needs no correction for the deleted row: moving row 1
// of three down deletes it, leaving two, and inserts at 2, the end. A move past either end does
// nothing.
void CListEntriesDlg::MoveRow(int step)
{
    const int row = m_list.GetCurSel();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_list.GetCount()) return;
    CString text;
    m_list.GetItemText(row, text);
    m_list.DeleteString(UINT(row));
    m_list.InsertString(target, text);
    m_list.SetCurSel(target);
    UpdateButtons();
}

void CListEntriesDlg::OnMoveUp()
{
    MoveRow(-1);
}

void CListEntriesDlg::OnMoveDown()
{
    MoveRow(1);
}
