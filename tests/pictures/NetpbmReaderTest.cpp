/*
 * Feeds small binary netpbm pictures, written out as strings, to the decoder and checks the
 * Windows bitmap it makes of them: header, colour table and pixel rows. DecodeNetpbm wraps the
 * decoder's callback, which receives the finished header and must hand back the memory for the
 * pixels, so a test can look at the whole result afterwards. The last test goes to the decoder
 * directly, because it watches whether that callback is reached at all.
 */
#include "pictures/NetpbmReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A decoded netpbm picture, or nothing (m_bDecoded false).
struct CDecodedNetpbm
{
    bool m_bDecoded = false;
    BITMAPINFOHEADER m_header{};
    std::vector<RGBQUAD> m_table;
    std::vector<BYTE> m_pixels;
};

// The callback runs inside the decoder's call and fills result through a reference; the decoder
// then writes its pixels into the vector whose address the callback returned.
CDecodedNetpbm DecodeNetpbm(const std::string& bytes)
{
    CDecodedNetpbm result;
    result.m_bDecoded =
        DecodeNetpbmMemory(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(),
                           [&](const BITMAPINFOHEADER& header, const RGBQUAD* table) -> BYTE* {
                               result.m_header = header;
                               // Colour pictures come with no table, so m_table stays empty for
                               // them.
                               if (table) result.m_table.assign(table, table + header.biClrUsed);
                               // The 0xEE filling makes a byte the decoder leaves unwritten show
                               // up, row padding included, since the tests expect zeros there.
                               result.m_pixels.assign(header.biSizeImage, 0xEE);
                               return result.m_pixels.data();
                           });
    return result;
}

} // namespace

TEST(NetpbmReader, BitmapRowsBottomUpWithSetBitsBlack)
{
    // 10 pixels wide, 2 rows: the top row's first pixel black, the bottom row all white.
    const CDecodedNetpbm pbm =
        DecodeNetpbm(std::string("P4\n# from a renderer\n10 2\n") + std::string("\x80\x00\x00\x00", 4));
    ASSERT_TRUE(pbm.m_bDecoded);
    EXPECT_EQ(pbm.m_header.biBitCount, 1);
    EXPECT_EQ(pbm.m_header.biHeight, 2);
    ASSERT_EQ(pbm.m_table.size(), 2u);
    EXPECT_EQ(pbm.m_table[0].rgbRed, 0);
    // Ten one-bit pixels need 2 bytes, padded to 4 for a bitmap row; two rows make 8.
    EXPECT_EQ(pbm.m_header.biSizeImage, 8u);
    // In P4 a set bit is black, while index 0 of this table is black, so the bits are inverted: 00
    // 00 becomes FF, then C0 with the six bits past pixel 10 cleared.
    EXPECT_EQ(std::vector<BYTE>(pbm.m_pixels.begin(), pbm.m_pixels.begin() + 4),
              (std::vector<BYTE>{0xFF, 0xC0, 0, 0}))
        << "the bottom row first, white, padding bits clear";
    EXPECT_EQ(std::vector<BYTE>(pbm.m_pixels.begin() + 4, pbm.m_pixels.end()),
              (std::vector<BYTE>{0x7F, 0xC0, 0, 0}));
}

TEST(NetpbmReader, GreyAndColourSamplesScaleToFullRange)
{
    const CDecodedNetpbm pgm = DecodeNetpbm(std::string("P5 2 1 15\n") + std::string("\x0F\x05", 2));
    ASSERT_TRUE(pgm.m_bDecoded);
    EXPECT_EQ(pgm.m_header.biBitCount, 8);
    EXPECT_EQ(pgm.m_table.size(), 256u);
    // The largest sample is 15, so 15 becomes 255 and 5 becomes 5 * 255 / 15 = 85.
    EXPECT_EQ(std::vector<BYTE>(pgm.m_pixels.begin(), pgm.m_pixels.begin() + 4),
              (std::vector<BYTE>{255, 85, 0, 0}));

    const CDecodedNetpbm ppm = DecodeNetpbm(std::string("P6 1 1 255\n") + std::string("\x10\x20\x30", 3));
    ASSERT_TRUE(ppm.m_bDecoded);
    EXPECT_EQ(ppm.m_header.biBitCount, 24);
    EXPECT_TRUE(ppm.m_table.empty());
    EXPECT_EQ(ppm.m_pixels, (std::vector<BYTE>{0x30, 0x20, 0x10, 0})) << "blue, green, red";
}

TEST(NetpbmReader, RefusesWhatIsNotAWholePictureWithinTheCaps)
{
    // Among these, the 65535 picture has all six bytes of its 16-bit samples and is refused for
    // its sample size alone, and the last one lacks the white space that must end the header.
    const char* refused[] = {
        "",
        "P3 1 1 255\n1 2 3",
        "P6 1 1 65535\n123456",
        "P6 1 1 255\n12",
        "P5 0 1 255\n",
        "P5 1 1 0\nx",
        "P4 8",
        "P5 40000 1 255\n",
        "P5 1 99999999999999999999 255\n",
        "P5 1 1 255x",
    };
    for (const char* bytes : refused)
        EXPECT_FALSE(DecodeNetpbm(bytes).m_bDecoded) << '"' << bytes << '"';

    // A page of 30000 × 30000 colour pixels is within the dimension cap but not the pixel cap: it is
    // refused before the target is asked for pixels.
    bool bAsked = false;
    const std::string huge = "P6 30000 30000 255\n";
    EXPECT_FALSE(DecodeNetpbmMemory(reinterpret_cast<const BYTE*>(huge.data()), huge.size(),
                                    [&](const BITMAPINFOHEADER&, const RGBQUAD*) -> BYTE* {
                                        bAsked = true;
                                        return nullptr;
                                    }));
    EXPECT_FALSE(bAsked);
}
