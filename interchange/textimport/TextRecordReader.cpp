#include "interchange/textimport/TextRecordReader.h"

#include "persist/TextStream.h"
#include "platform/base/Codepage.h"
#include "store/registers/ImportLayout.h"

#include <algorithm>
#include <utility>

namespace {

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A value as a record gets it: trimmed of white space at both ends.
CString TrimmedValue(std::string_view text)
{
    size_t first = 0;
    size_t end = text.size();
    while (first < end && IsWhiteSpace(text[first]))
        ++first;
    while (end > first && IsWhiteSpace(text[end - 1]))
        --end;
    return CString(text.substr(first, end - first));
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
      m_cDelimiter(layout.GetDelimiterChar()), m_cQuote(layout.GetQuoteChar()),
      m_positions(std::move(positions))
{
}

void CTextRecordReader::Open(CTextStream& stream)
{
    m_pStream = &stream;
    m_bFirstRecord = TRUE;
    m_strSkippedHeader.Empty();
    // A letter above 127 of the layout takes more than one byte in UTF-8. An empty delimiter or
    // quotation character stands for none; no character read matches it.
    const auto mark = [&stream](char c) {
        return c == 0 ? std::string() : FileText(std::string_view(&c, 1), stream.GetReading());
    };
    m_delimiter.m_bytes = mark(m_cDelimiter);
    m_quote.m_bytes = mark(m_cQuote);
    // Runs of ordinary characters stop at every character the reader decides on, and at line ends.
    std::fill(std::begin(m_plainStops), std::end(m_plainStops), false);
    std::fill(std::begin(m_quotedStops), std::end(m_quotedStops), false);
    for (bool* stops : {m_plainStops, m_quotedStops})
        stops[BYTE('\0')] = stops[BYTE('\r')] = true;
    m_plainStops[BYTE('\n')] = true;
    // The stop is the mark's first byte as a byte: First() stands for no mark with a number below
    // every byte, which is no place in the tables.
    const auto stopAtMark = [](bool* stops, const CTextMark& mark) {
        if (!mark.m_bytes.empty()) stops[BYTE(mark.m_bytes[0])] = true;
    };
    stopAtMark(m_plainStops, m_delimiter);
    const CTextMark& quote = m_quote.m_bytes.empty() ? m_csvQuote : m_quote;
    stopAtMark(m_plainStops, quote);
    stopAtMark(m_quotedStops, quote);
}

BOOL CTextRecordReader::ReadRecord(CStringArray& values)
{
    // The texts of the array are overwritten rather than made afresh for every record.
    if (m_pStream && (m_bDelimited ? ReadDelimitedRecord(values) : ReadFixedWidthRecord(values))) return TRUE;
    values.RemoveAll();
    return FALSE;
}

BOOL CTextRecordReader::ReadFixedWidthRecord(CStringArray& values)
{
    for (;;) {
        if (!m_pStream->ReadLine(m_line)) return FALSE;
        if (m_bFirstRecord) {
            m_bFirstRecord = FALSE;
            if (m_bIgnoreHeader) {
                m_strSkippedHeader = m_line;
                continue; // the header, even when empty
            }
        }
        if (!m_line.IsEmpty()) break;
    }
    // A NUL byte stands where a character was, so that the columns after it keep their places.
    std::string line = m_line.Str();
    for (char& c : line)
        if (c == '\0') c = ' ';
    const std::string_view text(line);
    const bool utf8 = m_pStream->GetReading() == ETextReading::kUtf8;
    m_characterStarts.clear();
    if (utf8) {
        for (size_t i = 0; i < text.size(); DecodeUtf8(text, i))
            m_characterStarts.push_back(i);
        m_characterStarts.push_back(text.size());
    }
    const size_t characters = utf8 ? m_characterStarts.size() - 1 : text.size();
    const auto offset = [&](size_t character) { return utf8 ? m_characterStarts[character] : character; };
    values.SetSize(INT_PTR(m_positions.size()));
    for (size_t n = 0; n < m_positions.size(); ++n) {
        const CTextFieldPosition& position = m_positions[n];
        const size_t start = size_t(position.m_nColumn > 0 ? position.m_nColumn - 1 : 0);
        if (start >= characters || position.m_nWidth <= 0) {
            values[INT_PTR(n)] = CString();
            continue;
        }
        const size_t end = std::min(characters, start + size_t(position.m_nWidth));
        values[INT_PTR(n)] = TrimmedValue(text.substr(offset(start), offset(end) - offset(start)));
    }
    return TRUE;
}

BOOL CTextRecordReader::ReadDelimitedRecord(CStringArray& values)
{
    for (;;) {
        if (!ReadDelimitedValues()) return FALSE;
        if (m_bFirstRecord) {
            m_bFirstRecord = FALSE;
            if (m_bIgnoreHeader) {
                KeepSkippedHeader();
                continue;
            }
        }
        break;
    }
    values.SetSize(INT_PTR(m_positions.size()));
    for (size_t n = 0; n < m_positions.size(); ++n)
        values[INT_PTR(n)] = n < m_nRawCount ? TrimmedValue(m_raw[n]) : CString();
    return TRUE;
}

// The header's values as the line held them, but for quotes: the text that tells a header from a record.
void CTextRecordReader::KeepSkippedHeader()
{
    std::string line;
    for (size_t n = 0; n < m_nRawCount; ++n) {
        if (n > 0) line += m_delimiter.m_bytes;
        line += m_raw[n];
    }
    m_strSkippedHeader = CString(line);
}

BOOL CTextRecordReader::IsMark(int c, const CTextMark& mark) const
{
    return c == mark.First() &&
           (mark.m_bytes.size() == 1 || m_pStream->TakeIfNext(std::string_view(mark.m_bytes).substr(1)));
}

std::string& CTextRecordReader::NextRawValue()
{
    if (m_nRawCount == m_raw.size()) m_raw.emplace_back();
    std::string& value = m_raw[m_nRawCount++];
    value.clear();
    return value;
}

BOOL CTextRecordReader::ReadDelimitedValues()
{
    m_nRawCount = 0;
    CTextStream& stream = *m_pStream;
    int c = stream.Get();
    while (c != CTextStream::kEnd && IsSkippedBeforeRecord(c))
        c = stream.Get();
    if (c == CTextStream::kEnd) return FALSE;
    std::string* value = &NextRawValue();
    BOOL quoting = FALSE;
    // Without a quotation character of its own the layout still reads a value that begins with a
    // double quote as quoted, as comma-separated files quote a value holding the delimiter, a quote or
    // a line break.
    const BOOL csvQuotes = m_quote.m_bytes.empty();
    const CTextMark* quote = &m_quote;
    BOOL atValueStart = TRUE;
    while (c != CTextStream::kEnd) {
        if (c == 0) {
            // A NUL byte has no place in a value.
        } else if (quoting) {
            if (!IsMark(c, *quote))
                *value += char(c);
            else if (stream.TakeIfNext(quote->m_bytes))
                *value += quote->m_bytes; // a doubled quotation character is one
            else
                quoting = FALSE;
            atValueStart = FALSE;
        } else if (c == '\n') {
            break;
        } else if (IsMark(c, m_delimiter)) {
            value = &NextRawValue();
            atValueStart = TRUE;
        } else if (IsMark(c, m_quote) || (csvQuotes && atValueStart && c == '"')) {
            quoting = TRUE;
            quote = csvQuotes ? &m_csvQuote : &m_quote;
            atValueStart = FALSE;
        } else {
            *value += char(c);
            atValueStart = FALSE;
        }
        // The ordinary characters that follow, at once.
        const size_t before = value->size();
        stream.AppendRun(*value, quoting ? m_quotedStops : m_plainStops);
        if (value->size() != before) atValueStart = FALSE;
        c = stream.Get();
    }
    return TRUE;
}
