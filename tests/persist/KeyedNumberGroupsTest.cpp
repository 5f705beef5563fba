// Keyed number groups: pending items until a merge, keys that differ in case or accents joining one
// group, the batch that starts a merge, and the empty key sorted last.

#include "persist/KeyedNumberGroups.h"

#include "text/Fold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Numbers = std::vector<DWORD>;

// Reads m_sorted only, so items still pending do not show up; the tests flush before calling it.
std::vector<std::string> SortedKeys(const CKeyedGroups& groups)
{
    std::vector<std::string> keys;
    for (const CKeyedNumberList* group : groups.m_sorted)
        keys.emplace_back(LPCTSTR(group->m_strKey));
    return keys;
}

TEST(KeyedNumberGroups, AKeyAddedThriceWaitsThriceAndFlushesToOneGroup)
{
    CKeyedGroups groups;
    ResetKeyedGroups(groups);
    for (DWORD n : {7u, 3u, 5u})
        AddKeyedNumber("Bramble", n, groups);
    // Nothing is merged yet, so the repeated key is not recognised and each addition waits as an
    // item of its own.
    EXPECT_EQ(3u, groups.m_pending.size());
    EXPECT_TRUE(groups.m_sorted.empty());

    FlushKeyedGroups(groups);
    EXPECT_TRUE(groups.m_pending.empty());
    ASSERT_EQ(1u, groups.m_sorted.size());
    // m_all must count one group as well, not one for each item added.
    EXPECT_EQ(1u, groups.m_all.size());
    // The numbers stay in the order they were added; only the groups are sorted.
    EXPECT_EQ((Numbers{7, 3, 5}), groups.m_sorted[0]->m_numbers);

    // A merged key is found at once, in another case too, and keeps its first spelling.
    AddKeyedNumber("BRAMBLE", 9, groups);
    EXPECT_TRUE(groups.m_pending.empty());
    EXPECT_EQ((Numbers{7, 3, 5, 9}), groups.m_sorted[0]->m_numbers);
    EXPECT_EQ("Bramble", groups.m_sorted[0]->m_strKey);

    // Flushing with nothing pending changes nothing.
    FlushKeyedGroups(groups);
    EXPECT_EQ(1u, groups.m_all.size());
}

TEST(KeyedNumberGroups, KeysDifferingOnlyInCaseJoinAtTheMergeUnderTheFirstSpelling)
{
    CKeyedGroups groups;
    // The two spellings are separated by another key, so they meet only through the sorting of the
    // merge. The earlier spelling names the group and its number comes first.
    AddKeyedNumber("crocus", 1, groups);
    AddKeyedNumber("amber", 2, groups);
    AddKeyedNumber("Crocus", 3, groups);
    FlushKeyedGroups(groups);
    EXPECT_EQ((std::vector<std::string>{"amber", "crocus"}), SortedKeys(groups));
    EXPECT_EQ((Numbers{1, 3}), groups.m_sorted[1]->m_numbers);
}

TEST(KeyedNumberGroups, ANullAndAnEmptyKeyFormOneGroupSortedLast)
{
    CKeyedGroups groups;
    AddKeyedNumber(nullptr, 1, groups);
    AddKeyedNumber("zinnia", 2, groups);
    AddKeyedNumber("", 3, groups);
    AddKeyedNumber("amber", 4, groups);
    FlushKeyedGroups(groups);
    // A plain text comparison would put the empty key first, so its place after zinnia is a rule
    // of its own. The null key shares the group, which therefore holds 1 and 3.
    EXPECT_EQ((std::vector<std::string>{"amber", "zinnia", ""}), SortedKeys(groups));
    EXPECT_EQ((Numbers{1, 3}), groups.m_sorted[2]->m_numbers);
}

TEST(KeyedNumberGroups, TheItemPastTheBatchStartsAMergeAndTheLastOfItDoesNot)
{
    CKeyedGroups groups;
    // The keys are the numbers written out, all different, so the count of groups after the merge
    // is exactly the count of items added.
    for (DWORD n = 0; n < kKeyedMergeBatch; ++n)
        AddKeyedNumber(std::to_string(n).c_str(), n, groups);
    EXPECT_EQ(kKeyedMergeBatch, groups.m_pending.size());
    EXPECT_TRUE(groups.m_sorted.empty());
    // This item is merged along with the batch that was waiting, which leaves nothing pending and
    // one group more than the batch size.
    AddKeyedNumber("one more", 1, groups);
    EXPECT_TRUE(groups.m_pending.empty());
    EXPECT_EQ(kKeyedMergeBatch + 1, groups.m_sorted.size());

    // A second batch merges into the first in key order.
    AddKeyedNumber("0a", 2, groups);
    AddKeyedNumber("5", 3, groups);
    FlushKeyedGroups(groups);
    // Only "0a" makes a new group. "5" is already a key from the loop above, so its number joins
    // that group and the total grows by one.
    EXPECT_EQ(kKeyedMergeBatch + 2, groups.m_sorted.size());
    // Strictly less, not just in order: two neighbours that compare equal would be one key split
    // over two groups.
    for (size_t n = 1; n < groups.m_sorted.size(); ++n)
        ASSERT_LT(CompareKeysIgnoringCase(groups.m_sorted[n - 1]->m_strKey, groups.m_sorted[n]->m_strKey), 0);
    // The search compares keys with the same function that sorted the groups; a different order
    // would make its result meaningless.
    const int found = FindKeyedList(*groups.m_sorted[1], groups.m_sorted, groups.m_compare);
    EXPECT_EQ(1, found);
    CKeyedNumberList missing;
    missing.m_strKey = "~";
    EXPECT_LT(FindKeyedList(missing, groups.m_sorted, groups.m_compare), 0);
}

TEST(KeyedNumberGroups, WithTheFoldedOrderAccentedAndPlainSpellingsMeetButCasesDoNot)
{
    // The comparison given here decides both the order and which keys are equal. The other tests
    // use the default, which ignores case.
    CKeyedGroups groups(CompareFolded);
    AddKeyedNumber("ch\xE9ri", 1, groups);
    AddKeyedNumber("cheri", 2, groups);
    AddKeyedNumber("Cheri", 3, groups);
    FlushKeyedGroups(groups);
    // "cheri" joins the accented group, which keeps the spelling added first, while "Cheri" stays
    // apart and sorts ahead of it.
    EXPECT_EQ((std::vector<std::string>{"Cheri", "ch\xE9ri"}), SortedKeys(groups));
    EXPECT_EQ((Numbers{1, 2}), groups.m_sorted[1]->m_numbers);
}

} // namespace
