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

} // namespace

void CTextReadingCheck::Add(std::string_view block)
{
    if (m_start.size() < kUtf8ByteOrderMark.size()) {
        const size_t wanted = kUtf8ByteOrderMark.size() - m_start.size();
        m_start.append(block.substr(0, wanted));
        m_bByteOrderMark = m_start == kUtf8ByteOrderMark;
    }
    if (m_bMalformed) return;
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
        if (DecodeUtf8(block, next) == kReplacementCharacter && block.substr(i, next - i) != "\xEF\xBF\xBD") {
            m_bMalformed = true;
            return;
        }
        m_bMultiByte = true;
        i = next;
    }
}

ETextReading CTextReadingCheck::GetReading() const
{
    if (m_bByteOrderMark) return ETextReading::kUtf8;
    // A character the file ends in the middle of is no UTF-8.
    const bool utf8 = m_bMultiByte && !m_bMalformed && m_pending.empty();
    return utf8 ? ETextReading::kUtf8 : ETextReading::kWindows1252;
}

ETextReading ChooseTextReading(std::string_view bytes)
{
    CTextReadingCheck check;
    check.Add(bytes);
    return check.GetReading();
}

std::string ProgramText(std::string_view text, ETextReading reading, CLetterFit* fit, char replacement)
{
    if (reading == ETextReading::kUtf8) return Utf8ToCp1252Plain(text, fit, replacement);
    return std::string(text);
}
