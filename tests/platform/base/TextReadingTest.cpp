// The reading of a text file the breeder chooses: UTF-8 for the byte order mark or valid UTF-8 holding a
// letter of more than one byte, else Windows-1252; the same whether the bytes come whole or block by
// block, a letter split between two blocks included.

#include "platform/base/TextReading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextReading, TheWholeFileDecides)
{
    const struct
    {
        const char* name;
        std::string bytes;
        ETextReading reading;
    } cases[] = {
        {"empty", "", ETextReading::kWindows1252},
        {"ASCII only", "Name,Notes\r\nAcorn,shy\r\n", ETextReading::kWindows1252},
        {"the byte order mark alone", "\xEF\xBB\xBF", ETextReading::kUtf8},
        {"the byte order mark before malformed bytes", "\xEF\xBB\xBFZ\xFCrich", ETextReading::kUtf8},
        {"a letter of two bytes", "Z\xC3\xBCrich", ETextReading::kUtf8},
        {"letters of three and four bytes", "\xE2\x82\xAC \xF0\x9F\x90\xB9", ETextReading::kUtf8},
        {"the replacement character written out", "a\xEF\xBF\xBD", ETextReading::kUtf8},
        {"Windows-1252 that also reads as UTF-8", "Caf\xC3\xA9", ETextReading::kUtf8},
        {"Windows-1252", "Z\xFCrich", ETextReading::kWindows1252},
        {"a UTF-8 letter and a Windows-1252 one", "Z\xC3\xBCrich Z\xFCrich", ETextReading::kWindows1252},
        {"a letter cut short by the end", "Z\xC3\xBCrich \xC3", ETextReading::kWindows1252},
        {"a continuation byte alone", "Z\xC3\xBCrich \xBC", ETextReading::kWindows1252},
        {"an overlong form", "Z\xC3\xBCrich \xC0\xAF", ETextReading::kWindows1252},
        {"a surrogate", "Z\xC3\xBCrich \xED\xA0\x80", ETextReading::kWindows1252},
        {"beyond U+10FFFF", "Z\xC3\xBCrich \xF4\x90\x80\x80", ETextReading::kWindows1252},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reading, ChooseTextReading(c.bytes)) << c.name;
        // Block by block, every letter split every way.
        for (size_t size = 1; size <= 3; ++size) {
            CTextReadingCheck check;
            for (size_t at = 0; at < c.bytes.size(); at += size)
                check.Add(std::string_view(c.bytes).substr(at, size));
            EXPECT_EQ(c.reading, check.GetReading()) << c.name << ", blocks of " << size;
        }
    }
}

TEST(TextReading, ProgramTextTurnsOnlyUTF8IntoTheProgramsLetters)
{
    CLetterFit fit;
    EXPECT_EQ("Z\xFCrich \xC3\xBC", ProgramText("Z\xFCrich \xC3\xBC", ETextReading::kWindows1252, &fit));
    EXPECT_TRUE(fit.IsExact());
    EXPECT_EQ("Z\xFCrich Lucja Bo ?",
              ProgramText("Z\xC3\xBCrich \xC5\x81ucja \xD0\x91\xD0\xBE \xF0\x9F\x90\xB9", ETextReading::kUtf8,
                          &fit));
    EXPECT_EQ(3, fit.nPlain);
    EXPECT_EQ(1, fit.nLost);
}

} // namespace
