/*
 * Checks that an accelerator table is read from 8-byte entries up to the one marked last, and
 * refused without it.
 */
#include "platform/base/AccelTable.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(AccelTable, EntriesRunToTheOneMarkedLast)
{
    // Control+S as a virtual key, Alt+F4 without inverting, then the end; what follows is no entry.
    const std::vector<BYTE> bytes = FromHex("09 00 53 00 e1 00 00 00\n"
                                            "93 00 73 00 02 e1 00 00\n"
                                            "01 00 41 00 01 00 00 00");
    CAccelTable table;
    ASSERT_TRUE(table.Read(bytes.data(), bytes.size()));
    // Values are little-endian: 02 e1 reads as 0xE102. The mark 0x80 is taken off the flags, so
    // 0x93 becomes 0x13.
    const std::vector<CAccelTableEntry> expected = {{0x09, 0x53, 0xE1}, {0x13, 0x73, 0xE102}};
    EXPECT_EQ(table.m_entries, expected);
}

TEST(AccelTable, TableWithoutItsLastEntryIsRefused)
{
    const std::vector<BYTE> bytes = FromHex("09 00 53 00 e1 00 00 00  81 00 73 00 02 e1 00 00");
    for (size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + size);
        CAccelTable table;
        EXPECT_FALSE(table.Read(prefix.data(), prefix.size())) << size << " bytes";
        // From 8 bytes on, the first entry is whole, yet a refused table must keep none.
        EXPECT_TRUE(table.m_entries.empty());
    }
}

} // namespace
