#include "tests/tools/rc/RcTestSupport.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

std::string Bytes(const std::string& hex)
{
    const std::vector<unsigned char> bytes = FromHex(hex);
    return std::string(bytes.begin(), bytes.end());
}

TEST(Bitmap, ResourceIsTheFileWithoutItsFileHeader)
{
    // "BM", file size, two reserved WORDs and the offset of the bits; then what the resource keeps.
    const std::string header = Bytes("42 4d  1e 00 00 00  00 00 00 00  1a 00 00 00");
    const std::string rest = Bytes("0c 00 00 00  01 00 01 00 01 00 18 00  ff 00 00 00");
    const CResourceSet resources =
        Compile({{"main.rc", "3 BITMAP \"pic.bmp\"\n"}, {"pic.bmp", header + rest}});
    EXPECT_EQ(Hex(ResourceData(resources, kTypeBitmap, 3)),
              Hex(FromHex("0c 00 00 00  01 00 01 00 01 00 18 00  ff 00 00 00")));
}

// An icon file with images of 4 and 3 bytes ("AAAA", "BBB"), 16 and 32 pixels square, 32 bits.
const char kTwoImageIcon[] =
    // reserved, type 1 (icon), 2 images
    "00 00  01 00  02 00\n"
    // width, height, colours, reserved, planes, bit count, size, offset 38
    "10 10 00 00  01 00  20 00  04 00 00 00  26 00 00 00\n"
    "20 20 00 00  01 00  20 00  03 00 00 00  2a 00 00 00\n"
    "41 41 41 41  42 42 42";

TEST(Icon, ImagesBecomeIconResourcesAndTheGroupNumbersThem)
{
    const std::string oneImage =
        Bytes("00 00 01 00 01 00  30 30 00 00 01 00 08 00 01 00 00 00 16 00 00 00  43");
    const CResourceSet resources = Compile({{"main.rc", "5 ICON \"two.ico\"\nApp ICON \"one.ico\"\n"},
                                            {"two.ico", Bytes(kTwoImageIcon)},
                                            {"one.ico", oneImage}});
    EXPECT_EQ(Hex(ResourceData(resources, kTypeIcon, 1)), "41 41 41 41");
    EXPECT_EQ(Hex(ResourceData(resources, kTypeIcon, 2)), "42 42 42");
    EXPECT_EQ(Hex(ResourceData(resources, kTypeIcon, 3)), "43");
    const char* group =
        // reserved, type 1, 2 images; each entry as in the file, with the image's number for its offset
        "00 00  01 00  02 00\n"
        "10 10 00 00  01 00  20 00  04 00 00 00  01 00\n"
        "20 20 00 00  01 00  20 00  03 00 00 00  02 00";
    EXPECT_EQ(Hex(ResourceData(resources, kTypeGroupIcon, 5)), Hex(FromHex(group)));
    const Resource* named =
        resources.Find(ResourceName::Number(kTypeGroupIcon), ResourceName::Text("APP"), kDefaultLanguage);
    ASSERT_TRUE(named);
    EXPECT_EQ(Hex(named->data), Hex(FromHex("00 00 01 00 01 00  30 30 00 00 01 00 08 00 01 00 00 00 03 00")));
}

TEST(Cursor, ImagesKeepTheirHotSpotAndTheGroupDoublesTheHeight)
{
    // A cursor file of one 32-pixel image, hot spot (5, 9), whose 20 bytes start like a 32-bit DIB
    // header: its size (40), width, height and planes, then the bit count 32 at byte 14.
    const std::string image = Bytes("28 00 00 00  20 00 00 00  40 00 00 00  01 00  20 00  00 00 00 00");
    const std::string file =
        Bytes("00 00  02 00  01 00  20 20 00 00  05 00  09 00  14 00 00 00  16 00 00 00") + image;
    const CResourceSet resources = Compile(
        {{"main.rc", "1201 CURSOR \"drag.cur\"\n1 ICON \"one.ico\"\n"},
         {"drag.cur", file},
         {"one.ico", Bytes("00 00 01 00 01 00  30 30 00 00 01 00 08 00 01 00 00 00 16 00 00 00  43")}});
    EXPECT_EQ(Hex(ResourceData(resources, kTypeCursor, 1)),
              Hex(FromHex("05 00 09 00")) + " " +
                  Hex(FromHex("28 00 00 00  20 00 00 00  40 00 00 00  01 00  20 00  00 00 00 00")));
    const char* group =
        // reserved, type 2, 1 image: width 32, height 64, planes 1, 32 bits, 24 bytes, image 1
        "00 00  02 00  01 00\n"
        "20 00  40 00  01 00  20 00  18 00 00 00  01 00";
    EXPECT_EQ(Hex(ResourceData(resources, kTypeGroupCursor, 1201)), Hex(FromHex(group)));
    // The icons keep their own numbering.
    EXPECT_EQ(Hex(ResourceData(resources, kTypeIcon, 1)), "43");
}

TEST(Cursor, AnIconFileIsNoCursor)
{
    EXPECT_THROW(
        Compile({{"main.rc", "1 CURSOR \"x.ico\"\n"},
                 {"x.ico", Bytes("00 00 01 00 01 00  30 30 00 00 01 00 08 00 01 00 00 00 16 00 00 00  43")}}),
        CRcError);
}

} // namespace
} // namespace rc
