/*
 * Checks the tallies behind the descendant reports: counting occurrences per generation, loading
 * the animals' texts, sorting and splitting into two columns. A tally starts with a record number
 * and counts only, and its name, sex and birth date are filled in by loading, which must come
 * before sorting by them. The last case compares the readers, which take selected fields, with the
 * complete record object, so that a field missing from a reader's selection is noticed.
 */
#include "ReportFixtures.h"

#include "records/genetics/engine/GeneDefinition.h"
#include "reports/AncestorRecordTexts.h"
#include "reports/DescendantTallies.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/TemplateFiller.h"
#include "store/schema/TitleHighlightOutput.h"

namespace {

TEST(DescendantTallyTest, OccurrencesCountPerGenerationWithTheFirstAndLast)
{
    CDescendantEntry entry{7};
    entry.AddOccurrences(3);
    // Generation 1 arrives after 3, so the lowest must be able to move down. The counts are
    // indexed by generation, which gives 0, 1, 0, 1 with place 0 unused.
    entry.AddOccurrences(1);
    EXPECT_EQ(entry.lowestGeneration, 1);
    EXPECT_EQ(entry.highestGeneration, 3);
    EXPECT_EQ(entry.countPerGeneration, (std::vector<std::uint64_t>{0, 1, 0, 1}));
    EXPECT_EQ(entry.totalCount, 2u);
    // Plain unsigned addition would wrap 2 plus the maximum round to 1, making the most frequent
    // descendant look rare.
    entry.AddOccurrences(2, ~std::uint64_t(0));
    EXPECT_EQ(entry.totalCount, ~std::uint64_t(0)) << "the counts saturate";
}

class DescendantTalliesTest : public CReportTest
{
protected:
    // The occurrences all fall in one generation, and the name goes into the register only. The
    // tally's own name stays unset until it is loaded.
    CDescendantTally Tally(const char* name, CPartialDate born, int first = 1, int occurrences = 1)
    {
        CDescendantTally tally;
        tally.m_counts.record = AddBorn(name, kFemaleAnimal, -1, -1, born);
        for (int n = 0; n < occurrences; ++n)
            tally.m_counts.AddOccurrences(first);
        return tally;
    }
    static std::vector<CString> Names(const std::vector<CDescendantTally>& tallies)
    {
        std::vector<CString> names;
        for (const auto& tally : tallies)
            names.push_back(tally.m_strName);
        return names;
    }
};

TEST_F(DescendantTalliesTest, SortsByEachOrderWithTheNameAsTieBreak)
{
    std::vector<CDescendantTally> tallies{
        Tally("Cob", CPartialDate(2001, 1, 1), 2, 1), Tally("Ash", CPartialDate(), 1, 3),
        Tally("Bay", CPartialDate(2003, 1, 1), 2, 2), Tally("Ada", CPartialDate(2001, 1, 1), 3, 1)};
    // Without this step the names and dates would still be unset and the sorts below would have
    // nothing to compare.
    LoadDescendants(tallies, animals);
    EXPECT_TRUE(tallies[0].m_bLoaded);
    EXPECT_EQ(tallies[2].m_nSex, kFemaleAnimal);
    SortDescendants(tallies, kDescendantsByName);
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Ada", "Ash", "Bay", "Cob"}));
    SortDescendants(tallies, kDescendantsByBirth);
    // The youngest come first and the undated Ash last. Ada and Cob share a date, so the name
    // decides.
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Bay", "Ada", "Cob", "Ash"}));
    SortDescendants(tallies, kDescendantsByFirstGeneration);
    // Bay and Cob both start at generation 2 and go by name.
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Ash", "Bay", "Cob", "Ada"}));
    SortDescendants(tallies, kDescendantsByOccurrences);
    // The highest count comes first: Ash 3, Bay 2, then Ada and Cob with 1 each, by name.
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Ash", "Bay", "Ada", "Cob"}));
    // An unknown order makes two different tallies equal.
    EXPECT_EQ(CompareDescendants(tallies[0], tallies[1], 9), 0);
}

TEST_F(DescendantTalliesTest, SplittingGivesTheSecondColumnTheOddOne)
{
    std::vector<CDescendantTally> tallies(5), first, second;
    for (int i = 0; i < 5; ++i)
        tallies[size_t(i)].m_counts.record = i;
    // The list is cut, not dealt out in turn: 5 / 2 = 2, so records 0 and 1 go to the first column
    // and 2, 3 and 4 to the second.
    SplitDescendants(tallies, first, second);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(first[1].m_counts.record, 1);
    EXPECT_EQ(second[0].m_counts.record, 2);
}

} // namespace

namespace {

// The readers answer from partial records of the fields they name: an animal with every one of those
// fields set reads as its record object reads.
TEST_F(DescendantTalliesTest, TheReadersHoldEveryFieldTheirTextsAreMadeFrom)
{
    using namespace animal_fields;
    const int r = AddBorn("Ash", kMaleAnimal, -1, -1, CPartialDate(2004, 5, 6), "Abyssinian Red");
    {
        BeginTableTransaction(table, 0);
        CRecord* copy = animals.BeginUpdate(r);
        copy->SetFieldText(kFullTitle, "Grand Champion");
        copy->SetFieldText(kShortTitle, "GCh");
        copy->SetFieldText(kSuffix, "II");
        copy->SetFieldText(kTitleHighlightStyle, "Gold");
        // Each genotype field gets a value, so one left out by a reader would shorten the joined
        // text of six below.
        for (const int genotype : {kGenotypeField, kCoatPatternGenotypeField, kCoatColourGenotypeField,
                                   kEyeColourGenotypeField, kDiseaseGenotypeField, kBreedGenotypeField})
            copy->SetFieldText(genotype, "Ee");
        animals.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    animals.ReleaseLoadedClusters(TRUE);
    CAncestorRecordReader reader(animals);
    ASSERT_NE(reader.MoveTo(r), nullptr);
    // The readers' answers are taken before GetRecord is called further down, so they can't lean
    // on the object it returns.
    const CAncestorRecordTexts read = reader.GetTexts(TRUE);
    CDescendantTally tally;
    tally.m_counts.record = r;
    CDescendantTallyLoader(animals).Load(tally);
    const CString name = CRecordNameReader(animals).GetName(r);

    auto* record = dynamic_cast<CAnimalRecord*>(animals.GetRecord(r));
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(read.m_strTitledName, record->GetFullTitledName());
    // Comparing with the literal as well rules out that both sides agree only because both lack
    // the title or suffix.
    EXPECT_STREQ(read.m_strTitledName, "Grand Champion Ash II");
    EXPECT_STREQ(read.m_strSexLetter, record->GetSexLetter());
    EXPECT_STREQ(read.m_strBreed, "Abyssinian Red");
    EXPECT_STREQ(read.m_strGenotype, "Ee Ee Ee Ee Ee Ee");
    EXPECT_STREQ(read.m_strHighlight, RenderTitleHighlight(AnimalText(*record, kTitleHighlightStyle),
                                                           ETitleHighlightOutput::kMarkup));
    EXPECT_STREQ(tally.m_strTitledName, record->GetFullTitledName());
    EXPECT_EQ(tally.m_dateOfBirth, CPartialDate(2004, 5, 6));
    EXPECT_EQ(tally.m_nSex, kMaleAnimal);
    EXPECT_STREQ(name, animals.GetRecordName(r));
    // The record name uses the short title, the titled name above the full one, so the two readers
    // need different title fields.
    EXPECT_STREQ(name, "GCh Ash II");
}

} // namespace
