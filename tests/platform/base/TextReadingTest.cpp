// The reading of a text file the breeder chooses: UTF-16 by its byte order mark, or without it where its
// line ends and delimiters show it; UTF-8 for its byte order mark, or when its letters of more than one
// UTF-8 byte outnumber its stray bytes; else Windows-1252; the same whether the bytes come whole or block
// by block, a letter split between two blocks included. Whether the file is text at all. Then a text so
// read in the program's letters, stray control characters as stand-ins, with what changed counted, and
// the program's letters as such a file holds them.

#include "platform/base/TextReading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace std::string_literals;

namespace {

// The bytes of a text in UTF-16 of either byte order, without a mark.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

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
        // As many stray bytes as letters of several bytes: no sign of UTF-8.
        {"a UTF-8 letter and a Windows-1252 one", "Z\xC3\xBCrich Z\xFCrich", ETextReading::kWindows1252},
        {"a letter cut short by the end", "Z\xC3\xBCrich \xC3", ETextReading::kWindows1252},
        {"a continuation byte alone", "Z\xC3\xBCrich \xBC", ETextReading::kWindows1252},
        {"an overlong form", "Z\xC3\xBCrich \xC0\xAF", ETextReading::kWindows1252},
        {"a surrogate", "Z\xC3\xBCrich \xED\xA0\x80", ETextReading::kWindows1252},
        {"beyond U+10FFFF", "Z\xC3\xBCrich \xF4\x90\x80\x80", ETextReading::kWindows1252},
        {"more Windows-1252 letters than UTF-8 ones", "\xC3\xBC \xFC \xE9", ETextReading::kWindows1252},
        // Letters of several bytes that outnumber the stray bytes: UTF-8, two files joined.
        {"two UTF-8 letters and a stray byte", "Z\xC3\xBCrich Z\xC3\xBCrich \xFF", ETextReading::kUtf8},
        // Each byte of a letter cut short is a stray one.
        {"UTF-8 letters and a letter cut short by the end", "\xC3\xBC \xE2\x82\xAC \xC3\xA9 \xE2\x82",
         ETextReading::kUtf8},
        {"UTF-8 letters and a letter cut short by the next", "\xC3\xBC \xE2\x82\xAC \xC3\xA9 \xE2\x82x",
         ETextReading::kUtf8},
        {"as many bytes of a letter cut short", "\xC3\xBC \xE2\x82\xAC \xE2\x82x",
         ETextReading::kWindows1252},
        {"UTF-16, little endian", "\xFF\xFE\x41\x01u\0", ETextReading::kUtf16LittleEndian},
        {"UTF-16, big endian", "\xFE\xFF\x01\x41\0u", ETextReading::kUtf16BigEndian},
        {"the UTF-16 mark alone", "\xFF\xFE", ETextReading::kUtf16LittleEndian},
        {"half the UTF-16 mark", "\xFF", ETextReading::kWindows1252},
        {"the UTF-16 mark later on", "a\xFF\xFE", ETextReading::kWindows1252},
        // Without the mark, the zero bytes tell UTF-16 and its byte order.
        {"UTF-16 without the mark, little endian", "\x41\x01u\0c\0j\0a\0,\0Z\0\xFC\0r\0i\0c\0h\0\r\0\n\0"s,
         ETextReading::kUtf16LittleEndian},
        {"UTF-16 without the mark, big endian", "\x01\x41\0u\0c\0j\0a\0,\0Z\0\xFC\0r\0i\0c\0h\0\r\0\n"s,
         ETextReading::kUtf16BigEndian},
        // A stray byte among so few characters: no UTF-16 of a whole text.
        {"UTF-16 without the mark, of an odd length", "A\0d\0a\0\n"s, ETextReading::kWindows1252},
        // Text with one stray byte, a zero byte among them, is never read as UTF-16.
        {"one letter of UTF-16", "\0A"s, ETextReading::kWindows1252},
        {"Windows-1252 with a stray control character",
         "Zeus,\x01"
         "bella"s,
         ETextReading::kWindows1252},
        {"a field's line break", "max,satin\x0Bnote"s, ETextReading::kWindows1252},
        {"Windows-1252 with a few zero bytes", "Name,Notes\r\nAda\0,shy\0\r\nZ\xFCrich,\0\r\nBo\0,\r\n"s,
         ETextReading::kWindows1252},
        {"a value padded with zero bytes", "Ada\0\0\0\0\0\0\0,shy\r\nBo\0\0\0\0\0\0\0\0,\r\n"s,
         ETextReading::kWindows1252},
        {"UTF-8 with a zero byte", "Z\xC3\xBCrich\0"s, ETextReading::kUtf8},
        {"zero bytes alone", "\0\0\0\0"s, ETextReading::kWindows1252},
        {"zeros beside punctuation alone", "-\0-\0"s, ETextReading::kWindows1252},
        // Without the mark, line ends and delimiters beside their zero bytes tell UTF-16 of any script:
        // "Бора,Сніжний".
        {"Cyrillic UTF-16 without the mark, little endian",
         "\x11\x04\x3E\x04\x40\x04\x30\x04\x2C\x00\x21\x04\x3D\x04\x56\x04\x36\x04\x3D\x04\x38\x04\x39\x04"
         "\x0D\x00"
         "\x0A\x00"s,
         ETextReading::kUtf16LittleEndian},
        {"Cyrillic UTF-16 without the mark, big endian",
         "\x04\x11\x04\x3E\x04\x40\x04\x30\x00\x2C\x04\x21\x04\x3D\x04\x56\x04\x36\x04\x3D\x04\x38\x04\x39"
         "\x00\x0D"
         "\x00\x0A"s,
         ETextReading::kUtf16BigEndian},
        {"Chinese UTF-16 without the mark, little endian", Utf16Bytes(u"王伟,李娜\r\n张三,李四", false),
         ETextReading::kUtf16LittleEndian},
        {"Chinese UTF-16 without the mark, big endian", Utf16Bytes(u"王伟,李娜\r\n张三,李四", true),
         ETextReading::kUtf16BigEndian},
        {"Greek UTF-16 without the mark", Utf16Bytes(u"Ελένη;Νίκος\n", false),
         ETextReading::kUtf16LittleEndian},
        {"Thai UTF-16 without the mark", Utf16Bytes(u"สมชาย\tมะลิ\n", true), ETextReading::kUtf16BigEndian},
        {"Japanese UTF-16 without the mark", Utf16Bytes(u"さくら,タロウ,山田\n", false),
         ETextReading::kUtf16LittleEndian},
        // Nothing of the file shows UTF-16: no line end, no delimiter, no zero byte.
        {"one Cyrillic name in UTF-16 without a line end", "\x04\x11\x04\x3E\x04\x40\x04\x30",
         ETextReading::kWindows1252},
        // A file of UTF-8 joined to one of UTF-16: no one reading gives its text.
        {"UTF-16 whose last line is UTF-8",
         Utf16Bytes(u"Бора,Сніжний\r\n", false) +
             "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0,\xD0\x91\xD0\xB5\xD0\xBB\xD0\xBB\xD0\xB0",
         ETextReading::kUtf8},
        // No zero byte within the first 64 KiB: no line end or delimiter of UTF-16 there.
        {"UTF-16 whose first zero byte comes late",
         std::string(70000, '\x04') + Utf16Bytes(u"\u0411\u043E\u0440\u0430,\u0421\u043D\u0456\r\n", false),
         ETextReading::kWindows1252},
        // Zero bytes that pad values beside line ends make characters of many scripts.
        {"Windows-1252 whose zero bytes stand beside line ends",
         "Name,Notes\r\nAda\0,shy\0\r\nZ\xFCrich,\0\r\nBo\0,\0\r\nCal\0\0,\0\r\n"s,
         ETextReading::kWindows1252},
        // Control characters in text that UTF-16 would not make text of: the reading stays, and the
        // file is no text (HoldsText).
        {"Windows-1252 with a control character", "Name\x01,Notes\r\nAda,Z\xFCrich\r\n",
         ETextReading::kWindows1252},
        {"UTF-8 with a control character", "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB0\x01,Sam\n", ETextReading::kUtf8},
        {"control characters alone", "\x01\x02", ETextReading::kWindows1252},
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

// No short line of Latin text with a stray byte is ever taken for UTF-16, whatever that byte is.
TEST(TextReading, ShortLatinLinesAreNeverUtf16)
{
    std::mt19937 random(190);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ,;";
    for (int line = 0; line < 20000; ++line) {
        std::string bytes(4 + random() % 37, ' ');
        for (char& c : bytes)
            c = letters[random() % letters.size()];
        const unsigned char stray = random() % 33;
        bytes[random() % bytes.size()] = char(stray == 32 ? 0x7F : stray);
        const ETextReading reading = ChooseTextReading(bytes);
        ASSERT_TRUE(reading == ETextReading::kWindows1252) << bytes;
    }
}

// A file is text unless it holds stray control characters (no tab, line end, vertical tab or end mark)
// beyond one, or one in many characters: random bytes, a picture, a database.
TEST(TextReading, AFileIsTextUnlessItHoldsManyStrayControlCharacters)
{
    std::mt19937 random(4);
    std::string randomBytes(4096, '\0');
    for (char& c : randomBytes)
        c = char(random() % 256);
    const struct
    {
        const char* name;
        std::string bytes;
        bool text;
    } cases[] = {
        {"Windows-1252 with a page break and a zero byte", "Name\tNotes\f\r\nAda\0,Z\xFCrich\r\n"s, true},
        {"a field's line breaks", "Ada,first\vsecond\vthird\r\n"s, true},
        {"a DOS file's end mark after its text", "Ada,Z\xFCrich\r\n\x1A", true},
        {"end marks after UTF-8 text", "\xD0\x91\xD0\xBE,Sam\n\x1A\x1A", true},
        {"an end mark between two files",
         "Ada,shy\r\n\x1A"
         "Bo,bold\r\n",
         true},
        {"one stray escape", "Ada\x1B,shy\r\n", true},
        {"one DEL in UTF-8 text", "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB0\x7F,Sam\n", true},
        {"a control character past the first 64 KiB", std::string(70000, 'a') + "\x01\x02", true},
        {"UTF-16 with its mark and a control character", "\xFF\xFER\0e\0x\0\x01\0"s, true},
        {"a control character alone", "\x01", false},
        {"control characters among a few letters",
         "a\x01"
         "b\x02"
         "c\x03"
         "d",
         false},
        {"many control characters past the first 64 KiB", std::string(70000, 'a') + std::string(6000, '\x1B'),
         false},
        {"UTF-16 with its mark whose characters are controls", "\xFF\xFE\x01\0\x02\0\x03\0"s, false},
        {"Cyrillic UTF-16 without a mark, a line end or a delimiter", "\x04\x11\x04\x3E\x04\x40\x04\x30",
         false},
        {"random bytes", randomBytes, false},
        {"a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s + randomBytes, false},
    };
    for (const auto& c : cases) {
        CTextReadingCheck check;
        for (size_t at = 0; at < c.bytes.size(); at += 3)
            check.Add(std::string_view(c.bytes).substr(at, 3));
        EXPECT_EQ(c.text, check.HoldsText()) << c.name;
    }
}

TEST(TextReading, TheByteOrderMarkIsNoPartOfTheText)
{
    const struct
    {
        std::string bytes;
        size_t length;
    } cases[] = {
        {"\xEF\xBB\xBFZ\xC3\xBCrich", 3},
        {"Z\xC3\xBCrich", 0},
        {"\xFF\xFE\xFC\0", 2},
        {"\xFE\xFF\0\xFC", 2},
        {"Z\xFCrich", 0},
        {"Z\0\xFC\0"s, 0},
    };
    for (const auto& c : cases) {
        CTextReadingCheck check;
        check.Add(c.bytes);
        EXPECT_EQ(c.length, check.GetByteOrderMarkLength()) << c.bytes;
    }
}

TEST(TextReading, ProgramTextTurnsEachReadingIntoTheProgramsLetters)
{
    const struct
    {
        const char* name;
        std::string text;
        ETextReading reading;
        std::string stored;
        int plain;
        int lost;
    } cases[] = {
        {"Windows-1252 as it stands", "Z\xFCrich \xC3\xBC \x80\x9F", ETextReading::kWindows1252,
         "Z\xFCrich \xC3\xBC \x80\x9F", 0, 0},
        // In a DOS file these were letters; here they stand for none.
        {"the five codes Windows-1252 leaves unassigned", "M\x81ller \x8D\x8F\x90\x9D",
         ETextReading::kWindows1252, "M?ller ????", 0, 5},
        {"UTF-8", "Z\xC3\xBCrich \xC5\x81ucja \xD0\x91\xD0\xBE \xF0\x9F\x90\xB9", ETextReading::kUtf8,
         "Z\xFCrich Lucja Bo ?", 3, 1},
        {"a stray byte in UTF-8", "Z\xC3\xBCrich\xFF", ETextReading::kUtf8, "Z\xFCrich?", 0, 1},
        {"UTF-16, little endian", std::string("Z\0\xFC\0\x41\x01\x3D\xD8\x39\xDC", 10),
         ETextReading::kUtf16LittleEndian, "Z\xFCL?", 1, 1},
        {"UTF-16, big endian", std::string("\0Z\0\xFC\x01\x41\xD8\x3D\xDC\x39", 10),
         ETextReading::kUtf16BigEndian, "Z\xFCL?", 1, 1},
        {"UTF-16 with a lone surrogate and an odd byte", std::string("\x3D\xD8Z\0\x41", 5),
         ETextReading::kUtf16LittleEndian, "?Z?", 0, 2},
    };
    for (const auto& c : cases) {
        CLetterFit fit;
        EXPECT_EQ(c.stored, ProgramText(c.text, c.reading, &fit)) << c.name;
        EXPECT_EQ(c.plain, fit.nPlain) << c.name;
        EXPECT_EQ(c.lost, fit.nLost) << c.name;
    }
    EXPECT_EQ("M\xA1ller", ProgramText("M\x81ller", ETextReading::kWindows1252, nullptr, '\xA1'));
}

// No value holds a control character but tab and line ends: each other becomes the stand-in, counted
// lost, whatever the reading. The vertical tab stays for the field to take.
TEST(TextReading, ProgramTextHoldsNoStrayControlCharacter)
{
    const struct
    {
        const char* name;
        std::string text;
        ETextReading reading;
        std::string stored;
        int lost;
    } cases[] = {
        {"Windows-1252", "Rex\x01\x1B\x7F\t\r\n\f", ETextReading::kWindows1252, "Rex???\t\r\n?", 4},
        {"an end mark", "caf\xE9\x1A", ETextReading::kWindows1252, "caf\xE9?", 1},
        {"UTF-8, a C1 control among them", "R\xC3\xA9x\x01\xC2\x85", ETextReading::kUtf8, "R\xE9x??", 2},
        {"UTF-16", std::string("R\0\x01\0\x7F\0", 6), ETextReading::kUtf16LittleEndian, "R??", 2},
        {"a field's line break", "first\vsecond", ETextReading::kUtf8, "first\vsecond", 0},
    };
    for (const auto& c : cases) {
        CLetterFit fit;
        EXPECT_EQ(c.stored, ProgramText(c.text, c.reading, &fit)) << c.name;
        EXPECT_EQ(c.lost, fit.nLost) << c.name;
    }
    EXPECT_EQ("first\r\nsecond\r\n", WithFieldLineBreaks("first\vsecond\v", true));
    EXPECT_EQ("first second ", WithFieldLineBreaks("first\vsecond\v", false));
}

// The program's letters as a file of each reading holds them, and back unchanged.
TEST(TextReading, FileTextIsWhatProgramTextReadsBack)
{
    const std::string letters = "Ricciard\xEC\xAC\xAB\xA7\x80 \x9F";
    EXPECT_EQ("\xC2\xAC", FileText("\xAC", ETextReading::kUtf8));
    EXPECT_EQ(std::string("\xAC\0", 2), FileText("\xAC", ETextReading::kUtf16LittleEndian));
    EXPECT_EQ(std::string("\x20\xAC", 2), FileText("\x80", ETextReading::kUtf16BigEndian));
    for (const ETextReading reading : {ETextReading::kWindows1252, ETextReading::kUtf8,
                                       ETextReading::kUtf16LittleEndian, ETextReading::kUtf16BigEndian}) {
        CLetterFit fit;
        EXPECT_EQ(letters, ProgramText(FileText(letters, reading), reading, &fit)) << int(reading);
        EXPECT_TRUE(fit.IsExact()) << int(reading);
    }
}

// A character split between two blocks, a surrogate pair's halves included, comes out whole.
TEST(TextReading, UTF16IsDecodedBlockByBlock)
{
    const std::string bytes("\x41\x01u\0\x3D\xD8\x39\xDC!\0", 10);
    for (size_t size = 1; size <= 4; ++size) {
        CUtf16Decoder decoder(false);
        std::string utf8;
        for (size_t at = 0; at < bytes.size(); at += size)
            decoder.Add(std::string_view(bytes).substr(at, size), utf8);
        decoder.Finish(utf8);
        EXPECT_EQ("\xC5\x81u\xF0\x9F\x90\xB9!", utf8) << "blocks of " << size;
    }
    // What the end cuts short stands for one lost character each.
    CUtf16Decoder decoder(true);
    std::string utf8;
    decoder.Add(std::string("\0a\xD8\x3D\x01", 5), utf8);
    decoder.Finish(utf8);
    EXPECT_EQ("a\xEF\xBF\xBD\xEF\xBF\xBD", utf8);
}

} // namespace
