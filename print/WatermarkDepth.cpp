#include "print/WatermarkDepth.h"

#include "forms/model/PrintSettings.h"

#include <algorithm>

namespace {

// A depth as the picture renderer knows them: 16 bits render as 8 and 32 as 24.
int Normalised(int bits)
{
    if (bits >= 24) return 24;
    if (bits >= 8) return 8;
    if (bits >= 4) return 4;
    return 1;
}

} // namespace

int WatermarkBitsPerPixel(int colours, int deviceDepth, BOOL& smoothing)
{
    int bits = 24;
    switch (colours) {
    case kColoursBlackWhite:
        bits = 1;
        break;
    case kColours16:
        bits = 4;
        break;
    case kColours256:
        bits = 8;
        break;
    case kColoursDevice:
        bits = Normalised(deviceDepth);
        break;
    default:
        break;
    }
    if (deviceDepth > 0 && deviceDepth < 16) bits = std::min(bits, Normalised(deviceDepth));
    smoothing = smoothing && bits > 7;
    return bits;
}
