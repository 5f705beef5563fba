/*
 * Keeps the program's one mouse capture and an optional cursor clip in file-level variables.
 * SetCapture moves the capture and mirrors it as a Qt grab when the widget is visible;
 * ReleaseCapture, CancelCapture and ForgetCapture end it, and of these three only CancelCapture
 * tells the holder. The clip is merely stored by ClipCursor and takes effect through
 * ClampToCursorClip.
 */
#include "platform/gui/Capture.h"

#include "platform/gui/WndRecord.h"

#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

HWND g_captureWnd = nullptr;
std::optional<QRect> g_cursorClip;

// The widget that receives the window's mouse events.
QWidget* MouseWidgetOf(HWND hWnd)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record) return nullptr;
    return record->client ? record->client.data() : record->widget.data();
}

void GrabMouse(HWND hWnd)
{
    // Qt grabs only for a visible widget; a hidden window still holds the capture for the program.
    if (QWidget* widget = MouseWidgetOf(hWnd); widget && widget->isVisible()) widget->grabMouse();
}

void UngrabMouse(HWND hWnd)
{
    QWidget* widget = MouseWidgetOf(hWnd);
    if (widget && QWidget::mouseGrabber() == widget) widget->releaseMouse();
}

} // namespace

HWND SetCapture(HWND hWnd)
{
    const HWND previous = g_captureWnd;
    if (!IsWindow(hWnd) || hWnd == previous) return previous;
    UngrabMouse(previous);
    // Recorded before the old holder hears WM_CANCELMODE, so its handler already finds the new
    // window in GetCapture.
    g_captureWnd = hWnd;
    GrabMouse(hWnd);
    if (previous) ::SendMessage(previous, WM_CANCELMODE);
    return previous;
}

BOOL ReleaseCapture()
{
    if (!g_captureWnd) return FALSE;
    UngrabMouse(g_captureWnd);
    g_captureWnd = nullptr;
    return TRUE;
}

HWND GetCapture()
{
    return g_captureWnd;
}

BOOL ClipCursor(const RECT* lpRect)
{
    // A RECT ends one past its last pixel while a QRect built from two points includes both, so 0
    // to 100 becomes 0 to 99.
    if (lpRect)
        g_cursorClip =
            QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right - 1, lpRect->bottom - 1));
    else
        g_cursorClip.reset();
    return TRUE;
}

void CancelCapture()
{
    const HWND holder = g_captureWnd;
    if (!holder) return;
    // Released first, so the holder's handler finds no capture left to cancel again.
    ReleaseCapture();
    ::SendMessage(holder, WM_CANCELMODE);
}

void ForgetCapture(HWND hWnd)
{
    if (hWnd != g_captureWnd) return;
    UngrabMouse(hWnd);
    g_captureWnd = nullptr;
}

QPoint ClampToCursorClip(HWND hWnd, QPoint global)
{
    // An empty clip is passed over because std::clamp needs its low bound not to exceed the high
    // one.
    if (hWnd != g_captureWnd || !g_cursorClip || g_cursorClip->isEmpty()) return global;
    return QPoint(std::clamp(global.x(), g_cursorClip->left(), g_cursorClip->right()),
                  std::clamp(global.y(), g_cursorClip->top(), g_cursorClip->bottom()));
}
