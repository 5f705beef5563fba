#include "platform/base/Array.h"
#include "platform/base/List.h"
#include "platform/base/Map.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> KeysInOrder(const CMapStringToString& map)
{
    std::vector<CString> keys;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString key, value;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

} // namespace

TEST(Map, HashAddsSignedBytesTimesThirtyThree)
{
    EXPECT_EQ(HashKey("a"), 97u);
    EXPECT_EQ(HashKey("ab"), 97u * 33 + 98);
    // A byte above 127 counts as negative.
    EXPECT_EQ(HashKey("\xE9"), UINT(-23));
}

TEST(Map, IteratesBucketsInOrderNewestFirst)
{
    // "a" (97) and "r" (114) share bucket 12 of 17; "b" (98) is in bucket 13.
    CMapStringToString map;
    map["b"] = "2";
    map["a"] = "1";
    map["r"] = "3";
    EXPECT_EQ(KeysInOrder(map), (std::vector<CString>{"r", "a", "b"}));
    map.RemoveKey("r");
    map["r"] = "again";
    EXPECT_EQ(KeysInOrder(map), (std::vector<CString>{"r", "a", "b"}));
    EXPECT_EQ(map.GetCount(), 3);
}

TEST(Map, LooksUpExactlyAndInsertsEmpty)
{
    CMapStringToString map;
    map.SetAt("Animal", "Ravo");
    CString value;
    EXPECT_TRUE(map.Lookup("Animal", value));
    EXPECT_EQ(value, "Ravo");
    EXPECT_FALSE(map.Lookup("animal", value));
    EXPECT_EQ(map["new"], "");
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_FALSE(map.RemoveKey("missing"));
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(Map, CopyKeepsSourceOrderOfInsertionAndSeventeenBuckets)
{
    CMapEx<CString, LPCTSTR, CString, LPCTSTR> source;
    source.InitHashTable(31);
    for (const char* k : {"x", "y", "zz", "Config"})
        source[k] = CString(k) + "!";
    CMapEx<CString, LPCTSTR, CString, LPCTSTR> copy(source);
    EXPECT_EQ(copy.GetHashTableSize(), 17u);
    EXPECT_EQ(copy.GetCount(), 4);
    copy["x"] = "changed";
    EXPECT_EQ(source["x"], "x!");
    const auto& itself = copy; // assigned to itself on purpose
    copy = itself;
    EXPECT_EQ(copy.GetCount(), 4);
}

TEST(Map, EqualWhenTheSameKeysHoldEqualValues)
{
    using CTextMap = CMapEx<CString, LPCTSTR, CString, LPCTSTR>;
    CTextMap styles;
    styles["Heading"] = "bold";
    styles["Body"] = "plain";
    CTextMap copy(styles);
    EXPECT_TRUE(copy.IsEqual(styles));
    copy["Body"] = "Plain"; // values compare exactly
    EXPECT_FALSE(copy.IsEqual(styles));
    copy = styles;
    copy["Note"] = "small";
    EXPECT_FALSE(copy.IsEqual(styles));
    EXPECT_FALSE(styles.IsEqual(copy));
    copy.RemoveKey("Note");
    copy.RemoveKey("Body");
    copy["body"] = "plain";
    EXPECT_FALSE(copy.IsEqual(styles));
    EXPECT_TRUE(CTextMap().IsEqual(CTextMap()));
}

TEST(Array, GrowsAndRemoves)
{
    CDWordArray a;
    a.SetAtGrow(3, 7);
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], 0u);
    a.InsertAt(1, 5, 2);
    a.RemoveAt(0);
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[0], 5u);
    EXPECT_EQ(a[4], 7u);
    CStringArray s;
    s.Add("one");
    s.Add(CString("two"));
    EXPECT_EQ(s.GetUpperBound(), 1);
}

TEST(List, KeepsOrderAndPositions)
{
    CStringList list;
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    list.InsertAfter(b, "c");
    list.InsertBefore(b, "ab");
    std::vector<CString> seen;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        seen.push_back(list.GetNext(pos));
    EXPECT_EQ(seen, (std::vector<CString>{"a", "ab", "b", "c"}));
    list.RemoveAt(b);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.RemoveTail(), "c");
    EXPECT_EQ(list.Find("ab"), list.FindIndex(1));
}
