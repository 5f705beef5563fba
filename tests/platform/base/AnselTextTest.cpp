#include "platform/base/AnselText.h"

#include "platform/base/Codepage.h"
#include "tests/support/HexBytes.h"
#include "tests/support/NeededTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

std::string AnselAsUtf8(std::string_view text, CLetterFit* fit = nullptr)
{
    return Utf16ToUtf8(AnselToUtf16(text, fit));
}

std::string BytesInHex(const std::string& bytes)
{
    return Hex(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
}

} // namespace

// Each case: ANSEL bytes, the text in UTF-8, and how many marks were dropped for want of a letter.
TEST(AnselText, MarksJoinTheCharacterAfterThemAndTheSpecialLettersRead)
{
    const struct
    {
        const char* ansel;
        const char* utf8;
        int dropped;
    } cases[] = {
        // clang-format off
        {"M\xE8" "uller", "Müller", 0},                           // one character each
        {"Ren\xE2" "e", "René", 0},
        {"\xA1" "ucja \xB1\xE2" "od\xE2" "z", "Łucja łódź", 0},
        {"\xA2" "rsted \xB5\xB2", "Ørsted æø", 0},
        {"\xE2" "Emile \xE8" "U", "Émile Ü", 0},                  // marks on capitals
        {"Nguy\xF2\xE3" "en", "Nguyện", 0},                       // two marks on one letter
        {"\xE8\xE5" "u \xE5\xE8" "u", "ǖ ṻ", 0},                  // marks kept in their order
        {"\xE2\xA2", "Ǿ", 0},                                     // a mark on a special letter
        {"\xEB" "ts\xEC" "i", "t\u0361si", 0},                    // a tie over two letters, written once
        {"Ren\xE2", "Ren", 1},                                    // a mark with no letter after it
        {"a\xE2\xE8\nb\xE2\rc", "a\nb\rc", 3},                    // marks before a line break
        {"\xE2 x", " \u0301x", 0},                                // a mark on a blank stays with it
        {"Stra\xCF" "e \xC7 \xC8", "Straße ß €", 0},              // ß both ways, €
        {"\xAF\xFC\x80\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD", 0},      // unassigned, in the marks' columns too
        {"Plain 1-2 & ~", "Plain 1-2 & ~", 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        CLetterFit fit;
        EXPECT_EQ(AnselAsUtf8(c.ansel, &fit), c.utf8) << BytesInHex(c.ansel);
        EXPECT_EQ(fit.nPlain, c.dropped) << BytesInHex(c.ansel);
        EXPECT_EQ(fit.nLost, 0) << BytesInHex(c.ansel);
    }
}

// Every code of the upper half, alone and as a mark on "a", reads as the MARC-8 reader of another make
// (the Perl module MARC::Charset) reads its extended Latin set, but where GEDCOM's ANSEL differs.
TEST(AnselText, EveryCodeReadsAsAnotherMarc8ReaderReadsIt)
{
    REQUIRE_TOOL("perl");
    if (std::system("perl -MMARC::Charset -e 1 2>/dev/null") != 0)
        SKIP_OR_FAIL_IN_CI("the Perl module MARC::Charset is not installed (libmarc-charset-perl)");
    // Each line: the code in hex, a blank, what "code a" reads as, in UTF-8 written in hex (empty where
    // the module knows no character for the code).
    FILE* pipe = ::popen("perl -MMARC::Charset=marc8_to_utf8 -MUnicode::Normalize=NFC -MEncode=encode_utf8 "
                         "-e 'for my $b (0x80..0xFF) { my $s = marc8_to_utf8(chr($b) . \"a\"); "
                         "printf \"%02x %s\\n\", $b, unpack(\"H*\", encode_utf8(NFC($s))) }' 2>/dev/null",
                         "r");
    ASSERT_NE(pipe, nullptr);
    std::map<int, std::string> theirs;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        theirs[std::stoi(text.substr(0, 2), nullptr, 16)] = text.size() > 3 ? text.substr(3) : "";
    }
    EXPECT_EQ(::pclose(pipe), 0);
    ASSERT_EQ(theirs.size(), 128u);

    // Where the two differ: MARC's markers of a title's words not sorted on, which no GEDCOM file holds,
    // and GEDCOM's own codes, unassigned in MARC-8: the empty and the black box, and ß.
    const std::map<int, std::string> differences = {
        {0x88, "efbfbd61"}, {0x89, "efbfbd61"}, {0xBE, "e296a161"}, {0xBF, "e296a061"}, {0xCF, "c39f61"},
    };
    int assigned = 0;
    for (const auto& [code, read] : theirs) {
        const std::string ours = BytesInHex(AnselAsUtf8(std::string(1, char(code)) + "a"));
        const auto different = differences.find(code);
        if (different != differences.end())
            EXPECT_EQ(ours, different->second) << std::hex << code;
        else if (read.empty())
            EXPECT_EQ(ours, "efbfbd61") << std::hex << code;
        else
            EXPECT_EQ(ours, read) << std::hex << code;
        if (!read.empty()) ++assigned;
    }
    // The module read the set at all: its letters, marks and the two joiners.
    EXPECT_EQ(assigned, 69);
}

// A letter keeps kMaxMarksOnALetter of the marks before it; the rest are dropped and counted.
TEST(AnselText, ALetterKeepsABoundedNumberOfMarks)
{
    CLetterFit fit;
    EXPECT_EQ(AnselToUtf16(std::string(40, '\xE2') + "a", &fit), u"\u00E1" + std::u16string(15, u'\u0301'));
    EXPECT_EQ(fit.nPlain, 40 - kMaxMarksOnALetter);
    fit = {};
    EXPECT_EQ(AnselToUtf16(std::string(200000, '\xE2') + "a\xE8" + "b", &fit).size(), 18u);
    EXPECT_EQ(fit.nPlain, 200000 - kMaxMarksOnALetter);
}
