/*
 * Tests a set of record numbers kept as bits in 32-bit words, number n in word n / 32, together
 * with its stored form. That form is a tag byte, a version byte, four little-endian values (count,
 * hint, highest word, highest member), the words themselves and a 16-bit check value. The hint is
 * where the search for a free number starts, and it ties Remove to AllocateNumber. Capacity is the
 * index of the last reserved word, so -1 means that there are none. A load that fails has to leave
 * the set empty, not with its former members.
 */
#include "store/records/RecordSet.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using archive_hex::CCheckFold;
using archive_hex::Hex;
using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

std::string LittleEndian(DWORD value)
{
    // Shifting fixes the byte order whatever the host uses: 40 becomes 28 00 00 00.
    const BYTE bytes[4] = {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
    return Hex(bytes, 4);
}

// A stored set made by hand: the header values and words, with a check value that fits them.
std::string StoredSetBytes(std::vector<DWORD> header, const std::vector<DWORD>& words)
{
    // Only the header and the words enter the check value; the tag and version bytes do not.
    // Folding them too would make every handmade set fail its check.
    CCheckFold fold;
    std::string hex = "8e00";
    header.insert(header.end(), words.begin(), words.end());
    for (DWORD value : header) {
        fold.Dword(value);
        hex += LittleEndian(value);
    }
    const WORD check = fold.Value();
    const BYTE checkBytes[2] = {BYTE(check), BYTE(check >> 8)};
    return hex + Hex(checkBytes, 2);
}

std::vector<int> MembersOf(const CRecordSet& set)
{
    // The search includes its starting number, so each step must go on from n + 1 or it would find
    // the same member for ever.
    std::vector<int> members;
    for (int n = set.NextMember(0); n != CRecordSet::kNoRecord; n = set.NextMember(n + 1))
        members.push_back(n);
    return members;
}

TEST(RecordSet, AnEmptySetIsStoredWithoutWords)
{
    CRecordSet set;
    const std::string stored = Stored([&](CArchive& ar) { set.Serialize(ar); });
    // 36 hex digits are 18 bytes: tag, version and four values of 4 bytes. The check word adds 4
    // digits. With no words, the highest word and highest member are both stored as -1.
    EXPECT_EQ(stored.substr(0, 36), WithoutSpaces("8e 00 00000000 00000000 ffffffff ffffffff"));
    EXPECT_EQ(stored.size(), 40u) << "the check word follows, no words";
    EXPECT_EQ(stored, StoredSetBytes({0, 0, ~0u, ~0u}, {}));
}

TEST(RecordSet, StoredSetsReadBackTheSameMembersAndBytes)
{
    CRecordSet set;
    for (int n : {3, 40, 70000})
        set.Add(n);
    // Removing 40 moves the hint there, which gives the stored header a hint other than 0 to bring
    // back.
    set.Remove(40);
    const std::string stored = Stored([&](CArchive& ar) { set.Serialize(ar); });
    CRecordSet back;
    // Loading must replace this member, not merge with it.
    back.Add(9);
    Loaded(stored, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(MembersOf(back), (std::vector<int>{3, 70000}));
    EXPECT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetHint(), 40);
    EXPECT_EQ(back.GetCapacity(), 70000 / 32) << "exactly the stored words";
    EXPECT_EQ(Stored([&](CArchive& ar) { back.Serialize(ar); }), stored);
}

TEST(RecordSet, AllocationCountsUpFromTheHintAndWraps)
{
    CRecordSet set;
    EXPECT_EQ(set.AllocateNumber(), 0);
    EXPECT_EQ(set.AllocateNumber(), 1);
    EXPECT_EQ(set.AllocateNumber(), 2);
    // The hint drops back to 1, so 1 is handed out again. The next search passes 2, still a
    // member, and gives 3.
    EXPECT_TRUE(set.Remove(1));
    EXPECT_EQ(set.AllocateNumber(), 1);
    EXPECT_EQ(set.AllocateNumber(), 3);

    CRecordSet top;
    top.Add(CRecordSet::kMaxRecordNumber);
    top.Remove(CRecordSet::kMaxRecordNumber);
    // Remove sets the hint to the number removed even when that raises it, here from 0 to the top.
    // The allocation after that one wraps round to 0.
    EXPECT_EQ(top.GetHint(), CRecordSet::kMaxRecordNumber);
    EXPECT_EQ(top.AllocateNumber(), CRecordSet::kMaxRecordNumber);
    EXPECT_EQ(top.AllocateNumber(), 0);
    EXPECT_EQ(top.GetCount(), 2);
    EXPECT_EQ(top.GetCapacity(), CRecordSet::kMaxWords - 1);
}

TEST(RecordSet, AFullSetAllocatesNothing)
{
    CRecordSet set;
    // kNoRecord is one past the highest number, so this loop fills the whole range. A failed
    // allocation answers -1, whereas a failed NextMember answers kNoRecord.
    for (int n = 0; n < CRecordSet::kNoRecord; ++n)
        ASSERT_EQ(set.AllocateNumber(), n);
    EXPECT_EQ(set.AllocateNumber(), -1);
    EXPECT_EQ(set.GetCount(), CRecordSet::kNoRecord);
    EXPECT_TRUE(set.IsConsistent());
}

TEST(RecordSet, NumbersOutsideTheRangeAreRefused)
{
    CRecordSet set;
    for (int n : {-1, CRecordSet::kNoRecord, 0x7FFFFFFF, -0x7FFFFFFF}) {
        EXPECT_FALSE(set.Add(n)) << n;
        EXPECT_FALSE(set.Remove(n)) << n;
        EXPECT_FALSE(set.Contains(n)) << n;
    }
    EXPECT_EQ(set.GetCapacity(), -1) << "no word was reserved for them";
    EXPECT_EQ(set.GetCount(), 0);

    // Adding a member twice or removing a number that is no member keeps the count true.
    EXPECT_TRUE(set.Add(5));
    EXPECT_FALSE(set.Add(5));
    EXPECT_FALSE(set.Remove(6));
    // Removing 6, which was no member, must not move the hint.
    EXPECT_EQ(set.GetHint(), 0);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_TRUE(set.IsConsistent());
}

TEST(RecordSet, CapacityGrowsInLargeStepsUpToTheCap)
{
    CRecordSet set;
    set.Add(10);
    // Member 10 needs only word 0, but the first step reserves 2048 words, enough for numbers up
    // to 65535.
    EXPECT_EQ(set.GetCapacity(), 2047);
    CRecordSet far;
    far.Add(70000);
    // 70000 / 32 is 2187, beyond that first step, so the reservation reaches just the word needed.
    EXPECT_EQ(far.GetCapacity(), 2187);
    EXPECT_EQ(far.GetHighestWord(), 2187);
    far.Add(CRecordSet::kMaxRecordNumber);
    EXPECT_EQ(far.GetCapacity(), 32767);
    EXPECT_TRUE(far.Contains(70000));
    EXPECT_TRUE(far.Contains(CRecordSet::kMaxRecordNumber));
    // 69999 is bit 15 of word 2187 and 70000 is bit 16, so this tests the bit and not merely the
    // word.
    EXPECT_FALSE(far.Contains(69999));
}

TEST(RecordSet, NextMemberFindsTheSmallestMemberNotBelow)
{
    CRecordSet top;
    top.Add(CRecordSet::kMaxRecordNumber);
    EXPECT_EQ(top.NextMember(0), CRecordSet::kMaxRecordNumber);
    CRecordSet low;
    low.Add(5);
    EXPECT_EQ(low.NextMember(CRecordSet::kMaxRecordNumber), CRecordSet::kNoRecord);
    EXPECT_EQ(low.NextMember(5), 5);
    EXPECT_EQ(low.NextMember(6), CRecordSet::kNoRecord);
    CRecordSet empty;
    EXPECT_EQ(empty.NextMember(0), CRecordSet::kNoRecord);
}

TEST(RecordSet, IntersectionAndUnionCombineWordByWord)
{
    CRecordSet wide, narrow;
    for (int n : {1, 64, 100, 3200, 3231})
        wide.Add(n);
    for (int n : {1, 100, 101})
        narrow.Add(n);
    // 3200 and 3231 are the first and last bits of word 100; 100 and 101 lie in word 3.
    ASSERT_EQ(wide.GetHighestWord(), 100);
    ASSERT_EQ(narrow.GetHighestWord(), 3);

    CRecordSet both = wide;
    both.IntersectWith(narrow);
    // Words past the end of the narrower set count as zero, which drops 3200 and 3231.
    EXPECT_EQ(MembersOf(both), (std::vector<int>{1, 100}));
    EXPECT_EQ(both.GetHint(), 0);
    // The true highest member is now 100. The bound is not lowered, so it must not be taken for a
    // member.
    EXPECT_EQ(both.GetHighestMember(), 3231) << "an upper bound only";
    EXPECT_EQ(both.GetCount(), 2);

    CRecordSet either = narrow;
    either.UnionWith(wide);
    EXPECT_EQ(MembersOf(either), (std::vector<int>{1, 64, 100, 101, 3200, 3231}));
    // Five and three members, less 1 and 100, which are in both. The count has to come from the
    // combined bits, not from adding the two counts.
    EXPECT_EQ(either.GetCount(), 6);
    EXPECT_TRUE(either.IsConsistent());

    either.IntersectWith(either);
    EXPECT_EQ(either.GetCount(), 6);
}

TEST(RecordSet, CopiesAndClearsLeaveNoStaleBits)
{
    CRecordSet big;
    for (int n : {7, 5000, 9000})
        big.Add(n);
    CRecordSet small;
    small.Add(3);
    big = small;
    EXPECT_EQ(MembersOf(big), (std::vector<int>{3}));
    // Member 9000 is in word 281, so the words in between come back into use; a bit left over from
    // 5000 in word 156 would show up here.
    big.Add(9000);
    EXPECT_EQ(MembersOf(big), (std::vector<int>{3, 9000}));

    big.Clear(FALSE);
    EXPECT_EQ(big.GetCapacity(), 2047) << "words kept";
    EXPECT_EQ(big.NextMember(0), CRecordSet::kNoRecord);
    big.Add(20);
    EXPECT_EQ(MembersOf(big), (std::vector<int>{20}));
    big.Clear(TRUE);
    EXPECT_EQ(big.GetCapacity(), -1);
    EXPECT_TRUE(big.IsConsistent());
}

TEST(RecordSet, DamagedStoredSetsAreRefusedAndLeaveTheSetEmpty)
{
    // Each sub-code names the check that refuses the set. A count of 0x100000 would be a full set,
    // so 0x100001 is refused. Sub-code 10 covers values that contradict each other: a count of 5
    // over the word 0x0F, which has four bits, or words 1 and 1, whose members are 0 and 32, under
    // a highest member of 20.
    const struct
    {
        std::string hex;
        int message, subCode;
    } cases[] = {
        {"8f00", IDS_FILE_REGISTER_ALLOCATION_MAP_EXPECTED, 1},
        {"8e01", IDS_FILE_UNSUPPORTED_REGISTER_ALLOCATION_MAP_FORMAT, 2},
        {StoredSetBytes({0x100001, 0, ~0u, ~0u}, {}), IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, 3},
        {StoredSetBytes({0, 0x100000, ~0u, ~0u}, {}), IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, 4},
        {StoredSetBytes({0, 0, DWORD(-2), ~0u}, {}), IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, 5},
        {StoredSetBytes({0, 0, 32768, ~0u}, {}), IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, 6},
        {StoredSetBytes({0, 0, ~0u, DWORD(-2)}, {}), IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, 7},
        {StoredSetBytes({0, 0, ~0u, 0x100000}, {}), IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, 8},
        {StoredSetBytes({0, 0, ~0u, ~0u}, {}).substr(0, 36) + "0000",
         IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, 9},
        {StoredSetBytes({5, 0, 0, 31}, {0x0F}), IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, 10},
        {StoredSetBytes({0, DWORD(-3), ~0u, ~0u}, {}), IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS,
         10},
        // A member above the highest member could never be found.
        {StoredSetBytes({2, 0, 1, 20}, {0x1, 0x1}), IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, 10},
    };
    for (const auto& c : cases) {
        CRecordSet set;
        // An existing member shows that a refused load clears the set and does not simply leave it
        // untouched.
        set.Add(12);
        try {
            Loaded(c.hex, [&](CArchive& ar) { set.Serialize(ar); });
            ADD_FAILURE() << c.hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.message) << c.hex;
            EXPECT_EQ(e.m_nSubCode, c.subCode) << c.hex;
        }
        EXPECT_EQ(set.GetCapacity(), -1) << c.hex;
        EXPECT_EQ(set.GetCount(), 0) << c.hex;
        EXPECT_FALSE(set.Contains(12)) << c.hex;
    }

    // Words that end early: the archive's own error, and the set is empty too.
    CRecordSet cut;
    cut.Add(12);
    // Highest word 1000 means 1001 words. The 200 digits kept are 100 bytes: 18 up to the end of
    // the header, then 20 whole words and half of another.
    const std::string full = StoredSetBytes({1, 0, 1000, 12}, std::vector<DWORD>(1001, 0));
    EXPECT_ANY_THROW(Loaded(full.substr(0, 200), [&](CArchive& ar) { cut.Serialize(ar); }));
    EXPECT_EQ(cut.GetCapacity(), -1);
}

TEST(RecordSet, AStoredHighestMemberBeyondTheWordsIsNeverReadPast)
{
    // Consistent by the stored rules: the highest member is only an upper bound.
    CRecordSet set;
    // Only word 0 is stored, and 0x4 makes 2 its one member, while a highest member of 1000000
    // would lie in word 31250. Lookups must therefore stop at the words present, not at that
    // bound.
    Loaded(StoredSetBytes({1, 0, 0, 1000000}, {0x4}), [&](CArchive& ar) { set.Serialize(ar); });
    EXPECT_TRUE(set.Contains(2));
    EXPECT_FALSE(set.Contains(999999));
    EXPECT_EQ(set.NextMember(3), CRecordSet::kNoRecord);
    EXPECT_EQ(set.AllocateNumber(), 0);
    EXPECT_EQ(set.AllocateNumber(), 1);
    // 2 is already a member, so allocation goes from 1 to 3.
    EXPECT_EQ(set.AllocateNumber(), 3);
}

} // namespace
