#include "store/schema/TextFieldStored.h"

#include "persist/BitWriter.h"
#include "store/schema/TextField.h"

#include <array>
#include <cstring>

namespace {

// The 64 characters a packed text may hold; a character's position is its code. Every database stores
// texts in it, so neither its members nor their order may change. Letters first, as most record texts
// are names; then digits, and the space and hyphen of compound names.
constexpr char kTextPackingAlphabet[65] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -";

constexpr BYTE kNoTextForm = 0;
constexpr BYTE kPlainTextForm = 0x80;
constexpr BYTE kLongTextForm = 0xFF;
// Plain texts hold up to 126 bytes; longer ones are long.
constexpr int kLongTextLength = 127;
// Packing saves a byte from 5 characters on.
constexpr int kShortestPackedText = 5;
constexpr int kLongHeader = 5;
constexpr int kBitsPerCode = 6;
constexpr BYTE kNoCode = 0xFF;

// The code of each byte, kNoCode outside the alphabet.
constexpr std::array<BYTE, 256> MakeCodeTable()
{
    std::array<BYTE, 256> codes{};
    for (BYTE& code : codes)
        code = kNoCode;
    for (int i = 0; i < 64; ++i)
        codes[BYTE(kTextPackingAlphabet[i])] = BYTE(i);
    return codes;
}
constexpr std::array<BYTE, 256> kPackingCodes = MakeCodeTable();

DWORD PackedByteCount(DWORD characters)
{
    return (kBitsPerCode * characters + 7) / 8;
}

bool IsPackable(const CString& text)
{
    const int length = text.GetLength();
    if (length < kShortestPackedText || length >= kLongTextLength) return false;
    for (int i = 0; i < length; ++i) {
        if (kPackingCodes[BYTE(text[i])] == kNoCode) return false;
    }
    return true;
}

// The bytes a stored text takes, with its header, and where its characters start; 0 when the form
// runs past the bytes left. `packed` tells a packed form.
DWORD MeasureStoredText(const BYTE* pBytes, DWORD nBytesLeft, DWORD& header, DWORD& characters, bool& packed)
{
    if (nBytesLeft < 1) return 0;
    const BYTE form = pBytes[0];
    header = 1;
    packed = false;
    DWORD body;
    if (form == kNoTextForm) {
        characters = 0;
        body = 0;
    } else if (form == kLongTextForm) {
        if (nBytesLeft < kLongHeader) return 0;
        characters =
            DWORD(pBytes[1]) | DWORD(pBytes[2]) << 8 | DWORD(pBytes[3]) << 16 | DWORD(pBytes[4]) << 24;
        header = kLongHeader;
        body = characters;
    } else if (form >= kPlainTextForm) {
        characters = form - kPlainTextForm;
        body = characters;
    } else {
        characters = form - 1u;
        body = PackedByteCount(characters);
        packed = true;
    }
    // The declared length is checked against the block before anything is made from it.
    if (body > nBytesLeft - header) return 0;
    return header + body;
}

} // namespace

void EncodeTextValue(const CTextFieldType& value, CBitWriter& writer)
{
    const CString& text = value.m_strText;
    const int length = value.m_bEmpty ? 0 : text.GetLength();
    if (length == 0) {
        writer.WriteBits(8, kNoTextForm);
        return;
    }
    if (IsPackable(text)) {
        writer.WriteBits(8, DWORD(length + 1));
        for (int i = 0; i < length; ++i)
            writer.WriteBits(kBitsPerCode, kPackingCodes[BYTE(text[i])]);
        const int padding = int(PackedByteCount(DWORD(length)) * 8) - kBitsPerCode * length;
        if (padding > 0) writer.WriteBits(padding, 0);
        return;
    }
    if (length < kLongTextLength) {
        writer.WriteBits(8, DWORD(kPlainTextForm + length));
    } else {
        writer.WriteBits(8, kLongTextForm);
        for (int i = 0; i < 4; ++i)
            writer.WriteBits(8, DWORD(length) >> (8 * i) & 0xFF);
    }
    for (int i = 0; i < length; ++i)
        writer.WriteBits(8, BYTE(text[i]));
}

DWORD DecodeTextValue(CTextFieldType& value, const BYTE* pBytes, DWORD nBytesLeft)
{
    DWORD header = 0, characters = 0;
    bool packed = false;
    const DWORD used = MeasureStoredText(pBytes, nBytesLeft, header, characters, packed);
    if (used == 0) return 0;
    // Written into the value's own text, whose room a reader that reuses the value keeps from record to
    // record.
    CString& text = value.m_strText;
    text.Empty();
    if (!packed) {
        text.Append(reinterpret_cast<const char*>(pBytes + header), int(characters));
    } else {
        // A packed text holds at most 126 characters.
        char chars[128];
        const BYTE* p = pBytes + header;
        DWORD bit = 0;
        for (DWORD i = 0; i < characters; ++i, bit += kBitsPerCode) {
            // Two bytes always hold the six bits; the second is past the end only when the code ends
            // in the first.
            const DWORD byte = bit / 8;
            DWORD pair = DWORD(p[byte]) << 8;
            if (bit % 8 > 2) pair |= p[byte + 1];
            chars[i] = kTextPackingAlphabet[(pair >> (10 - bit % 8)) & 0x3F];
        }
        text.Append(chars, int(characters));
    }
    value.m_bEmpty = text.IsEmpty();
    return used;
}

DWORD SkipTextValue(const BYTE* pBytes, DWORD nBytesLeft)
{
    DWORD header = 0, characters = 0;
    bool packed = false;
    return MeasureStoredText(pBytes, nBytesLeft, header, characters, packed);
}
