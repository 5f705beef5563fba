#include "print/WatermarkDepth.h"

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
