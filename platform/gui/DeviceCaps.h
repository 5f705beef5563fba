#pragma once
// What GetDeviceCaps answers for one device: the screen, an image, a printer, a PDF or the reference
// printer. Sizes are in device pixels unless said otherwise.

#include "platform/gui/DCTypes.h"

class QPaintDevice;

struct CDeviceCaps
{
    int m_nTechnology = DT_RASDISPLAY;
    int m_nHorzRes = 1024; // the area a DC draws in; the printable area on printers
    int m_nVertRes = 768;
    int m_nLogPixelsX = 96;
    int m_nLogPixelsY = 96;
    int m_nPhysicalWidth = 0; // the whole paper on printers, 0 on displays
    int m_nPhysicalHeight = 0;
    int m_nPhysicalOffsetX = 0; // from the paper's corner to the printable area's
    int m_nPhysicalOffsetY = 0;
    int m_nBitsPixel = 32;

    // GetDeviceCaps(index); 0 for indexes this layer does not know.
    int Get(int index) const;

    // The primary screen, at its logical resolution; 1024 x 768 at 96 dpi when there is none.
    static CDeviceCaps Screen();
    // A printer or PDF writer by its page layout (painting starts at the printable area's corner, as Qt
    // paints on them); any other device by its size and resolution.
    static CDeviceCaps ForDevice(const QPaintDevice& device);
};
