/*
 * Pins down the behaviour of CString and of the conversions between Windows-1252, UTF-8 and
 * UTF-16. The String tests cover slicing, searching, trimming, case, comparison, formatting and
 * direct buffer access, with texts held as single bytes. The Codepage tests cover two kinds of
 * conversion: one that puts '?' for whatever has no code, and the Try functions, which refuse the
 * whole text and leave the output as it was. Several tests change one string step by step, so the
 * order of their lines matters.
 */
#include "platform/base/Codepage.h"
#include "platform/base/String.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

TEST(String, SlicesClampLikeTheFramework)
{
    const CString s("Cavies");
    EXPECT_EQ(s.Mid(2), "vies");
    // A negative start becomes 0 and the count stays 2; it is not reduced by the part that lay
    // before the text.
    EXPECT_EQ(s.Mid(-3, 2), "Ca");
    EXPECT_EQ(s.Mid(10), "");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "Cavies");
    EXPECT_EQ(s.Right(3), "ies");
    EXPECT_EQ(s.Right(0), "");
    // Both spans start at the first character: this one stops at the 'i', which is not in the set,
    // and the next stops before the 'e'.
    EXPECT_EQ(s.SpanIncluding("Cav"), "Cav");
    EXPECT_EQ(s.SpanExcluding("e"), "Cavi");
}

TEST(String, FindAndReplace)
{
    CString s("a-b-c");
    EXPECT_EQ(s.Find('-'), 1);
    EXPECT_EQ(s.Find('-', 2), 3);
    EXPECT_EQ(s.Find("c"), 4);
    EXPECT_EQ(s.Find('x'), -1);
    // A start past the end is a plain miss.
    EXPECT_EQ(s.Find('-', 99), -1);
    EXPECT_EQ(s.ReverseFind('-'), 3);
    // The earliest place in the text wins, not the order of the set: 'b' at 2 comes before 'c' at
    // 4.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    // The replacement contains the text sought, so the search has to go on after what was put in.
    // The count is of replacements made, 2.
    EXPECT_EQ(s.Replace("-", "--"), 2);
    EXPECT_EQ(s, "a--b--c");
    // An empty text to look for matches nowhere and leaves the string alone.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove('-'), 4);
    EXPECT_EQ(s, "abc");
    // "abc" becomes "aXYbc", and removing two characters from the front leaves "Ybc".
    s.Insert(1, "XY");
    s.Delete(0, 2);
    EXPECT_EQ(s, "Ybc");
}

TEST(String, TrimTakesBlankAndControlsNineToThirteenOnly)
{
    // The no-break space 0xA0 is not trimmed, and it also shields the blank before it, since
    // trimming from the right stops there.
    CString s("\t\r\n\v\f abc \xA0");
    s.Trim();
    EXPECT_EQ(s, "abc \xA0");
    CString stars("**x**");
    stars.TrimLeft('*');
    EXPECT_EQ(stars, "x**");
    stars.TrimRight("*");
    EXPECT_EQ(stars, "x");
}

TEST(String, CaseChangesTouchAsciiLettersOnly)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and 'c'
    // would be read as part of it.
    CString s("\xC9"
              "clair Cake");
    s.MakeUpper();
    EXPECT_EQ(s, "\xC9"
                 "CLAIR CAKE");
    s.MakeLower();
    EXPECT_EQ(s, "\xC9"
                 "clair cake");
    EXPECT_EQ(CString("ABC").CompareNoCase("abd"), -1);
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
}

TEST(String, ComparesBytesUnsigned)
{
    // 'z' is 0x7A and must sort before 0xE9, which as a signed char would be negative and come
    // first.
    EXPECT_LT(CString("z"), CString("\xE9"));
    EXPECT_EQ(CString("b").Compare("a"), 1);
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_TRUE("y" != CString("x"));
}

TEST(String, TextsWithAZeroByteCompareByEveryByte)
{
    // The length has to be given, as a plain C string would end at the zero and make ab, ac and a
    // the same text.
    const CString ab("a\0b", 3), ac("a\0c", 3), a("a"), upperAb("A\0B", 3);
    const struct
    {
        CString x, y;
        // The exact result of Compare, not just its sign. A text that is the start of another
        // sorts before it, and "A" sorts before "a".
        int order;
    } cases[] = {{ab, ac, -1}, {ac, ab, 1}, {ab, CString("a\0b", 3), 0},
                 {a, ab, -1},  {ab, a, 1},  {upperAb, ab, -1}};
    for (const auto& c : cases) {
        // The position in the table labels a failure. It works only while c is a reference, since
        // a copy would not lie inside the array.
        const std::string what = std::to_string(&c - cases);
        EXPECT_EQ(c.x.Compare(c.y), c.order) << what;
        EXPECT_EQ(c.x == c.y, c.order == 0) << what;
        EXPECT_EQ(c.x != c.y, c.order != 0) << what;
        EXPECT_EQ(c.x < c.y, c.order < 0) << what;
        EXPECT_EQ(c.x > c.y, c.order > 0) << what;
        EXPECT_EQ(c.x <= c.y, c.order <= 0) << what;
        EXPECT_EQ(c.x >= c.y, c.order >= 0) << what;
    }
    // A C string is the text up to its zero, on either side.
    EXPECT_EQ(ab.Compare("a"), 1);
    EXPECT_NE(ab, "a");
    EXPECT_NE("a", ab);
    EXPECT_LT("a", ab);
    EXPECT_GT(ab, "a");
    EXPECT_EQ(a, "a");

    EXPECT_EQ(upperAb.CompareNoCase(ab), 0);
    // The difference lies after the zero: 'b' against 'C' with case ignored.
    EXPECT_EQ(ab.CompareNoCase(CString("A\0C", 3)), -1);
    EXPECT_EQ(ab.CompareNoCase("A"), 1);

    // Different texts stay different keys, ordered or hashed.
    const std::map<CString, int> ordered = {{ab, 1}, {ac, 2}, {a, 3}};
    const std::unordered_map<CString, int> hashed = {{ab, 1}, {ac, 2}, {a, 3}};
    EXPECT_EQ(ordered.size(), 3u);
    EXPECT_EQ(hashed.size(), 3u);
    EXPECT_EQ(ordered.at(ac), 2);
    EXPECT_EQ(hashed.at(ac), 2);
}

TEST(String, FormatGrowsPastItsFirstBuffer)
{
    CString s;
    s.Format("%s-%04d", "ravo", 7);
    EXPECT_EQ(s, "ravo-0007");
    // Pads to 300 digits, so the result has to be whole in length and still end in "01".
    s.Format("%0300d", 1);
    EXPECT_EQ(s.GetLength(), 300);
    EXPECT_EQ(s.Right(2), "01");
    s.AppendFormat("%c", 'Z');
    EXPECT_EQ(s.Right(1), "Z");
}

TEST(String, BufferAccess)
{
    CString s("abc");
    // Asks for room for 10 characters. The pointer is to be used only until ReleaseBuffer, which
    // without an argument takes the new length from the terminator that strcpy wrote.
    char* p = s.GetBuffer(10);
    std::strcpy(p, "wxyz");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "wxyz");
    // Sets the length to 2, "wx", and the explicit 1 given to ReleaseBuffer then cuts it to "w".
    s.GetBufferSetLength(2);
    s.ReleaseBuffer(1);
    EXPECT_EQ(s, "w");
}

TEST(Codepage, EveryByteSurvivesUtf8AndUtf16)
{
    std::string all;
    // Runs over 1 to 255, which takes in codes with no assigned character, such as 0x81; these too
    // must come back unchanged.
    for (int c = 1; c < 256; ++c)
        all += char(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
}

TEST(Codepage, MapsTheHighControlsAndReplacesTheUnmappable)
{
    // The codes from 0x80 to 0x9F are where Windows-1252 differs from Latin-1, so their Unicode
    // values cannot be had by widening the byte.
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(CString("\x80").ToUtf8(), "\xE2\x82\xAC");
    EXPECT_EQ(CString::FromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?"); // a character with no code
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");       // cut short
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "?");     // overlong form
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "?"); // a surrogate
}

// A name is taken only when it can be spelled exactly: what is accepted goes back to the same bytes, and
// a letter without a code or bytes that are not UTF-8 refuse the whole name rather than become '?'; a zero
// refuses it rather than cut it short where it is handed on.
TEST(Codepage, TheRefusingConversionTakesOnlyWhatGoesBackTheSame)
{
    using namespace std::string_view_literals;
    const struct
    {
        // A view keeps its own length, so the cases with the sv suffix can carry a zero byte;
        // without the suffix the text would end at it.
        std::string_view utf8;
        const char* cp1252; // null: refused
    } cases[] = {
        {"Herd.vdb", "Herd.vdb"},
        {"", ""},
        {"Z\xC3\xBCrich.vdb", "Z\xFCrich.vdb"},                       // Latin-1
        {"\xE2\x82\xAC \xC5\x92uvre \xC5\xA0", "\x80 \x8Cuvre \x8A"}, // the 0x80..0x9F letters
        {"a\xC2\x81"
         "b",
         "a\x81"
         "b"},                      // an unassigned code's control character
        {"What?.vdb", "What?.vdb"}, // a real question mark
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA.vdb",
         nullptr},                                         // Polish
        {"\xD0\x92\xD1\x8B\xD1\x81\xD1\x82.vdb", nullptr}, // Cyrillic
        {"\xF0\x9F\x90\xB9 Herd.vdb", nullptr},            // an emoji, beyond the 16-bit plane
        {"\xE4\xB8\xAD", nullptr},                         // Chinese
        {"caf\xE9.vdb", nullptr},                          // Latin-1 bytes, not UTF-8
        {"a\xC3", nullptr},                                // cut short
        {"\xC0\xAF", nullptr},                             // overlong
        {"\xED\xA0\x80", nullptr},                         // a surrogate
        {"\xEF\xBF\xBD", nullptr},                         // the replacement character itself
        {"Herd.vdb\0.txt"sv, nullptr},                     // a zero, which would end the name early
        {"\0"sv, nullptr},
        {"\xC0\x80", nullptr}, // a zero's overlong form
    };
    // Runs each case through both the plain function and the CString one, which must agree.
    // "What?.vdb" is accepted, so a '?' in the result cannot serve as the sign of a refusal.
    for (const auto& c : cases) {
        // Filled beforehand to show that a refusal writes nothing, not even the part converted
        // before the fault.
        std::string out = "untouched";
        CString text("untouched");
        const bool spelled = c.cp1252 != nullptr;
        EXPECT_EQ(TryUtf8ToCp1252(c.utf8, &out), spelled) << c.utf8;
        EXPECT_EQ(CString::TryFromUtf8(c.utf8, &text), spelled) << c.utf8;
        if (spelled) {
            EXPECT_EQ(out, c.cp1252) << c.utf8;
            EXPECT_EQ(text, c.cp1252) << c.utf8;
            EXPECT_EQ(Cp1252ToUtf8(out), c.utf8) << "the round trip is exact";
        } else {
            EXPECT_EQ(out, "untouched") << c.utf8;
            EXPECT_EQ(text, "untouched") << c.utf8;
        }
    }
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += char(c);
    std::string back;
    ASSERT_TRUE(TryUtf8ToCp1252(Cp1252ToUtf8(all), &back));
    EXPECT_EQ(back, all) << "every byte of the code page is a letter a name may hold";
    EXPECT_TRUE(TryUtf16ToCp1252(Cp1252ToUtf16(all), &back));
    // The second letter, U+00F3, does have a code, but one letter without a code is enough to
    // refuse the whole text.
    EXPECT_FALSE(TryUtf16ToCp1252(u"\u0141\u00F3d\u017A", &back));
    EXPECT_FALSE(TryUtf16ToCp1252(u"\xD83D\xDC39", &back)) << "a surrogate pair";
    EXPECT_FALSE(TryUtf16ToCp1252(u"Herd.vdb\0.txt"sv, &back)) << "a zero";
    // Still the text from the last accepted call, as the three refusals in between left it alone.
    EXPECT_EQ(back, all);
}
