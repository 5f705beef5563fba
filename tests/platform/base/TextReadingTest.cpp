// The reading of a text file the breeder chooses: UTF-16 by its byte order mark; UTF-8 for its byte order
// mark, or when its letters of more than one UTF-8 byte outnumber its stray bytes; else Windows-1252; the
// same whether the bytes come whole or block by block, a letter split between two blocks included. Then
// a text so read in the program's letters, with what changed counted, and the program's letters as such
// a file holds them.

#include "platform/base/TextReading.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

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
        {"UTF-16 without the mark, of an odd length", "A\0d\0a\0\n"s, ETextReading::kUtf16LittleEndian},
        {"one letter of UTF-16", "\0A"s, ETextReading::kUtf16BigEndian},
        {"Windows-1252 with a few zero bytes", "Name,Notes\r\nAda\0,shy\0\r\nZ\xFCrich,\0\r\nBo\0,\r\n"s,
         ETextReading::kWindows1252},
        {"a value padded with zero bytes", "Ada\0\0\0\0\0\0\0,shy\r\nBo\0\0\0\0\0\0\0\0,\r\n"s,
         ETextReading::kWindows1252},
        {"UTF-8 with a zero byte", "Z\xC3\xBCrich\0"s, ETextReading::kUtf8},
        {"zero bytes alone", "\0\0\0\0"s, ETextReading::kWindows1252},
        {"zeros beside punctuation alone", "-\0-\0"s, ETextReading::kWindows1252},
        // Without the mark and with too few zero bytes, the control characters another reading would
        // give tell UTF-16: "Бора,Сніжний".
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
        {"one Cyrillic name in UTF-16 without a line end", "\x04\x11\x04\x3E\x04\x40\x04\x30",
         ETextReading::kUtf16BigEndian},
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

// A file holds text unless every reading would give it control characters; a tab, a line end, a page
// break and a zero byte are no such characters.
TEST(TextReading, AFileOfControlCharactersIsNoText)
{
    const struct
    {
        const char* name;
        std::string bytes;
        bool text;
        size_t endMarks = 0;
    } cases[] = {
        {"Windows-1252", "Name\tNotes\f\r\nAda\0,Z\xFCrich\r\n"s, true},
        {"a DOS file's end mark after its text", "Ada,Z\xFCrich\r\n\x1A", true, 1},
        {"end marks after UTF-8 text", "\xD0\x91\xD0\xBE,Sam\n\x1A\x1A", true, 2},
        {"an end mark before more text", "Ada\x1A,shy\r\n", false},
        {"Cyrillic UTF-16 without the mark", "\x04\x11\x04\x3E\x04\x40\x04\x30", true},
        {"UTF-16 with its mark", "\xFF\xFE\x01\x00"s, true},
        {"Windows-1252 with a control character", "Ada\x1B,shy\r\n", false},
        {"UTF-8 with a control character", "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB0\x01,Sam\n", false},
        {"a control character past the first 64 KiB", std::string(70000, 'a') + "\x7F", false},
        {"UTF-16 without the mark that reads as unassigned characters", "\x04\x11\x04\x3E\x0A\x00", false},
        {"one control character", "\x01", false},
    };
    for (const auto& c : cases) {
        CTextReadingCheck check;
        for (size_t at = 0; at < c.bytes.size(); at += 3)
            check.Add(std::string_view(c.bytes).substr(at, 3));
        EXPECT_EQ(c.text, check.HoldsText()) << c.name;
        EXPECT_EQ(c.endMarks, check.GetEndMarkLength()) << c.name;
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
