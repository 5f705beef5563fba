#pragma once
// CTreeCtrl: a tree of texts, each item with a value of the program's. An item handle stays valid
// until the item is deleted; a stale handle finds nothing. Selection changes, by the user or the
// program, send TVN_SELCHANGED; expanding and collapsing TVN_ITEMEXPANDED; clicks NM_CLICK and
// NM_DBLCLK; dragging an item TVN_BEGINDRAG (unless TVS_DISABLEDRAGDROP), and the owner runs the drag.

#include "platform/gui/Wnd.h"

class CImageList;

DECLARE_PELLIDOR_HANDLE(HTREEITEM);

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFD)))

struct TVITEM
{
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};

struct NMTREEVIEW
{
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
typedef NMTREEVIEW* LPNMTREEVIEW;

// TVN_BEGINLABELEDIT and TVN_ENDLABELEDIT: the item; at the end its new text, null when cancelled.
struct NMTVDISPINFO
{
    NMHDR hdr;
    TVITEM item;
};
typedef NMTVDISPINFO* LPNMTVDISPINFO;

inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_CHILDREN = 0x0040;
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_DROPHILITED = 0x0008;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEM = 0x0046;
inline constexpr int TVSIL_NORMAL = 0;
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;
inline constexpr UINT TVC_UNKNOWN = 0x0000;
inline constexpr UINT TVC_BYMOUSE = 0x0001;
inline constexpr UINT TVC_BYKEYBOARD = 0x0002;
inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;
inline constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
inline constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
inline constexpr UINT TVGN_DROPHILITE = 0x0008;
inline constexpr UINT TVGN_CARET = 0x0009;
inline constexpr UINT TVGN_LASTVISIBLE = 0x000A;

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // hInsertAfter: an item of hParent, TVI_FIRST, TVI_LAST or TVI_SORT. Null on failure.
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    // Deletes the item and everything below it; TVI_ROOT deletes all.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    // TRUE when the item has child items or carries the children mark.
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    // The children mark (cChildren): an item that has no child items yet shows an expand button when
    // it is set, as a folder not read yet does. FALSE for no such item.
    BOOL SetItemChildrenMark(HTREEITEM hItem, BOOL bHasChildren);

    BOOL SelectItem(HTREEITEM hItem);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    // Orders the children of hItem (TVI_ROOT or null: the top items) by text.
    BOOL SortChildren(HTREEITEM hItem);

    // The list the items' pictures come from (not owned); the previous one. Differs from Windows: the
    // selected picture is kept but not shown, as Qt's tree shows one picture per item.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType = TVSIL_NORMAL);
    CImageList* GetImageList(int nImageListType = TVSIL_NORMAL) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;

    // The item at the point (client coordinates), null when none; *pFlags TVHT_ONITEM or TVHT_NOWHERE.
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // The item's row (bTextOnly: its picture and text) in client coordinates; FALSE when not shown.
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    // The horizontal step of one level.
    UINT GetIndent() const;
    HTREEITEM GetFirstVisibleItem() const;
    // Drop highlighting: one item at a time (null removes it), drawn as selected.
    BOOL SelectDropTarget(HTREEITEM hItem);
    HTREEITEM GetDropHilightItem() const;
    // Starts editing the item's text in place (TVN_BEGINLABELEDIT may refuse); the end is reported
    // as TVN_ENDLABELEDIT, whose answer TRUE keeps the new text. FALSE when editing did not start.
    BOOL EditLabel(HTREEITEM hItem);
    // Whether a label is being edited. Differs from Windows: the in-place editor is Qt's own, not an
    // edit control the program could reach (GetEditControl).
    BOOL IsEditingLabel() const;
    // The picture and text of the item as an image for dragging; the caller owns the list.
    CImageList* CreateDragImage(HTREEITEM hItem);
};
