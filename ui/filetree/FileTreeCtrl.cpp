/*
 * Shows folders, and files if asked, as a tree that is read from disk one level at a time.
 * Creation or subclassing posts a first-fill message, whose handler makes the icon list and calls
 * Refresh; deeper levels are read by DisplayPath when the user or SelectPath opens a folder. Items
 * store no path: ItemToPath rebuilds it from the item texts, so those texts must stay equal to the
 * names on disk. Keys and tree notifications lead to the file operations, which act on the
 * selected item and are each gated by a flag of their own.
 */
#include "ui/filetree/FileTreeCtrl.h"

#include "persist/OpenDocument.h"
#include "platform/gui/CursorPos.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "platform/gui/QtText.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/filetree/FileTreeOperations.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CFileTreeCtrl, CMyTreeCtrl)

BEGIN_MESSAGE_MAP(CFileTreeCtrl, CMyTreeCtrl)
ON_MESSAGE(WM_FILETREE_FIRSTFILL, &CFileTreeCtrl::OnFirstFill)
END_MESSAGE_MAP()

namespace {

// A folder that already ends in a slash gets no second one: "/" and "home" give "/home". An empty
// name leaves a closing slash, "/home/", which SelectPath uses as a prefix to compare with.
CString JoinTreePath(const CString& folder, const CString& name)
{
    if (folder.IsEmpty()) return name;
    return folder[folder.GetLength() - 1] == '/' ? folder + name : folder + "/" + name;
}

// Stops at one character, so the root "/" survives.
CString TrimTreePath(CString path)
{
    while (path.GetLength() > 1 && path[path.GetLength() - 1] == '/')
        path = path.Left(path.GetLength() - 1);
    return path;
}

// stat follows symbolic links, so a link to a folder counts as a folder, while a dangling link or
// an unreadable path does not.
bool IsFolderPath(const CString& path)
{
    struct stat info
    {
    };
    return ::stat(path.ToUtf8().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The size of the items' icons.
constexpr int kFileIconSize = 16;

QFileIconProvider& FileIcons()
{
    // Built at first use and not during static initialisation, when no Qt application exists yet.
    static QFileIconProvider provider;
    return provider;
}

} // namespace

int CFileTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMyTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    // Posted and not sent, so that the fill waits for the message loop and the creator can still
    // call SetSelectedPath before it.
    PostMessage(WM_FILETREE_FIRSTFILL);
    return 0;
}

void CFileTreeCtrl::PreSubclassWindow()
{
    CMyTreeCtrl::PreSubclassWindow();
    PostMessage(WM_FILETREE_FIRSTFILL);
}

void CFileTreeCtrl::OnItemContextMenu(HTREEITEM, CPoint) {}

// Opens the menu for the keyboard, at the middle of the selected item's text and in screen
// coordinates. Without a selection, or when the item has no visible rectangle, nothing happens.
void CFileTreeCtrl::ContextMenuAtSelection()
{
    const HTREEITEM selected = GetSelectedItem();
    CRect row;
    if (!selected || !GetItemRect(selected, &row, TRUE)) return;
    CPoint centre = row.CenterPoint();
    ClientToScreen(&centre);
    OnItemContextMenu(selected, centre);
}

void CFileTreeCtrl::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (!bSysMenu) UpdatePopupMenuCommands(this, pPopupMenu, TRUE);
}

LRESULT CFileTreeCtrl::OnFirstFill(WPARAM, LPARAM)
{
    // A width of 0 means the list was not made yet. A second first-fill message keeps the existing
    // list, so the indexes in m_iconIndexes stay valid.
    if (m_systemImages.GetImageSize().cx == 0)
        m_systemImages.Create(kFileIconSize, kFileIconSize, ILC_COLOR24 | ILC_MASK, 0, 8);
    SetImageList(&m_systemImages, TVSIL_NORMAL);
    // An earlier Refresh may already have filled the tree; filling again would only repeat the
    // reading.
    if (!m_bFilled) Refresh();
    return 0;
}

// Icons are cached by their Qt key, so files sharing an icon share one image. Returns -1 when
// there is no icon or the image cannot be added; that failure is not cached and is tried again
// next time.
int CFileTreeCtrl::IconIndexOf(const CString& path)
{
    const QIcon icon = FileIcons().icon(QFileInfo(ToQString(path)));
    if (icon.isNull()) return -1;
    if (const auto it = m_iconIndexes.find(icon.cacheKey()); it != m_iconIndexes.end()) return it->second;
    // Qt may return a pixmap smaller than asked for, so the image is scaled to the exact size the
    // list was created with.
    const QImage image =
        icon.pixmap(kFileIconSize, kFileIconSize).toImage().scaled(kFileIconSize, kFileIconSize);
    const int index = m_systemImages.AddImage(image);
    if (index >= 0) m_iconIndexes[icon.cacheKey()] = index;
    return index;
}

void CFileTreeCtrl::SetShowFiles(BOOL bShowFiles)
{
    m_bShowFiles = bShowFiles;
    if (m_hWnd) Refresh();
}

void CFileTreeCtrl::SetSelectedPath(const CString& path, BOOL bExpand)
{
    m_strSelectPath = path;
    m_bSelectExpand = bExpand;
    // Clearing the flag makes Refresh go to the path stored here and not back to the current
    // selection. Before the first fill the path just waits for it.
    if (m_bFilled) {
        m_bFilled = FALSE;
        Refresh();
    }
}

// Climbs from the item to the top, putting each name in front. Without a root the top items carry
// full paths, so "docs" under "/home/me" gives "/home/me/docs"; with a root the top items are bare
// names and the root is put before them.
CString CFileTreeCtrl::ItemToPath(HTREEITEM hItem) const
{
    CString path;
    for (HTREEITEM item = hItem; item; item = GetParentItem(item))
        path = path.IsEmpty() ? GetItemText(item) : JoinTreePath(GetItemText(item), path);
    // Without this test a null item in a rooted tree would yield the root folder itself, and
    // "nothing selected" would look like a real path.
    if (!hItem) return CString();
    return m_strRoot.IsEmpty() ? path : JoinTreePath(TrimTreePath(m_strRoot), path);
}

CString CFileTreeCtrl::GetSelectedPath() const
{
    return ItemToPath(GetSelectedItem());
}

// Rebuilds the tree and finds the selection again by path, since the old item handles die with
// DisplayTop. The path must therefore be read first. Folders off the way to the selection come
// back closed and are read anew when opened.
void CFileTreeCtrl::Refresh()
{
    CString path;
    BOOL expand = FALSE;
    if (m_bFilled) {
        const HTREEITEM selected = GetSelectedItem();
        path = ItemToPath(selected);
        // Loaded child items are what count here, so a folder that was opened and closed again is
        // reopened too.
        expand = selected && GetChildItem(selected) != nullptr;
    } else {
        path = m_strSelectPath;
        expand = m_bSelectExpand;
        m_bFilled = TRUE;
    }
    DisplayTop();
    if (!path.IsEmpty()) SelectPath(path, expand);
}

void CFileTreeCtrl::DisplayTop()
{
    // The root folder is not an item itself: its contents form the top level. Without a root the
    // top level is a list of folders under their full paths.
    if (!m_strRoot.IsEmpty()) {
        DisplayPath(TrimTreePath(m_strRoot), TVI_ROOT);
        return;
    }
    DeleteAllItems();
    CStringArray tops;
    GetFileTreeTopFolders(tops);
    for (INT_PTR i = 0; i < tops.GetSize(); ++i)
        InsertPathItem(TVI_ROOT, tops[i], tops[i]);
}

void CFileTreeCtrl::DisplayPath(const CString& folder, HTREEITEM hParent)
{
    // While the flag is set OnChildNotify ignores expand notices, so a fill cannot start another.
    // The old value is put back at the end, so a nested call does not clear it for the outer one.
    const BOOL wasFilling = m_bFilling;
    m_bFilling = TRUE;
    if (hParent == TVI_ROOT) {
        DeleteAllItems();
    } else {
        while (HTREEITEM child = GetChildItem(hParent))
            DeleteItem(child);
    }
    CStringArray folders;
    CStringArray files;
    ListFileTreeFolder(folder, m_bShowFiles, folders, files);
    for (INT_PTR i = 0; i < folders.GetSize(); ++i)
        InsertPathItem(hParent, JoinTreePath(folder, folders[i]), folders[i]);
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
        InsertPathItem(hParent, JoinTreePath(folder, files[i]), files[i]);
    m_bFilling = wasFilling;
}

HTREEITEM CFileTreeCtrl::InsertPathItem(HTREEITEM hParent, const CString& fullPath, const CString& text)
{
    const HTREEITEM item = InsertItem(text, hParent, TVI_LAST);
    if (!item) return nullptr;
    // Differs from Windows: the desktop's icon provider answers every path, so no item is left out
    // for want of an icon; one it cannot draw shows none.
    const int icon = IconIndexOf(fullPath);
    SetItemImage(item, icon, icon);
    // The mark lets a folder be opened before its contents are read; they are loaded on the first
    // expansion.
    if (IsFolderPath(fullPath)) SetItemChildrenMark(item, FileTreeFolderHasChildren(fullPath, m_bShowFiles));
    return item;
}

HTREEITEM CFileTreeCtrl::FindChild(HTREEITEM hParent, const CString& text) const
{
    const HTREEITEM first = hParent == TVI_ROOT ? GetRootItem() : GetChildItem(hParent);
    // File names differ by case on this system: an exact match wins over one ignoring case.
    for (HTREEITEM item = first; item; item = GetNextSiblingItem(item)) {
        if (GetItemText(item) == text) return item;
    }
    for (HTREEITEM item = first; item; item = GetNextSiblingItem(item)) {
        if (GetItemText(item).CompareNoCase(text) == 0) return item;
    }
    return nullptr;
}

void CFileTreeCtrl::ExpandFolder(HTREEITEM hItem)
{
    // Reading comes before expanding, so the expand notice finds child items and does not read the
    // folder a second time. Items already loaded are kept as they are.
    if (!GetChildItem(hItem)) DisplayPath(ItemToPath(hItem), hItem);
    Expand(hItem, TVE_EXPAND);
}

// Walks down the path one name at a time, loading each folder on the way, and returns the item or
// null. With root "/home", the path "/home/me/docs" leaves "me/docs": "me" is opened, then "docs"
// is selected.
HTREEITEM CFileTreeCtrl::SelectPath(const CString& path, BOOL bExpand)
{
    CString rest = TrimTreePath(path);
    HTREEITEM current = TVI_ROOT;
    if (!m_strRoot.IsEmpty()) {
        const CString root = TrimTreePath(m_strRoot);
        // The closing slash keeps "/home2/x" from passing as a path under "/home". The root's own
        // path fails the test as well, since no item stands for it.
        const CString prefix = root == "/" ? root : root + "/";
        if (rest.Left(prefix.GetLength()) != prefix) return nullptr;
        rest = rest.Mid(prefix.GetLength());
    } else {
        // The top-level folder that holds the path, the longest first ("/home/me" before "/").
        HTREEITEM best = nullptr;
        for (HTREEITEM item = GetRootItem(); item; item = GetNextSiblingItem(item)) {
            const CString top = GetItemText(item);
            // Compared with the slash for the same reason: "/home/me" must not claim "/home/me2".
            const bool holds =
                rest == top || rest.Left(JoinTreePath(top, "").GetLength()) == JoinTreePath(top, "");
            if (holds && (!best || top.GetLength() > GetItemText(best).GetLength())) best = item;
        }
        if (!best) return nullptr;
        current = best;
        rest =
            rest == GetItemText(best) ? CString() : rest.Mid(JoinTreePath(GetItemText(best), "").GetLength());
        if (rest.IsEmpty()) {
            SelectItem(best);
            if (bExpand) ExpandFolder(best);
            return best;
        }
        ExpandFolder(best);
    }
    if (rest.IsEmpty()) return nullptr;
    for (;;) {
        const int slash = rest.Find('/');
        const CString component = slash < 0 ? rest : rest.Left(slash);
        const HTREEITEM found = FindChild(current, component);
        if (!found) {
            // A path that no longer exists leaves its deepest folder still found selected, though
            // the result is null.
            if (current != TVI_ROOT) SelectItem(current);
            return nullptr;
        }
        if (slash < 0) {
            SelectItem(found);
            if (bExpand) ExpandFolder(found);
            return found;
        }
        ExpandFolder(found);
        current = found;
        rest = rest.Mid(slash + 1);
    }
}

BOOL CFileTreeCtrl::Open()
{
    const HTREEITEM selected = GetSelectedItem();
    // Only documents open, through the desktop and its rules for documents: never a program.
    return m_bAllowOpen && selected && OpenDocument(ItemToPath(selected));
}

BOOL CFileTreeCtrl::ShowProperties()
{
    const HTREEITEM selected = GetSelectedItem();
    if (!m_bAllowProperties || !selected) return FALSE;
    // Differs from Windows: there is no shell properties window; a short message of our own.
    const CString description = DescribeFileTreeItem(ItemToPath(selected));
    if (description.IsEmpty()) return FALSE;
    ShowInfoMsg(nullptr, 0, "%s\n\n%s", (LPCTSTR)ItemToPath(selected), (LPCTSTR)description);
    return TRUE;
}

BOOL CFileTreeCtrl::Delete(BOOL bPermanent)
{
    const HTREEITEM selected = GetSelectedItem();
    // Items at the top level have no parent and are refused, here and in both forms of Rename.
    if (!m_bAllowDelete || !selected || !GetParentItem(selected)) return FALSE;
    // The disk comes first: the item leaves the tree only once the deletion has succeeded.
    if (!DeleteFileTreeItem(ItemToPath(selected), bPermanent)) return FALSE;
    DeleteItem(selected);
    return TRUE;
}

// Only opens the editor in place. The new name arrives later as TVN_ENDLABELEDIT and goes through
// EndLabelEdit to the other Rename.
BOOL CFileTreeCtrl::Rename()
{
    const HTREEITEM selected = GetSelectedItem();
    if (!m_bAllowRename || !selected || !GetParentItem(selected)) return FALSE;
    return EditLabel(selected);
}

BOOL CFileTreeCtrl::Rename(const CString& newName)
{
    const HTREEITEM selected = GetSelectedItem();
    if (!m_bAllowRename || !selected || !GetParentItem(selected)) return FALSE;
    CString newPath;
    // Must run before the text changes, because ItemToPath still needs the old name. Child items
    // already loaded need no update: their paths are rebuilt from the new text.
    if (!RenameFileTreeItem(ItemToPath(selected), newName, newPath)) return FALSE;
    SetItemText(selected, newName);
    const int icon = IconIndexOf(newPath);
    SetItemImage(selected, icon, icon);
    return TRUE;
}

void CFileTreeCtrl::EndLabelEdit(HTREEITEM hItem, LPCTSTR lpszNewText)
{
    // A null text means that the edit was cancelled.
    if (!lpszNewText || !hItem) return;
    // The edited item is the selected one: the editor opens on the selection and closes on a change.
    if (hItem != GetSelectedItem()) SelectItem(hItem);
    Rename(CString(lpszNewText));
}

BOOL CFileTreeCtrl::PreTranslateMessage(MSG* pMsg)
{
    // While a name is edited in place, every key belongs to the editor.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && !IsEditingLabel()) {
        const bool alt = GetKeyState(VK_MENU) < 0;
        switch (pMsg->wParam) {
        case VK_F10:
            // A negative key state means the key is held down. F10 without Shift goes on to the
            // base class.
            if (GetKeyState(VK_SHIFT) >= 0) break;
            ContextMenuAtSelection();
            return TRUE;
        case VK_APPS:
            ContextMenuAtSelection();
            return TRUE;
        case VK_ESCAPE:
            // Escape is taken only during a drag; otherwise the base class gets it.
            if (!IsDragging()) break;
            EndDrag(FALSE);
            return TRUE;
        case VK_F2:
            Rename();
            return TRUE;
        case VK_F5:
            Refresh();
            return TRUE;
        case VK_BACK:
            if (const HTREEITEM selected = GetSelectedItem(); selected && GetParentItem(selected))
                SelectItem(GetParentItem(selected));
            return TRUE;
        case VK_DELETE:
            // Shift held down asks for a permanent deletion.
            Delete(GetKeyState(VK_SHIFT) < 0);
            return TRUE;
        case VK_RETURN:
            if (alt)
                ShowProperties();
            else
                Open();
            return TRUE;
        default:
            break;
        }
    }
    return CMyTreeCtrl::PreTranslateMessage(pMsg);
}

BOOL CFileTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header && header->code == TVN_ENDLABELEDIT) {
        const auto* info = reinterpret_cast<const NMTVDISPINFO*>(lParam);
        EndLabelEdit(info->item.hItem, info->item.pszText);
        // Refused: the tree keeps the text this control set itself.
        if (pResult) *pResult = FALSE;
        return TRUE;
    }
    if (message == WM_NOTIFY && header && header->code == NM_DBLCLK && m_bAllowOpen) {
        // A double click opens a file or an empty folder; any other folder just expands.
        CPoint point;
        // NM_DBLCLK brings no position, so the item is found from the cursor.
        GetCursorPos(&point);
        ScreenToClient(&point);
        const HTREEITEM hit = HitTest(point);
        // Open works on the selection, so the item hit must be the selected one. A folder not read
        // yet still counts as having children through its mark. There is no return here: the base
        // class also handles the double click.
        if (hit && hit == GetSelectedItem() && !ItemHasChildren(hit)) Open();
    }
    if (message == WM_NOTIFY && header && header->code == TVN_BEGINDRAG) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(lParam);
        BeginDrag(notice->itemNew.hItem, CPoint(notice->ptDrag.x, notice->ptDrag.y));
        if (pResult) *pResult = 0;
        return TRUE;
    }
    // Skipped during a fill, when DisplayPath is itself changing the items.
    if (message == WM_NOTIFY && !m_bFilling) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(lParam);
        // A folder opened by the user is read when it has no items yet.
        if (notice && notice->hdr.code == TVN_ITEMEXPANDED && notice->action == TVE_EXPAND &&
            notice->itemNew.hItem && !GetChildItem(notice->itemNew.hItem))
            DisplayPath(ItemToPath(notice->itemNew.hItem), notice->itemNew.hItem);
    }
    return CMyTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}
