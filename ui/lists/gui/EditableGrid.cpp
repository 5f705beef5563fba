/*
 * Connects a column list to cell text: drawing notifications are answered from GetCellText, and
 * editing ones open an in-place editor whose result goes to SetCellText. Attach sets the control
 * id that OnNotify filters on. The name must be set before AddColumn, which builds the width keys
 * from it; BeginColumns, AddColumn and EndRows then run in that order. Grid and editor point at
 * each other, and whichever goes first clears the other's pointer.
 */
#include "ui/lists/gui/EditableGrid.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/GdiObject.h"
#include "platform/gui/Messages.h"
#include "ui/drawing/WindowUtilities.h"

#include <memory>

namespace {

// The style of a cell's editor: the base adds the child, border and scrolling styles.
constexpr DWORD kCellEditStyle = 0;
constexpr UINT kCellEditId = 1;

} // namespace

CEditableGrid::~CEditableGrid()
{
    // The editor's window may outlive the grid; with its pointer cleared it neither stores text
    // nor touches the grid as it closes.
    if (m_pCellEdit) m_pCellEdit->m_pGrid = nullptr;
}

void CEditableGrid::Attach(UINT nControlId)
{
    m_nControlId = nControlId;
    m_list.Register(nControlId);
}

void CEditableGrid::SetName(LPCTSTR lpszName)
{
    m_strName = lpszName ? lpszName : "";
}

void CEditableGrid::BeginColumns()
{
    m_list.ResetColumns();
    m_captions.RemoveAll();
    m_names.RemoveAll();
    m_editable.RemoveAll();
    // Has to be set before EndRows, because LayoutColumns chooses the starting cell from it.
    if (m_bCellCursor) m_list.m_bCellMode = TRUE;
    m_list.SetAlternateShading(m_bAlternateShading);
}

int CEditableGrid::AddColumn(LPCTSTR lpszCaption, DWORD dwEditable, int nWidth, LPCTSTR lpszName)
{
    const CString name = lpszName ? lpszName : "";
    // A grid named "Files" with a column "Size" uses the key "Files_Size". Without a column name
    // the key stays empty, so the width is neither stored nor draggable.
    const CString key = name.IsEmpty() ? CString() : m_strName + "_" + name;
    m_captions.Add(lpszCaption ? lpszCaption : "");
    m_names.Add(name);
    // The size before adding is the new index. The list carries it as the column's data, and the
    // arrays here stay parallel to the list's columns.
    const int column = int(m_editable.GetSize());
    m_list.AddColumn(lpszCaption, nWidth, 0, name.IsEmpty() ? nullptr : LPCTSTR(key), column);
    m_editable.Add(dwEditable);
    return column;
}

int CEditableGrid::EndRows()
{
    m_list.LayoutColumns();
    m_list.SetRowCount(m_nRowCount);
    return m_list.GetRowCount();
}

BOOL CEditableGrid::IsColumnEditable(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_editable.GetSize() && m_editable[nColumn] != 0;
}

BOOL CEditableGrid::OnNotify(LPARAM lParam, LRESULT* pResult)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // Notifications from other controls return FALSE, leaving them to the caller.
    if (!hdr || hdr->idFrom != m_nControlId) return FALSE;
    if (hdr->code == LWN_DRAWCELL) {
        OnDrawCell(*reinterpret_cast<const NMLISTDRAWCELL*>(lParam), pResult);
        return TRUE;
    }
    if (hdr->code == LWN_EDITCELL) {
        OnEditCell(*reinterpret_cast<const NMLISTEDITCELL*>(lParam), pResult);
        return TRUE;
    }
    return FALSE;
}

void CEditableGrid::OnDrawCell(const NMLISTDRAWCELL& draw, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    if (draw.nRow < 0 || draw.nRow >= m_nRowCount || draw.nColumn < 0 || draw.nColumn >= m_editable.GetSize())
        return;
    const CString text = GetCellText(draw.nRow, draw.nColumn);
    const CRect& r = draw.rcCell;
    m_list.DrawCellText(CDC::FromHandle(draw.hDC), r.left, r.top, r.right, r.bottom, draw.bSelected,
                        draw.crText, draw.crBack, text);
}

void CEditableGrid::OnEditCell(const NMLISTEDITCELL& edit, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    if (edit.nRow < 0 || edit.nRow >= m_nRowCount || !IsColumnEditable(edit.nColumn)) {
        ErrorBeep();
        return;
    }
    auto editor = std::make_unique<CInPlaceCellEdit>(*this, edit.nRow, edit.nColumn, CRect(edit.rcCell),
                                                     GetCellText(edit.nRow, edit.nColumn));
    // Without a window nothing would ever delete the editor, so it stays with the unique_ptr,
    // which frees it on this return.
    if (!editor->m_hWnd) {
        ErrorBeep();
        return;
    }
    // The window owns the editor from here: it deletes itself once its window is gone.
    m_pCellEdit = editor.release();
    m_pCellEdit->SetFont(CFont::FromHandle(HFONT(GetStockObject(DEFAULT_GUI_FONT))), TRUE);
    m_pCellEdit->SetHeightForLines(1);
    // Widening keeps the height the editor now has.
    m_pCellEdit->GetWindowRect(&m_pCellEdit->m_rcCell);
    // GetWindowRect answers in screen coordinates, while the editor is placed within the list.
    m_list.ScreenToClient(&m_pCellEdit->m_rcCell);
}

CInPlaceCellEdit::CInPlaceCellEdit(CEditableGrid& grid, int nRow, int nColumn, const CRect& cell,
                                   LPCTSTR lpszText)
    : CInPlaceEdit(&grid.m_list, cell, kCellEditStyle, kCellEditId, lpszText, kStartSelected), m_pGrid(&grid),
      m_nRow(nRow), m_nColumn(nColumn)
{
}

void CInPlaceCellEdit::OnEndEdit()
{
    // Escape has put the starting text back already; it stores nothing.
    if (m_nEndKey != kCancelKey && m_pGrid) {
        CString text;
        GetWindowText(text);
        m_pGrid->SetCellText(m_nRow, m_nColumn, text);
    }
    // Closing is posted, not done here, because destroying the window deletes this object while
    // its own method is still running.
    PostMessage(WM_CLOSE);
}

void CInPlaceCellEdit::PostNcDestroy()
{
    // The grid may already point at a newer editor, so its pointer is cleared only if it is this
    // one, and before the base class runs, after which this object may be gone.
    if (m_pGrid && m_pGrid->m_pCellEdit == this) m_pGrid->m_pCellEdit = nullptr;
    CInPlaceEdit::PostNcDestroy();
}
