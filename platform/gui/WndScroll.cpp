// A window's own scroll bars and the scrolling of its pixels. The bars of a window of the program's own
// are Qt scroll bars inside its frame, along the right and bottom edges; a shown bar narrows the client
// area by the frame's contents margins, so client coordinates, painting and children follow on their own.

#include "platform/gui/ScrollBarInfo.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WndRecord.h"

#include <QFrame>
#include <QScrollBar>

namespace {

// Indexed by SB_HORZ (0) and SB_VERT (1). The bars are looked up by these names each time instead
// of through stored pointers, so a changed name would make WindowBar create a second bar.
const char* const kWindowBarNames[2] = {"pellidorWindowHBar", "pellidorWindowVBar"};
const char* const kWindowBarsLayoutName = "pellidorWindowBarsLayout";

// Null for a control class, or when the client is a separate widget. Such windows get no bars
// here, and the methods below then do nothing or answer 0.
QFrame* OwnWindowFrame(const CWndRecord& record)
{
    if (record.cls || record.client != record.widget) return nullptr;
    return qobject_cast<QFrame*>(record.widget.data());
}

QScrollBar* FindWindowBar(const QFrame* frame, int nBar)
{
    // Only direct children count, so a scroll bar deeper inside a child window is never taken for
    // the window's own.
    return frame ? frame->findChild<QScrollBar*>(kWindowBarNames[nBar], Qt::FindDirectChildrenOnly) : nullptr;
}

bool IsBarShown(const QScrollBar* bar)
{
    // isHidden, not isVisible: the latter is also false while the window itself is not shown yet,
    // and the bar would then get no room.
    return bar && !bar->isHidden();
}

// Example: a frame 200 wide with a border of 1 and a vertical bar 17 wide gets a right margin of
// 18. The contents span columns 1 to 181, the bar 182 to 198, and column 199 stays border.
void PlaceWindowBars(QFrame* frame)
{
    QScrollBar* horizontal = FindWindowBar(frame, SB_HORZ);
    QScrollBar* vertical = FindWindowBar(frame, SB_VERT);
    const int barWidth = IsBarShown(vertical) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int barHeight = IsBarShown(horizontal) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    // The border stays round the whole window, the bars inside it.
    const int border = frame->frameWidth();
    frame->setContentsMargins(border, border, border + barWidth, border + barHeight);
    // Read only after the margins are set, since it is these margins that make the room the bars
    // are placed in.
    const QRect client = frame->contentsRect();
    if (vertical) vertical->setGeometry(client.right() + 1, client.top(), barWidth, client.height());
    if (horizontal) horizontal->setGeometry(client.left(), client.bottom() + 1, client.width(), barHeight);
}

// Keeps the bars along the edges when the frame changes size.
class CWindowBarsLayout : public QObject
{
public:
    explicit CWindowBarsLayout(QFrame* frame) : QObject(frame) { setObjectName(kWindowBarsLayoutName); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends the resize event once the new geometry is in force, so the frame already has
        // its new size here. Returning false lets the frame handle the event too.
        if (event->type() == QEvent::Resize) PlaceWindowBars(static_cast<QFrame*>(watched));
        return false;
    }
};

// The bar, made (hidden, with an empty range) when it is still missing and `make` is set.
QScrollBar* WindowBar(const CWndRecord& record, int nBar, bool make)
{
    QFrame* frame = OwnWindowFrame(record);
    // Also keeps the index into kWindowBarNames within its two entries; SB_BOTH yields null, so
    // ShowScrollBar takes the bars one at a time.
    if (!frame || nBar < SB_HORZ || nBar > SB_VERT) return nullptr;
    if (QScrollBar* bar = FindWindowBar(frame, nBar)) return bar;
    if (!make) return nullptr;
    auto* bar = new QScrollBar(nBar == SB_VERT ? Qt::Vertical : Qt::Horizontal, frame);
    bar->setObjectName(kWindowBarNames[nBar]);
    // An explicit hide, because Qt would otherwise show the child along with its parent. Range and
    // position can thus be set on a bar that takes no room until ShowScrollBar.
    bar->hide();
    ResetScrollBarRange(bar);
    // The connection outlives this call, so it captures the handle and not the record. Handles are
    // never reused, so a late action cannot reach another window.
    const HWND hWnd = record.hWnd;
    const UINT message = nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    // The position has 16 bits in the message: 40000 arrives as -25536 when read as a signed
    // short. The zero lParam tells the window's own bar from a scroll bar control.
    ConnectScrollBarActions(bar, [hWnd, message](UINT code, int pos) {
        ::SendMessage(hWnd, message, MAKEWPARAM(WORD(code), WORD(short(pos))), 0);
    });
    // Both bars share one filter, which the frame owns; a second one would place the bars twice on
    // each resize.
    if (!frame->findChild<CWindowBarsLayout*>(kWindowBarsLayoutName, Qt::FindDirectChildrenOnly))
        frame->installEventFilter(new CWindowBarsLayout(frame));
    return bar;
}

// The setters pass `make`, so values can be stored before the bar is first shown; the getters do
// not create a bar just to read it. The frame owns the returned bar.
QScrollBar* WindowBarOf(const CWnd* wnd, int nBar, bool make = false)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(wnd->m_hWnd);
    return record ? WindowBar(*record, nBar, make) : nullptr;
}

} // namespace

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    QFrame* frame = record ? OwnWindowFrame(*record) : nullptr;
    if (!frame) return;
    const QSize before = record->ClientSize();
    for (const int bar : {SB_HORZ, SB_VERT}) {
        if (nBar != UINT(bar) && nBar != UINT(SB_BOTH)) continue;
        // Hiding a bar that was never made does not make one, but its style bit is still cleared
        // below.
        if (QScrollBar* widget = WindowBar(*record, bar, bShow)) widget->setVisible(bShow != FALSE);
        const DWORD styleBit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
        record->style = bShow ? record->style | styleBit : record->style & ~styleBit;
    }
    PlaceWindowBars(frame);
    const QSize after = record->ClientSize();
    // The frame keeps its outer size, so Qt sends no resize event and the window must be told
    // here. The comparison also ends the recursion when a WM_SIZE handler asks for the same bars
    // again.
    if (after != before && !record->destroying)
        ::SendMessage(m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(after.width()), WORD(after.height())));
}

BOOL CWnd::SetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, BOOL)
{
    // A null lpScrollInfo answers FALSE before any bar is made.
    return lpScrollInfo && SetScrollBarInfo(WindowBarOf(this, nBar, true), *lpScrollInfo);
}

BOOL CWnd::GetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, UINT nMask)
{
    return lpScrollInfo && GetScrollBarInfo(WindowBarOf(this, nBar), *lpScrollInfo, nMask);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL)
{
    QScrollBar* bar = WindowBarOf(this, nBar, true);
    if (!bar) return 0;
    const int previous = bar->value();
    // A position set by the program must not come back to the window as a scroll action. Qt limits
    // the value to the bar's range, so 150 in a range of 0 to 100 becomes 100.
    const QSignalBlocker block(bar);
    bar->setValue(nPos);
    return previous;
}

int CWnd::GetScrollPos(int nBar) const
{
    const QScrollBar* bar = WindowBarOf(this, nBar);
    return bar ? bar->value() : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(nBar, &info, bRedraw);
}

void CWnd::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const
{
    const QScrollBar* bar = WindowBarOf(this, nBar);
    *lpMinPos = bar ? bar->minimum() : 0;
    *lpMaxPos = bar ? GetScrollBarTop(bar) : 0;
}

int CWnd::GetScrollLimit(int nBar)
{
    const QScrollBar* bar = WindowBarOf(this, nBar);
    // Qt's maximum is the highest position the bar can reach; GetScrollRange asks GetScrollBarTop
    // for the upper end instead.
    return bar ? bar->maximum() : 0;
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->client) return;
    QRect area(QPoint(0, 0), record->ClientSize());
    if (lpRect)
        area = QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
    // Example: in a client area of 100 by 80, a clip from (0, 20) to (100, 200) leaves the 60 rows
    // from 20 down.
    if (lpClipRect)
        area &= QRect(lpClipRect->left, lpClipRect->top, lpClipRect->right - lpClipRect->left,
                      lpClipRect->bottom - lpClipRect->top);
    // Always within a rectangle: Qt would move the window's own scroll bars with the children.
    if (!area.isEmpty()) record->client->scroll(xAmount, yAmount, area.translated(record->ClientOffset()));
    // Scrolling with a rectangle leaves Qt's child widgets in place, so a whole-window scroll
    // moves the child windows itself, whatever the clip rectangle. A child at (10, 50) scrolled by
    // -20 vertically goes to (10, 30).
    if (lpRect) return;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        child->MoveWindow(rect.left + xAmount, rect.top + yAmount, rect.Width(), rect.Height(), FALSE);
    }
}
