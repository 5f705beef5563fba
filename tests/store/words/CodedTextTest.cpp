/*
 * Checks the packed form of a text against golden bytes in both directions: a text is encoded
 * through a dictionary into word numbers, stored and compared as hex, then the same bytes are
 * loaded and stored again. The header byte carries the number width, a flag for separators and, in
 * its low five bits, the word count. A text that cannot be packed is kept as characters behind a
 * 16-bit length. Decoding needs a dictionary that numbers the words as the encoding one did.
 */
#include "store/words/CodedText.h"

#include "WordTables.h"
#include "tests/persist/ArchiveHex.h"
#include "store/words/WordDictionary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using archive_hex::Hex;
using namespace word_tables;

// The stored form in a record buffer, as hex.
std::string StoredHex(const CCodedText& coded)
{
    // The buffer is sized first because Store gets only a pointer. An empty text still takes one
    // byte, the header 00.
    std::vector<BYTE> bytes(size_t(coded.GetStoredSize()));
    coded.Store(bytes.data());
    return Hex(bytes.data(), bytes.size());
}

CString Decoded(const CCodedText& coded, const CWordDictionary& dictionary)
{
    CString text;
    EXPECT_TRUE(coded.Decode(text, dictionary));
    return text;
}

// A dictionary whose words "w0" ... are numbered from 0.
void AddWords(CWordDictionary& dictionary, int count)
{
    char word[12];
    // Counting from the present size lets a dictionary be extended. The assertion ends only this
    // helper, not the calling test, and ties each name to its number: "w300" is word 300.
    for (int i = dictionary.GetCount(); i < count; ++i) {
        std::snprintf(word, sizeof word, "w%d", i);
        ASSERT_EQ(dictionary.FindOrAdd(word), i);
    }
}

TEST(CodedText, PacksWordNumbersByTheirSizeAndTheSpacesBetween)
{
    CWordDictionary dictionary;
    AddWords(dictionary, 5000);
    // In the 12-bit form 300 is 0x12C and 301 is 0x12D. Byte c1 holds the low four bits of the
    // first number above the high four of the second; 12 completes the first and 2d the second. An
    // odd last number takes two bytes: 302, 0x12E, gives e0 12. 16-bit numbers go low byte first,
    // so 4096 is 00 10.
    const struct
    {
        const char* text;
        const char* stored;
    } cases[] = {
        {"w1 w2", "02"
                  "0102"},
        {"w1  w2", "22"
                   "010202"}, // two spaces: a separator byte
        {"  w3 ", "01"
                  "03"}, // blanks at the ends are not kept
        {"w300 w301", "82"
                      "c1122d"}, // 12 bits: two numbers in three bytes, inside the value
        {"w300 w301 w302", "83"
                           "c1122d"
                           "e012"},
        {"w300  w301", "62"
                       "2c01"
                       "02"
                       "2d01"}, // 12 bits cannot keep spaces: 16 bits
        {"w4095 w5", "82"
                     "f0ff05"},
        {"w4096 w5", "42"
                     "0010"
                     "0500"},
        {"", "00"},
    };
    for (const auto& c : cases) {
        CCodedText coded;
        coded.Encode(c.text, dictionary);
        EXPECT_EQ(StoredHex(coded), c.stored) << c.text;
        CString trimmed(c.text);
        trimmed.Trim();
        EXPECT_EQ(Decoded(coded, dictionary), trimmed) << c.text;

        CCodedText loaded;
        const std::vector<BYTE> bytes = archive_hex::FromHex(c.stored);
        EXPECT_EQ(loaded.Load(bytes.data(), 0, int(bytes.size())), int(bytes.size())) << c.text;
        EXPECT_EQ(StoredHex(loaded), c.stored) << c.text;
    }

    CCodedText coded;
    coded.Encode("w300 w301", dictionary);
    int count, width;
    BOOL separators;
    coded.GetLayout(count, width, separators);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(width, 12);
    EXPECT_FALSE(separators);
    EXPECT_EQ(coded.GetDataSize(), 3);
}

TEST(CodedText, TextsThatCannotBeCodedAreStoredPlain)
{
    CWordDictionary dictionary;
    std::string words31, words32;
    // Only x0, x1 and x2 occur, so each number fits one byte and 31 words take 31 bytes. The last
    // pass leaves " x1" in words32, which completes the 32-word text below.
    for (int i = 0; i < 32; ++i) {
        (i < 31 ? words31 : words32) += (i ? " x" : "x") + std::to_string(i % 3);
    }
    words32 = words31 + words32;

    CCodedText coded;
    coded.Encode(words31.c_str(), dictionary);
    EXPECT_EQ(coded.GetHeader(), 0x1F); // 8-bit, 31 words, 31 bytes in a block
    EXPECT_EQ(Decoded(coded, dictionary), words31.c_str());

    // Five bits count no further than 31, so 32 words go plain. A fresh dictionary is needed here
    // because the other one already knows these words and would not grow anyway.
    CWordDictionary untouched;
    coded.Encode(words32.c_str(), untouched);
    EXPECT_EQ(coded.GetHeader(), CODED_PLAIN);
    EXPECT_EQ(untouched.GetCount(), 0); // a text that goes plain adds no words
    EXPECT_EQ(Decoded(coded, dictionary), words32.c_str());

    coded.Encode("Self\tBlack", dictionary);
    EXPECT_EQ(StoredHex(coded), "a00a00" + Hex(reinterpret_cast<const BYTE*>("Self\tBlack"), 10));

    // One character more than a dictionary word may have, so even this single word gets no number.
    const std::string longText(256, 'a');
    coded.Encode(longText.c_str(), dictionary);
    EXPECT_EQ(coded.GetKind(), CODED_PLAIN);
    EXPECT_EQ(Decoded(coded, dictionary), longText.c_str());
}

// Once the dictionary is full, texts with new words go plain while known words still code.
TEST(CodedText, AFullDictionaryStoresNewWordsPlain)
{
    // Every position points at the same text unit, the word "a", so the sorted table is in order
    // whatever number comes first. Distinct words could not fill the dictionary this far: each
    // takes at least one unit, and the text table stops short of 65,000.
    Bytes positions, sorted;
    for (DWORD i = 0; i < 65000; ++i) {
        PutWord(positions, 0);
        PutWord(sorted, WORD(i));
    }
    CWordDictionary dictionary;
    Load(dictionary,
         Dictionary(1, 65000, ItemVector(GeometryOf(2, 65000), positions),
                    ItemVector(GeometryOf(2, 65000), sorted), ItemVector(GeometryOf(4, 1), {1, 'a', 0, 0})));
    ASSERT_EQ(dictionary.GetCount(), 65000);

    CCodedText coded;
    coded.Encode("a a", dictionary);
    EXPECT_NE(coded.GetKind(), CODED_PLAIN);
    EXPECT_EQ(Decoded(coded, dictionary), "a a");
    coded.Encode("a b", dictionary);
    EXPECT_EQ(coded.GetKind(), CODED_PLAIN);
    EXPECT_EQ(Decoded(coded, dictionary), "a b");
    EXPECT_EQ(dictionary.GetCount(), 65000);
}

// Word positions are 16-bit: the text table stops growing short of 65,000 units, and a dictionary
// that has filled it takes no new words either.
TEST(CodedText, ADictionaryWithAFullTextTableStoresNewWordsPlain)
{
    CWordDictionary dictionary;
    char word[12];
    int added = 0;
    for (int i = 0;; ++i) {
        std::snprintf(word, sizeof word, "%06d", i); // ascending: each new word sorts last
        if (dictionary.FindOrAdd(word) < 0) break;
        ++added;
    }
    // Each word takes two units (6 characters and 2 bytes, in units of 4), and 32,499 words take
    // 64,998. One more would reach 65,000.
    EXPECT_EQ(added, 32499);
    CCodedText coded;
    coded.Encode("032000 000002", dictionary);
    EXPECT_EQ(coded.GetKind(), CODED_16BIT);
    coded.Encode("032000 new", dictionary);
    EXPECT_EQ(coded.GetKind(), CODED_PLAIN);
}

TEST(CodedText, DecodingWithoutTheWordGivesNothing)
{
    CWordDictionary dictionary;
    AddWords(dictionary, 3);
    CCodedText coded;
    coded.Encode("w2 w1", dictionary);
    CWordDictionary smaller;
    AddWords(smaller, 2);
    // The old text shows that a failed decode clears its output. The smaller dictionary ends at
    // number 1, so number 2 has no word.
    CString text = "old";
    EXPECT_FALSE(coded.Decode(text, smaller));
    EXPECT_EQ(text, "");
}

TEST(CodedText, DamagedStoredFormsAreInvalidAndLeaveTheValueEmpty)
{
    // The sizes follow from the header: three 12-bit numbers take 3 + 2 bytes, and 31 spaced 8-bit
    // numbers take 31 plus 30 separators.
    const struct
    {
        const char* hex;
        int available;
        int used;
    } cases[] = {
        {"a00a0048656c6c6f", 8, 0}, // length 10, 5 characters follow
        {"a00500"
         "48656c6c6f",
         8, 8},
        {"a0ff7f", 3, 0}, // 32767 is beyond the plain limit
        {"a005", 2, 0},
        {"83c1122d", 4, 0}, // three 12-bit numbers need 5 bytes
        {"3f"
         "00",
         2, 0}, // 31 spaced 8-bit numbers need 61 bytes
        {"00", 1, 1},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<BYTE> bytes = archive_hex::FromHex(c.hex);
        std::vector<BYTE> padded(bytes);
        padded.resize(64, 0x20); // bytes beyond `available` must not be looked at
        CWordDictionary dictionary;
        AddWords(dictionary, 1);
        CCodedText coded;
        // The value holds a word before the load, so an empty result shows that a failed load
        // discards it.
        coded.Encode("w0", dictionary);
        EXPECT_EQ(CCodedText::Measure(padded.data(), 0, c.available), c.used) << c.hex;
        EXPECT_EQ(coded.Load(padded.data(), 0, c.available), c.used) << c.hex;
        if (c.used == 0) {
            EXPECT_TRUE(coded.IsEmpty()) << c.hex;
        }
    }
    // Reading at a position inside a record buffer.
    const std::vector<BYTE> record = archive_hex::FromHex("ffff"
                                                          "a00300616263"
                                                          "ff");
    CCodedText coded;
    // The available count runs from the position, not from the buffer's start. Six of the seven
    // bytes are used: header, two length bytes and three characters.
    EXPECT_EQ(coded.Load(record.data(), 2, 7), 6);
    CWordDictionary none;
    EXPECT_EQ(Decoded(coded, none), "abc");
}

TEST(CodedText, CopiesOwnTheirData)
{
    CWordDictionary dictionary;
    AddWords(dictionary, 20);
    CCodedText original;
    original.Encode("w10 w11 w12 w13 w14 w15 w16 w17 w18", dictionary); // 9 bytes: a block
    CCodedText copy(original);
    CCodedText assigned;
    assigned = copy;
    // Encoding the original anew would show in the copies if they shared its block.
    original.Encode("plain\ttext", dictionary);
    EXPECT_EQ(Decoded(copy, dictionary), "w10 w11 w12 w13 w14 w15 w16 w17 w18");
    EXPECT_EQ(Decoded(assigned, dictionary), "w10 w11 w12 w13 w14 w15 w16 w17 w18");
    CCodedText moved(std::move(assigned));
    EXPECT_EQ(Decoded(moved, dictionary), "w10 w11 w12 w13 w14 w15 w16 w17 w18");
    CCodedText plainCopy(original);
    EXPECT_EQ(Decoded(plainCopy, dictionary), "plain\ttext");
}

} // namespace
