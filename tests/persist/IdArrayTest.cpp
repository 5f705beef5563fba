#include "persist/IdArray.h"

#include <gtest/gtest.h>

namespace {

void Fill(CIdArray& ids, std::initializer_list<DWORD> values)
{
    for (DWORD id : values)
        ids.Add(id);
}

TEST(IdArray, IndexOfSearchesForTheFirstEqualId)
{
    CIdArray ids;
    EXPECT_EQ(ids.IndexOf(5), -1);
    Fill(ids, {130, 5, 131, 5, 600});
    EXPECT_EQ(ids.IndexOf(5), 1);
    EXPECT_EQ(ids.IndexOf(131), 2);
    EXPECT_EQ(ids.IndexOf(600), 4) << "without the table any id is searched";
    EXPECT_EQ(ids.IndexOf(7), -1);
}

TEST(IdArray, ValidReverseTableAnswersWithoutSearching)
{
    CIdArray ids;
    Fill(ids, {130, 5, 131, 5, 480, 0});
    ids.BuildReverseLookup();
    ASSERT_TRUE(ids.IsReverseLookupValid());
    EXPECT_EQ(ids.IndexOf(5), 1);
    EXPECT_EQ(ids.IndexOf(480), 4);
    EXPECT_EQ(ids.IndexOf(0), 5);
    EXPECT_EQ(ids.IndexOf(7), -1);

    // The table, not the ids, answers: an id changed behind its back is still found where it was.
    ids.SetAt(2, 9);
    EXPECT_EQ(ids.IndexOf(131), 2);
    EXPECT_EQ(ids.IndexOf(9), -1);
}

TEST(IdArray, IdsOutsideTheReverseTableAreAbsent)
{
    CIdArray ids;
    Fill(ids, {1, 2});
    ids.BuildReverseLookup();
    for (int id : {481, -1, 100000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(ids.IndexOf(id), -1) << id;
}

} // namespace
