#include "platform/base/PlainLetters.h"

#include "platform/base/Codepage.h"
#include "platform/base/LatinSpelling.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr char32_t kMalformed = 0xFFFD;

// Lost without a spelling: U+FFFD stands for bytes that were no text, and the five control characters
// whose codes the code page leaves unassigned (U+0081 is what a DOS file's ü becomes when read as
// Latin-1) stand for no letter that the program could show or a file could hold.
bool IsLostOutright(UChar32 u)
{
    unsigned char code;
    return u == UChar32(kMalformed) || (UnicodeToCp1252(char32_t(u), &code) && IsUnassignedInCp1252(code));
}

// A character the code page has and that stands for itself.
bool IsKept(UChar32 u, unsigned char* code)
{
    return u != UChar32(kMalformed) && UnicodeToCp1252(char32_t(u), code) && !IsUnassignedInCp1252(*code);
}

bool IsKept(UChar32 u)
{
    unsigned char code;
    return IsKept(u, &code);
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

// A mark that goes with the letter before it: a mark of any kind, and whatever normalisation puts in
// order among marks.
bool IsMark(UChar32 u)
{
    return (U_GET_GC_MASK(u) & U_GC_M_MASK) != 0 || u_getCombiningClass(u) != 0;
}

// The text with at most kMaxMarksOnALetter marks in a row; *dropped counts the rest. Putting marks in
// their order is slow for a long row of them, a run of marks is spelled in one piece with its letter, and
// no script writes more on one letter. Marks that normalisation leaves where they stand (the Thai vowel
// signs above) count as well: a letter under thousands of them would otherwise be one piece.
icu::UnicodeString WithBoundedMarks(const icu::UnicodeString& text, int* dropped)
{
    icu::UnicodeString bounded;
    int marks = 0;
    for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
        const UChar32 u = text.char32At(i);
        marks = IsMark(u) ? marks + 1 : 0;
        if (marks > kMaxMarksOnALetter)
            ++*dropped;
        else
            bounded.append(u);
    }
    return bounded;
}

bool IsApostrophe(UChar32 u)
{
    return u == U'\'' || u == U'\u2019';
}

// A script without capitals (Han, kana, Hangul, Thai, Devanagari, Arabic, Hebrew, Georgian as written)
// writes a name as it writes any other word, and its Latin spelling is all small letters. A breeder
// writes names in Latin letters with capitals, so each word of such a spelling begins with one: "王伟"
// as "Wang Wei", as Latin letters write the name. A script with capitals keeps the writer's own.
UChar32 Capital(UChar32 u)
{
    const UChar32 capital = u_toupper(u);
    return capital != u && IsKept(capital) ? capital : u;
}

// The most characters spelled in one piece. A long run (a note in Chinese, which writes no spaces) is
// spelled in pieces, each with its neighbours as context, since ICU spells a long piece in time that grows
// faster than its length. A piece never ends before a mark, which goes with its letter.
constexpr int kLongestRun = 64;

// The slow road, for a text that holds a character the code page lacks (or bytes that are no text).
// `languages`, when given, stand for those the text's own letters show.
std::string SpelledInCp1252(const icu::UnicodeString& original, CLetterFit* fit, char replacement,
                            const CTextLanguages* languages = nullptr)
{
    CLetterFit counted;
    icu::UnicodeString text = WithBoundedMarks(original, &counted.nPlain);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        // Letters written in parts become whole letters: u and U+0308 as ü.
        icu::UnicodeString composed = nfc->normalize(text, status);
        if (U_SUCCESS(status)) text = std::move(composed);
    } else {
        nfc = nullptr;
    }
    const CTextLanguages shown = languages ? *languages : LanguagesOf(text);
    std::string out;
    out.reserve(size_t(text.length()));
    // Whether the last character written stands within a word: a letter or a digit, or an apostrophe
    // after one ("Xi'an" is one word, "'Abd" begins one).
    bool inWord = false;
    const auto append = [&](UChar32 u) {
        unsigned char code;
        const bool kept = IsKept(u, &code);
        out += kept ? char(code) : replacement;
        if (!kept || !IsApostrophe(u)) inWord = kept && u_isalnum(u);
        return kept;
    };
    // What becomes of a character, found once: kept, lost, its letter without the marks the code page
    // lacks (`letter`), or spelled with the run it stands in.
    enum class EFate
    {
        kKept,
        kLost,
        kWithoutMarks,
        kSpelled,
    };
    UChar letter = 0;
    const auto fateOf = [&](UChar32 u) {
        if (IsKept(u)) return EFate::kKept;
        if (IsLostOutright(u)) return EFate::kLost;
        if (nfc && LetterWithoutMarks(u, *nfc, &letter)) return EFate::kWithoutMarks;
        return EFate::kSpelled;
    };
    for (int32_t i = 0; i < text.length();) {
        const UChar32 u = text.char32At(i);
        const EFate fate = fateOf(u);
        if (fate != EFate::kSpelled) {
            if (fate == EFate::kKept) {
                append(u);
            } else if (fate == EFate::kLost) {
                out += replacement;
                inWord = false;
                ++counted.nLost;
            } else {
                append(letter);
                ++counted.nPlain;
            }
            i += U16_LENGTH(u);
            continue;
        }
        // A run of characters to spell, cut where the script changes its rule or has capitals where the
        // run's has none. Signs and marks common to scripts go with the letters before them.
        ELatinSpelling rule = ELatinSpelling::kAny;
        bool ruled = false;
        bool caseless = false;
        int32_t end = i;
        int characters = 0;
        for (UChar32 c; end < text.length() && fateOf(c = text.char32At(end)) == EFate::kSpelled;
             end += U16_LENGTH(c)) {
            if (characters >= kLongestRun && !IsMark(c)) break;
            UErrorCode scriptStatus = U_ZERO_ERROR;
            const UScriptCode script = uscript_getScript(c, &scriptStatus);
            if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED) {
                const ELatinSpelling its = LatinSpellingOf(script, shown);
                const bool itsCaseless = !uscript_isCased(script);
                if (ruled && (its != rule || itsCaseless != caseless)) break;
                rule = its;
                caseless = itsCaseless;
                ruled = true;
            }
            ++characters;
        }
        bool loaded = false;
        const icu::UnicodeString spelling = SpelledRun(text, i, end, rule, &loaded);
        const icu::UnicodeString& written = loaded ? spelling : icu::UnicodeString(text, i, end - i);
        int lost = 0;
        for (int32_t k = 0; k < written.length(); k += U16_LENGTH(written.char32At(k))) {
            const UChar32 w = written.char32At(k);
            lost += append(caseless && !inWord ? Capital(w) : w) ? 0 : 1;
        }
        counted.nLost += lost;
        counted.nPlain += std::max(0, characters - lost);
        i = end;
    }
    if (fit) {
        fit->nPlain += counted.nPlain;
        fit->nLost += counted.nLost;
    }
    return out;
}

// Texts spelled before, with how they fared, keyed by the stand-in and the text: a herd's files name the
// same sires, dams and breeders on many lines, and the spelling is nearly all the cost of reading another
// script. Emptied when it would hold more than kMaxSpelledTextBytes, and at exit with the rules; a text too
// long to be worth holding (a long note) is spelled each time.
struct CSpelledText
{
    std::string m_text;
    CLetterFit m_fit;
};

struct CSpelledTexts
{
    std::unordered_map<std::u16string, CSpelledText> m_texts;
    size_t m_nBytes = 0;
};

CSpelledTexts& SpelledTexts()
{
    static CSpelledTexts texts;
    return texts;
}

// What a text spelled holds: its characters, its spelling and, about, the table's bookkeeping of it.
constexpr size_t kBytesOfAnEntry = 64;
constexpr size_t kMaxBytesOfAText = kMaxSpelledTextBytes / 16;

size_t BytesOf(const std::u16string& key, const CSpelledText& spelled)
{
    return key.size() * sizeof(char16_t) + spelled.m_text.size() + kBytesOfAnEntry;
}

std::string Spelled(const icu::UnicodeString& text, CLetterFit* fit, char replacement)
{
    std::u16string key(1, char16_t(static_cast<unsigned char>(replacement)));
    key.append(text.getBuffer(), size_t(text.length()));
    CSpelledTexts& held = SpelledTexts();
    auto found = held.m_texts.find(key);
    CSpelledText spelled;
    if (found != held.m_texts.end()) {
        spelled = found->second;
    } else {
        spelled.m_text = SpelledInCp1252(text, &spelled.m_fit, replacement);
        const size_t bytes = BytesOf(key, spelled);
        if (bytes <= kMaxBytesOfAText) {
            if (held.m_nBytes + bytes > kMaxSpelledTextBytes) {
                std::unordered_map<std::u16string, CSpelledText>().swap(held.m_texts);
                held.m_nBytes = 0;
            }
            held.m_texts.emplace(std::move(key), spelled);
            held.m_nBytes += bytes;
        }
    }
    if (fit) {
        fit->nPlain += spelled.m_fit.nPlain;
        fit->nLost += spelled.m_fit.nLost;
    }
    return std::move(spelled.m_text);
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

std::vector<CUnkeptLetter> UnkeptLetters(std::u16string_view text)
{
    const icu::UnicodeString characters = CharactersOf(text);
    const CTextLanguages languages = LanguagesOf(characters);
    std::vector<CUnkeptLetter> letters;
    std::unordered_set<UChar32> seen;
    for (int32_t i = 0; i < characters.length(); i += U16_LENGTH(characters.char32At(i))) {
        const UChar32 u = characters.char32At(i);
        unsigned char code;
        if (UnicodeToCp1252(char32_t(u), &code) || !seen.insert(u).second) continue;
        CUnkeptLetter letter;
        letter.u = char32_t(u);
        letter.strPlain = SpelledInCp1252(icu::UnicodeString(u), &letter.fit, '?', &languages);
        letters.push_back(std::move(letter));
    }
    return letters;
}

void FreeLatinSpellings()
{
    FreeLatinSpellingRules();
    std::unordered_map<std::u16string, CSpelledText>().swap(SpelledTexts().m_texts);
    SpelledTexts().m_nBytes = 0;
}

size_t SpelledTextBytes()
{
    return SpelledTexts().m_nBytes;
}
