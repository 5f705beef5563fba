#include "platform/gui/Cursor.h"

#include "platform/gui/Capture.h"
#include "platform/gui/IconResource.h"
#include "platform/gui/WndRecord.h"

#include <QApplication>
#include <QCursor>

#include <map>

namespace {

// Theme cursors are handles of their own, beside the standard cursors' numbers; the program's own
// cursors are handles above them, the resource number added.
constexpr UINT_PTR kThemeCursorBase = 0x7E00;
constexpr UINT_PTR kResourceCursorBase = 0x10000;

// The program's own cursors read so far, by resource number.
std::map<UINT, QCursor>& ResourceCursors()
{
    static std::map<UINT, QCursor> cursors;
    return cursors;
}

// Marks a widget whose cursor SetCursor changed: only such a widget gets its class cursor back, so that
// windows that keep a cursor of their own in Qt keep it.
const char* const kCursorSetProperty = "pellidorCursorSet";

HCURSOR g_currentCursor = nullptr;
// The window whose WM_SETCURSOR is being handled.
HWND g_setCursorWindow = nullptr;

Qt::CursorShape ShapeOf(HCURSOR hCursor)
{
    switch (reinterpret_cast<UINT_PTR>(hCursor) - kThemeCursorBase) {
    case UINT_PTR(ThemeCursor::OpenHand):
        return Qt::OpenHandCursor;
    case UINT_PTR(ThemeCursor::ClosedHand):
        return Qt::ClosedHandCursor;
    case UINT_PTR(ThemeCursor::SplitHorizontal):
        return Qt::SplitHCursor;
    case UINT_PTR(ThemeCursor::DragCopy):
        return Qt::DragCopyCursor;
    case UINT_PTR(ThemeCursor::NoDrop):
        return Qt::ForbiddenCursor;
    case UINT_PTR(ThemeCursor::PointingHand):
        return Qt::PointingHandCursor;
    case UINT_PTR(ThemeCursor::SizeNWSE):
        return Qt::SizeFDiagCursor;
    case UINT_PTR(ThemeCursor::SizeNESW):
        return Qt::SizeBDiagCursor;
    case UINT_PTR(ThemeCursor::SizeNS):
        return Qt::SizeVerCursor;
    case UINT_PTR(ThemeCursor::SizeWE):
        return Qt::SizeHorCursor;
    case UINT_PTR(ThemeCursor::SizeAll):
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QCursor CursorOf(HCURSOR hCursor)
{
    const UINT_PTR handle = reinterpret_cast<UINT_PTR>(hCursor);
    if (handle >= kResourceCursorBase) {
        const auto found = ResourceCursors().find(UINT(handle - kResourceCursorBase));
        if (found != ResourceCursors().end()) return found->second;
    }
    return QCursor(ShapeOf(hCursor));
}

QWidget* CursorTarget()
{
    HWND hWnd = g_setCursorWindow ? g_setCursorWindow : ::GetCapture();
    if (!hWnd) {
        CWnd* under = CWnd::FromQWidget(QApplication::widgetAt(QCursor::pos()));
        hWnd = under ? under->m_hWnd : nullptr;
    }
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    return record ? record->client.data() : nullptr;
}

} // namespace

HCURSOR LoadThemeCursor(ThemeCursor shape)
{
    if (shape == ThemeCursor::Arrow) return LoadCursor(nullptr, IDC_ARROW);
    return reinterpret_cast<HCURSOR>(kThemeCursorBase + UINT_PTR(shape));
}

HCURSOR LoadResourceCursor(UINT id)
{
    if (ResourceCursors().count(id) == 0) {
        QCursor cursor;
        if (!LoadCursorResource(nullptr, MAKEINTRESOURCE(id), cursor)) return nullptr;
        ResourceCursors()[id] = cursor;
    }
    return reinterpret_cast<HCURSOR>(kResourceCursorBase + id);
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR previous = g_currentCursor;
    g_currentCursor = hCursor;
    QWidget* target = CursorTarget();
    if (!target) return previous;
    if (!hCursor) {
        CWnd* wnd = CWnd::FromQWidget(target);
        const std::shared_ptr<CWndRecord> record = FindRecord(wnd ? wnd->m_hWnd : nullptr);
        if (record) ShowClassCursor(*record);
        return previous;
    }
    target->setCursor(CursorOf(hCursor));
    target->setProperty(kCursorSetProperty, true);
    return previous;
}

HCURSOR GetCursor()
{
    return g_currentCursor;
}

void SendSetCursor(const CWndRecord& record)
{
    // Controls keep the cursors Qt gives them; a captured mouse keeps the capturing window's cursor.
    if (record.cls || ::GetCapture()) return;
    const HWND previous = g_setCursorWindow;
    g_setCursorWindow = record.hWnd;
    ::SendMessage(record.hWnd, WM_SETCURSOR, WPARAM(record.hWnd), MAKELPARAM(HTCLIENT, WORD(WM_MOUSEMOVE)));
    g_setCursorWindow = previous;
}

void ShowClassCursor(const CWndRecord& record)
{
    if (!record.client || !record.client->property(kCursorSetProperty).toBool()) return;
    record.client->setProperty(kCursorSetProperty, false);
    const CRegisteredWndClass* cls = FindRegisteredWndClass(record.className);
    if (cls && cls->cursor == LoadCursor(nullptr, IDC_ARROW))
        record.client->setCursor(Qt::ArrowCursor);
    else
        record.client->unsetCursor();
    g_currentCursor = cls ? cls->cursor : nullptr;
}
