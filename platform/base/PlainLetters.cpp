#include "platform/base/PlainLetters.h"

#include "platform/base/Codepage.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

constexpr char32_t kMalformed = 0xFFFD;

// A character the code page has; U+FFFD stands for bytes that were no text, which are lost.
bool IsKept(UChar32 u, unsigned char* code)
{
    return u != UChar32(kMalformed) && UnicodeToCp1252(char32_t(u), code);
}

bool IsKept(UChar32 u)
{
    unsigned char code;
    return IsKept(u, &code);
}

// The spelling of a run of characters the code page lacks. Compatibility forms first become the
// characters they stand for (ｶ as カ, ① as 1, ﬁ as fi, the odd spaces as the space), so that the rules of
// their script know them. Another script then takes its Latin spelling, and that spelling its plain
// letters: a breeder reads and types "Elene" and "wang wei", where the scholarly spelling's marks
// ("Elénē", "wáng wěi") would be kept in part by the code page and dropped in part, a mixture nobody
// writes. What is left with no letter to carry it goes: the invisible joiners, a mark or a modifier
// letter alone (the ʷ of "kʷa").
constexpr const char* kSpellingRules =
    "NFKC; Any-Latin; Latin-ASCII; [[:Default_Ignorable_Code_Point:][:Mark:][:Modifier_Letter:]] Remove";

// Made when the first text needs it: making it reads the rules of every script, which takes a while.
std::unique_ptr<icu::Transliterator>& SpellingsHeld()
{
    static std::unique_ptr<icu::Transliterator> spellings;
    return spellings;
}

// Null where ICU cannot make it (its data missing): the characters then keep no spelling and are lost.
const icu::Transliterator* Spellings()
{
    std::unique_ptr<icu::Transliterator>& spellings = SpellingsHeld();
    if (!spellings) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        spellings.reset(icu::Transliterator::createInstance(icu::UnicodeString(kSpellingRules),
                                                            UTRANS_FORWARD, parseError, status));
        if (U_FAILURE(status)) spellings.reset();
    }
    return spellings.get();
}

// A Latin letter with marks the code page cannot show, as the letter it is drawn from with the first of
// its marks that the code page has with it (ǘ as ü, ệ as ê, ś as s); FALSE for any other character. A
// Latin letter not made of parts (Ł) and the letters of other scripts take their spelling instead.
bool LetterWithoutMarks(UChar32 u, const icu::Normalizer2& nfc, UChar* letter)
{
    icu::UnicodeString parts;
    if (!u_isalpha(u) || !nfc.getDecomposition(u, parts)) return false;
    const UChar32 base = parts.char32At(0);
    if (!IsKept(base)) return false;
    *letter = UChar(base);
    for (int32_t i = U16_LENGTH(base); i < parts.length(); i += U16_LENGTH(parts.char32At(i))) {
        const UChar32 joined = nfc.composePair(base, parts.char32At(i));
        if (joined >= 0 && IsKept(joined)) {
            *letter = UChar(joined);
            break;
        }
    }
    return true;
}

// The slow road, for a text that holds a character the code page lacks (or bytes that are no text).
std::string SpelledInCp1252(icu::UnicodeString text, CLetterFit* fit, char replacement)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        // Letters written in parts become whole letters: u and U+0308 as ü.
        icu::UnicodeString composed = nfc->normalize(text, status);
        if (U_SUCCESS(status)) text = std::move(composed);
    } else {
        nfc = nullptr;
    }
    const icu::Transliterator* spellings = Spellings();
    CLetterFit counted;
    UChar letter = 0;
    const auto withoutMarks = [&](UChar32 u) { return nfc && LetterWithoutMarks(u, *nfc, &letter); };
    for (int32_t i = 0; i < text.length();) {
        const UChar32 u = text.char32At(i);
        if (IsKept(u)) {
            i += U16_LENGTH(u);
        } else if (withoutMarks(u)) {
            text.replace(i, U16_LENGTH(u), letter);
            ++counted.nPlain;
            ++i;
        } else {
            // The run is spelled as a whole with the text around it as context, since a script's
            // spelling depends on its neighbours ("王伟" as "wang wei", "Tom王" as "Tom wang").
            int32_t end = i;
            int characters = 0;
            for (UChar32 c; end < text.length() && !IsKept(c = text.char32At(end)) && !withoutMarks(c);
                 end += U16_LENGTH(c))
                ++characters;
            UTransPosition at{0, text.length(), i, end};
            if (spellings) spellings->finishTransliteration(text, at);
            int lost = 0;
            for (int32_t k = i; k < at.limit; k += U16_LENGTH(text.char32At(k)))
                lost += IsKept(text.char32At(k)) ? 0 : 1;
            counted.nLost += lost;
            counted.nPlain += std::max(0, characters - lost);
            i = at.limit;
        }
    }
    std::string out;
    out.reserve(size_t(text.length()));
    for (int32_t i = 0; i < text.length();) {
        const UChar32 u = text.char32At(i);
        unsigned char code;
        out += IsKept(u, &code) ? char(code) : replacement;
        i += U16_LENGTH(u);
    }
    if (fit) {
        fit->nPlain += counted.nPlain;
        fit->nLost += counted.nLost;
    }
    return out;
}

// Texts spelled before, with how they fared, keyed by the stand-in and the text: a herd's files name the
// same sires, dams and breeders on many lines, and the spelling is nearly all the cost of reading another
// script. Emptied when full, and at exit with the rules.
struct CSpelledText
{
    std::string m_text;
    CLetterFit m_fit;
};
constexpr size_t kMaxSpelledTexts = size_t(1) << 16;

std::unordered_map<std::u16string, CSpelledText>& SpelledTexts()
{
    static std::unordered_map<std::u16string, CSpelledText> texts;
    return texts;
}

std::string Spelled(icu::UnicodeString text, CLetterFit* fit, char replacement)
{
    std::u16string key(1, char16_t(static_cast<unsigned char>(replacement)));
    key.append(text.getBuffer(), size_t(text.length()));
    auto& texts = SpelledTexts();
    auto found = texts.find(key);
    if (found == texts.end()) {
        if (texts.size() >= kMaxSpelledTexts) texts.clear();
        CSpelledText spelled;
        spelled.m_text = SpelledInCp1252(std::move(text), &spelled.m_fit, replacement);
        found = texts.emplace(std::move(key), std::move(spelled)).first;
    }
    if (fit) {
        fit->nPlain += found->second.m_fit.nPlain;
        fit->nLost += found->second.m_fit.nLost;
    }
    return found->second.m_text;
}

icu::UnicodeString CharactersOf(std::string_view utf8)
{
    icu::UnicodeString text;
    for (size_t i = 0; i < utf8.size();)
        text.append(UChar32(DecodeUtf8(utf8, i)));
    return text;
}

// An unpaired surrogate is lost like a byte that is not UTF-8.
icu::UnicodeString CharactersOf(std::u16string_view utf16)
{
    icu::UnicodeString text;
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (U16_IS_LEAD(unit) && i + 1 < utf16.size() && U16_IS_TRAIL(utf16[i + 1])) {
            text.append(U16_GET_SUPPLEMENTARY(unit, utf16[i + 1]));
            ++i;
        } else {
            text.append(U16_IS_SURROGATE(unit) ? UChar32(kMalformed) : UChar32(unit));
        }
    }
    return text;
}

} // namespace

std::string Utf8ToCp1252Plain(std::string_view text, CLetterFit* fit, char replacement)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char code;
        if (!IsKept(UChar32(DecodeUtf8(text, i)), &code))
            return Spelled(CharactersOf(text), fit, replacement);
        out += char(code);
    }
    return out;
}

std::string Utf16ToCp1252Plain(std::u16string_view text, CLetterFit* fit, char replacement)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        unsigned char code;
        // A surrogate never has a code, so a pair of them takes the slow road as it should.
        if (!IsKept(UChar32(unit), &code)) return Spelled(CharactersOf(text), fit, replacement);
        out += char(code);
    }
    return out;
}

void FreeLatinSpellings()
{
    SpellingsHeld().reset();
    std::unordered_map<std::u16string, CSpelledText>().swap(SpelledTexts());
}
