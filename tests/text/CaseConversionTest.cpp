/*
 * Checks a case conversion kind as its code letter and name, as parsed back from that letter, and
 * as applied to a text. A kind outside the known range acts as no conversion.
 */
#include "text/CaseConversion.h"

#include <gtest/gtest.h>

TEST(CaseConversion, CodesAndNames)
{
    const struct
    {
        int kind;
        const char* code;
        const char* name;
    } cases[] = {
        {0, "n", ""},
        {1, "u", "make UPPER CASE"},
        {2, "l", "make lower case"},
        {3, "s", "make Sentence case."},
        {4, "t", "make Title Case"},
        {5, "o", "tOGGLE cASE"},
        {9, "n", ""},
        {-1, "n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CaseConversionCode(c.kind), c.code);
        EXPECT_STREQ(CaseConversionName(c.kind), c.name);
    }
}

TEST(CaseConversion, ParsesOneCodeLetterInAnyCase)
{
    CaseConversionKind kind = 0;
    EXPECT_TRUE(ParseCaseConversionCode("U", kind));
    EXPECT_EQ(kind, CaseConversionUpper);
    EXPECT_TRUE(ParseCaseConversionCode("o", kind));
    EXPECT_EQ(kind, CaseConversionToggle);
    // The kind still holds toggle from the last good parse, so each refused text, null included,
    // must leave it untouched.
    for (const char* bad : {"up", "", "x", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(ParseCaseConversionCode(bad, kind));
        EXPECT_EQ(kind, CaseConversionToggle);
    }
}

TEST(CaseConversion, ConvertsByKind)
{
    // Sentence case raises the text's first character alone and lowers the rest: the full stop in
    // "hELLO. wORLD" starts no new sentence, and a leading digit or blank uses up the place, so "
    // Two" becomes " two". Title case raises a letter after a blank, but the one after the
    // apostrophe stays small.
    const struct
    {
        const char* text;
        int kind;
        const char* result;
    } cases[] = {
        {"\xE9lan Vital \xFF", CaseConversionUpper, "\xC9LAN VITAL \x9F"},
        {"\xC9LAN \x8A\xD7", CaseConversionLower, "\xE9lan \x9A\xD7"}, // × is no letter
        {"hELLO. wORLD", CaseConversionSentence, "Hello. world"},
        {"\xE9lan VITAL", CaseConversionSentence, "\xC9lan vital"},
        {"1ST place", CaseConversionSentence, "1st place"},
        {" Two", CaseConversionSentence, " two"},
        {"st. john's wood", CaseConversionTitle, "St. John's Wood"},
        {"Abc1", CaseConversionToggle, "aBC1"},
        {"AbC", CaseConversionNone, "AbC"},
        {"AbC", 7, "AbC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyCaseConversion(c.text, c.kind), c.result) << c.text << " " << c.kind;
}
