/*
 * Checks how raw text becomes lines and then records of values, using GoogleTest. The first tests
 * drive the stream alone, over text held in memory and over temporary files; the later ones put a
 * record reader on top of it with a layout, which says how to cut, and a list of positions. Small
 * helpers build the layouts and drain a reader into nested vectors, so that a case is one text and
 * the records expected of it. Where the encoding matters, the stream is asked to choose its
 * reading before the first record is taken.
 */
#include "interchange/textimport/TextRecordReader.h"
#include "persist/TextStream.h"
#include "store/registers/ImportLayout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Records = std::vector<std::vector<std::string>>;

// Takes the stream by reference so that a test can call ChooseReading on it first; nothing here
// does so.
Records ReadAll(const CImportLayout& layout, const std::vector<CTextFieldPosition>& positions,
                CTextStream& stream)
{
    CTextRecordReader reader(layout, positions);
    reader.Open(stream);
    Records records;
    // One array serves all the records, so ReadRecord has to replace what the previous record left
    // in it.
    CStringArray values;
    while (reader.ReadRecord(values)) {
        records.emplace_back();
        for (INT_PTR n = 0; n < values.GetSize(); ++n)
            records.back().push_back(values[n].Str());
    }
    return records;
}

Records ReadText(const CImportLayout& layout, const std::vector<CTextFieldPosition>& positions,
                 const std::string& text)
{
    CTextStream stream{CString(text)};
    return ReadAll(layout, positions, stream);
}

// Sets neither the delimited flag nor the delimiter, so these tests also rely on a new layout
// being delimited by commas.
CImportLayout Delimited(BOOL header = FALSE, int quote = CImportLayout::kDoubleQuote)
{
    CImportLayout layout;
    layout.m_nQuote = quote;
    layout.m_bIgnoreHeader = header;
    return layout;
}

CImportLayout FixedWidth(BOOL header = FALSE)
{
    CImportLayout layout;
    layout.m_bDelimited = FALSE;
    layout.m_bIgnoreHeader = header;
    return layout;
}

// For delimited text only the number of positions counts here: each record is expected to have
// three values, whatever the line holds.
const std::vector<CTextFieldPosition> kThree(3);

TEST(TextStream, EveryKindOfLineEndIsOneLineFeed)
{
    CTextStream stream{CString("a\r\nb\nc\rd\r\r\ne")};
    std::vector<std::string> lines;
    CString line;
    while (stream.ReadLine(line))
        lines.push_back(line.Str());
    // After "d" the first carriage return ends that line, and the next one forms a single end with
    // its line feed, which gives exactly one empty line before "e".
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d", "", "e"}), lines);

    CTextStream chars{CString("x\r\ny\rz")};
    std::string read;
    for (int c = chars.Get(); c != CTextStream::kEnd; c = chars.Get())
        read += char(c);
    EXPECT_EQ("x\ny\nz", read);
}

// The end marks a DOS program wrote after a text are its end, in a text held as in a file.
TEST(TextStream, EndMarksAfterTheTextAreItsEnd)
{
    CTextStream stream{CString("a\r\nb\r\n\x1A\x1A")};
    stream.ChooseReading();
    EXPECT_TRUE(stream.HoldsText());
    std::vector<std::string> lines;
    CString line;
    while (stream.ReadLine(line))
        lines.push_back(line.Str());
    // The marks make no third line, neither an empty one nor one holding the marks.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), lines);
}

TEST(TextStream, ReadsAFileInBlocksAndLinesOfAnyLength)
{
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    // A carriage return and line feed split across the reading blocks, and a line of 200,000 characters.
    const std::string first(64 * 1024 - 1, 'a');
    const std::string second(200000, 'b');
    // The 65,535 letters of the first line put the carriage return at byte 65,536 and the line
    // feed just after it. Were the two taken apart there, an empty line would come before the
    // second.
    const std::string text = first + "\r\n" + second + "\nlast";
    fwrite(text.data(), 1, text.size(), file);
    // A file open for update must be repositioned between writing and reading.
    rewind(file);
    CTextStream stream(file);
    CString line;
    ASSERT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(first, line.Str());
    ASSERT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(second, line.Str());
    ASSERT_TRUE(stream.ReadLine(line));
    EXPECT_EQ("last", line.Str());
    EXPECT_FALSE(stream.ReadLine(line));
    // Reaching the end makes ReadLine return false, but is no failure.
    EXPECT_FALSE(stream.HasFailed());
    fclose(file);
}

// The bytes in a temporary file, read from its start.
FILE* TemporaryFile(const std::string& bytes)
{
    // Returns null when no file can be made, which callers assert on. The caller closes the file,
    // and closing deletes it.
    FILE* file = tmpfile();
    if (!file) return nullptr;
    fwrite(bytes.data(), 1, bytes.size(), file);
    rewind(file);
    return file;
}

// Writes the byte order mark and then each 16-bit unit in the order asked for. A character beyond
// U+FFFF is already two units in the view and needs no special case.
std::string Utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += char(bigEndian ? unit >> 8 : unit & 0xFF);
        bytes += char(bigEndian ? unit & 0xFF : unit >> 8);
    }
    return bytes;
}

// Spreadsheets save "Unicode Text" as UTF-16: it comes out in UTF-8, its mark passed over, its line ends
// as any other file's, a letter of two units split between the reading blocks whole.
TEST(TextStream, AUTF16FileComesOutInUTF8)
{
    const std::u16string filler(32 * 1024 - 2, u'a');
    const std::u16string text = u"\u0141ucja\tZ\u00FCrich\r\n" + filler + u"\U0001F439\r\nlast";
    for (const bool bigEndian : {false, true}) {
        FILE* file = TemporaryFile(Utf16(text, bigEndian));
        ASSERT_NE(file, nullptr);
        CTextStream stream(file);
        EXPECT_EQ(ETextReading::kUtf8, stream.ChooseReading());
        std::vector<std::string> lines;
        CString line;
        while (stream.ReadLine(line))
            lines.push_back(line.Str());
        const std::string fillerUtf8(filler.size(), 'a');
        EXPECT_EQ((std::vector<std::string>{"\xC5\x81ucja\tZ\xC3\xBCrich", fillerUtf8 + "\xF0\x9F\x90\xB9",
                                            "last"}),
                  lines)
            << bigEndian;
        EXPECT_FALSE(stream.HasFailed());
        fclose(file);
    }
    // Text held in memory is recognised by its mark too. It is passed as a std::string because
    // every second byte of these letters is zero, save in the mark.
    CTextStream clipboard{CString(Utf16(u"Z\u00FCrich", false))};
    EXPECT_EQ(ETextReading::kUtf8, clipboard.ChooseReading());
    CString line;
    ASSERT_TRUE(clipboard.ReadLine(line));
    EXPECT_EQ("Z\xC3\xBCrich", line.Str());
}

TEST(TextStream, TakeIfNextReadsOnIntoTheNextBlockAndLeavesWhatDiffers)
{
    const std::string first(64 * 1024 - 1, 'a');
    FILE* file = TemporaryFile(first + "\xC2\xAC" + "xyz");
    ASSERT_NE(file, nullptr);
    CTextStream stream(file);
    for (size_t n = 0; n < first.size(); ++n)
        stream.Get();
    // Get gives the byte as a positive number, and this one is byte 65,536, so the comparisons
    // that follow start in the next 64 KB.
    EXPECT_EQ(0xC2, stream.Get());
    EXPECT_FALSE(stream.TakeIfNext("\xABx"));
    EXPECT_TRUE(stream.TakeIfNext("\xACx"));
    // Only "yz" is left, so a longer string fails at the end of the text and must leave both
    // letters for the next call.
    EXPECT_FALSE(stream.TakeIfNext("yzz"));
    EXPECT_TRUE(stream.TakeIfNext("yz"));
    EXPECT_EQ(CTextStream::kEnd, stream.Get());
    fclose(file);
}

// A position is a column counted from 1 and a width. Columns 4 to 8 of "ABCDE" give "DE", a start
// beyond the line gives an empty value, and a tab fills one column like any other character.
TEST(FixedWidthReader, ValuesAreCutAtTheirColumnsAndTrimmed)
{
    struct Case
    {
        const char* line;
        CTextFieldPosition position;
        const char* value;
    } cases[] = {
        {"ABCDE", {4, 5}, "DE"}, {"ABC", {5, 1}, ""},      {"  x  ", {1, 5}, "x"},
        {"ABC", {3, 1}, "C"},    {"A\tB", {1, 3}, "A\tB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((Records{{c.value}}), ReadText(FixedWidth(), {c.position}, c.line)) << c.line;
}

TEST(FixedWidthReader, HeaderIsTheFirstLineEvenWhenEmptyAndEmptyLinesAreNoRecords)
{
    // A line of blanks is a record of empty values.
    EXPECT_EQ((Records{{"b"}, {""}}), ReadText(FixedWidth(TRUE), {{1, 1}}, "\nb\n\n \n"));
    EXPECT_EQ((Records{{"a"}, {"b"}}), ReadText(FixedWidth(FALSE), {{1, 1}}, "a\r\n\r\nb"));
}

TEST(FixedWidthReader, LongLinesAreOneRecordAndTheirRestIgnored)
{
    // "TAIL" starts at column 2047, after 2046 letters. The positions are listed out of column
    // order, and the values follow the list, not the columns.
    const std::string line = std::string(2046, 'x') + "TAIL" + std::string(1000, 'y');
    const Records records = ReadText(FixedWidth(), {{2047, 4}, {1, 1}}, line + "\nz\n");
    EXPECT_EQ((Records{{"TAIL", "x"}, {"", "z"}}), records);
}

// A quote may open in the middle of a value: ab"c,d"e gives abc,de. Missing values come out empty
// and surplus ones are dropped, a quote never closed runs to the end of the text, and zero bytes
// vanish, so a line holding just one is no record.
TEST(DelimitedReader, QuotesHoldDelimitersLineEndsAndDoubledQuotes)
{
    struct Case
    {
        std::string text;
        Records records;
    } cases[] = {
        {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"ab\"c,d\"e,f", {{"abc,de", "f", ""}}},
        {"\"x\ny\",z\nnext", {{"x\ny", "z", ""}, {"next", "", ""}}},
        {"\"x\r\ny\",z", {{"x\ny", "z", ""}}},
        {"\"a\"\"b\",\"\"\"\",\"\"", {{"a\"b", "\"", ""}}},
        {",a", {{"", "a", ""}}},
        {"a,b,c,d,e", {{"a", "b", "c"}}},
        {"  a , b \r\n\r\n   \n\tc", {{"a", "b", ""}, {"c", "", ""}}},
        {"\"open,ended\nstill", {{"open,ended\nstill", "", ""}}},
        {"\xe9t\xe9,x", {{"\xe9t\xe9", "x", ""}}},
        {"a\0b,c\n\0\nd"s, {{"ab", "c", ""}, {"d", "", ""}}},
        {"\n\r\n\r", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.records, ReadText(Delimited(), kThree, c.text)) << c.text;
}

TEST(DelimitedReader, TabsAndOtherDelimitersAndQuotes)
{
    CImportLayout tabs = Delimited(FALSE, CImportLayout::kNoQuote);
    tabs.m_nDelimiter = CImportLayout::kTab;
    // A leading tab is skipped like the blanks before a record. Without a quotation character of its
    // own the layout reads a value that begins with a double quote as quoted; elsewhere a double quote
    // is a character of the value.
    EXPECT_EQ((Records{{"a", "b\tc", "say \"hi\""}}), ReadText(tabs, kThree, "\ta\t\"b\tc\"\tsay \"hi\""));
    // A doubled quote within such a value still stands for one.
    EXPECT_EQ((Records{{"x\"y", "", ""}}), ReadText(tabs, kThree, "\"x\"\"y\""));

    CImportLayout other = Delimited(FALSE, CImportLayout::kOtherQuote);
    other.m_nDelimiter = CImportLayout::kOtherDelimiter;
    other.m_strDelimiter = ";";
    other.m_strQuote = "'";
    // With the semicolon as delimiter, the comma is an ordinary character.
    EXPECT_EQ((Records{{"a,b", "c;d", "it's"}}), ReadText(other, kThree, "a,b;'c;d';'it''s'"));
}

// A delimiter and a quotation character above 127 take two bytes in UTF-8, and "\xEC" (ì) shares a byte
// with "\xAC" (¬), "\xAB" («) the first byte of "\xAC": each is found only whole.
TEST(DelimitedReader, ADelimiterOfSeveralBytesIsFoundOnlyWhole)
{
    // The layout gives each mark as one byte, while UTF-8 text holds it as two, so the reader has
    // to look for the form the stream's text uses. In UTF-8, ì is C3 AC and ¬ is C2 AC; matching
    // AC alone would cut the name in two.
    CImportLayout layout = Delimited(TRUE, CImportLayout::kOtherQuote);
    layout.m_nDelimiter = CImportLayout::kOtherDelimiter;
    layout.m_strDelimiter = "\xAC";
    layout.m_strQuote = "\xAB";
    const struct
    {
        const char* name;
        std::string text;
        Records records;
    } cases[] = {
        {"Windows-1252",
         "Name\xACNotes\nRicciard\xEC\xACHazel note\xAC\xAB\xAC and \xAB\xAB\xAB\n",
         {{"Ricciard\xEC", "Hazel note", "\xAC and \xAB"}}},
        {"UTF-8",
         "Name\xC2\xACNotes\nRicciard\xC3\xAC\xC2\xACHazel note\xC2\xAC\xC2\xAB\xC2\xAC and "
         "\xC2\xAB\xC2\xAB\xC2\xAB\n",
         {{"Ricciard\xC3\xAC", "Hazel note", "\xC2\xAC and \xC2\xAB"}}},
        {"UTF-8, a record that begins with the delimiter",
         "\xC2\xA7\n\xC2\xAC\xC2\xA1x\xC2\xAC\xC2\xAC",
         {{"", "\xC2\xA1x", ""}}},
    };
    for (const auto& c : cases) {
        CTextStream stream{CString(c.text)};
        // Has to come before the reader is opened, since the form of the delimiter depends on it.
        stream.ChooseReading();
        EXPECT_EQ(c.records, ReadAll(layout, kThree, stream)) << c.name;
    }
    // The header is kept with the delimiter as the file writes it.
    CTextStream stream{CString("Name\xC2\xACNotes\n")};
    stream.ChooseReading();
    CTextRecordReader reader(layout, kThree);
    reader.Open(stream);
    CStringArray values;
    EXPECT_FALSE(reader.ReadRecord(values));
    EXPECT_EQ("Name\xC2\xACNotes", reader.GetSkippedHeader().Str());
}

TEST(DelimitedReader, HeaderRecordIsSkippedAndMayHoldQuotedLineEnds)
{
    // The header is skipped as a record, not as a line; otherwise the rest of the quoted name,
    // from "first" on, would come out as data.
    EXPECT_EQ((Records{{"1", "2", ""}}), ReadText(Delimited(TRUE), kThree, "\"Name\nfirst\",Sex\n1,2\n"));
    EXPECT_EQ((Records{}), ReadText(Delimited(TRUE), kThree, "Name,Sex\r\n"));
}

} // namespace
