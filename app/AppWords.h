#pragma once
// The program-wide words that follow the user's terms: the words and one-letter codes of the sexes,
// neutering, yes/no, true/false and "unknown", and the choice lists that flag and sex fields offer.
// Built at start-up after the terminology is loaded, read-only afterwards.

#include "platform/base/Array.h"
#include "platform/base/String.h"

enum class AppWord
{
    MaleAnimal,
    FemaleAnimal,
    MaleAnimals,
    FemaleAnimals,
    Entire,
    Neuter,
    Male,
    Female,
    Males,
    Females,
    Yes,
    No,
    True,
    False,
    None,
    DontKnow,
    DontCare,
    Unknown,
    Undefined,
    Count
};

// One family of choices, its negative (female, false, no, neuter) entry first. Coded entries are the
// word, a comma and its letter ("Yes,Y"), so that a field takes either.
struct CChoiceFamily
{
    CStringArray m_words;
    // The words with a third choice: one list, or for the animal sexes three (with "~Either~",
    // "~Both~" and the Unknown word).
    std::vector<CStringArray> m_wordsWithThird;
    CStringArray m_coded;
    // The coded entries and the Unknown word with its letter; empty for families without one.
    CStringArray m_codedWithUnknown;
};

class CAppWords
{
public:
    // Reads every word and letter from the term table: "~Key~" and "~KeyLetter~", each falling
    // back to the built-in English when empty or not one letter; a pair whose letters clash falls
    // back to both built-in letters. Then builds the choice lists.
    void Build();

    const CString& Word(AppWord word) const { return m_words[int(word)]; }
    char Letter(AppWord word) const { return m_letters[int(word)]; }

    CChoiceFamily m_trueFalse;
    CChoiceFamily m_yesNo;
    CChoiceFamily m_sex;
    CChoiceFamily m_sexPlural;
    CChoiceFamily m_animalSex;
    CChoiceFamily m_animalSexPlural;
    CChoiceFamily m_neutering;
    // The countries address fields offer: the term "CountryList" split at its commas, or, when it is
    // not set, thirty countries of the user's terms.
    CStringArray m_countries;

private:
    void ReadWords();
    CChoiceFamily MakeFamily(AppWord negative, AppWord positive, std::vector<CString> thirds,
                             BOOL codedUnknown) const;
    CString Coded(AppWord word) const;

    CString m_words[int(AppWord::Count)];
    char m_letters[int(AppWord::Count)] = {};
};

// The words of the running program.
CAppWords& AppWords();

// The weekday and month names of dates from the terms "Weekdays", "WeekdaysAbbrev", "Months" and
// "MonthsAbbrev"; a term that does not hold 7 (12) names falls back, with the term itself, to the
// English names.
void LoadDateNames();

// Builds the words and the date names and makes the schema's shared No/Yes choice tables the program's.
void InitAppWords();
