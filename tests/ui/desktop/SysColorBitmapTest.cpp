/*
 * Builds small bitmap resources in memory, loads them with a map from fixed colours to system
 * colours, and reads the resulting pixels. The fixture installs an unusual application palette and
 * refreshes the system colour table from it, so a replaced colour cannot be mistaken for the
 * original. One test follows the replacement entry by entry; the other feeds resources that must
 * be refused.
 */
#include "ui/desktop/SysColorBitmap.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/SysColors.h"
#include "tests/persist/ResourceBlob.h"
#include "ui/drawing/SystemColours.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

constexpr DWORD kBitmapType = 2;

void PutDword(std::vector<BYTE>& out, DWORD value)
{
    // Low byte first, as bitmap headers are stored: 40 becomes 28 00 00 00 in hexadecimal.
    for (int k = 0; k < 4; ++k)
        out.push_back(BYTE(value >> (8 * k)));
}

// A bitmap resource (header, palette, rows from the bottom) of `width` x 2 pixels.
std::vector<BYTE> Dib(WORD bitsPerPixel, DWORD coloursUsed, const std::vector<COLORREF>& palette,
                      const std::vector<BYTE>& rows)
{
    // The fields add up to the 40 bytes that the first one announces: three of four bytes, two of
    // two and six of four. Palette and rows are appended exactly as given, with no check against
    // the header, which lets a test describe more than it supplies.
    std::vector<BYTE> dib;
    PutDword(dib, 40);
    PutDword(dib, 4); // width
    PutDword(dib, 2); // height
    dib.push_back(1), dib.push_back(0);
    dib.push_back(BYTE(bitsPerPixel)), dib.push_back(0);
    for (DWORD field : {0u, 0u, 0u, 0u, coloursUsed, 0u})
        PutDword(dib, field);
    for (COLORREF colour : palette) {
        // Palette entries are stored blue first, the reverse of a COLORREF, and padded to four
        // bytes.
        dib.push_back(GetBValue(colour));
        dib.push_back(GetGValue(colour));
        dib.push_back(GetRValue(colour));
        dib.push_back(0);
    }
    dib.insert(dib.end(), rows.begin(), rows.end());
    return dib;
}

COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QColor c(image.pixel(x, y));
    return RGB(BYTE(c.red()), BYTE(c.green()), BYTE(c.blue()));
}

const CColourMapEntry kCommandColours[] = {
    {RGB(0, 0, 0), COLOR_BTNTEXT},         {RGB(128, 128, 128), COLOR_BTNSHADOW},
    {RGB(192, 192, 192), COLOR_BTNFACE},   {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
    {RGB(0x10, 0x20, 0x30), COLOR_INFOBK},
};

// A colour scheme unlike the classic one, so that every replacement shows.
class SysColorBitmap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application's palette is shared by the whole process, so it is kept here and put
        // back in TearDown; otherwise later tests would draw in this scheme. The refresh has to
        // follow the change of palette in both places.
        m_palette = QApplication::palette();
        QPalette scheme = m_palette;
        scheme.setColor(QPalette::ButtonText, QColor(1, 2, 3));
        scheme.setColor(QPalette::Dark, QColor(40, 50, 60));
        scheme.setColor(QPalette::Button, QColor(200, 180, 160));
        scheme.setColor(QPalette::Light, QColor(250, 240, 230));
        scheme.setColor(QPalette::ToolTipBase, QColor(9, 8, 7));
        QApplication::setPalette(scheme);
        RefreshSystemColours();
    }
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        RefreshSystemColours();
    }

    QPalette m_palette;
};

TEST_F(SysColorBitmap, MappedPaletteColoursFollowTheSystemColours)
{
    std::vector<COLORREF> palette(16, RGB(7, 7, 7));
    palette[0] = RGB(0, 0, 0);
    palette[1] = RGB(128, 128, 128);
    palette[2] = RGB(192, 192, 192);
    palette[3] = RGB(255, 255, 255);
    palette[4] = RGB(1, 200, 3);        // matches nothing
    palette[5] = RGB(0x10, 0x20, 0x30); // matched in the map's red-green-blue order
    palette[6] = RGB(0x30, 0x20, 0x10); // the same bytes the other way round: no match
    // Bottom row: entries 4, 5, 6, 7; top row: 0, 1, 2, 3 (rows of 4 bytes).
    CTestResources resources;
    // The high half of a byte is the left pixel, so 0x45, 0x67 gives entries 4 to 7. Four pixels
    // need two bytes, and two zeros pad each row to four.
    resources.Add(kBitmapType, 300, Dib(4, 16, palette, {0x45, 0x67, 0, 0, 0x01, 0x23, 0, 0}));
    const HINSTANCE module = resources.Module();

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(LoadSysColorBitmap(
        module, FindResource(module, MAKEINTRESOURCE(300), RT_BITMAP), kCommandColours, 5)));
    EXPECT_EQ(bitmap.GetSize(), CSize(4, 2));
    const QImage& image = bitmap.GetQImage();
    // Entry 0 is black, which the map ties to COLOR_BTNTEXT, and the scheme gives that as (1, 2,
    // 3). In the bottom row entry 5 becomes the tooltip colour (9, 8, 7), while its neighbours 4
    // and 6 keep their own colours.
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(PixelAt(image, 1, 0), RGB(40, 50, 60));
    EXPECT_EQ(PixelAt(image, 2, 0), RGB(200, 180, 160));
    EXPECT_EQ(PixelAt(image, 3, 0), RGB(250, 240, 230));
    EXPECT_EQ(PixelAt(image, 0, 1), RGB(1, 200, 3));
    EXPECT_EQ(PixelAt(image, 1, 1), RGB(9, 8, 7));
    EXPECT_EQ(PixelAt(image, 2, 1), RGB(0x30, 0x20, 0x10));
}

TEST_F(SysColorBitmap, PalettesLargerThanSixteenEntriesAreRefused)
{
    CTestResources resources;
    // With zero colours used, an 8-bit bitmap has the full 256 entries. The next resource is 4-bit
    // but claims 20, and the third has 24 bits a pixel and no palette to map.
    resources.Add(kBitmapType, 1,
                  Dib(8, 0, std::vector<COLORREF>(256, RGB(192, 192, 192)), std::vector<BYTE>(8)));
    resources.Add(kBitmapType, 2,
                  Dib(4, 20, std::vector<COLORREF>(20, RGB(192, 192, 192)), std::vector<BYTE>(8)));
    resources.Add(kBitmapType, 3, Dib(24, 0, {}, std::vector<BYTE>(24)));
    resources.Add(kBitmapType, 4, Dib(4, 16, std::vector<COLORREF>(3), {})); // palette cut short
    resources.Add(kBitmapType, 5, std::vector<BYTE>(20));                    // header cut short
    // Zero colours used means two entries at one bit a pixel, which the loader must accept.
    resources.Add(kBitmapType, 6, Dib(1, 0, {RGB(0, 0, 0), RGB(192, 192, 192)}, std::vector<BYTE>(8)));
    const HINSTANCE module = resources.Module();
    for (const int id : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(LoadSysColorBitmap(module, FindResource(module, MAKEINTRESOURCE(id), RT_BITMAP),
                                     kCommandColours, 5),
                  nullptr)
            << id;
    }
    // Two colours are within bounds.
    CBitmap mono;
    ASSERT_TRUE(mono.Attach(
        LoadSysColorBitmap(module, FindResource(module, MAKEINTRESOURCE(6), RT_BITMAP), kCommandColours, 5)));
    // The rows are all zero bits, so each pixel is entry 0, black, and turns into the button text
    // colour.
    EXPECT_EQ(PixelAt(mono.GetQImage(), 0, 0), RGB(1, 2, 3));
    // A resource that was not found gives null, both by handle and by name.
    EXPECT_EQ(LoadSysColorBitmap(module, nullptr, kCommandColours, 5), nullptr);
    EXPECT_EQ(LoadSysColorBitmapByName("NoSuchBitmap", kCommandColours, 5), nullptr);
}

} // namespace
