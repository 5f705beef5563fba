#include "text/Fold.h"
#include "text/TextBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct CCompareCase
{
    const char* a;
    const char* b;
    int folded;
    int foldedNoCase;
};

} // namespace

TEST(Fold, ComparesAccentedLettersAsTheirBaseLetter)
{
    const CCompareCase cases[] = {
        {"\xC9"
         "clair",
         "eclair", -1, 0}, // Éclair: E is below e; equal ignoring case
        {"\xC6"
         "sop",
         "Aesop", 1, 1}, // Æsop: Æ compares as A, then s is above e
        {"\xC7"
         "a",
         "ca", -1, 0},                 // Ç
        {"\x9E", "z", 0, 0},           // ž folds to z
        {"\x8E", "Z", 0, 0},           // Ž folds to Z
        {"\xDF", "s", 0, 0},           // ß compares as s
        {"Smith", "Smithson", -1, -1}, // a prefix sorts first
        {"Smithson", "Smith", 1, 1},
        {"", "", 0, 0},
        {"\xF7", "\xD7", 1, 1}, // ÷ keeps its own code
        {"\x80", "E", 1, 1},    // € folds to itself
    };
    for (const CCompareCase& c : cases) {
        EXPECT_EQ(CompareFolded(c.a, c.b), c.folded) << c.a << " / " << c.b;
        EXPECT_EQ(CompareFoldedNoCase(c.a, c.b), c.foldedNoCase) << c.a << " / " << c.b;
    }
}

TEST(Fold, NoCaseTableFoldsLettersAboveTheAsciiRangeToCapitals)
{
    // ß, ª, ×, ƒ and ¢ fold to S, A, X, F and C without case.
    EXPECT_EQ(CompareFoldedNoCase("\xDF\xAA\xD7\x83\xA2", "SAXFC"), 0);
    EXPECT_EQ(CompareFoldedNoCase("\xE9\xC9", "eE"), 0);
}

TEST(Fold, CountedCompareReturnsTheFoldedDifferenceWhereItStopped)
{
    EXPECT_EQ(CompareFoldedN("abc", "xyz", 0), 0);
    EXPECT_EQ(CompareFoldedN("abc", "abd", 1), 0);
    EXPECT_EQ(CompareFoldedN("abc", "abd", 3), 'c' - 'd');
    EXPECT_EQ(CompareFoldedN("ab", "abc", 5), -'c');
    EXPECT_EQ(CompareFoldedN("\xE9t\xE9", "ete", 3), 0);
    EXPECT_EQ(CompareFoldedN("a", "B", 1), 'a' - 'B');
    EXPECT_EQ(CompareFoldedNoCaseN("a", "B", 1), 'A' - 'B');
    EXPECT_EQ(CompareFoldedNoCaseN("\xC9TE", "et\xE9s", 3), 0);
}

TEST(Fold, EndComparisonWalksBackFromTheLastCharacter)
{
    EXPECT_EQ(CompareFoldedEnd("Smith", "smith"), -1);
    EXPECT_EQ(CompareFoldedEndNoCase("Smith", "smith"), 0);
    EXPECT_EQ(CompareFoldedEnd("bath", "path"), -1);
    EXPECT_EQ(CompareFoldedEndNoCase("son", "Johnson"), -1);
    EXPECT_EQ(CompareFoldedEndNoCase("Johnson", "son"), 1);
    EXPECT_EQ(CompareFoldedEnd("caf\xE9", "cafe"), 0);
    // Given lengths cut the texts: "Smi" against "Smi".
    EXPECT_EQ(CompareFoldedEnd("Smith", "Smile", 3, 3), 0);
    // A byte above 127 compares as unsigned.
    EXPECT_EQ(CompareFoldedEnd("a\x80", "aa"), 1);
}

TEST(Fold, EndComparisonOfEmptyTexts)
{
    EXPECT_EQ(CompareFoldedEnd(nullptr, ""), 0);
    EXPECT_EQ(CompareFoldedEnd("", "a"), -1);
    EXPECT_EQ(CompareFoldedEnd("a", nullptr), 1);
}

TEST(Fold, CountedEndComparisonUsesOnlyTheLastCharacters)
{
    EXPECT_EQ(CompareFoldedEndN("Jansson", "Hansson", 6), 0);
    EXPECT_EQ(CompareFoldedEndN("Jansson", "Hansson", 7), 1);
    EXPECT_EQ(CompareFoldedEndN("x", "y", 0), 0);
    EXPECT_EQ(CompareFoldedEndN("x", "y", -2), 0);
    EXPECT_EQ(CompareFoldedEndN("son", "Johnson", 5), -1); // cut lengths 3 and 5
    EXPECT_EQ(CompareFoldedEndNoCaseN("ANSSON", "hansson", 6), 0);
}

TEST(Fold, FindsFoldedPatterns)
{
    const char* hotel = "H\xF4tel";
    EXPECT_EQ(FindFolded(hotel, "hot"), nullptr);
    EXPECT_EQ(FindFoldedNoCase(hotel, "hot"), hotel);
    EXPECT_EQ(FindFolded(hotel, "tel"), hotel + 2);
    EXPECT_EQ(FindFolded(hotel, ""), hotel);
    EXPECT_EQ(FindFolded(hotel, "telx"), nullptr);
    const char* text = "aab";
    EXPECT_EQ(FindFolded(text, "ab"), text + 1);
}

TEST(Fold, FindNoCaseUsesTheCodePageCaseButKeepsAccents)
{
    const char* text = "Caf\xC9 au lait";
    EXPECT_EQ(FindNoCase(text, "caf\xE9"), text);
    EXPECT_EQ(FindNoCase(text, "cafe"), nullptr);
    EXPECT_EQ(FindNoCase(text, "LAIT"), text + 8);
    EXPECT_EQ(FindNoCase(text, ""), text);
    EXPECT_EQ(FindNoCase(text, nullptr), text);
    EXPECT_EQ(FindNoCase(nullptr, "a"), nullptr);

    std::string longText(3000, 'x');
    longText.replace(2990, 4, "NeEd");
    EXPECT_EQ(FindNoCase(longText.c_str(), "need"), longText.c_str() + 2990);
}

TEST(Fold, LowerLettersFollowTheUpperCaseTable)
{
    const struct
    {
        int code;
        BOOL lower;
    } cases[] = {
        {'a', TRUE},  {'z', TRUE}, {'A', FALSE}, {'1', FALSE}, {233, TRUE}, // é
        {247, TRUE},  // ÷: the range 224-254 maps as one
        {255, TRUE},  // ÿ
        {156, TRUE},  // œ
        {154, TRUE},  // š
        {158, FALSE}, // ž has no capital in the table
        {215, FALSE}, // ×
        {223, FALSE}, // ß
        {-23, TRUE},  // é passed as a signed char
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLowerLetter(c.code), c.lower) << c.code;
}

TEST(Fold, FoldCharKeepsCase)
{
    EXPECT_EQ(FoldChar(0xE9), 'e');
    EXPECT_EQ(FoldChar(0xC9), 'E');
    EXPECT_EQ(FoldChar(0xA3), 0xA3); // £
    EXPECT_EQ(FoldChar('\xE0'), 'a');
}

TEST(Fold, PlainTextExpandsTwoLetterCharacters)
{
    CString text("\xC6sop");
    MakePlainText(text);
    EXPECT_EQ(text, "Aesop");

    text = "\xDE\xF3r \xDF\xE6 \xD0\xFE\xF0 na\xEFve";
    MakePlainText(text);
    EXPECT_EQ(text, "Thor ssae Ththth naive");
}

TEST(Fold, PlainBufferFoldsInPlace)
{
    char folded[16] = "\xC6sop \xE9t\xE9";
    MakePlainBuffer(folded, FALSE);
    EXPECT_STREQ(folded, "Asop ete");

    char expanded[16] = "\xC6sop \xDF";
    MakePlainBuffer(expanded, TRUE);
    EXPECT_STREQ(expanded, "Aesop ss");
}

TEST(Fold, PlainBuilderGrowsPastTheInlineArea)
{
    CTextBuilder builder;
    builder.Assign(CString('\xDF', 1500));
    MakePlainBuilder(builder);
    ASSERT_EQ(builder.GetLength(), 3000u);
    EXPECT_EQ(CString(builder.GetText()), CString(std::string(3000, 's')));
}

namespace {

// The definition the comparisons must keep however they walk: fold every byte, stop at the first
// difference or at the end of b.
int FoldedSign(const char* a, const char* b, bool noCase)
{
    for (;; ++a, ++b) {
        int fa = FoldChar(*a), fb = FoldChar(*b);
        if (noCase) {
            fa = fa >= 'a' && fa <= 'z' ? fa - 32 : fa;
            fb = fb >= 'a' && fb <= 'z' ? fb - 32 : fb;
        }
        if (fa != fb || !*b) return fa < fb ? -1 : fa > fb ? 1 : 0;
    }
}

} // namespace

TEST(Fold, LongTextsCompareAndSearchLikeTheBytewiseDefinition)
{
    // Long shared prefixes, differences and accents on either side of a 16-byte boundary, bytes
    // after a terminator that must not count.
    const char* const pieces[] = {"a", "e", "\xE9", "E", "\xC9", "z", "\xFF", "son", " ", "\xDF"};
    std::string texts[600];
    unsigned seed = 7;
    for (std::string& text : texts) {
        // The last third is long enough for differences beyond the first 32 bytes.
        text = &text < texts + 400 ? "Hillcrest Meadow Pepper "
                                   : "Hillcrest Meadow Pepper of Upper Bramblewood, Third Litter ";
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245 + 12345;
            text.insert(size_t(seed >> 16) % (text.size() + 1), pieces[(seed >> 8) % std::size(pieces)]);
        }
        text.resize(size_t(seed >> 20) % text.size() + 1);
    }
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            ASSERT_EQ(CompareFolded(a.c_str(), b.c_str()), FoldedSign(a.c_str(), b.c_str(), false))
                << a << "|" << b;
            ASSERT_EQ(CompareFoldedNoCase(a.c_str(), b.c_str()), FoldedSign(a.c_str(), b.c_str(), true));
        }
        const char* expectedFolded = nullptr;
        const char* expectedNoCase = nullptr;
        for (const char* p = a.c_str(); *p; ++p) {
            const bool long3 = p[1] && p[2];
            if (!expectedFolded && long3 && CompareFoldedN(p, "son", 3) == 0) expectedFolded = p;
            if (!expectedNoCase && long3 && CompareFoldedNoCaseN(p, "SON", 3) == 0) expectedNoCase = p;
        }
        EXPECT_EQ(FindFolded(a.c_str(), "son"), expectedFolded) << a;
        EXPECT_EQ(FindFoldedNoCase(a.c_str(), "SON"), expectedNoCase) << a;
        EXPECT_EQ(FindFoldedNoCase(a.c_str(), "\xDF"), strpbrk(a.c_str(), "sS\x9A\x8A\xDF")) << a;
    }
    // A terminator inside a block ends the text even when the bytes after it agree or differ.
    const char a[] = "abcdefghij\0klmnopqrstuvwxyz";
    const char b[] = "abcdefghij\0KLMNOPQRSTUVWXYZ";
    EXPECT_EQ(CompareFolded(a, b), 0);
    EXPECT_EQ(FindFolded(a, "klm"), nullptr);
}

TEST(Fold, FoldedPrefixesOrderAsTheTextsWhereTheyDiffer)
{
    // Texts shorter and longer than eight codes, prefixes of each other, accents and case at every
    // place of the eight, the highest code and the empty text.
    std::vector<std::string> texts = {"",
                                      "a",
                                      "A",
                                      "\xE1",
                                      "ab",
                                      "Ab",
                                      "abcdefgh",
                                      "ABCDEFGH",
                                      "abcdefg\xE9",
                                      "abcdefghi",
                                      "abcdefgh\xFF",
                                      "\xFF",
                                      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
                                      "Self-Black",
                                      "self-bl",
                                      "SELF-BLACK Dutch",
                                      "Cott\xE9",
                                      "cotte"};
    const char* const pieces[] = {"a", "e", "\xE9", "E", "\xC9", "z", "\xFF", " ", "\x01"};
    unsigned seed = 3;
    for (int n = 0; n < 200; ++n) {
        std::string text;
        seed = seed * 1103515245 + 12345;
        for (unsigned k = (seed >> 16) % 12; k > 0; --k) {
            seed = seed * 1103515245 + 12345;
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        texts.push_back(text);
    }
    for (const BOOL noCase : {FALSE, TRUE}) {
        for (const std::string& a : texts) {
            for (const std::string& b : texts) {
                const ULONGLONG pa = FoldedPrefix(a.c_str(), noCase);
                const ULONGLONG pb = FoldedPrefix(b.c_str(), noCase);
                const int r =
                    noCase ? CompareFoldedNoCase(a.c_str(), b.c_str()) : CompareFolded(a.c_str(), b.c_str());
                if (r == 0) {
                    ASSERT_EQ(pa, pb) << a << "|" << b;
                } else if (pa != pb) {
                    ASSERT_EQ(pa < pb, r < 0) << a << "|" << b << " noCase " << noCase;
                } else {
                    // Equal prefixes leave the order to the texts: they share their first eight codes.
                    ASSERT_GE(std::min(a.size(), b.size()), 8u) << a << "|" << b;
                }
            }
        }
    }
}

// A text that ends at the last byte before an unreadable page must be compared and searched
// without touching that page.
TEST(Fold, TextsEndingAtAPageBoundaryAreReadSafely)
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    char* pages = static_cast<char*>(
        mmap(nullptr, size_t(2 * pageSize), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(pages + pageSize, size_t(pageSize), PROT_NONE), 0);
    for (int length = 1; length <= 40; ++length) {
        char* a = pages + pageSize - length - 1;
        memset(a, 'x', size_t(length));
        a[length] = '\0';
        char* b = pages + pageSize - 2 * (length + 1) - 64;
        memcpy(b, a, size_t(length) + 1);
        EXPECT_EQ(CompareFolded(a, b), 0);
        EXPECT_EQ(CompareFoldedNoCase(b, a), 0);
        EXPECT_EQ(FindFolded(a, "y"), nullptr);
        EXPECT_EQ(FindFoldedNoCase(a, "X"), a);
        // A two-letter pattern that never matches looks at the whole text, second letters included.
        EXPECT_EQ(FindFoldedNoCase(a, "XY"), nullptr);
        // Against a longer text only the shorter one's bytes and terminator may be read.
        char* longer = b - 64;
        memset(longer, 'x', size_t(length) + 8);
        longer[length + 8] = '\0';
        EXPECT_EQ(CompareFolded(a, longer), -1);
        EXPECT_EQ(CompareFoldedNoCase(longer, a), 1);
    }
    munmap(pages, size_t(2 * pageSize));
}
