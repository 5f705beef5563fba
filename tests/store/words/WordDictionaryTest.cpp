/*
 * Checks how a dictionary numbers words, finds them again and comes through storing and loading,
 * with hand-built tables for the damaged cases. A word keeps its arrival number. The positions
 * table maps that number to a unit of the text table, where a length byte precedes the characters,
 * and the sorted table lists the numbers in word order. Loading replaces the contents, and a load
 * that raises a format fault leaves the dictionary empty but ready for new words.
 */
#include "store/words/WordDictionary.h"

#include "WordTables.h"
#include "persist/FileFormatException.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace word_tables;

CString WordOf(const CWordDictionary& dictionary, int number)
{
    int length = 0;
    // The word is cut by the returned length, so nothing here depends on a terminator.
    const char* word = dictionary.GetWord(number, length);
    return word ? CString(word, length) : CString("(none)");
}

// The fault as "id/sub-code", or "none".
std::string LoadFault(CWordDictionary& dictionary, const Bytes& bytes, BOOL scrambled = FALSE)
{
    try {
        Load(dictionary, bytes, scrambled, 11, 22);
    } catch (CFileFormatException& e) {
        // Only format faults become a code; an exception of another type passes through and fails
        // the test.
        return std::to_string(e.m_nMessageId) + "/" + std::to_string(e.m_nSubCode);
    }
    return "none";
}

// Words "b" then "a": positions 0 and 1, sorted numbers 1 and 0.
Bytes TwoWords(WORD version = 1)
{
    // Each text unit is 4 bytes: here the length 1, the letter and two zeros.
    return Dictionary(version, 2, ItemVector(GeometryOf(2, 2), WordItems({0, 1})),
                      ItemVector(GeometryOf(2, 2), WordItems({1, 0})),
                      ItemVector(GeometryOf(4, 2), {1, 'b', 0, 0, 1, 'a', 0, 0}));
}

TEST(WordDictionary, NumbersWordsInOrderOfArrivalAndFindsThemAgain)
{
    CWordDictionary dictionary;
    EXPECT_EQ(dictionary.FindOrAdd("Cream"), 0);
    EXPECT_EQ(dictionary.FindOrAdd("Agouti"), 1);
    EXPECT_EQ(dictionary.FindOrAdd("Cream"), 0);
    // Only the given 5 characters count, so this is "Cream" again.
    EXPECT_EQ(dictionary.FindOrAdd("Creamy", 5), 0);
    EXPECT_EQ(dictionary.FindOrAdd("cream"), 2); // case counts
    EXPECT_EQ(dictionary.FindOrAdd("Cr"), 3);    // the shorter sorts first
    EXPECT_EQ(dictionary.FindOrAdd(""), -1);
    // The length is kept in one byte, so 255 characters is the longest word. A refused word uses
    // up no number: the next one accepted gets 4.
    EXPECT_EQ(dictionary.FindOrAdd(std::string(256, 'x').c_str()), -1);
    EXPECT_EQ(dictionary.FindOrAdd(std::string(255, 'x').c_str()), 4);
    EXPECT_EQ(dictionary.GetCount(), 5);
    EXPECT_EQ(WordOf(dictionary, 1), "Agouti");
    EXPECT_EQ(WordOf(dictionary, 4).GetLength(), 255);
    EXPECT_EQ(WordOf(dictionary, 5), "(none)");
    EXPECT_EQ(WordOf(dictionary, -1), "(none)");
    // Later words have moved these in the sorted order since they were added. The unchanged count
    // shows that they were found, not added again.
    for (const char* word : {"Agouti", "Cr", "Cream", "cream"})
        EXPECT_GE(dictionary.FindOrAdd(word), 0);
    EXPECT_EQ(dictionary.GetCount(), 5);
}

TEST(WordDictionary, StoresTagVersionCountAndTheThreeTables)
{
    CWordDictionary dictionary;
    dictionary.FindOrAdd("b");
    dictionary.FindOrAdd("a");
    EXPECT_EQ(Store(dictionary), TwoWords());

    CWordDictionary read;
    Load(read, TwoWords());
    EXPECT_EQ(read.GetCount(), 2);
    EXPECT_EQ(WordOf(read, 0), "b");
    EXPECT_EQ(read.FindOrAdd("a"), 1);
    // A loaded dictionary still grows, and the next number is the loaded count.
    EXPECT_EQ(read.FindOrAdd("c"), 2);
    // Version 0 reads the same way when the register does not scramble.
    Load(read, TwoWords(0));
    EXPECT_EQ(WordOf(read, 1), "a");
}

// A word's characters never cross a block of the text table: the units left in a block too small
// for the next word are filled with zero units.
TEST(WordDictionary, WordsDoNotCrossBlocksOfTheTextTable)
{
    CWordDictionary dictionary;
    char word[8];
    for (int i = 0; i < 511; ++i) {
        std::snprintf(word, sizeof word, "w%05d", i); // 6 characters and 2 bytes: 2 units
        dictionary.FindOrAdd(word);
    }
    // 1022 of the block's 1024 units are used; a word of 3 units goes to the next block.
    const int number = dictionary.FindOrAdd("abcdefghij");
    EXPECT_EQ(WordOf(dictionary, number), "abcdefghij");
    const Bytes stored = Store(dictionary);
    // The positions' items follow the dictionary header (6 bytes) and the item vector's (34).
    const size_t items = 6 + 34;
    // The new word is number 511, so its 2-byte position lies 1022 bytes into the items. The bytes
    // 00 04, low byte first, are 0x0400. The word needs 3 units (10 characters and 2 bytes), and
    // 1022 + 3 would pass 1024.
    EXPECT_EQ(stored[items + 2 * number], 0x00);
    EXPECT_EQ(stored[items + 2 * number + 1], 0x04); // unit 1024
    // The text table holds 1027 units: the 2 fillers are zero.
    CWordDictionary read;
    Load(read, stored);
    EXPECT_EQ(WordOf(read, number), "abcdefghij");
}

TEST(WordDictionary, ScrambledTablesReadBackWithTheSameKeys)
{
    CWordDictionary dictionary;
    for (const char* word : {"Self", "Black", "Rex", "Abyssinian"})
        dictionary.FindOrAdd(word);
    const Bytes plain = Store(dictionary);
    const Bytes scrambled = Store(dictionary, TRUE, 0x1234, 0x5678);
    ASSERT_EQ(plain.size(), scrambled.size());
    EXPECT_NE(plain, scrambled);
    EXPECT_EQ(Store(dictionary), plain); // storing scrambled leaves the tables as they were

    CWordDictionary read;
    Load(read, scrambled, TRUE, 0x1234, 0x5678);
    ASSERT_EQ(read.GetCount(), 4);
    EXPECT_EQ(WordOf(read, 3), "Abyssinian");
    EXPECT_EQ(read.FindOrAdd("Rex"), 2);
    // With other keys the words are garbage, but nothing reads outside the tables.
    Load(read, scrambled, TRUE, 1, 2);
    // What the garbage yields is left open, so no result is compared; the calls only have to
    // return.
    for (int i = 0; i < read.GetCount(); ++i)
        WordOf(read, i);
    read.FindOrAdd("Rex");
}

TEST(WordDictionary, DamagedDictionariesRaiseTheirCodesAndLeaveItEmpty)
{
    const Bytes positions = ItemVector(GeometryOf(2, 2), WordItems({0, 1}));
    const Bytes sorted = ItemVector(GeometryOf(2, 2), WordItems({1, 0}));
    const Bytes text = ItemVector(GeometryOf(4, 2), {1, 'b', 0, 0, 1, 'a', 0, 0});
    Bytes badTag = TwoWords();
    // The tag 0xFD02 is stored low byte first, so this turns it into 0xFD01.
    badTag[0] = 0x01;
    Bytes manyPositions;
    for (DWORD i = 0; i < 65001; ++i)
        PutWord(manyPositions, 0);

    // A row has to pass the checks before the one it aims at. The text table of 2-byte items, for
    // example, brings the full 8 bytes for its 4 items, so only the item size is wrong. The short
    // items are followed by empty tables, because the bytes of a next table would be read as the
    // missing items.
    const struct
    {
        const char* what;
        Bytes bytes;
        BOOL scrambled;
        const char* fault;
    } cases[] = {
        {"tag", badTag, FALSE, "8067/1"},
        {"version 2", Dictionary(2, 2, positions, sorted, text), FALSE, "8111/2"},
        {"version 0 scrambled", TwoWords(0), TRUE, "8111/8"},
        {"count", Dictionary(1, 65001, positions, sorted, text), FALSE, "8003/3"},
        {"text of 2-byte items", Dictionary(1, 2, positions, sorted, ItemVector(GeometryOf(2, 4), Bytes(8))),
         FALSE, "8024/4"},
        {"positions of 4-byte items", Dictionary(1, 2, ItemVector(GeometryOf(4, 1), Bytes(4)), sorted, text),
         FALSE, "8024/4"},
        {"65001 positions", Dictionary(1, 2, ItemVector(GeometryOf(2, 65001), manyPositions), sorted, text),
         FALSE, "8024/5"},
        {"uneven tables", Dictionary(1, 2, positions, ItemVector(GeometryOf(2, 1), WordItems({0})), text),
         FALSE, "8024/6"},
        {"item vector tag", Dictionary(1, 2, Bytes{2, 0xfd, 0, 0}, sorted, text), FALSE, "8051/1"},
        {"item vector format", Dictionary(1, 2, Bytes{1, 0xfd, 1, 0}, sorted, text), FALSE, "8094/2"},
        {"geometry",
         Dictionary(1, 2, ItemVector({2047, 2, 2, 4096, 0, 2, 1}, WordItems({0, 1})), sorted, text), FALSE,
         "8014/3"},
        {"block count",
         Dictionary(1, 2, ItemVector({2048, 2, 2, 4096, 0, 2, 0}, WordItems({0, 1})), sorted, text), FALSE,
         "8014/3"},
        {"check value", Dictionary(1, 2, ItemVector(GeometryOf(2, 2), WordItems({0, 1}), 1), sorted, text),
         FALSE, "8014/5"},
        {"short items", Dictionary(1, 2, Bytes(positions.begin(), positions.end() - 4), {}, {}), FALSE,
         "8014/6"},
    };
    for (const auto& c : cases) {
        CWordDictionary dictionary;
        // A word already present makes the count of 0 below show that the failed load cleared it.
        dictionary.FindOrAdd("old");
        EXPECT_EQ(LoadFault(dictionary, c.bytes, c.scrambled), c.fault) << c.what;
        EXPECT_EQ(dictionary.GetCount(), 0) << c.what;
        // The empty dictionary takes words again.
        EXPECT_EQ(dictionary.FindOrAdd("new"), 0) << c.what;
        EXPECT_EQ(WordOf(dictionary, 0), "new") << c.what;
    }
}

TEST(WordDictionary, PositionsOutsideTheTextAreNoWords)
{
    CWordDictionary dictionary;
    // The text is a single unit. Word 0 claims 200 characters within its 4 bytes, and word 1
    // points at unit 9. Both still hold their numbers, so "a" matches neither and becomes 2.
    Load(dictionary, Dictionary(1, 2, ItemVector(GeometryOf(2, 2), WordItems({0, 9})),
                                ItemVector(GeometryOf(2, 2), WordItems({0, 1})),
                                ItemVector(GeometryOf(4, 1), {200, 'a', 0, 0})));
    EXPECT_EQ(WordOf(dictionary, 0), "(none)"); // its length runs past the text
    EXPECT_EQ(WordOf(dictionary, 1), "(none)");
    EXPECT_EQ(dictionary.FindOrAdd("a"), 2);
}

} // namespace
