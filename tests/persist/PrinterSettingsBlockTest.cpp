/*
 * Checks the versioned text block that holds printer settings, from writing through reading to the
 * refusal of bad input. Comparing a second write with the first block covers the fields in one
 * step. Refusal has two levels: a wrong header or size fails the whole read, while a bad line is
 * passed over and reading goes on.
 */
#include "persist/PrinterSettingsBlock.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterSettingsBlock, WritesItsFieldsByteForByteAndReadsThemBack)
{
    CPrinterSettingsBlock settings;
    settings.m_dPageWidthPoints = 595.276;
    settings.m_dPageHeightPoints = 841.89;
    settings.m_strPageName = "A4";
    settings.m_nOrientation = 1;
    settings.m_nResolution = 600;
    settings.m_nDuplex = 2;
    settings.m_nColourMode = 0;
    settings.m_nPaperSource = 3;
    const std::string block = settings.Write();
    EXPECT_EQ("PellidorPrinterSettings 1\npageWidth=595.276\npageHeight=841.89\npageName=A4\norientation=1\n"
              "resolution=600\nduplex=2\ncolour=0\nsource=3\n",
              block);
    CPrinterSettingsBlock read;
    ASSERT_TRUE(read.Read(block));
    EXPECT_EQ(block, read.Write());
    // An object with nothing set writes just its header. The colour mode of 0 was written above,
    // so 0 is a set value there and not the unset state.
    EXPECT_EQ("PellidorPrinterSettings 1\n", CPrinterSettingsBlock().Write());
}

TEST(PrinterSettingsBlock, ABlockWrittenElsewhereIsNotRead)
{
    CPrinterSettingsBlock read;
    read.m_nResolution = 300;
    // The length is passed because the second byte is zero, where a plain C string would end.
    EXPECT_FALSE(read.Read(std::string("\x9C\x00\x01\x04", 4)));
    // A failed read also clears what the object held before: 300 becomes 0.
    EXPECT_EQ(0, read.m_nResolution);
    EXPECT_FALSE(read.Read("PellidorPrinterSettings 2\nresolution=600\n"));
    EXPECT_FALSE(read.Read(""));
    EXPECT_FALSE(
        read.Read("PellidorPrinterSettings 1\n" + std::string(CPrinterSettingsBlock::kMaxBlockBytes, 'x')));
}

TEST(PrinterSettingsBlock, ValuesOutOfRangeAndUnknownKeysLeaveTheDefaults)
{
    const struct
    {
        const char* line;
    } refused[] = {{"resolution=71"}, {"resolution=4801"}, {"resolution=600dpi"}, {"resolution=99999999999"},
                   {"source=-1"},     {"source=65"},       {"orientation=2"},     {"duplex=3"},
                   {"colour=-0x1"},   {"pageWidth=0"},     {"pageWidth=nan"},     {"pageWidth=14401"},
                   {"pageName=A\tB"}, {"paper=A4"},        {"no equals sign"}};
    for (const auto& c : refused) {
        CPrinterSettingsBlock read;
        // The valid height after each bad line is missing from the output too, because a height
        // without a width is not written.
        ASSERT_TRUE(read.Read(std::string("PellidorPrinterSettings 1\n") + c.line + "\npageHeight=800\n"))
            << c.line;
        EXPECT_EQ("PellidorPrinterSettings 1\n", read.Write()) << c.line;
    }
    CPrinterSettingsBlock read;
    ASSERT_TRUE(read.Read("PellidorPrinterSettings 1\nresolution=1200\nshade=dark\nsource=64\n"));
    EXPECT_EQ(1200, read.m_nResolution);
    EXPECT_EQ(64, read.m_nPaperSource);
}

} // namespace
