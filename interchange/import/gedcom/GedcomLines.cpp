#include "interchange/import/gedcom/GedcomLines.h"

#include "interchange/import/ImportValueNotes.h"
#include "platform/base/TextReading.h"
#include "resources/gedcom_import.h"

#include <algorithm>

namespace {

BOOL IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

BOOL IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether a text is ASCII that the program's letters hold as it stands.
BOOL IsPlainAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 0x80 && !IsStrayControl(code);
    });
}

// The level cap keeps the number in range; any level above 99 is refused by the level check anyway.
constexpr int kLevelCap = 9999;

} // namespace

void CGedcomLines::SetBytes(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_set = EGedcomCharacterSet::kUtf8;
    m_strUnknownSet.Empty();
    // Read as every text file the breeder chooses is (CTextReadingCheck): UTF-16 turned into UTF-8.
    CTextReadingCheck check;
    check.Add(m_bytes);
    m_bText = check.HoldsText();
    const ETextReading reading = check.GetReading();
    const size_t mark = check.GetByteOrderMarkLength();
    if (reading == ETextReading::kUtf16LittleEndian || reading == ETextReading::kUtf16BigEndian)
        m_bytes = Utf8Text(std::string_view(m_bytes).substr(mark), reading);
    else
        m_bytes.erase(0, mark);
    // The end marks of DOS programs are no part of the text.
    m_bytes.erase(std::remove(m_bytes.begin(), m_bytes.end(), kEndOfFileMark), m_bytes.end());
    if (reading == ETextReading::kWindows1252 || (reading == ETextReading::kUtf8 && mark == 0))
        ChooseCharacterSet(reading);
    Rewind();
}

// The header's CHAR line names the character set; only the header is looked at. A file whose bytes are
// UTF-8 is read as UTF-8 whatever it names: the letters of no other set make valid UTF-8 of more than
// one byte by chance, while a file that another program saved again in UTF-8 often keeps its old name.
void CGedcomLines::ChooseCharacterSet(ETextReading reading)
{
    Rewind();
    CGedcomLine line;
    CString named;
    BOOL inHeader = FALSE;
    while (ReadLine(line)) {
        if (line.m_nLevel == 0) {
            if (inHeader) break;
            inHeader = line.m_strWord == "HEAD";
            if (!inHeader) break;
        } else if (line.m_nLevel == 1 && line.m_strWord == "CHAR") {
            named = line.m_strValue;
            named.Trim();
            break;
        }
    }
    EGedcomCharacterSet set = EGedcomCharacterSet::kAnsi;
    const BOOL known = FindGedcomCharacterSet(named, set);
    if (set != EGedcomCharacterSet::kUtf8 && reading == ETextReading::kUtf8) set = EGedcomCharacterSet::kUtf8;
    m_set = set;
    // A file without a CHAR line is read as the text files the breeder chooses are; one that names a set
    // the program does not know as well, and the summary says so where that can have changed a letter.
    if (!named.IsEmpty() && !known && set != EGedcomCharacterSet::kUtf8 && !IsAscii(m_bytes))
        m_strUnknownSet = named;
}

CString CGedcomLines::TakeCharacterSetNote()
{
    CString note;
    if (!m_strUnknownSet.IsEmpty())
        note.Format(LoadedString(IDS_GEDCOM_UNKNOWN_CHARACTER_SET),
                    LPCTSTR(CImportValueNotes::Shortened(m_strUnknownSet)));
    m_strUnknownSet.Empty();
    return note;
}

void CGedcomLines::ConvertLine(CGedcomLine& line) const
{
    line.m_fit = CLetterFit();
    line.m_strFileText.clear();
    // Every set the program reads writes ASCII as ASCII, so most lines need no reading.
    if (!IsPlainAscii(line.m_strWord.View()))
        line.m_strWord = GedcomProgramText(line.m_strWord.View(), m_set);
    if (IsPlainAscii(line.m_strValue.View())) return;
    const CString value = line.m_strValue;
    line.m_strValue = GedcomProgramText(value.View(), m_set, &line.m_fit);
    if (!line.m_fit.IsExact()) line.m_strFileText = GedcomFileText(value.View(), m_set);
}

void CGedcomLines::Rewind()
{
    m_nPos = 0;
    m_nLineNumber = 0;
    m_bHeld = FALSE;
    m_bEnd = FALSE;
    m_strError.Empty();
}

BOOL CGedcomLines::ReadLine(CGedcomLine& line)
{
    while (m_nPos < m_bytes.size()) {
        const size_t start = m_nPos;
        size_t end = m_bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = m_bytes.size();
        m_nPos = end;
        if (m_nPos < m_bytes.size() && m_bytes[m_nPos] == '\r') ++m_nPos;
        if (m_nPos < m_bytes.size() && m_bytes[m_nPos] == '\n') ++m_nPos;
        ++m_nLineNumber;
        if (end - start > kMaxLineLength) {
            m_strError.Format(LoadedString(IDS_GEDCOM_LONG_LINE), m_nLineNumber);
            m_nPos = m_bytes.size();
            return FALSE;
        }

        size_t p = start;
        while (p < end && IsBlank(m_bytes[p]))
            ++p;
        if (p == end || m_bytes[p] < '0' || m_bytes[p] > '9') continue;
        int level = 0;
        while (p < end && m_bytes[p] >= '0' && m_bytes[p] <= '9') {
            level = level * 10 + (m_bytes[p] - '0');
            if (level > kLevelCap) level = kLevelCap;
            ++p;
        }
        while (p < end && IsBlank(m_bytes[p]))
            ++p;
        if (p == end) continue;
        const size_t wordStart = p;
        while (p < end && !IsBlank(m_bytes[p]))
            ++p;
        line.m_nLevel = level;
        line.m_nLineNumber = m_nLineNumber;
        line.m_strWord = CString(m_bytes.data() + wordStart, int(p - wordStart));
        if (p < end) ++p;
        // A NUL byte would end the value early: it is dropped.
        std::string value(m_bytes.data() + p, end - p);
        value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
        line.m_strValue = CString(value.data(), int(value.size()));
        return TRUE;
    }
    return FALSE;
}

BOOL CGedcomLines::NextLine(CGedcomLine& line)
{
    if (m_bEnd) return FALSE;
    if (!m_bHeld && !ReadLine(m_next)) {
        m_bEnd = TRUE;
        return FALSE;
    }
    m_bHeld = FALSE;
    if (m_next.m_strWord == "TRLR") {
        m_bEnd = TRUE;
        return FALSE;
    }
    line = m_next;
    while (ReadLine(m_next)) {
        if (m_next.m_strWord != "CONT" && m_next.m_strWord != "CONC") {
            m_bHeld = TRUE;
            ConvertLine(line);
            return TRUE;
        }
        if (m_next.m_strWord == "CONT") line.m_strValue += '\n';
        line.m_strValue += m_next.m_strValue;
    }
    if (!m_strError.IsEmpty()) {
        m_bEnd = TRUE;
        return FALSE;
    }
    ConvertLine(line);
    return TRUE;
}
