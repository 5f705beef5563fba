/*
 * Checks an array of DWORD ids that finds the position of an id either by searching or from a
 * reverse table built on request. The tests fill an array through Add, AddIds or an initializer
 * list, call BuildReverseLookup where a table is wanted, and compare IndexOf and
 * IsReverseLookupValid with the ids copied out by IdsOf. The table is state kept beside the ids,
 * so copying, changing, loading and failing to load are each checked for what becomes of it. The
 * stored form is compared as hex text that passes through Stored and Loaded.
 */
#include "persist/IdArray.h"

#include "ArchiveHex.h"
#include "persist/FileFormatException.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

std::vector<DWORD> IdsOf(const CIdArray& ids)
{
    return std::vector<DWORD>(ids.begin(), ids.end());
}

// Goes through Add because that keeps an id of 0, while the initializer-list forms stop at the
// first 0.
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
    // 5 is held twice and must be answered with its first position, 1, just as a search would. The
    // 0 at the end is an ordinary id to the table.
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
    // Position 2 now holds 9, but the table was built before that write and has no entry for it.
    // SetAt leaves the table valid, unlike AddIds or Remove.
    EXPECT_EQ(ids.IndexOf(9), -1);
}

TEST(IdArray, IdsOutsideTheReverseTableAreAbsent)
{
    CIdArray ids;
    Fill(ids, {1, 2});
    ids.BuildReverseLookup();
    // 480 was found through the table above, so 481 is the first id past its end. The negative and
    // extreme values need a range check before any lookup, or they would index outside the table.
    for (int id : {481, -1, 100000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(ids.IndexOf(id), -1) << id;
}

TEST(IdArray, IdListsEndAtTheirFirstZero)
{
    CIdArray ids{310, 312, 0, 99};
    EXPECT_EQ(IdsOf(ids), (std::vector<DWORD>{310, 312}));
    EXPECT_TRUE(CIdArray({0, 5, 6}).IsEmpty()) << "a first id of 0 adds nothing, whatever follows";
    // A list that starts with 0 is an empty list, so the size stays 2 and the 7 is never reached.
    ids.AddIds({0, 7});
    EXPECT_EQ(ids.GetSize(), 2);
    ids.AddIds({312, 383});
    EXPECT_EQ(IdsOf(ids), (std::vector<DWORD>{310, 312, 312, 383})) << "ids already held are added again";
    ids.SetIds({5});
    EXPECT_EQ(IdsOf(ids), (std::vector<DWORD>{5}));
    EXPECT_TRUE(CIdArray::Empty().IsEmpty());
}

TEST(IdArray, CopiesTakeTheIdsButNotTheReverseTable)
{
    CIdArray first{310, 312};
    first.BuildReverseLookup();
    CIdArray second(first);
    EXPECT_EQ(IdsOf(second), IdsOf(first));
    EXPECT_FALSE(second.IsReverseLookupValid());

    CIdArray third{1};
    // Gives the target a table of its own. Kept after the assignment, it would still answer
    // position 0 for id 1, which is gone.
    third.BuildReverseLookup();
    third = first;
    EXPECT_FALSE(third.IsReverseLookupValid());
    const auto& itself = third; // assigned to itself on purpose
    // An assignment that cleared its target before copying would lose both ids here.
    third = itself;
    EXPECT_EQ(IdsOf(third), (std::vector<DWORD>{310, 312}));
}

// A table left in place after a change would answer positions of ids that moved or are gone.
TEST(IdArray, ChangingTheIdsDropsTheReverseTable)
{
    // Each change starts from {310, 312} with a valid table. Remove(310), for one, moves 312 from
    // position 1 to 0, which the old table would get wrong.
    const std::function<void(CIdArray&)> changes[] = {
        [](CIdArray& ids) { ids.AddIds({7}); },
        [](CIdArray& ids) { ids.SetIds({7}); },
        [](CIdArray& ids) { ids.AddMissing(CIdArray{7}); },
        [](CIdArray& ids) { ids.Remove(310); },
        [](CIdArray& ids) { ids.RemoveIds(CIdArray{310}); },
    };
    for (const auto& change : changes) {
        CIdArray ids{310, 312};
        ids.BuildReverseLookup();
        change(ids);
        EXPECT_FALSE(ids.IsReverseLookupValid());
        // With the table gone IndexOf searches. No result holds an id twice, so each position must
        // come back as itself.
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            EXPECT_EQ(ids.IndexOf(int(ids[i])), i);
    }
    // Changes that change nothing keep it.
    CIdArray ids{310, 312};
    ids.BuildReverseLookup();
    // 312 is already held and 5 is not, so neither call alters the ids and the table still matches
    // them.
    ids.AddMissing(CIdArray{312});
    EXPECT_FALSE(ids.Remove(5));
    EXPECT_TRUE(ids.IsReverseLookupValid());
}

TEST(IdArray, AddMissingAndRemoveIdsCountEachMention)
{
    CIdArray ids{1};
    // The first 4 is added, the second finds it held, 1 was there from the start and 2 is added,
    // which gives {1, 4, 2}.
    ids.AddMissing(CIdArray{4, 4, 1, 2});
    EXPECT_EQ(IdsOf(ids), (std::vector<DWORD>{1, 4, 2}));

    CIdArray twice{5, 6, 5, 7};
    // One mention of 5 takes out one 5, the first; 9 is not held and does not count, so the result
    // is 1.
    EXPECT_EQ(twice.RemoveIds(CIdArray{5, 9}), 1);
    EXPECT_EQ(IdsOf(twice), (std::vector<DWORD>{6, 5, 7}));
    twice.AddIds({6});
    // The array is {6, 5, 7, 6} by now: two mentions of 6 each remove one and the third finds
    // none.
    EXPECT_EQ(twice.RemoveIds(CIdArray{6, 6, 6}), 2);
    EXPECT_EQ(IdsOf(twice), (std::vector<DWORD>{5, 7}));
    // Walking the argument while it shrinks would skip ids: once 5 is gone, 7 moves to position 0
    // and an index of 1 is already past the end.
    EXPECT_EQ(twice.RemoveIds(twice), 2) << "an array names each of its own ids once";
    EXPECT_TRUE(twice.IsEmpty());
    EXPECT_EQ(CIdArray({8, 9, 8}).Find(8), 0);
}

TEST(IdArray, StoredFormIsVersionCountIdsAndTableFlag)
{
    // The version takes one byte; the count, each id and the table flag take two, low byte first.
    // 383 is 0x017f and so is stored as 7f 01.
    const struct
    {
        std::vector<int> ids;
        bool table;
        const char* hex;
    } cases[] = {
        {{}, false, "01 0000 0000"},
        {{383, 387}, true, "01 0200 7f01 8301 0100"},
        {{480, 5, 5}, false, "01 0300 e001 0500 0500 0000"},
    };
    for (const auto& c : cases) {
        CIdArray ids;
        for (int id : c.ids)
            ids.Add(DWORD(id));
        if (c.table) ids.BuildReverseLookup();
        const std::string stored = Stored([&](CArchive& ar) { ids.Serialize(ar); });
        EXPECT_EQ(stored, WithoutSpaces(c.hex));

        // Starts with an id and a table so that loading has to replace both, also when the stored
        // list is empty or has no table.
        CIdArray read{77};
        read.BuildReverseLookup();
        Loaded(c.hex, [&](CArchive& ar) { read.Serialize(ar); });
        EXPECT_EQ(IdsOf(read), IdsOf(ids));
        EXPECT_EQ(bool(read.IsReverseLookupValid()), c.table);
        if (c.table) {
            EXPECT_EQ(read.IndexOf(387), 1);
        }
        EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), stored);
    }
}

// Damage the list can tell is named as a damaged field id list with its own sub-code; a list cut short
// is the archive's end of file.
TEST(IdArray, DamagedStoredListsAreRefusedAndLeaveItEmpty)
{
    // e1 01 is 481, one past the last id the table covers. A repeated id is refused when the table
    // flag is set, although BuildReverseLookup itself accepts one. The last case announces three
    // ids and holds one and a half.
    const struct
    {
        const char* what;
        const char* hex;
        int subCode; // 0: the archive's end of file
    } cases[] = {
        {"version 2", "02 0000 0000", 1},
        {"version 0", "00 0000 0000", 1},
        {"id above 480 with the table", "01 0200 0500 e101 0100", 2},
        {"id held twice with the table", "01 0200 0500 0500 0100", 2},
        {"ids cut short", "01 0300 0500 06", 0},
    };
    for (const auto& c : cases) {
        CIdArray ids{310, 312};
        ids.BuildReverseLookup();
        // No case expects -1, so a load that throws nothing, or an archive error with another
        // cause, fails the comparison below.
        int subCode = -1;
        try {
            Loaded(c.hex, [&](CArchive& ar) { ids.Serialize(ar); });
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, IDS_FILE_INVALID_FIELD_ID_LIST) << c.what;
            subCode = e.m_nSubCode;
        } catch (CArchiveException& e) {
            if (e.m_cause == CArchiveException::endOfFile) subCode = 0;
        }
        EXPECT_EQ(subCode, c.subCode) << c.what;
        EXPECT_TRUE(ids.IsEmpty()) << c.what;
        EXPECT_FALSE(ids.IsReverseLookupValid()) << c.what;
        EXPECT_EQ(ids.IndexOf(310), -1) << c.what;
    }
    // Without the table, ids beyond the field table are kept as stored.
    CIdArray ids;
    Loaded("01 0100 e101 0000", [&](CArchive& ar) { ids.Serialize(ar); });
    EXPECT_EQ(IdsOf(ids), (std::vector<DWORD>{481}));
}

} // namespace
