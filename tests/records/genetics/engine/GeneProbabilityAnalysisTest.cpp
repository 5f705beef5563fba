/*
 * Ranks selected animals or matings by the probability of an allele or by a polygene estimate, and
 * checks the printed list. Records are built in one register table, with matings linking to
 * animals by record number, and a shared selection says which of them are ranked. Parents can stay
 * outside the selection and still supply the ancestry. Each run walks the selection through an
 * iterator and returns text, which is empty if the user cancels.
 */
#include "records/genetics/engine/GeneProbabilityAnalysis.h"

#include "records/genetics/engine/AnimalGeneticsCache.h"

#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "store/indexes/RecordScope.h"
#include "store/records/RecordSet.h"
#include "tests/records/genetics/engine/GeneProbabilityFixture.h"
#include "tests/persist/RecordingUi.h"

namespace {

// Himalayans have rules of their own with the same gene E, so relatives can fall under different
// sections. For the rest, E has a background share of 25%, which stands in for an unknown parent.
constexpr const char* kAnalysisConfig = "[genes Himalayan]\n"
                                        "usefor Breed=Himalayan\n"
                                        "gene E E, e\n"
                                        "[genes Cavy]\n"
                                        "usefor all\n"
                                        "sexsystem xy\n"
                                        "gene E E:25%, e:75%\n"
                                        "gene R R:50%, r:50%\n"
                                        "polygene size places=0 default=12\n"
                                        "X-link R\n";

// Adds a register of matings and a selection to the animals of the base fixture.
struct GeneProbabilityAnalysisTest : GeneProbabilityFixture
{
    GeneProbabilityAnalysisTest() : GeneProbabilityFixture(kAnalysisConfig)
    {
        // Matings join the table after contacts and animals, which the base constructor has
        // already attached.
        matings.Attach(table, MatingSchema());
        for (const char* term : {"present", "Allele", "Polygene", "descendingorder", "ascendingorder"})
            AddTerm(term, term, 0);
        AddTerm("GeneProbabilityAnalysis", "Gene Probability Analysis", 0);
    }

    // Stores a mating of two animals and selects it at once, unlike an animal, which has to be
    // passed to Select.
    int AddMating(int father, int mother)
    {
        BeginTableTransaction(table, 0);
        CRecord* mating = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        mating->SetFieldLink(mating_fields::kFather, father);
        mating->SetFieldLink(mating_fields::kMother, mother);
        const int r = mating->m_nRecordNumber;
        matings.CommitNewRecord(mating);
        EndTableTransaction(table, TRUE, 0, FALSE);
        selection.Add(r);
        return r;
    }
    // Returns the number it was given, so adding and selecting can be written in one expression.
    int Select(int r)
    {
        selection.Add(r);
        return r;
    }
    CString Analyse(CRegister& records, CGeneProbabilityAnalysisRequest request)
    {
        // The selection holds numbers of the register passed as records, animals or matings; the
        // animals register is handed over as well because ancestry is looked up there in both
        // cases.
        CRecordIterator iteration;
        iteration.CRecordIteratorSet(&selection);
        return GeneProbabilityAnalysis(config, records, animals, iteration, request);
    }

    CRegister matings;
    CRecordSet selection;
};

TEST_F(GeneProbabilityAnalysisTest, RanksTheAnimalsAndListsTheUnavailableLast)
{
    CGeneProbabilityAnalysisRequest request;
    request.m_strAllele = "E";
    request.m_nGenerations = 3;
    // An empty selection still gets its full heading with a count of 0, not an error message.
    EXPECT_EQ(Analyse(animals, request),
              "Gene Probability Analysis\n\nAllele 'E' present\n0 animals, descendingorder\n\n");

    const int dam = Add("Dam", kSexFemale, "ee");
    const int sire = Add("Sire", kSexMale, "Ee");
    Select(Add("Half", kSexFemale, "", sire, dam));
    // Its mother's rules are not its own.
    Select(Add("Snowy", kSexMale, "EE", kUnknown, dam, "Himalayan"));
    Select(Add("Whole", kSexMale, "EE"));
    Select(Add("Kit", kSexMale, "", kUnknown, dam));
    // Whole is written EE, so 100%. Half has an ee dam and an Ee sire, who passes E half the time.
    // Kit's dam gives e and its unknown sire counts with the background share of 25%. Snowy is
    // written EE but follows other rules than its mother, so no value is available.
    EXPECT_EQ(Analyse(animals, request), "Gene Probability Analysis\n\n"
                                         "Allele 'E' present\n"
                                         "4 animals, descendingorder\n\n"
                                         "100.00% Whole\n"
                                         "50.00%  Half\n"
                                         "25.00%  Kit\n"
                                         "unavailable Snowy\n");
    // Turning the order round moves the three ranked animals; the unavailable one stays at the end
    // because it has no value to sort by.
    request.m_bAscending = true;
    const CString ascending = Analyse(animals, request);
    EXPECT_NE(ascending.Find("25.00%  Kit\n50.00%  Half\n100.00% Whole\nunavailable Snowy\n"), -1)
        << ascending;

    // Half is the one selected female, and a count of one takes the singular noun.
    request.m_nSex = kSexFemale;
    const CString females = Analyse(animals, request);
    EXPECT_NE(females.Find("1 animal, ascendingorder\n\n50.00%  Half\n"), -1) << females;
}

TEST_F(GeneProbabilityAnalysisTest, AMatingOfEitherSexTakesTheMeanOfBoth)
{
    const int dam = Add("Dam", kSexFemale, "Rr");
    const int sire = Add("Sire", kSexMale, "R");
    AddMating(sire, dam);
    // Daughters have R from the sire for certain, sons only from the dam: (100% + 50%) / 2.
    CGeneProbabilityAnalysisRequest request;
    request.m_nRecordKind = kAnalyseMatings;
    request.m_strAllele = "R";
    request.m_nGenerations = 2;
    const CString both = Analyse(matings, request);
    EXPECT_NE(both.Find("\n75.00%  "), -1) << both;
    // For sons alone the sire's R plays no part, as a son has his single copy from the dam, who is
    // Rr: 50%.
    request.m_nSex = kSexMale;
    const CString sons = Analyse(matings, request);
    EXPECT_NE(sons.Find("\n50.00%  "), -1) << sons;

    CAnimalGeneticsCache genetics(config, animals);
    // Neither parent has a written size, so both count with the default of 12 and the mean is 12.
    EXPECT_EQ(ComputeGeneProbability(genetics, kSexUnknown, kUnknown, dam, kUnknown, 2, "size", "", 0), 12.0);
    // R is a gene with alleles and not a polygene. Given in the polygene's place it yields no
    // value at all, which differs from a result of zero.
    EXPECT_FALSE(ComputeGeneProbability(genetics, kSexUnknown, kUnknown, dam, kUnknown, 2, "R", "", 0));
}

TEST_F(GeneProbabilityAnalysisTest, CancellingInEitherStepGivesNoText)
{
    Select(Add("A", kSexFemale, "Ee"));
    Select(Add("B", kSexFemale, "EE"));
    CGeneProbabilityAnalysisRequest request;
    request.m_strPolygene = "size";
    // One cancel comes at the first pump and one later in the run. Neither returns the part of the
    // ranking already worked out.
    for (const int pumps : {1, 3}) {
        CRecordingUi ui;
        ui.m_nCancelAfterPumps = pumps;
        EXPECT_EQ(Analyse(animals, request), "") << pumps;
    }
    CRecordingUi ui;
    // Without a cancel the same request completes. Both animals fall back to the default of 12,
    // and a polygene estimate is printed without a percent sign.
    EXPECT_NE(Analyse(animals, request)
                  .Find("Polygene 'size'\n2 animals, descendingorder\n\n12      A\n12      B\n"),
              -1);
}

} // namespace
