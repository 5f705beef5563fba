#pragma once
// CMyTreeCtrl: the tree of the form and template choosers (categories with forms, layouts or
// templates as leaves). Every item carries a node object (CTreeNode) that supplies its key, its open
// and closed pictures and the search by key; the data exchange shows the node of a stored key and
// reads back the key of the selected node.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/gui/TreeCtrl.h"

class CDataExchange;
class CMyTreeCtrl;

class CTreeNode : public CObject
{
    DECLARE_DYNAMIC(CTreeNode)
public:
    ~CTreeNode() override = default;

    // Whether the node may be chosen.
    virtual BOOL IsSelectable() = 0;
    // Inserts the node's item under the parent (and a folder its children after it).
    virtual void InsertInto(CMyTreeCtrl* pTree, HTREEITEM hParent) = 0;
    virtual CTreeNode* GetSelectable() { return IsSelectable() ? this : nullptr; }
    virtual CString GetKey() { return CString(); }
    virtual int GetId() { return -1; }
    // This node when its key is the key exactly (case counts); folders search their children.
    virtual CTreeNode* FindByKey(LPCTSTR lpszKey) { return GetKey() == lpszKey ? this : nullptr; }
    virtual CTreeNode* FindById(int nId) { return GetId() == nId ? this : nullptr; }

    HTREEITEM m_hItem = nullptr;
    int m_nOpenImage = 13;
    int m_nClosedImage = 12;
};

// Flags of ShowItem and ShowNodeByKey.
enum : UINT
{
    SHOWITEM_KEEP_TOP_LEVEL = 1, // do not collapse the top level first
    SHOWITEM_COLLAPSE_ONLY = 2,  // do nothing more than that
    SHOWITEM_NO_SCROLL = 4,      // do not scroll the item into view
};

class CMyTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNCREATE(CMyTreeCtrl)
public:
    // With a class name the general window creation; without one the tree, which then takes the
    // shared pictures when m_bImages is set.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr) override;

    // Collapses every child of the first root item; deeper levels keep their state.
    void CollapseTopLevel();
    // Expands the item and its parents up to, not including, the first root item.
    void ExpandPath(HTREEITEM hItem);
    int ShowItem(HTREEITEM hItem, UINT nFlags);
    int ShowNodeByKey(LPCTSTR lpszKey, UINT nFlags);
    CTreeNode* GetNode(HTREEITEM hItem) const;
    // The selected node's key when it is selectable; empty otherwise.
    CString GetSelectedKey() const;
    // The key of what the selected node's GetSelectable gives; empty without one.
    CString GetSelectedObjectKey() const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    BOOL m_bImages = FALSE;
    BOOL m_bAutoDelete = FALSE;

protected:
    void PostNcDestroy() override;
};

// Attaches the tree; the first time, a tree with m_bImages takes the shared pictures.
void DDX_TreeCtrl(CDataExchange* pDX, int nIDC, CMyTreeCtrl& tree);
// Loading shows the node of the key. Saving with flag 1 takes GetSelectedKey and refuses an empty one
// with "Please select %s." (the description in place of %s); without it GetSelectedObjectKey.
void DDX_TreeSelection(CDataExchange* pDX, int nIDC, CMyTreeCtrl& tree, CString& key, LPCTSTR lpszDescription,
                       UINT nFlags);
