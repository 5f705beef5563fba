/*
 * Checks the life of GDI objects and what they report about themselves. A created object can be
 * found by its handle until it is deleted or detached, and a handle without an owner gets a
 * wrapper instead. Selecting an object into a DC hands back the one it replaces, so a caller can
 * restore it, and the DC can go on drawing with a pen whose object has gone. Bitmaps are also
 * loaded from packed DIBs built byte by byte in memory, and regions are combined and probed with
 * points.
 */
#include "DrawFixture.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Rgn.h"

#include <vector>

using GdiObjects = DrawTest;

TEST_F(GdiObjects, HandlesFindTheirObjectsUntilDeleted)
{
    auto pen = std::make_unique<CPen>(PS_SOLID, 1, RGB(1, 2, 3));
    // The handle is copied out because it is needed after its pen is gone, to show that it no
    // longer leads anywhere.
    const HGDIOBJ handle = pen->m_hObject;
    EXPECT_EQ(CGdiObject::FromHandle(handle), pen.get());
    EXPECT_EQ(GetObjectType(handle), OBJ_PEN);
    pen.reset();
    EXPECT_EQ(CGdiObject::FromHandle(handle), nullptr);
    EXPECT_EQ(GetObjectType(handle), 0u);
    EXPECT_FALSE(DeleteObject(handle));

    // A handle no object owns gets a wrapper of its class.
    CGdiObject* brush = CGdiObject::FromHandle(GetStockObject(GRAY_BRUSH));
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(brush->IsKindOf(RUNTIME_CLASS(CBrush)));
    // Asking again for the same handle must give the same wrapper, not a new one.
    EXPECT_EQ(CGdiObject::FromHandle(GetStockObject(GRAY_BRUSH)), brush);
    CBrush owned(RGB(1, 2, 3));
    // Detach gives up ownership, so the destructor of `owned` leaves the handle alone and the
    // wrapper can delete it.
    const HGDIOBJ detached = owned.Detach();
    CGdiObject* wrapper = CGdiObject::FromHandle(detached);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_TRUE(wrapper->DeleteObject());
    EXPECT_EQ(GetObjectType(detached), 0u);

    // Stock objects outlive whoever lets them go.
    {
        // The block ends the font's life, and its destructor must not take the shared stock handle
        // with it.
        CFont font;
        font.CreateStockObject(DEFAULT_GUI_FONT);
    }
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), OBJ_FONT);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST_F(GdiObjects, GetObjectDescribesTheObject)
{
    CPen pen(PS_DASH, 3, RGB(1, 2, 3));
    LOGPEN logPen{};
    EXPECT_EQ(pen.GetLogPen(&logPen), int(sizeof(LOGPEN)));
    EXPECT_EQ(logPen.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(logPen.lopnWidth.x, 3);
    EXPECT_EQ(logPen.lopnColor, RGB(1, 2, 3));
    // A null buffer copies nothing and asks only for the size needed.
    EXPECT_EQ(pen.GetObject(0, nullptr), int(sizeof(LOGPEN)));

    CBrush hatch(HS_CROSS, RGB(4, 5, 6));
    LOGBRUSH logBrush{};
    hatch.GetLogBrush(&logBrush);
    EXPECT_EQ(logBrush.lbStyle, BS_HATCHED);
    EXPECT_EQ(logBrush.lbHatch, UINT_PTR(HS_CROSS));
    EXPECT_FALSE(CBrush().CreateHatchBrush(17, 0));

    CBitmap bitmap;
    bitmap.CreateBitmap(13, 2, 1, 1, nullptr);
    BITMAP info{};
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 13);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 1);
    // 13 pixels at one bit each need 2 bytes, which is also a whole 16-bit word, the alignment of
    // these rows.
    EXPECT_EQ(info.bmWidthBytes, 2);
    EXPECT_FALSE(CBitmap().CreateBitmap(0, 5, 1, 32, nullptr));
    // 2^20 by 2^20 pixels at 4 bytes each make 2^42 bytes, more than a 32-bit size can hold, so
    // creation must fail.
    EXPECT_FALSE(CBitmap().CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr));
}

TEST_F(GdiObjects, SelectionReturnsThePreviousObjectAndSurvivesDeletion)
{
    auto red = std::make_unique<CPen>(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* previous = m_dc.SelectObject(red.get());
    // A new DC starts with the stock black pen, and the wrapper handed back is the one FromHandle
    // finds.
    EXPECT_EQ(previous, CPen::FromHandle(static_cast<HPEN>(GetStockObject(BLACK_PEN))));
    EXPECT_EQ(m_dc.GetCurrentPen(), red.get());

    // Deleted while selected: the DC draws on with it, and hands back nothing for it.
    red.reset();
    m_dc.MoveTo(0, 0);
    m_dc.LineTo(5, 0);
    EXPECT_EQ(m_dc.GetPixel(2, 0), RGB(255, 0, 0));
    // The null result means only that the replaced pen has no object any more; the black pen is
    // selected all the same, as a null result does not always mean failure.
    EXPECT_EQ(m_dc.SelectObject(previous), nullptr);
    EXPECT_EQ(m_dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
}

TEST_F(GdiObjects, ABitmapBelongsToOneMemoryDCAtATime)
{
    CBitmap bitmap;
    bitmap.CreateBitmap(2, 2, 1, 32, nullptr);
    CDC other;
    other.CreateCompatibleDC(nullptr);
    // The fixture's DC already holds m_bitmap, so a second DC cannot take it.
    EXPECT_EQ(other.SelectObject(&m_bitmap), nullptr);
    CBitmap* original = other.SelectObject(&bitmap);
    ASSERT_NE(original, nullptr); // the 1x1 monochrome bitmap of a new memory DC
    EXPECT_EQ(original->GetSize(), CSize(1, 1));
    // Putting the original back releases `bitmap`; without this step the next selection into m_dc
    // would be refused.
    other.SelectObject(original);
    EXPECT_NE(m_dc.SelectObject(&bitmap), nullptr);
}

TEST_F(GdiObjects, DCHandlesFindTheirDC)
{
    auto dc = std::make_unique<CDC>();
    EXPECT_EQ(dc->GetSafeHdc(), nullptr);
    dc->CreateCompatibleDC(&m_dc);
    const HDC hdc = dc->GetSafeHdc();
    EXPECT_EQ(CDC::FromHandle(hdc), dc.get());
    dc.reset();
    EXPECT_EQ(CDC::FromHandle(hdc), nullptr);
}

namespace {

// Writes the low 16 bits with the low byte first: 0x1234 becomes 34 12.
void PutWord(std::vector<BYTE>& out, unsigned v)
{
    out.push_back(BYTE(v));
    out.push_back(BYTE(v >> 8));
}

void PutDword(std::vector<BYTE>& out, unsigned v)
{
    PutWord(out, v & 0xFFFF);
    PutWord(out, v >> 16);
}

// A packed DIB: the 40-byte header, `palette` (BGRA quads), `rows` as stored.
std::vector<BYTE> Dib(int width, int height, int bits, const std::vector<BYTE>& palette,
                      const std::vector<BYTE>& rows, unsigned compression = 0)
{
    std::vector<BYTE> dib;
    PutDword(dib, 40);
    PutDword(dib, unsigned(width));
    // A negative height, meaning rows stored from the top, is written as two's complement: -1
    // becomes FF FF FF FF.
    PutDword(dib, unsigned(height));
    PutWord(dib, 1);
    PutWord(dib, unsigned(bits));
    PutDword(dib, compression);
    // The five remaining header fields (image size, two resolutions, two colour counts) stay zero
    // for their defaults. With the 20 bytes written above they complete the 40.
    for (int i = 0; i < 5; ++i)
        PutDword(dib, 0);
    dib.insert(dib.end(), palette.begin(), palette.end());
    dib.insert(dib.end(), rows.begin(), rows.end());
    return dib;
}

} // namespace

TEST_F(GdiObjects, BitmapsLoadFromPackedDibs)
{
    // 2 x 2, 24 bits, bottom row first: red, green / blue, white; rows padded to 4 bytes.
    const std::vector<BYTE> rows24 = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    CBitmap colour;
    const std::vector<BYTE> dib24 = Dib(2, 2, 24, {}, rows24);
    ASSERT_TRUE(colour.CreateFromDib(dib24.data(), dib24.size()));
    const QImage& image = colour.GetQImage();
    // Pixels are stored as blue, green, red, and the first stored row is the bottom one, so it
    // appears at y = 1.
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));

    // Top down (negative height), 1 bit a pixel with a black-and-white palette: a monochrome bitmap.
    CBitmap mono;
    // 0xA0 is 1010 0000 in binary: the three pixels use palette entries 1, 0, 1, which are white,
    // black, white. The three zero bytes pad the row to 4 bytes.
    const std::vector<BYTE> dib1 = Dib(3, -1, 1, {0, 0, 0, 0, 255, 255, 255, 0}, {0xA0, 0, 0, 0});
    ASSERT_TRUE(mono.CreateFromDib(dib1.data(), dib1.size()));
    BITMAP info{};
    mono.GetBitmap(&info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(mono.GetQImage().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(mono.GetQImage().pixel(1, 0), qRgb(0, 0, 0));

    // Malformed ones are refused.
    CBitmap bad;
    // Even one missing byte of the last row must be noticed, though it is only padding.
    const std::vector<BYTE> truncated(dib24.begin(), dib24.end() - 1);
    EXPECT_FALSE(bad.CreateFromDib(truncated.data(), truncated.size()));
    // The header asks for 300,000 bytes a row and 30,000,000,000 in all, which does not fit in 32
    // bits, while only 16 bytes of rows follow.
    const std::vector<BYTE> huge = Dib(100000, 100000, 24, {}, rows24);
    EXPECT_FALSE(bad.CreateFromDib(huge.data(), huge.size()));
    // Compression 1 is run-length coding, which is refused whatever the rows hold.
    const std::vector<BYTE> rle = Dib(2, 2, 8, {}, rows24, 1);
    EXPECT_FALSE(bad.CreateFromDib(rle.data(), rle.size()));
    const std::vector<BYTE> oddBits = Dib(2, 2, 7, {}, rows24);
    EXPECT_FALSE(bad.CreateFromDib(oddBits.data(), oddBits.size()));
    EXPECT_FALSE(bad.CreateFromDib(nullptr, 0));
    EXPECT_FALSE(bad.LoadBitmap(0xFFFE));
    // After all these refusals the object still holds no handle.
    EXPECT_EQ(bad.m_hObject, nullptr);
}

TEST_F(GdiObjects, RegionsCombine)
{
    CRgn a, b, result;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    // CombineRgn writes into a region that must already exist, so an empty one is created first.
    result.CreateRectRgn(0, 0, 0, 0);
    // The squares overlap from (5, 5) to (10, 10). Only that overlap and the plain copy are single
    // rectangles. RGN_DIFF cuts a corner out of `a`, which leaves the bounding box at 0,0,10,10
    // although (5, 5) is no longer inside.
    const struct
    {
        int mode;
        int kind;
        const char* box;
        bool hasFiveFive; // (5, 5) inside
    } cases[] = {
        {RGN_AND, SIMPLEREGION, "5,5,10,10", true},    {RGN_OR, COMPLEXREGION, "0,0,15,15", true},
        {RGN_DIFF, COMPLEXREGION, "0,0,10,10", false}, {RGN_XOR, COMPLEXREGION, "0,0,15,15", false},
        {RGN_COPY, SIMPLEREGION, "0,0,10,10", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(result.CombineRgn(&a, &b, c.mode), c.kind) << c.mode;
        CRect box;
        result.GetRgnBox(&box);
        EXPECT_EQ(Str(box), c.box) << c.mode;
        EXPECT_EQ(result.PtInRegion(5, 5), c.hasFiveFive) << c.mode;
    }
    EXPECT_FALSE(a.PtInRegion(10, 5)); // right edge outside
    b.SetRectRgn(0, 0, 10, 10);
    EXPECT_TRUE(a.EqualRgn(&b));
    EXPECT_EQ(b.OffsetRgn(3, 0), SIMPLEREGION);
    EXPECT_FALSE(a.EqualRgn(&b));
    // Combining with RGN_AND needs both sources; only RGN_COPY can do without the second.
    EXPECT_EQ(result.CombineRgn(&a, nullptr, RGN_AND), ERROR);

    CRgn round;
    // The rounding removes the corner point (0, 0) but leaves the middle of the top edge, and the
    // bounding box stays full size.
    round.CreateRoundRectRgn(0, 0, 20, 10, 8, 8);
    CRect box;
    EXPECT_EQ(round.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(Str(box), "0,0,20,10");
    EXPECT_FALSE(round.PtInRegion(0, 0));
    EXPECT_TRUE(round.PtInRegion(10, 0));
}
