/*
 * Shows tree items by collapsing the top level and then opening the path to the wanted one. Items
 * lead to their CTreeNode through the item data, and nodes lead back through m_hItem; lookups by
 * key and the expand pictures rely on both links. The exchange functions at the end connect the
 * tree to a dialog's data.
 */
#include "ui/controls/gui/MyTreeCtrl.h"

#include "platform/gui/DataExchange.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CTreeNode, CObject)
IMPLEMENT_DYNCREATE(CMyTreeCtrl, CTreeCtrl)

BOOL CMyTreeCtrl::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    if (lpszClassName)
        return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, lpParam);
    if (!CTreeCtrl::Create(dwStyle, rect, pParentWnd, nID)) return FALSE;
    if (m_bImages) SetImageList(&g_buttonImages, TVSIL_NORMAL);
    return TRUE;
}

void CMyTreeCtrl::CollapseTopLevel()
{
    const HTREEITEM root = GetRootItem();
    if (!root) return;
    for (HTREEITEM child = GetChildItem(root); child; child = GetNextSiblingItem(child))
        Expand(child, TVE_COLLAPSE);
}

// Recurses to the top first, so parents open before their children. The first root item is left as
// it is unless it is hItem itself.
void CMyTreeCtrl::ExpandPath(HTREEITEM hItem)
{
    const HTREEITEM parent = GetParentItem(hItem);
    if (parent && parent != GetRootItem()) ExpandPath(parent);
    Expand(hItem, TVE_EXPAND);
}

// The collapse comes before the null test, so a call without an item can still fold the tree,
// though it answers 0. SHOWITEM_COLLAPSE_ONLY answers 1 without opening anything.
int CMyTreeCtrl::ShowItem(HTREEITEM hItem, UINT nFlags)
{
    if (!(nFlags & SHOWITEM_KEEP_TOP_LEVEL)) CollapseTopLevel();
    if (!hItem) return 0;
    if (nFlags & SHOWITEM_COLLAPSE_ONLY) return 1;
    ExpandPath(hItem);
    if (!(nFlags & SHOWITEM_NO_SCROLL)) EnsureVisible(hItem);
    return 1;
}

// The search starts at the node of the first root item and relies on its FindByKey to go deeper. A
// key that is not found answers 0, but by then the top level may already be collapsed.
int CMyTreeCtrl::ShowNodeByKey(LPCTSTR lpszKey, UINT nFlags)
{
    if (GetCount() == 0) return 0;
    if (!(nFlags & SHOWITEM_KEEP_TOP_LEVEL)) CollapseTopLevel();
    CTreeNode* root = GetNode(GetRootItem());
    CTreeNode* found = root ? root->FindByKey(lpszKey) : nullptr;
    if (!found) return 0;
    return ShowItem(found->m_hItem, nFlags & ~SHOWITEM_KEEP_TOP_LEVEL);
}

CTreeNode* CMyTreeCtrl::GetNode(HTREEITEM hItem) const
{
    // The cast is unchecked: the data of each item must be a CTreeNode pointer or 0.
    return hItem ? reinterpret_cast<CTreeNode*>(GetItemData(hItem)) : nullptr;
}

CString CMyTreeCtrl::GetSelectedKey() const
{
    CTreeNode* node = GetNode(GetSelectedItem());
    return node && node->IsSelectable() ? node->GetKey() : CString();
}

CString CMyTreeCtrl::GetSelectedObjectKey() const
{
    CTreeNode* node = GetNode(GetSelectedItem());
    // GetSelectable may give another node than the selected one, so the key can differ from that
    // of GetSelectedKey.
    CTreeNode* selectable = node ? node->GetSelectable() : nullptr;
    return selectable ? selectable->GetKey() : CString();
}

BOOL CMyTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && m_bImages) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(lParam);
        // This notice comes after the item has opened or closed, so the state read below is the
        // new one.
        if (notice && notice->hdr.code == TVN_ITEMEXPANDED) {
            const HTREEITEM item = notice->itemNew.hItem;
            if (CTreeNode* node = GetNode(item)) {
                const BOOL expanded = (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
                const int image = expanded ? node->m_nOpenImage : node->m_nClosedImage;
                // The same picture serves as normal and selected image, so selecting an item does
                // not change it.
                SetItemImage(item, image, image);
            }
        }
    }
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CMyTreeCtrl::PostNcDestroy()
{
    CTreeCtrl::PostNcDestroy();
    // Must stay the last statement, as the object is gone afterwards. m_bAutoDelete is only for
    // trees made with new.
    if (m_bAutoDelete) delete this;
}

void DDX_TreeCtrl(CDataExchange* pDX, int nIDC, CMyTreeCtrl& tree)
{
    // An attached tree already has its window, so later exchanges leave it alone.
    if (tree.m_hWnd) return;
    DDX_Control(pDX, nIDC, tree);
    if (tree.m_bImages) tree.SetImageList(&g_buttonImages, TVSIL_NORMAL);
}

void DDX_TreeSelection(CDataExchange* pDX, int nIDC, CMyTreeCtrl& tree, CString& key, LPCTSTR lpszDescription,
                       UINT nFlags)
{
    if (!pDX->m_bSaveAndValidate) {
        tree.ShowNodeByKey(key, 0);
        return;
    }
    if (nFlags & 1) {
        key = tree.GetSelectedKey();
        if (key.IsEmpty()) {
            // PrepareCtrl comes before the failure, since it notes the control that gets the focus
            // back. The caller's key is already empty at this point.
            pDX->PrepareCtrl(nIDC);
            FailWithWarning(pDX, "Please select %s.", lpszDescription ? lpszDescription : "");
        }
    } else {
        key = tree.GetSelectedObjectKey();
    }
}
