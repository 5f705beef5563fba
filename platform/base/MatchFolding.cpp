#include "platform/base/MatchFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <iterator>

namespace {

// The Latin letters whose stroke or bar is drawn through them, which no decomposition takes off.
struct SStroke
{
    UChar32 m_letter;
    UChar32 m_plain;
};
constexpr SStroke kStrokes[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'}, {0x0141, 'L'},
    {0x0142, 'l'}, {0x0166, 'T'}, {0x0167, 't'}, {0x0180, 'b'}, {0x0197, 'I'}, {0x01B5, 'Z'},
    {0x01B6, 'z'}, {0x01E4, 'G'}, {0x01E5, 'g'}, {0x00D8, 'O'}, {0x00F8, 'o'}, {0x023A, 'A'},
    {0x023B, 'C'}, {0x023C, 'c'}, {0x0243, 'B'}, {0x0246, 'E'}, {0x0247, 'e'}, {0x0248, 'J'},
    {0x0249, 'j'}, {0x024C, 'R'}, {0x024D, 'r'}, {0x0268, 'i'}, {0x2C65, 'a'},
};

UChar32 PlainOfStroke(UChar32 c)
{
    const auto found = std::find_if(std::begin(kStrokes), std::end(kStrokes),
                                    [c](const SStroke& stroke) { return stroke.m_letter == c; });
    return found == std::end(kStrokes) ? c : found->m_plain;
}

bool IsBetween(UChar32 c, UChar32 first, UChar32 last)
{
    return c >= first && c <= last;
}

// Whether writers of the letter's script leave the mark out as they please, so that it is no part of
// the name (MatchFolding.h). Arabic's hamza and madda stand on alef, waw and yeh as letters of their own.
bool IsAccent(UChar32 mark, UChar32 letter)
{
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(letter, &status)) {
    case USCRIPT_LATIN:
    case USCRIPT_GREEK:
        return true;
    case USCRIPT_CYRILLIC:
        return mark == 0x0308 && (letter == 0x0415 || letter == 0x0435);
    case USCRIPT_HEBREW:
        return IsBetween(mark, 0x0591, 0x05C7);
    case USCRIPT_ARABIC:
        return IsBetween(mark, 0x0610, 0x061A) || IsBetween(mark, 0x064B, 0x0652) ||
               IsBetween(mark, 0x0656, 0x065F) || mark == 0x0670 || IsBetween(mark, 0x06D6, 0x06ED);
    default:
        return false;
    }
}

} // namespace

std::string FoldedForMatching(std::string_view utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), int32_t(utf8.size())));
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(text, status) : text;
    if (U_FAILURE(status)) decomposed = text;
    icu::UnicodeString plain;
    // The letter the marks that follow stand on; none before the first.
    UChar32 letter = U_SENTINEL;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        const bool mark = u_charType(c) == U_NON_SPACING_MARK;
        if (!mark) letter = c;
        if ((mark && letter != U_SENTINEL && IsAccent(c, letter)) || u_isUWhiteSpace(c) || u_ispunct(c))
            continue;
        plain.append(PlainOfStroke(c));
    }
    plain.foldCase(U_FOLD_CASE_DEFAULT);
    std::string folded;
    plain.toUTF8String(folded);
    return folded;
}
