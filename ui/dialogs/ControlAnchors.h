#pragma once
// CControlAnchors: keeps a resizable dialog's layout. Each anchored control remembers its rectangle
// when it was added; when the dialog's size changes, each of its edges moves with the change, scales
// with the new size, or follows the same edge of a reference control.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CWnd;

// Anchor flags: for each edge the first of move, scale, follow that is set applies.
enum : UINT
{
    ANCHOR_MOVE_LEFT = 0x001,
    ANCHOR_MOVE_RIGHT = 0x002,
    ANCHOR_MOVE_TOP = 0x004,
    ANCHOR_MOVE_BOTTOM = 0x008,
    ANCHOR_SCALE_LEFT = 0x010,
    ANCHOR_SCALE_RIGHT = 0x020,
    ANCHOR_SCALE_TOP = 0x040,
    ANCHOR_SCALE_BOTTOM = 0x080,
    ANCHOR_FOLLOW_LEFT = 0x100,
    ANCHOR_FOLLOW_RIGHT = 0x200,
    ANCHOR_FOLLOW_TOP = 0x400,
    ANCHOR_FOLLOW_BOTTOM = 0x800,
};

class CControlAnchors
{
public:
    struct CAnchor
    {
        CRect m_rect; // in the dialog's client coordinates when added
        UINT m_nCtrlId = 0;
        UINT m_nFlags = 0;
        UINT m_nRefIds[4] = {}; // left, top, right, bottom; 0: none
        int m_nOffsets[4] = {};
    };

    explicit CControlAnchors(CWnd* pDlg = nullptr) : m_pDlg(pDlg) {}

    void SetDialog(CWnd* pDlg) { m_pDlg = pDlg; }
    // Called once the dialog has its first size. Differs from Windows: the sizes are the client area's,
    // because a top-level window's frame is known only once the desktop has shown it; the changes are
    // the same as the window's.
    void RecordInitialSize();
    // FALSE when the dialog has no such control. A reference control that does not exist is dropped,
    // so that edge keeps its place.
    BOOL Add(UINT nCtrlId, UINT nFlags, UINT nLeftRef = 0, UINT nTopRef = 0, UINT nRightRef = 0,
             UINT nBottomRef = 0);
    // Lays the controls out for the dialog's size now; does nothing when called from inside itself.
    void Relayout();

    std::vector<std::unique_ptr<CAnchor>> m_anchors;
    BOOL m_bEnabled = FALSE;
    int m_nInitWidth = 0;
    int m_nInitHeight = 0;
    int m_nBusy = 0;
    CWnd* m_pDlg;
};
