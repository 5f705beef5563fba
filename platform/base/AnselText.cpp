#include "platform/base/AnselText.h"

#include <unicode/unorm2.h>

namespace {

constexpr char16_t kUnassigned = 0xFFFD;
// The second half of a mark drawn over two letters (a ligature tie, a double tilde): the first half is
// written as the one double mark, so this half adds nothing.
constexpr char16_t kSecondHalf = 0;

// Bytes 0x80 to 0xFF; below them ANSEL is ASCII. The upper half is the code chart of ANSI Z39.47 with
// the two letters added later to it (0xC7 ß, 0xC8 €), and three codes of GEDCOM's own (0xBE and 0xBF, the
// empty and the black box, and 0xCF, ß before the set had one). 0xE0 to 0xFE are the combining marks.
constexpr char16_t kUpperHalf[128] = {
    // 0x80: controls, of which only the two joiners have a character
    kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned,
    kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, 0x200D, 0x200C, kUnassigned,
    // 0x90
    kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned,
    kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned,
    // 0xA0: Ł Ø Đ Þ Æ Œ, soft sign, middle dot, flat, ®, ±, Ơ Ư, alif
    kUnassigned, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, //
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, kUnassigned, //
    // 0xB0: ayn, ł ø đ þ æ œ, hard sign, dotless i, £, ð, ơ ư, the boxes
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,      //
    0x0131, 0x00A3, 0x00F0, kUnassigned, 0x01A1, 0x01B0, 0x25A1, 0x25A0, //
    // 0xC0: degree, script l, sound recording copyright, ©, sharp, ¿, ¡, ß, €
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,                               //
    0x20AC, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, 0x00DF, //
    // 0xD0
    kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned,
    kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned, kUnassigned,
    // 0xE0: hook above, grave, acute, circumflex, tilde, macron, breve, dot above, umlaut, caron, ring
    // above, ligature tie (two halves), comma above right, double acute, candrabindu
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,      //
    0x0308, 0x030C, 0x030A, 0x0361, kSecondHalf, 0x0315, 0x030B, 0x0310, //
    // 0xF0: cedilla, ogonek, dot below, double dot below, ring below, double underline, underline, comma
    // below, left half ring below, breve below, double tilde (two halves), comma above
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,                     //
    0x031C, 0x032E, 0x0360, kSecondHalf, kUnassigned, kUnassigned, 0x0313, kUnassigned, //
};

constexpr unsigned char kFirstMark = 0xE0;

// The composed text; as it stands where ICU cannot compose (the program's letters still join a mark
// that follows its letter).
std::u16string Composed(std::u16string text)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) return text;
    std::u16string composed(text.size(), u'\0');
    int32_t length = unorm2_normalize(nfc, text.data(), int32_t(text.size()), composed.data(),
                                      int32_t(composed.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        composed.resize(size_t(length));
        status = U_ZERO_ERROR;
        length = unorm2_normalize(nfc, text.data(), int32_t(text.size()), composed.data(),
                                  int32_t(composed.size()), &status);
    }
    if (U_FAILURE(status)) return text;
    composed.resize(size_t(length));
    return composed;
}

} // namespace

std::u16string AnselToUtf16(std::string_view text, CLetterFit* fit)
{
    std::u16string out;
    out.reserve(text.size());
    // The marks read since the last character, waiting for the character they mark.
    std::u16string marks;
    const auto dropMarks = [&] {
        if (fit) fit->nPlain += int(marks.size());
        marks.clear();
    };
    for (const char c : text) {
        const unsigned char code = static_cast<unsigned char>(c);
        char16_t u = code;
        if (code >= 0x80) {
            u = kUpperHalf[code - 0x80];
            if (u == kSecondHalf) continue;
            if (code >= kFirstMark && u != kUnassigned) {
                // Marks beyond the bound are dropped as they come, so that a letter under thousands of
                // them reads in time that grows with the text.
                if (marks.size() < size_t(kMaxMarksOnALetter))
                    marks += u;
                else if (fit)
                    ++fit->nPlain;
                continue;
            }
        }
        if (u == u'\n' || u == u'\r') dropMarks();
        out += u;
        out += marks;
        marks.clear();
    }
    dropMarks();
    return Composed(std::move(out));
}
