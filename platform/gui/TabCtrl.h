#pragma once
// CTabCtrl: a row of tabs above (TCS_BOTTOM: below) a display area where the program puts the pages
// itself. The user's change of tab asks the parent first (TCN_SELCHANGING; a non-zero answer keeps
// the tab), then tells it (TCN_SELCHANGE); the program's SetCurSel sends neither.

#include "platform/gui/Wnd.h"

struct TCITEM
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef TCITEM* LPTCITEM;

inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_PARAM = 0x0008;

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Returns the new tab's index, -1 on failure.
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    // The tab's text with its "&" marks; empty for a tab that is not there.
    CString GetItemText(int nItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    // Returns the previous tab, -1 when nItem has none.
    int SetCurSel(int nItem);
    // The tab's rectangle in the control's client coordinates.
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // The width the tabs take side by side, each whole. Differs from Windows: the tabs stand in one row,
    // never in several, so a control narrower than this cuts the last ones.
    int GetTabsWidth() const;
    // bLarger FALSE: from the control's rectangle to its display area; TRUE: the other way.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
};
