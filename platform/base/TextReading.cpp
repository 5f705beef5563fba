#include "platform/base/TextReading.h"

#include "platform/base/Codepage.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <vector>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The bytes whose zeros are counted: enough to show the pattern of UTF-16, and no slower reading of a
// large file.
constexpr size_t kUtf16Sample = 64 * 1024;
// A low byte of UTF-16 is zero only for the rare characters U+0100, U+0200 and so on: fewer than one in
// this many may be.
constexpr size_t kZeroShareOfLowBytes = 16;

// The length of the UTF-8 sequence a byte leads, 1 for a byte that leads none (DecodeUtf8 then tells
// it malformed).
size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool IsFirstSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsAsciiAlphanumeric(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The byte DOS programs wrote at the end of a text file, after its last line.
constexpr unsigned char kEndOfFileMark = 0x1A;

// A byte that UTF-8 and Windows-1252 alike read as a control character, which no value holds: a tab,
// a line end and a page break are text, and a zero byte ends a value, as it pads one in some files.
bool IsControlByte(unsigned char c)
{
    return (c < 0x20 && c != 0 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
}

// Whether a character of UTF-16 is one a text holds: no control character but those of IsControlByte's
// text, no code point Unicode leaves unassigned or private, no surrogate without its pair.
bool IsTextCharacter(UChar32 c)
{
    if (c == '\t' || c == '\n' || c == '\r' || c == '\f') return true;
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
        return false;
    default:
        return true;
    }
}

// Text in UTF-16 is written in one script, or two, beside the digits and punctuation that all share, so
// that the high bytes of its characters take only a few values. Bytes of another reading taken for UTF-16
// spread them over many, and their letters over Chinese, Korean and more.
constexpr size_t kHighByteValues = 6;
constexpr size_t kScripts = 2;

} // namespace

void CTextReadingCheck::Add(std::string_view block)
{
    if (m_start.size() < kUtf8ByteOrderMark.size())
        m_start.append(block.substr(0, kUtf8ByteOrderMark.size() - m_start.size()));
    if (m_nOffset < kUtf16Sample) m_sample.append(block.substr(0, kUtf16Sample - m_nOffset));
    for (size_t i = 0; i < block.size() && m_nOffset < kUtf16Sample; ++i, ++m_nOffset) {
        const unsigned char c = static_cast<unsigned char>(block[i]);
        CParityCounts& counts = m_parity[m_nOffset % 2];
        ++counts.nBytes;
        if (c == 0) ++counts.nZeros;
        if (IsAsciiAlphanumeric(c)) ++counts.nAlphanumerics;
        counts.values.set(c);
    }
    std::string joined;
    if (!m_pending.empty()) {
        joined = m_pending + std::string(block);
        block = joined;
        m_pending.clear();
    }
    for (size_t i = 0; i < block.size();) {
        const unsigned char lead = static_cast<unsigned char>(block[i]);
        m_nEndMarks = lead == kEndOfFileMark ? m_nEndMarks + 1 : 0;
        if (lead < 0x80) {
            if (IsControlByte(lead)) ++m_nControls;
            ++i;
            continue;
        }
        const size_t length = SequenceLength(lead);
        if (i + length > block.size()) {
            m_pending.assign(block.substr(i));
            return;
        }
        size_t next = i;
        // U+FFFD stands for malformed bytes too; written in the text it takes its three bytes.
        if (DecodeUtf8(block, next) == kReplacementCharacter &&
            block.substr(i, next - i) != kReplacementCharacterUtf8)
            ++m_nStray;
        else
            ++m_nMultiByte;
        i = next;
    }
}

ETextReading CTextReadingCheck::GetReading() const
{
    if (StartsWith(m_start, kUtf16LittleEndianMark)) return ETextReading::kUtf16LittleEndian;
    if (StartsWith(m_start, kUtf16BigEndianMark)) return ETextReading::kUtf16BigEndian;
    if (m_start == kUtf8ByteOrderMark) return ETextReading::kUtf8;
    bool bigEndian = false;
    if (ShowsUtf16(bigEndian) || (ControlsInText() > 0 && GivesUtf16Text(bigEndian)))
        return bigEndian ? ETextReading::kUtf16BigEndian : ETextReading::kUtf16LittleEndian;
    // Each byte of a character the file ends in the middle of is a stray one. A tie (one UTF-8 letter and
    // one Windows-1252 letter) is no sign of UTF-8.
    const size_t stray = m_nStray + m_pending.size();
    return m_nMultiByte > stray ? ETextReading::kUtf8 : ETextReading::kWindows1252;
}

size_t CTextReadingCheck::GetByteOrderMarkLength() const
{
    switch (GetReading()) {
    case ETextReading::kUtf16LittleEndian:
        return StartsWith(m_start, kUtf16LittleEndianMark) ? kUtf16LittleEndianMark.size() : 0;
    case ETextReading::kUtf16BigEndian:
        return StartsWith(m_start, kUtf16BigEndianMark) ? kUtf16BigEndianMark.size() : 0;
    case ETextReading::kUtf8:
        return m_start == kUtf8ByteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    case ETextReading::kWindows1252:
        break;
    }
    return 0;
}

bool CTextReadingCheck::ShowsUtf16(bool& bigEndian) const
{
    // The high byte of a little-endian character stands at an odd offset, of a big-endian one at an
    // even offset; its low byte, the letter of Latin text, beside it.
    for (const bool big : {false, true}) {
        const CParityCounts& high = m_parity[big ? 0 : 1];
        const CParityCounts& low = m_parity[big ? 1 : 0];
        // Most high bytes zero: the Latin letters, digits and punctuation of most files. A file of
        // names in another script alone shows no such pattern and is read as it always was.
        if (high.nZeros * 2 > high.nBytes && low.nZeros * kZeroShareOfLowBytes < low.nBytes &&
            low.nAlphanumerics > 0) {
            bigEndian = big;
            return true;
        }
    }
    return false;
}

bool CTextReadingCheck::GivesUtf16Text(bool& bigEndian) const
{
    // The byte order whose high bytes take the fewer values, and few of them: the other order's high
    // bytes are this one's low bytes, and take more.
    const size_t even = m_parity[0].values.count();
    const size_t odd = m_parity[1].values.count();
    bigEndian = even < odd;
    if (m_sample.size() < 2 || std::min(even, odd) > kHighByteValues || even == odd) return false;
    std::u16string units;
    units.reserve(m_sample.size() / 2);
    for (size_t n = 0; n + 1 < m_sample.size(); n += 2) {
        const auto first = static_cast<unsigned char>(m_sample[n]);
        const auto second = static_cast<unsigned char>(m_sample[n + 1]);
        units.push_back(char16_t(bigEndian ? first << 8 | second : second << 8 | first));
    }
    // A pair the sample's end cuts in two is no fault of the text.
    if (!units.empty() && IsFirstSurrogate(units.back())) units.pop_back();
    std::vector<UScriptCode> scripts;
    for (int32_t i = 0; i < int32_t(units.size());) {
        UChar32 c;
        U16_NEXT(units.data(), i, int32_t(units.size()), c);
        if (!IsTextCharacter(c)) return false;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED ||
            std::find(scripts.begin(), scripts.end(), script) != scripts.end())
            continue;
        scripts.push_back(script);
        if (scripts.size() > kScripts) return false;
    }
    return true;
}

bool CTextReadingCheck::HoldsText() const
{
    const ETextReading reading = GetReading();
    return ControlsInText() == 0 || reading == ETextReading::kUtf16LittleEndian ||
           reading == ETextReading::kUtf16BigEndian;
}

size_t CTextReadingCheck::GetEndMarkLength() const
{
    const ETextReading reading = GetReading();
    return reading == ETextReading::kUtf16LittleEndian || reading == ETextReading::kUtf16BigEndian
               ? 0
               : m_nEndMarks;
}

ETextReading ChooseTextReading(std::string_view bytes)
{
    CTextReadingCheck check;
    check.Add(bytes);
    return check.GetReading();
}

void CUtf16Decoder::Add(std::string_view block, std::string& utf8)
{
    std::string joined;
    if (!m_pending.empty()) {
        joined = m_pending + std::string(block);
        block = joined;
        m_pending.clear();
    }
    std::u16string units;
    units.reserve(block.size() / 2);
    size_t n = 0;
    for (; n + 1 < block.size(); n += 2) {
        const auto first = static_cast<unsigned char>(block[n]);
        const auto second = static_cast<unsigned char>(block[n + 1]);
        units.push_back(char16_t(m_bBigEndian ? first << 8 | second : second << 8 | first));
    }
    // A first surrogate waits for its pair in the next block.
    if (!units.empty() && IsFirstSurrogate(units.back())) {
        units.pop_back();
        n -= 2;
    }
    m_pending.assign(block.substr(n));
    utf8 += Utf16ToUtf8(units);
}

void CUtf16Decoder::Finish(std::string& utf8)
{
    const bool oddByte = m_pending.size() % 2 != 0;
    if (m_pending.size() >= 2) utf8 += kReplacementCharacterUtf8; // a surrogate without its pair
    if (oddByte) utf8 += kReplacementCharacterUtf8;
    m_pending.clear();
}

std::string Utf8Text(std::string_view text, ETextReading reading)
{
    switch (reading) {
    case ETextReading::kUtf8:
        return std::string(text);
    case ETextReading::kUtf16LittleEndian:
    case ETextReading::kUtf16BigEndian: {
        CUtf16Decoder decoder(reading == ETextReading::kUtf16BigEndian);
        std::string utf8;
        decoder.Add(text, utf8);
        decoder.Finish(utf8);
        return utf8;
    }
    case ETextReading::kWindows1252:
        break;
    }
    return Cp1252ToUtf8(text);
}

std::string ProgramText(std::string_view text, ETextReading reading, CLetterFit* fit, char replacement)
{
    if (reading == ETextReading::kUtf8) return Utf8ToCp1252Plain(text, fit, replacement);
    if (reading != ETextReading::kWindows1252)
        return Utf8ToCp1252Plain(Utf8Text(text, reading), fit, replacement);
    std::string kept(text);
    int unassigned = 0;
    for (char& c : kept) {
        if (!IsUnassignedInCp1252(static_cast<unsigned char>(c))) continue;
        c = replacement;
        ++unassigned;
    }
    if (fit) fit->nLost += unassigned;
    return kept;
}

std::string FileText(std::string_view text, ETextReading reading)
{
    switch (reading) {
    case ETextReading::kUtf8:
        return Cp1252ToUtf8(text);
    case ETextReading::kUtf16LittleEndian:
    case ETextReading::kUtf16BigEndian: {
        const bool bigEndian = reading == ETextReading::kUtf16BigEndian;
        std::string bytes;
        for (const char16_t unit : Cp1252ToUtf16(text)) {
            const char high = char(unit >> 8);
            const char low = char(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    }
    case ETextReading::kWindows1252:
        break;
    }
    return std::string(text);
}
