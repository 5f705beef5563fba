#pragma once
// CListCtrl: a list view in report form: columns of texts, one row per item, each item with a value
// of the program's. Selection changes, by the user or the program, send LVN_ITEMCHANGED per item;
// clicks NM_CLICK and NM_DBLCLK; a click on a column heading LVN_COLUMNCLICK; dragging an item
// LVN_BEGINDRAG (the owner runs the drag). An owner-drawn list (LVS_OWNERDRAWFIXED) has its parent draw
// each row (WM_DRAWITEM, ODT_LISTVIEW) at the height it answers once to WM_MEASUREITEM; a
// WM_WINDOWPOSCHANGED makes it ask again. Its header is a window of
// its own; a double click on a divider that nobody answers fits the column to its items and heading.

#include "platform/gui/Wnd.h"

class CHeaderCtrl;

struct LVCOLUMN
{
    UINT mask;
    int fmt;
    int cx;
    LPTSTR pszText;
    int cchTextMax;
    int iSubItem;
};

struct LVITEM
{
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

struct NMLISTVIEW
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;

struct NMITEMACTIVATE
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

typedef int (*PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVNI_ALL = 0x0000;
inline constexpr int LVNI_FOCUSED = 0x0001;
inline constexpr int LVNI_SELECTED = 0x0002;

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Returns the new column's index, -1 on failure. nWidth -1 leaves the width as it comes.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    BOOL DeleteColumn(int nCol);
    // The window of the column headings (a child of the list); null without a window.
    CHeaderCtrl* GetHeaderCtrl() const;
    int GetColumnWidth(int nCol) const;
    // LVSCW_AUTOSIZE fits the items, LVSCW_AUTOSIZE_USEHEADER the heading too.
    BOOL SetColumnWidth(int nCol, int cx);

    int GetItemCount() const;
    // Returns the new item's index, -1 on failure; its value is 0 until set.
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(const LVITEM* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    UINT GetItemState(int nItem, UINT nMask) const;
    // LVIS_SELECTED and LVIS_FOCUSED of nMask become what nState says; nItem -1 is every item.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // The first item after nItem (from the first when -1) with the LVNI_ flags, -1 when none.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    // Walks the selected items: the position is null when there are none (left).
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);

    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // The item's row across every column, in the list's client coordinates (below the header).
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    // The cell of the item's column in the list's client coordinates. Differs from Windows: the client
    // area begins below the header, so that windows made over a cell lie inside the rows.
    BOOL GetSubItemRect(int nItem, int nSubItem, int nArea, CRect& rect) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    DWORD GetExtendedStyle() const;
    // Returns the previous extended style.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    // Orders the items by pfnCompare on their values (a stable sort).
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
};
