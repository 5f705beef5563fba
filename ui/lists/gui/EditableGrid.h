#pragma once
// CEditableGrid: a grid of texts in a dialog, on the program's column list, some of whose columns the
// user edits in place. The dialog supplies the cell texts and takes the edited ones back; the grid
// draws the cells, opens an editor over an editable cell, and keeps each named column's width under
// the grid's name. A dialog derives from it (or embeds a subclass), attaches it to its "LISTWND"
// control before its window is made, and passes the list's notifications on through OnNotify.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "ui/lists/gui/ColumnListWnd.h"
#include "ui/values/gui/InPlaceEdit.h"

class CInPlaceCellEdit;

// The grid's list: the column list whose two display options the grid sets.
class CGridListWnd : public CColumnListWnd
{
public:
    void SetAlternateShading(BOOL bShade) { m_bAlternateShading = bShade; }
    BOOL GetAlternateShading() const { return m_bAlternateShading; }
};

class CEditableGrid
{
public:
    CEditableGrid() = default;
    // An editor still open loses its grid, so that its end stores nothing into a grid that is gone.
    virtual ~CEditableGrid();
    CEditableGrid(const CEditableGrid&) = delete;
    CEditableGrid& operator=(const CEditableGrid&) = delete;

    virtual CString GetCellText(int nRow, int nColumn) const = 0;
    virtual void SetCellText(int nRow, int nColumn, const CString& strText) = 0;

    // Before the dialog's window is made: the grid's list serves the dialog's control of this id.
    void Attach(UINT nControlId);
    // The prefix of the columns' width keys; null gives an empty name.
    void SetName(LPCTSTR lpszName);
    // Forgets the columns and hands the display options to the list.
    void BeginColumns();
    // A column of `nWidth` average characters, edited in place unless dwEditable is 0. A named column's
    // width is kept under the key grid name + "_" + name; an empty name keeps none. Its index.
    int AddColumn(LPCTSTR lpszCaption, DWORD dwEditable, int nWidth, LPCTSTR lpszName);
    // Lays the columns out and lists m_nRowCount rows; the row count.
    int EndRows();

    // The list's notifications as the dialog hears them: TRUE when it was the grid's list drawing or
    // editing a cell, which the grid then has handled.
    BOOL OnNotify(LPARAM lParam, LRESULT* pResult);
    void OnDrawCell(const NMLISTDRAWCELL& draw, LRESULT* pResult);
    void OnEditCell(const NMLISTEDITCELL& edit, LRESULT* pResult);

    BOOL IsColumnEditable(int nColumn) const;
    // The editor open over a cell; null when none is.
    CInPlaceCellEdit* GetCellEdit() const { return m_pCellEdit; }

    UINT m_nControlId = 0;
    CGridListWnd m_list;
    CString m_strName;
    CStringArray m_captions;
    CStringArray m_names;
    CDWordArray m_editable;
    // The subclass raises it by one for each row it keeps.
    int m_nRowCount = 0;
    // Turns the list's cell cursor on when set.
    BOOL m_bCellCursor = TRUE;
    // Copied into the list.
    BOOL m_bAlternateShading = TRUE;

private:
    friend class CInPlaceCellEdit;
    CInPlaceCellEdit* m_pCellEdit = nullptr;
};

// The editor of one cell: when the focus leaves it, its text goes into the grid's cell unless Escape
// ended it. It closes itself then, and deletes itself once its window is gone.
class CInPlaceCellEdit : public CInPlaceEdit
{
public:
    CInPlaceCellEdit(CEditableGrid& grid, int nRow, int nColumn, const CRect& cell, LPCTSTR lpszText);

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }

protected:
    void OnEndEdit() override;
    void PostNcDestroy() override;

private:
    friend class CEditableGrid;
    CEditableGrid* m_pGrid;
    int m_nRow;
    int m_nColumn;
};
