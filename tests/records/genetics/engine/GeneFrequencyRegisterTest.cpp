/*
 * Runs the gene frequency analysis over stored animals, from records in a register to the finished
 * report. Adding an animal commits it in its own transaction and puts its number into the shared
 * sample, which the analysis then walks through a record iterator. What is tested is which animals
 * count: the record's breed must lead to the section being analysed, its sex must be known and its
 * genotype must be readable. Progress and cancelling are observed through a recording user
 * interface that has to exist before the run starts.
 */
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneFrequencyAnalysis.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/records/genetics/engine/ConfigTestHelpers.h"
#include "tests/persist/RecordingUi.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// Animals of the register with their sex and coat colour genotype, analysed under a configuration
// whose genes section is for Himalayans only, and a second one for every other breed.
struct GeneFrequencyRegisterTest : ::testing::Test
{
    GeneFrequencyRegisterTest()
    {
        AddTerm("females", "sows", 0);
        AddTerm("males", "boars", 0);
        AddTerm("animals", "cavies", 0);
        AddTerm("genotypes", "genotypes", 0);
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        // Both sections define the same gene E, so a genotype from another breed would read
        // equally well under either. Such an animal can therefore be left out only because a
        // different section applies to it.
        EXPECT_EQ(ParseConfig(config, "[genes Himalayan]\nusefor Breed=Himalayan\ncolourgene E E, e\n"
                                      "[genes Other]\nusefor all\ncolourgene E E, e\n"),
                  "");
    }

    // An animal (sex -1 for none) of the breed with the genotype; its number goes into the sample.
    int Add(int sex, const char* genotype, const char* breed = "Himalayan")
    {
        // The record is created, filled and committed within one transaction. The sample's count
        // serves as the name's number, so names run Animal 0, Animal 1 and so on.
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, ("Animal " + std::to_string(sample.GetCount())).c_str());
        record->SetFieldText(animal_fields::kBreed, breed);
        // A negative sex leaves the field unset, which is how an animal of unknown sex is made.
        if (sex >= 0) record->SetFieldFlag(animal_fields::kSex, sex);
        if (*genotype) record->SetFieldText(animal_fields::kCoatColourGenotype, genotype);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        sample.Add(r);
        return r;
    }
    CString Analyse(int sexFilter)
    {
        // A new iterator is set on the sample for every run, so a test can analyse the same
        // animals twice.
        CRecordIterator iteration;
        iteration.CRecordIteratorSet(&sample);
        CGeneFrequencyRequest request;
        request.m_nSexFilter = sexFilter;
        return DoGeneFrequencyAnalysis(*config.FindSection("Himalayan"), animals, iteration, request);
    }

    CRegisterTable table;
    CRegister contacts, animals;
    CUserGenetics config;
    CRecordSet sample;
};

TEST_F(GeneFrequencyRegisterTest, CountsOnlyTheAnimalsWhoseGenotypeReadsUnderTheSection)
{
    // Of the six animals added here just the first two qualify; each of the others fails for the
    // one reason noted beside it.
    const int female = Add(kSexFemale, "EE");
    Add(kSexMale, "Ee");
    Add(kSexMale, "Ee", "Dutch"); // another section applies
    Add(-1, "EE");                // sex not known
    Add(kSexFemale, "");          // no genotype
    Add(kSexFemale, "Eq");        // does not read

    CGenotype genotype;
    int sex = kSexUnknown;
    // An unknown sex as the filter accepts the animal and hands back its recorded sex. The later
    // call with a male filter refuses the same female.
    ASSERT_TRUE(ReadAnimalGenotype(*config.FindSection("Himalayan"), animals, female, kSexUnknown, false,
                                   genotype, sex));
    EXPECT_EQ(sex, kSexFemale);
    EXPECT_EQ(genotype.ToText(*config.FindSection("Himalayan")), "EE");
    EXPECT_FALSE(ReadAnimalGenotype(*config.FindSection("Himalayan"), animals, female, kSexMale, false,
                                    genotype, sex));

    CRecordingUi ui;
    const CString report = Analyse(kFrequencyBothSexes);
    // The first percentage is out of the whole sample, 2/6 = 33.3333%, but the split by sex is out
    // of the animals with genotypes, 1/2 = 50%.
    EXPECT_EQ(report.Left(report.Find("\nGENE")), "6 cavies in sample, of which 2 have genotypes (33.3333%)\n"
                                                  "1 of which are sows (50.0000%)\n"
                                                  "1 of which are boars (50.0000%)\n");
    ASSERT_EQ(ui.m_progress.size(), 1u);
    EXPECT_EQ(ui.m_progress[0]->m_message, "Analysing Data...");
    // Progress ends at 6 of 6: animals that are skipped still advance it.
    EXPECT_EQ(ui.m_progress[0]->m_ranges.back(), (std::pair<LONGLONG, LONGLONG>(6, 6)));

    // The sex filter does not shrink the sample size. The heading says 6 boars although the sample
    // holds both sexes, and the share is 1/6 = 16.6667%.
    const CString males = Analyse(kFrequencyMales);
    EXPECT_EQ(males.Left(males.Find("\n")), "6 boars in sample, of which 1 have genotypes (16.6667%)");
}

TEST_F(GeneFrequencyRegisterTest, ACancelledRunReturnsNoPartialReportAndAnEmptySampleNoData)
{
    // Nothing has been added yet, so the iterator yields no animal.
    EXPECT_EQ(Analyse(kFrequencyBothSexes), kNoDataMessage);
    Add(kSexFemale, "EE");
    Add(kSexMale, "Ee");
    CRecordingUi ui;
    // The cancel arrives with two good animals in the sample, so a partial report would have been
    // possible; the result is the cancel text alone.
    ui.m_nCancelAfterPumps = 1;
    EXPECT_EQ(Analyse(kFrequencyBothSexes), "Cancelled\n");
}

} // namespace
