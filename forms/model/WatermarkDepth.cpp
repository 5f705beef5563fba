#include "forms/model/WatermarkDepth.h"

#include "forms/model/PrintSettings.h"
#include "text/ColourDepth.h"

int WatermarkBitsPerPixel(int colours, int deviceDepth, BOOL& smoothing)
{
    // The machine-speed guess of automatic depth dates from slower machines.
    const int code = colours == kColoursAutomatic ? kColoursFull : colours;
    int bits = 24;
    // The resolution matters to automatic depth alone, which is not asked for here.
    ResolveColourDepth(TRUE, 0, code, smoothing, deviceDepth, &bits, &smoothing);
    return bits;
}

CWatermarkPageImage WatermarkPageImage(int dpi, int bitsPerPixel, BOOL american)
{
    CWatermarkPageImage page;
    page.pageName = american ? "Letter" : "A4";
    const double width = american ? 8.5 : 8.27, height = american ? 11.0 : 11.69;
    page.width = int(dpi * width + 0.5);
    page.height = int(dpi * height + 0.5);
    const int64_t row = (int64_t(page.width) * bitsPerPixel + 7) / 8;
    page.bytes = (row + 3) / 4 * 4 * page.height;
    return page;
}
