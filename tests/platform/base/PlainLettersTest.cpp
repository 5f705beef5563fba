#include "platform/base/PlainLetters.h"

#include "platform/base/Codepage.h"

#include <gtest/gtest.h>

// Each case: the text as UTF-8, what Windows-1252 keeps of it, and how many characters took a plain form
// or were lost.
TEST(PlainLetters, EachLetterTakesItsPlainFormOrIsCountedAsLost)
{
    const struct
    {
        const char* utf8;
        const char* cp1252;
        int plain;
        int lost;
    } cases[] = {
        {"Z\xC3\xBCrich Bramble", "Z\xFCrich Bramble", 0, 0},         // kept as it is
        {"\xE2\x82\xAC \xC5\x92uvre", "\x80 \x8Cuvre", 0, 0},         // the 0x80..0x9F letters
        {"\xC5\x81ucja Wi\xC5\x9Bniewska", "Lucja Wisniewska", 2, 0}, // Ł, ś
        {"\xC5\xBC\xC3\xB3\xC5\x82w", "z\xF3lw", 2, 0},               // ż, ł; ó kept
        {"\xC7\x98", "\xFC", 1, 0},                                   // ǘ keeps the mark it can
        {"\xEF\xAC\x81n", "fin", 1, 0},                               // a ligature
        {"a\xE2\x80\x90"
         "b\xE2\x80\xAF"
         "c",
         "a-b c", 2, 0}, // a hyphen, a narrow space
        {"a\xE2\x80\x8B"
         "b",
         "ab", 1, 0},                          // a zero-width space
        {"Zu\xCC\x88rich", "Z\xFCrich", 0, 0}, // decomposed ü
        {"e\xCC\xA3\xCC\x82", "\xEA", 1, 0},   // dot below goes, ^ joins
        {"u\xCC\x88\xCC\x81", "\xFC", 1, 0},   // one mark joins, not two
        {"\xCC\x88"
         "a",
         "a", 1, 0},                                                 // a mark with no letter
        {"\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81", "?????", 0, 5}, // Cyrillic
        {"\xF0\x9F\x90\xB9 Herd", "? Herd", 0, 1},                   // an emoji
        {"caf\xE9", "caf?", 0, 1},                                   // not UTF-8
    };
    for (const auto& c : cases) {
        CLetterFit fit;
        EXPECT_EQ(Utf8ToCp1252Plain(c.utf8, &fit), c.cp1252) << c.utf8;
        EXPECT_EQ(fit.nPlain, c.plain) << c.utf8;
        EXPECT_EQ(fit.nLost, c.lost) << c.utf8;
        EXPECT_EQ(fit.IsExact(), c.plain == 0 && c.lost == 0) << c.utf8;
    }
}

TEST(PlainLetters, Utf16TextFaresAsItsUtf8Does)
{
    // An emoji is one character of two UTF-16 units; an unpaired half is lost like bad UTF-8.
    CLetterFit fit;
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0141\u00F3d\u017A \U0001F439 \xD800x", &fit, '_'), "L\xF3"
                                                                                        "dz _ _x");
    EXPECT_EQ(fit.nPlain, 2);
    EXPECT_EQ(fit.nLost, 2);
    // The counts add up over calls, so that one fit can stand for a whole value or record.
    Utf16ToCp1252Plain(u"\u015B", &fit);
    EXPECT_EQ(fit.nPlain, 3);
}

TEST(PlainLetters, EveryPlainFormIsOfTheCodePageAndNoLetterOfItHasOne)
{
    std::string plain;
    for (char32_t u = 0; u < 0x10000; ++u) {
        unsigned char c;
        if (UnicodeToCp1252(u, &c)) {
            EXPECT_FALSE(PlainFormOf(u, &plain)) << std::hex << unsigned(u);
        } else if (PlainFormOf(u, &plain)) {
            std::string back;
            EXPECT_TRUE(TryUtf8ToCp1252(Cp1252ToUtf8(plain), &back)) << std::hex << unsigned(u);
            // A "?" would read as the stand-in for a letter that was lost.
            EXPECT_EQ(plain.find('?'), std::string::npos) << std::hex << unsigned(u);
        }
    }
}
