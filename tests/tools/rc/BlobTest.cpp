/*
 * Checks how compiled resources are packed into a single block of bytes and how data files become
 * resources. The layout test builds a small set by hand and compares every byte; the next compares
 * the block linked into the test program with one built at run time from the same script. The
 * remaining tests look up strings and raw data in compiled scripts.
 */
#include "tests/tools/rc/RcTestSupport.h"

#include "tools/rc/Blob.h"

#include <gtest/gtest.h>

#include <string>

// Compiled from fixtures/fixture.rc by pellidor_rc during the build.
const unsigned char* RcFixtureBlob(unsigned long* pSize);

namespace rc {
namespace {

TEST(Blob, HoldsHeaderEntriesNamesAndAlignedData)
{
    // The resources are added in the reverse of their sorted order, so the test fails if the block
    // keeps the order of adding.
    CResourceSet resources;
    resources.Add({ResourceName::Text("t"), ResourceName::Number(2), 0x0409, {}, {}});
    resources.Add({ResourceName::Number(10), ResourceName::Text("ab"), 0x0407, {9}, {}});
    resources.Add({ResourceName::Number(6), ResourceName::Number(1), 0x0409, {1, 2, 3}, {}});
    // The header takes 16 bytes and each entry 20, so the names start at 16 + 3 * 20 = 76, or
    // 0x4c. A name's offset has the top bit set, which tells it from a number. The names end at
    // 0x51 and three zeros bring the data to 0x54. The empty resource gets offset 0x5c, the end of
    // the block, with size 0.
    const std::string expected =
        // "PRES", version 1, 3 entries, 92 bytes in all
        "50524553"
        "01000000"
        "03000000"
        "5c000000"
        // numbers sort before names: (6, 1), (10, "AB"), ("T", 2)
        "06000000"
        "01000000"
        "0904"
        "0000"
        "54000000"
        "03000000"
        "0a000000"
        "4c000080"
        "0704"
        "0000"
        "58000000"
        "01000000"
        "4f000080"
        "02000000"
        "0904"
        "0000"
        "5c000000"
        "00000000"
        // the names, upper case, at 0x4c and 0x4f
        "414200"
        "5400"
        // the data, each at a multiple of 4
        "000000"
        "010203"
        "00"
        "09"
        "000000";
    EXPECT_EQ(Hex(BuildResourceBlob(resources)), Hex(FromHex(expected)));
}

TEST(Blob, SourceWrittenByTheToolHoldsTheSameBytes)
{
    // The fixture's data holds every byte value and its strings non-ASCII text, so this also shows that
    // the C++ literal the tool writes keeps every byte.
    const std::string folder = TestDataFolder() + "/fixtures";
    const std::vector<unsigned char> expected =
        BuildResourceBlob(CompileResourceScript(folder + "/fixture.rc", {}, DiskFileReader()));
    unsigned long size = 0;
    const unsigned char* linked = RcFixtureBlob(&size);
    EXPECT_EQ(std::vector<unsigned char>(linked, linked + size), expected);
}

TEST(Blob, FixtureStringsAndFileDataAreCompiled)
{
    const std::string folder = TestDataFolder() + "/fixtures";
    const CResourceSet resources = CompileResourceScript(folder + "/fixture.rc", {}, DiskFileReader());
    EXPECT_EQ(CompiledString(resources, 0), u"Zero");
    EXPECT_EQ(CompiledString(resources, 16), u"Caf\u00E9 \u20AC \"quoted\"\\");
    EXPECT_EQ(CompiledString(resources, 17), u"f\u00E9\u20AC\u2192");
    std::vector<unsigned char> allBytes(256);
    for (int i = 0; i < 256; ++i)
        allBytes[i] = static_cast<unsigned char>(i);
    for (const ResourceName& name : {ResourceName::Number(2), ResourceName::Text("named")}) {
        const Resource* data = resources.Find(ResourceName::Number(kTypeRcData), name, kDefaultLanguage);
        ASSERT_TRUE(data) << name.Describe();
        EXPECT_EQ(data->data, allBytes);
    }
}

TEST(RcData, FileDataBecomesTheResourceUnderNumberOrName)
{
    // Names come out in upper case, whether quoted or not. The explicit length of 3 is needed
    // because the data starts with a zero byte, at which a plain C string would end.
    const CResourceSet resources = Compile({
        {"main.rc", "#define IDR_DATA 3\n"
                    "IDR_DATA RCDATA \"data/x.bin\"\n"
                    "Logo RCDATA DISCARDABLE \"data/x.bin\"\n"
                    "\"quoted name\" rcdata \"data/x.bin\"\n"
                    "7 MyType \"data/x.bin\"\n"
                    "8 300 \"data/x.bin\"\n"},
        {"data/x.bin", std::string("\0\xFFz", 3)},
    });
    const std::vector<unsigned char> bytes = {0, 0xFF, 'z'};
    const std::pair<ResourceName, ResourceName> expected[] = {
        {ResourceName::Number(10), ResourceName::Number(3)},
        {ResourceName::Number(10), ResourceName::Text("LOGO")},
        {ResourceName::Number(10), ResourceName::Text("QUOTED NAME")},
        {ResourceName::Text("MYTYPE"), ResourceName::Number(7)},
        {ResourceName::Number(300), ResourceName::Number(8)},
    };
    // The equal count shows that the script produced nothing beyond the five resources looked up
    // below.
    ASSERT_EQ(resources.GetResources().size(), std::size(expected));
    for (const auto& [type, name] : expected) {
        const Resource* resource = resources.Find(type, name, kDefaultLanguage);
        ASSERT_TRUE(resource) << type.Describe() << " " << name.Describe();
        EXPECT_EQ(resource->data, bytes);
    }
}

} // namespace
} // namespace rc
