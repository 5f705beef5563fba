/*
 * Checks the two ancestor lists, one of all ancestors and one of those found on both the sire and
 * the dam side. Each ancestor gets a heading with its occurrences and closest relation, then lines
 * telling on which side and at what depth it occurs. The fixture builds one small inbred family
 * and a collector bound to its register. The All and Common helpers set the subject before each
 * build, so a case may switch animals freely.
 */
#include "ReportFixtures.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntry.h"
#include "reports/AncestorListText.h"

namespace {

// Subject of a full brother and sister, Sam and Dora, whose parents are Gus and Gina.
class AncestorListTextTest : public CReportTest
{
protected:
    // Parents are added first, since Add takes their record numbers. Pip is the inbred subject,
    // while Sam and Dora have unrelated parents.
    AncestorListTextTest()
    {
        gus = Add("Gus", kMaleAnimal);
        gina = Add("Gina", kFemaleAnimal);
        sam = Add("Sam", kMaleAnimal, gus, gina);
        dora = Add("Dora", kFemaleAnimal, gus, gina);
        subject = Add("Pip", kMaleAnimal, sam, dora);
        collector.SetRegister(&animals);
    }
    CString All(int animal, int generations, int sort = kSortAncestorsByName, const char* templ = "")
    {
        collector.SetSubject(animal);
        return BuildAllAncestorsText(collector, generations, sort, templ);
    }
    CString Common(int animal, int generations, int sort = kSortAncestorsByName, const char* templ = "")
    {
        collector.SetSubject(animal);
        return BuildCommonAncestorsText(collector, generations, sort, templ);
    }

    int gus, gina, sam, dora, subject;
    CAncestorCollector collector;
};

TEST_F(AncestorListTextTest, CommonAncestorsOfFullSiblingsListBothSidesFatherFirst)
{
    // Sam and Dora are left out because each occurs on one side only. Asking for 4 generations
    // when the pedigree holds 2 adds nothing to the text.
    EXPECT_EQ(Common(subject, 4), "{k+}Gina{k-}, 2 occurrences, closest as Grandparent\n"
                                  "  Sire Side Grandparent\n"
                                  "  Dam Side Grandparent\n\n"
                                  "{k+}Gus{k-}, 2 occurrences, closest as Grandparent\n"
                                  "  Sire Side Grandparent\n"
                                  "  Dam Side Grandparent");
}

TEST_F(AncestorListTextTest, NoneWithoutParentsOrWithUnrelatedParents)
{
    // Gus has no parents at all. Sam has two, but they share no ancestor, so only his common list
    // is empty.
    EXPECT_EQ(All(gus, 4), "None");
    EXPECT_EQ(Common(gus, 4), "None");
    EXPECT_EQ(Common(sam, 4), "None");
}

TEST_F(AncestorListTextTest, OneOccurrenceIsSingularAndTemplatesAddOnlyWhatTheyExpandTo)
{
    const int single = Add("Solo", kFemaleAnimal, sam);
    // With closest first, Sam at depth 1 leads, and Gina and Gus tie at depth 2 and go by name.
    // The missing dam leaves no line behind.
    EXPECT_EQ(All(single, 2, kSortAncestorsByClosest),
              "{k+}Sam{k-}, 1 occurrence, closest as Parent\n  Sire Side Parent\n\n"
              "{k+}Gina{k-}, 1 occurrence, closest as Grandparent\n  Sire Side Grandparent\n\n"
              "{k+}Gus{k-}, 1 occurrence, closest as Grandparent\n  Sire Side Grandparent");
    // A limit of 1 generation drops the grandparents. The expanded template follows the relation
    // after a comma.
    EXPECT_EQ(All(single, 1, kSortAncestorsByName, "bred as <Name>"),
              "{k+}Sam{k-}, 1 occurrence, closest as Parent, bred as Sam\n  Sire Side Parent");
    // A template of an empty field adds nothing, not even the comma.
    EXPECT_EQ(All(single, 1, kSortAncestorsByName, "<RegNo>"),
              "{k+}Sam{k-}, 1 occurrence, closest as Parent\n  Sire Side Parent");
}

TEST_F(AncestorListTextTest, SortBySexLinkNeedsGenetics)
{
    // The message is expected only while no genetics configuration is loaded, so the case stops
    // here if one is.
    ASSERT_FALSE(GetGeneticsConfiguration());
    EXPECT_EQ(All(subject, 4, kSortAncestorsBySexLink), kGeneticsUnavailableMessage);
    EXPECT_EQ(Common(subject, 4, kSortAncestorsBySexLink), kGeneticsUnavailableMessage);
}

TEST_F(AncestorListTextTest, ManyOccurrencesAtOneDepthShareOneLine)
{
    // Each generation a full brother and sister of the one before: the founders are reached through
    // 2^(g-1) paths at the top depth.
    int father = gus, mother = gina;
    for (int generation = 0; generation < 5; ++generation) {
        // The son waits in a local because the daughter must still be given the old father.
        // Assigning father at once would make her the son's child instead of his sister.
        const int son = Add("Son", kMaleAnimal, father, mother);
        mother = Add("Daughter", kFemaleAnimal, father, mother);
        father = son;
    }
    const int last = Add("Last", kMaleAnimal, father, mother);
    // The five sibling pairs fill depths 1 to 5 and the founders sit at depth 6, so a limit of 5
    // would miss them. Depth 6 has 2^6 = 64 places, half of them Gus: 32, or 16 a side. Depth 2 is
    // Grandparent and each further step adds one Great, which makes four.
    const CString text = Common(last, 6);
    EXPECT_NE(text.Find("{k+}Gus{k-}, 32 occurrences, closest as Great Great Great Great Grandparent\n"
                        "  Sire Side Great Great Great Great Grandparent, 16 occurrences\n"
                        "  Dam Side Great Great Great Great Grandparent, 16 occurrences"),
              -1)
        << text;
}

} // namespace
