/*
 * Checks the text forms of string lists, number lists and single numbers in both directions. A
 * string list is written as a form letter, the entry count, groups of lengths and then the bytes
 * of the entries run together. Decoding replaces the old contents of the output list and reports
 * bad text by its result, and claimed counts and sizes are held against limits. ArrayOf and
 * EntriesOf convert between the program's array and a plain vector, so that lists can be written
 * as literals and compared as a whole.
 */
#include "persist/CommaText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

CStringArray ArrayOf(const Entries& entries)
{
    CStringArray array;
    for (const std::string& entry : entries)
        array.Add(CString(entry));
    return array;
}

Entries EntriesOf(const CStringArray& array)
{
    Entries entries;
    for (const CString& entry : array)
        entries.push_back(entry.Str());
    return entries;
}

struct CListCase
{
    Entries m_list;
    const char* m_pszText;
};

TEST(CommaText, ListsEncodeToTheirTextAndBack)
{
    // Form "a" writes a length, or repeat:length for neighbours of equal length: "a3,2:2,1,abcdx"
    // cuts abcdx into 2, 2 and 1 bytes. Form "r" adds the number of runs and writes repeat:length
    // for a run of equal entries: "r6,2,2:1,4:1,xy" is x twice and y four times. It needs at least
    // four entries and fewer runs than half the count, rounded down.
    const CListCase cases[] = {
        {{}, "a0,"},
        {{"red", "red", "red", "red"}, "r4,1,4:3,red"},
        {{"ab", "cd", "x"}, "a3,2:2,1,abcdx"},
        {{"", ""}, "a2,2:0,"},
        {{"x", "x", "y", "y", "y", "y"}, "r6,2,2:1,4:1,xy"},
        {{"a", "b", "a", "b"}, "a4,4:1,abab"},
        // Fewer than four entries are always written out; four equal ones are not.
        {{"x", "x", "x"}, "a3,3:1,xxx"},
        {{"x", "x", "x", "x"}, "r4,1,4:1,x"},
        // Two runs are not below 5 / 2 = 2.
        {{"p", "p", "p", "q", "q"}, "a5,5:1,pppqq"},
        // Runs compare exactly, case included.
        {{"A", "a", "A", "a"}, "a4,4:1,AaAa"},
        // The body is cut by lengths alone: commas, colons and digits in entries are safe.
        {{"1,2", ":", "a3,1,x", ""}, "a4,3,1,6,0,1,2:a3,1,x"},
        {{"\n", "\xFF\x80"}, "a2,1,2,\n\xFF\x80"},
        // A configuration item whose second entry is itself a list text.
        {{"b", "a1,1,a"}, "a2,1,6,ba1,1,a"},
    };
    for (const CListCase& c : cases) {
        // Comparing the exact text pins which form the encoder picks; a round trip alone would
        // pass with either.
        EXPECT_EQ(c.m_pszText, EncodeStringList(ArrayOf(c.m_list)));
        CStringArray decoded;
        decoded.Add("stale");
        EXPECT_TRUE(DecodeStringList(c.m_pszText, decoded)) << c.m_pszText;
        EXPECT_EQ(c.m_list, EntriesOf(decoded)) << c.m_pszText;
    }
}

TEST(CommaText, LongListsRoundTrip)
{
    CStringArray list;
    // Lengths cycle through 0 to 6, so neighbours differ and each entry is a run of its own. With
    // the 300 equal entries that makes 251 runs for 550 entries, below 275, so this takes the run
    // form.
    for (int i = 0; i < 250; ++i)
        list.Add(CString(std::string(size_t(i % 7), char('a' + i % 26))));
    for (int i = 0; i < 300; ++i)
        list.Add("same");
    CStringArray decoded;
    ASSERT_TRUE(DecodeStringList(EncodeStringList(list), decoded));
    EXPECT_EQ(EntriesOf(list), EntriesOf(decoded));
}

TEST(CommaText, AnEmptyCountIsAnEmptyListWhateverFollows)
{
    // A zero count settles the result, so neither the absent run count of "r0," nor the trailing
    // xyz matters.
    for (const char* text : {"a0,", "r0,", "a0,xyz"}) {
        CStringArray list;
        list.Add("stale");
        EXPECT_TRUE(DecodeStringList(text, list)) << text;
        EXPECT_EQ(0, list.GetSize()) << text;
    }
}

TEST(CommaText, MalformedTextsDecodeToNothing)
{
    const char* const texts[] = {
        "",
        "b1,1,x",
        "A1,1,x",
        "a",
        "a-1,",
        "a1",
        "a1,",
        "ax,1,x",
        "r5,0,",
        "r1,",
        "r1,x,1,x",
        "r2,2,1,x",
        // A count of 1 written with ":" is refused.
        "a2,1:5,abcdeabcde",
        // The body is one byte short, or one byte long.
        "a2,2:5,abcdeabcd",
        "a2,2:5,abcdeabcdef",
        // The group promises more entries than the list has.
        "a2,3:1,abc",
        // A group that is not a number ends the header too early.
        "a2,1,x,ab",
        "a1,1x,a",
        "a1,-1,",
    };
    for (const char* text : texts) {
        CStringArray list;
        list.Add("stale");
        EXPECT_FALSE(DecodeStringList(text, list)) << text;
        EXPECT_EQ(0, list.GetSize()) << text;
    }
    CStringArray list;
    EXPECT_FALSE(DecodeStringList(nullptr, list));
}

TEST(CommaText, RunsThatAddUpWronglyFailButKeepTheirEntries)
{
    CStringArray list;
    // The run yields two entries against a promised three, and the next text two against one. Both
    // fail, yet the entries already made stay in the list, so a caller must go by the result and
    // not by the list.
    EXPECT_FALSE(DecodeStringList("r3,1,2:1,x", list));
    EXPECT_EQ((Entries{"x", "x"}), EntriesOf(list));
    EXPECT_FALSE(DecodeStringList("r1,1,2:1,x", list));
    EXPECT_EQ((Entries{"x", "x"}), EntriesOf(list));
}

TEST(CommaText, CountsFromTheTextCannotAskForHugeLists)
{
    // A few bytes may claim millions of entries or repeats: refused before anything is made.
    const std::string tooMany = std::to_string(kMaxCommaTextEntries + 1);
    // The two runs of the last text add up to 4294967294, which a signed 32-bit sum cannot hold.
    for (const std::string& text :
         {"a" + tooMany + "," + tooMany + ":0,", "r" + tooMany + ",1," + tooMany + ":1,x",
          std::string("r2147483647,1,2147483647:1,x"), std::string("r2,2,2147483647:1,2147483647:1,xy")}) {
        CStringArray list;
        EXPECT_FALSE(DecodeStringList(text.c_str(), list)) << text;
        EXPECT_EQ(0, list.GetSize()) << text;
    }
    // Up to the limit, lists decode as they always did.
    const std::string most = std::to_string(kMaxCommaTextEntries);
    CStringArray list;
    // A single run of empty entries reaches the limit with an empty body.
    EXPECT_TRUE(DecodeStringList(("r" + most + ",1," + most + ":0,").c_str(), list));
    EXPECT_EQ(kMaxCommaTextEntries, list.GetSize());

    CDWordArray numbers;
    numbers.Add(9);
    // A claim of two billion numbers backed by one is refused, and the old 9 is cleared as well.
    EXPECT_FALSE(DecodeIntList("2000000000,1", numbers));
    EXPECT_EQ(0, numbers.GetSize());
}

TEST(CommaText, RepeatedRunsCannotAskForHugeTexts)
{
    // Each repeat copies its run's text: a million repeats of 3,000 bytes would be 3 GB.
    const std::string run(3000, 'x');
    const std::string run64k(65536, 'x');
    // The second text is one byte over the limit: 1024 * 65536 + 1 = 67108865. In the third, each
    // product is close to 2^62 and needs 64-bit arithmetic.
    for (const std::string& text :
         {"r1000000,1,1000000:3000," + run, "r1025,2,1024:65536,1:1," + run64k + "y",
          std::string("r2,2,2147483647:2147483647,2147483647:2147483647,")}) {
        CStringArray list;
        list.Add("stale");
        EXPECT_FALSE(DecodeStringList(text.c_str(), list)) << text.substr(0, 40);
        EXPECT_EQ(0, list.GetSize()) << text.substr(0, 40);
    }
    // Exactly the limit still decodes.
    static_assert(1024LL * 65536 == kMaxCommaTextBytes);
    CStringArray list;
    EXPECT_TRUE(DecodeStringList(("r1024,1,1024:65536," + run64k).c_str(), list));
    ASSERT_EQ(1024, list.GetSize());
    EXPECT_EQ(run64k, list[1023].Str());
}

struct CNumberCase
{
    const char* m_pszText;
    BOOL m_bOk;
    int m_nValue;
};

TEST(CommaText, TextToIntReadsStrictDecimals)
{
    // Leading spaces and one minus may come before the digits, and a space or tab ends the number
    // with the rest unread. A lone minus or spaces alone read as 0, but an empty text is refused.
    // 4294967297 is 2^32 + 1 and wraps to 1.
    const CNumberCase cases[] = {
        {"12", TRUE, 12},
        {" -7", TRUE, -7},
        {"5 6", TRUE, 5},
        {"7", TRUE, 7},
        {"-", TRUE, 0},
        {"   ", TRUE, 0},
        {"  -", TRUE, 0},
        {"0012", TRUE, 12},
        {"42\t", TRUE, 42},
        {"-0", TRUE, 0},
        {"5-", FALSE, 0},
        {"- 5", FALSE, 0},
        {"--5", FALSE, 0},
        {"+5", FALSE, 0},
        {"", FALSE, 0},
        {"x", FALSE, 0},
        {"1x", FALSE, 0},
        {"-2147483648", TRUE, int(0x80000000u)},
        // No overflow check: the number wraps as stored texts always did.
        {"4294967297", TRUE, 1},
        {"2147483648", TRUE, int(0x80000000u)},
    };
    for (const CNumberCase& c : cases) {
        // 99 marks an untouched output: a refused text must leave the caller's value alone.
        int value = 99;
        EXPECT_EQ(c.m_bOk, TextToInt(c.m_pszText, value)) << c.m_pszText;
        EXPECT_EQ(c.m_bOk ? c.m_nValue : 99, value) << c.m_pszText;
    }
    int value = 99;
    EXPECT_FALSE(TextToInt(nullptr, value));
    EXPECT_EQ(99, value);
}

TEST(CommaText, TextToUnsignedTakesNoSign)
{
    DWORD value = 99;
    EXPECT_FALSE(TextToUnsigned("-5", value));
    EXPECT_EQ(99u, value);
    EXPECT_TRUE(TextToUnsigned(" 42 x", value));
    EXPECT_EQ(42u, value);
    // This is above the largest signed value but within 32 bits, so the unsigned reading keeps it.
    EXPECT_TRUE(TextToUnsigned("4278190080", value));
    EXPECT_EQ(0xFF000000u, value);
}

TEST(CommaText, NumbersAsText)
{
    // The width counts the sign: -5 in width 3 is a minus, one zero and the digit. A longer number
    // is not cut, and a width of 0 or below pads nothing. Width 39 still works, while 40 gives an
    // empty text.
    EXPECT_EQ("-05", IntToText(-5, 3));
    EXPECT_EQ("123", IntToText(123, 2));
    EXPECT_EQ("", IntToText(7, 40));
    EXPECT_EQ(39, IntToText(7, 39).GetLength());
    EXPECT_EQ("0", IntToText(0, -1));
    EXPECT_EQ("0", IntToText(0, 0));
    EXPECT_EQ("-2147483648", IntToText(int(0x80000000u)));
    EXPECT_EQ("4294967295", UnsignedToText(0xFFFFFFFFu));
    EXPECT_EQ("0042", UnsignedToText(42, 4));
}

TEST(CommaText, NumberListsEncodeAndDecode)
{
    CDWordArray list;
    EXPECT_EQ("0", EncodeIntList(list));
    for (DWORD v : {10u, 20u, 4294967295u})
        list.Add(v);
    EXPECT_EQ("3,10,20,4294967295", EncodeIntList(list));

    struct
    {
        const char* m_pszText;
        BOOL m_bOk;
        std::vector<DWORD> m_values;
    } const cases[] = {
        {"0", TRUE, {}},    {"2,5,6,7", TRUE, {5, 6}}, {"3,,1,2,3", TRUE, {1, 2, 3}},
        {"2,5", FALSE, {}}, {"2,5,x", FALSE, {}},      {"-1,5", FALSE, {}},
        {"", FALSE, {}},    {"x,1", FALSE, {}},        {"1,-5", FALSE, {}},
    };
    // The first number is the count: "2,5,6,7" takes two values and ignores the 7. Empty pieces
    // are skipped, and too few values or a signed one fail with the list left empty.
    for (const auto& c : cases) {
        CDWordArray decoded;
        decoded.Add(99);
        EXPECT_EQ(c.m_bOk, DecodeIntList(c.m_pszText, decoded)) << c.m_pszText;
        EXPECT_EQ(c.m_values, std::vector<DWORD>(decoded.begin(), decoded.end())) << c.m_pszText;
    }
}

} // namespace
