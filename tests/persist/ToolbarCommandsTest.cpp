/*
 * Reads toolbar resource bytes held in memory into an array of command ids, with and without the
 * separators, and checks that refused data empties the array. One array serves the whole run, so
 * the later results also show that earlier ids are replaced.
 */
#include "persist/ToolbarCommands.h"

#include "platform/base/Resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<UINT> Ids(const CUIntArray& ids)
{
    return std::vector<UINT>(ids.GetData(), ids.GetData() + ids.GetSize());
}

} // namespace

TEST(ToolbarCommands, ReadsIdsAndRefusesOtherVersionsAndShortResources)
{
    // Version 1, 16 by 15, three buttons: 57600, a separator, 40001.
    const std::vector<BYTE> toolbar = {1, 0, 16, 0, 15, 0, 3, 0, 0x00, 0xE1, 0, 0, 0x41, 0x9C};
    CUIntArray ids;
    ASSERT_TRUE(ReadToolbarCommands(ids, toolbar.data(), toolbar.size(), TRUE));
    EXPECT_EQ(Ids(ids), (std::vector<UINT>{57600, 40001}));
    ASSERT_TRUE(ReadToolbarCommands(ids, toolbar.data(), toolbar.size(), FALSE));
    EXPECT_EQ(Ids(ids), (std::vector<UINT>{57600, 0, 40001}));

    struct Case
    {
        const char* what;
        std::vector<BYTE> bytes;
    };
    const Case refused[] = {
        {"version 2", {2, 0, 16, 0, 15, 0, 1, 0, 1, 0}},
        {"more buttons claimed than held", {1, 0, 16, 0, 15, 0, 3, 0, 1, 0, 2, 0}},
        {"header cut short", {1, 0, 16, 0, 15, 0}},
    };
    for (const Case& c : refused) {
        // A leftover id makes the size check below mean something: a refusal has to clear the
        // array, not merely add nothing to it.
        ids.Add(7);
        EXPECT_FALSE(ReadToolbarCommands(ids, c.bytes.data(), c.bytes.size(), TRUE)) << c.what;
        EXPECT_EQ(ids.GetSize(), 0) << c.what;
    }
    EXPECT_FALSE(LoadToolbarCommands(ids, MAKEINTRESOURCE(65000), TRUE));
}
