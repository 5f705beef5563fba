/*
 * Keeps the list, the controls beside it and the store in step for one current row. Selecting a
 * row runs UpdateControls, which copies GetRowInfo into the controls; a click or keystroke goes
 * the other way, through SetOverride or ClearOverride into the store, and then repaints the row.
 * The list is given only a row count, and DrawCell asks the derived page for text and colour at
 * each paint, so a repaint is enough to show a new value. m_nUpdating keeps the first direction
 * from setting off the second.
 */
#include "records/genetics/gui/PopulationDefaultsPage.h"

#include "platform/gui/DC.h"
#include "resources/genetics_population.h"

CPopulationDefaultsPage::CPopulationDefaultsPage(UINT templateId, UINT listId, CGeneticsStore& store,
                                                 const CGeneticsConfigParser& section)
    : CMyPropertyPage(templateId), m_store(store), m_section(section), m_nListId(listId)
{
    m_list.Register(listId);
}

BOOL CPopulationDefaultsPage::OnInitDialog()
{
    // FillRows appends, so rows left from an earlier opening of the page would otherwise be listed
    // twice.
    m_rows.clear();
    m_list.ResetColumns();
    FillRows();
    const BOOL result = CMyPropertyPage::OnInitDialog();
    m_list.LayoutColumns();
    m_list.SetRowCount(int(m_rows.size()));
    // Set before SetCurSel, so that a selection notification for this row finds nothing changed in
    // OnNotify.
    m_nCurrentRow = m_rows.empty() ? -1 : 0;
    if (m_nCurrentRow >= 0) m_list.SetCurSel(m_nCurrentRow);
    UpdateControls();
    return result;
}

void CPopulationDefaultsPage::UpdateControls()
{
    ++m_nUpdating;
    CWnd* useDefault = GetDlgItem(IDC_POPULATION_USE_DEFAULT);
    CWnd* useOverride = GetDlgItem(IDC_POPULATION_USE_OVERRIDE);
    CWnd* edit = GetDlgItem(IDC_POPULATION_OVERRIDE_VALUE);
    const bool hasRow = m_nCurrentRow >= 0 && m_nCurrentRow < int(m_rows.size());
    const CPopulationRowInfo info = hasRow ? GetRowInfo(m_nCurrentRow) : CPopulationRowInfo();
    if (useDefault) {
        useDefault->SetWindowText(hasRow ? "Use default (" + info.m_strDefault + ")"
                                         : CString("Use default"));
        useDefault->EnableWindow(hasRow);
    }
    if (useOverride) useOverride->EnableWindow(hasRow);
    if (edit) {
        // This can send EN_CHANGE at once, while m_nCurrentRow is already the new row and the
        // radio buttons still show the old row's choice. Without the raised m_nUpdating, moving
        // from an overridden row to a default one would store the emptied text as the new row's
        // override.
        edit->SetWindowText(info.m_bCustomised ? info.m_strOverride : CString());
        edit->EnableWindow(info.m_bCustomised);
    }
    if (hasRow)
        CheckRadioButton(IDC_POPULATION_USE_DEFAULT, IDC_POPULATION_USE_OVERRIDE,
                         info.m_bCustomised ? IDC_POPULATION_USE_OVERRIDE : IDC_POPULATION_USE_DEFAULT);
    SetDlgItemText(IDC_POPULATION_INFORMATION, info.m_strInformation);
    --m_nUpdating;
}

BOOL CPopulationDefaultsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if ((id == IDC_POPULATION_USE_DEFAULT || id == IDC_POPULATION_USE_OVERRIDE) && code == BN_CLICKED) {
        OnChoiceClicked();
        return TRUE;
    }
    if (id == IDC_POPULATION_OVERRIDE_VALUE && code == EN_CHANGE) {
        OnOverrideEdited();
        return TRUE;
    }
    return CMyPropertyPage::OnCommand(wParam, lParam);
}

void CPopulationDefaultsPage::OnChoiceClicked()
{
    if (m_nUpdating > 0 || m_nCurrentRow < 0) return;
    CWnd* edit = GetDlgItem(IDC_POPULATION_OVERRIDE_VALUE);
    if (IsDlgButtonChecked(IDC_POPULATION_USE_DEFAULT) == BST_CHECKED) {
        // The edit keeps its text while disabled: after typing 25, choosing the default and then
        // the override again on the same row stores 25 once more.
        if (edit) edit->EnableWindow(FALSE);
        ClearOverride(m_nCurrentRow);
    } else if (IsDlgButtonChecked(IDC_POPULATION_USE_OVERRIDE) == BST_CHECKED) {
        if (edit) edit->EnableWindow(TRUE);
        CString text;
        GetDlgItemText(IDC_POPULATION_OVERRIDE_VALUE, text);
        SetOverride(m_nCurrentRow, text);
    }
    m_list.InvalidateRow(m_nCurrentRow);
}

void CPopulationDefaultsPage::OnOverrideEdited()
{
    if (m_nUpdating > 0 || m_nCurrentRow < 0 ||
        IsDlgButtonChecked(IDC_POPULATION_USE_OVERRIDE) != BST_CHECKED)
        return;
    CString text;
    GetDlgItemText(IDC_POPULATION_OVERRIDE_VALUE, text);
    SetOverride(m_nCurrentRow, text);
    m_list.InvalidateRow(m_nCurrentRow);
}

BOOL CPopulationDefaultsPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom != m_nListId) return CMyPropertyPage::OnNotify(wParam, lParam, pResult);
    if (hdr->code == LWN_DRAWCELL) {
        DrawCell(*reinterpret_cast<const NMLISTDRAWCELL*>(lParam));
        return TRUE;
    }
    // A notification for the row already current leaves the controls alone, so text being typed is
    // not replaced by its formatted form.
    if (hdr->code == LWN_SELCHANGE && m_list.GetCurSel() != m_nCurrentRow) {
        m_nCurrentRow = m_list.GetCurSel();
        UpdateControls();
        return TRUE;
    }
    return CMyPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CPopulationDefaultsPage::DrawCell(const NMLISTDRAWCELL& draw)
{
    // GetRowInfo and GetCellText index m_rows without a check of their own.
    if (draw.nRow < 0 || draw.nRow >= int(m_rows.size())) return;
    // The selected row keeps the selection's colours, so that it stays readable.
    const COLORREF text =
        GetRowInfo(draw.nRow).m_bCustomised && !draw.bSelected ? kCustomisedRowColour : draw.crText;
    const RECT& cell = draw.rcCell;
    m_list.DrawCellText(CDC::FromHandle(draw.hDC), cell.left, cell.top, cell.right, cell.bottom,
                        draw.bSelected, text, draw.crBack, GetCellText(draw.nRow, draw.nColumn));
}
