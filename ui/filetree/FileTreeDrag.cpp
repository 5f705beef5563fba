// The file tree's drag and drop: an item dragged over the tree with its picture, the folder under the
// pointer highlighted, the tree scrolling near its edges and a collapsed folder opening after a
// while, and the dropped item moved (Ctrl: copied) into that folder.

#include "ui/filetree/FileTreeCtrl.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/CursorPos.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WindowStyles.h"
#include "ui/filetree/FileTreeOperations.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

// The hot spot of a drag image whose item's row is not under the pointer.
constexpr int kDefaultHotSpot = 8;

// Scrolls the tree one row up (negative) or down.
void ScrollTreeRow(CWnd& tree, int direction)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(tree.GetQWidget()))
        area->verticalScrollBar()->triggerAction(direction < 0 ? QAbstractSlider::SliderSingleStepSub
                                                               : QAbstractSlider::SliderSingleStepAdd);
}

} // namespace

LRESULT CFileTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsDragging()) {
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        switch (message) {
        case WM_MOUSEMOVE:
            DragMouseMove(point);
            return 0;
        case WM_LBUTTONUP: {
            // Released outside the tree, the drag is cancelled.
            CRect client;
            GetClientRect(&client);
            EndDrag(client.PtInRect(point));
            return 0;
        }
        case WM_TIMER:
            if (wParam != kDragTimerId) break;
            DragTimerTick();
            return 0;
        case WM_CANCELMODE:
            EndDrag(FALSE);
            break;
        default:
            break;
        }
    }
    if (message == WM_RBUTTONDOWN) {
        // The item under the pointer is selected while its menu is asked for, then the selection
        // goes back: a right click changes nothing by itself.
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        const HTREEITEM hit = HitTest(point);
        if (!hit) return 0;
        const HTREEITEM previous = GetSelectedItem();
        SelectItem(hit);
        CPoint screen = point;
        ClientToScreen(&screen);
        OnItemContextMenu(hit, screen);
        if (previous && previous != hit) SelectItem(previous);
        return 0;
    }
    return CMyTreeCtrl::WindowProc(message, wParam, lParam);
}

void CFileTreeCtrl::LoadDragCursors()
{
    m_hCopyCursor = LoadThemeCursor(ThemeCursor::DragCopy);
    m_hNoCopyCursor = LoadThemeCursor(ThemeCursor::NoDrop);
    m_hArrowCursor = LoadThemeCursor(ThemeCursor::Arrow);
    m_hNoDropCursor = LoadThemeCursor(ThemeCursor::NoDrop);
}

void CFileTreeCtrl::BeginDrag(HTREEITEM hItem, CPoint point)
{
    if (!hItem || IsDragging()) return;
    SelectItem(hItem);
    // A top-level folder ("/" or the home folder) stays where it is.
    if (!m_bAllowDragDrop || (m_strRoot.IsEmpty() && !GetParentItem(hItem))) return;
    m_pDragImage.reset(CreateDragImage(hItem));
    if (!m_pDragImage) return;
    m_hDragItem = hItem;
    m_hDropTarget = nullptr;
    m_nHoverTicks = 0;
    CPoint hotSpot(kDefaultHotSpot, kDefaultHotSpot);
    CRect row;
    if (HitTest(point) == hItem && GetItemRect(hItem, &row, FALSE)) {
        int depth = 0;
        for (HTREEITEM item = hItem; item; item = GetParentItem(item))
            ++depth;
        if (!(GetStyle() & TVS_LINESATROOT)) --depth;
        hotSpot = CPoint(point.x + GetScrollPos(SB_HORZ) - depth * int(GetIndent()), point.y - row.top);
    }
    LoadDragCursors();
    m_pDragImage->BeginDrag(0, hotSpot);
    CPoint screen = point;
    ClientToScreen(&screen);
    CImageList::DragEnter(nullptr, screen);
    SetCapture();
    m_nTimerId = SetTimer(kDragTimerId, kDragTimerMs, nullptr);
}

BOOL CFileTreeCtrl::IsValidDropTarget(HTREEITEM hItem) const
{
    if (!hItem || !m_hDragItem || hItem == m_hDragItem) return FALSE;
    const CString target = ItemToPath(hItem);
    return !IsFileTreeFile(target) && IsValidFileTreeDropTarget(ItemToPath(m_hDragItem), target);
}

void CFileTreeCtrl::DragMouseMove(CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    CImageList::DragMove(screen);
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        const HTREEITEM hit = HitTest(point);
        if (hit != GetDropHilightItem()) SelectDropTarget(hit);
        m_hDropTarget = hit;
    }
    const BOOL valid = IsValidDropTarget(m_hDropTarget);
    if (GetKeyState(VK_CONTROL) < 0)
        SetCursor(valid ? m_hCopyCursor : m_hNoCopyCursor);
    else
        SetCursor(valid ? m_hArrowCursor : m_hNoDropCursor);
}

void CFileTreeCtrl::DragTimerTick()
{
    CPoint point;
    GetCursorPos(&point);
    CImageList::DragMove(point);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    CRect row;
    const HTREEITEM first = GetFirstVisibleItem();
    if (first && GetItemRect(first, &row, FALSE)) {
        // Near an edge, within two rows, the tree scrolls and the row coming into view is the target.
        const int band = 2 * row.Height();
        if (point.y >= client.top && point.y < client.top + band) {
            ScrollTreeRow(*this, -1);
            m_hDropTarget = GetFirstVisibleItem();
            SelectDropTarget(m_hDropTarget);
        } else if (point.y < client.bottom && point.y >= client.bottom - band) {
            ScrollTreeRow(*this, 1);
            HTREEITEM last = GetFirstVisibleItem();
            for (HTREEITEM next = last; next && GetItemRect(next, &row, FALSE) && row.bottom <= client.bottom;
                 next = GetNextItem(next, TVGN_NEXTVISIBLE))
                last = next;
            m_hDropTarget = last;
            SelectDropTarget(m_hDropTarget);
        }
    }
    // The count is kept when the target changes: a folder opens on the tick after the third.
    if (m_nHoverTicks >= kHoverTicksToExpand) {
        m_nHoverTicks = 0;
        if (m_hDropTarget) ExpandFolder(m_hDropTarget);
    } else if (m_hDropTarget && ItemHasChildren(m_hDropTarget) &&
               !(GetItemState(m_hDropTarget, TVIS_EXPANDED) & TVIS_EXPANDED)) {
        ++m_nHoverTicks;
    }
}

void CFileTreeCtrl::EndDrag(BOOL bDrop)
{
    if (!IsDragging()) return;
    if (m_nTimerId) KillTimer(m_nTimerId);
    m_nTimerId = 0;
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    m_pDragImage.reset();
    ReleaseCapture();
    SelectDropTarget(nullptr);
    SetCursor(nullptr);
    const HTREEITEM target = m_hDropTarget;
    m_hDropTarget = nullptr;
    if (bDrop && IsValidDropTarget(target)) DropOn(target, GetKeyState(VK_CONTROL) < 0);
    m_hDragItem = nullptr;
}

void CFileTreeCtrl::DropOn(HTREEITEM hTarget, BOOL bCopy)
{
    const CString folder = ItemToPath(hTarget);
    CString newPath;
    if (!MoveOrCopyFileTreeItem(ItemToPath(m_hDragItem), folder, bCopy, newPath)) return;
    // A target read already shows the branch as it was, unless it shows that name already. One not
    // read yet only gains its expand button: a lone copied item would pass for the folder's whole
    // contents, and the folder is read when it opens.
    if (!GetChildItem(hTarget))
        SetItemChildrenMark(hTarget, TRUE);
    else if (!FindChild(hTarget, GetItemText(m_hDragItem)))
        CopyBranch(m_hDragItem, hTarget);
    if (!bCopy) {
        const HTREEITEM oldParent = GetParentItem(m_hDragItem);
        DeleteItem(m_hDragItem);
        m_hDragItem = nullptr;
        if (oldParent && !GetChildItem(oldParent)) SetItemChildrenMark(oldParent, FALSE);
    }
    SelectPath(folder, ItemHasChildren(hTarget));
}

HTREEITEM CFileTreeCtrl::CopyBranch(HTREEITEM hSource, HTREEITEM hParent)
{
    const HTREEITEM copy = InsertItem(GetItemText(hSource), hParent, TVI_LAST);
    if (!copy) return nullptr;
    int image = 0, selectedImage = 0;
    GetItemImage(hSource, image, selectedImage);
    SetItemImage(copy, image, selectedImage);
    for (HTREEITEM child = GetChildItem(hSource); child; child = GetNextSiblingItem(child))
        CopyBranch(child, copy);
    SetItemChildrenMark(copy, ItemHasChildren(hSource));
    if (GetItemState(hSource, TVIS_EXPANDED) & TVIS_EXPANDED) Expand(copy, TVE_EXPAND);
    return copy;
}
