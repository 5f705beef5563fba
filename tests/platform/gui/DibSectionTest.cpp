// DIB sections: bytes in the device-independent layout that the program writes itself, their
// descriptions and colour tables, copying pixels out of bitmaps, palettes, and the mask pair of a
// transparent picture on surfaces that can and cannot combine.

#include "DrawFixture.h"

#include "platform/gui/DibSection.h"
#include "platform/gui/Palette.h"

#include <QPainter>
#include <QPicture>

#include <vector>

namespace {

// A header with room for a table of 256 entries or three masks behind it.
struct CSectionInfo
{
    BITMAPINFOHEADER header{};
    RGBQUAD table[256]{};

    CSectionInfo(LONG width, LONG height, WORD bits, DWORD compression = BI_RGB)
    {
        header = BITMAPINFOHEADER{40, width, height, 1, bits, compression, 0, 0, 0, 0, 0};
    }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// Takes a DIB section handle into a CBitmap that deletes it.
void Own(CBitmap& bitmap, HBITMAP handle)
{
    ASSERT_TRUE(handle);
    bitmap.Attach(handle);
}

} // namespace

TEST(DibSection, RowsAreBottomUpBlueGreenRedAndDrawSo)
{
    CSectionInfo info(2, 2, 24);
    void* bits = nullptr;
    CBitmap section;
    Own(section, CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bits);
    BYTE* p = static_cast<BYTE*>(bits);
    // The bottom row (stored first) red then green; the top row blue then white. Rows of 8 bytes.
    const BYTE rows[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    std::copy(rows, rows + 16, p);
    ASSERT_TRUE(GdiFlush());

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&section);
    EXPECT_EQ(dc.GetPixel(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(255, 255, 255));

    // Drawing on the section writes its bytes.
    dc.FillSolidRect(0, 0, 1, 1, RGB(10, 20, 30));
    dc.SelectObject(previous);
    EXPECT_EQ((std::vector<int>{p[8], p[9], p[10]}), (std::vector<int>{30, 20, 10}));
}

TEST(DibSection, DescribesItselfAsBitmapAndAsDibSection)
{
    CSectionInfo info(3, -2, 16, BI_BITFIELDS);
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    std::memcpy(info.table, masks, sizeof masks);
    void* bits = nullptr;
    CBitmap section;
    Own(section, CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));

    BITMAP bitmap{};
    ASSERT_EQ(section.GetObject(sizeof bitmap, &bitmap), int(sizeof bitmap));
    EXPECT_EQ(bitmap.bmWidth, 3);
    EXPECT_EQ(bitmap.bmHeight, 2);
    EXPECT_EQ(bitmap.bmWidthBytes, 8) << "rows padded to 4 bytes";
    EXPECT_EQ(bitmap.bmBitsPixel, 16);
    EXPECT_EQ(bitmap.bmBits, bits);

    DIBSECTION dib{};
    ASSERT_EQ(section.GetObject(sizeof dib, &dib), int(sizeof dib));
    EXPECT_EQ(dib.dsBmih.biHeight, -2) << "the header keeps the row order";
    EXPECT_EQ(dib.dsBmih.biCompression, BI_BITFIELDS);
    EXPECT_EQ(dib.dsBmih.biSizeImage, 16u);
    EXPECT_EQ(dib.dsBitfields[0], 0xF800u);
    EXPECT_EQ(dib.dsBitfields[2], 0x001Fu);

    // 5-6-5 pure green, top row first.
    static_cast<BYTE*>(bits)[0] = 0xE0, static_cast<BYTE*>(bits)[1] = 0x07;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&section);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 255, 0));
    dc.SelectObject(previous);
}

TEST(DibSection, RefusesWhatItCannotHold)
{
    const struct
    {
        const char* name;
        CSectionInfo info;
    } cases[] = {
        {"run-length", CSectionInfo(4, 4, 8, BI_RLE8)},
        {"2 bits", CSectionInfo(4, 4, 2)},
        {"no width", CSectionInfo(0, 4, 24)},
        {"too large", CSectionInfo(100000, 100000, 24)},
        {"colour masks at 24 bits", CSectionInfo(4, 4, 24, BI_BITFIELDS)},
    };
    for (const auto& c : cases) {
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_FALSE(CreateDIBSection(nullptr, c.info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0)) << c.name;
        EXPECT_FALSE(bits) << c.name;
    }
}

TEST(DibSection, ColourTableIsReadAndWrittenThroughAMemoryDC)
{
    CSectionInfo info(8, 1, 1);
    info.table[1] = RGBQUAD{255, 255, 255, 0};
    void* bits = nullptr;
    CBitmap section;
    Own(section, CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    static_cast<BYTE*>(bits)[0] = 0x80; // the first pixel takes entry 1

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDIBColorTable(dc.GetSafeHdc(), 0, 2, info.table), 0u) << "no section selected";
    CBitmap* previous = dc.SelectObject(&section);
    RGBQUAD table[2]{};
    ASSERT_EQ(GetDIBColorTable(dc.GetSafeHdc(), 0, 5, table), 2u);
    EXPECT_EQ(table[1].rgbGreen, 255);
    table[1] = RGBQUAD{0, 0, 200, 0};
    ASSERT_EQ(SetDIBColorTable(dc.GetSafeHdc(), 0, 2, table), 2u);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 0, 0));
    dc.SelectObject(previous);
}

TEST(DibSection, GetDIBitsCopiesAnyBitmapInto24Bits)
{
    CBitmap plain;
    const BYTE pixels[] = {1, 2, 3, 0, 4, 5, 6, 0}; // 2 x 1, 32 bits, blue first
    ASSERT_TRUE(plain.CreateBitmap(2, 1, 1, 32, pixels));
    struct
    {
        BITMAPINFOHEADER header{40, 0, 0, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        RGBQUAD table[256];
    } info;
    std::vector<BYTE> out(8, 0xEE);
    ASSERT_EQ(
        GetDIBits(nullptr, plain, 0, 1, out.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 1);
    EXPECT_EQ(info.header.biWidth, 2);
    EXPECT_EQ(info.header.biSizeImage, 8u);
    EXPECT_EQ(out, (std::vector<BYTE>{1, 2, 3, 4, 5, 6, 0xEE, 0xEE}));

    // A palette section of the asked depth gives its own bytes and table.
    CSectionInfo sectionInfo(4, 2, 8);
    sectionInfo.header.biClrUsed = 3;
    sectionInfo.table[2] = RGBQUAD{9, 8, 7, 0};
    void* bits = nullptr;
    CBitmap section;
    Own(section, CreateDIBSection(nullptr, sectionInfo.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    static_cast<BYTE*>(bits)[0] = 2;
    info.header = BITMAPINFOHEADER{40, 0, 0, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<BYTE> indexed(8, 0xEE);
    ASSERT_EQ(GetDIBits(nullptr, section, 0, 2, indexed.data(), reinterpret_cast<BITMAPINFO*>(&info),
                        DIB_RGB_COLORS),
              2);
    EXPECT_EQ(info.header.biClrUsed, 3u);
    EXPECT_EQ(info.table[2].rgbBlue, 9);
    EXPECT_EQ(indexed[0], 2);
}

TEST(Palette, RealisingAnswersTheEntriesAndChangesNothing)
{
    struct
    {
        LOGPALETTE head{0x300, 3, {}};
        PALETTEENTRY more[2];
    } logical;
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&logical.head));
    EXPECT_EQ(palette.GetEntryCount(), 3);
    EXPECT_TRUE(palette.IsKindOf(RUNTIME_CLASS(CGdiObject)));
    WORD entries = 0;
    EXPECT_EQ(palette.GetObject(sizeof entries, &entries), 2);
    EXPECT_EQ(entries, 3);
    CPalette halftone;
    ASSERT_TRUE(halftone.CreateHalftonePalette(nullptr));
    EXPECT_EQ(halftone.GetEntryCount(), 256);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(dc.RealizePalette(), 0u);
    EXPECT_EQ(dc.SelectPalette(&palette, TRUE), nullptr);
    EXPECT_EQ(dc.RealizePalette(), 3u);
    EXPECT_EQ(dc.SelectPalette(&halftone, FALSE), &palette);
    EXPECT_EQ(dc.RealizePalette(), 256u);
    EXPECT_EQ(dc.SetStretchBltMode(COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(dc.GetStretchBltMode(), COLORONCOLOR);
}

// The mask pair: AND the mask with black text on white, then OR it with the ink as text on black. The
// ink shows where the mask is black and the background stays where it is white, whether the surface
// combines pixels (an image) or cannot (a recorded picture, as a PDF).
TEST(DibSection, MaskPairPaintsTheInkAndLeavesTheRest)
{
    CBitmap mask;
    const BYTE maskBits[] = {0x40, 0, 0x80, 0}; // 2 x 2: top row black, white; bottom row white, black
    ASSERT_TRUE(mask.CreateBitmap(2, 2, 1, 1, maskBits));
    auto drawPair = [&](CDC& target) {
        CDC source;
        source.CreateCompatibleDC(nullptr);
        CBitmap* previous = source.SelectObject(&mask);
        target.SetBkColor(RGB(255, 255, 255));
        target.SetTextColor(RGB(0, 0, 0));
        EXPECT_TRUE(target.BitBlt(0, 0, 2, 2, &source, 0, 0, SRCAND));
        target.SetBkColor(RGB(0, 0, 0));
        target.SetTextColor(RGB(255, 0, 0));
        EXPECT_TRUE(target.BitBlt(0, 0, 2, 2, &source, 0, 0, SRCPAINT));
        source.SelectObject(previous);
    };
    const QRgb background = qRgb(0, 128, 255);

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(background);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(&image));
        drawPair(dc);
    }
    QPicture picture;
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(&picture));
        drawPair(dc);
    }
    QImage played(2, 2, QImage::Format_RGB32);
    played.fill(background);
    {
        QPainter painter(&played);
        picture.play(&painter);
    }
    for (const QImage* result : {&image, &played}) {
        EXPECT_EQ(result->pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(result->pixel(1, 0), background);
        EXPECT_EQ(result->pixel(0, 1), background);
        EXPECT_EQ(result->pixel(1, 1), qRgb(255, 0, 0));
    }
}
