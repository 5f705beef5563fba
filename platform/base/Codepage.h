#pragma once
// Windows-1252, the code page of every stored and shown text, and its conversions at the edges
// (file names, Qt texts, Expat, the terminal).

#include <string>
#include <string_view>

// U+FFFD, the replacement character, in UTF-8: what a text shown as a file wrote it holds where a byte
// stood for no character.
inline constexpr std::string_view kReplacementCharacterUtf8 = "\xEF\xBF\xBD";

// Whether the code is one of the five that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D). In a file such a byte stands for no letter the code page has (in a DOS file it was ü, é or a
// neighbour).
constexpr bool IsUnassignedInCp1252(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// The five codes that Windows-1252 leaves unassigned map to the control characters of the same number,
// so every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char c);

// FALSE when the character has no Windows-1252 code; *out is then untouched.
bool UnicodeToCp1252(char32_t u, unsigned char* out);

std::string Cp1252ToUtf8(std::string_view text);
// Characters without a code, and malformed UTF-8, become `replacement`.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');
// The refusing form, for names that must not turn into other names: FALSE, with *out untouched, when
// the text is malformed UTF-8 or holds a character without a code or a zero (which would end the name
// wherever it is handed on as a C string, cutting it to another name). What it accepts goes back through
// Cp1252ToUtf8 to the very same bytes (the unassigned codes included, which stand for the control
// characters of their number).
bool TryUtf8ToCp1252(std::string_view text, std::string* out);

std::u16string Cp1252ToUtf16(std::string_view text);
std::string Utf16ToCp1252(std::u16string_view text, char replacement = '?');
// FALSE, with *out untouched, when a character has no code, a surrogate stands unpaired or a character
// is a zero, as with TryUtf8ToCp1252.
bool TryUtf16ToCp1252(std::u16string_view text, std::string* out);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// The character of the UTF-8 sequence at text[i], moving i past it; U+FFFD, past one byte, where the
// bytes are not UTF-8.
char32_t DecodeUtf8(std::string_view text, size_t& i);
