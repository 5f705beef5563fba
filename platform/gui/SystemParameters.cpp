#include "platform/gui/SystemParameters.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

CRect g_workAreaForTests;

} // namespace

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (uiAction != SPI_GETWORKAREA || !pvParam) return FALSE;
    RECT& out = *static_cast<RECT*>(pvParam);
    if (!g_workAreaForTests.IsRectEmpty()) {
        out = g_workAreaForTests;
        return TRUE;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return FALSE;
    const QRect area = screen->availableGeometry();
    out = CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    return TRUE;
}

void SetWorkAreaForTests(const CRect& rect)
{
    g_workAreaForTests = rect;
}
