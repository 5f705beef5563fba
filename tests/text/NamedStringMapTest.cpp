#include "text/NamedStringMap.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<BYTE> Store(CNamedStringMap& map)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    map.Serialize(ar);
    ar.Close();
    return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
}

void Load(CNamedStringMap& map, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    map.Serialize(ar);
}

std::map<std::string, std::string> Pairs(const CNamedStringMap& map)
{
    std::map<std::string, std::string> pairs;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString name, text;
        map.GetNextAssoc(pos, name, text);
        pairs[name.Str()] = text.Str();
    }
    return pairs;
}

std::vector<std::string> Names(const CNamedStringMap& map)
{
    std::vector<std::string> names;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString name, text;
        map.GetNextAssoc(pos, name, text);
        names.push_back(name.Str());
    }
    return names;
}

} // namespace

// Buckets of 17 by hash*33 + signed byte: "ab" 1, "Caf\xE9" 7 (8 if the byte were unsigned), "L" 8,
// "Q" and "b" 13, "A" 14, "B" 15; the newest entry of a bucket comes first.
TEST(NamedStringMap, StoresCountThenPairsInBucketOrderNewestFirst)
{
    CNamedStringMap map;
    map.SetAt("b", "");
    map.SetAt("A", "x");
    map.SetAt("Caf\xE9", "c");
    map.SetAt("L", "l");
    map.SetAt("Q", "q1");
    map.SetAt("B", "yy");
    map.SetAt("ab", "AB");

    const std::vector<BYTE> expected = {
        0x07, 0x00,                                          // count
        0x02, 'a',  'b',  0x02, 'A',  'B',                   // bucket 1
        0x04, 'C',  'a',  'f',  0xE9, 0x01, 'c',             // bucket 7
        0x01, 'L',  0x01, 'l',                               // bucket 8
        0x01, 'Q',  0x02, 'q',  '1',  0x01, 'b',  0x00,      // bucket 13, newest first
        0x01, 'A',  0x01, 'x',  0x01, 'B',  0x02, 'y',  'y', // buckets 14, 15
    };
    EXPECT_EQ(Store(map), expected);
}

TEST(NamedStringMap, NamesDifferingInCaseAreDifferentNames)
{
    CNamedStringMap map;
    map.SetAt("Animal", "Cavy");
    CString text;
    EXPECT_FALSE(map.Lookup("animal", text));
    EXPECT_FALSE(map.Lookup("ANIMAL", text));
    ASSERT_TRUE(map.Lookup("Animal", text));
    EXPECT_EQ(text, "Cavy");
}

TEST(NamedStringMap, EmptyMapStoresZeroCountAndLoadingItChangesNothing)
{
    CNamedStringMap empty;
    EXPECT_EQ(Store(empty), (std::vector<BYTE>{0x00, 0x00}));

    CNamedStringMap map;
    map.SetAt("Breed", "Satin");
    Load(map, {0x00, 0x00});
    EXPECT_EQ(Pairs(map), (std::map<std::string, std::string>{{"Breed", "Satin"}}));
}

TEST(NamedStringMap, LoadingAddsPairsAndTheLaterOfTwoEqualNamesWins)
{
    CNamedStringMap map;
    map.SetAt("Breed", "Satin");
    map.SetAt("k", "old");
    Load(map, {0x02, 0x00, 0x01, 'k', 0x03, 'o', 'n', 'e', 0x01, 'k', 0x03, 't', 'w', 'o'});
    EXPECT_EQ(Pairs(map), (std::map<std::string, std::string>{{"Breed", "Satin"}, {"k", "two"}}));
}

// Loading inserts in stored order, so entries sharing a bucket come back in reverse order: the pairs
// survive, the bytes of a second store need not.
TEST(NamedStringMap, StoreThenLoadKeepsThePairs)
{
    CNamedStringMap map;
    for (int i = 0; i < 40; ++i)
        map.SetAt(CString("Term") + CString(std::to_string(i)), CString(std::string(size_t(i) * 9, 'x')));
    const std::vector<BYTE> bytes = Store(map);
    CNamedStringMap loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.GetCount(), 40);
    EXPECT_EQ(Pairs(loaded), Pairs(map));
}

TEST(NamedStringMap, CopyHoldsTheSourcePairsIndependently)
{
    CNamedStringMap source;
    source.InitHashTable(31);
    source.SetAt("Animal", "Cavy");
    source.SetAt("Breed", "Satin");
    source.SetAt("Q", "1");
    source.SetAt("b", "2");

    CNamedStringMap copy(source);
    EXPECT_EQ(copy.GetHashTableSize(), 17u);
    EXPECT_EQ(Pairs(copy), Pairs(source));
    copy.SetAt("Animal", "Ravo");
    copy.RemoveKey("Breed");
    EXPECT_EQ(Pairs(source), (std::map<std::string, std::string>{
                                 {"Animal", "Cavy"}, {"Breed", "Satin"}, {"Q", "1"}, {"b", "2"}}));

    CNamedStringMap assigned;
    assigned.SetAt("Gone", "x");
    assigned = source;
    EXPECT_EQ(Pairs(assigned), Pairs(source));
    const auto& itself = assigned; // assigned to itself on purpose
    assigned = itself;
    EXPECT_EQ(Pairs(assigned), Pairs(source));
}

// Re-inserting in the source's order turns each shared bucket around.
TEST(NamedStringMap, CopyInsertsInTheSourceOrder)
{
    CNamedStringMap source;
    source.SetAt("b", "2");
    source.SetAt("Q", "1");
    ASSERT_EQ(Names(source), (std::vector<std::string>{"Q", "b"}));
    const CNamedStringMap copy(source);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"b", "Q"}));
}
