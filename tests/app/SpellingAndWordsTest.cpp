/*
 * Checks how named terms written as ~Name~ are expanded and how word lists, letters, countries and
 * date names are built from them. The term table is shared state, so the fixture loads the
 * defaults before a test and puts the old table back after it. A test changes terms with AddTerm
 * or RegisterSpellingPairs. InitAppWords then turns the table into the lists read through AppWords
 * and the date name calls, so it has to run after the terms change.
 */
#include "app/AppWords.h"
#include "app/SpellingPairs.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/DefaultTerms.h"
#include "text/TermTable.h"
#include "values/DateNames.h"

#include <gtest/gtest.h>

namespace {

// Each case starts from the default vocabulary and leaves the term table as it found it.
class TermsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy comes before the defaults go in. Each default value is expanded as it is added,
        // so a value naming another term sees what the table holds at that moment.
        m_saved = GetTermTable();
        for (const CDefaultTerm& term : DefaultTermTable())
            AddTerm(term.m_pszName, SubstitutedTerms(term.m_pszValue), 0);
    }
    void TearDown() override { GetTermTable() = m_saved; }

    static CString Joined(const CStringArray& list)
    {
        CString text;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            text += (i ? "|" : "") + list[i];
        return text;
    }

private:
    CNamedStringMap m_saved;
};

TEST_F(TermsTest, SpellingFollowsTheLanguageAndTheTaxWordFollowsTheVatSetting)
{
    RegisterSpellingPairs(TRUE, FALSE);
    EXPECT_EQ(SubstitutedTerms("~Colour~ ~colour~ ~Surname~ ~surname~"),
              CString("Color color Last Name last name"));
    EXPECT_EQ(SubstitutedTerms("~Licenced~"), CString("Licensed"));
    EXPECT_EQ(SubstitutedTerms("~VAT~ ~vat~"), CString("Tax tax"));
    // Only the all-capital and all-small names are terms; this mixed form comes out as the bare
    // name without its tildes.
    EXPECT_EQ(SubstitutedTerms("~Vat~"), CString("Vat")) << "no case form of the tax word";

    RegisterSpellingPairs(FALSE, TRUE);
    EXPECT_EQ(SubstitutedTerms("~Colour~ ~customisations~"), CString("Colour customisations"));
    EXPECT_EQ(SubstitutedTerms("~Licenced~"), CString("Licensed"));
    EXPECT_EQ(SubstitutedTerms("~VAT~ ~vat~"), CString("VAT VAT"));
}

TEST_F(TermsTest, AnimalSexesNameThePlainSexesWhenTheyShareNoWordOrLetter)
{
    InitAppWords();
    const CAppWords& words = AppWords();
    EXPECT_EQ(Joined(words.m_animalSex.m_coded), CString("Sow,S,Female,F|Boar,B,Male,M"));
    EXPECT_EQ(Joined(words.m_animalSex.m_codedWithUnknown),
              CString("Sow,S,Female,F|Boar,B,Male,M|Unknown,U"));
    EXPECT_EQ(Joined(words.m_animalSexPlural.m_coded), CString("Sows,S,Females,F|Boars,B,Males,M"));
    ASSERT_EQ(words.m_animalSex.m_wordsWithThird.size(), 3u);
    EXPECT_EQ(Joined(words.m_animalSex.m_wordsWithThird[2]), CString("Sow|Boar|Unknown"));
    EXPECT_EQ(Joined(YesNoChoiceTables().m_choiceNames), CString("No,N|Yes,Y"));
    EXPECT_EQ(Joined(YesNoChoiceTables().m_choices), CString("No|Yes"));

    // One shared word or letter on the female side drops the plain sexes from both entries, so
    // Boar loses "Male,M" as well.
    AddTerm("FemaleAnimal", "Female", 0);
    AddTerm("FemaleAnimalLetter", "F", 0);
    InitAppWords();
    EXPECT_EQ(Joined(AppWords().m_animalSex.m_coded), CString("Female,F|Boar,B"));
}

TEST_F(TermsTest, CountriesComeFromTheUsersListOrTheThirtyTerms)
{
    InitAppWords();
    ASSERT_EQ(AppWords().m_countries.GetSize(), 30);
    EXPECT_EQ(AppWords().m_countries[0], CString("Mexico"));
    EXPECT_EQ(AppWords().m_countries[1], CString("New Zealand"));
    AddTerm("CountryList", "Peru, Chile", 0);
    InitAppWords();
    EXPECT_EQ(Joined(AppWords().m_countries), CString("Peru|Chile"));
    AddTerm("CountryList", "", 0);
    InitAppWords();
    EXPECT_EQ(AppWords().m_countries.GetSize(), 30) << "an empty list";
}

TEST_F(TermsTest, DateNamesOfTheWrongCountFallBackToEnglish)
{
    AddTerm("Weekdays", "Su,Mo,Tu,We,Th,Fr", 0);
    // Twelve names are accepted as given, while the six weekdays above are refused as a whole
    // list.
    AddTerm("Months", "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dez", 0);
    InitAppWords();
    EXPECT_EQ(GetDateName(DateNamesWeekdays, 0), CString("Sunday"));
    EXPECT_EQ(SubstitutedTerms("~Weekdays~"), GetDateNames(DateNamesWeekdays).m_strText);
    EXPECT_EQ(GetDateName(DateNamesMonths, 11), CString("Dez"));
    // TearDown restores only the term table, so the month names set through InitAppWords are dealt
    // with here.
    SetDateNames(DateNamesMonths, nullptr);
}

TEST_F(TermsTest, BadOrClashingLettersFallBackToTheBuiltInOnes)
{
    // J for both answers is a clash, so neither keeps it; "Wahr" is refused because it is longer
    // than one letter.
    AddTerm("YesLetter", "J", 0);
    AddTerm("NoLetter", "J", 0);
    AddTerm("TrueLetter", "Wahr", 0);
    AddTerm("Unknown", "", 0);
    InitAppWords();
    const CAppWords& words = AppWords();
    EXPECT_EQ(words.Letter(AppWord::Yes), 'Y');
    EXPECT_EQ(words.Letter(AppWord::No), 'N');
    EXPECT_EQ(words.Letter(AppWord::True), 'T');
    EXPECT_EQ(words.Word(AppWord::Unknown), CString("Unknown"));
}

} // namespace
