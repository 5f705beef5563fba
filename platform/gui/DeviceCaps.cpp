/*
 * Answers device capability queries from a small record of measurements. Screen and ForDevice fill
 * such a record from Qt, and Get reads it without going back to the device, working out
 * millimetres and colour counts as they are asked for. The record is a snapshot, so a changed
 * resolution or page layout needs a new one.
 */
#include "platform/gui/DeviceCaps.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QScreen>

#include <cmath>

namespace {

int Millimetres(int pixels, int pixelsPerInch)
{
    // An inch has 25.4 mm: 1024 pixels at 96 per inch give 270.9, rounded to 271. The test avoids
    // a division by zero.
    return pixelsPerInch > 0 ? int(std::lround(pixels * 25.4 / pixelsPerInch)) : 0;
}

} // namespace

int CDeviceCaps::Get(int index) const
{
    switch (index) {
    case TECHNOLOGY:
        return m_nTechnology;
    case HORZSIZE:
        return Millimetres(m_nHorzRes, m_nLogPixelsX);
    case VERTSIZE:
        return Millimetres(m_nVertRes, m_nLogPixelsY);
    case HORZRES:
        return m_nHorzRes;
    case VERTRES:
        return m_nVertRes;
    case BITSPIXEL:
        return m_nBitsPixel;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
        return -1;
    case NUMCOLORS:
        // 8 bits give 256 colours; deeper devices answer -1, which also keeps the shift small.
        return m_nBitsPixel <= 8 ? 1 << m_nBitsPixel : -1;
    // Relative pixel sizes for line drawing: only their ratios matter.
    case ASPECTX:
        // Crossed on purpose: a pixel gets narrower as the horizontal resolution grows. At 600 by
        // 300 dpi the answers are 300 and 600, a pixel half as wide as it is high.
        return m_nLogPixelsY;
    case ASPECTY:
        return m_nLogPixelsX;
    case ASPECTXY:
        return int(std::lround(std::hypot(double(m_nLogPixelsX), double(m_nLogPixelsY))));
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
        return m_nLogPixelsX;
    case LOGPIXELSY:
        return m_nLogPixelsY;
    case COLORRES:
        // The fourth byte of a 32-bit pixel adds no colour.
        return m_nBitsPixel >= 24 ? 24 : m_nBitsPixel;
    case PHYSICALWIDTH:
        return m_nPhysicalWidth;
    case PHYSICALHEIGHT:
        return m_nPhysicalHeight;
    case PHYSICALOFFSETX:
        return m_nPhysicalOffsetX;
    case PHYSICALOFFSETY:
        return m_nPhysicalOffsetY;
    default:
        return 0;
    }
}

CDeviceCaps CDeviceCaps::Screen()
{
    CDeviceCaps caps;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    // Without a GUI application or a screen the member defaults stand.
    if (!screen) return caps;
    caps.m_nHorzRes = screen->geometry().width();
    caps.m_nVertRes = screen->geometry().height();
    caps.m_nLogPixelsX = std::max(1, int(std::lround(screen->logicalDotsPerInchX())));
    caps.m_nLogPixelsY = std::max(1, int(std::lround(screen->logicalDotsPerInchY())));
    caps.m_nBitsPixel = screen->depth() > 0 ? screen->depth() : 32;
    return caps;
}

CDeviceCaps CDeviceCaps::ForDevice(const QPaintDevice& device)
{
    CDeviceCaps caps;
    caps.m_nLogPixelsX = std::max(1, device.logicalDpiX());
    caps.m_nLogPixelsY = std::max(1, device.logicalDpiY());
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device)) {
        const QPageLayout layout = paged->pageLayout();
        const QRect paper = layout.fullRectPixels(caps.m_nLogPixelsX);
        const QRect printable = layout.paintRectPixels(caps.m_nLogPixelsX);
        caps.m_nTechnology = DT_RASPRINTER;
        caps.m_nHorzRes = printable.width();
        caps.m_nVertRes = printable.height();
        caps.m_nPhysicalWidth = paper.width();
        caps.m_nPhysicalHeight = paper.height();
        caps.m_nPhysicalOffsetX = printable.left() - paper.left();
        caps.m_nPhysicalOffsetY = printable.top() - paper.top();
        const auto* printer = dynamic_cast<const QPrinter*>(&device);
        // Greyscale printing counts as one bit, so NUMCOLORS answers 2. A paged device that is no
        // QPrinter counts as colour.
        caps.m_nBitsPixel = printer && printer->colorMode() == QPrinter::GrayScale ? 1 : 24;
        return caps;
    }
    caps.m_nHorzRes = device.width();
    caps.m_nVertRes = device.height();
    caps.m_nBitsPixel = device.depth() > 0 ? device.depth() : 32;
    return caps;
}
