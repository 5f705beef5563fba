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

constexpr UChar32 kCombiningAcute = 0x0301;

// Whether the mark, written after `written` (a letter and the marks on it so far), composes with them into
// a letter of its own, as г and the acute compose into Macedonian ѓ. Composition never undoes what the
// marks before did, so the mark composed exactly where the composed text does not end in it.
bool ComposesALetter(const icu::UnicodeString& written, UChar32 mark)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return false;
    const icu::UnicodeString composed = nfc->normalize(icu::UnicodeString(written).append(mark), status);
    return U_SUCCESS(status) && !composed.endsWith(icu::UnicodeString(mark));
}

// Whether writers of the letter's script leave the mark out as they please, so that it is no part of
// the name (MatchFolding.h). `written` is the letter with the marks on it before this one. Arabic's hamza
// and madda stand on alef, waw and yeh as letters of their own.
bool IsAccent(UChar32 mark, const icu::UnicodeString& written)
{
    const UChar32 letter = written.char32At(0);
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(letter, &status)) {
    case USCRIPT_LATIN:
    case USCRIPT_GREEK:
        return true;
    case USCRIPT_CYRILLIC:
        // The stress mark of dictionaries and primers ("Жо́ра"), which names seldom carry.
        if (mark == kCombiningAcute) return !ComposesALetter(written, mark);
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
    // The letter the marks that follow stand on, with the marks read so far; empty before the first.
    icu::UnicodeString written;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        const bool mark = u_charType(c) == U_NON_SPACING_MARK;
        bool accent = false;
        if (!mark) {
            written.setTo(c);
        } else if (!written.isEmpty()) {
            accent = IsAccent(c, written);
            written.append(c);
        }
        if (accent || u_isUWhiteSpace(c) || u_ispunct(c)) continue;
        plain.append(PlainOfStroke(c));
    }
    plain.foldCase(U_FOLD_CASE_DEFAULT);
    std::string folded;
    plain.toUTF8String(folded);
    return folded;
}
