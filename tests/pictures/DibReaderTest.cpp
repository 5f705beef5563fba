// Reading BMP and JPEG data into the bytes of device-independent bitmaps, and fading them.

#include "pictures/AlignedDibInfo.h"
#include "pictures/BmpReader.h"
#include "pictures/DibFade.h"
#include "pictures/JpegReader.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/JpegFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A decoded picture: its header, table and pixels.
struct CDecodedDib
{
    BITMAPINFOHEADER m_header{};
    std::vector<RGBQUAD> m_table;
    std::vector<BYTE> m_pixels;

    // The returned callback captures this, so the object must stay where it is until decoding has
    // ended. The decoder calls it with the header and gets back the buffer to write the rows into.
    JpegPixelTarget Target()
    {
        return [this](const BITMAPINFOHEADER& header, const RGBQUAD* table) {
            m_header = header;
            // The table is copied by the header's own colour count, so a grey picture has to
            // announce 256 entries. A null table leaves m_table as it was.
            if (table) m_table.assign(table, table + header.biClrUsed);
            // The filler is not zero, so a byte that the decoder fails to write shows up as 0xEE
            // instead of passing for black.
            m_pixels.assign(header.biSizeImage, 0xEE);
            return m_pixels.data();
        };
    }
};

bool DecodeBytes(const std::string& bytes, CDecodedDib& dib)
{
    return DecodeJpegMemory(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), dib.Target());
}

// JPEG loses precision, so samples are compared with a tolerance: for 200, anything from 197 to
// 203 passes.
bool Near(int actual, int expected)
{
    return std::abs(actual - expected) <= 3;
}

} // namespace

TEST(BmpReader, RefusesWhatCannotBeMadeIntoABitmap)
{
    // The cases start from a fixture and spoil a part of it; the name tells in a failure message
    // which one was wrongly accepted.
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"fewer than 14 bytes", TwoColourBmp().Bytes().substr(0, 13)},
        {"no BM", "XY" + TwoColourBmp().Bytes().substr(2)},
        {"core header",
         [] {
             CBmpFixture b = TwoColourBmp();
             // The fixture then writes the short header form, with width and height in 16 bits,
             // and moves the pixel offset to match.
             b.m_nHeaderSize = 12;
             return b.Bytes();
         }()},
        {"run-length",
         [] {
             CBmpFixture b;
             // A full table for 8 bits leaves the compression as the reason to refuse. The absent
             // pixels are none, as the test of pixels cut short shows.
             b.m_table.resize(256);
             b.m_nCompression = BI_RLE8;
             return b.Bytes();
         }()},
        {"2 bits",
         [] {
             CBmpFixture b = TwoColourBmp();
             b.m_nBits = 2;
             return b.Bytes();
         }()},
        {"width beyond the cap",
         [] {
             CBmpFixture b = TwoColourBmp();
             b.m_nWidth = 32768;
             return b.Bytes();
         }()},
        {"overflowing height",
         [] {
             CBmpFixture b = TwoColourBmp();
             // The lowest height but one, so that negating it still fits in a LONG. Its
             // 2,147,483,647 rows of four bytes each come to more than 32 bits can hold.
             b.m_nHeight = -0x7FFFFFFF;
             return b.Bytes();
         }()},
        {"too many pixels",
         [] {
             CBmpFixture b = TwoColourBmp();
             b.m_nBits = 32;
             b.m_table.clear();
             // Each side is one below the width refused above, and 32,767 x 32,767 x 4 =
             // 4,294,705,156 bytes still fits in 32 bits. No wrapped product gives this case away;
             // the size itself has to be refused.
             b.m_nWidth = 32767;
             b.m_nHeight = 32767;
             return b.Bytes();
         }()},
        {"drawing pixels beyond the cap at 8 bits",
         [] {
             // 16,384 x 8,200 stores 134 MB but draws through 537 MB of 32-bit pixels.
             CBmpFixture b = TwoColourBmp();
             b.m_nBits = 8;
             b.m_nWidth = 16384;
             b.m_nHeight = 8200;
             return b.Bytes();
         }()},
        {"table longer than the depth",
         [] {
             CBmpFixture b = TwoColourBmp();
             // One bit a pixel can index two colours, so a third entry has no use.
             b.m_table.resize(3);
             return b.Bytes();
         }()},
        {"table cut short", TwoColourBmp().Bytes().substr(0, 14 + 40 + 5)},
        {"colour masks cut short by a 45-byte header",
         [] {
             // Behind its first 40 bytes the header has room for five of the twelve mask bytes,
             // and the data ends with it.
             CBmpFixture b;
             b.m_nBits = 16;
             b.m_nCompression = BI_BITFIELDS;
             b.m_nHeaderSize = 45;
             return b.Bytes().substr(0, 14 + 45);
         }()},
        {"colour masks missing behind a 40-byte header",
         [] {
             // Without table or pixels the fixture ends at byte 54, right behind the header. The
             // cut asks for more than that and takes the whole string, so none of the three masks
             // is there.
             CBmpFixture b;
             b.m_nBits = 16;
             b.m_nCompression = BI_BITFIELDS;
             return b.Bytes().substr(0, 14 + 40 + 8);
         }()},
    };
    for (const auto& c : cases) {
        CBmpLayout layout;
        EXPECT_FALSE(ReadBmpLayout(reinterpret_cast<const BYTE*>(c.bytes.data()), c.bytes.size(), layout))
            << c.name;
    }
}

TEST(BmpReader, PixelsCutShortGiveOnlyTheBytesPresent)
{
    const std::string whole = TwoColourBmp().Bytes();
    const auto* data = reinterpret_cast<const BYTE*>(whole.data());
    CBmpLayout layout;
    ASSERT_TRUE(ReadBmpLayout(data, whole.size(), layout));
    // The image size is what the header calls for, the pixel size what the buffer holds. A row of
    // two 1-bit pixels is padded to four bytes, so two rows need 8.
    EXPECT_EQ(layout.m_nImageBytes, 8u);
    EXPECT_EQ(layout.m_nPixelBytes, 8u);
    // The layout points into the caller's buffer and not to a copy, so the buffer has to outlive
    // it.
    EXPECT_EQ(layout.m_pPixels, data + 14 + 40 + 8);

    ASSERT_TRUE(ReadBmpLayout(data, whole.size() - 3, layout));
    EXPECT_EQ(layout.m_nImageBytes, 8u);
    // Three of the eight bytes are gone. The reader still succeeds, and whoever copies the pixels
    // must go by this count and not by the image size.
    EXPECT_EQ(layout.m_nPixelBytes, 5u);

    // A pixel offset beyond the data copies nothing, but the header still makes a bitmap.
    ASSERT_TRUE(ReadBmpLayout(data, 14 + 40 + 8, layout));
    EXPECT_EQ(layout.m_nPixelBytes, 0u);
}

TEST(BmpReader, TheInformationIsCopiedToAlignedStorageWithWhatTheBytesLackLeftZero)
{
    const struct
    {
        std::string bytes;
        size_t copied; // bytes of the information that the file holds
        size_t whole;  // header, masks and table
    } cases[] = {
        {TwoColourBmp().Bytes(), 40 + 8, 40 + 8},
        // Masks behind the header, and the suggested table behind them cut short by four of its eight bytes.
        {MaskedBmpWithTableCutShort(), 40 + 12 + 4, 40 + 12 + 8},
    };
    for (const auto& c : cases) {
        const auto* data = reinterpret_cast<const BYTE*>(c.bytes.data());
        CBmpLayout layout;
        ASSERT_TRUE(ReadBmpLayout(data, c.bytes.size(), layout));
        // The raw information starts 14 bytes into the file, which is no multiple of four. It is
        // copied because a BITMAPINFO read in place could be misaligned.
        const CAlignedDibInfo info(layout.m_header, layout.m_pInfo, layout.m_nInfoBytes);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(info.Get()) % alignof(BITMAPINFO), 0u);
        EXPECT_EQ(info.Get()->bmiHeader.biWidth, layout.m_header.biWidth);
        const auto* bytes = reinterpret_cast<const BYTE*>(info.Get());
        // The copy begins with the file's own bytes, compared from behind the 14-byte file header.
        EXPECT_EQ(std::memcmp(bytes, data + 14, c.copied), 0);
        // For the masked picture these are the last four bytes of the table, 56 to 59, which must
        // be zero. For the whole picture both ranges are empty and the comparison holds trivially.
        EXPECT_EQ(std::vector<BYTE>(bytes + c.copied, bytes + c.whole),
                  std::vector<BYTE>(c.whole - c.copied, 0));
    }
}

TEST(BmpReader, TopDownPictureIsTaken)
{
    CBmpFixture bmp = TwoColourBmp();
    bmp.m_nHeight = -2;
    const std::string bytes = bmp.Bytes();
    CBmpLayout layout;
    ASSERT_TRUE(ReadBmpLayout(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), layout));
    // The sign is kept, since it tells the drawing side that the top row comes first. The byte
    // count goes by the two rows and ignores it.
    EXPECT_EQ(layout.m_header.biHeight, -2);
    EXPECT_EQ(layout.m_nPixelBytes, 8u);
}

TEST(JpegReader, OneComponentBecomesEightBitsWithAGreyTable)
{
    // Top row dark, bottom row light.
    const std::string jpeg = EncodeJpeg(
        8, 2, 1, JCS_GRAYSCALE, {10, 10, 10, 10, 10, 10, 10, 10, 200, 200, 200, 200, 200, 200, 200, 200});
    CDecodedDib dib;
    ASSERT_TRUE(DecodeBytes(jpeg, dib));
    EXPECT_EQ(dib.m_header.biBitCount, 8);
    EXPECT_EQ(dib.m_header.biHeight, 2);
    // Eight grey pixels fill a row of eight bytes without padding, and there are two rows.
    EXPECT_EQ(dib.m_header.biSizeImage, 16u);
    // Stops the test here on a short table, before the loop indexes 256 entries.
    ASSERT_EQ(dib.m_table.size(), 256u);
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(dib.m_table[i].rgbRed == i && dib.m_table[i].rgbGreen == i &&
                    dib.m_table[i].rgbBlue == i);
    // Bottom row first.
    EXPECT_TRUE(Near(dib.m_pixels[0], 200)) << int(dib.m_pixels[0]);
    // Offset 8 starts the second stored row, which is the top of the picture.
    EXPECT_TRUE(Near(dib.m_pixels[8], 10)) << int(dib.m_pixels[8]);
}

TEST(JpegReader, ThreeComponentsAreStoredBlueGreenRedBottomRowFirst)
{
    std::vector<BYTE> samples = SolidSamples(16, 16, {250, 20, 20}); // red above ...
    const std::vector<BYTE> blue = SolidSamples(16, 8, {20, 20, 250});
    // Skips the upper eight rows, 16 x 8 x 3 = 384 bytes, so the red stays above and the blue
    // overwrites the rest.
    std::copy(blue.begin(), blue.end(), samples.begin() + 16 * 8 * 3); // ... blue below
    CDecodedDib dib;
    ASSERT_TRUE(DecodeBytes(EncodeJpeg(16, 16, 3, JCS_RGB, samples), dib));
    EXPECT_EQ(dib.m_header.biBitCount, 24);
    EXPECT_EQ(dib.m_header.biClrUsed, 0u);
    EXPECT_TRUE(dib.m_table.empty());
    const BYTE* bottom = dib.m_pixels.data();
    // A row takes 16 x 3 = 48 bytes, already a multiple of four. Row 15 in memory is therefore the
    // top row of the picture.
    const BYTE* top = dib.m_pixels.data() + 15 * 48;
    EXPECT_TRUE(Near(bottom[0], 250) && Near(bottom[2], 20)) << int(bottom[0]) << " " << int(bottom[2]);
    EXPECT_TRUE(Near(top[0], 20) && Near(top[2], 250)) << int(top[0]) << " " << int(top[2]);
}

TEST(JpegReader, AFileDecodesNoLargerThanASizeToFitNeeds)
{
    const struct
    {
        // The denominator is the strongest reduction that still covers the fitted size. 300 x 200
        // fits as 110 x 73: half gives 150, which is enough, a quarter gives 75, which is not, so
        // the answer is 2. 3000 would allow more than an eighth, but 8 is where it stops. A fit of
        // zero or a picture without width gives 1, the full size.
        int width, height, fitWidth, fitHeight, denominator;
    } cases[] = {{3000, 2000, 110, 110, 8}, {300, 200, 110, 110, 2}, {400, 200, 110, 110, 2},
                 {100, 100, 110, 110, 1},   {3000, 2000, 0, 0, 1},   {0, 10, 5, 5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(JpegReductionToFit(c.width, c.height, c.fitWidth, c.fitHeight), c.denominator)
            << c.width << "x" << c.height;

    const std::string jpeg = EncodeJpeg(64, 32, 3, JCS_RGB, SolidSamples(64, 32, {250, 20, 20}));
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(jpeg.data(), 1, jpeg.size(), file);
    // Fitted into 8 by 8 the picture is 8 by 4: an eighth of it.
    for (const auto& [fit, width] : {std::pair{8, 8}, std::pair{0, 64}}) {
        // Each pass has to decode from the first byte. The first rewind also makes the switch from
        // writing to reading, which a C stream demands.
        std::rewind(file);
        CDecodedDib dib;
        ASSERT_TRUE(DecodeJpegFile(file, dib.Target(), fit, fit));
        EXPECT_EQ(dib.m_header.biWidth, width);
        EXPECT_EQ(dib.m_header.biHeight, width / 2);
        // Byte 2 is the red of the first stored pixel, so the colour survives the reduction too.
        EXPECT_TRUE(Near(dib.m_pixels[2], 250)) << int(dib.m_pixels[2]);
    }
    // The decoder leaves the stream open, which the second pass depends on; closing it is up to
    // the caller.
    std::fclose(file);
}

TEST(JpegReader, CmykChannelsAreScaledByBlack)
{
    // C, M, Y, K as the library hands them back: K = 128 halves each channel.
    CDecodedDib dib;
    ASSERT_TRUE(DecodeBytes(EncodeJpeg(8, 8, 4, JCS_CMYK, SolidSamples(8, 8, {200, 100, 50, 128})), dib));
    EXPECT_EQ(dib.m_header.biBitCount, 24);
    // In whole numbers the three expected values are 25, 50 and 100.
    EXPECT_TRUE(Near(dib.m_pixels[0], 50 * 128 / 255)) << int(dib.m_pixels[0]);  // blue from the third
    EXPECT_TRUE(Near(dib.m_pixels[1], 100 * 128 / 255)) << int(dib.m_pixels[1]); // green from the second
    EXPECT_TRUE(Near(dib.m_pixels[2], 200 * 128 / 255)) << int(dib.m_pixels[2]); // red from the first
}

TEST(JpegReader, DataEndingEarlyStillLoadsAndNoDataFails)
{
    // Noise, so that most of the file is picture data rather than tables.
    std::vector<BYTE> noise(64 * 64 * 3);
    // Neighbouring samples lie 138 apart modulo 251, which compresses badly, and the values are
    // the same in every run.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = BYTE(i * 7919 % 251);
    const std::string jpeg = EncodeJpeg(64, 64, 3, JCS_RGB, noise);
    CDecodedDib cut;
    // A third of the data is missing, yet decoding answers true and the header keeps the full
    // width.
    EXPECT_TRUE(DecodeBytes(jpeg.substr(0, jpeg.size() * 2 / 3), cut));
    EXPECT_EQ(cut.m_header.biWidth, 64);

    CDecodedDib empty;
    EXPECT_FALSE(DecodeJpegMemory(nullptr, 0, empty.Target()));
    // An empty string still has a data pointer, so this is a different case from the null above.
    EXPECT_FALSE(DecodeBytes(std::string(), empty));
    EXPECT_FALSE(DecodeBytes("not a picture at all", empty));
    EXPECT_TRUE(empty.m_pixels.empty()) << "nothing is asked for before the header is read";
}

TEST(JpegReader, SizesBeyondTheCapsAreRefusedBeforeDecoding)
{
    std::string jpeg = EncodeJpeg(8, 8, 3, JCS_RGB, SolidSamples(8, 8, {1, 2, 3}));
    // The frame header (FF C0, length, precision) then height and width, big-endian.
    const size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // Counted from the marker, the two marker bytes, two of length and one of precision come
    // first. The height is then at 5 and 6 and the width at 7 and 8; 80 00 reads as 32,768.
    jpeg[frame + 7] = char(0x80), jpeg[frame + 8] = 0; // width 32768
    CDecodedDib dib;
    EXPECT_FALSE(DecodeBytes(jpeg, dib));
    // The target was not asked for a buffer, so a false size in a header costs no memory.
    EXPECT_TRUE(dib.m_pixels.empty());
}

TEST(JpegReader, EndlessScansAreStopped)
{
    const std::string progressive =
        EncodeJpeg(8, 8, 3, JCS_RGB, SolidSamples(8, 8, {90, 90, 90}), /*progressive=*/true);
    // The simple progression of a colour image has 10 scans: 990 more are the most allowed.
    CDecodedDib allowed;
    // The 10 scans and the repeats together come to exactly kMaxJpegScans, which is still
    // accepted. The next call adds one more and has to fail.
    EXPECT_TRUE(DecodeBytes(WithRepeatedLastScan(progressive, kMaxJpegScans - 10), allowed));
    CDecodedDib endless;
    EXPECT_FALSE(DecodeBytes(WithRepeatedLastScan(progressive, kMaxJpegScans - 9), endless));
}

TEST(JpegReader, TargetWithoutPixelsFails)
{
    const std::string jpeg = EncodeJpeg(8, 8, 1, JCS_GRAYSCALE, SolidSamples(8, 8, {5}));
    // A target may answer null, for instance when it has no memory. The decoder must then give up
    // instead of writing through the pointer.
    EXPECT_FALSE(DecodeJpegMemory(reinterpret_cast<const BYTE*>(jpeg.data()), jpeg.size(),
                                  [](const BITMAPINFOHEADER&, const RGBQUAD*) { return nullptr; }));
}

TEST(DibFade, TableEntriesFadeAndBlackTakesTheInk)
{
    const COLORREF red = RGB(255, 0, 0);
    const struct
    {
        RGBQUAD entry;
        COLORREF ink;
        // The share of the way from a channel's value to 255, with the fraction dropped: 100 at
        // 0.99 gives 100 + 155 x 0.99 = 253.45, stored as 253.
        double fade;
        BYTE blue, green, red;
    } cases[] = {
        {{0, 0, 0, 0}, kNoInkColour, 0.5, 127, 127, 127},
        {{0, 0, 0, 0}, red, 0.0, 0, 0, 255},
        {{0, 0, 0, 0}, kNoInkColourAlpha, 0.0, 0, 0, 0},
        {{0, 0, 0, 0}, red, 0.5, 127, 127, 255},
        {{100, 50, 200, 0}, red, 0.0, 100, 50, 200},
        {{100, 50, 200, 0}, kNoInkColour, 0.99, 253, 252, 254},
    };
    // Ink replaces a black entry before the fade: with red ink at 0.5 the red channel is at 255
    // already, while blue and green go from 0 to 127. An entry that is not black ignores the ink,
    // and the two no-ink values leave black as it is.
    for (const auto& c : cases) {
        RGBQUAD entry = c.entry;
        FadeColourTable(&entry, 1, c.ink, c.fade);
        EXPECT_EQ((std::vector<int>{entry.rgbBlue, entry.rgbGreen, entry.rgbRed}),
                  (std::vector<int>{c.blue, c.green, c.red}))
            << c.fade;
    }
    EXPECT_FALSE(FadeChangesPicture(1.0));
    // The upper end counts as no change a little before 1.0: 0.996 answers false, 0.99 true. At
    // 0.0 the answer is true, and there black still takes the ink, as the second case shows.
    EXPECT_FALSE(FadeChangesPicture(0.996));
    EXPECT_TRUE(FadeChangesPicture(0.99));
    EXPECT_TRUE(FadeChangesPicture(0.0));
}

TEST(DibFade, PixelsFadeOverEveryRowAndKeepTheFourthByte)
{
    // One pixel wide and two rows high. The height is negative, so the row count has to come from
    // its magnitude, or the second pixel would stay as it is.
    BITMAPINFOHEADER header{40, 1, -2, 1, 32, BI_RGB, 8, 0, 0, 0, 0};
    std::vector<BYTE> pixels = {0, 0, 0, 77, 255, 100, 0, 88};
    FadePixels(pixels.data(), header, 0.5);
    // 100 goes to 177, from 177.5, and 255 has nowhere to go.
    EXPECT_EQ(pixels, (std::vector<BYTE>{127, 127, 127, 77, 255, 177, 127, 88}));

    // Three 5-bit channels toward 31: blue 0 -> 15, green 31 stays, red 10 -> 20.
    header = BITMAPINFOHEADER{40, 1, 1, 1, 16, BI_RGB, 4, 0, 0, 0, 0};
    const int pixel = 10 << 10 | 31 << 5 | 0;
    // The pixel lies low byte first, followed by two bytes that pad the row to four.
    std::vector<BYTE> packed = {BYTE(pixel), BYTE(pixel >> 8), 0xAB, 0xCD};
    FadePixels(packed.data(), header, 0.5);
    const int faded = packed[0] | packed[1] << 8;
    EXPECT_EQ(faded & 0x1F, 15);
    EXPECT_EQ(faded >> 5 & 0x1F, 31);
    EXPECT_EQ(faded >> 10 & 0x1F, 20);
    EXPECT_EQ(packed[2], 0xAB) << "row padding is not a pixel";

    // Colour masks other than 5-5-5: 5-6-5 black fades to half of each channel's own full value, and
    // 32 bits with the bits outside the masks kept.
    const DWORD masks565[3] = {0xF800, 0x07E0, 0x001F};
    header = BITMAPINFOHEADER{40, 1, 1, 1, 16, BI_BITFIELDS, 4, 0, 0, 0, 0};
    std::vector<BYTE> black565 = {0, 0, 0, 0};
    // The masks are passed in the order red, green, blue. The call above gives none, and its 16
    // bits are read as 5-5-5.
    FadePixels(black565.data(), header, 0.5, masks565);
    const int faded565 = black565[0] | black565[1] << 8;
    // Half of 31 is 15 and half of 63 is 31, fractions dropped; scaling by 255 would not fit these
    // channels.
    EXPECT_EQ(faded565, 15 << 11 | 31 << 5 | 15);
    const DWORD masks1010[3] = {0x3FF00000, 0x000FFC00, 0x000003FF};
    // The size and width in the header still hold: one pixel of 32 bits fills the same four bytes.
    header.biBitCount = 32;
    std::vector<BYTE> deep = {0, 0, 0, 0xC0};
    FadePixels(deep.data(), header, 0.5, masks1010);
    // The bytes are widened before the shift, because moving 0xC0 up by 24 bits would overflow a
    // signed int.
    const DWORD fadedDeep =
        DWORD(deep[0]) | DWORD(deep[1]) << 8 | DWORD(deep[2]) << 16 | DWORD(deep[3]) << 24;
    // Each 10-bit channel goes from 0 to half of 1023, and the two top bits, which no mask covers,
    // stay set.
    EXPECT_EQ(fadedDeep, 0xC0000000u | 511u << 20 | 511u << 10 | 511u);

    // Palette depths are faded through their table, not their pixels.
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    std::vector<BYTE> indexed = {0, 1, 2, 3};
    FadePixels(indexed.data(), header, 0.5);
    EXPECT_EQ(indexed, (std::vector<BYTE>{0, 1, 2, 3}));
}

// From 16 bits a colour table only suggests a palette: one cut short behind the colour masks is read,
// and the layout says how much of the information the buffer holds.
TEST(BmpReader, ASuggestedColourTableMayBeCutShortBehindTheMasks)
{
    const std::string bytes = MaskedBmpWithTableCutShort();
    CBmpLayout layout;
    ASSERT_TRUE(ReadBmpLayout(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), layout));
    // That is 56 of the 60 bytes a whole table would make. Code that copies the information must
    // stop there, or it reads past the buffer.
    EXPECT_EQ(layout.m_nInfoBytes, 40u + 12 + 4);
}
