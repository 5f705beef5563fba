// The depth a watermark picture is rendered in: the form's choice, a device of few colours capping it,
// and smoothing only where there are colours to smooth with.

#include "forms/model/WatermarkDepth.h"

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

TEST(WatermarkDepth, OnePageImageOfTheUsersPaperAtTheResolution)
{
    const CWatermarkPageImage a4 = WatermarkPageImage(600, 24, FALSE);
    EXPECT_EQ("A4", a4.pageName);
    EXPECT_EQ(4962, a4.width);
    EXPECT_EQ(7014, a4.height);
    // 4962 x 3 bytes padded to 14888, about 99.6 MB.
    EXPECT_EQ(int64_t(14888) * 7014, a4.bytes);
    EXPECT_NEAR(99.6, a4.bytes / 1048576.0, 0.05);
    EXPECT_NEAR(24.9, WatermarkPageImage(300, 24, FALSE).bytes / 1048576.0, 0.05);

    // Letter is 11 inches high.
    const CWatermarkPageImage letter = WatermarkPageImage(100, 1, TRUE);
    EXPECT_EQ("Letter", letter.pageName);
    EXPECT_EQ(850, letter.width);
    EXPECT_EQ(1100, letter.height);
    EXPECT_EQ(int64_t(108) * 1100, letter.bytes);
}

} // namespace
