/*
 * Compiles one accelerator script and checks the result from both sides: the first test compares
 * the resource bytes with a table written out by hand, the second has the program's own
 * CAccelTable read them.
 */
#include "tests/tools/rc/RcTestSupport.h"

#include "platform/base/AccelTable.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

const char kAcceleratorScript[] = "1 ACCELERATORS\n"
                                  "BEGIN\n"
                                  "    \"^C\", 200\n"
                                  "    \"a\", 201\n"
                                  "    \"a\", 202, ALT\n"
                                  "    VK_F5, 203, VIRTKEY\n"
                                  "    \"N\", 204, VIRTKEY, CONTROL, SHIFT\n"
                                  "    VK_DELETE, 205, VIRTKEY, ALT, NOINVERT\n"
                                  "END\n";

TEST(Accelerators, TableHoldsFlagsKeyAndCommandWithEndFlagOnTheLast)
{
    // Each entry is four 16-bit numbers, low byte first: flags, key, command and padding. Command
    // 200 is therefore c8 00. The last flags, 0x93, are 0x80 for the end, 0x10, 0x02 and 0x01.
    const char* expected =
        // "^C": the character Control+C makes, 3
        "00 00  03 00  c8 00  00 00\n"
        // "a": the character; with ALT, FALT
        "00 00  61 00  c9 00  00 00\n"
        "10 00  61 00  ca 00  00 00\n"
        // VK_F5: FVIRTKEY
        "01 00  74 00  cb 00  00 00\n"
        // "N" with FVIRTKEY | FCONTROL | FSHIFT
        "0d 00  4e 00  cc 00  00 00\n"
        // VK_DELETE with FVIRTKEY | FALT | FNOINVERT and the end flag
        "93 00  2e 00  cd 00  00 00";
    EXPECT_EQ(Hex(ResourceData(CompileWithWinres(kAcceleratorScript), kTypeAccelerator, 1)),
              Hex(FromHex(expected)));
}

TEST(Accelerators, ProgramReadsTheTableBack)
{
    const std::vector<unsigned char> bytes =
        ResourceData(CompileWithWinres(kAcceleratorScript), kTypeAccelerator, 1);
    CAccelTable table;
    ASSERT_TRUE(table.Read(bytes.data(), bytes.size()));
    // The entries read back do not carry the end flag: the last one has 0x13 where the bytes hold
    // 0x93.
    const std::vector<CAccelTableEntry> expected = {
        {0x00, 3, 200},    {0x00, 'a', 201}, {0x10, 'a', 202},
        {0x01, 0x74, 203}, {0x0d, 'N', 204}, {0x13, 0x2e, 205},
    };
    EXPECT_EQ(table.m_entries, expected);
}

} // namespace
} // namespace rc
