/*
 * Checks a most-recent-first list and the three ways it is saved: as a comma text, in an archive
 * and as registry values. Each way carries the mode, the most entries kept and the entries
 * themselves, and the tests send a list through and compare it joined into one text. Damaged input
 * is handled differently: a bad comma text or registry count leaves the list empty, while an
 * archive that ends early throws and leaves it as it was.
 */
#include "persist/RecentList.h"

#include "persist/CommaText.h"
#include "persist/RegistryKey.h"
#include "tests/persist/ArchiveHex.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;

// An empty entry after the first shows as a bare comma, which the registry test relies on. An
// empty list and a list of one empty text both give "".
CString Joined(const CRecentList& list)
{
    CString text;
    for (const CString& item : list.m_items)
        text += (text.IsEmpty() ? "" : ",") + item;
    return text;
}

// Fills the entries directly, bypassing Add, so they keep the given order and no limit or
// duplicate check applies.
CRecentList ListOf(std::initializer_list<const char*> items)
{
    CRecentList list;
    for (const char* item : items)
        list.m_items.Add(item);
    return list;
}

TEST(RecentList, RepeatedEntriesMoveToTheFrontAndNewOnesDropTheLast)
{
    CRecentList list = ListOf({"A", "B", "C"});
    list.Add("B");
    EXPECT_EQ(Joined(list), "B,A,C");
    list.m_nMax = 3;
    // Moving an entry that is already there does not count as growth, so a full list of three
    // loses nothing. The new "D" below pushes out "A".
    list.Add("C");
    EXPECT_EQ(Joined(list), "C,B,A");
    list.Add("D");
    EXPECT_EQ(Joined(list), "D,C,B");
    list.Add("");
    list.Add(nullptr);
    EXPECT_EQ(Joined(list), "D,C,B");

    // Nine entries fill a list with the default limit, so adding one drops "9".
    CRecentList full = ListOf({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    full.Add("new");
    EXPECT_EQ(Joined(full), "new,1,2,3,4,5,6,7,8");

    list.RemoveAt(1);
    // The list has two entries left at this point; an index past the end is ignored.
    list.RemoveAt(7);
    EXPECT_EQ(Joined(list), "D,B");
}

TEST(RecentList, PathModeKeepsOneEntryPerFile)
{
    CRecentList list;
    list.m_nMode = 1;
    list.Add("/home/breeder/herd.pdb");
    // Path mode matches this spelling to the entry above in spite of the backslashes and the
    // trailing blank.
    list.Add("\\home\\breeder\\herd.pdb ");
    EXPECT_EQ(Joined(list), "/home/breeder/herd.pdb");
}

TEST(RecentList, CommaTextRoundTripsAndRefusesOtherShapes)
{
    CRecentList list = ListOf({"Pedigree", "Labels, large"});
    list.m_nMode = 2;
    list.m_nMax = 5;
    CRecentList read;
    ASSERT_EQ(read.FromText(list.ToText()), 1);
    EXPECT_EQ(read.m_nMode, 2);
    EXPECT_EQ(read.m_nMax, 5);
    EXPECT_EQ(Joined(read), "Pedigree,Labels, large");

    // Builds the outer text from separate parts, so each bad case below differs in one part and is
    // still well formed as a list.
    const auto encode = [](std::initializer_list<const char*> texts) {
        CStringArray items;
        for (const char* text : texts)
            items.Add(text);
        return EncodeStringList(items);
    };
    const CString twoItems = encode({"x", "y"});
    const CString bad[] = {
        encode({"b", "f", "9", twoItems}), encode({"a", "f", "9"}),
        encode({"a", "q", "9", twoItems}), encode({"a", "f", "0", twoItems}),
        encode({"a", "f", "1", twoItems}), // more entries than the most kept
        encode({"a", "f", "9", "broken"}),
    };
    for (const CString& text : bad) {
        CRecentList other = ListOf({"old"});
        EXPECT_EQ(other.FromText(text), 0) << text.GetString();
    }
    CRecentList other = ListOf({"old"});
    other.m_nMax = 4;
    // A refused text also resets the limit, from 4 back to the default of 9.
    EXPECT_EQ(other.FromText("nonsense"), 0);
    EXPECT_EQ(Joined(other), "");
    EXPECT_EQ(other.m_nMax, 9);
}

TEST(RecentList, StoresModeMostAndTheEntries)
{
    CRecentList list = ListOf({"x", "yz"});
    list.m_nMode = 1;
    // Mode and limit are little-endian 32-bit numbers and the count has 16 bits. Each entry is a
    // length byte and its characters: 02 79 7a is "yz".
    EXPECT_EQ(Stored([&](CArchive& ar) { list.Serialize(ar); }), "01000000"
                                                                 "09000000"
                                                                 "0200"
                                                                 "0178"
                                                                 "02797a");
    CRecentList read;
    Loaded("01000000"
           "09000000"
           "0200"
           "0178"
           "02797a",
           [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_nMode, 1);
    EXPECT_EQ(read.m_nMax, 9);
    EXPECT_EQ(Joined(read), "x,yz");

    // A count that the data does not hold ends in the archive's end-of-file, the list unchanged.
    CRecentList damaged = ListOf({"keep"});
    // A 16-bit count of ffff announces a 32-bit count, here 0x00FFFFFF or 16777215, but the data
    // holds a single entry.
    EXPECT_THROW(Loaded("00000000"
                        "09000000"
                        "ffff"
                        "ffffff00"
                        "0178",
                        [&](CArchive& ar) { damaged.Serialize(ar); }),
                 CArchiveException);
    EXPECT_EQ(Joined(damaged), "keep");

    // A stored most of 0 still keeps the newest entry.
    Loaded("00000000"
           "00000000"
           "0000",
           [&](CArchive& ar) { damaged.Serialize(ar); });
    damaged.Add("a");
    damaged.Add("b");
    EXPECT_EQ(Joined(damaged), "b");
}

TEST(RecentList, RegistryValuesWithTheirRanges)
{
    CTempSettingsFolder folder;
    CRegistryKey key;
    ASSERT_TRUE(
        CRegistryKey::Open("Recent", key, FALSE, KEY_ALL_ACCESS, 0, "Software\\Test\\", HKEY_CURRENT_USER));

    CRecentList list = ListOf({"one", "two"});
    list.m_nMode = 1;
    list.m_nMax = 5;
    EXPECT_EQ(list.ExchangeRegistry(TRUE, key), 1);
    CRecentList read = ListOf({"stale"});
    EXPECT_EQ(read.ExchangeRegistry(FALSE, key), 1);
    EXPECT_EQ(read.m_nMode, 1);
    EXPECT_EQ(read.m_nMax, 5);
    EXPECT_EQ(Joined(read), "one,two");

    // 0 and 12 lie outside the accepted range, so the limit becomes the default of 9 while the
    // read still reports success.
    for (DWORD most : {0u, 12u}) {
        key.WriteDword("Max", most);
        EXPECT_EQ(read.ExchangeRegistry(FALSE, key), 1);
        EXPECT_EQ(read.m_nMax, 9) << most;
    }
    key.WriteDword("Max", 3);
    // A count above the limit, 4 against 3, makes the whole list empty instead of cutting it to
    // three. The count of 3 below is accepted.
    key.WriteDword("Count", 4);
    read.ExchangeRegistry(FALSE, key);
    EXPECT_EQ(read.m_items.GetSize(), 0);
    key.WriteDword("Count", 3);
    read.ExchangeRegistry(FALSE, key);
    EXPECT_EQ(Joined(read), "one,two,"); // a missing "Item2" is an empty entry
}

} // namespace
