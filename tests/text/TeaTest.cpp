#include "text/Tea.h"

#include <gtest/gtest.h>

namespace {

TEST(Tea, ZeroKeyAndBlockGiveThePublishedCipherText)
{
    const DWORD key[4] = {};
    const DWORD block[2] = {};
    DWORD out[2];
    TeaEncipher(block, out, key);
    EXPECT_EQ(out[0], 0x41EA3A0Au);
    EXPECT_EQ(out[1], 0x94BAA940u);
}

TEST(Tea, DecipherUndoesEncipher)
{
    const DWORD keys[][4] = {{0, 0, 0, 0}, {0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u}};
    const DWORD blocks[][2] = {{0, 0}, {0xFFFFFFFFu, 1}, {0xDEADBEEFu, 0x12345678u}};
    for (const auto& key : keys) {
        for (const auto& block : blocks) {
            DWORD sealed[2], opened[2];
            TeaEncipher(block, sealed, key);
            EXPECT_FALSE(sealed[0] == block[0] && sealed[1] == block[1]);
            TeaDecipher(sealed, opened, key);
            EXPECT_EQ(opened[0], block[0]);
            EXPECT_EQ(opened[1], block[1]);
        }
    }
}

} // namespace
