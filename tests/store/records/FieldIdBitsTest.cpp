#include "store/records/FieldIdBits.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldIdBits, AddIdsCountsIdsNewToTheSet)
{
    CFieldIdBits ids;
    EXPECT_EQ(ids.AddIds({301, 301, 305}), 2);
    EXPECT_EQ(ids.GetCount(), 2);
    EXPECT_EQ(ids.AddIds({305, 1, 480, 0, 7}), 2) << "the list ends at its 0";
    EXPECT_TRUE(ids.Contains(480));
    EXPECT_TRUE(ids.Contains(1));
    EXPECT_FALSE(ids.Contains(7));
    EXPECT_EQ(ids.AddIds({0, 9}), 0);
    // The set does not grow: ids past it are not held.
    EXPECT_EQ(ids.AddIds({481, -3, 100000}), 0);
    EXPECT_EQ(ids.GetCount(), 4);
    ids.Clear();
    EXPECT_EQ(ids.GetCount(), 0);
    EXPECT_FALSE(ids.Contains(301));
}

} // namespace
