// A sheet of pictures for eyes and for the pixels that matter: a two-colour BMP plain, inked, masked over
// a checkered background and faded, a grey and a CMYK JPEG and a top-down BMP, each at its size and
// stretched three times. With PELLIDOR_SHOTS naming a folder the sheet is saved there as pictures.png.

#include "ui/pictures/gui/DibPicture.h"
#include "platform/gui/DC.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/JpegFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kSide = 8; // every picture is 8 x 8
constexpr int kCell = 3 * kSide + 4;
constexpr QRgb kCheckLight = 0xFFC8E6C8;
constexpr QRgb kCheckDark = 0xFF64A064;

// An "F" in black on white, so that a picture drawn upside down or a row out shows: the top row and the
// left column black, and a shorter bar on the fourth row.
CBmpFixture LetterBmp()
{
    CBmpFixture bmp;
    bmp.m_nWidth = bmp.m_nHeight = kSide;
    bmp.m_nBits = 1;
    bmp.m_table = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    for (int stored = 0; stored < kSide; ++stored) {
        const int y = kSide - 1 - stored;
        const BYTE row = y == 0 ? 0x00 : y == 3 ? 0x0F : 0x7F; // 0 bits are black
        bmp.m_pixels.insert(bmp.m_pixels.end(), {row, 0, 0, 0});
    }
    return bmp;
}

// Top half red, bottom half blue, stored from the top.
CBmpFixture HalvesTopDownBmp()
{
    CBmpFixture bmp;
    bmp.m_nWidth = kSide;
    bmp.m_nHeight = -kSide;
    bmp.m_nBits = 24;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bmp.m_pixels.insert(bmp.m_pixels.end(), y < kSide / 2 ? std::initializer_list<BYTE>{0, 0, 255}
                                                                  : std::initializer_list<BYTE>{255, 0, 0});
    return bmp;
}

std::string GreyJpeg()
{
    std::vector<BYTE> samples;
    for (int y = 0; y < kSide; ++y)
        samples.insert(samples.end(), kSide, BYTE(y < kSide / 2 ? 20 : 230));
    return EncodeJpeg(kSide, kSide, 1, JCS_GRAYSCALE, samples);
}

// Top half cyan (no red), bottom half black.
std::string CmykJpeg()
{
    std::vector<BYTE> samples;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            samples.insert(samples.end(), y < kSide / 2 ? std::initializer_list<BYTE>{0, 255, 255, 255}
                                                        : std::initializer_list<BYTE>{255, 255, 255, 0});
    return EncodeJpeg(kSide, kSide, 4, JCS_CMYK, samples);
}

void Checker(QImage& sheet)
{
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, (x / 2 + y / 2) % 2 ? kCheckDark : kCheckLight);
}

bool Near(QRgb actual, QRgb expected)
{
    return std::abs(qRed(actual) - qRed(expected)) <= 6 && std::abs(qGreen(actual) - qGreen(expected)) <= 6 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 6;
}

struct CSheetPicture
{
    const char* name;
    std::string bytes;
    COLORREF ink;
    double fade;
    int mask;
};

} // namespace

TEST(PictureSheet, EachPictureRightWayUpInItsColours)
{
    const CSheetPicture pictures[] = {
        {"plain", LetterBmp().Bytes(), 0xFFFFFFFF, 1.0, 0},
        {"inked red", LetterBmp().Bytes(), RGB(255, 0, 0), 0.0, 0},
        {"masked", LetterBmp().Bytes(), RGB(255, 0, 0), 0.0, 1},
        {"faded 0.5", LetterBmp().Bytes(), 0xFFFFFFFF, 0.5, 0},
        {"faded 0.99", LetterBmp().Bytes(), 0xFFFFFFFF, 0.99, 0},
        {"grey JPEG", GreyJpeg(), 0xFFFFFFFF, 1.0, 0},
        {"CMYK JPEG", CmykJpeg(), 0xFFFFFFFF, 1.0, 0},
        {"top-down BMP", HalvesTopDownBmp().Bytes(), 0xFFFFFFFF, 1.0, 0},
    };
    QImage sheet(2 * kCell, int(std::size(pictures)) * kCell, QImage::Format_RGB32);
    Checker(sheet);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(&sheet));
        for (size_t i = 0; i < std::size(pictures); ++i) {
            const CSheetPicture& p = pictures[i];
            CDibPicture picture;
            ASSERT_TRUE(picture.LoadMemory(reinterpret_cast<const BYTE*>(p.bytes.data()), p.bytes.size(), 0,
                                           0, 1.0, p.ink, p.fade, p.mask))
                << p.name;
            const int top = int(i) * kCell + 2;
            const CRect plain(2, top, 2 + kSide, top + kSide),
                stretched(kCell + 2, top, kCell + 2 + 3 * kSide, top + 3 * kSide);
            picture.Draw(&dc, plain, plain, CPoint(), 0, nullptr, nullptr);
            picture.Draw(&dc, stretched, stretched, CPoint(), 0, nullptr, nullptr);
        }
    }
    // Four times the size, so that single pixels can be judged.
    if (const char* folder = std::getenv("PELLIDOR_SHOTS"))
        sheet.scaled(sheet.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(QString(folder) + "/pictures.png");

    // Every cell: (top-left pixel, a pixel of the F's opening on row 1, the bottom-right pixel), at the
    // picture's size and stretched.
    const struct
    {
        QRgb topLeft, opening, bottomRight;
    } expected[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(255, 0, 0), 0, 0}, // 0: the checkered background shows
        {qRgb(127, 127, 127), qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(252, 252, 252), qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(20, 20, 20), qRgb(20, 20, 20), qRgb(230, 230, 230)},
        {qRgb(0, 255, 255), qRgb(0, 255, 255), qRgb(0, 0, 0)},
        {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)},
    };
    for (size_t i = 0; i < std::size(pictures); ++i) {
        for (int scale : {1, 3}) {
            const int left = (scale == 1 ? 0 : kCell) + 2, top = int(i) * kCell + 2;
            auto at = [&](int x, int y) { return QPoint(left + x * scale, top + y * scale); };
            auto check = [&](QPoint point, QRgb want, const char* where) {
                const QRgb want2 = want ? want : sheet.pixel(point) == kCheckDark ? kCheckDark : kCheckLight;
                EXPECT_TRUE(Near(sheet.pixel(point), want2))
                    << pictures[i].name << " x" << scale << " " << where << ": " << std::hex
                    << sheet.pixel(point);
            };
            check(at(0, 0), expected[i].topLeft, "top left");
            check(at(5, 1), expected[i].opening, "opening");
            check(at(kSide - 1, kSide - 1), expected[i].bottomRight, "bottom right");
            // The F's bar on row 3 against row 2's opening: a shift by a row would swap them.
            if (i < 5 && i != 2) {
                EXPECT_TRUE(Near(sheet.pixel(at(3, 3)), sheet.pixel(at(0, 0)))) << pictures[i].name;
                EXPECT_TRUE(Near(sheet.pixel(at(3, 2)), sheet.pixel(at(5, 1)))) << pictures[i].name;
            }
        }
    }
    // Masked: the background shows through where the picture is white and nowhere else.
    const int maskedTop = 2 * kCell + 2;
    EXPECT_NE(sheet.pixel(2 + 5, maskedTop + 1), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(2 + 3, maskedTop + 3), qRgb(255, 0, 0));
}
