#include "forms/designer/gui/ZoomGeometry.h"

#include <algorithm>

const char kZoomChoices[] = "1000%,500%,400%,300%,250%,200%,150%,125%,100%,90%,75%,65%,50%,35%,25%,10%,"
                            "Page Width,Page Height,Whole Page,All Pages";

namespace {

constexpr double kFixedFactors[kZoomPageWidth] = {10.0, 5.0, 4.0,  3.0,  2.5, 2.0,  1.5,  1.25,
                                                  1.0,  0.9, 0.75, 0.65, 0.5, 0.35, 0.25, 0.1};

int Scaled(int value, double factor)
{
    return int(value * factor + 0.5);
}

void ScaleInto(SScreenPageGeometry& screen, const SPrinterPageGeometry& printer, double fx, double fy)
{
    screen.margins = CRect(Scaled(printer.margins.left, fx), Scaled(printer.margins.top, fy),
                           Scaled(printer.margins.right, fx), Scaled(printer.margins.bottom, fy));
    screen.formArea = CSize(Scaled(printer.formArea.cx, fx), Scaled(printer.formArea.cy, fy));
    screen.paper = CSize(screen.margins.left + screen.formArea.cx + screen.margins.right,
                         screen.margins.top + screen.formArea.cy + screen.margins.bottom);
    screen.cell = CSize(screen.paper.cx + 2 * screen.gap.cx, screen.paper.cy + 2 * screen.gap.cy);
}

} // namespace

double GetZoomFactor(int index)
{
    return index >= 0 && index < kZoomPageWidth ? kFixedFactors[index] : 0.0;
}

SScreenPageGeometry ComputeScreenGeometry(const SPrinterPageGeometry& printer, int zoom,
                                          const SScreenClient& client, BOOL gaps)
{
    SScreenPageGeometry screen;
    if (zoom < 0 || zoom >= kZoomCount) zoom = kZoomPageWidth;
    const int pages = std::max(1, printer.pageCount);
    screen.gap = gaps ? CSize(client.dpi.cx / 4, client.dpi.cy / 4) : CSize(0, 0);
    if (client.size.cx <= client.bars.cx + 2 * screen.gap.cx ||
        client.size.cy <= client.bars.cy + 2 * screen.gap.cy || printer.resolution.cx < 1 ||
        printer.resolution.cy < 1 || printer.paper.cx < 1 || printer.paper.cy < 1)
        return screen;

    if (zoom < kZoomPageWidth) {
        const double factor = GetZoomFactor(zoom);
        ScaleInto(screen, printer, double(client.dpi.cx) / printer.resolution.cx * factor,
                  double(client.dpi.cy) / printer.resolution.cy * factor);
        screen.valid = TRUE;
        return screen;
    }

    // One scale both ways, fitting the targets of the choice; the scroll bars its result needs are taken
    // off the room and the scale worked out again (a bar once needed stays, so this ends).
    const bool fitWidth = zoom != kZoomPageHeight;
    const bool fitHeight = zoom != kZoomPageWidth;
    const double widthTarget = printer.paper.cx;
    const double heightTarget = double(printer.paper.cy) * (zoom == kZoomAllPages ? pages : 1);
    const int widthMargin = 2 * screen.gap.cx;
    const int heightMargin = 2 * screen.gap.cy * (zoom == kZoomAllPages ? pages : 1);
    bool horizontalBar = false, verticalBar = false;
    for (;;) {
        const int width = client.size.cx - widthMargin - (verticalBar ? client.bars.cx : 0);
        const int height = client.size.cy - heightMargin - (horizontalBar ? client.bars.cy : 0);
        if (width < 1 || height < 1) return SScreenPageGeometry{FALSE, {}, {}, {}, screen.gap, {}};
        const double byWidth = width / widthTarget, byHeight = height / heightTarget;
        double scale = !fitHeight ? byWidth : !fitWidth ? byHeight : std::min(byWidth, byHeight);
        ScaleInto(screen, printer, scale, scale);
        // Each part is rounded on its own, so the sheet may come out a pixel or two over its room, which
        // a fit must not scroll for: the scale shrinks by what went over.
        for (int tries = 0; tries < 3; ++tries) {
            const int overWidth = fitWidth ? screen.paper.cx - width : 0;
            const int overHeight =
                fitHeight ? screen.paper.cy * (zoom == kZoomAllPages ? pages : 1) - height : 0;
            if (overWidth <= 0 && overHeight <= 0) break;
            scale = std::min(overWidth > 0 ? scale * (width - overWidth) / width : scale,
                             overHeight > 0 ? scale * (height - overHeight) / height : scale);
            ScaleInto(screen, printer, scale, scale);
        }
        const bool needHorizontal = horizontalBar || screen.cell.cx > client.size.cx;
        const bool needVertical = verticalBar || screen.cell.cy * pages > client.size.cy;
        if (needHorizontal == horizontalBar && needVertical == verticalBar) break;
        horizontalBar = needHorizontal;
        verticalBar = needVertical;
    }
    screen.valid = TRUE;
    return screen;
}
