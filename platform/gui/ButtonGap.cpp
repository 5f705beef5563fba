#include "platform/gui/ButtonGap.h"

#include "platform/gui/ControlView.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct CGapButton
{
    CWnd* wnd;
    CRect rect;
};

// The rectangle of a control in its parent's client coordinates.
CRect RectInParent(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

bool IsVisiblePushButton(CWnd* wnd)
{
    if (!IsWindowOfClass(wnd, "BUTTON") || !(wnd->GetStyle() & WS_VISIBLE)) return false;
    const DWORD kind = wnd->GetStyle() & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// One axis of the row or column: where a rectangle starts and ends along it, and how to move along it.
struct CGapAxis
{
    LONG RECT::*start;
    LONG RECT::*end;
    bool horizontal;
};

void CloseGapAlong(const CGapAxis& axis, const CRect& hidden, std::vector<CGapButton>& mates, LONG clientEnd)
{
    LONG first = hidden.*axis.start;
    LONG last = hidden.*axis.end;
    // The gaps between the hidden button and its nearest neighbours before and after it; -1 for none.
    LONG gapBefore = -1;
    LONG gapAfter = -1;
    for (const CGapButton& mate : mates) {
        first = std::min(first, mate.rect.*axis.start);
        last = std::max(last, mate.rect.*axis.end);
        if (mate.rect.*axis.end <= hidden.*axis.start) {
            const LONG gap = hidden.*axis.start - mate.rect.*axis.end;
            if (gapBefore < 0 || gap < gapBefore) gapBefore = gap;
        } else if (mate.rect.*axis.start >= hidden.*axis.end) {
            const LONG gap = mate.rect.*axis.start - hidden.*axis.end;
            if (gapAfter < 0 || gap < gapAfter) gapAfter = gap;
        }
    }
    if (gapBefore < 0 && gapAfter < 0) return;
    const LONG size = hidden.*axis.end - hidden.*axis.start;
    const LONG leading = first;
    const LONG trailing = clientEnd - last;
    // The buttons that move take the hidden button's place: its far edge for those before it, its near
    // edge for those after it.
    LONG moveBefore = 0;
    LONG moveAfter = 0;
    if (std::labs(leading - trailing) <= std::max(gapBefore, gapAfter)) {
        const LONG shift = size + (gapBefore >= 0 ? gapBefore : gapAfter);
        moveBefore = shift / 2;
        moveAfter = -(shift - shift / 2);
    } else if (trailing < leading) {
        moveBefore = gapBefore >= 0 ? size + gapBefore : 0;
    } else {
        moveAfter = gapAfter >= 0 ? -(size + gapAfter) : 0;
    }
    for (CGapButton& mate : mates) {
        LONG move = 0;
        if (mate.rect.*axis.end <= hidden.*axis.start)
            move = moveBefore;
        else if (mate.rect.*axis.start >= hidden.*axis.end)
            move = moveAfter;
        if (move == 0) continue;
        mate.rect.OffsetRect(axis.horizontal ? move : 0, axis.horizontal ? 0 : move);
        mate.wnd->MoveWindow(&mate.rect, TRUE);
    }
}

} // namespace

void CloseGapOfHiddenButton(CWnd* pButton)
{
    CWnd* parent = pButton ? pButton->GetParent() : nullptr;
    if (!parent) return;
    const CRect hidden = RectInParent(pButton, parent);
    std::vector<CGapButton> row;
    std::vector<CGapButton> column;
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child == pButton || !IsVisiblePushButton(child)) continue;
        const CRect rect = RectInParent(child, parent);
        if (rect.top == hidden.top) row.push_back({child, rect});
        if (rect.left == hidden.left) column.push_back({child, rect});
    }
    CRect client;
    parent->GetClientRect(&client);
    CloseGapAlong({&RECT::left, &RECT::right, true}, hidden, row, client.right);
    CloseGapAlong({&RECT::top, &RECT::bottom, false}, hidden, column, client.bottom);
}
