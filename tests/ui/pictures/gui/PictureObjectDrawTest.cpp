// Drawing the picture object: metafiles fitted or filling, bitmaps masked only where asked, the busy
// picture as it is, and tiles placed whole or cut inside their area.

#include "pictures/PictureObject.h"
#include "ui/pictures/gui/BackgroundPicture.h"
#include "platform/gui/DC.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/MetafileFixtures.h"
#include "ui/dialogs/RectPlacement.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace {

constexpr QRgb kGround = 0xFF0000FF; // blue
constexpr DWORD kStockNullPen = 0x80000008;

// A picture drawn onto an image filled with blue.
QImage Drawn(const CPictureObject& picture, QSize size, const CRect& destination)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kGround);
    CDC dc;
    dc.Attach(&image);
    picture.Draw(&dc, destination, CRect(0, 0, size.width(), size.height()), CPoint());
    dc.DeleteDC();
    return image;
}

std::unique_ptr<CPictureObject> Loaded(const std::vector<BYTE>& bytes, COLORREF ink = 0xFFFFFFFF,
                                       double fade = 1.0, int mask = 0)
{
    auto picture = std::make_unique<CPictureObject>();
    EXPECT_TRUE(picture->LoadFromMemory(bytes.data(), bytes.size(), 96, 96, 1.0, ink, fade, mask));
    return picture;
}

std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// A square of 10 x 10 units filled black on white: a black-and-white drawing.
std::vector<BYTE> BlackSquareWmf()
{
    return CWmfBuilder()
        .Pen(0)
        .Brush(0)
        .Record(0x012D, {0})
        .Record(0x012D, {1})
        .Rectangle(0, 0, 11, 11)
        .Bytes(0, 0, 10, 10, 10);
}

// An enhanced metafile one inch by half an inch (96 x 48 units) filled red without an outline.
std::vector<BYTE> RedEmf(const std::vector<BYTE>& before = {})
{
    std::vector<BYTE> records = before;
    AppendEmfRecord(records, 39, {1, BS_SOLID, RGB(255, 0, 0), 0}); // brush 1
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 37, {kStockNullPen});
    AppendEmfRecord(records, 43, {0, 0, 98, 50}); // rectangle
    return MakeEnhMetafile(2540, 1270, {}, -1, records, 2);
}

// A two-colour bitmap, grey (180, 180, 180) and white: its left half grey.
std::vector<BYTE> GreyAndWhiteBmp()
{
    CBmpFixture bmp;
    bmp.m_nWidth = bmp.m_nHeight = 8;
    bmp.m_nBits = 1;
    bmp.m_table = {{180, 180, 180, 0}, {255, 255, 255, 0}};
    for (int row = 0; row < 8; ++row)
        bmp.m_pixels.insert(bmp.m_pixels.end(), {0x0F, 0, 0, 0});
    return Bytes(bmp.Bytes());
}

std::vector<BYTE> RedBmp(int side)
{
    CBmpFixture bmp;
    bmp.m_nWidth = bmp.m_nHeight = side;
    bmp.m_nBits = 24;
    const int stride = (side * 3 + 3) / 4 * 4;
    for (int row = 0; row < side; ++row) {
        for (int x = 0; x < side; ++x)
            bmp.m_pixels.insert(bmp.m_pixels.end(), {0, 0, 255});
        bmp.m_pixels.resize(size_t((row + 1) * stride), 0);
    }
    return Bytes(bmp.Bytes());
}

} // namespace

TEST(PictureObjectDraw, WindowsMetafileKeepsItsProportionsCentredInTallAndWideBoxes)
{
    const std::unique_ptr<CPictureObject> loaded = Loaded(BlackSquareWmf(), RGB(255, 0, 0));
    const CPictureObject& picture = *loaded;
    const struct
    {
        CRect destination;
        QPoint inside, outside;
    } cases[] = {
        {CRect(0, 0, 100, 200), {50, 100}, {50, 30}}, // tall: a 100 x 100 square from y = 50
        {CRect(0, 0, 200, 100), {100, 50}, {30, 50}}, // wide: from x = 50
    };
    for (const auto& c : cases) {
        const QImage image = Drawn(picture, QSize(200, 200), c.destination);
        EXPECT_EQ(image.pixel(c.inside), qRgb(255, 0, 0)) << "black became the ink";
        EXPECT_EQ(image.pixel(c.outside), kGround) << "centred at its proportions";
    }
    EXPECT_EQ(Drawn(picture, QSize(200, 200), CRect(0, 0, 0, 100)).pixel(10, 10), kGround);
    EXPECT_EQ(picture.Draw(nullptr, CRect(0, 0, 10, 10), CRect(0, 0, 10, 10), CPoint()), 0);
    EXPECT_EQ(CPictureObject().Draw(nullptr, CRect(0, 0, 10, 10), CRect(0, 0, 10, 10), CPoint()), 0);
}

TEST(PictureObjectDraw, WindowsMetafileStateTextAndBitmapRecordsPlay)
{
    // A 2 x 2 green bitmap stretched over the right half by a DIB stretch-blit (which also keeps the
    // drawing from being inked), a saved state whose red brush a restore takes back to green.
    std::vector<WORD> dib = {40, 0, 2, 0, 2, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int row = 0; row < 2; ++row)
        dib.insert(dib.end(), {0xFF00, 0x0000, 0x00FF, 0}); // two green pixels and 2 bytes of padding
    std::vector<WORD> stretch = {0x0020, 0x00CC, 2, 2, 0, 0, 10, 5, 0, 5};
    stretch.insert(stretch.end(), dib.begin(), dib.end());
    CWmfBuilder builder;
    builder.Pen(RGB(0, 128, 0)).Brush(RGB(0, 128, 0)).Record(0x012D, {0}).Record(0x012D, {1});
    builder.Record(0x001E, {}).Brush(RGB(255, 0, 0)).Record(0x012D, {2}).Record(0x0127, {0xFFFF});
    builder.Rectangle(0, 0, 5, 10);
    builder.Record(0x0B41, {});
    std::vector<BYTE> bytes = builder.Bytes(0, 0, 10, 10, 10);
    // The stretch-blit's parameters go into the empty record made for it, before the end record.
    const size_t at = bytes.size() - 6 - 6;
    bytes[at] = BYTE(3 + stretch.size());
    std::vector<BYTE> parameters;
    for (WORD word : stretch)
        AppendLittleEndian16(parameters, word);
    bytes.insert(bytes.begin() + long(at + 6), parameters.begin(), parameters.end());
    const DWORD words = DWORD((bytes.size() - 22) / 2);
    bytes[22 + 6] = BYTE(words), bytes[22 + 7] = BYTE(words >> 8);

    const std::unique_ptr<CPictureObject> loaded = Loaded(bytes, RGB(255, 0, 0));
    const CPictureObject& picture = *loaded;
    EXPECT_FALSE(picture.IsTwoColour());
    const QImage image = Drawn(picture, QSize(100, 100), CRect(0, 0, 100, 100));
    EXPECT_EQ(image.pixel(25, 50), qRgb(0, 128, 0)) << "the restore took the saved brush back";
    EXPECT_EQ(image.pixel(75, 50), qRgb(0, 255, 0)) << "the bitmap filled the right half";
}

TEST(PictureObjectDraw, EnhancedMetafileFillsTheDestinationNeverInked)
{
    const std::unique_ptr<CPictureObject> loaded = Loaded(RedEmf(), RGB(0, 255, 0), 0.5);
    const CPictureObject& picture = *loaded;
    EXPECT_FALSE(picture.CanFade());
    const QImage image = Drawn(picture, QSize(220, 220), CRect(10, 10, 210, 210));
    for (QPoint point : {QPoint(12, 12), QPoint(110, 110), QPoint(207, 207)})
        EXPECT_EQ(image.pixel(point), qRgb(255, 0, 0)) << point.x() << "," << point.y();
    EXPECT_EQ(image.pixel(5, 110), kGround);
    EXPECT_EQ(image.pixel(215, 110), kGround);
}

TEST(PictureObjectDraw, EnhancedMetafileRecordsThatCannotHoldAreSkipped)
{
    // A selection outside the object table, a brush made in a slot beyond it, a polygon announcing more
    // points than it holds, a world transform of a factor beyond reason and a rectangle that a large one
    // sends out of range: the red rectangle after them still draws, and nothing lands outside.
    std::vector<BYTE> hostile;
    AppendEmfRecord(hostile, 37, {4000});
    AppendEmfRecord(hostile, 39, {70000, BS_SOLID, RGB(0, 255, 0), 0});
    AppendEmfRecord(hostile, 3, {0, 0, 0, 0, 0x40000000, 1, 2});
    AppendEmfRecord(hostile, 35, {0x4E6E6B28, 0, 0, 0x4E6E6B28, 0, 0}); // scale by 1e9: refused
    AppendEmfRecord(hostile, 35, {0x49742400, 0, 0, 0x49742400, 0, 0}); // scale by 1e6
    AppendEmfRecord(hostile, 43, {0, 0, 100, 100});
    AppendEmfRecord(hostile, 36, {0, 0, 0, 0, 0, 0, 1}); // back to the identity
    const std::unique_ptr<CPictureObject> loaded = Loaded(RedEmf(hostile));
    const CPictureObject& picture = *loaded;
    const QImage image = Drawn(picture, QSize(120, 120), CRect(10, 10, 110, 110));
    EXPECT_EQ(image.pixel(60, 60), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), kGround);
    EXPECT_EQ(image.pixel(115, 115), kGround);
}

TEST(PictureObjectDraw, MaskOnlyWhereAskedAndTheBusyPictureAsItIs)
{
    // Masked, the two-colour picture's white lets the ground show; unmasked it stays white.
    const QImage masked = Drawn(*Loaded(GreyAndWhiteBmp(), 0, 0.0, 1), QSize(8, 8), CRect(0, 0, 8, 8));
    EXPECT_EQ(masked.pixel(1, 1), qRgb(180, 180, 180));
    EXPECT_EQ(masked.pixel(6, 1), kGround);
    const QImage plain = Drawn(*Loaded(GreyAndWhiteBmp(), 0, 0.0, 0), QSize(8, 8), CRect(0, 0, 8, 8));
    EXPECT_EQ(plain.pixel(6, 1), qRgb(255, 255, 255));

    // The busy artwork is full colour: asked for a mask it gets none and draws every pixel as it is.
    CPictureObject busy;
    ASSERT_TRUE(busy.LoadBusyPicture());
    EXPECT_TRUE(busy.GetMakeMask());
    EXPECT_FALSE(busy.IsTwoColour());
    EXPECT_EQ(busy.GetSize(300, 300), CSize(240, 240));
    const QImage image = Drawn(busy, QSize(240, 240), CRect(0, 0, 240, 240));
    const std::vector<BYTE>& dib = busy.GetDib();
    for (QPoint point : {QPoint(0, 0), QPoint(120, 120), QPoint(239, 239), QPoint(60, 200)}) {
        const size_t at = 40 + size_t(239 - point.y()) * 720 + 3 * size_t(point.x());
        EXPECT_EQ(image.pixel(point), qRgb(dib[at + 2], dib[at + 1], dib[at]))
            << point.x() << "," << point.y();
    }
}

TEST(PictureObjectDraw, TilesWholeOrCutStayInsideTheArea)
{
    // An area three and a half tiles wide; the first tile centred at x 12 to 22.
    const std::unique_ptr<CPictureObject> loaded = Loaded(RedBmp(10));
    const CPictureObject& picture = *loaded;
    const CRect area(0, 0, 35, 10);
    const struct
    {
        int tiling;
        int x;
        bool red;
    } cases[] = {
        {0, 11, false}, {0, 12, true}, {0, 22, false},                 // one tile
        {1, 1, false},  {1, 2, true},  {1, 31, true},  {1, 33, false}, // whole tiles from 2 to 32
        {2, 0, true},   {2, 34, true},                                 // the cut ones too
    };
    for (const auto& c : cases) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(kGround);
        CDC dc;
        dc.Attach(&image);
        picture.DrawPlaced(&dc, area, area, CPoint(), CSize(10, 10), 0, c.tiling, FALSE, CPoint());
        dc.DeleteDC();
        EXPECT_EQ(image.pixel(c.x, 5) == qRgb(255, 0, 0), c.red) << "tiling " << c.tiling << " at " << c.x;
        EXPECT_EQ(image.pixel(36, 5), kGround) << "nothing outside the area";
        EXPECT_EQ(image.pixel(20, 12), kGround);
    }
}

TEST(PictureObjectDraw, BackgroundPictureSitsAtItsPositionNaturalOrFitted)
{
    CBackgroundPicture picture;
    const std::vector<BYTE> bytes = RedBmp(10);
    ASSERT_TRUE(picture.LoadFromMemory(bytes.data(), bytes.size(), 96, 96, 1.0, 0xFFFFFFFF, 1.0, 0));
    IBackgroundPicture& background = picture;
    EXPECT_EQ(background.GetNaturalSize(192, 192), CSize(20, 20));
    const struct
    {
        int flags;
        QPoint red, ground;
    } cases[] = {{0, {95, 55}, {85, 55}},
                 {1, {65, 35}, {55, 35}}}; // bottom right: 10 x 10, or fitted 40 x 40
    for (const auto& c : cases) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(kGround);
        CDC dc;
        dc.Attach(&image);
        background.Draw(&dc, CRect(0, 20, 100, 60), CRect(0, 0, 120, 80), CSize(10, 10), c.flags, nullptr,
                        PlaceBottomRight);
        dc.DeleteDC();
        EXPECT_EQ(image.pixel(c.red), qRgb(255, 0, 0)) << c.flags;
        EXPECT_EQ(image.pixel(c.ground), kGround) << c.flags;
    }
}

TEST(PictureObjectDraw, DescriptionAndPaletteFollowTheLoadedPart)
{
    const struct
    {
        std::vector<BYTE> bytes;
        const char* description;
        bool palette;
    } cases[] = {
        {{}, "", false},
        {GreyAndWhiteBmp(), "monochrome bitmap", true},
        {BlackSquareWmf(), "vector graphics", false},
        {RedEmf(), "vector graphics", false},
        {MakeEnhMetafile(2540, 2540, {0x00FF0000, 0x0000FF00}), "vector graphics", true},
    };
    for (const auto& c : cases) {
        CPictureObject picture;
        if (!c.bytes.empty()) {
            ASSERT_TRUE(
                picture.LoadFromMemory(c.bytes.data(), c.bytes.size(), 0, 0, 1.0, 0xFFFFFFFF, 1.0, 0));
        }
        EXPECT_EQ(picture.GetDescription(), c.description);
        EXPECT_EQ(picture.GetPalette() != nullptr, c.palette) << c.description;
        if (!c.palette) {
            EXPECT_EQ(picture.RealizePalette(nullptr, FALSE), -1);
        }
    }
}

TEST(PictureObjectDraw, PolyPolygonsLeaveHolesAndPathsAreStrokedAndFilled)
{
    // A square with a square inside it, filled red by alternate filling: the inner one is a hole.
    const std::vector<BYTE> wmf =
        CWmfBuilder()
            .Record(0x02FA, {5, 0, 0, 0, 0}) // no pen
            .Brush(RGB(255, 0, 0))
            .Record(0x012D, {0})
            .Record(0x012D, {1})
            .Record(0x0538, {2, 4, 4, 0, 0, 10, 0, 10, 10, 0, 10, 3, 3, 7, 3, 7, 7, 3, 7})
            .Bytes(0, 0, 10, 10, 10);
    const std::unique_ptr<CPictureObject> holed = Loaded(wmf);
    const QImage image = Drawn(*holed, QSize(100, 100), CRect(0, 0, 100, 100));
    EXPECT_EQ(image.pixel(15, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 50), kGround) << "the inner square is a hole";

    // A path of a triangle, stroked with a thick blue pen and filled green.
    std::vector<BYTE> records;
    AppendEmfRecord(records, 38, {1, PS_SOLID, 6, 0, RGB(0, 0, 255)});
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 39, {2, BS_SOLID, RGB(0, 255, 0), 0});
    AppendEmfRecord(records, 37, {2});
    AppendEmfRecord(records, 59, {});
    AppendEmfRecord(records, 27, {10, 10});
    AppendEmfRecord(records, 54, {86, 10});
    AppendEmfRecord(records, 54, {48, 86});
    AppendEmfRecord(records, 61, {});
    AppendEmfRecord(records, 60, {});
    AppendEmfRecord(records, 63, {0, 0, 0, 0});
    const std::unique_ptr<CPictureObject> path = Loaded(MakeEnhMetafile(2540, 2540, {}, -1, records, 3));
    const QImage stroked = Drawn(*path, QSize(96, 96), CRect(0, 0, 96, 96));
    EXPECT_EQ(stroked.pixel(48, 30), qRgb(0, 255, 0)) << "filled";
    EXPECT_EQ(stroked.pixel(48, 10), qRgb(0, 0, 255)) << "outlined";
    EXPECT_EQ(stroked.pixel(48, 2), kGround);
}
