/*
 * Turns the user's terms into the words, one-letter codes and choice lists that the program
 * offers. InitAppWords drives it: it loads the date names, fills the single CAppWords object
 * through Build, then hands the No/Yes lists to the schema's shared tables. Build has to start
 * with ReadWords, because the choice families are put together from the words and letters stored
 * there. A word the user left unset gives way to the English in kWordDefaults.
 */
#include "app/AppWords.h"

#include "store/schema/YesNoChoiceTables.h"
#include "text/CountryNames.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "values/DateNames.h"

#include <utility>

namespace {

struct WordDefault
{
    const char* key;
    const char* word;
    char letter;
};

// In the order of AppWord.
constexpr WordDefault kWordDefaults[int(AppWord::Count)] = {
    {"MaleAnimal", "Male", 'M'},
    {"FemaleAnimal", "Female", 'F'},
    {"MaleAnimals", "Males", 'M'},
    {"FemaleAnimals", "Females", 'F'},
    {"Entire", "Entire", 'E'},
    {"Neuter", "Neuter", 'N'},
    {"Male", "Male", 'M'},
    {"Female", "Female", 'F'},
    {"Males", "Males", 'M'},
    {"Females", "Females", 'F'},
    {"Yes", "Yes", 'Y'},
    {"No", "No", 'N'},
    {"True", "True", 'T'},
    {"False", "False", 'F'},
    {"None", "None", 'N'},
    {"DontKnow", "Don't Know", 'D'},
    {"DontCare", "Don't Care", 'D'},
    {"Unknown", "Unknown", 'U'},
    {"Undefined", "Undefined", 'U'},
};

// Pairs whose two letters must differ for a coded entry to say which word it is.
constexpr std::pair<AppWord, AppWord> kLetterPairs[] = {
    {AppWord::Yes, AppWord::No},
    {AppWord::True, AppWord::False},
    {AppWord::MaleAnimal, AppWord::FemaleAnimal},
    {AppWord::MaleAnimals, AppWord::FemaleAnimals},
    {AppWord::Male, AppWord::Female},
    {AppWord::Males, AppWord::Females},
    {AppWord::Entire, AppWord::Neuter},
};

CStringArray MakeList(std::initializer_list<CString> entries)
{
    CStringArray list;
    for (const CString& entry : entries)
        list.Add(entry);
    return list;
}

// When the user's animal sexes share no word or letter with the plain sexes ("Sow,S" against
// "Female,F"), each coded animal entry also names the plain one, so that either is taken.
void AppendPlainSexes(CChoiceFamily& animal, const CChoiceFamily& plain)
{
    CStringArray animalParts, plainParts;
    // One shared part is enough to stop. "Mare,M" and "Stallion,S" against "Female,F" and "Male,M"
    // share "M"; appending would give "Mare,M,Female,F" and "Stallion,S,Male,M", where "M" names
    // both sexes.
    SplitString(animal.m_coded[0] + "," + animal.m_coded[1], animalParts, ",", 0);
    SplitString(plain.m_coded[0] + "," + plain.m_coded[1], plainParts, ",", 0);
    for (INT_PTR i = 0; i < animalParts.GetSize(); ++i)
        for (INT_PTR j = 0; j < plainParts.GetSize(); ++j)
            if (animalParts[i] == plainParts[j]) return;
    // Only the two sexes are extended; the Unknown entry at index 2 of m_codedWithUnknown stays as
    // it is. The family must have been made with codedUnknown TRUE, or that list would be empty
    // here.
    for (int i = 0; i < 2; ++i) {
        animal.m_coded[i] += "," + plain.m_coded[i];
        animal.m_codedWithUnknown[i] += "," + plain.m_coded[i];
    }
}

} // namespace

void CAppWords::ReadWords()
{
    for (int i = 0; i < int(AppWord::Count); ++i) {
        const WordDefault& entry = kWordDefaults[i];
        const CString word = SubstitutedTerms(CString("~") + entry.key + "~");
        // Word and letter fall back separately, so a user's "Oui" without a letter of its own
        // keeps 'Y'.
        m_words[i] = word.IsEmpty() ? CString(entry.word) : word;
        const CString letter = SubstitutedTerms(CString("~") + entry.key + "Letter~");
        m_letters[i] = letter.GetLength() == 1 ? letter[0] : entry.letter;
    }
    for (const auto& [first, second] : kLetterPairs) {
        // Both letters are reset, not just one: if the user's terms give 'N' for Yes and for No,
        // resetting No alone would leave the clash. The built-in letters of each pair differ, so
        // the reset settles it.
        if (Letter(first) != Letter(second)) continue;
        m_letters[int(first)] = kWordDefaults[int(first)].letter;
        m_letters[int(second)] = kWordDefaults[int(second)].letter;
    }
}

CString CAppWords::Coded(AppWord word) const
{
    return Word(word) + "," + CString(Letter(word));
}

// The negative word takes index 0 and the positive index 1 in every list. Each entry of `thirds`
// yields its own three-word list, in the order given.
CChoiceFamily CAppWords::MakeFamily(AppWord negative, AppWord positive, std::vector<CString> thirds,
                                    BOOL codedUnknown) const
{
    CChoiceFamily family;
    family.m_words = MakeList({Word(negative), Word(positive)});
    for (const CString& third : thirds)
        family.m_wordsWithThird.push_back(MakeList({Word(negative), Word(positive), third}));
    family.m_coded = MakeList({Coded(negative), Coded(positive)});
    if (codedUnknown)
        family.m_codedWithUnknown = MakeList({Coded(negative), Coded(positive), Coded(AppWord::Unknown)});
    return family;
}

void CAppWords::Build()
{
    ReadWords();
    const CString unknown = Word(AppWord::Unknown);
    // The order fixes the index in m_wordsWithThird: Either is 0, Both is 1, Unknown is 2.
    const std::vector<CString> animalThirds{SubstitutedTerms("~Either~"), SubstitutedTerms("~Both~"),
                                            unknown};
    m_trueFalse = MakeFamily(AppWord::False, AppWord::True, {unknown}, FALSE);
    m_yesNo = MakeFamily(AppWord::No, AppWord::Yes, {Word(AppWord::DontKnow)}, FALSE);
    m_sex = MakeFamily(AppWord::Female, AppWord::Male, {unknown}, TRUE);
    m_sexPlural = MakeFamily(AppWord::Females, AppWord::Males, {unknown}, TRUE);
    m_animalSex = MakeFamily(AppWord::FemaleAnimal, AppWord::MaleAnimal, animalThirds, TRUE);
    // Reads the coded entries of m_sex, so that family must be built first. MakeFamily assigns a
    // fresh family each time, so a second Build does not append the plain sexes twice.
    AppendPlainSexes(m_animalSex, m_sex);
    m_animalSexPlural = MakeFamily(AppWord::FemaleAnimals, AppWord::MaleAnimals, animalThirds, TRUE);
    AppendPlainSexes(m_animalSexPlural, m_sexPlural);
    m_neutering = MakeFamily(AppWord::Neuter, AppWord::Entire, {unknown}, TRUE);
    ReadCountryNames(m_countries);
}

CAppWords& AppWords()
{
    // Created at the first call, with empty words and zero letters until Build has run.
    static CAppWords words;
    return words;
}

void LoadDateNames()
{
    constexpr struct
    {
        DateNameList list;
        const char* term;
        int count;
    } kDateNameTerms[] = {{DateNamesWeekdays, "Weekdays", 7},
                          {DateNamesWeekdaysAbbrev, "WeekdaysAbbrev", 7},
                          {DateNamesMonths, "Months", 12},
                          {DateNamesMonthsAbbrev, "MonthsAbbrev", 12}};
    for (const auto& [list, term, count] : kDateNameTerms) {
        const CString text = SubstitutedTerms(CString("~") + term + "~");
        CStringArray names;
        SplitString(text, names, ",");
        // The count must match exactly: a "Months" term with 11 names is refused whole, since a
        // missing name would shift the ones after it.
        if (names.GetSize() == count) {
            SetDateNames(list, text);
            continue;
        }
        // The list is reset before it is read back, so that the term receives the restored names
        // and texts using it agree with the dates.
        SetDateNames(list, nullptr);
        AddTerm(term, GetDateNames(list).m_strText, 0);
    }
}

void InitAppWords()
{
    LoadDateNames();
    CAppWords& words = AppWords();
    words.Build();
    CYesNoChoiceTables& tables = YesNoChoiceTables();
    // Index 0 is No and index 1 is Yes in both tables; the second holds the coded form, such as
    // "No,N".
    tables.m_choices = words.m_yesNo.m_words;
    tables.m_choiceNames = words.m_yesNo.m_coded;
}
