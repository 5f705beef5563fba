#pragma once
// CFileTreeCtrl: a tree of the file system, filled as the user expands folders: the top level is "/"
// and the home folder, or the folders under a root folder when one is set. Folders that hold
// something show an expand button before they are read. Keys: F5 refills keeping the selection,
// Backspace selects the parent, Enter opens (as a document, never a program), Delete moves to the
// trash and Shift+Delete deletes for good, each only when allowed.

#include "platform/gui/Messages.h"
#include "ui/controls/gui/MyTreeCtrl.h"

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
    BOOL Delete(BOOL bPermanent);
    BOOL Rename(const CString& newName);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CString m_strRoot;
    BOOL m_bShowFiles = TRUE;
    BOOL m_bAllowOpen = FALSE;
    BOOL m_bAllowDelete = FALSE;
    BOOL m_bAllowRename = FALSE;
    CString m_strSelectPath;
    BOOL m_bSelectExpand = FALSE;
    BOOL m_bFilled = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void PreSubclassWindow() override;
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
    BOOL m_bFilling = FALSE;
};
