/*
 * Answers size queries in layers: a classic constant first, then the primary screen, then the
 * widget style. FromScreen and FromStyle receive the value so far and hand it back for an index
 * they do not handle, so an answer is replaced only where Qt knows better. The application object
 * decides how far this goes: without a GUI application the constants stand, a QGuiApplication adds
 * the screen, and a QApplication adds the style.
 */
#include "platform/gui/SystemMetrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>

namespace {

// Classic Windows sizes at 96 dots an inch, for what neither the screen nor the style says.
int Classic(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
    case SM_CXVIRTUALSCREEN:
        return 1024;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
    case SM_CYMAXIMIZED:
    case SM_CYVIRTUALSCREEN:
        return 768;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
    case SM_CYMENU:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYSMCAPTION:
        return 15;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    default:
        // An index not listed gives 0. That includes SM_XVIRTUALSCREEN and SM_YVIRTUALSCREEN, for
        // which 0 is the plain origin when there is no screen to ask.
        return 0;
    }
}

int FromScreen(const QScreen& screen, int index, int fallback)
{
    const QRect geometry = screen.geometry();
    // The available area leaves out what the desktop reserves, such as a task bar, while the
    // virtual one spans all the screens that make up one desktop.
    const QRect available = screen.availableGeometry();
    const QRect virtualGeometry = screen.virtualGeometry();
    switch (index) {
    case SM_CXSCREEN:
        return geometry.width();
    case SM_CYSCREEN:
        return geometry.height();
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
        return available.width();
    case SM_CYFULLSCREEN:
        // The room inside a maximized window is what its caption leaves: 1040 available with a
        // caption of 24 gives 1016. The call back into GetSystemMetrics goes no deeper, as
        // SM_CYCAPTION has no case here.
        return available.height() - GetSystemMetrics(SM_CYCAPTION);
    case SM_CYMAXIMIZED:
        return available.height();
    case SM_XVIRTUALSCREEN:
        // This can be negative, when another screen lies to the left of the primary one.
        return virtualGeometry.left();
    case SM_YVIRTUALSCREEN:
        return virtualGeometry.top();
    case SM_CXVIRTUALSCREEN:
        return virtualGeometry.width();
    case SM_CYVIRTUALSCREEN:
        return virtualGeometry.height();
    case SM_CMONITORS:
        return int(QGuiApplication::screens().size());
    default:
        return fallback;
    }
}

int FromStyle(const QStyle& style, int index, int fallback)
{
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        // The style has a single scroll bar thickness, which serves for the bars, their arrows and
        // their thumbs in both directions.
        return style.pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION:
        return style.pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CYMENU: {
        // Menu bars may have a font of their own, so the height is built from that font. A font 16
        // high with both style metrics 0 gives 16 + 2 * (0 + 0 + 2) = 20.
        const QFontMetrics metrics(QApplication::font("QMenuBar"));
        return metrics.height() + 2 * (style.pixelMetric(QStyle::PM_MenuBarVMargin) +
                                       style.pixelMetric(QStyle::PM_MenuBarPanelWidth) + 2);
    }
    case SM_CXICON:
    case SM_CYICON:
        return style.pixelMetric(QStyle::PM_LargeIconSize);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return style.pixelMetric(QStyle::PM_SmallIconSize);
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        // The indicator's width is used for the height too, so a check mark is reported as square.
        return style.pixelMetric(QStyle::PM_IndicatorWidth);
    case SM_CXDRAG:
    case SM_CYDRAG:
        return QGuiApplication::styleHints()->startDragDistance();
    default:
        return fallback;
    }
}

} // namespace

int GetSystemMetrics(int index)
{
    int value = Classic(index);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return value;
    // With no screen connected the pointer is null and the classic value stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) value = FromScreen(*screen, index, value);
    // Widget styles belong to QApplication, so a plain QGuiApplication stops at the screen. The
    // two functions share no index, so neither undoes what the other found.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style())
        value = FromStyle(*QApplication::style(), index, value);
    return value;
}
