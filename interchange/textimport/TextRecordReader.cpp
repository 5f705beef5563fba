#include "interchange/textimport/TextRecordReader.h"

#include "persist/TextStream.h"
#include "store/registers/ImportLayout.h"

#include <utility>

namespace {

constexpr char kWhiteSpace[] = " \t\n\v\f\r";

// A value as a record gets it: trimmed of white space at both ends.
CString TrimmedValue(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return CString();
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return CString(text.substr(first, last - first + 1));
}

// Blanks and control characters before a record are passed over; every other character, letters
// above 127 included, begins the record.
bool IsSkippedBeforeRecord(int c)
{
    return c < 33 || c == 127;
}

} // namespace

CTextRecordReader::CTextRecordReader(const CImportLayout& layout, std::vector<CTextFieldPosition> positions)
    : m_bDelimited(layout.m_bDelimited != FALSE), m_bIgnoreHeader(layout.m_bIgnoreHeader != FALSE),
      m_cDelimiter(BYTE(layout.GetDelimiterChar())), m_cQuote(BYTE(layout.GetQuoteChar())),
      m_positions(std::move(positions))
{
    // An empty delimiter or quotation character stands for none; no character read matches it.
    if (m_cDelimiter == 0) m_cDelimiter = kNoCharacter;
    if (m_cQuote == 0) m_cQuote = kNoCharacter;
}

void CTextRecordReader::Open(CTextStream& stream)
{
    m_pStream = &stream;
    m_bFirstRecord = TRUE;
}

BOOL CTextRecordReader::ReadRecord(CStringArray& values)
{
    values.RemoveAll();
    if (!m_pStream) return FALSE;
    return m_bDelimited ? ReadDelimitedRecord(values) : ReadFixedWidthRecord(values);
}

BOOL CTextRecordReader::ReadFixedWidthRecord(CStringArray& values)
{
    for (;;) {
        if (!m_pStream->ReadLine(m_line)) return FALSE;
        if (m_bFirstRecord) {
            m_bFirstRecord = FALSE;
            if (m_bIgnoreHeader) continue; // the header, even when empty
        }
        if (!m_line.IsEmpty()) break;
    }
    // A NUL byte stands where a character was, so that the columns after it keep their places.
    std::string line = m_line.Str();
    for (char& c : line)
        if (c == '\0') c = ' ';
    const std::string_view text(line);
    for (const CTextFieldPosition& position : m_positions) {
        const size_t start = size_t(position.m_nColumn > 0 ? position.m_nColumn - 1 : 0);
        if (start >= text.size() || position.m_nWidth <= 0)
            values.Add(CString());
        else
            values.Add(TrimmedValue(text.substr(start, size_t(position.m_nWidth))));
    }
    return TRUE;
}

BOOL CTextRecordReader::ReadDelimitedRecord(CStringArray& values)
{
    for (;;) {
        if (!ReadDelimitedValues(m_raw)) return FALSE;
        if (m_bFirstRecord) {
            m_bFirstRecord = FALSE;
            if (m_bIgnoreHeader) continue;
        }
        break;
    }
    for (size_t n = 0; n < m_positions.size(); ++n)
        values.Add(n < m_raw.size() ? TrimmedValue(m_raw[n]) : CString());
    return TRUE;
}

BOOL CTextRecordReader::ReadDelimitedValues(std::vector<std::string>& values)
{
    values.clear();
    CTextStream& stream = *m_pStream;
    int c = stream.Get();
    while (c != CTextStream::kEnd && IsSkippedBeforeRecord(c))
        c = stream.Get();
    if (c == CTextStream::kEnd) return FALSE;
    std::string value;
    BOOL quoting = FALSE;
    // Without a quotation character of its own the layout still reads a value that begins with a
    // double quote as quoted, as comma-separated files quote a value holding the delimiter, a quote or
    // a line break.
    const BOOL csvQuotes = m_cQuote == kNoCharacter;
    int quote = m_cQuote;
    BOOL atValueStart = TRUE;
    for (; c != CTextStream::kEnd; c = stream.Get()) {
        if (c == 0) continue; // a NUL byte has no place in a value
        if (quoting) {
            if (c != quote)
                value += char(c);
            else if (stream.Peek() == quote)
                value += char(stream.Get()); // a doubled quotation character is one
            else
                quoting = FALSE;
        } else if (c == '\n') {
            break;
        } else if (c == m_cDelimiter) {
            values.push_back(std::move(value));
            value.clear();
            atValueStart = TRUE;
            continue;
        } else if (c == m_cQuote || (csvQuotes && atValueStart && c == '"')) {
            quoting = TRUE;
            quote = c;
        } else {
            value += char(c);
        }
        atValueStart = FALSE;
    }
    values.push_back(std::move(value));
    return TRUE;
}
