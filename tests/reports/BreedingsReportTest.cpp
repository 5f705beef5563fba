/*
 * Checks the breedings report from grouping to finished text. Animals with the same parents and a
 * matching birth date are gathered into one breeding, and flushing hands the breedings over. The
 * report settings are parsed from field arguments and then run for one animal or for a pair. Dates
 * are printed through a global format, which the fixture replaces and later restores, so the
 * expected texts don't depend on the user's preferences.
 */
#include "ReportFixtures.h"

#include "reports/BreedingGroups.h"
#include "reports/BreedingsReport.h"
#include "persist/PreferenceValues.h"

namespace {

constexpr int kNone = CBreedingEntry::kNone;

class BreedingsTest : public CReportTest
{
protected:
    BreedingsTest()
    {
        // The old format must be saved before it is overwritten, because the destructor puts this
        // copy back for the tests that follow.
        m_savedDateFormat = OutputDateFormat;
        OutputDateFormat = "dd/mm/yyyy";
        gus = Add("Gus", kMaleAnimal);
        gina = Add("Gina", kFemaleAnimal);
        bea = Add("Bea", kFemaleAnimal);
    }
    ~BreedingsTest() override { OutputDateFormat = m_savedDateFormat; }

    static std::vector<int> Offspring(const CBreedingEntry& entry) { return entry.m_offspring; }
    // Parses and runs with fresh settings each time, so nothing carries over from an earlier
    // call's arguments.
    CString Field(const CStringArray& arguments, int animal)
    {
        CBreedingsReportSettings settings;
        EXPECT_TRUE(settings.Parse("breedings", arguments));
        return settings.RunForAnimal(animals, animal);
    }

    CString m_savedDateFormat;
    int gus, gina, bea;
};

TEST_F(BreedingsTest, AnimalsOfOneFatherMotherAndDateMakeOneBreeding)
{
    const CPartialDate may(2003, 5, 1);
    CBreedingGroups groups;
    // These animal numbers belong to no record. That works because a null register is passed, so
    // the grouping has only the values given here.
    for (int animal : {10, 11, 12})
        groups.AddToBreedings(nullptr, animal, gus, gina, may);
    // One day's difference between two full dates is enough to start a second breeding.
    groups.AddToBreedings(nullptr, 13, gus, gina, CPartialDate(2003, 5, 2));
    // With neither parent known there is nothing to group by: animal 14 turns up in none of the
    // three breedings below.
    groups.AddToBreedings(nullptr, 14, kNone, kNone, may);
    // Mother only: never the breeding whose father is known.
    groups.AddToBreedings(nullptr, 15, kNone, gina, may);
    groups.AddToBreedings(nullptr, 16, kNone, gina, may);
    // Flushing also empties the groups, so the second flush at the end finds nothing.
    const auto breedings = groups.FlushBreedings();
    ASSERT_EQ(breedings.size(), 3u);
    EXPECT_EQ(Offspring(breedings[0]), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(Offspring(breedings[1]), (std::vector<int>{13}));
    EXPECT_EQ(Offspring(breedings[2]), (std::vector<int>{15, 16}));
    EXPECT_EQ(breedings[2].m_nFather, kNone);
    EXPECT_TRUE(groups.FlushBreedings().empty());
}

TEST_F(BreedingsTest, AYearOnlyDateJoinsTheLitterOfThatYear)
{
    // Joining must work whichever date comes first: a full date meeting a year-only litter, or the
    // reverse.
    for (const bool yearFirst : {true, false}) {
        CBreedingGroups groups;
        // Here the register is passed, and the breeding takes its parents' names from it.
        groups.AddToBreedings(&animals, 20, gus, gina,
                              yearFirst ? CPartialDate(2003, 0, 0) : CPartialDate(2003, 7, 4));
        groups.AddToBreedings(&animals, 21, gus, gina,
                              yearFirst ? CPartialDate(2003, 7, 4) : CPartialDate(2003, 0, 0));
        const auto breedings = groups.FlushBreedings();
        ASSERT_EQ(breedings.size(), 1u) << yearFirst;
        EXPECT_EQ(breedings[0].m_strFatherName, "Gus");
        EXPECT_EQ(breedings[0].m_strMotherName, "Gina");
    }
}

TEST_F(BreedingsTest, AMalesBreedingsWithEachMotherSortedAsAsked)
{
    AddBorn("Ann", kFemaleAnimal, gus, gina, CPartialDate(2003, 5, 1));
    AddBorn("Abe", kMaleAnimal, gus, gina, CPartialDate(2003, 5, 1));
    AddBorn("Cat", kFemaleAnimal, gus, bea, CPartialDate(2001, 2, 3));
    AddBorn("Odd", kMaleAnimal, gus, -1, CPartialDate(2002, 1, 1));
    CStringArray noArguments;
    const CString byFather = Field(noArguments, gus);
    // By default the mother's name decides, since the father is the same: Bea, Gina, then the
    // unknown mother last, although that litter is older than Gina's. Pups stay in the order they
    // were added, Ann before Abe. The first line is where the subject's template would go, and it
    // remains as an empty line.
    EXPECT_EQ(byFather, "\n"
                        "3 breedings located\n\n"
                        "1/3: 03/02/2001\n"
                        "  Dam Bea \n"
                        "  1 Pup:\n"
                        "    1: Cat\n\n"
                        "2/3: 01/05/2003\n"
                        "  Dam Gina \n"
                        "  2 Pups:\n"
                        "    1: Ann\n"
                        "    2: Abe\n\n"
                        "3/3: 01/01/2002\n"
                        "  Dam \n"
                        "  1 Pup:\n"
                        "    1: Odd\n\n");
    CStringArray byDate;
    byDate.Add("5");
    // The second argument is a template for the subject and the other parent, giving the heading
    // Gus and the second Bea. The third is appended to each pup, here in capitals as CAT.
    byDate.Add("<Name>");
    byDate.Add(" [cu<Name>]");
    const CString dated = Field(byDate, gus);
    EXPECT_EQ(dated.Left(dated.Find("2/3")), "Gus\n3 breedings located\n\n"
                                             "1/3: 03/02/2001\n"
                                             "  Dam Bea Bea\n"
                                             "  1 Pup:\n"
                                             "    1: Cat CAT\n\n");
    // A sort that is too high, zero or not a number gives the same text as no sort at all.
    for (const char* sort : {"7", "0", "x"}) {
        CStringArray arguments;
        arguments.Add(sort);
        EXPECT_EQ(Field(arguments, gus), byFather) << sort;
    }
}

TEST_F(BreedingsTest, AFemalesLitterOfUnknownFatherHasNoFatherLine)
{
    AddBorn("Kit", kFemaleAnimal, -1, bea, CPartialDate(2004, 4, 4));
    AddBorn("Cub", kFemaleAnimal, gus, bea, CPartialDate(2001, 2, 3));
    CStringArray noArguments;
    // An unknown father drops his line entirely, whereas an unknown mother in a male's report
    // leaves an empty Dam line. The litter without a father comes after the one with Gus.
    EXPECT_EQ(Field(noArguments, bea), "\n2 breedings located\n\n"
                                       "1/2: 03/02/2001\n"
                                       "  Sire Gus \n"
                                       "  1 Pup:\n"
                                       "    1: Cub\n\n"
                                       "2/2: 04/04/2004\n"
                                       "  1 Pup:\n"
                                       "    1: Kit\n\n");
}

TEST_F(BreedingsTest, SexPairsAndEmptyResults)
{
    CStringArray noArguments;
    EXPECT_EQ(Field(noArguments, Add("Nix", -1)), "Sex not set");
    // This has to run before Ann is added, while Gina still has no offspring.
    EXPECT_EQ(Field(noArguments, gina), "No breedings found");
    AddBorn("Ann", kFemaleAnimal, gus, gina, CPartialDate(2003, 5, 1));
    AddBorn("Cat", kFemaleAnimal, gus, bea, CPartialDate(2001, 2, 3));
    CBreedingsReportSettings settings;
    EXPECT_FALSE(settings.Parse("Breeding", noArguments));
    ASSERT_TRUE(settings.Parse("Breedings", noArguments));
    // A pair needs both parents, and a missing one gives an empty text instead of a message.
    EXPECT_EQ(settings.RunForPair(animals, gus, kNone), "");
    EXPECT_EQ(settings.RunForPair(animals, kNone, gina), "");
    // Cat has the same father but another mother and is left out. Both parents stand in the
    // heading, so the breeding itself has no Sire or Dam line.
    EXPECT_EQ(settings.RunForPair(animals, gus, gina), "Sire\nDam\n1 breeding located\n\n"
                                                       "1/1: 01/05/2003\n"
                                                       "  1 Pup:\n"
                                                       "    1: Ann\n\n");
}

TEST(BreedingsTableTest, TheInitialMarkupNamesTheSortOrder)
{
    // The number in the markup is not the order passed in: 0 is written as 1 and 10 as 5. The
    // invalid -3 further down is treated like 0.
    EXPECT_EQ(BuildBreedingsTable("<FullTitledName>", 0),
              "<FullTitledName> - Breedings\r\n\r\n{fDocument Table}<Breedings,1>");
    EXPECT_EQ(BuildBreedingsTable("<FatherShortTitledName> x <MotherShortTitledName>", 10),
              "<FatherShortTitledName> x <MotherShortTitledName> - Breedings\r\n\r\n{fDocument "
              "Table}<Breedings,5>");
    EXPECT_EQ(BuildBreedingsTable("T", -3), "T - Breedings\r\n\r\n{fDocument Table}<Breedings,1>");
}

} // namespace
