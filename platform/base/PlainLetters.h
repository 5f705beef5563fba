#pragma once
// Letters that Windows-1252 cannot keep, written in their plain forms: a letter with a mark the code page
// lacks becomes its letter without that mark (Ł as L, ś as s, ż as z, ǘ as ü), a ligature its letters, an
// odd space or dash the plain one. Scripts other than the Latin one (Cyrillic, Greek, Chinese) and the
// emoji have no plain form. What came through unchanged, what took its plain form and what was lost is
// counted, so that the breeder can be told: no letter changes in silence.

#include <string>
#include <string_view>

// How a text fared on its way into Windows-1252.
struct CLetterFit
{
    int nPlain = 0; // characters written in their plain forms, marks dropped included
    int nLost = 0;  // characters without a plain form, and bytes that are not UTF-8

    bool IsExact() const { return nPlain == 0 && nLost == 0; }
};

// The plain form of a character that has no Windows-1252 code, in Windows-1252 (it may be empty, for the
// invisible joiners and marks of direction, or longer than one letter, as "ij"): FALSE when it has none.
bool PlainFormOf(char32_t u, std::string* plain);

// The text in Windows-1252, each character without a code in its plain form, or `replacement` where it
// has none. A combining mark after a letter joins it where the code page has the pair (u and U+0308 as
// ü, as decomposed text from some systems writes it), and is dropped, as a plain form, where it has not.
// `fit`, when given, adds up what changed.
std::string Utf8ToCp1252Plain(std::string_view text, CLetterFit* fit = nullptr, char replacement = '?');
std::string Utf16ToCp1252Plain(std::u16string_view text, CLetterFit* fit = nullptr, char replacement = '?');
