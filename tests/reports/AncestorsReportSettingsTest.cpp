/*
 * Checks how an ancestor report is chosen and described, from a single variant number or from the
 * arguments of a report field, and how an animal record then answers such a field. The first cases
 * need no register: they split variant numbers, build the markup of a new report and parse field
 * arguments. The fixture at the end installs the field answers, asks real records for them and
 * clears them again, since that setting outlives a single test object.
 */
#include "ReportFixtures.h"

#include "reports/AncestorsReportSettings.h"
#include "reports/AnimalReportFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalReportFields.h"
#include "store/registers/RecordPtr.h"

namespace {

CStringArray Arguments(std::initializer_list<const char*> words)
{
    CStringArray arguments;
    for (const char* word : words)
        arguments.Add(word);
    return arguments;
}

TEST(AncestorsVariantTest, IdsAreKindPlusFourTimesSortAndInvalidIdsAreTheFirst)
{
    int kind = -1, sort = -1;
    // 2 + 4 * 3 = 14 splits into kind 14 % 4 = 2 and sort 14 / 4 = 3. Four kinds by six sorts give
    // the valid numbers 0 to 23.
    EXPECT_TRUE(SplitAncestorsVariantId(2 + 4 * 3, kind, sort));
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(sort, 3);
    // 24 is the first number past the end. The outputs still hold 2 and 3 when -1 is tried, so the
    // zeros show that a failed split writes them too.
    for (int invalid : {-1, 24, 1000}) {
        EXPECT_FALSE(SplitAncestorsVariantId(invalid, kind, sort)) << invalid;
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(sort, 0);
    }
    EXPECT_EQ(GetAncestorsVariantName(1, 0), "Common Ancestors - By Name");
    EXPECT_EQ(GetAncestorsVariantName(0, 3), "All Ancestors - By % Of Blood");
    // Kind 3 carries no sort in its name, unlike the two kinds above.
    EXPECT_EQ(GetAncestorsVariantName(3, 0), "Zavedudodi Info");
    // The values are sort codes in the order they are shown, so a position in the list must not be
    // used as a code: position 2 holds code 4.
    EXPECT_EQ(AncestorsSortDisplayOrder(), (std::vector<int>{0, 1, 4, 2, 3, 5}));
}

TEST(AncestorsVariantTest, TheMarkupOfANewReportForm)
{
    const int analysisByBlood = 2 + 4 * 3;
    EXPECT_EQ(BuildAncestorsReportMarkupTerms("<FullTitledName>", analysisByBlood, 8, ""),
              "<FullTitledName> - ~AncestorsAnalysis~, 8 ~generations~, ~sortedby~ ~bloodpercent~%\r\n"
              "~Inbreeding~: <InbreedingCoefficient>\r\n\r\n{fDocument Table}<AncestorAnalysis,Blood,8>");
    // The last argument replaces the generation count when it is acceptable. 40 is not and leaves
    // the 8 in place, while the 12 below is used.
    EXPECT_EQ(BuildAncestorsReportMarkupTerms("T", analysisByBlood, 8, "40"),
              BuildAncestorsReportMarkupTerms("T", analysisByBlood, 8, ""));
    EXPECT_EQ(BuildAncestorsReportMarkupTerms("T", 3, 8, "12"),
              "T - ~ZavedudodiInfo~, 12 ~generations~\r\n~Inbreeding~: <InbreedingCoefficient>\r\n\r\n"
              "<ZavedudodiInfo,Name,12>");
    // An invalid variant falls back to kind 0 and sort 0, all ancestors by name.
    EXPECT_EQ(
        BuildAncestorsReportMarkupTerms("T", -5, 4, ""),
        "T - ~AllAncestors~, 4 ~generations~, ~sortedby~ ~name~\r\n~Inbreeding~: <InbreedingCoefficient>"
        "\r\n\r\n<AllAncestors,Name,4>");
}

TEST(AncestorsVariantTest, ReportFieldsParseTheirKindSortGenerationsAndTemplate)
{
    CAncestorsReportSettings settings;
    EXPECT_FALSE(settings.Parse("Ancestors", Arguments({})));
    // Field names and sort words match in either case. The refused 40 turns into 2 generations,
    // the same as giving none.
    ASSERT_TRUE(settings.Parse("allancestors", Arguments({"BLOOD", "40"})));
    EXPECT_EQ(settings.m_nKind, kAllAncestorsReport);
    EXPECT_EQ(settings.m_nSortCode, 3);
    EXPECT_EQ(settings.m_nGenerations, 2);
    // The same object is parsed again, so a missing sort must reset the 3 left by the previous
    // call to 0.
    ASSERT_TRUE(settings.Parse("AncestorAnalysis", Arguments({})));
    EXPECT_EQ(settings.m_nKind, kAncestorsAnalysisReport);
    EXPECT_EQ(settings.m_nSortCode, 0);
    EXPECT_EQ(settings.m_nGenerations, 2);
    EXPECT_EQ(settings.m_strText, "");
    // The third argument is kept as an unexpanded template, because its value depends on the
    // animal it is later filled from.
    ASSERT_TRUE(settings.Parse("ZAVEDUDODIINFO", Arguments({"Occurrences", "12", "<RegNo>"})));
    EXPECT_EQ(settings.m_nKind, kZavedudodiReport);
    EXPECT_EQ(settings.m_nSortCode, 4);
    EXPECT_EQ(settings.m_nGenerations, 12);
    EXPECT_EQ(settings.m_strText, "<RegNo>");
}

class AnimalReportFieldsTest : public CReportTest
{
protected:
    AnimalReportFieldsTest() { InstallAnimalReportFields(); }
    ~AnimalReportFieldsTest() override { SetAnimalReportFieldAnswer(nullptr); }
    // The arguments arrive as one comma-separated string, as they stand in a report field. The
    // cast relies on the register holding animal records.
    CString Field(int animal, const char* key, const char* arguments)
    {
        CRecordPtr record(&animals, animal);
        return static_cast<CAnimalRecord*>(record.Get())->GetComputedFieldValue(key, arguments, 0);
    }
};

TEST_F(AnimalReportFieldsTest, TheAnimalTypeAnswersItsReportFieldsWithCrLfLines)
{
    const int gus = Add("Gus", kMaleAnimal);
    const int gina = Add("Gina", kFemaleAnimal);
    const int pip = AddBorn("Pip", kMaleAnimal, gus, gina, CPartialDate(2003, 5, 1));
    EXPECT_EQ(Field(pip, "CommonAncestors", "Name,4"), "None");
    // Both parents give 50% blood, so the name decides and Gina comes first. Lines end in CR LF
    // here, where the list builder itself uses a bare LF.
    EXPECT_EQ(Field(pip, "allancestors", "Blood,2"), "{k+}Gina{k-}, 1 occurrence, closest as Parent\r\n"
                                                     "  Dam Side Parent\r\n\r\n"
                                                     "{k+}Gus{k-}, 1 occurrence, closest as Parent\r\n"
                                                     "  Sire Side Parent");
    const CString zavedudodi = Field(pip, "ZavedudodiInfo", "Name,2,<Name>");
    EXPECT_EQ(zavedudodi.Left(17), " M[e, - ,][e, - ,");
    EXPECT_NE(zavedudodi.Find("2003][e, - ,][e, - ,[mPip]]\r\n--G1------\r\n M-Gus"), -1) << zavedudodi;
    EXPECT_NE(Field(pip, "AncestorAnalysis", "").Find("\r\nName  Sex"), -1);
    // The litter is found from the father's record. Pip has no offspring and gets the message
    // instead.
    EXPECT_EQ(Field(gus, "Breedings", "").Right(14), "    1: Pip\r\n\r\n");
    EXPECT_EQ(Field(pip, "Breedings", ""), "No breedings found");
    // With no answer installed, a known field gives an empty text rather than an error.
    SetAnimalReportFieldAnswer(nullptr);
    EXPECT_EQ(Field(pip, "AllAncestors", "Blood,2"), "");
}

} // namespace
