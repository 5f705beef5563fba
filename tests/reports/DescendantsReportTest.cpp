/*
 * Checks the descendants report from its arguments to its finished text, and the two routes by
 * which a record offers it as a computed field. Argument strings go through Parse into a settings
 * object, which RunForAnimal or RunForPair then uses to walk the register and return the text,
 * leaving the entries it found in m_descendants and m_children. The field tests need no animals,
 * while the run tests share one small family built afresh for each case. The last tests install
 * process-wide hooks for animal fields and pair writers, so they put those hooks back before they
 * end.
 */
#include "ReportFixtures.h"

#include "reports/AnimalReportFields.h"
#include "reports/DescendantsReportSettings.h"
#include "reports/PairReportFields.h"
#include "records/matings/PairReports.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalReportFields.h"
#include "store/registers/RecordPtr.h"
#include "persist/PreferenceValues.h"

namespace {

// Packs a braced list into the array type that Parse takes, in the given order, because arguments
// are read by position: sort, generations, then template.
CStringArray DescendantArguments(std::initializer_list<const char*> parts)
{
    CStringArray arguments;
    for (const char* part : parts)
        arguments.Add(part);
    return arguments;
}

TEST(DescendantsVariantTest, IdsSplitIntoStyleAndSort)
{
    struct Case
    {
        int id, style, sort;
        BOOL ok;
    };
    // An id is style + 6 * sort: 23 is 5 + 6 * 3, the last valid one, and 14 is 2 + 6 * 2. 24 and
    // -1 lie just outside the range on either side.
    for (const Case& c : {Case{0, 0, 0, TRUE}, Case{23, 5, 3, TRUE}, Case{14, 2, 2, TRUE},
                          Case{24, 0, 0, FALSE}, Case{-1, 0, 0, FALSE}}) {
        // 9 is neither a valid style nor a valid sort, so the refused ids prove that both outputs
        // are reset to 0 and not merely left alone.
        int style = 9, sort = 9;
        EXPECT_EQ(SplitDescendantsVariantId(c.id, style, sort), c.ok) << c.id;
        EXPECT_EQ(style, c.style) << c.id;
        EXPECT_EQ(sort, c.sort) << c.id;
    }
    // Arguments are style, then sort. Sorts run from 0 to 3, so sort 4 has no name and gives an
    // empty string.
    EXPECT_EQ(GetDescendantsVariantName(3, 3), "Reverse Pedigree, Compact - By No. Of Occurrences");
    EXPECT_EQ(GetDescendantsVariantName(0, 4), "");
}

class DescendantsFieldTest : public CReportTest
{
};

TEST_F(DescendantsFieldTest, ParseReadsTheKeyInAnyCaseAndFallsBackOnBadArguments)
{
    CDescendantsReportSettings settings;
    // A key of another report is refused, which lets a caller try the next report. Bad arguments,
    // by contrast, never make Parse fail in this test.
    EXPECT_FALSE(settings.Parse("AllAncestors", DescendantArguments({})));
    ASSERT_TRUE(
        settings.Parse("reversepedigreecompact", DescendantArguments({"occurrences", "30", "<RegNo>"})));
    EXPECT_EQ(settings.m_nStyle, kReversePedigreeCompact);
    EXPECT_EQ(settings.m_nSortCode, kDescendantsByOccurrences);
    EXPECT_EQ(settings.m_nGenerations, 30);
    EXPECT_EQ(settings.m_strTemplate, "<RegNo>");
    // 0 and 31 fall just outside 1 to 30, "4x" is not entirely a number and "" is no number at
    // all. Each gives one generation, not the nearest limit. "Height" is no known sort, so it
    // becomes the sort by name.
    for (const char* generations : {"0", "31", "4x", ""}) {
        ASSERT_TRUE(settings.Parse("Descendants", DescendantArguments({"Height", generations})));
        EXPECT_EQ(settings.m_nGenerations, 1) << generations;
        EXPECT_EQ(settings.m_nSortCode, kDescendantsByName);
        // The same settings object held "<RegNo>" from the earlier call, so an empty template here
        // shows that Parse clears old values when an argument is absent.
        EXPECT_TRUE(settings.m_strTemplate.IsEmpty());
    }
    // The sort may stand alone, as the arguments after it are optional.
    ASSERT_TRUE(settings.Parse("DescendantsAnalysis", DescendantArguments({"DateOfBirth"})));
    EXPECT_EQ(settings.m_nSortCode, kDescendantsByBirth);
}

TEST_F(DescendantsFieldTest, NewFormMarkupNamesTheStyleSortAndGenerations)
{
    // Replaces the default wording so that the heading below can only match if it is taken from
    // the term table. The fixture restores the table afterwards.
    AddTerm("closestdescendant", "nearest descendant", 1);
    // Id 14 splits into style 2, the reverse pedigree, and sort 2, Distance. The parameter "8"
    // wins over the dialog's 4 in both the heading and the field.
    const CString pedigree = BuildDescendantsReportMarkup("<FullTitledName>", 2 + 6 * 2, 4, "8");
    EXPECT_EQ(pedigree,
              "<FullTitledName> - Reverse Pedigree, to 8 generations, sorted by nearest descendant\r\n"
              "Inbreeding: <InbreedingCoefficient>\r\n\r\n{fDocument Table}<ReversePedigree,Distance,8>");
    // An empty parameter leaves the dialog's 4 generations in force. The plain listing is running
    // text, so it must not carry the table format prefix.
    const CString listing = BuildDescendantsReportMarkup("T", 0, 4, "");
    EXPECT_EQ(listing.Find("{fDocument Table}"), -1);
    EXPECT_NE(listing.Find("\r\n\r\n<Descendants,Name,4>"), -1) << listing;
    EXPECT_NE(BuildDescendantsReportMarkup("T", 99, 3, "40").Find("<Descendants,Name,3>"), -1)
        << "a bad id is the listing by name, a bad parameter keeps the dialog's generations";
}

// Sam (male) and Dot (female) have Amy and Ben; Amy and Ben have Kit, reached through both.
class DescendantsRunTest : public CReportTest
{
protected:
    DescendantsRunTest()
    {
        // OutputDateFormat is global and the expected texts spell out dates, so it is fixed here
        // and put back in the destructor for later tests.
        m_savedDateFormat = OutputDateFormat;
        OutputDateFormat = "dd/mm/yyyy";
        sam = Add("Sam", kMaleAnimal);
        dot = Add("Dot", kFemaleAnimal);
        amy = AddBorn("Amy", kFemaleAnimal, sam, dot, CPartialDate(2020, 3, 1));
        ben = AddBorn("Ben", kMaleAnimal, sam, dot, CPartialDate(2020, 3, 1));
        // Kit is given no birth date on purpose: his lines have no D.o.B part, and he falls under
        // the unknown heading when sorting by date.
        kit = Add("Kit", kMaleAnimal, ben, amy);
    }
    ~DescendantsRunTest() override { OutputDateFormat = m_savedDateFormat; }

    // Uses EXPECT and not ASSERT because the ASSERT macros return without a value, which is not
    // allowed in a function that returns a string.
    CString Run(const char* key, std::initializer_list<const char*> arguments, int animal)
    {
        CDescendantsReportSettings settings;
        EXPECT_TRUE(settings.Parse(key, DescendantArguments(arguments)));
        return settings.RunForAnimal(animals, animal);
    }

    CString m_savedDateFormat;
    // Record numbers in the animals register, usable as parent links and as the subject of a run.
    int sam, dot, amy, ben, kit;
};

TEST_F(DescendantsRunTest, ADescendantOfTwoLinesIsOneEntryCountedTwice)
{
    CDescendantsReportSettings settings;
    ASSERT_TRUE(settings.Parse("Descendants", DescendantArguments({"Name", "4"})));
    const CString text = settings.RunForAnimal(animals, sam);
    // Three animals but four occurrences: Amy 1, Ben 1 and Kit 2, once through each parent.
    // Sorting by name puts Kit at index 2.
    ASSERT_EQ(settings.m_descendants.size(), 3u);
    EXPECT_EQ(settings.m_descendants[2].m_strName, "Kit");
    EXPECT_EQ(settings.m_descendants[2].m_counts.totalCount, 2u);
    EXPECT_EQ(settings.m_children.size(), 2u);
    EXPECT_EQ(text, "3 descendants found (4 occurrences)\n\n"
                    "Amy, D.o.B 01/03/2020, 1 occurrence, 1 gen away\n"
                    "Ben, D.o.B 01/03/2020, 1 occurrence, 1 gen away\n"
                    "Kit, 2 occurrences, 2 gens away");
}

TEST_F(DescendantsRunTest, OneChildGivesTheSingularAndNoOccurrencePart)
{
    const int solo = Add("Solo", kFemaleAnimal);
    // Only a mother is linked, so the child must be found through the dam's side alone.
    Add("Only", kMaleAnimal, -1, solo);
    EXPECT_EQ(Run("Descendants", {"Name", "4"}, solo),
              "1 descendant found\n\nOnly, 1 occurrence, 1 gen away");
}

TEST_F(DescendantsRunTest, AnAnimalWithoutSexHasNoChildren)
{
    // Child names Unset as its father, yet nothing is found, since a subject needs a sex before
    // its offspring are looked up.
    const int unset = Add("Unset", -1);
    const int child = Add("Child", -1, unset);
    Add("Grandchild", kMaleAnimal, child);
    EXPECT_EQ(Run("Descendants", {"Name", "4"}, unset), "None");
    const int father = Add("Father", kMaleAnimal);
    Add("Unsexed", -1, father);
    // Unsexed is still listed as a child; it is only the subject's own missing sex that blocks the
    // search. The 19 characters are the count line with its line break.
    const CString text = Run("Descendants", {"Name", "4"}, father);
    EXPECT_EQ(text.Left(19), "1 descendant found\n");
}

TEST_F(DescendantsRunTest, ListingHeadingsFollowTheSort)
{
    // Undated descends from Sam alone, raising the totals to 4 animals and 5 occurrences. In each
    // sort below, the value shown in the heading is dropped from the lines beneath it, and names
    // order each group. Unknown dates come last, and occurrences run from high to low.
    Add("Undated", kMaleAnimal, sam);
    EXPECT_EQ(Run("Descendants", {"DateOfBirth", "2"}, sam), "4 descendants found (5 occurrences)\n\n"
                                                             "01/03/2020:\n"
                                                             "Amy, 1 occurrence, 1 gen away\n"
                                                             "Ben, 1 occurrence, 1 gen away\n\n"
                                                             "Date Of Birth unknown:\n"
                                                             "Kit, 2 occurrences, 2 gens away\n"
                                                             "Undated, 1 occurrence, 1 gen away");
    EXPECT_EQ(Run("Descendants", {"Distance", "2"}, sam), "4 descendants found (5 occurrences)\n\n"
                                                          "1 Gen Away:\n"
                                                          "Amy, D.o.B 01/03/2020, 1 occurrence\n"
                                                          "Ben, D.o.B 01/03/2020, 1 occurrence\n"
                                                          "Undated, 1 occurrence\n\n"
                                                          "2 Gens Away:\n"
                                                          "Kit, 2 occurrences");
    EXPECT_EQ(Run("Descendants", {"Occurrences", "2"}, sam), "4 descendants found (5 occurrences)\n\n"
                                                             "2 Occurrences:\n"
                                                             "Kit, 2 gens away\n\n"
                                                             "1 Occurrence:\n"
                                                             "Amy, D.o.B 01/03/2020, 1 gen away\n"
                                                             "Ben, D.o.B 01/03/2020, 1 gen away\n"
                                                             "Undated, 1 gen away");
}

TEST_F(DescendantsRunTest, TemplateAddsItsFilledFieldsOnly)
{
    const CString text = Run("Descendants", {"Name", "1", "<Name>"}, sam);
    EXPECT_NE(text.Find("Amy, D.o.B 01/03/2020, 1 occurrence, 1 gen away, Amy\n"), -1) << text;
    // No registration number is set on these animals, so the field is empty and the line must end
    // at once, without a trailing comma.
    const CString empty = Run("Descendants", {"Name", "1", "<RegNo>"}, sam);
    EXPECT_NE(empty.Find("1 gen away\nBen"), -1) << empty;
}

TEST_F(DescendantsRunTest, ALitterIsFoundByTheParentsLinksAndTheCompleteDate)
{
    // A namesake pair whose children must not count as the litter.
    const int otherSam = Add("Sam", kMaleAnimal);
    const int otherDot = Add("Dot", kFemaleAnimal);
    AddBorn("Stranger", kMaleAnimal, otherSam, otherDot, CPartialDate(2020, 3, 1));
    // Same parents but another date: left out when the litter's full date is given, counted when
    // the day is missing.
    AddBorn("Later", kFemaleAnimal, sam, dot, CPartialDate(2021, 6, 2));
    CDescendantsReportSettings settings;
    ASSERT_TRUE(settings.Parse("Descendants", DescendantArguments({"Name", "2"})));
    CString text = settings.RunForPair(animals, sam, dot, CPartialDate(2020, 3, 1));
    EXPECT_EQ(text, "3 descendants found (4 occurrences)\n\n"
                    "Amy, D.o.B 01/03/2020, 1 occurrence, 1 gen away\n"
                    "Ben, D.o.B 01/03/2020, 1 occurrence, 1 gen away\n"
                    "Kit, 2 occurrences, 2 gens away");
    // Day 0 marks the date as incomplete. Even its year and month are then ignored, so Later, born
    // in 2021, joins Amy and Ben.
    text = settings.RunForPair(animals, sam, dot, CPartialDate(2020, 3, 0));
    EXPECT_EQ(settings.m_children.size(), 3u) << "a date without its day picks every litter of the pair";
    // A parent number with no record behind it gives an empty text, not the "None" of an animal
    // without descendants.
    EXPECT_EQ(settings.RunForPair(animals, sam, 0x100000, CPartialDate()), "");
}

TEST_F(DescendantsRunTest, TheAnimalTypeAnswersTheSixKeysWithCrLfLines)
{
    InstallAnimalReportFields();
    CRecordPtr record(&animals, sam);
    auto* animal = static_cast<CAnimalRecord*>(record.Get());
    // The field route takes its arguments as one comma-separated string and matches the key in any
    // case. It returns CR LF line ends where RunForAnimal gives bare LF.
    EXPECT_EQ(animal->GetComputedFieldValue("descendants", "Name,1", 0),
              "2 descendants found\r\n\r\n"
              "Amy, D.o.B 01/03/2020, 1 occurrence, 1 gen away\r\n"
              "Ben, D.o.B 01/03/2020, 1 occurrence, 1 gen away");
    EXPECT_NE(
        animal->GetComputedFieldValue("ReversePedigreeCompactDeduplicated", "", 0).Find("\r\n +-- Sam\r\n"),
        -1);
    // The installed answer is global, so it is removed before other tests read computed fields.
    SetAnimalReportFieldAnswer(nullptr);
}

// Accepts whatever key reaches it and echoes it, so its text shows which requests the installed
// writer passed on.
BOOL FakeOtherReport(const CPairReportRequest& request, CString& text)
{
    text = "other report: " + request.key;
    return TRUE;
}

TEST_F(DescendantsRunTest, AMatingAnswersItsReportKeysAndPassesOnTheOthers)
{
    // The call returns the list it replaces, which is kept so that the last line can restore it.
    const std::vector<CPairReportWriter> previous = SetPairReportWriters({FakeOtherReport});
    InstallPairReportFields();
    // The second call must do no harm: own keys are still answered and foreign keys still reach
    // the fake writer.
    InstallPairReportFields();
    CString text;
    // An empty date takes in all litters of the pair, and the key is again matched in any case.
    ASSERT_TRUE(
        WritePairReport("descendantsanalysis", "Occurrences,2", &animals, sam, dot, CPartialDate(), text));
    EXPECT_EQ(text.Left(39), "3 descendants found (4 occurrences)\r\n\r\n");
    EXPECT_NE(text.Find("\r\n2      Kit "), -1) << text;
    ASSERT_TRUE(WritePairReport("ExpectedOffspring", "", &animals, sam, dot, CPartialDate(), text));
    EXPECT_EQ(text, "other report: ExpectedOffspring");
    // Amy and Ben share parents and birth date, so they form one breeding, not two.
    ASSERT_TRUE(WritePairReport("Breedings", "", &animals, sam, dot, CPartialDate(), text));
    EXPECT_NE(text.Find("1 breeding located\r\n\r\n1/1: 01/03/2020"), -1)
        << "the pair's own litter: " << text;
    ASSERT_TRUE(WritePairReport("AllAncestors", "Name,2", &animals, sam, dot, CPartialDate(), text));
    EXPECT_NE(text.Find("{k+}Sam{k-}, 1 occurrence, closest as Parent\r\n  Sire Side Parent"), -1)
        << "the prospective offspring's ancestors: " << text;
    SetPairReportWriters(previous);
}

} // namespace
