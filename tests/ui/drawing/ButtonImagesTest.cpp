/*
 * Checks how the disabled look is derived from a picture, and how CreateButtonImages fills the
 * normal and the disabled list from a given strip, a bitmap id or the program's own strip. The two
 * lists are global, so each test that reads them fills them first.
 */
#include "ui/drawing/ButtonImages.h"

#include "platform/gui/SysColors.h"

#include <gtest/gtest.h>

TEST(ButtonImages, DisabledLookEmbossesTheDarkPixelsOnly)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The dark pixel should give the shadow colour in its own place and the highlight one pixel
    // further right and down, at (2, 2). The light pixel at (0, 0) should vanish.
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(0, 0, qRgb(250, 250, 250));
    const QImage look = MakeDisabledLook(image);
    // COLORREF has red in its lowest byte while QRgb has blue there, so the colours are rebuilt
    // channel by channel.
    const auto rgb = [](COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); };
    EXPECT_EQ(look.pixel(1, 1), rgb(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(look.pixel(2, 2), rgb(GetSysColor(COLOR_BTNHIGHLIGHT)));
    EXPECT_EQ(qAlpha(look.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(look.pixel(3, 0)), 0);
}

TEST(ButtonImages, BothListsHoldTheSameIndexes)
{
    QImage strip(BUTTON_IMAGE_WIDTH * 3, BUTTON_IMAGE_HEIGHT, QImage::Format_RGB32);
    strip.fill(qRgb(0, 0, 0));
    ASSERT_TRUE(CreateButtonImages(strip));
    EXPECT_EQ(g_buttonImages.GetImageCount(), 3);
    EXPECT_EQ(g_buttonImagesDisabled.GetImageCount(), 3);
    // No such bitmap: both lists end up empty rather than half made.
    EXPECT_FALSE(CreateButtonImages(UINT(65000)));
    EXPECT_EQ(g_buttonImages.GetImageCount(), 0);
    EXPECT_EQ(g_buttonImagesDisabled.GetImageCount(), 0);
}

TEST(ButtonImages, TheProgramsStripHoldsEveryNamedImage)
{
    ASSERT_TRUE(CreateButtonImages());
    // The highest index used below is 120, which takes at least 121 images.
    ASSERT_GE(g_buttonImages.GetImageCount(), 121);
    // The images the controls name each draw something; the ones between them may be empty.
    for (const int index : {4,  7,  9,  10, 11, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27,
                            28, 31, 33, 34, 56, 68, 69, 70, 71, 72, 73, 74, 75, 76, 120}) {
        const QImage image = g_buttonImages.GetImage(index);
        ASSERT_EQ(image.size(), QSize(BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT));
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) != 0;
        }
        EXPECT_TRUE(drawn) << index;
    }
    EXPECT_EQ(qAlpha(g_buttonImages.GetImage(0).pixel(0, 0)), 0);
}
