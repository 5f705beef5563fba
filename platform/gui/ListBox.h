#pragma once
// CListBox: a list of texts, each with a value of the program's (item data), with single, multiple
// (LBS_MULTIPLESEL) or extended (LBS_EXTENDEDSEL) selection; LBS_SORT keeps added texts in order.
// With LBS_NOTIFY, the user's selection changes send LBN_SELCHANGE and double clicks LBN_DBLCLK;
// the program's own changes send nothing. LBS_USETABSTOPS lays texts out in columns at tab stops.

#include "platform/gui/OwnerDraw.h"
#include "platform/gui/Wnd.h"

#include <vector>

inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    // Returns the new item's index (in a sorted list, where it went).
    int AddString(LPCTSTR lpszItem);
    // At nIndex (-1 for the end) even in a sorted list; LB_ERR past the end.
    int InsertString(int nIndex, LPCTSTR lpszItem);
    // Returns the items left, or LB_ERR.
    int DeleteString(UINT nIndex);
    void ResetContent();

    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    // LB_ERR for an index that has no item.
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);

    // The selected item of a single-selection list (the caret's item in the others); LB_ERR for none.
    int GetCurSel() const;
    // Single selection only; -1 takes the selection away (and answers LB_ERR).
    int SetCurSel(int nSelect);
    // Positive when the item is selected.
    int GetSel(int nIndex) const;
    // Multiple and extended selection only; nIndex -1 stands for every item.
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    // Finds as FindString and selects what it found; LB_ERR when nothing matches.
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // Every row is as high as the others; an empty list answers the height of a line of its font.
    int GetItemHeight(int nIndex) const;

    // How wide the rows are for scrolling sideways (WS_HSCROLL), in pixels.
    void SetHorizontalExtent(int cxExtent);
    int GetHorizontalExtent() const;
    // Tab stops in dialog units of the list's font, for LBS_USETABSTOPS: none sets a stop every 32
    // units, one value a stop every that many units, more values the stops themselves (ascending).
    void SetTabStops();
    BOOL SetTabStops(const int& cxEachStop);
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);
    // The stops set last, as given (the layer's own: Windows cannot read them back).
    std::vector<int> GetTabStops() const;

    // A character typed into the list, with the caret's row: the row to go to, -1 for the list's own
    // search (the next item that begins with the character, going round) or -2 for nothing.
    virtual int CharToItem(UINT nKey, UINT nIndex);
    // A key pressed in a list with LBS_WANTKEYBOARDINPUT, with the caret's row: the row to go to, -1 for
    // the key's usual action or -2 for nothing. -1 by default.
    virtual int VKeyToItem(UINT nKey, UINT nIndex);

    // The rows of an owner-drawn list (LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE): the parent's
    // WM_DRAWITEM and WM_MEASUREITEM for the list land here. Nothing is drawn by default and the
    // proposed height stays.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // Selects a row that a search found: added to the selection of a multiple-selection list and made
    // the caret's row there, otherwise made the current selection. Returns the row.
    int SelectFound(int nIndex);
};
