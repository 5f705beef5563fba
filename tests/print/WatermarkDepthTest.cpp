// The depth a watermark picture is rendered in: the form's choice, a device of few colours capping it,
// and smoothing only where there are colours to smooth with.

#include "print/WatermarkDepth.h"

#include "forms/model/PrintSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(WatermarkDepth, TheChoiceCappedByAFewColourDeviceAndSmoothedOnlyInColour)
{
    struct Case
    {
        int colours, deviceDepth;
        int bits;
        BOOL smoothed;
    };
    const Case cases[] = {
        {kColoursBlackWhite, 24, 1, FALSE},
        {kColours16, 24, 4, FALSE},
        {kColours256, 24, 8, TRUE},
        {kColoursFull, 24, 24, TRUE},
        {kColoursAutomatic, 32, 24, TRUE},
        // The device's own: 16 bits count as 8, 32 as 24.
        {kColoursDevice, 16, 8, TRUE},
        {kColoursDevice, 32, 24, TRUE},
        {kColoursDevice, 1, 1, FALSE},
        // A device below 16 bits caps any choice.
        {kColoursFull, 8, 8, TRUE},
        {kColoursFull, 4, 4, FALSE},
        {kColours256, 1, 1, FALSE},
    };
    for (const Case& c : cases) {
        BOOL smoothing = TRUE;
        EXPECT_EQ(c.bits, WatermarkBitsPerPixel(c.colours, c.deviceDepth, smoothing))
            << c.colours << " on " << c.deviceDepth;
        EXPECT_EQ(c.smoothed, smoothing) << c.colours << " on " << c.deviceDepth;
    }
    BOOL notAsked = FALSE;
    WatermarkBitsPerPixel(kColoursFull, 24, notAsked);
    EXPECT_FALSE(notAsked);
}

} // namespace
