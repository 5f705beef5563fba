/*
 * Checks that an image list cuts a strip into whole images, leaves pixels of the mask colour
 * undrawn, and refuses indexes outside the list.
 */
#include "DrawFixture.h"

#include "platform/gui/ImageList.h"

TEST_F(DrawTest, ImageListCutsWholeImagesAndDrawsTheMaskTransparent)
{
    // Two and a half 4 by 3 images: red with a magenta corner, then blue.
    QImage strip(10, 3, QImage::Format_RGB32);
    strip.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            strip.setPixel(x, y, qRgb(255, 0, 0));
    }
    strip.setPixel(0, 0, qRgb(255, 0, 255));
    CImageList list;
    ASSERT_TRUE(list.Create(4, 3, ILC_MASK, 0, 0));
    // Add returns the index of the first new image. A strip 10 wide holds 10 / 4 = 2 whole images
    // and its last two columns are dropped, so the second call returns 2.
    EXPECT_EQ(list.Add(strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(list.Add(strip, RGB(255, 0, 255)), 2);

    EXPECT_TRUE(list.Draw(&m_dc, 0, CPoint(10, 10), ILD_NORMAL));
    EXPECT_EQ(m_dc.GetPixel(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(m_dc.GetPixel(11, 10), RGB(255, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(13, 12), RGB(255, 0, 0));
    // The image covers x from 10 to 13, so 14 must still be white.
    EXPECT_EQ(m_dc.GetPixel(14, 12), RGB(255, 255, 255));
    EXPECT_TRUE(list.Draw(&m_dc, 1, CPoint(20, 10), ILD_NORMAL));
    EXPECT_EQ(m_dc.GetPixel(20, 10), RGB(0, 0, 255));

    // Four images have the indexes 0 to 3.
    EXPECT_FALSE(list.Draw(&m_dc, 4, CPoint(0, 0), ILD_NORMAL));
    EXPECT_FALSE(list.Draw(&m_dc, -1, CPoint(0, 0), ILD_NORMAL));
    // A strip narrower than one image adds nothing.
    EXPECT_EQ(list.Add(strip.copy(0, 0, 3, 3), RGB(255, 0, 255)), -1);
    EXPECT_EQ(list.GetImageCount(), 4);
}
