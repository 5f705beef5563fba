#pragma once
// CFileTreeCtrl: a tree of the file system, filled as the user expands folders: the top level is "/"
// and the home folder, or the folders under a root folder when one is set. Folders that hold
// something show an expand button before they are read. Keys: F5 refills keeping the selection,
// Backspace selects the parent, Enter opens (as a document, never a program), Alt+Enter shows the
// item's properties, Delete moves to the trash and Shift+Delete deletes for good, F2 edits the name in
// place, each only when allowed. Items carry the desktop's icons. A dragged item moves (Ctrl: copies)
// into the folder it is dropped on; a collapsed folder under the drag opens after a while.

#include "platform/gui/Cursor.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/Messages.h"
#include "ui/controls/gui/MyTreeCtrl.h"

#include <map>
#include <memory>

// Posted by the control to itself once its window is attached: the first fill waits until the owner's
// dialog set-up has given the control its root, its options and the path to select.
inline constexpr UINT WM_FILETREE_FIRSTFILL = WM_USER + 30; // 0x41E

class CFileTreeCtrl : public CMyTreeCtrl
{
    DECLARE_DYNAMIC(CFileTreeCtrl)
public:
    CFileTreeCtrl() = default;

    void SetShowFiles(BOOL bShowFiles);
    // The path to select when the tree is filled (at once when it was filled already).
    void SetSelectedPath(const CString& path, BOOL bExpand);
    // Selects the item of the path, expanding (and reading) the folders on the way; names match
    // exactly first, then ignoring case. Null, with the deepest folder found selected, when a
    // component is missing; null, selection unchanged, for a path outside the root.
    HTREEITEM SelectPath(const CString& path, BOOL bExpand);
    CString GetSelectedPath() const;
    CString ItemToPath(HTREEITEM hItem) const;
    // Fills the tree again, keeping the selected folder (or, the first time, the path set to select).
    void Refresh();

    // Operations on the selected item, each only when allowed; TRUE when it was done.
    BOOL Open();
    BOOL ShowProperties();
    BOOL Delete(BOOL bPermanent);
    // Starts editing the item's name in place; its end renames the item.
    BOOL Rename();
    BOOL Rename(const CString& newName);

    // The drag timer's interval, and the ticks over a collapsed folder after which it opens.
    static constexpr UINT kDragTimerId = 1;
    static constexpr UINT kDragTimerMs = 300;
    static constexpr int kHoverTicksToExpand = 3;
    BOOL IsDragging() const { return m_pDragImage != nullptr; }

    // The menu of an item, asked for by a right click on it (the item selected meanwhile) or by
    // Shift+F10 and the menu key (at the selected item's centre); screen coordinates. The file tree
    // shows none; a control built on it may.
    virtual void OnItemContextMenu(HTREEITEM hItem, CPoint point);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The desktop's icons of the items' paths; an icon shared by many paths is held once.
    CImageList m_systemImages;
    CString m_strRoot;
    BOOL m_bShowFiles = TRUE;
    HTREEITEM m_hDragItem = nullptr;
    HTREEITEM m_hDropTarget = nullptr;
    std::unique_ptr<CImageList> m_pDragImage;
    UINT_PTR m_nTimerId = 0;
    // Differs from Windows: the cursors are the desktop theme's copy, no-drop and arrow cursors.
    HCURSOR m_hCopyCursor = nullptr;
    HCURSOR m_hNoCopyCursor = nullptr;
    HCURSOR m_hArrowCursor = nullptr;
    HCURSOR m_hNoDropCursor = nullptr;
    int m_nHoverTicks = 0;
    BOOL m_bAllowDragDrop = FALSE;
    BOOL m_bAllowOpen = FALSE;
    BOOL m_bAllowProperties = FALSE;
    BOOL m_bAllowDelete = FALSE;
    BOOL m_bAllowRename = FALSE;
    CString m_strSelectPath;
    BOOL m_bSelectExpand = FALSE;
    BOOL m_bFilled = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A menu the control shows takes its items' states from the control, as a frame's would.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
    LRESULT OnFirstFill(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void DisplayTop();
    // Reads the folder's subfolders (and files) under the parent item in place of its children.
    void DisplayPath(const CString& folder, HTREEITEM hParent);
    HTREEITEM InsertPathItem(HTREEITEM hParent, const CString& fullPath, const CString& text);
    HTREEITEM FindChild(HTREEITEM hParent, const CString& text) const;
    // Expands the item, reading it first when it has no child items yet.
    void ExpandFolder(HTREEITEM hItem);
    // The index in m_systemImages of the desktop's icon for the path, added when new; -1 for none.
    int IconIndexOf(const CString& path);
    // The end of editing a name: renames the item's path; the text shown is the one set here.
    void EndLabelEdit(HTREEITEM hItem, LPCTSTR lpszNewText);

    // The item menu at the selected item's centre.
    void ContextMenuAtSelection();

    // Drag and drop (FileTreeDrag.cpp).
    void BeginDrag(HTREEITEM hItem, CPoint point);
    void DragMouseMove(CPoint point);
    void DragTimerTick();
    void EndDrag(BOOL bDrop);
    BOOL IsValidDropTarget(HTREEITEM hItem) const;
    void DropOn(HTREEITEM hTarget, BOOL bCopy);
    // Copies the item with its texts, pictures, children marks and open state, and all below it,
    // as the last child of hParent.
    HTREEITEM CopyBranch(HTREEITEM hSource, HTREEITEM hParent);
    void LoadDragCursors();

    BOOL m_bFilling = FALSE;
    std::map<long long, int> m_iconIndexes;
};
