#include "platform/base/PlainLetters.h"

#include "platform/base/Codepage.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

// Each case: the text as UTF-8, what Windows-1252 keeps of it, and how many characters took a spelling
// or were lost.
TEST(PlainLetters, EachCharacterIsKeptSpelledOrCountedAsLost)
{
    const struct
    {
        const char* utf8;
        const char* cp1252;
        int plain;
        int lost;
    } cases[] = {
        {"", "", 0, 0},
        {"Z\xC3\xBCrich Bramble", "Z\xFCrich Bramble", 0, 0},         // kept as it is
        {"\xE2\x82\xAC \xC5\x92uvre", "\x80 \x8Cuvre", 0, 0},         // the 0x80..0x9F letters
        {"Zu\xCC\x88rich", "Z\xFCrich", 0, 0},                        // decomposed ü
        {"\xC5\x81ucja Wi\xC5\x9Bniewska", "Lucja Wisniewska", 2, 0}, // Ł, ś
        {"\xC5\xBC\xC3\xB3\xC5\x82w", "z\xF3lw", 2, 0},               // ż, ł; ó kept
        {"\xC5\x9D", "s", 1, 0},                                      // ŝ
        {"\xC7\x98", "\xFC", 1, 0},                                   // ǘ keeps the mark it can
        {"e\xCC\xA3\xCC\x82", "\xEA", 1, 0},                          // dot below goes, ^ joins
        {"u\xCC\x88\xCC\x81", "\xFC", 1, 0},                          // one mark joins, not two
        {"\xCC\x88"
         "a",
         "a", 1, 0},                    // a mark with no letter
        {"\xEF\xAC\x81n", "fin", 1, 0}, // a ligature
        {"a\xE2\x80\x90"
         "b\xE2\x80\xAF"
         "c",
         "a-b c", 2, 0}, // a hyphen, a narrow space
        {"a\xE2\x80\x8B"
         "b",
         "ab", 1, 0},                                                 // a zero-width space
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", 4, 0},           // Иван
        {"\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81", "Boris", 5, 0},  // Борис
        {"\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0", "Grisha", 5, 0}, // Гриша
        {"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", "Eleni", 5, 0},  // Ελένη, no é
        {"\xE7\x8E\x8B\xE4\xBC\x9F", "wang wei", 2, 0},               // 王伟
        {"Tom\xE7\x8E\x8B", "Tom wang", 1, 0},                        // 王 after a name
        {"\xE2\x91\xA0", "1", 1, 0},                                  // ①
        {"Bella \xF0\x9F\x90\xB9", "Bella ?", 0, 1},                  // an emoji
        {"\xC5\x81 \xD0\x98 \xF0\x9F\x90\xB9", "L I ?", 2, 1},        // Ł И 🐹
        {"\xE7\x8E\x8B\xF0\x9F\x90\xB9", "wang?", 1, 1},              // 王🐹, one run
        {"caf\xE9", "caf?", 0, 1},                                    // not UTF-8
        {"\xD0\x98\xFF", "I?", 1, 1},                                 // И, a stray byte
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
    // An emoji is one character of two UTF-16 units; an unpaired half is lost like bad UTF-8, and a
    // stand-in of the caller's.
    CLetterFit fit;
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0141\u00F3d\u017A \U0001F439 \xD800x\xDC00", &fit, '_'), "L\xF3"
                                                                                              "dz _ _x_");
    EXPECT_EQ(fit.nPlain, 2);
    EXPECT_EQ(fit.nLost, 3);
    // The counts add up over calls, so that one fit can stand for a whole value or record.
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D", &fit), "Ivan");
    EXPECT_EQ(fit.nPlain, 6);
    EXPECT_EQ(Utf16ToCp1252Plain(u"", &fit), "");
    EXPECT_EQ(fit.nLost, 3);
    // A text spelled before counts again, and with the same stand-in only.
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D \U0001F439", &fit), "Ivan ?");
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D \U0001F439", &fit), "Ivan ?");
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D \U0001F439", &fit, '_'), "Ivan _");
    EXPECT_EQ(fit.nPlain, 6 + 3 * 4);
    EXPECT_EQ(fit.nLost, 3 + 3);
}

TEST(PlainLetters, SpellingsFreedAtExitAreMadeAgainForALaterText)
{
    EXPECT_EQ(Utf8ToCp1252Plain("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"), "Ivan");
    FreeLatinSpellings();
    FreeLatinSpellings();
    EXPECT_EQ(Utf8ToCp1252Plain("\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81"), "Boris");
}

// Every character of the code page goes across as it is. Every other character of the basic plane is
// spelled in the code page's characters, or lost: the stand-in is written exactly where something was
// counted as lost, and a letter's spelling never holds a "?", which would read as a lost letter.
TEST(PlainLetters, EveryCharacterIsKeptSpelledOrLostAsCounted)
{
    constexpr char kStandIn = '\x1A';
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        const char16_t unit = char16_t(u);
        CLetterFit fit;
        const std::string spelled = Utf16ToCp1252Plain(std::u16string_view(&unit, 1), &fit, kStandIn);
        const bool standIn = spelled.find(kStandIn) != std::string::npos;
        unsigned char code;
        // The five controls whose codes the code page leaves unassigned are lost, not kept.
        if (UnicodeToCp1252(u, &code) && !IsUnassignedInCp1252(code)) {
            EXPECT_EQ(spelled, std::string(1, char(code))) << std::hex << unsigned(u);
            EXPECT_TRUE(fit.IsExact()) << std::hex << unsigned(u);
        } else if (fit.IsExact()) {
            // Another spelling of a character of the code page (U+212B, the Angstrom sign, is Å).
            EXPECT_EQ(spelled.size(), 1u) << std::hex << unsigned(u);
            EXPECT_FALSE(standIn) << std::hex << unsigned(u);
        } else {
            EXPECT_EQ(standIn, fit.nLost > 0) << std::hex << unsigned(u);
            if (u_isalpha(UChar32(u)) && fit.nLost == 0)
                EXPECT_EQ(spelled.find('?'), std::string::npos) << std::hex << unsigned(u);
        }
    }
}
