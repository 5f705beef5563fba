/*
 * Carries a window's placement between the window and a settings key. Capture fills the record and
 * Write stores it; in the other direction Read fills it and Apply moves the window. The same mode
 * has to be used on both sides, since mode 1 and the other modes store different values. The text
 * forms are written and parsed by static helpers, and a process-wide default rectangle replaces
 * one that cannot be read.
 */
#include "ui/dialogs/WindowPlacementRecord.h"

#include "persist/RegistryKey.h"
#include "platform/gui/Wnd.h"

#include <QWidget>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

CRect g_defaultRect(10, 10, 500, 400);

// Reads `count` whole numbers separated by blanks; the text comes from the settings file, which a
// user may have edited, so anything else (or a number out of range) is refused.
bool ParseNumbers(LPCTSTR text, int* numbers, int count)
{
    if (!text) return false;
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(p, &end, 10);
        // No digits leave end at p, so "10" fails when two numbers are wanted, and "1.5 2" fails
        // at ".5". The INT_MIN and INT_MAX tests matter where long is wider than int.
        if (end == p || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
        numbers[i] = int(value);
        p = end;
    }
    return true;
}

} // namespace

// The default is copied here, so a later SetDefaultRect does not reach records that already exist.
CWindowPlacementRecord::CWindowPlacementRecord() : m_rcDefault(g_defaultRect), m_rect(0, 0, 0, 0) {}

void CWindowPlacementRecord::SetDefaultRect(const RECT& rect)
{
    g_defaultRect = rect;
}

CRect CWindowPlacementRecord::GetDefaultRectOfProcess()
{
    return g_defaultRect;
}

CString CWindowPlacementRecord::FormatTopLeft(const POINT& point)
{
    CString text;
    text.Format("%d %d", int(point.x), int(point.y));
    return text;
}

CString CWindowPlacementRecord::FormatRect(const RECT& rect)
{
    CString text;
    text.Format("%d %d %d %d", int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
    return text;
}

BOOL CWindowPlacementRecord::ParseTopLeft(LPCTSTR lpszText, POINT& point)
{
    // Parsed into a local array because ParseNumbers may fill some entries before it fails; the
    // caller's point changes only on success.
    int numbers[2];
    if (!ParseNumbers(lpszText, numbers, 2)) return FALSE;
    point.x = numbers[0];
    point.y = numbers[1];
    return TRUE;
}

BOOL CWindowPlacementRecord::ParseRect(LPCTSTR lpszText, RECT& rect)
{
    int numbers[4];
    if (!ParseNumbers(lpszText, numbers, 4)) return FALSE;
    rect = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
    return TRUE;
}

BOOL CWindowPlacementRecord::Capture(CWnd* pWnd, int nMode)
{
    if (!pWnd || !pWnd->m_hWnd) return FALSE;
    pWnd->GetWindowRect(&m_rect);
    // Mode 1 leaves the two state flags as they were.
    if (nMode == 1) return TRUE;
    m_bIconized = pWnd->IsIconic();
    m_bMaximized = pWnd->IsZoomed();
    if (QWidget* widget = pWnd->GetQWidget(); widget && (m_bIconized || m_bMaximized)) {
        // The rectangle the window returns to, not the one it fills now.
        const QRect normal = widget->normalGeometry();
        // Without a valid normal geometry the window rectangle taken above stays. The far edges
        // are built from width and height because QRect's right() and bottom() lie one pixel
        // inside them.
        if (normal.isValid())
            m_rect = CRect(normal.left(), normal.top(), normal.left() + normal.width(),
                           normal.top() + normal.height());
        // A widget minimised from the maximised state can carry both states, so both are recorded.
        if (m_bIconized && widget->windowState() & Qt::WindowMaximized) m_bMaximized = TRUE;
    }
    return TRUE;
}

BOOL CWindowPlacementRecord::Write(const CRegistryKey& key, int nMode) const
{
    if (nMode == 1) return key.WriteText("TopLeft", FormatTopLeft(m_rect.TopLeft()));
    // The first failed write ends the chain, so the values after it are not written.
    return key.WriteText("Rect", FormatRect(m_rect)) && key.WriteDword("Iconized", DWORD(m_bIconized)) &&
           key.WriteDword("Maximized", DWORD(m_bMaximized));
}

void CWindowPlacementRecord::Read(const CRegistryKey& key, int nMode)
{
    CString text;
    if (nMode == 1) {
        POINT corner{-1, -1};
        if (!key.ReadText("TopLeft", text) || !ParseTopLeft(text, corner)) corner = POINT{-1, -1};
        // Only the corner counts in mode 1, so the rectangle is left empty.
        m_rect = CRect(corner.x, corner.y, corner.x, corner.y);
        return;
    }
    RECT rect;
    m_rect = key.ReadText("Rect", text) && ParseRect(text, rect) ? CRect(rect) : m_rcDefault;
    DWORD flag = 0;
    // A missing flag keeps the record's present value, which is FALSE in a new record.
    if (key.ReadDword("Iconized", flag)) m_bIconized = flag != 0;
    if (key.ReadDword("Maximized", flag)) m_bMaximized = flag != 0;
}

void CWindowPlacementRecord::Apply(CWnd* pWnd, int nMode) const
{
    if (!pWnd || !pWnd->m_hWnd) return;
    if (nMode == 1) {
        // Both values must be -1 to centre: a corner of -1, 50 is an ordinary position.
        if (m_rect.left == -1 && m_rect.top == -1)
            pWnd->CenterWindow();
        else
            pWnd->SetWindowPos(nullptr, m_rect.left, m_rect.top, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // The normal rectangle is given first, before the window is minimised or maximised.
    pWnd->MoveWindow(&m_rect, TRUE);
    // Minimised wins when both flags are set. With neither, m_nShowCmd is used only to bring back
    // a window that is now minimised or maximised.
    if (m_bIconized)
        pWnd->ShowWindow(SW_SHOWMINIMIZED);
    else if (m_bMaximized)
        pWnd->ShowWindow(SW_SHOWMAXIMIZED);
    else if (pWnd->IsIconic() || pWnd->IsZoomed())
        pWnd->ShowWindow(m_nShowCmd);
}
