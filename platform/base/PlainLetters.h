#pragma once
// Texts from outside in the program's Windows-1252. A character the code page has stays as it is, and a
// letter written in parts (u and a combining diaeresis, as some systems write it) joins into the one
// letter where the code page has it. Every other letter takes a Latin spelling: the letters of another
// script their spelling in plain Latin letters, which keeps the letters of an alphabet apart ("Жора" as
// "Zhora" beside "Зора" as "Zora", "Иван" as "Ivan"; "王伟" as "Wang Wei" where no such spelling exists),
// a Latin letter the code page lacks its plain form (Ł as L, ś as s, ǘ as ü: the marks the code page
// cannot show go), a ligature its letters, an odd space or dash the plain one, an invisible joiner
// nothing. What has no spelling at all (an emoji, most symbols, the five control characters whose codes
// the code page leaves unassigned) becomes a stand-in. What took a spelling and what was lost is counted,
// so that the breeder can be told: no letter changes in silence.
// The words of a script without capitals begin with one in their spelling, as names are written; a
// script with capitals keeps the writer's own. This holds for every text, a note as much as a name: a
// text is spelled where it comes in, before any field is known (a paste into a box, a line of a file),
// the same text names a cavy in one field and its sire in another, and the hint and the import's summary
// tell of the one spelling that is stored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The combining marks a letter keeps: more than any script writes on one letter. Marks beyond them are
// dropped and counted (as changed), so that a letter under thousands of marks costs no more than its
// share of the text.
inline constexpr int kMaxMarksOnALetter = 16;

// The most that the texts spelled so far hold, in bytes, kept so that a file naming the same sires on
// many lines spells each name once.
inline constexpr size_t kMaxSpelledTextBytes = size_t(4) << 20;

// How a text fared on its way into Windows-1252.
struct CLetterFit
{
    int nPlain = 0; // characters that took a Latin spelling or a plain form, marks dropped included
    int nLost = 0;  // stand-ins written: for characters without any spelling, and bytes that are not UTF-8

    bool IsExact() const { return nPlain == 0 && nLost == 0; }
};

// The text in Windows-1252, each character without a code in its Latin spelling, or `replacement` where
// it has none. `fit`, when given, adds up what changed. A text of the code page's characters alone
// takes the same short road as a plain conversion.
std::string Utf8ToCp1252Plain(std::string_view text, CLetterFit* fit = nullptr, char replacement = '?');
std::string Utf16ToCp1252Plain(std::u16string_view text, CLetterFit* fit = nullptr, char replacement = '?');

// A character of a text that Windows-1252 lacks, with its spelling as it reads within that text: by the
// language the text's letters show, so that a hint naming the letters of "Білий" one by one tells of the
// spelling the whole text took ("и" as "y" in Ukrainian, where Russian writes "i").
struct CUnkeptLetter
{
    char32_t u = 0;
    std::string strPlain; // its spelling, "?" where it has none
    CLetterFit fit;       // how it fared: lost where it has no spelling
};

// The distinct characters of `text` without a code in Windows-1252 (an unpaired surrogate as U+FFFD), in
// the order they first come, each with its spelling. The text is read once however many letters it
// holds, so that a long paste is told of at once.
std::vector<CUnkeptLetter> UnkeptLetters(std::u16string_view text);

// At exit: frees the rules of the Latin spellings, which the first text that needed them loaded, and the
// texts spelled so far. A text that needs them afterwards loads them again.
void FreeLatinSpellings();

// The bytes that the texts spelled so far hold, as counted against kMaxSpelledTextBytes.
size_t SpelledTextBytes();
