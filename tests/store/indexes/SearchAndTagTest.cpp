// Search And Tag flips the tag of every matching record, so the same search twice leaves the tags as
// they were, and a search that matches nothing changes nothing.

#include "IndexFixtures.h"

#include "store/indexes/SearchAndTag.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four records, two of them named "Amber" (0 and 2), under an index sorted by name.
class SearchAndTagTest : public ::testing::Test
{
protected:
    SearchAndTagTest()
    {
        const LPCTSTR names[] = {"Amber", "Bess", "Amber", "Cleo"};
        for (int r = 0; r < 4; ++r)
            data.Add(r, names[r], r);
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        index->Build();
    }
    // The conditions become "the name is `name`".
    const CIndexConditionList& NameIs(LPCTSTR name)
    {
        auto* condition = static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
        condition->m_nMode = CFieldCondition::kSpecific;
        condition->m_strPattern = name;
        // Emptied first, so that a second call replaces the condition instead of adding to it. The
        // reference returned is to this member and changes with the next call.
        conditions.RemoveAll();
        conditions.m_conditions.Add(condition);
        return conditions;
    }
    // Lists the tagged records in ascending order, so tests can compare with a plain list.
    std::vector<int> Tagged() const
    {
        std::vector<int> tagged;
        for (int r = 0; r < 4; ++r)
            if (data.reg.m_tagged.Contains(r)) tagged.push_back(r);
        return tagged;
    }

    CIndexedRegister data;
    CRecordIndex* index = nullptr;
    CIndexConditionList conditions{FALSE};
};

TEST_F(SearchAndTagTest, RunningTheSameSearchTwiceLeavesTheTagsAsTheyWere)
{
    data.reg.SetTag(0, TRUE);
    data.reg.SetTag(3, TRUE);
    // With 0 and 3 tagged, the search flips 0 off and 2 on, which leaves 2 and 3. The result
    // counts the matches, not the tags that remain.
    EXPECT_EQ(SearchAndTag(data.reg, *index, NameIs("Amber")), 2);
    EXPECT_EQ(Tagged(), (std::vector<int>{2, 3})) << "a matching record already tagged is untagged";
    // The index keeps its own count of tagged records, which has to follow the flips.
    EXPECT_EQ(index->GetTaggedCount(), 2);
    EXPECT_EQ(SearchAndTag(data.reg, *index, NameIs("Amber")), 2);
    EXPECT_EQ(Tagged(), (std::vector<int>{0, 3}));
}

TEST_F(SearchAndTagTest, ASearchThatMatchesNothingChangesNothing)
{
    data.reg.SetTag(1, TRUE);
    EXPECT_EQ(SearchAndTag(data.reg, *index, NameIs("Zara")), 0);
    EXPECT_EQ(Tagged(), std::vector<int>{1});
}

} // namespace
