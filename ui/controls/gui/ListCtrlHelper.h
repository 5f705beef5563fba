#pragma once
// One set of list operations over either of the program's list controls, so that dialogs which show a
// list of named things fill, size, search and edit a list box or a combo box the same way. A plain
// value made on the stack for the call.

#include "platform/base/Array.h"
#include "platform/base/Map.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CFont;
class CMyComboBox;
class CMyListBox;
class CWnd;

class CListCtrlHelper
{
public:
    // The list box when given, else the combo box.
    CListCtrlHelper(CMyListBox* pListBox, CMyComboBox* pCombo);

    CMyListBox* m_pListBox;
    CMyComboBox* m_pCombo;

    // --- The control's own operations (its own store's when it keeps one) ---
    CWnd* GetControl() const;
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nRow);
    int DeleteString(int nRow);
    int AddString(LPCTSTR lpszText, int nImage);
    int InsertString(int nRow, LPCTSTR lpszText, int nImage);
    DWORD_PTR GetItemData(int nRow) const;
    int SetItemData(int nRow, DWORD_PTR dwData);
    // The whole text, whatever its length; empty for a row that has none.
    CString GetText(int nRow) const;
    int GetTextLen(int nRow) const;
    int GetItemImage(int nRow) const;
    void ResetContent();
    int GetTopIndex() const;
    int SetTopIndex(int nRow);
    int GetItemHeight(int nRow) const;
    // The width in pixels, and 20 more for the picture when the control keeps its own store.
    void SetHorizontalExtent(int cxExtent);

    // --- Queries ---
    // A list box with LBS_MULTIPLESEL or LBS_EXTENDEDSEL; a combo box never is.
    BOOL IsMultiSel() const;
    BOOL IsOwnerDraw() const;
    // The rows carry texts: the own store, a control that is not owner-drawn, or one with the
    // has-strings style.
    BOOL HasStrings() const;
    BOOL IsOwnStore() const;

    // --- Selection ---
    // A multiple-selection list adds the row to its selection; otherwise the row becomes the current
    // selection (-1 does nothing).
    void Select(int nRow);
    // A multiple-selection list takes the row out of its selection; otherwise the selection goes when
    // the row is negative or is the selected one.
    void Deselect(int nRow);
    int GetSelCount() const;
    // At most nMaxItems selected rows, ascending; returns how many.
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    // The number of selected rows; the array, when given, receives them (ascending).
    int GetSelectedRows(std::vector<int>* pRows) const;
    // Whether the first selected row is the first row and the last selected row the last; both
    // FALSE when nothing is selected.
    void GetSelectionBounds(BOOL& bFirstIsTop, BOOL& bLastIsBottom) const;
    // The item data of the selected row, or the default when nothing is selected.
    DWORD_PTR GetSelData(DWORD_PTR dwDefault) const;
    // The first row after nStartAfter, going round to it, whose item data is the value; -1 for none.
    int FindByData(int nStartAfter, DWORD_PTR dwData) const;
    // The same, made the current selection.
    int SelectByData(int nStartAfter, DWORD_PTR dwData);

    // --- Editing ---
    // The new row, or -1 (the row is taken out again when its data cannot be set).
    int AddWithData(LPCTSTR lpszText, int nImage, DWORD_PTR dwData);
    int InsertWithData(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData);
    // Moves a row by nOffset rows with its text, picture and data, selecting it at its new place when
    // asked; the new row, or -1 when that place is outside the list.
    int MoveRow(int nRow, int nOffset, BOOL bSelect);
    // Scrolls as little as makes the row visible; nothing for a negative row.
    void EnsureVisible(int nRow);

    // Empties and fills the control from the string array (rows in its order) or, without one, from
    // the keys of the name map (in the map's order), measuring the texts in the font when given. A
    // row's picture is the image array's entry at its index, or the image map's value for its key,
    // otherwise -1. Rows from the string array get the item data of the second data array, else of
    // the first, else their index in the array; rows from a map get none. The row selected before,
    // or the last row when the list became shorter, is selected again. 1 on success; 0, with the
    // control empty, when a row cannot be added.
    int Fill(const CStringArray* pStrings, const CDWordArray* pImages,
             const CMap<CString, LPCTSTR, CString, LPCTSTR>* pNames,
             const CMap<CString, LPCTSTR, int, int>* pImageMap, const CDWordArray* pData,
             const CDWordArray* pData2, CFont* pFont = nullptr);
    // Fill with pointers as the first data.
    int FillWithPointers(const CStringArray* pStrings, const CDWordArray* pImages,
                         const CMap<CString, LPCTSTR, CString, LPCTSTR>* pNames,
                         const CMap<CString, LPCTSTR, int, int>* pImageMap, const CPtrArray* pPointers,
                         const CDWordArray* pData2, CFont* pFont = nullptr);
    // Rows hold columns separated by tabs: sets a list box's tab stops (without the own store) so
    // that every column is as wide as its widest text, and the horizontal extent to the last stop.
    void AutoSizeColumns();

private:
    // The row just added keeps the data, or goes again when it cannot (-1).
    int GiveData(int nRow, DWORD_PTR dwData);
    int FillRows(const CStringArray* pStrings, const CDWordArray* pImages,
                 const CMap<CString, LPCTSTR, CString, LPCTSTR>* pNames,
                 const CMap<CString, LPCTSTR, int, int>* pImageMap, const std::vector<DWORD_PTR>* pData,
                 const CDWordArray* pData2, CFont* pFont);
};

// Adds a row with its picture and data to the list box through a helper made for the call: the new row,
// or -1.
int AddListBoxItemWithData(CMyListBox* pListBox, LPCTSTR lpszText, int nImage, DWORD_PTR dwData);
