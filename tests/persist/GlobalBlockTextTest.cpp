#include "persist/GlobalBlockText.h"

#include "persist/GlobalMemory.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

TEST(GlobalBlockText, ADeviceModeRoundTripsThroughItsText)
{
    std::vector<BYTE> bytes(156);
    std::iota(bytes.begin(), bytes.end(), BYTE(100)); // 100 ... 255
    HGLOBAL block = CopyToGlobalBlock(bytes.data(), bytes.size());
    const CString text = GlobalBlockToText(block, ':');
    ASSERT_EQ(text.GetLength(), 4 + 312);
    EXPECT_EQ(text.Left(10), "156:646566");
    EXPECT_EQ(text.Right(4), "feff");

    HGLOBAL restored = TextToGlobalBlock(text, GHND, ':');
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(GlobalSize(restored), 156u);
    EXPECT_TRUE(GlobalBlocksEqual(block, restored));
    EXPECT_EQ(GlobalBlockToText(restored, ':'), text);

    HGLOBAL copy = DuplicateGlobalBlock(block);
    EXPECT_TRUE(GlobalBlocksEqual(block, copy));
    static_cast<BYTE*>(GlobalLock(copy))[155] = 0;
    GlobalUnlock(copy);
    EXPECT_FALSE(GlobalBlocksEqual(block, copy));

    for (HGLOBAL* handle : {&block, &restored, &copy}) {
        FreeGlobalBlock(*handle);
        EXPECT_EQ(*handle, nullptr);
    }
    FreeGlobalBlock(block); // already cleared: nothing happens
}

TEST(GlobalBlockText, RefusesTextsThatDoNotAddUp)
{
    for (LPCTSTR text : {"3:01020", "3:0102030", "3-010203", "x:0102", "-1:", "", (LPCTSTR) nullptr})
        EXPECT_EQ(TextToGlobalBlock(text, GHND, ':'), nullptr) << (text ? text : "(null)");
    EXPECT_EQ(GlobalBlockToText(nullptr, ':'), "");
    HGLOBAL empty = GlobalAlloc(GHND, 0);
    EXPECT_EQ(GlobalBlockToText(empty, ':'), "");
    FreeGlobalBlock(empty);
    EXPECT_TRUE(GlobalBlocksEqual(nullptr, nullptr));
    HGLOBAL one = CopyToGlobalBlock("x", 1);
    EXPECT_FALSE(GlobalBlocksEqual(nullptr, one));
    EXPECT_FALSE(GlobalBlocksEqual(one, nullptr));
    FreeGlobalBlock(one);
}

TEST(GlobalBlockText, HexDigitsAreReadByTheirCodesWithoutChecking)
{
    EXPECT_EQ(HexPairToByte('a', 'F'), 0xAF);
    EXPECT_EQ(HexPairToByte('0', '9'), 0x09);
    EXPECT_EQ(HexPairToByte('g', '0'), BYTE(16 * 16)); // 'g' counts 16: not rejected
    char high, low;
    ByteToHexPair(0xC3, high, low);
    EXPECT_EQ(high, 'c');
    EXPECT_EQ(low, '3');
}
