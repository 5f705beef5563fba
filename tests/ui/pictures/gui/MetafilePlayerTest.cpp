// Playing metafiles onto an image: inked, proportions kept and centred, impossible records skipped; the
// viewport, mapping mode, clipping, regions, pattern brushes and bits set to the device as recorded.

#include "ui/pictures/gui/MetafilePlayer.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "tests/pictures/MetafileFixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
constexpr COLORREF kPlayBlack = RGB(0, 0, 0);
constexpr COLORREF kPlayRed = RGB(255, 0, 0);
constexpr COLORREF kPlayGreen = RGB(0, 255, 0);
constexpr COLORREF kPlayYellow = RGB(255, 255, 0);
constexpr COLORREF kPlayWhite = RGB(255, 255, 255);

// A 200 x 200 blue image with the metafile (a Windows one, else an enhanced one) played into `destination`.
QImage Played(const std::vector<BYTE>& bytes, const CRect& destination)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    CDC dc;
    dc.Attach(&image);
    CMetafilePicture wmf;
    CEnhMetafilePicture emf;
    if (wmf.LoadMemory(bytes.data(), bytes.size(), 1.0, 0xFFFFFFFF, 1.0))
        EXPECT_TRUE(PlayWindowsMetafile(dc, wmf, destination, destination));
    else if (emf.LoadMemory(bytes.data(), bytes.size(), 1.0))
        EXPECT_TRUE(PlayEnhMetafile(dc, emf, destination, destination));
    else
        ADD_FAILURE() << "the metafile does not load";
    dc.DeleteDC();
    return image;
}

COLORREF Pixel(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The pixels outside `area` that are not blue.
int DrawnOutside(const QImage& image, const CRect& area)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += !area.PtInRect(CPoint(x, y)) && image.pixel(x, y) != qRgb(0, 0, 255);
    return drawn;
}

// A Windows metafile 100 x 100 units (an inch), drawn 200 x 200 pixels at (0, 0) by the tests, that starts
// with no pen and a black brush selected (objects 0 and 1).
CWmfBuilder BlackBrushWmf()
{
    CWmfBuilder wmf;
    wmf.Objects(8).Record(0x02FA, {PS_NULL, 0, 0, 0, 0}).Brush(0).Record(0x012D, {0}).Record(0x012D, {1});
    return wmf;
}

// An enhanced metafile's records that start with no pen and a black brush (object 1).
std::vector<BYTE> BlackBrushEmfRecords()
{
    std::vector<BYTE> records;
    AppendEmfRecord(records, 37, {0x80000000 | NULL_PEN});
    AppendEmfRecord(records, 39, {1, BS_SOLID, 0, 0});
    AppendEmfRecord(records, 37, {1});
    return records;
}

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
    const std::vector<BYTE> seeds[] = {SampleWmfDrawing(false), SampleWmfDrawing(true), SampleEmfDrawing(),
                                       SampleWmfClipDrawing(), SampleEmfClipDrawing()};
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
    EXPECT_GT(played, 500) << "most damaged drawings still load and play";
}

TEST(MetafilePlayer, ViewportAndMappingModeRecordsPlaceTheDrawing)
{
    // The viewport set by the metafile is in the DC's pixels: 50 x 50 from (20, 30), then moved by 10.
    QImage image = Played(BlackBrushWmf()
                              .Record(0x020D, {30, 20})
                              .Record(0x020E, {50, 50})
                              .Record(0x0211, {0, 10})
                              .Rectangle(0, 0, 100, 100)
                              .Bytes(0, 0, 100, 100, 100),
                          CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 31, 31), kPlayBlack);
    EXPECT_EQ(Pixel(image, 77, 77), kPlayBlack);
    EXPECT_EQ(Pixel(image, 25, 50), kBlue);
    EXPECT_EQ(Pixel(image, 100, 100), kBlue) << "the fitted destination no longer the viewport";

    // In MM_TEXT a unit is a pixel, from the fitted destination's origin.
    image =
        Played(BlackBrushWmf().Record(0x0103, {MM_TEXT}).Rectangle(0, 0, 10, 10).Bytes(0, 0, 100, 100, 100),
               CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 5, 5), kPlayBlack);
    EXPECT_EQ(Pixel(image, 15, 15), kBlue);
}

TEST(MetafilePlayer, ClipRecordsCutTheDrawingAndRestoreBringsItBack)
{
    // Saved, cut to the left half less a square, filled black; restored, the right half filled red.
    const QImage image = Played(BlackBrushWmf()
                                    .Record(0x001E, {})
                                    .Record(0x0416, {100, 50, 0, 0})
                                    .Record(0x0415, {20, 20, 10, 10})
                                    .Rectangle(0, 0, 100, 100)
                                    .Record(0x0127, {WORD(-1)})
                                    .Brush(kPlayRed)
                                    .Record(0x012D, {2})
                                    .Rectangle(50, 0, 100, 100)
                                    .Bytes(0, 0, 100, 100, 100),
                                CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 60, 100), kPlayBlack);
    EXPECT_EQ(Pixel(image, 30, 30), kBlue) << "the square left out";
    EXPECT_EQ(Pixel(image, 150, 100), kPlayRed) << "the clipping restored away";

    // A clipping square moved by (50, 50) units.
    const QImage moved = Played(BlackBrushWmf()
                                    .Record(0x0416, {20, 20, 0, 0})
                                    .Record(0x0220, {50, 50})
                                    .Rectangle(0, 0, 100, 100)
                                    .Bytes(0, 0, 100, 100, 100),
                                CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(moved, 20, 20), kBlue);
    EXPECT_EQ(Pixel(moved, 120, 120), kPlayBlack);
    EXPECT_EQ(Pixel(moved, 150, 150), kBlue);
}

TEST(MetafilePlayer, RegionsAreFilledFramedInvertedAndClipTo)
{
    // Region 2: squares (10, 10)-(40, 40) and (60, 60)-(90, 90); brush 3 red.
    const CWmfBuilder start = BlackBrushWmf()
                                  .Record(0x06FF, WmfRegion({RECT{10, 10, 40, 40}, RECT{60, 60, 90, 90}}))
                                  .Brush(kPlayRed);
    QImage image =
        Played(CWmfBuilder(start).Record(0x0228, {2, 3}).Bytes(0, 0, 100, 100, 100), CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 50, 50), kPlayRed);
    EXPECT_EQ(Pixel(image, 150, 150), kPlayRed);
    EXPECT_EQ(Pixel(image, 100, 100), kBlue);

    // Framed 5 units thick, then painted inside with the selected brush.
    image = Played(CWmfBuilder(start).Record(0x0429, {2, 3, 5, 5}).Bytes(0, 0, 100, 100, 100),
                   CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 25, 50), kPlayRed);
    EXPECT_EQ(Pixel(image, 50, 50), kBlue) << "inside the frame";
    image = Played(CWmfBuilder(start).Record(0x012B, {2}).Record(0x012A, {2}).Bytes(0, 0, 100, 100, 100),
                   CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 50, 50), kPlayWhite) << "black inverted";

    // Selected as the clipping, the region cuts a rectangle over everything.
    image =
        Played(CWmfBuilder(start).Record(0x012C, {2}).Rectangle(0, 0, 100, 100).Bytes(0, 0, 100, 100, 100),
               CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 50, 50), kPlayBlack);
    EXPECT_EQ(Pixel(image, 100, 100), kBlue);
    EXPECT_EQ(Pixel(image, 150, 50), kBlue);
}

TEST(MetafilePlayer, ClippingNeverWidensBeyondTheDestination)
{
    const CRect destination(50, 50, 150, 150);
    QImage image = Played(BlackBrushWmf()
                              .Record(0x06FF, WmfRegion({RECT{-1000, -1000, 1000, 1000}}))
                              .Record(0x012C, {2})
                              .Rectangle(-1000, -1000, 1000, 1000)
                              .Bytes(0, 0, 100, 100, 100),
                          destination);
    EXPECT_EQ(Pixel(image, 100, 100), kPlayBlack);
    EXPECT_EQ(DrawnOutside(image, destination), 0);

    std::vector<BYTE> records = BlackBrushEmfRecords();
    AppendEmfRecord(records, 75, EmfRegion(RGN_OR, {RECT{-1000, -1000, 1000, 1000}}));
    AppendEmfRecord(records, 43, {DWORD(-1000), DWORD(-1000), 1000, 1000});
    image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 2), destination);
    EXPECT_EQ(Pixel(image, 100, 100), kPlayBlack);
    EXPECT_EQ(DrawnOutside(image, destination), 0);
}

TEST(MetafilePlayer, PatternBrushesTileTheirBitmaps)
{
    // A DIB pattern in its own colours: red where its bits are clear, green where set (even columns).
    std::vector<WORD> dibBrush = {6, DIB_RGB_COLORS}; // a DIB pattern
    for (WORD word : AsWords(StripedPatternDib(kPlayRed, kPlayGreen)))
        dibBrush.push_back(word);
    QImage image = Played(BlackBrushWmf()
                              .Record(0x0142, dibBrush)
                              .Record(0x012D, {2})
                              .Rectangle(0, 0, 100, 100)
                              .Bytes(0, 0, 100, 100, 100),
                          CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 100, 100), kPlayGreen);
    EXPECT_EQ(Pixel(image, 101, 100), kPlayRed);

    // A monochrome bitmap: set bits in the background colour, clear ones in the text colour.
    image = Played(BlackBrushWmf()
                       .Colour(0x0209, kPlayRed)
                       .Colour(0x0201, kPlayYellow)
                       .Record(0x01F9, {0, 8, 8, 2, 0x0101, 0,    0,    0,    0,    0,    0,    0,
                                        0, 0, 0, 0, 0xAA,   0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA})
                       .Record(0x012D, {2})
                       .Rectangle(0, 0, 100, 100)
                       .Bytes(0, 0, 100, 100, 100),
                   CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 100, 100), kPlayYellow);
    EXPECT_EQ(Pixel(image, 101, 100), kPlayRed);

    // The enhanced metafile's DIB pattern, and its monochrome one in the text and background colours.
    std::vector<BYTE> records;
    AppendEmfRecord(records, 37, {0x80000000 | NULL_PEN});
    AppendEmfRecord(records, 94,
                    WithEmfDib({1, DIB_RGB_COLORS, 0, 0, 0, 0}, 2, StripedPatternDib(kPlayRed, kPlayGreen)));
    AppendEmfRecord(records, 93,
                    WithEmfDib({2, DIB_RGB_COLORS, 0, 0, 0, 0}, 2, StripedPatternDib(0, kPlayWhite)));
    AppendEmfRecord(records, 24, {kPlayRed});
    AppendEmfRecord(records, 25, {kPlayYellow});
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 43, {0, 0, 96, 48});
    AppendEmfRecord(records, 37, {2});
    AppendEmfRecord(records, 43, {0, 48, 96, 96});
    image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 3), CRect(0, 0, 96, 96));
    EXPECT_EQ(Pixel(image, 20, 20), kPlayGreen);
    EXPECT_EQ(Pixel(image, 21, 20), kPlayRed);
    EXPECT_EQ(Pixel(image, 20, 70), kPlayYellow);
    EXPECT_EQ(Pixel(image, 21, 70), kPlayRed);
}

TEST(MetafilePlayer, BitsSetToTheDeviceScaleWithTheDrawingAndTakeTheirBand)
{
    // The whole 2 x 2 bitmap at (10, 10) units: 4 x 4 pixels at (20, 20).
    QImage image = Played(BlackBrushWmf()
                              .Record(0x0D33, WmfDibToDevice(10, 10, 0, 2, FourColourDib()))
                              .Bytes(0, 0, 100, 100, 100),
                          CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 21, 21), kPlayYellow);
    EXPECT_EQ(Pixel(image, 23, 21), kPlayBlack);
    EXPECT_EQ(Pixel(image, 21, 23), kPlayRed);
    EXPECT_EQ(Pixel(image, 23, 23), kPlayGreen);
    EXPECT_EQ(Pixel(image, 25, 25), kBlue);

    // Only its top row given (scan 1 of 2): that row lands at the top, the bottom is left alone.
    std::vector<BYTE> topRow = FourColourDib();
    topRow.erase(topRow.begin() + 40, topRow.begin() + 48);
    image = Played(
        BlackBrushWmf().Record(0x0D33, WmfDibToDevice(10, 10, 1, 1, topRow)).Bytes(0, 0, 100, 100, 100),
        CRect(0, 0, 200, 200));
    EXPECT_EQ(Pixel(image, 21, 21), kPlayYellow);
    EXPECT_EQ(Pixel(image, 21, 23), kBlue);

    // The enhanced metafile's record, one unit a pixel here.
    std::vector<BYTE> records;
    AppendEmfRecord(
        records, 80,
        WithEmfDib({0, 0, 0, 0, 10, 10, 0, 0, 2, 2, 0, 0, 0, 0, DIB_RGB_COLORS, 0, 2}, 10, FourColourDib()));
    image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 1), CRect(0, 0, 96, 96));
    EXPECT_EQ(Pixel(image, 10, 10), kPlayYellow);
    EXPECT_EQ(Pixel(image, 11, 11), kPlayGreen);
}

TEST(MetafilePlayer, EnhancedClipRecordsCutTheDrawingWithinTheMetaRegion)
{
    // Cut to the left half less a square and filled black; the right part (reference device units) made
    // the clipping and filled red; that clipping made the bound, and clipping removed: white stays in it.
    std::vector<BYTE> records = BlackBrushEmfRecords();
    AppendEmfRecord(records, 30, {0, 0, 48, 96});
    AppendEmfRecord(records, 29, {10, 10, 20, 20});
    AppendEmfRecord(records, 43, {0, 0, 96, 96});
    AppendEmfRecord(records, 75, EmfRegion(RGN_COPY, {RECT{60, 0, 96, 96}}));
    AppendEmfRecord(records, 39, {2, BS_SOLID, kPlayRed, 0});
    AppendEmfRecord(records, 37, {2});
    AppendEmfRecord(records, 43, {0, 0, 96, 96});
    AppendEmfRecord(records, 28, {});
    AppendEmfRecord(records, 75, {0, RGN_COPY});
    AppendEmfRecord(records, 39, {3, BS_SOLID, kPlayWhite, 0});
    AppendEmfRecord(records, 37, {3});
    AppendEmfRecord(records, 43, {0, 0, 96, 80});
    QImage image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 4), CRect(0, 0, 96, 96));
    EXPECT_EQ(Pixel(image, 30, 50), kPlayBlack);
    EXPECT_EQ(Pixel(image, 15, 15), kBlue);
    EXPECT_EQ(Pixel(image, 52, 50), kBlue);
    EXPECT_EQ(Pixel(image, 70, 50), kPlayWhite);
    EXPECT_EQ(Pixel(image, 70, 90), kPlayRed);

    // A triangle's path as the clipping.
    records = BlackBrushEmfRecords();
    AppendEmfRecord(records, 59, {});
    AppendEmfRecord(records, 27, {0, 0});
    AppendEmfRecord(records, 54, {96, 0});
    AppendEmfRecord(records, 54, {0, 96});
    AppendEmfRecord(records, 61, {});
    AppendEmfRecord(records, 60, {});
    AppendEmfRecord(records, 67, {RGN_COPY});
    AppendEmfRecord(records, 43, {0, 0, 96, 96});
    image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 2), CRect(0, 0, 96, 96));
    EXPECT_EQ(Pixel(image, 10, 10), kPlayBlack);
    EXPECT_EQ(Pixel(image, 80, 80), kBlue);
}

TEST(MetafilePlayer, EnhancedRegionsAreFilledFramedAndInverted)
{
    // Squares (10, 10)-(40, 40) and (60, 60)-(90, 90), one unit a pixel: filled red, framed 5 units thick
    // in the stock black brush, then the first inverted.
    const auto region = [](std::vector<DWORD> fields, std::initializer_list<RECT> rects) {
        const std::vector<DWORD> data = EmfRegion(RGN_COPY, rects);
        fields.insert(fields.end(), data.begin() + 2, data.end()); // the header and rectangles
        return fields;
    };
    std::vector<BYTE> records = BlackBrushEmfRecords();
    AppendEmfRecord(records, 39, {2, BS_SOLID, kPlayRed, 0});
    const std::initializer_list<RECT> squares = {RECT{10, 10, 40, 40}, RECT{60, 60, 90, 90}};
    AppendEmfRecord(records, 71, region({0, 0, 0, 0, 64, 2}, squares));
    AppendEmfRecord(records, 72, region({0, 0, 0, 0, 64, 0x80000000 | BLACK_BRUSH, 5, 5}, squares));
    AppendEmfRecord(records, 73, region({0, 0, 0, 0, 48}, {RECT{10, 10, 40, 40}}));
    const QImage image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 3), CRect(0, 0, 96, 96));
    EXPECT_EQ(Pixel(image, 75, 75), kPlayRed);
    EXPECT_EQ(Pixel(image, 62, 75), kPlayBlack) << "the frame";
    EXPECT_EQ(Pixel(image, 50, 50), kBlue);
    EXPECT_EQ(Pixel(image, 25, 25), RGB(0, 255, 255)) << "red inverted";
    EXPECT_EQ(Pixel(image, 12, 25), kPlayWhite) << "black inverted";
}

// For eyes (PELLIDOR_SHOTS): the drawings of clipping, regions, pattern brushes and set bits, each in a
// tall and a wide box; nothing lands outside its box.
TEST(MetafilePlayer, ClippingSheet)
{
    QImage sheet(420, 150, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 0, 255));
    const CRect boxes[] = {{10, 10, 70, 140}, {80, 30, 200, 110}, {220, 10, 280, 140}, {290, 30, 410, 110}};
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(&sheet));
        CMetafilePicture wmf;
        CEnhMetafilePicture emf;
        const std::vector<BYTE> wmfBytes = SampleWmfClipDrawing(), emfBytes = SampleEmfClipDrawing();
        ASSERT_TRUE(wmf.LoadMemory(wmfBytes.data(), wmfBytes.size(), 1.0, 0xFFFFFFFF, 1.0));
        ASSERT_TRUE(emf.LoadMemory(emfBytes.data(), emfBytes.size(), 1.0));
        for (size_t i = 0; i < 2; ++i) {
            dc.FillSolidRect(&boxes[i], RGB(255, 255, 255));
            PlayWindowsMetafile(dc, wmf, boxes[i], boxes[i]);
            dc.FillSolidRect(&boxes[i + 2], RGB(255, 255, 255));
            PlayEnhMetafile(dc, emf, boxes[i + 2], boxes[i + 2]);
        }
    }
    if (const char* folder = std::getenv("PELLIDOR_SHOTS"))
        sheet.save(QString(folder) + "/metafile_clipping.png");
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const bool inside = std::any_of(std::begin(boxes), std::end(boxes), [x, y](const CRect& box) {
                return box.PtInRect(CPoint(x, y)) != FALSE;
            });
            if (!inside) {
                ASSERT_EQ(sheet.pixel(x, y), qRgb(0, 0, 255)) << x << "," << y;
            }
        }
    }
}

TEST(MetafilePlayer, ClippingTurnedByTheWorldTransform)
{
    // Under a turn of 45 degrees moved 48 units right, a clipping square nearly a million units wide,
    // then one of 40 units: a diamond hanging from (48, 0). Filled without the turn.
    const DWORD c = FloatBits(std::sqrt(0.5f)), s = c, minusS = FloatBits(-std::sqrt(0.5f));
    std::vector<BYTE> records = BlackBrushEmfRecords();
    AppendEmfRecord(records, 35, {c, s, minusS, c, FloatBits(48), 0});
    AppendEmfRecord(records, 30, {DWORD(-700000), DWORD(-700000), 700000, 700000});
    AppendEmfRecord(records, 30, {0, 0, 40, 40});
    AppendEmfRecord(records, 36, {0, 0, 0, 0, 0, 0, 1});
    AppendEmfRecord(records, 43, {0, 0, 96, 96});
    const QImage image = Played(MakeEnhMetafile(2540, 2540, {}, -1, records, 2), CRect(0, 0, 96, 96));
    EXPECT_EQ(Pixel(image, 48, 28), kPlayBlack);
    EXPECT_EQ(Pixel(image, 48, 50), kPlayBlack);
    EXPECT_EQ(Pixel(image, 10, 10), kBlue);
    EXPECT_EQ(Pixel(image, 80, 10), kBlue);
    EXPECT_EQ(Pixel(image, 48, 70), kBlue);
}
