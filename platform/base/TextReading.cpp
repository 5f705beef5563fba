#include "platform/base/TextReading.h"

#include "platform/base/Codepage.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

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

} // namespace

void CTextReadingCheck::Add(std::string_view block)
{
    if (m_start.size() < kUtf8ByteOrderMark.size())
        m_start.append(block.substr(0, kUtf8ByteOrderMark.size() - m_start.size()));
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
    // Each byte of a character the file ends in the middle of is a stray one. A tie (one UTF-8 letter and
    // one Windows-1252 letter) is no sign of UTF-8.
    const size_t stray = m_nStray + m_pending.size();
    return m_nMultiByte > stray ? ETextReading::kUtf8 : ETextReading::kWindows1252;
}

size_t CTextReadingCheck::GetByteOrderMarkLength() const
{
    switch (GetReading()) {
    case ETextReading::kUtf16LittleEndian:
    case ETextReading::kUtf16BigEndian:
        return kUtf16LittleEndianMark.size();
    case ETextReading::kUtf8:
        return m_start == kUtf8ByteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    case ETextReading::kWindows1252:
        break;
    }
    return 0;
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

std::string ProgramText(std::string_view text, ETextReading reading, CLetterFit* fit, char replacement)
{
    switch (reading) {
    case ETextReading::kUtf8:
        return Utf8ToCp1252Plain(text, fit, replacement);
    case ETextReading::kUtf16LittleEndian:
    case ETextReading::kUtf16BigEndian: {
        CUtf16Decoder decoder(reading == ETextReading::kUtf16BigEndian);
        std::string utf8;
        decoder.Add(text, utf8);
        decoder.Finish(utf8);
        return Utf8ToCp1252Plain(utf8, fit, replacement);
    }
    case ETextReading::kWindows1252:
        break;
    }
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
