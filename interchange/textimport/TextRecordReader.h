#pragma once
// CTextRecordReader: the records of a text file or of clipboard text, read through an import layout
// into one text per layout field, in the layout's order.
//
// Fixed width: each non-empty line is a record and each field's value is the part of the line at its
// column and width, counted in characters (a letter of a UTF-8 file takes one column, however many bytes
// it takes). Delimited: values are separated by the layout's delimiter; the quotation character
// turns quoting on and off wherever it stands, and inside quotes delimiters and line ends belong to the
// value and a doubled quotation character stands for one; a layout without a quotation character
// still reads a value that begins with a double quote as quoted. So comma-separated files, the
// delimited export's among them, read back as they were written. In a UTF-8 file a delimiter or
// quotation character that takes more than one byte ("¬", "«") is found only whole, never in the bytes
// of another letter. Either way a header line or record is
// skipped when the layout says so, and every value is trimmed of white space. The values come in the
// file's reading, as the stream gives it: the source turns them into the program's letters.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <string>
#include <vector>

class CImportLayout;
class CTextStream;

// Where one field's value lies in a fixed-width line: its first column (1 for the first character) and
// its width.
struct CTextFieldPosition
{
    int m_nColumn = 1;
    int m_nWidth = 1;
};

class CTextRecordReader
{
public:
    // The layout's settings are copied; the positions matter only to a fixed-width layout, their count
    // is the number of values of every record.
    CTextRecordReader(const CImportLayout& layout, std::vector<CTextFieldPosition> positions);

    // Starts on a source whose reading is chosen (CTextStream::ChooseReading) or left Windows-1252: its
    // first line or record is the header when the layout has one.
    void Open(CTextStream& stream);
    // Replaces `values` by the next record's: TRUE with one value per field; FALSE, `values` emptied,
    // when no record is left.
    BOOL ReadRecord(CStringArray& values);
    // The line skipped as the header, once read: a delimited header's values joined by the delimiter.
    // Empty when none was skipped, or the line was empty.
    const CString& GetSkippedHeader() const { return m_strSkippedHeader; }

private:
    // Stands for no delimiter or quotation character: no character read is ever this.
    static constexpr int kNoCharacter = -2;

    // A delimiter or quotation character as the bytes of the stream's reading hold it: one byte, or the
    // bytes of its UTF-8 form; none when empty.
    struct CTextMark
    {
        std::string m_bytes;

        int First() const { return m_bytes.empty() ? kNoCharacter : int(BYTE(m_bytes[0])); }
    };

    BOOL ReadFixedWidthRecord(CStringArray& values);
    BOOL ReadDelimitedRecord(CStringArray& values);
    // The raw values of the next delimited record, whatever their number, into the first m_nRawCount
    // texts of m_raw; FALSE at the end of the data.
    BOOL ReadDelimitedValues();
    // The next text of m_raw, emptied; the texts keep their buffers from record to record.
    std::string& NextRawValue();
    // Keeps the raw values just read as the skipped header line.
    void KeepSkippedHeader();
    // Whether `c`, just read, begins the mark; its further bytes, when they follow, are then read too.
    BOOL IsMark(int c, const CTextMark& mark) const;

    CTextStream* m_pStream = nullptr;
    // Where each character of a UTF-8 line starts, and where the line ends.
    std::vector<size_t> m_characterStarts;
    BOOL m_bDelimited;
    BOOL m_bIgnoreHeader;
    // The layout's characters, 0 for none.
    char m_cDelimiter;
    char m_cQuote;
    // The same as the stream holds them, and the double quote that begins a quoted value when the
    // layout has no quotation character.
    CTextMark m_delimiter;
    CTextMark m_quote;
    CTextMark m_csvQuote{"\""};
    std::vector<CTextFieldPosition> m_positions;
    BOOL m_bFirstRecord = TRUE;
    CString m_strSkippedHeader;
    CString m_line;
    std::vector<std::string> m_raw;
    size_t m_nRawCount = 0;
    // The bytes that end a run of ordinary characters outside and inside quotes.
    bool m_plainStops[256] = {};
    bool m_quotedStops[256] = {};
};
