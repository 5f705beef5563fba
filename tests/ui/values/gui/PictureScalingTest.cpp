// Scaling by whole-number ratios and by a device's physical pixel size, and the bitmap helpers.

#include "ui/values/gui/BitmapDrawing.h"
#include "ui/values/gui/PictureScaling.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

TEST(PictureScaling, ScaleRectRoundsHalfAwayFromZeroOnTheWideProduct)
{
    // The ratio is 1/2 on both axes: 3 gives 1.5 and then 2, and -3 gives -2, so a mirrored
    // rectangle scales symmetrically.
    EXPECT_EQ(ScaleRect(CRect(1, 3, -1, -3), 1, 1, 2, 2), CRect(1, 2, -1, -2))
        << "0.5 and 1.5 away from zero";
    // 100000 * 100000 is 10,000,000,000, too large for 32 bits, yet divided by 200000 it must give
    // 50000.
    EXPECT_EQ(ScaleRect(CRect(0, 0, 100000, 70000), 100000, 30000, 200000, 70000), CRect(0, 0, 50000, 30000))
        << "products beyond 32 bits";
    EXPECT_EQ(ScalePoint(CPoint(5, -5), 1, 1, 3, 3), CPoint(2, -2));
}

TEST(PictureScaling, FitKeepsPhysicalProportionsOnPixelsThatAreNotSquare)
{
    // 0.1 mm a pixel across, 0.2 mm down.
    CDeviceCaps caps;
    caps.m_nHorzRes = caps.m_nVertRes = 1000;
    caps.m_nLogPixelsX = 254;
    caps.m_nLogPixelsY = 127;
    QImage surface(10, 10, QImage::Format_RGB32);
    CDC dc;
    ASSERT_TRUE(dc.Attach(&surface, caps, QTransform()));
    // The box of 100 by 100 pixels measures 10 mm by 20 mm. A square picture is limited by the 10
    // mm width, so its height is 10 mm too, or 50 pixels.
    EXPECT_EQ(FitSizeToDevice(&dc, 100, 100, 100, 100), CSize(100, 50));
    EXPECT_EQ(FitSizeToDevice(&dc, 100, 100, 40, 0), CSize(100, 100)) << "a picture of no height";
    EXPECT_EQ(ScaleToDevice(&dc, 100, 100, 50, 200), CSize(50, 100));
    // At full height this picture would be about 0.05 pixels wide, which rounds to nothing; the
    // whole box is returned instead.
    EXPECT_EQ(ScaleToDevice(&dc, 80, 60, 0.004, 10), CSize(80, 60));
}

TEST(PictureScaling, BitmapsDrawStretchedAndReportTheirColourTables)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 32, nullptr));
    EXPECT_EQ(GetBitmapSize(&bitmap), CSize(2, 2));
    CBitmap none;
    EXPECT_EQ(GetBitmapSize(&none), CSize(0, 0));

    QImage surface(8, 8, QImage::Format_RGB32);
    surface.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.Attach(&surface));
    // Right and bottom are exclusive: pixel (5, 5) is the last one drawn and (6, 6) stays white.
    const CRect dest(2, 2, 6, 6);
    EXPECT_TRUE(DrawBitmap(&dc, &bitmap, &dest, nullptr, SRCCOPY));
    dc.DeleteDC();
    EXPECT_EQ(surface.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(surface.pixelColor(6, 6), QColor(Qt::white));

    // A nonzero used count wins. With 0, the cases up to 15 bits give 2 to the power of the bits,
    // and those from 16 bits on give no table.
    const struct
    {
        WORD bits;
        DWORD used;
        int count;
    } cases[] = {{1, 0, 2}, {8, 0, 256}, {8, 17, 17}, {15, 0, 32768}, {16, 0, 0}, {24, 0, 0}, {24, 5, 5}};
    for (const auto& c : cases) {
        BITMAPINFOHEADER header{};
        header.biBitCount = c.bits;
        header.biClrUsed = c.used;
        EXPECT_EQ(DibColourCount(header), c.count) << c.bits << " bits, " << c.used << " used";
    }
}
