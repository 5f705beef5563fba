// Windows and enhanced metafiles: the headers' checks, sizes, and the recolouring of black-and-white
// drawings while they load.

#include "pictures/EnhMetafilePicture.h"
#include "pictures/MetafilePicture.h"
#include "tests/pictures/MetafileFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// RGB() leaves the top byte zero, so this value can't equal a real colour; loaded with it and a
// fade of 1, black stays black.
constexpr COLORREF kNoInk = 0xFFFFFFFF;
constexpr COLORREF kRed = RGB(255, 0, 0);

// The colour of the first record with the function in the loaded metafile, at its parameter offset.
COLORREF ColourOf(const CMetafilePicture& picture, WORD function, size_t parameterOffset)
{
    const std::vector<BYTE>& bits = picture.GetBits();
    // The loaded bits lack the placeable header, so the first record sits right behind the
    // metafile header. A record starts with its size in 16-bit words, then its function at byte 4
    // and its parameters from byte 6.
    for (size_t at = kMetaHeaderBytes; at + 6 <= bits.size();) {
        const size_t bytes = size_t(ReadMetaDword(&bits[at])) * 2;
        // A size under 3 words can't cover the record's own head, and a size of 0 would keep the
        // loop on the same record forever.
        if (bytes < 6) break;
        // The offset counts bytes from the first parameter, and the caller must pick one with four
        // bytes of the record left behind it.
        if (ReadMetaWord(&bits[at + 4]) == function) return ReadMetaDword(&bits[at + 6 + parameterOffset]);
        at += bytes;
    }
    // The 0 returned below is also black, so the failure has to be recorded here or a comparison
    // with black would pass.
    ADD_FAILURE() << "no record " << function;
    return 0;
}
COLORREF PenColour(const CMetafilePicture& picture)
{
    // The builder writes a pen as {0, 1, 0, low, high}; three words precede the colour, hence byte
    // 6.
    return ColourOf(picture, 0x02FA, 6);
}
COLORREF BrushColour(const CMetafilePicture& picture)
{
    // In a brush only one word precedes the colour, hence byte 2.
    return ColourOf(picture, 0x02FC, 2);
}

// With the default pen the drawing holds nothing but black and white. Its box of 100 x 50 units at
// 100 an inch makes 1 x 0.5 inches.
std::vector<BYTE> LineDrawing(COLORREF pen = RGB(0, 0, 0))
{
    return CWmfBuilder()
        .Pen(pen)
        .Brush(RGB(255, 255, 255))
        .Rectangle(10, 10, 90, 40)
        .Bytes(0, 0, 100, 50, 100);
}

} // namespace

TEST(MetafilePicture, HeadersAreChecked)
{
    CMetafilePicture picture;
    std::vector<BYTE> bytes = LineDrawing();
    // After the bytes and their count come the scale, the ink that replaces black, and the fade,
    // where 1 changes nothing.
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, kNoInk, 1.0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 1.0);
    EXPECT_DOUBLE_EQ(picture.GetHeightInches(), 0.5);
    EXPECT_DOUBLE_EQ(picture.GetAspect(), 2.0);
    EXPECT_EQ(picture.GetSize(96, 96), CSize(96, 48));
    EXPECT_EQ(picture.GetByteSize(), bytes.size() - kPlaceableHeaderBytes);
    EXPECT_STREQ(CMetafilePicture::GetDescription(), "vector graphics");

    std::vector<BYTE> noKey = bytes;
    noKey[0] ^= 1;
    EXPECT_FALSE(picture.LoadMemory(noKey.data(), noKey.size(), 1.0, kNoInk, 1.0));
    // A failed load also drops the picture loaded before: the aspect goes from 2 back to the
    // default of 1.
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_DOUBLE_EQ(picture.GetAspect(), 1.0);

    const std::vector<BYTE> flat = CWmfBuilder().Pen(0).Bytes(0, 0, 0, 100, 100);
    EXPECT_FALSE(picture.LoadMemory(flat.data(), flat.size(), 1.0, kNoInk, 1.0)) << "box 0 x 100";
    const std::vector<BYTE> inverted = CWmfBuilder().Pen(0).Bytes(0, 100, 100, 0, 100);
    EXPECT_FALSE(picture.LoadMemory(inverted.data(), inverted.size(), 1.0, kNoInk, 1.0));
    // 0 and 3 lie just outside the accepted types, 1 and 2.
    for (WORD type : {0, 3}) {
        const std::vector<BYTE> wrongType = CWmfBuilder().Pen(0).Bytes(0, 0, 10, 10, 10, type);
        EXPECT_FALSE(picture.LoadMemory(wrongType.data(), wrongType.size(), 1.0, kNoInk, 1.0)) << type;
    }
    const std::vector<BYTE> disk = CWmfBuilder().Pen(0).Bytes(0, 0, 10, 10, 10, 2);
    EXPECT_TRUE(picture.LoadMemory(disk.data(), disk.size(), 1.0, kNoInk, 1.0));
    EXPECT_FALSE(picture.LoadMemory(bytes.data(), bytes.size() - 1, 1.0, kNoInk, 1.0)) << "short of its size";
    // The placeable header takes 22 bytes and the metafile header 18, so 39 is one byte short of
    // both.
    EXPECT_FALSE(picture.LoadMemory(bytes.data(), 39, 1.0, kNoInk, 1.0)) << "no room for the metafile header";

    const std::vector<BYTE> noUnits = CWmfBuilder().Pen(0).Bytes(0, 0, 3, 2, 0);
    ASSERT_TRUE(picture.LoadMemory(noUnits.data(), noUnits.size(), 2.0, kNoInk, 1.0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 3.0) << "0 units per inch count as 1";
    // 3 x 2 inches at 10 dots an inch are 30 x 20 pixels, doubled by the scale; the width in
    // inches above stays unscaled.
    EXPECT_EQ(picture.GetSize(10, 10), CSize(60, 40)) << "at scale 2";
}

TEST(MetafilePicture, BlackAndWhiteDrawingTakesTheInkAndFades)
{
    CMetafilePicture picture;
    std::vector<BYTE> bytes = LineDrawing();
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, kRed, 1.0));
    EXPECT_TRUE(picture.IsBlackAndWhite());
    EXPECT_EQ(PenColour(picture), kRed);
    EXPECT_EQ(BrushColour(picture), RGB(255, 255, 255));

    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, kNoInk, 0.5));
    // Half a fade moves black halfway to white: 127.5, cut to 127. White has nowhere to go and
    // stays 255.
    EXPECT_EQ(PenColour(picture), RGB(127, 127, 127));
    EXPECT_EQ(BrushColour(picture), RGB(255, 255, 255));
    // The second value has the red, green and blue of black, but its top byte of 0xFF makes it
    // count as no ink too.
    for (COLORREF none : {kNoInk, COLORREF(0xFF000000)}) {
        ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, none, 1.0));
        EXPECT_EQ(PenColour(picture), RGB(0, 0, 0)) << "no ink, fade exactly 1";
    }

    const std::vector<BYTE> grey = LineDrawing(RGB(128, 128, 128));
    const std::vector<BYTE> greyAndBlack =
        CWmfBuilder().Pen(RGB(128, 128, 128)).Brush(0).Bytes(0, 0, 10, 10, 10);
    ASSERT_TRUE(picture.LoadMemory(greyAndBlack.data(), greyAndBlack.size(), 1.0, kRed, 0.5));
    EXPECT_FALSE(picture.IsBlackAndWhite());
    EXPECT_EQ(BrushColour(picture), RGB(127, 127, 127)) << "not inked, still faded";
    // Grey 128 goes halfway to 255, which is 191.5, cut to 191.
    EXPECT_EQ(PenColour(picture), RGB(191, 191, 191));
    ASSERT_TRUE(picture.LoadMemory(grey.data(), grey.size(), 1.0, kRed, 1.0));
    // White and grey alone don't qualify: the ink needs some black to replace, and no other colour
    // beside black and white.
    EXPECT_FALSE(picture.IsBlackAndWhite()) << "no black at all";
}

TEST(MetafilePicture, BitmapRecordStopsTheRecolouring)
{
    for (WORD function : {0x0940, 0x0142, 0x0B41, 0x0D33, 0x0F43}) {
        const std::vector<BYTE> bytes = CWmfBuilder()
                                            .Colour(0x0209, 0x01000000)
                                            .Pen(0)
                                            .Record(function, {0, 0, 0, 0})
                                            .Brush(0)
                                            .Bytes(0, 0, 10, 10, 10);
        CMetafilePicture picture;
        ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, kRed, 0.5)) << function;
        EXPECT_FALSE(picture.IsBlackAndWhite());
        // The pen stands before the bitmap record, so a bitmap found later must also keep earlier
        // records from being recoloured.
        EXPECT_EQ(PenColour(picture), RGB(0, 0, 0)) << "neither inked nor faded";
        EXPECT_EQ(ColourOf(picture, 0x0209, 0), RGB(0, 0, 0)) << "still made plain RGB";
    }
}

TEST(MetafilePicture, PaletteColoursBecomePlainRgb)
{
    const std::vector<BYTE> bytes =
        CWmfBuilder().Colour(0x0201, 0x01000005).Colour(0x0209, 0x02FFFFFF).Pen(0).Bytes(0, 0, 10, 10, 10);
    CMetafilePicture picture;
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0, kNoInk, 1.0));
    EXPECT_EQ(ColourOf(picture, 0x0201, 0), COLORREF(0x000005));
    EXPECT_EQ(ColourOf(picture, 0x0209, 0), RGB(255, 255, 255));
}

TEST(MetafilePicture, WalkStopsAtImpossibleRecordsAndBoundsPaletteCounts)
{
    CMetafilePicture picture;
    // A record of size 0 ends the walk: the pen behind it keeps its black.
    const std::vector<BYTE> zero =
        CWmfBuilder().Brush(0).Raw({0, 0, 0, 0, 0x01, 0x02}).Pen(0).Bytes(0, 0, 10, 10, 10);
    ASSERT_TRUE(picture.LoadMemory(zero.data(), zero.size(), 1.0, kRed, 1.0));
    EXPECT_EQ(BrushColour(picture), kRed);
    // ColourOf would stop at the same empty record, so the pen behind it is read by counting back
    // from the end.
    const std::vector<BYTE>& bits = picture.GetBits();
    // The pen is the last record before the 6-byte end record, its colour 12 bytes into its 16.
    EXPECT_EQ(ReadMetaDword(&bits[bits.size() - 6 - 16 + 12]), RGB(0, 0, 0));
    // A record reaching past the end is not read.
    const std::vector<BYTE> past =
        CWmfBuilder().Brush(0).Raw({0xFF, 0xFF, 0, 0, 0xFC, 0x02}).Bytes(0, 0, 10, 10, 10);
    // The raw record claims 0xFFFF words, with only the 6-byte end record behind it. The load
    // still succeeds, and the brush before it is inked.
    ASSERT_TRUE(picture.LoadMemory(past.data(), past.size(), 1.0, kRed, 1.0));
    EXPECT_EQ(BrushColour(picture), kRed);
    // A palette announcing 1,000 entries in room for one: only that one is examined.
    const std::vector<BYTE> palette =
        CWmfBuilder().Record(0x00F7, {0x0300, 1000, 0, 0}).Brush(RGB(255, 255, 255)).Bytes(0, 0, 10, 10, 10);
    ASSERT_TRUE(picture.LoadMemory(palette.data(), palette.size(), 1.0, kRed, 1.0));
    // The brush is white, so the only black comes from the palette's single entry, which shows
    // that it was examined.
    EXPECT_TRUE(picture.IsBlackAndWhite());
    // The entry follows the version and count words, hence byte 4; the mask drops its top byte,
    // which holds flags and no colour.
    EXPECT_EQ(ColourOf(picture, 0x00F7, 4) & 0xFFFFFF, kRed);
}

TEST(MetafilePicture, FilesAreRegularFilesOnly)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "pellidor_metafile_test.wmf";
    const std::vector<BYTE> bytes = LineDrawing();
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before LoadFile opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    CMetafilePicture picture;
    EXPECT_TRUE(picture.LoadFile(CString::FromUtf8(path.string()), 1.0, kRed, 1.0));
    EXPECT_EQ(PenColour(picture), kRed);
    std::filesystem::remove(path);
    EXPECT_FALSE(
        picture.LoadFile(CString::FromUtf8(std::filesystem::temp_directory_path().string()), 1.0, kRed, 1.0));
    // This device never reaches an end, so a loader that read until end of file would not return.
    EXPECT_FALSE(picture.LoadFile("/dev/zero", 1.0, kRed, 1.0));
    CEnhMetafilePicture enhanced;
    EXPECT_FALSE(enhanced.LoadFile("/dev/zero", 1.0));
}

TEST(EnhMetafilePicture, SignatureFrameAndTotalSize)
{
    // The frame is in hundredths of a millimetre: 2540 is one inch and 1270 half an inch.
    const std::vector<BYTE> bytes = MakeEnhMetafile(2540, 1270);
    CEnhMetafilePicture picture;
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0));
    EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 1.0);
    EXPECT_DOUBLE_EQ(picture.GetAspect(), 2.0);
    EXPECT_EQ(picture.GetSize(96, 96), CSize(96, 48));
    EXPECT_EQ(picture.GetByteSize(), bytes.size());
    EXPECT_TRUE(picture.GetPaletteEntries().empty());

    std::vector<BYTE> longer = bytes;
    longer.resize(bytes.size() + 50, 0xEE);
    ASSERT_TRUE(picture.LoadMemory(longer.data(), longer.size(), 1.0));
    EXPECT_EQ(picture.GetBits(), bytes) << "only the total size is kept";

    EXPECT_FALSE(picture.LoadMemory(bytes.data(), bytes.size() - 1, 1.0)) << "total beyond the bytes";
    EXPECT_FALSE(picture.IsLoaded());
    std::vector<BYTE> unsigned_ = bytes;
    // The signature starts at byte 40, behind the type and size (8 bytes), the bounds (16) and the
    // frame (16).
    unsigned_[40] = 'X';
    EXPECT_FALSE(picture.LoadMemory(unsigned_.data(), unsigned_.size(), 1.0));
    EXPECT_FALSE(picture.LoadMemory(bytes.data(), 99, 1.0));
}

TEST(EnhMetafilePicture, PaletteComesFromTheEndRecordWithinItsSize)
{
    CEnhMetafilePicture picture;
    const std::vector<BYTE> bytes = MakeEnhMetafile(100, 100, {RGB(1, 2, 3), RGB(4, 5, 6)});
    ASSERT_TRUE(picture.LoadMemory(bytes.data(), bytes.size(), 1.0));
    EXPECT_EQ(picture.GetPaletteEntries(), (std::vector<DWORD>{RGB(1, 2, 3), RGB(4, 5, 6)}));
    // The end record announces 100,000 entries but is 24 bytes long, 20 of them fixed, which
    // leaves room for one.
    const std::vector<BYTE> overstated = MakeEnhMetafile(100, 100, {RGB(7, 8, 9)}, 100000);
    ASSERT_TRUE(picture.LoadMemory(overstated.data(), overstated.size(), 1.0));
    // The two entries of the previous load are gone: a new load replaces the palette and doesn't
    // add to it.
    EXPECT_EQ(picture.GetPaletteEntries(), std::vector<DWORD>{RGB(7, 8, 9)});
}
