// Playing Windows metafiles onto an image: inked, proportions kept and centred, impossible records skipped.

#include "pictures/gui/MetafilePlayer.h"
#include "platform/gui/DC.h"
#include "tests/pictures/MetafileFixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <random>

namespace {

// An image filled with blue and a DC on it.
struct CPlayCanvas
{
    QImage m_image{200, 200, QImage::Format_RGB32};
    CDC m_dc;
    CPlayCanvas()
    {
        m_image.fill(qRgb(0, 0, 255));
        m_dc.Attach(&m_image);
    }
    COLORREF At(int x, int y)
    {
        m_dc.DeleteDC();
        const QRgb p = m_image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
};

constexpr COLORREF kBlue = RGB(0, 0, 255);

} // namespace

TEST(MetafilePlayer, WideDrawingInASquareKeepsItsProportionsCentredAndInked)
{
    // A box 100 x 50 filled black, a white rectangle in its right half.
    const std::vector<BYTE> bytes = CWmfBuilder()
                                        .Pen(0)
                                        .Brush(0)
                                        .Record(0x012D, {0})
                                        .Record(0x012D, {1})
                                        .Rectangle(0, 0, 100, 50)
                                        .Brush(RGB(255, 255, 255))
                                        .Record(0x012D, {2})
                                        .Rectangle(50, 0, 100, 50)
                                        .Bytes(0, 0, 100, 50, 100);
    CMetafilePicture picture;
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, RGB(255, 0, 0), 1.0));
    CPlayCanvas canvas;
    EXPECT_TRUE(PlayWindowsMetafile(canvas.m_dc, picture, CRect(0, 0, 200, 200), CRect(0, 0, 200, 200)));
    EXPECT_EQ(canvas.At(50, 100), RGB(255, 0, 0)) << "black became the ink";
    canvas.m_dc.Attach(&canvas.m_image);
    EXPECT_EQ(canvas.At(150, 100), RGB(255, 255, 255));
    canvas.m_dc.Attach(&canvas.m_image);
    EXPECT_EQ(canvas.At(100, 20), kBlue) << "above the fitted 200 x 100, centred";
    canvas.m_dc.Attach(&canvas.m_image);
    EXPECT_EQ(canvas.At(100, 180), kBlue);
}

TEST(MetafilePlayer, ImpossibleRecordsAndIndexesAreSkipped)
{
    // A selection beyond the object table, a polygon announcing more points than it holds, then a record
    // reaching past the end: nothing is drawn beyond what holds, and nothing outside the destination.
    const std::vector<BYTE> bytes = CWmfBuilder()
                                        .Brush(0)
                                        .Record(0x012D, {60000})
                                        .Record(0x0324, {500, 0, 0, 10, 10})
                                        .Record(0x012D, {0})
                                        .Rectangle(0, 0, 10, 10)
                                        .Raw({0xFF, 0xFF, 0, 0, 0x1B, 0x04})
                                        .Bytes(0, 0, 10, 10, 10);
    CMetafilePicture picture;
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, 0xFFFFFFFF, 1.0));
    CPlayCanvas canvas;
    EXPECT_TRUE(PlayWindowsMetafile(canvas.m_dc, picture, CRect(50, 50, 150, 150), CRect(50, 50, 150, 150)));
    EXPECT_EQ(canvas.At(100, 100), RGB(0, 0, 0));
    canvas.m_dc.Attach(&canvas.m_image);
    EXPECT_EQ(canvas.At(20, 20), kBlue);
    canvas.m_dc.Attach(&canvas.m_image);
    EXPECT_FALSE(PlayWindowsMetafile(canvas.m_dc, picture, CRect(0, 0, 0, 10), CRect(0, 0, 0, 10)));
    EXPECT_FALSE(
        PlayWindowsMetafile(canvas.m_dc, CMetafilePicture(), CRect(0, 0, 10, 10), CRect(0, 0, 10, 10)));
}

// The fuzz targets cannot play (their build has no Qt), so the players meet damaged metafiles here: the
// drawings with bytes changed at random (the same every run) still draw nothing outside the destination.
TEST(MetafilePlayer, DamagedMetafilesDrawOnlyInsideTheirDestination)
{
    const std::vector<BYTE> seeds[] = {SampleWmfDrawing(false), SampleWmfDrawing(true), SampleEmfDrawing()};
    std::mt19937 random(79);
    const CRect destination(16, 16, 48, 48);
    int played = 0;
    for (const std::vector<BYTE>& seed : seeds) {
        for (int round = 0; round < 300; ++round) {
            std::vector<BYTE> bytes = seed;
            for (int change = 0; change < 4; ++change)
                bytes[22 + random() % (bytes.size() - 22)] = BYTE(random());
            CMetafilePicture wmf;
            CEnhMetafilePicture emf;
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(qRgb(0, 0, 255));
            {
                CDC dc;
                dc.Attach(&image);
                if (wmf.LoadMemory(bytes.data(), bytes.size(), 1.0, RGB(255, 0, 0), 0.5))
                    played += PlayWindowsMetafile(dc, wmf, destination, destination);
                else if (emf.LoadMemory(bytes.data(), bytes.size(), 1.0))
                    played += PlayEnhMetafile(dc, emf, destination, destination);
            }
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    if (destination.PtInRect(CPoint(x, y))) continue;
                    ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 255))
                        << "round " << round << " at " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(played, 300) << "most damaged drawings still load and play";
}
