/*
 * Checks character classes and case mapping for single-byte Western text, with codes passed both
 * as ints from 0 to 255 and as plain chars.
 */
#include "text/AnsiChars.h"

#include <gtest/gtest.h>

TEST(AnsiChars, DigitsAndWhiteSpaceAreAsciiOnly)
{
    // Each byte value is tried, so a code wrongly accepted shows as surely as one wrongly refused.
    // Codes 9 to 13 are tab to carriage return.
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(bool(IsAnsiDigit(code)), code >= '0' && code <= '9') << code;
        EXPECT_EQ(bool(IsAnsiSpace(code)), code == ' ' || (code >= 9 && code <= 13)) << code;
    }
    // A char above 127 arrives negative: the superscript two and the no-break space.
    EXPECT_FALSE(IsAnsiDigit(char(0xB2)));
    EXPECT_FALSE(IsAnsiSpace(char(0xA0)));
}

TEST(AnsiChars, CasePairsReachBeyondAscii)
{
    // No single offset converts all of these: most pairs lie 0x20 apart, those from 0x8A to 0x8E
    // only 0x10, and 0x9F with 0xFF 0x60.
    const struct
    {
        int upper;
        int lower;
    } pairs[] = {
        {'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xDE, 0xFE},
        {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF},
    };
    for (const auto& pair : pairs) {
        EXPECT_EQ(AnsiToLower(pair.upper), pair.lower) << pair.upper;
        EXPECT_EQ(AnsiToUpper(pair.lower), pair.upper) << pair.lower;
        EXPECT_TRUE(IsAnsiUpper(pair.upper) && !IsAnsiLower(pair.upper)) << pair.upper;
        EXPECT_TRUE(IsAnsiLower(pair.lower) && !IsAnsiUpper(pair.lower)) << pair.lower;
        EXPECT_TRUE(IsAnsiUpper(char(pair.upper))) << pair.upper; // as a signed char too
    }
}

TEST(AnsiChars, LettersWithoutPartnerAreSmallAndSignsHaveNoCase)
{
    for (int code : {0xDF, 0xB5, 0xAA, 0xBA, 0x83}) { // ß µ ª º ƒ
        EXPECT_TRUE(IsAnsiLower(code)) << code;
        EXPECT_FALSE(IsAnsiUpper(code)) << code;
        EXPECT_EQ(AnsiToUpper(code), code) << code;
    }
    // 0xD7 and 0xF7 sit inside the two runs of accented letters and 0x20 apart like a case pair,
    // so a plain range test would wrongly convert them.
    for (int code : {0xD7, 0xF7, int('1'), int(' '), 0xA0, 0x80}) { // × ÷ digit blank no-break space €
        EXPECT_FALSE(IsAnsiLetter(code) || IsAnsiUpper(code) || IsAnsiLower(code)) << code;
        EXPECT_EQ(AnsiToLower(code), code) << code;
        EXPECT_EQ(AnsiToUpper(code), code) << code;
    }
}
