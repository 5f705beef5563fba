/*
 * Checks the short text codes for anchors, tiling and colour depth, and how a colour depth becomes
 * a number of bits. Codes are written, raised to upper case and read back, which ties each writer
 * to its parser. Speed level, display depth and the American English switch are shared by the
 * whole process, so tests that change them put the old values back. The automatic depth, code 5,
 * depends on speed level, resolution, smoothing and, unless printing, the display.
 */
#include "platform/base/String.h"
#include "text/ColourDepth.h"
#include "text/PictureCodes.h"
#include "text/ShellValues.h"

#include <gtest/gtest.h>

TEST(PictureCodes, AnchorAndTilingCodesReadBackInAnyCase)
{
    for (int anchor = 0; anchor <= 8; ++anchor) {
        int read = -1;
        CString upper(AnchorCode(anchor));
        upper.MakeUpper();
        EXPECT_TRUE(ParseAnchorCode(upper, read));
        EXPECT_EQ(read, anchor);
    }
    int anchor = -1;
    EXPECT_TRUE(ParseAnchorCode("NE", anchor));
    EXPECT_EQ(anchor, 5);
    // 9 is past the last anchor. The code falls back to "c" but the suffix to "_nw", so the two do
    // not agree for a bad value.
    EXPECT_STREQ(AnchorCode(9), "c");
    EXPECT_STREQ(AnchorSuffix(0), "_centred");
    EXPECT_STREQ(AnchorSuffix(8), "_sw");
    EXPECT_STREQ(AnchorSuffix(9), "_nw");
    EXPECT_STREQ(AnchorSuffix(-1), "_nw");

    int mode = -1;
    EXPECT_TRUE(ParseTilingCode("W", mode));
    EXPECT_EQ(mode, 1);
    EXPECT_STREQ(TilingCode(2), "t");
    EXPECT_STREQ(TilingCode(3), "n");

    // All three parsers must refuse each text. "nee" and "centre" begin with the valid anchor
    // codes "ne" and "c", so matching a prefix is not enough.
    for (LPCTSTR text : {(LPCTSTR) nullptr, "", "x", "nee", "centre"}) {
        int value = -1;
        EXPECT_FALSE(ParseAnchorCode(text, value));
        EXPECT_FALSE(ParseTilingCode(text, value));
        EXPECT_FALSE(ParseColourDepthCode(text, value));
        EXPECT_EQ(value, -1);
    }
}

TEST(ColourDepth, CodesAndNames)
{
    const LPCTSTR codes[] = {"1", "4", "8", "f", "d", "a"};
    for (int code = 0; code < 6; ++code) {
        EXPECT_STREQ(ColourDepthCode(code), codes[code]);
        int read = -1;
        CString upper(codes[code]);
        upper.MakeUpper();
        EXPECT_TRUE(ParseColourDepthCode(upper, read));
        EXPECT_EQ(read, code);
    }
    // For 6, the first number past the codes, the code falls back to "1" while the name further
    // down is empty.
    EXPECT_STREQ(ColourDepthCode(6), "1");

    const BOOL saved = AmericanEnglish;
    AmericanEnglish = FALSE;
    EXPECT_STREQ(ColourDepthName(3), "Full Colour");
    EXPECT_STREQ(ColourDepthName(0), "Black + White");
    // The name depends on the flag at the time of the call, so switching it between calls changes
    // the spelling.
    AmericanEnglish = TRUE;
    EXPECT_STREQ(ColourDepthName(3), "Full Color");
    EXPECT_STREQ(ColourDepthName(6), "");
    EXPECT_STREQ(ColourDepthName(-1), "");
    AmericanEnglish = saved;

    // Each limit is tested from both sides: 24 against 23, 8 against 7, and 4 against 3.
    const std::pair<int, int> bits[] = {{32, 3}, {24, 3}, {23, 2}, {8, 2}, {7, 1}, {4, 1}, {3, 0}, {1, 0}};
    for (const auto& [bitsPerPixel, code] : bits)
        EXPECT_EQ(ColourDepthFromBits(bitsPerPixel), code) << bitsPerPixel;
}

class AutomaticColourDepth : public ::testing::Test
{
protected:
    // gtest calls this after a failed check too, so changed globals do not reach the next test.
    void TearDown() override
    {
        SetMachineSpeedLevel(m_savedLevel);
        DisplayColourDepth = m_savedDepth;
    }
    void Set(int level, int display)
    {
        SetMachineSpeedLevel(level);
        DisplayColourDepth = display;
    }

private:
    // gtest builds a new fixture object for each test, so these initialisers read the globals
    // before the test body calls Set.
    int m_savedLevel = MachineSpeedLevel();
    int m_savedDepth = DisplayColourDepth;
};

TEST_F(AutomaticColourDepth, FixedCodesIgnoreMachineAndDevice)
{
    // A 4-bit display would cap an automatic depth, yet code 3 still gives 24.
    Set(0, 4);
    const std::pair<int, int> cases[] = {{0, 1}, {1, 4}, {2, 8}, {3, 24}, {4, 1}, {9, 1}};
    for (const auto& [code, bits] : cases)
        EXPECT_EQ(BitsForColourDepth(code, FALSE, 96, TRUE), bits) << code;
}

TEST_F(AutomaticColourDepth, DependsOnSpeedResolutionAndDisplay)
{
    struct Case
    {
        int level;
        int display;
        BOOL printing;
        int dpi;
        BOOL smoothing;
        int bits;
    };
    // At 700 dpi, level 4 lies between its thresholds 600 and 1200 and chooses 8 bits. A 4-bit
    // display cuts that to 4; printing leaves it at 8. A resolution equal to a threshold still
    // belongs to the better side.
    const Case cases[] = {
        {1, 24, TRUE, 96, TRUE, 1},    // slow machines draw black and white
        {3, 24, TRUE, 96, FALSE, 1},   // middle speeds only when smoothing
        {3, 24, TRUE, 300, TRUE, 24},  // at the lower threshold: full colour
        {3, 24, TRUE, 301, TRUE, 8},   // above it: 256 colours
        {3, 24, TRUE, 601, TRUE, 1},   // above the upper one: black and white
        {2, 24, TRUE, 151, TRUE, 8},   // level 2 thresholds are 150 and 300
        {4, 24, TRUE, 1200, FALSE, 8}, // level 4: 600 and 1200, smoothing not needed
        {4, 16, FALSE, 96, FALSE, 24}, // a 16-bit display counts as full colour
        {4, 8, FALSE, 96, FALSE, 8},   // otherwise the display's own depth
        {4, 4, FALSE, 700, FALSE, 4},  // a display below 16 bits caps the result
        {4, 4, TRUE, 700, FALSE, 8},   // ...but not when printing
    };
    for (const Case& c : cases) {
        Set(c.level, c.display);
        EXPECT_EQ(BitsForColourDepth(5, c.printing, c.dpi, c.smoothing), c.bits)
            << "level " << c.level << " display " << c.display << " dpi " << c.dpi;
    }
}

TEST_F(AutomaticColourDepth, ResolveAppliesTheDevice)
{
    Set(4, 24);
    int bits = 0;
    // -1 is neither TRUE nor FALSE, so the check below shows that the value was written.
    BOOL smoothing = -1;
    // Code 4 follows the device here, although BitsForColourDepth gives 1 for it. The results
    // match ColourDepthFromBits: 32 bits mean code 3 and so 24, 16 bits mean code 2 and so 8.
    ResolveColourDepth(FALSE, 96, 4, TRUE, 32, &bits, &smoothing);
    EXPECT_EQ(bits, 24);
    EXPECT_EQ(smoothing, TRUE);

    // Code 2 asks for 8 bits, but the 4-bit device limits the result.
    ResolveColourDepth(FALSE, 96, 2, TRUE, 4, &bits, &smoothing);
    EXPECT_EQ(bits, 4);
    EXPECT_EQ(smoothing, FALSE); // smoothing needs more than 7 bits

    ResolveColourDepth(FALSE, 96, 4, TRUE, 16, &bits, nullptr);
    EXPECT_EQ(bits, 8);
    // Both outputs may be null; the call only has to return.
    ResolveColourDepth(FALSE, 96, 3, TRUE, 24, nullptr, nullptr);
}
