/*
 * Lays out a dialog's controls from the rectangles recorded when they were added, never from their
 * last positions, so rounding does not build up over many resizes. RecordInitialSize and Add
 * belong together at the dialog's first size, since Relayout compares the current client area with
 * that size. Each of the four edges is worked out separately by its own flags, and the arrays of
 * edges, references and offsets all use the order left, top, right, bottom.
 */
#include "ui/dialogs/ControlAnchors.h"

#include "platform/gui/Wnd.h"

namespace {

enum Edge
{
    EdgeLeft,
    EdgeTop,
    EdgeRight,
    EdgeBottom
};

// The move bit of each edge; its scale bit is 4 places up, its follow bit 8.
constexpr UINT kMoveBits[4] = {ANCHOR_MOVE_LEFT, ANCHOR_MOVE_TOP, ANCHOR_MOVE_RIGHT, ANCHOR_MOVE_BOTTOM};

int EdgeOf(const CRect& rect, int edge)
{
    switch (edge) {
    case EdgeLeft:
        return rect.left;
    case EdgeTop:
        return rect.top;
    case EdgeRight:
        return rect.right;
    default:
        return rect.bottom;
    }
}

CRect ChildRect(CWnd* pDlg, CWnd* pControl)
{
    CRect rect;
    pControl->GetWindowRect(&rect);
    pDlg->ScreenToClient(&rect);
    return rect;
}

} // namespace

void CControlAnchors::RecordInitialSize()
{
    if (!m_pDlg || !m_pDlg->m_hWnd) return;
    CRect rect;
    m_pDlg->GetClientRect(&rect);
    m_nInitWidth = rect.Width();
    m_nInitHeight = rect.Height();
}

BOOL CControlAnchors::Add(UINT nCtrlId, UINT nFlags, UINT nLeftRef, UINT nTopRef, UINT nRightRef,
                          UINT nBottomRef)
{
    CWnd* control = m_pDlg ? m_pDlg->GetDlgItem(int(nCtrlId)) : nullptr;
    if (!control) return FALSE;
    auto anchor = std::make_unique<CAnchor>();
    anchor->m_rect = ChildRect(m_pDlg, control);
    anchor->m_nCtrlId = nCtrlId;
    anchor->m_nFlags = nFlags;
    const UINT refs[4] = {nLeftRef, nTopRef, nRightRef, nBottomRef};
    for (int edge = 0; edge < 4; ++edge) {
        CWnd* reference = refs[edge] ? m_pDlg->GetDlgItem(int(refs[edge])) : nullptr;
        if (!reference) continue;
        anchor->m_nRefIds[edge] = refs[edge];
        // The signed distance to the same edge of the reference: a left edge at 120 beside a
        // reference at 100 stores 20.
        anchor->m_nOffsets[edge] = EdgeOf(anchor->m_rect, edge) - EdgeOf(ChildRect(m_pDlg, reference), edge);
    }
    m_anchors.push_back(std::move(anchor));
    m_bEnabled = TRUE;
    return TRUE;
}

void CControlAnchors::Relayout()
{
    // Repainting and moving windows can send messages that lead back here, and the counter stops
    // such a nested call.
    if (!m_pDlg || !m_pDlg->m_hWnd || !m_bEnabled || m_nBusy > 0) return;
    ++m_nBusy;
    CRect window;
    m_pDlg->GetClientRect(&window);
    const int width = window.Width();
    const int height = window.Height();
    const int dx = width - m_nInitWidth;
    const int dy = height - m_nInitHeight;
    m_pDlg->Invalidate(TRUE);
    m_pDlg->UpdateWindow();
    // Controls are moved in the order they were added. A reference that is itself anchored must
    // come before its followers, or they are placed by its old position.
    for (const auto& anchor : m_anchors) {
        CWnd* control = m_pDlg->GetDlgItem(int(anchor->m_nCtrlId));
        if (!control) continue;
        int edges[4] = {anchor->m_rect.left, anchor->m_rect.top, anchor->m_rect.right, anchor->m_rect.bottom};
        for (int edge = 0; edge < 4; ++edge) {
            const bool horizontal = edge == EdgeLeft || edge == EdgeRight;
            const UINT move = kMoveBits[edge];
            // ANCHOR_MOVE_TOP, 0x004, gives 0x040 for scaling and 0x400 for following, so the flag
            // values must keep this spacing.
            const UINT scale = move << 4;
            const UINT follow = move << 8;
            const int initial = horizontal ? m_nInitWidth : m_nInitHeight;
            CWnd* reference =
                anchor->m_nRefIds[edge] ? m_pDlg->GetDlgItem(int(anchor->m_nRefIds[edge])) : nullptr;
            // When the width grows from 400 to 600, a right edge at 100 moves to 300, or scales to
            // 100 * 600 / 400 = 150. An edge to which no rule applies returns to its recorded
            // place.
            if (anchor->m_nFlags & move)
                edges[edge] += horizontal ? dx : dy;
            else if ((anchor->m_nFlags & scale) && initial > 0)
                edges[edge] = edges[edge] * (horizontal ? width : height) / initial;
            else if ((anchor->m_nFlags & follow) && reference)
                edges[edge] = EdgeOf(ChildRect(m_pDlg, reference), edge) + anchor->m_nOffsets[edge];
        }
        const CRect rect(edges[0], edges[1], edges[2], edges[3]);
        control->MoveWindow(&rect, TRUE);
        control->Invalidate(TRUE);
    }
    --m_nBusy;
}
