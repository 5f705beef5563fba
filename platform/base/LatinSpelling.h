#pragma once
// The Latin spelling of a run of letters that the code page lacks, by the run's script and, where a script
// serves several languages, by the letters of the language the text is written in. Used by the plain
// letters' conversion; see PlainLetters.h for what reaches it.

#include <unicode/unistr.h>

// The rule that spells a run. Each names the romanisation that keeps the letters of its alphabet apart;
// kAny is the rule for every script without one of its own (Han, Japanese, Korean, Thai, ...).
enum class ELatinSpelling
{
    kAny,
    kRussian,
    kUkrainian,
    kBelarusian,
    kBulgarian,
    kSerbian,
    kMacedonian,
    kGreek,
    kGeorgian,
    kArmenian,
    kHebrew,
    kArabic,
    kPersian,
    kCount
};

// The languages of a text's Cyrillic and Arabic letters, told by the letters only one of the languages has
// (і, ї, є, ґ Ukrainian, ў Belarusian, ђ, ћ, ј, љ, њ, џ Serbian, ѓ, ќ, ѕ Macedonian, پ, چ, ژ, گ Persian),
// and Bulgarian by ѝ or by ъ written as a vowel, before a consonant, in a text without Russian ы, э, ё.
// Russian and Arabic where nothing shows another. Found once for the whole text, so that a name's every
// word takes the one rule: "Олег Білий" is Ukrainian in both words, though only the second shows it.
struct CTextLanguages
{
    ELatinSpelling eCyrillic = ELatinSpelling::kRussian;
    ELatinSpelling eArabic = ELatinSpelling::kArabic;
};
CTextLanguages LanguagesOf(const icu::UnicodeString& text);

// The rule for a character of the given script (a UScriptCode); kAny where the script has none of its
// own. Common and inherited characters (marks, signs) return kAny too: they go with their neighbours.
ELatinSpelling LatinSpellingOf(int script, const CTextLanguages& languages);

// The Latin spelling of text[start, limit), with up to a few characters of `text` either side as context
// (a rule spells a letter by its neighbours: Russian е is "ye" at the start of a word and "e" after a
// consonant). The context is bounded, so spelling a long text run by run takes time in proportion to
// its length. What no rule spells stays as it is. The rules load on first use; an empty result with
// *loaded FALSE where ICU cannot make them.
icu::UnicodeString SpelledRun(const icu::UnicodeString& text, int32_t start, int32_t limit,
                              ELatinSpelling rule, bool* loaded);

// Frees every rule loaded so far.
void FreeLatinSpellingRules();
