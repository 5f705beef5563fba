/*
 * Answers queries about desktop settings; a non-empty rectangle stored by SetWorkAreaForTests is
 * shared by later work area queries and wins over the primary screen.
 */
#include "platform/gui/SystemParameters.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

CRect g_workAreaForTests;

} // namespace

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (!pvParam) return FALSE;
    if (uiAction == SPI_GETFLATMENU) {
        *static_cast<BOOL*>(pvParam) = FALSE;
        return TRUE;
    }
    if (uiAction != SPI_GETWORKAREA) return FALSE;
    RECT& out = *static_cast<RECT*>(pvParam);
    if (!g_workAreaForTests.IsRectEmpty()) {
        out = g_workAreaForTests;
        return TRUE;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return FALSE;
    const QRect area = screen->availableGeometry();
    // QRect::right() is left + width - 1, while a RECT excludes its right and bottom edges, so
    // both are computed from the size.
    out = CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    return TRUE;
}

CRect GetWorkArea()
{
    CRect area(0, 0, 1024, 768);
    // The result can be ignored: on FALSE, area keeps the 1024 by 768 set above.
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

void SetWorkAreaForTests(const CRect& rect)
{
    g_workAreaForTests = rect;
}
