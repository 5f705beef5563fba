#include "platform/base/TextReading.h"

#include "platform/base/Codepage.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <vector>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// A low byte of UTF-16 is zero only for the rare characters U+0100, U+0200 and so on: fewer than one in
// this many may be.
constexpr size_t kZeroShareOfLowBytes = 16;
// A file without its mark shows UTF-16 within as many bytes: the zero byte of its first line end or
// delimiter, or of its first Latin letter, stands there. The bytes before a zero byte are kept until then.
constexpr size_t kUtf16ShowsItselfWithin = 64 * 1024;
// A text may hold one stray character, or one in this many: random bytes give about one in eight.
constexpr size_t kStrayShare = 16;
// A file without a mark is taken for UTF-16 only where that reading gives fewer: one in this many, and
// as few letters beyond its two main scripts.
constexpr size_t kUtf16StrayShare = 32;

bool IsTextOf(size_t strays, size_t characters)
{
    return strays == 0 || (strays == 1 && characters > 1) || strays * kStrayShare <= characters;
}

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

bool IsSecondSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsAsciiAlphanumeric(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsLineEnd(char16_t unit)
{
    return unit == '\n' || unit == '\r';
}

// The characters that lay out a text file's lines and columns.
bool IsStructural(char16_t unit)
{
    return IsLineEnd(unit) || unit == '\t' || unit == ',' || unit == ';' || unit == ' ';
}

// What a character tells of a UTF-16 reading: no text, or text of no script of its own, or a letter of a
// script. Chinese, Japanese and Korean text mix their scripts, which count as one.
constexpr uint8_t kNoText = 255;
constexpr uint8_t kNoScript = 254;

uint8_t ClassOf(UChar32 c)
{
    if (c < 0x80) {
        if (c == kEndOfFileMark) return kNoScript;
        if (IsStrayControl(static_cast<unsigned char>(c))) return kNoText;
        return IsAsciiAlphanumeric(static_cast<unsigned char>(c)) && c > '9' ? uint8_t(USCRIPT_LATIN)
                                                                             : kNoScript;
    }
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
        return kNoText;
    default:
        break;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    if (U_FAILURE(status)) return kNoScript;
    switch (script) {
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_UNKNOWN:
        return kNoScript;
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_HANGUL:
    case USCRIPT_BOPOMOFO:
        return uint8_t(USCRIPT_HAN);
    default:
        return script < kNoScript ? uint8_t(script) : kNoScript;
    }
}

// Every UTF-16 unit's class, made the first time a file is read as UTF-16: the check looks at each unit
// of such a file in both byte orders.
const uint8_t* UnitClasses()
{
    static const std::vector<uint8_t> classes = [] {
        std::vector<uint8_t> table(0x10000);
        for (UChar32 c = 0; c < 0x10000; ++c)
            table[size_t(c)] = ClassOf(c);
        return table;
    }();
    return classes.data();
}

} // namespace

void CTextReadingCheck::CUtf8Run::Add(unsigned char c)
{
    if (!bValid) return;
    if (nNeeded > 0) {
        if (c < low || c > high) {
            bValid = false;
            return;
        }
        low = 0x80;
        high = 0xBF;
        if (--nNeeded == 0) ++nMultiByte;
        return;
    }
    if (c < 0x80) return;
    if (c >= 0xC2 && c <= 0xDF) {
        nNeeded = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        nNeeded = 2;
        // No overlong form, no surrogate.
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        nNeeded = 3;
        // No overlong form, nothing beyond U+10FFFF.
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        bValid = false;
    }
}

inline void CTextReadingCheck::CUtf16Reading::Add(char16_t unit, unsigned char first, unsigned char second,
                                                  const uint8_t* classes)
{
    if (unit < 0x80 && IsStructural(unit)) ++nStructural;
    if (!bLive) return;
    if (IsLineEnd(unit)) {
        lastLine = CUtf8Run();
        bLastLineZero = false;
    } else {
        lastLine.Add(first);
        lastLine.Add(second);
        bLastLineZero = bLastLineZero || first == 0 || second == 0;
    }
    if (firstSurrogate != 0) {
        const char16_t lead = firstSurrogate;
        firstSurrogate = 0;
        if (IsSecondSurrogate(unit)) {
            AddCharacter(ClassOf(U16_GET_SUPPLEMENTARY(lead, unit)));
            return;
        }
        ++nCharacters;
        ++nStrays;
    }
    if (IsFirstSurrogate(unit)) {
        firstSurrogate = unit;
        return;
    }
    AddCharacter(classes[unit]);
}

inline void CTextReadingCheck::CUtf16Reading::AddCharacter(uint8_t type)
{
    ++nCharacters;
    if (type == kNoText)
        ++nStrays;
    else if (type != kNoScript)
        ++letters[type];
}

size_t CTextReadingCheck::CUtf16Reading::StraysAtEnd(bool oddByte) const
{
    return nStrays + (firstSurrogate != 0 ? 1 : 0) + (oddByte ? 1 : 0);
}

bool CTextReadingCheck::CUtf16Reading::IsOfFewScripts() const
{
    size_t total = 0;
    size_t first = 0;
    size_t second = 0;
    for (const size_t count : letters) {
        total += count;
        if (count > first) {
            second = first;
            first = count;
        } else if (count > second) {
            second = count;
        }
    }
    return (total - first - second) * kUtf16StrayShare <= total;
}

inline void CTextReadingCheck::AddUnit(unsigned char first, unsigned char second)
{
    for (const int parity : {0, 1}) {
        const unsigned char c = parity == 0 ? first : second;
        if (c == 0) ++m_parity[parity].nZeros;
        if (IsAsciiAlphanumeric(c)) ++m_parity[parity].nAlphanumerics;
    }
    m_utf16[0].Add(char16_t(second << 8 | first), first, second, m_pUnitClasses);
    m_utf16[1].Add(char16_t(first << 8 | second), first, second, m_pUnitClasses);
    // Once one byte order has shown a line end or delimiter, the other can no longer be the file's.
    if (m_utf16[0].nStructural > 0 && !m_utf16[1].bMarked) m_utf16[1].bLive = false;
    if (m_utf16[1].nStructural > 0 && !m_utf16[0].bMarked) m_utf16[0].bLive = false;
}

void CTextReadingCheck::AddToUtf16(std::string_view bytes)
{
    size_t i = 0;
    if (m_nUnitOffset % 2 != 0 && !bytes.empty()) {
        AddUnit(m_unitStart, static_cast<unsigned char>(bytes[0]));
        i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2)
        AddUnit(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]));
    if (i < bytes.size()) m_unitStart = static_cast<unsigned char>(bytes[i]);
    m_nUnitOffset += bytes.size();
}

void CTextReadingCheck::StartUtf16()
{
    m_bUtf16 = true;
    m_pUnitClasses = UnitClasses();
    AddToUtf16(m_beforeUtf16);
    m_beforeUtf16 = std::string();
}

void CTextReadingCheck::Add(std::string_view block)
{
    if (m_start.size() < kUtf8ByteOrderMark.size()) {
        m_start.append(block.substr(0, kUtf8ByteOrderMark.size() - m_start.size()));
        // The characters of UTF-16 with its mark are checked from the first.
        for (const bool big : {false, true})
            m_utf16[big ? 1 : 0].bMarked =
                StartsWith(m_start, big ? kUtf16BigEndianMark : kUtf16LittleEndianMark);
        if (!m_bUtf16 && (m_utf16[0].bMarked || m_utf16[1].bMarked)) StartUtf16();
    }
    size_t zeros = 0;
    size_t controls = 0;
    for (const char byte : block) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c != 0x7F) continue;
        if (c == 0)
            ++zeros;
        else if (IsStrayControl(c) && c != kEndOfFileMark)
            ++controls;
    }
    m_nZeros += zeros;
    m_nControls += controls;
    // UTF-16 shows no line end, delimiter or Latin letter without a zero byte.
    if (!m_bUtf16 && !m_bNoUtf16) {
        const size_t zero = block.find('\0');
        const size_t before = std::min(zero, block.size());
        if (m_beforeUtf16.size() + before > kUtf16ShowsItselfWithin) {
            m_bNoUtf16 = true;
            m_beforeUtf16 = std::string();
        } else {
            m_beforeUtf16.append(block.substr(0, before));
            if (zero != std::string_view::npos) {
                StartUtf16();
                AddToUtf16(block.substr(zero));
            }
        }
    } else if (m_bUtf16) {
        AddToUtf16(block);
    }
    m_nOffset += block.size();
    std::string joined;
    if (!m_pending.empty()) {
        joined = m_pending + std::string(block);
        block = joined;
        m_pending.clear();
    }
    for (size_t i = 0; i < block.size();) {
        const unsigned char lead = static_cast<unsigned char>(block[i]);
        if (lead < 0x80) {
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
        const char32_t u = DecodeUtf8(block, next);
        if (u == kReplacementCharacter && block.substr(i, next - i) != kReplacementCharacterUtf8) {
            ++m_nStray;
        } else {
            ++m_nMultiByte;
            if (u < 0xA0) ++m_nUtf8Controls;
        }
        i = next;
    }
}

ETextReading CTextReadingCheck::GetEightBitReading() const
{
    // Each byte of a character the file ends in the middle of is a stray one. A tie (one UTF-8 letter and
    // one Windows-1252 letter) is no sign of UTF-8.
    const size_t stray = m_nStray + m_pending.size();
    return m_nMultiByte > stray ? ETextReading::kUtf8 : ETextReading::kWindows1252;
}

ETextReading CTextReadingCheck::GetReading() const
{
    if (StartsWith(m_start, kUtf16LittleEndianMark)) return ETextReading::kUtf16LittleEndian;
    if (StartsWith(m_start, kUtf16BigEndianMark)) return ETextReading::kUtf16BigEndian;
    if (m_start == kUtf8ByteOrderMark) return ETextReading::kUtf8;
    const ETextReading eightBit = GetEightBitReading();
    // Text with one stray byte is never taken for UTF-16.
    if (m_nZeros + StrayControls(eightBit) <= 1) return eightBit;
    bool bigEndian = false;
    if (IsUtf16Text(bigEndian))
        return bigEndian ? ETextReading::kUtf16BigEndian : ETextReading::kUtf16LittleEndian;
    return eightBit;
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

bool CTextReadingCheck::ShowsZerosOfLatinText(bool& bigEndian) const
{
    // The high byte of a little-endian character stands at an odd offset, of a big-endian one at an
    // even offset; its low byte, the letter of Latin text, beside it.
    // The counts with the byte of a unit the end cuts short, at an even offset.
    CParityCounts parity[2] = {m_parity[0], m_parity[1]};
    if (m_nUnitOffset % 2 != 0) {
        parity[0].nZeros += m_unitStart == 0 ? 1 : 0;
        parity[0].nAlphanumerics += IsAsciiAlphanumeric(m_unitStart) ? 1 : 0;
    }
    for (const bool big : {false, true}) {
        const CParityCounts& high = parity[big ? 0 : 1];
        const CParityCounts& low = parity[big ? 1 : 0];
        const size_t highBytes = (m_nUnitOffset + (big ? 1 : 0)) / 2;
        const size_t lowBytes = m_nUnitOffset - highBytes;
        if (high.nZeros * 2 > highBytes && low.nZeros * kZeroShareOfLowBytes < lowBytes &&
            low.nAlphanumerics > 0) {
            bigEndian = big;
            return true;
        }
    }
    return false;
}

bool CTextReadingCheck::IsUtf16Text(bool& bigEndian) const
{
    if (!m_bUtf16) return false;
    const CUtf16Reading& little = m_utf16[0];
    const CUtf16Reading& big = m_utf16[1];
    // Line ends and delimiters of one byte order alone, or the zeros of Latin text.
    if (little.nStructural > 0 && big.nStructural == 0)
        bigEndian = false;
    else if (big.nStructural > 0 && little.nStructural == 0)
        bigEndian = true;
    else if (!ShowsZerosOfLatinText(bigEndian) || m_utf16[bigEndian ? 0 : 1].nStructural > 0)
        return false;
    const CUtf16Reading& reading = m_utf16[bigEndian ? 1 : 0];
    const bool oddByte = m_nUnitOffset % 2 != 0;
    const size_t strays = reading.StraysAtEnd(oddByte);
    if (strays * kUtf16StrayShare > reading.nCharacters + (oddByte ? 1 : 0) || !reading.IsOfFewScripts())
        return false;
    // A last line of UTF-8 after the last line end: a file of UTF-8 joined to this one.
    CUtf8Run lastLine = reading.lastLine;
    if (oddByte) lastLine.Add(m_unitStart);
    const bool lastLineZero = reading.bLastLineZero || (oddByte && m_unitStart == 0);
    return lastLineZero || !lastLine.bValid || lastLine.nNeeded > 0 || lastLine.nMultiByte < 2;
}

size_t CTextReadingCheck::StrayControls(ETextReading reading) const
{
    switch (reading) {
    case ETextReading::kUtf16LittleEndian:
    case ETextReading::kUtf16BigEndian:
        return m_utf16[reading == ETextReading::kUtf16BigEndian ? 1 : 0].StraysAtEnd(m_nUnitOffset % 2 != 0);
    case ETextReading::kUtf8:
        return m_nControls + m_nUtf8Controls;
    case ETextReading::kWindows1252:
        break;
    }
    return m_nControls;
}

bool CTextReadingCheck::HoldsText() const
{
    const ETextReading reading = GetReading();
    if (reading == ETextReading::kUtf16LittleEndian || reading == ETextReading::kUtf16BigEndian) {
        const CUtf16Reading& utf16 = m_utf16[reading == ETextReading::kUtf16BigEndian ? 1 : 0];
        return IsTextOf(StrayControls(reading), utf16.nCharacters + m_nUnitOffset % 2);
    }
    // A zero byte ends a value, as it pads one in some files: no stray character of the text.
    return IsTextOf(StrayControls(reading), m_nOffset - m_nZeros);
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
    std::string kept;
    if (reading == ETextReading::kUtf8) {
        kept = Utf8ToCp1252Plain(text, fit, replacement);
    } else if (reading != ETextReading::kWindows1252) {
        kept = Utf8ToCp1252Plain(Utf8Text(text, reading), fit, replacement);
    } else {
        kept = text;
        for (char& c : kept) {
            if (!IsUnassignedInCp1252(static_cast<unsigned char>(c))) continue;
            c = replacement;
            if (fit) ++fit->nLost;
        }
    }
    ReplaceStrayControls(kept, fit, replacement);
    return kept;
}

void ReplaceStrayControls(std::string& text, CLetterFit* fit, char replacement)
{
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        // A zero byte ends the value where it stands; the readers take it out before.
        if (code == 0 || !IsStrayControl(code)) continue;
        c = replacement;
        if (fit) ++fit->nLost;
    }
}

std::string WithFieldLineBreaks(std::string_view text, bool multiLine)
{
    std::string taken;
    taken.reserve(text.size());
    for (const char c : text) {
        if (c != kFieldLineBreak)
            taken += c;
        else
            taken += multiLine ? "\r\n" : " ";
    }
    return taken;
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
