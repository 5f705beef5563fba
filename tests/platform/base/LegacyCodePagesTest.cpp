/*
 * Checks the conversion of two legacy code pages to UTF-16, with results compared as UTF-8. A
 * short table covers chosen letters and control codes, and a second test compares all 128 upper
 * bytes with what Perl prints for them.
 */
#include "platform/base/LegacyCodePages.h"
#include "tests/support/NeededTools.h"

#include "platform/base/Codepage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

TEST(LegacyCodePages, LettersOfEachPageRead)
{
    const struct
    {
        ELegacyCodePage page;
        // A literal is split where the next character is a hex digit: "\x7F" "A" unsplit would
        // read as one longer escape.
        const char* bytes;
        const char* utf8;
    } cases[] = {
        // clang-format off
        {ELegacyCodePage::kIbmPc437, "M\x81" "ller Ren\x82 \x99\xE1", "Müller René Öß"},
        // The ASCII half as ASCII, control codes included.
        {ELegacyCodePage::kIbmPc437, "\x1A\x1C\x7F" "A", "\x1A\x1C\x7F" "A"},
        {ELegacyCodePage::kMacRoman, "M\x9F" "ller Ren\x8E \xAF\xDB", "Müller René Ø€"},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16ToUtf8(LegacyCodePageToUtf16(c.bytes, c.page)), c.utf8) << c.utf8;
}

// Every byte of the upper half reads as Perl's Encode reads the same code page.
TEST(LegacyCodePages, EveryByteReadsAsAnotherConverterReadsIt)
{
    REQUIRE_TOOL("perl");
    for (const auto& [page, name] : {std::pair{ELegacyCodePage::kIbmPc437, "cp437"},
                                     std::pair{ELegacyCodePage::kMacRoman, "MacRoman"}}) {
        const std::string command = std::string("perl -MEncode -e 'binmode STDOUT, \":encoding(UTF-8)\"; "
                                                "print decode(\"") +
                                    name + "\", join(\"\", map { chr } 0x80..0xFF))'";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string theirs;
        char block[512];
        // A block may end inside a multi-byte character; appending the raw bytes joins it again.
        while (const size_t read = std::fread(block, 1, sizeof block, pipe))
            theirs.append(block, read);
        // A non-zero status means Perl itself failed, which tells that apart from a real
        // difference in the text.
        EXPECT_EQ(::pclose(pipe), 0) << name;

        std::string upperHalf;
        // The counter is an int because a char could not hold a value above 0xFF to end the loop.
        for (int code = 0x80; code <= 0xFF; ++code)
            upperHalf += char(code);
        EXPECT_EQ(Utf16ToUtf8(LegacyCodePageToUtf16(upperHalf, page)), theirs) << name;
    }
}
