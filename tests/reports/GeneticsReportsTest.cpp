#include "ReportFixtures.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "reports/AncestorAnalysisText.h"
#include "reports/AnimalReportFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalReportFields.h"
#include "store/registers/RecordPtr.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"
#include "pedigree/analysis/AncestorEntry.h"

#include <filesystem>

namespace {

// The standard genetics configuration (one section of sex system XY for every animal) loaded from a
// scratch folder of the test's own; nothing stays loaded after it.
class GeneticsReportsTest : public CReportTest
{
protected:
    GeneticsReportsTest()
    {
        SetGeneticsFolder(folder.Path());
        std::filesystem::copy_file(TestFolder("PELLIDOR_STANDARD_GENETICS"),
                                   std::filesystem::path(folder.Path().ToUtf8()) / kStandardGeneticsFileName);
        CString error;
        EXPECT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
        gus = Add("Gus", kMaleAnimal);
        gina = Add("Gina", kFemaleAnimal);
        pip = Add("Pip", kMaleAnimal, gus, gina);
        collector.SetRegister(&animals);
        collector.SetSubject(pip);
    }
    ~GeneticsReportsTest() override
    {
        SetAnimalReportFieldAnswer(nullptr);
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
    }
    // The first row of the table; line ends in either form.
    static CString HeaderRow(CString text)
    {
        text.Remove('\r');
        const int start = text.Find("\n\n", text.Find("generations were full")) + 2;
        return text.Mid(start, text.Find('\n', start) - start);
    }

    CScratchFolder folder;
    int gus = 0, gina = 0, pip = 0;
    CAncestorCollector collector;
};

TEST_F(GeneticsReportsTest, TheSexLinkAndGenotypeColumnsComeWithGenetics)
{
    const CString male = BuildAncestorAnalysisText(
        collector, 2, CAncestorCollector::kMale, CAncestorCollector::kSystemXY, kSortAncestorsBySexLink, "");
    const CString header = HeaderRow(male);
    EXPECT_EQ(header.Find("Sex Link%  Name"), 0) << male;
    EXPECT_GT(header.Find("Genotype"), header.Find("Where")) << male;
    // A male gets no X from his father: only the dam's side is sex-linked, so she comes first.
    EXPECT_NE(male.Find("\n50.0%      Gina"), -1) << male;
    EXPECT_NE(male.Find("\n0.0%       Gus"), -1) << male;

    // A subject of unknown sex: no sex-link column, Name first, the rows still in sex-link order.
    const CString unknown =
        BuildAncestorAnalysisText(collector, 2, CAncestorCollector::kUnknownSex,
                                  CAncestorCollector::kSystemXY, kSortAncestorsBySexLink, "");
    EXPECT_EQ(HeaderRow(unknown).Find("Name"), 0) << unknown;
    EXPECT_EQ(unknown.Find("Sex Link%"), -1) << unknown;
    EXPECT_LT(unknown.Find("\nGina"), unknown.Find("\nGus")) << unknown;
}

TEST_F(GeneticsReportsTest, TheAnimalFieldUsesTheSexSystemOfItsSection)
{
    InstallAnimalReportFields();
    CRecordPtr record(&animals, pip);
    const CString text =
        static_cast<CAnimalRecord*>(record.Get())->GetComputedFieldValue("AncestorAnalysis", "SexLink,2", 0);
    EXPECT_EQ(HeaderRow(text).Find("Sex Link%"), 0) << text;
}

} // namespace
