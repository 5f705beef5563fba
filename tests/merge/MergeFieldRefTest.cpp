/*
 * Checks that a value id and a link id pack into one DWORD, as the value id times 1024 plus the
 * link id, and split apart again. Each id has ten bits, 0 to 1023, and packing does not check that
 * range.
 */
#include "merge/MergeFieldRef.h"

#include <gtest/gtest.h>

TEST(MergeFieldRef, PairsPackIntoTheStoredBitsAndSplitBack)
{
    // 5 and 2 give 5 * 1024 + 2 = 5122; 1023 twice fills all twenty bits, 1048575.
    const struct
    {
        int value, link;
        DWORD reference;
    } cases[] = {{0, 0, 0}, {5, 2, 5122}, {480, 0, 491520}, {1023, 1023, 1048575}, {0, 480, 480}};
    for (const auto& c : cases) {
        EXPECT_EQ(PackMergeFieldRef(c.value, c.link), c.reference) << c.value << "," << c.link;
        // No split yields -7, so a destination left unwritten shows up.
        int value = -7, link = -7;
        UnpackMergeFieldRef(c.reference, &value, &link);
        EXPECT_EQ(value, c.value) << c.reference;
        EXPECT_EQ(link, c.link) << c.reference;
    }
}

TEST(MergeFieldRef, BitsAboveTwentyAreIgnoredAndOutOfRangeIdsAreNotCorrected)
{
    // 1024 as value id lands on bit 20, which the split drops, leaving 0; -1 has all its bits set,
    // of which ten survive as 1023.
    const struct
    {
        DWORD reference;
        int value, link;
    } cases[] = {
        {5122 | (1u << 20), 5, 2},
        {0xFFF00000u | 5122, 5, 2},
        {PackMergeFieldRef(1024, 0), 0, 0},
        {PackMergeFieldRef(-1, 0), 1023, 0},
        // A link id above 1023 spills into the value id's place.
        {PackMergeFieldRef(0, 1024), 1, 0},
    };
    for (const auto& c : cases) {
        int value = -7, link = -7;
        UnpackMergeFieldRef(c.reference, &value, &link);
        EXPECT_EQ(value, c.value) << c.reference;
        EXPECT_EQ(link, c.link) << c.reference;
    }
}

TEST(MergeFieldRef, SplittingIntoOneDestinationLeavesTheOtherUntouched)
{
    int value = -7, link = -7;
    UnpackMergeFieldRef(5122, &value, nullptr);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(link, -7);
    value = -7;
    UnpackMergeFieldRef(5122, nullptr, &link);
    EXPECT_EQ(value, -7);
    EXPECT_EQ(link, 2);
}
