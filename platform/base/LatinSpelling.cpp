#include "platform/base/LatinSpelling.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <array>
#include <memory>
#include <string>

namespace {

// Compatibility forms first become the characters they stand for (ｶ as カ, ① as 1, ﬁ as fi, the odd
// spaces as the space), so that the rules of their script know them. The script then takes its Latin
// spelling, and that spelling its plain letters: a breeder reads and types "wang wei" (which the plain
// letters then write with capitals), where the scholarly spelling's marks ("wáng wěi") would be kept in part
// by the code page and dropped in part, a mixture nobody writes. What is left with no letter to carry it
// goes: the invisible joiners, a mark or a modifier letter alone (the ʷ of "kʷa"). This rule joins letters
// that its spelling tells apart only by their marks (Russian Ж and З are both Z), so it serves only the
// scripts without a rule of their own.
constexpr const char* kAnySpelling =
    "NFKC; Any-Latin; Latin-ASCII; [[:Default_Ignorable_Code_Point:][:Mark:][:Modifier_Letter:]] Remove";

// The romanisations of the BGN/PCGN, which spell the letters of an alphabet apart, mostly in the letters
// English writes ("Жора" as "Zhora", "Щука" as "Shchuka"); for Greek the UN's, since the BGN/PCGN
// spelling writes η, ι and υ all as i and ο and ω both as o, where the UN's underlines η and ω. Their
// spellings still carry signs and marks that a breeder does not type; the plain letters below keep every
// pair of letters apart that the spelling keeps apart, except where this says otherwise:
// - ʹ and ʺ, the soft and hard signs (ь, ъ), and the dot that parts two letters which would read as one
//   (т·с, which is not ц), are left out: they stand for no sound, and English leaves them out ("Olga",
//   "Igor"). Names that differ in them alone spell alike; the import tells such texts apart by the
//   file's own text. (The spelling itself writes Russian й and ы both as y, and Ukrainian и and й.)
// - ’ and ‘, the apostrophes of the aspirated consonants (Georgian კ "k'" beside ქ "k", Armenian), of
//   alef and ayin and of the Bulgarian ь, become the apostrophe a keyboard has.
// - ë (ё) keeps its mark, and so do š and ž (Serbian and Macedonian ш, ж): the code page has them. "Алёна"
//   is "Alëna" beside "Alena", and still matches it as the design matches accents, as Russian writing
//   itself leaves the dots off.
// - č, đ, ǵ, ḱ (ч, ђ, ѓ, ќ) take the letters of their languages' own plain spellings, "ch", "dj", "gj",
//   "kj", apart from c, d, g and k. ć (ћ) becomes c as Serbian names are written in English
//   ("Djokovic"), which joins it with ц: the one pair of Cyrillic letters this joins.
// - ĭ (Bulgarian й) is y, as English writes it.
// - A vowel with a breve, a macron or a line below (Bulgarian ъ as ŭ, Greek η and ω as i̱ and o̱, the long
//   vowels of Arabic and Persian written with their vowel signs) becomes the vowel with a circumflex,
//   which the code page has and which stays apart from the vowel alone: "Bûlgariya", "Ελένη" as "Elenî"
//   beside "Ελένε" as "Elene". As the design matches accents, a breeder's "Eleni" still finds "Elenî".
// - Every other mark goes: the Greek stress accent ("Eléne" as "Elene"), the dots under the emphatic
//   consonants of Arabic and Persian (ḩ, ş, ṭ as h, s, t, as English writes them, which joins them with
//   h, s, t).
// - Unpointed Hebrew ש, which the BGN/PCGN spelling leaves as it is, is "sh".
// What the romanisation leaves (a letter of another language of the script, which it does not know)
// takes the rule of every script afterwards; see SpelledRun.
constexpr const char* kPlainLettersOfBgn = R"(
[\u02B9\u02BA\u00B7] > ;
[\u2019\u2018\u02BC\u02BB] > \' ;
\u0110 } [:Lu:] > DJ ; \u0110 > Dj ; \u0111 > dj ;
\u05E9 > sh ;
::NFD;
C \u030C } [:Lu:] > CH ; C \u030C > Ch ; c \u030C > ch ;
G \u0301 } [:Lu:] > GJ ; G \u0301 > Gj ; g \u0301 > gj ;
K \u0301 } [:Lu:] > KJ ; K \u0301 > Kj ; k \u0301 > kj ;
I \u0306 > Y ; i \u0306 > y ;
([AEIOUaeiou]) [\u0304\u0306\u0331] > $1 \u0302 ;
([eE] \u0308) > $1 ;
([sSzZ] \u030C) > $1 ;
[:Mn:] > ;
::NFC;
)";

// The romanisation of each rule; null for the rule of every script. Korean has one in ICU too, but it
// loses the vowels of a written syllable ("서울" as "sul"), so Korean takes the rule of every script.
constexpr std::array<const char*, size_t(ELatinSpelling::kCount)> kRomanisations = {
    nullptr,
    "Russian-Latin/BGN",
    "Ukrainian-Latin/BGN",
    "Belarusian-Latin/BGN",
    "Bulgarian-Latin/BGN",
    "Serbian-Latin/BGN",
    "Macedonian-Latin/BGN",
    "Greek-Latin/UNGEGN",
    "Georgian-Latin/BGN",
    "Armenian-Latin/BGN",
    "Hebrew-Latin/BGN",
    "Arabic-Latin/BGN",
    "Persian-Latin/BGN",
};

// One transliterator per rule, made when the first run needs it: making one reads the rules of its
// script, which takes a while.
std::array<std::unique_ptr<icu::Transliterator>, size_t(ELatinSpelling::kCount)>& RulesHeld()
{
    static std::array<std::unique_ptr<icu::Transliterator>, size_t(ELatinSpelling::kCount)> rules;
    return rules;
}

std::unique_ptr<icu::Transliterator> MadeRule(ELatinSpelling rule)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::Transliterator> made;
    if (const char* romanisation = kRomanisations[size_t(rule)]) {
        const std::string rules = std::string("::NFKC;\n::") + romanisation + ";\n" + kPlainLettersOfBgn;
        made.reset(icu::Transliterator::createFromRules(icu::UnicodeString("PellidorLatin"),
                                                        icu::UnicodeString::fromUTF8(rules), UTRANS_FORWARD,
                                                        parseError, status));
    } else {
        made.reset(icu::Transliterator::createInstance(icu::UnicodeString(kAnySpelling), UTRANS_FORWARD,
                                                       parseError, status));
    }
    if (U_FAILURE(status)) made.reset();
    return made;
}

// Null where ICU cannot make the rule (its data missing). A romanisation that cannot be made gives way to
// the rule of every script.
const icu::Transliterator* Rule(ELatinSpelling rule)
{
    std::unique_ptr<icu::Transliterator>& held = RulesHeld()[size_t(rule)];
    if (!held) held = MadeRule(rule);
    if (!held && rule != ELatinSpelling::kAny) return Rule(ELatinSpelling::kAny);
    return held.get();
}

// Enough for every rule's look before and after a letter, which is two or three letters at most.
constexpr int32_t kContextCharacters = 8;

// A letter of a romanisation's spelling: the ASCII and Latin-1 letters and š and ž (see above).
bool IsOfARomanisation(UChar32 u)
{
    return u < 0x100 || u == 0x160 || u == 0x161 || u == 0x17D || u == 0x17E;
}

// What a romanisation left in its spelling, spelled by the rule of every script, stretch by stretch, so
// that the romanisation's own letters keep their marks. Seldom needed, so the rule of every script, which
// takes longer, only runs where it is.
void SpellLeftLetters(icu::UnicodeString& spelled)
{
    const icu::Transliterator* any = nullptr;
    for (int32_t i = 0; i < spelled.length();) {
        if (IsOfARomanisation(spelled.char32At(i))) {
            i += U16_LENGTH(spelled.char32At(i));
            continue;
        }
        if (!any && !(any = Rule(ELatinSpelling::kAny))) return;
        int32_t end = i;
        while (end < spelled.length() && !IsOfARomanisation(spelled.char32At(end)))
            end += U16_LENGTH(spelled.char32At(end));
        UTransPosition at{0, spelled.length(), i, end};
        any->finishTransliteration(spelled, at);
        i = at.limit;
    }
}

} // namespace

CTextLanguages LanguagesOf(const icu::UnicodeString& text)
{
    bool ukrainian = false, belarusian = false, ukrainianOrBelarusian = false;
    bool serbian = false, macedonian = false, serbianOrMacedonian = false, bulgarian = false;
    bool persian = false, russian = false;
    for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
        switch (u_tolower(text.char32At(i))) {
        case U'ы':
        case U'э':
        case U'ё':
            russian = true;
            break;
        // Russian writes ъ only before е, ё, ю and я; Bulgarian writes it as a vowel before any letter.
        case U'ъ': {
            const int32_t next = text.moveIndex32(i, 1);
            const UChar32 after = next < text.length() ? u_tolower(text.char32At(next)) : U' ';
            if (u_isalpha(after) && after != U'е' && after != U'ё' && after != U'ю' && after != U'я')
                bulgarian = true;
            break;
        }
        case U'ї':
        case U'є':
        case U'ґ':
            ukrainian = true;
            break;
        case U'ў':
            belarusian = true;
            break;
        case U'і':
            ukrainianOrBelarusian = true;
            break;
        case U'ђ':
        case U'ћ':
            serbian = true;
            break;
        case U'ѓ':
        case U'ќ':
        case U'ѕ':
            macedonian = true;
            break;
        case U'ј':
        case U'љ':
        case U'њ':
        case U'џ':
            serbianOrMacedonian = true;
            break;
        case U'ѝ':
            bulgarian = true;
            break;
        // Letters of Persian that Arabic does not write: پ چ ژ گ, and the Persian forms of kaf and yeh.
        case U'\u067E':
        case U'\u0686':
        case U'\u0698':
        case U'\u06AF':
        case U'\u06A9':
        case U'\u06CC':
            persian = true;
            break;
        default:
            break;
        }
    }
    CTextLanguages languages;
    // A letter of one language alone wins over one that two languages share.
    if (belarusian)
        languages.eCyrillic = ELatinSpelling::kBelarusian;
    else if (ukrainian || ukrainianOrBelarusian)
        languages.eCyrillic = ELatinSpelling::kUkrainian;
    else if (macedonian)
        languages.eCyrillic = ELatinSpelling::kMacedonian;
    else if (serbian || serbianOrMacedonian)
        languages.eCyrillic = ELatinSpelling::kSerbian;
    else if (bulgarian && !russian)
        languages.eCyrillic = ELatinSpelling::kBulgarian;
    if (persian) languages.eArabic = ELatinSpelling::kPersian;
    return languages;
}

ELatinSpelling LatinSpellingOf(int script, const CTextLanguages& languages)
{
    switch (script) {
    case USCRIPT_CYRILLIC:
        return languages.eCyrillic;
    case USCRIPT_ARABIC:
        return languages.eArabic;
    case USCRIPT_GREEK:
        return ELatinSpelling::kGreek;
    case USCRIPT_GEORGIAN:
        return ELatinSpelling::kGeorgian;
    case USCRIPT_ARMENIAN:
        return ELatinSpelling::kArmenian;
    case USCRIPT_HEBREW:
        return ELatinSpelling::kHebrew;
    default:
        return ELatinSpelling::kAny;
    }
}

icu::UnicodeString SpelledRun(const icu::UnicodeString& text, int32_t start, int32_t limit,
                              ELatinSpelling rule, bool* loaded)
{
    const icu::Transliterator* spelling = Rule(rule);
    *loaded = spelling != nullptr;
    if (!spelling) return {};
    // moveIndex32 stops at either end of the text.
    const int32_t from = text.moveIndex32(start, -kContextCharacters);
    const int32_t to = text.moveIndex32(limit, kContextCharacters);
    icu::UnicodeString window(text, from, to - from);
    const int32_t begin = start - from;
    UTransPosition at{0, window.length(), begin, limit - from};
    spelling->finishTransliteration(window, at);
    icu::UnicodeString spelled(window, begin, at.limit - begin);
    if (rule != ELatinSpelling::kAny) SpellLeftLetters(spelled);
    return spelled;
}

void FreeLatinSpellingRules()
{
    for (std::unique_ptr<icu::Transliterator>& rule : RulesHeld())
        rule.reset();
}
