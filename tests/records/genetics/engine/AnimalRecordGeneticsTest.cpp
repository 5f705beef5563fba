/*
 * Runs the genetics of animal records against real registers: computed fields for phenotype,
 * assumed genotype and probabilities, storing a genotype by gene category, and the checks on
 * parent links, generation gaps and circular ancestry. The fixture writes a small configuration to
 * a scratch folder, loads it and installs the genetics, after which tests add animals and matings
 * and read a field or run a check through the animal register's hook. Configuration, preferences
 * and installed callbacks are global, so the fixture's destructor puts them back for the next
 * test.
 */
#include "records/genetics/engine/AnimalRecordGenetics.h"

#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "pedigree/analysis/ParentLinkChecks.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalChoiceTables.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalReportFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/PolygeneStatistics.h"
#include "persist/LineBreaks.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/PairReports.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "tests/records/genetics/engine/ConfigTestHelpers.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

namespace {

// Stored in the father or mother link of an animal or mating that has none.
constexpr int kNoParent = CRecordSchema::kNoRecord;

// E is assumed dominant for every animal; B is written in the coat colour genotype field.
constexpr const char* kRecordGeneticsConfiguration =
    "[genes G]\ngene E E, e\ncolourgene B B, b\nEE assumed\n"
    "[rules R]\nbaseon G\nusefor all\nE- say Black\nee say Red\nBb carries Brown\n";

// Adds up the progress reported by a check and can ask it to stop once a given number of steps is
// reached. With the default of -1 it does not cancel.
class CRecordCheckProgress : public CCheckProgress
{
public:
    explicit CRecordCheckProgress(int cancelAfter = -1) : m_nCancelAfter(cancelAfter) {}
    void Advance(int count) override { m_nAdvanced += count; }
    BOOL IsCancelled() const override { return m_nCancelAfter >= 0 && m_nAdvanced >= m_nCancelAfter; }
    int m_nAdvanced = 0;

private:
    int m_nCancelAfter;
};

// The animal, contact and mating registers of one database, the configuration loaded from a scratch
// folder and the genetics of the animal records installed.
struct AnimalRecordGenetics : ::testing::Test
{
    AnimalRecordGenetics()
    {
        // Each term is defined as itself, so that the messages compared below contain known words,
        // such as "dateofbirth".
        for (const char* term : {"animal", "mother", "father", "genotype", "genotypes", "dateofbirth"})
            AddTerm(term, term, 0);
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        matings.Attach(table, MatingSchema());
        // The folder is set and the file written before loading, which reads the configuration
        // from there.
        SetGeneticsFolder(folder.Path());
        folder.Write("Genetics.Txt", kRecordGeneticsConfiguration);
        CString error;
        EXPECT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
        InstallAnimalGenetics();
    }
    // Undoes the global settings made by the constructor and by single tests, such as
    // DisplayAssumedGenotypes and MinGenGap. Left in place they would change the result of
    // whichever test runs next.
    ~AnimalRecordGenetics() override
    {
        SetAnimalGeneticsFieldAnswer(nullptr);
        SetAnimalGeneticsCheck(CAnimalGeneticsCheck());
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
        DisplayAssumedGenotypes = FALSE;
        MinGenGap = MaxGenGap = 0;
    }

    // An animal (sex -1 for none) with its general genotype, parents and date of birth.
    int Add(const char* name, int sex, const char* genotype, int father = kNoParent, int mother = kNoParent,
            CPartialDate born = CPartialDate())
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        // A sex of -1 leaves the field unset, which the code under test reports as sex not
        // specified or unknown; 0 is female and 1 male.
        if (sex >= 0) record->SetFieldFlag(animal_fields::kSex, sex);
        if (*genotype) record->SetFieldText(animal_fields::kGenotype, genotype);
        record->SetFieldLink(animal_fields::kFather, father);
        record->SetFieldLink(animal_fields::kMother, mother);
        if (!born.IsEmpty()) record->SetFieldDate(animal_fields::kDateOfBirth, born);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    void AddMating(int father, int mother)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldLink(mating_fields::kFather, father);
        record->SetFieldLink(mating_fields::kMother, mother);
        matings.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    // Reads a computed field with empty parameters; the holder keeps the record for the length of
    // the call.
    CString Field(int r, const char* key)
    {
        CRecordPtr holder(&animals, r);
        return holder->GetComputedFieldValue(key, "", 0);
    }
    // The cast relies on the animal register's hook being a CParentLinkTable.
    CParentLinkTable& Hook() { return static_cast<CParentLinkTable&>(*animals.GetHook()); }
    // Runs the checks given as a bit mask and returns their log lines. A result of 1 means the run
    // went to its end; a cancelled one gives 0.
    CStringArray Check(DWORD checks)
    {
        CRecordCheckProgress progress;
        CStringArray log;
        EXPECT_EQ(Hook().RunCheck(progress, checks, log), 1);
        return log;
    }

    CScratchFolder folder;
    CRegisterTable table;
    CRegister contacts, animals, matings;
};

} // namespace

// The gene probability forms' field of an animal works from its own genotype and its parents'; with
// no parameters every gene over three generations.
TEST_F(AnimalRecordGenetics, GeneInheritanceFieldReportsTheAnimalsProbabilities)
{
    // Two ee parents can only pass on e, so for the pup the presence of E is 0.00% and homozygous
    // e is 100.00%, even though its own genotype is empty.
    const int sire = Add("Sire", 1, "ee");
    const int dam = Add("Dam", 0, "ee");
    const int pup = Add("Pup", 0, "", sire, dam);
    CRecordPtr holder(&animals, pup);
    // These parameters ask for the presence of E and leave out the homozygous lines.
    const CString one = holder->GetComputedFieldValue("GeneInheritanceProbabilities", "2,1,1,1,1", 0);
    EXPECT_NE(one.Find("0.00%   probability of E present\r\n"), -1) << one;
    EXPECT_EQ(one.Find("homozygous"), -1) << one;
    // The same field in lower case is found too, so the name is matched without regard to case.
    const CString all = holder->GetComputedFieldValue("geneinheritanceprobabilities", "", 0);
    EXPECT_NE(all.Find("100.00% probability of e homozygous\r\n"), -1) << all;
}

// A mating's field reports the prospective offspring of its two parents.
TEST_F(AnimalRecordGenetics, GeneInheritanceFieldOfAPairReportsItsOffspring)
{
    const int sire = Add("Sire", 1, "ee");
    const int dam = Add("Dam", 0, "ee");
    CString text;
    // Here the last parameter selects the homozygous lines instead, and "present" must not occur.
    ASSERT_TRUE(WritePairReport("GeneInheritanceProbabilities", "1,1,1,1,2", &animals, sire, dam,
                                CPartialDate(), text));
    EXPECT_NE(text.Find("0.00%   probability of E homozygous\r\n"), -1) << text;
    EXPECT_EQ(text.Find("present"), -1) << text;
}

// The polygenic familial analysis forms' field analyses the animal's relatives, a pair's the children
// of its parents; a group that needs a parent not given is refused.
TEST_F(AnimalRecordGenetics, PolygenicFamilyFieldAnalysesTheGroupOfTheParents)
{
    const int sire = Add("Sire", 1, "ee");
    const int dam = Add("Dam", 0, "ee");
    const int pup = Add("Pup", 0, "", sire, dam);
    const int sibling = Add("Sibling", 1, "", sire, dam);
    // The expected text is the statistics report of the two full siblings with carriage returns
    // added, as the field delivers it. The field of the pup and the report of its parents both
    // have to equal it.
    CString expected;
    AddCarriageReturns(expected,
                       BuildPolygeneStatisticsReport(animals, {pup, sibling}, kGeneCategoryAll, ""));
    CRecordPtr holder(&animals, pup);
    EXPECT_EQ(holder->GetComputedFieldValue("PolygenicFamilialAnalysis", "", 0), expected);
    CString text;
    ASSERT_TRUE(
        WritePairReport("PolygenicFamilialAnalysis", "1,1", &animals, sire, dam, CPartialDate(), text));
    EXPECT_EQ(text, expected);
    // The group asked for here needs the father. The call still succeeds, and the refusal is the
    // text it returns.
    ASSERT_TRUE(
        WritePairReport("polygenicfamilialanalysis", "3", &animals, kNoParent, dam, CPartialDate(), text));
    EXPECT_EQ(text, "Father unknown");
}

TEST_F(AnimalRecordGenetics, ComputedFieldsAnswerFromTheConfiguration)
{
    // Ee satisfies E- and so says Black, while Bb adds the carried Brown. The second animal
    // differs in having no sex, which is enough to make its phenotype unavailable.
    const int carrier = Add("Carrier", 1, "Ee Bb");
    const int noSex = Add("NoSex", -1, "Ee");
    const int untyped = Add("Untyped", 0, "");

    EXPECT_EQ(Field(carrier, "Phenotype"), "Black");
    EXPECT_EQ(Field(carrier, "PhenotypeWithCarriedTraits"), "Black carrying Brown");
    EXPECT_EQ(Field(carrier, "CarriedTraits"), "Brown");
    EXPECT_EQ(Field(noSex, "Phenotype"), "unavailable - sex not specified");

    // The assumed genotype shows only while the preference asks for it; an animal without a genotype
    // text still gets the assumed alleles, but its phenotype describes only what its text says.
    EXPECT_EQ(Field(untyped, "AssumedGenotype"), "");
    DisplayAssumedGenotypes = TRUE;
    // The untyped animal has no alleles of E, so the assumed EE appears; the carrier already
    // states Ee, leaving nothing to assume.
    EXPECT_EQ(Field(untyped, "AssumedGenotype"), "EE");
    EXPECT_EQ(Field(carrier, "AssumedGenotype"), "");
    EXPECT_EQ(Field(noSex, "AssumedGenotype"), "unavailable - sex not specified");
    EXPECT_EQ(Field(untyped, "Phenotype"), "");

    CRecordPtr holder(&animals, carrier);
    EXPECT_EQ(GetPhenotypeText(*holder.Get(), PhenotypeVisible, true), "Black");
    CRecordPtr noSexHolder(&animals, noSex);
    // For an animal without a sex this direct call gives an empty text where the computed field
    // gives the "unavailable" message.
    EXPECT_EQ(GetPhenotypeText(*noSexHolder.Get(), PhenotypeVisible, true), "");

    // Without a configuration the field answers with a fixed message instead of an empty text, so
    // the two cases can be told apart.
    UnloadGeneticsConfiguration();
    EXPECT_EQ(Field(carrier, "Phenotype"), kGeneticsUnavailableMessage);
}

TEST_F(AnimalRecordGenetics, GenotypeIsStoredByTheCategoryOfEachGene)
{
    const CGeneticsConfigParser& section = *GetGeneticsConfiguration()->FindSection("G");
    const int r = Add("Written", 1, "EE");
    CRecordPtr holder(&animals, r);
    CRecord& record = *holder.Get();
    // No gene of this configuration belongs to the eye colour field. The old text placed here
    // shows that storing also empties category fields for which the genotype has nothing.
    record.SetFieldText(kEyeColourGenotypeField, "stale");
    // "ee Bb" is split: E goes to the general field, and B, declared with colourgene, to the coat
    // colour field.
    StoreGenotypeInRecord(section, ReadGenotype(section, "ee Bb"), record, 0);
    EXPECT_EQ(record.GetFieldText(kGenotypeField, 0), "ee");
    EXPECT_EQ(record.GetFieldText(kCoatColourGenotypeField, 0), "Bb");
    EXPECT_EQ(record.GetFieldText(kEyeColourGenotypeField, 0), "");
    // The new genotype has no B, so the Bb stored a moment ago must disappear and not be merged
    // with it.
    StoreGenotypeInRecord(section, ReadGenotype(section, "Ee"), record, 0);
    EXPECT_EQ(record.GetFieldText(kCoatColourGenotypeField, 0), "");
}

TEST_F(AnimalRecordGenetics, GenotypeRulesAndParentsAreChecked)
{
    // Two EE parents can only have EE young. That makes ee impossible and EE consistent, while
    // "Eq" cannot be read because gene E has no allele q.
    const int father = Add("Sire", 1, "EE");
    const int mother = Add("Dam", 0, "EE");
    Add("Wrong", 1, "ee", father, mother);
    Add("Right", 0, "EE", father, mother);
    const int unreadable = Add("Unreadable", 0, "Eq", father, mother);

    CRecordPtr holder(&animals, unreadable);
    CStringArray messages, consistent;
    CheckGenotypeRules(*holder.Get(), messages, &consistent);
    ASSERT_EQ(messages.GetSize(), 1);
    // The leading E is the mark that log lines carry in front of the quoted animal name.
    EXPECT_EQ(messages[0].Left(1), "E");

    // The rule check's error keeps the verification quiet; a genotype the parents cannot give is one
    // line, and a consistent animal none.
    const CStringArray log = Check(CheckGeneticInconsistencies);
    // The lines come in the order in which the animals were added; the parents and "Right" add
    // none.
    ASSERT_EQ(log.GetSize(), 2) << (log.GetSize() ? log[0] : CString());
    EXPECT_EQ(log[0],
              "E'Wrong' the genotype of this animal does not match any of the possible genotypes that "
              "can arise according to the parent genotypes");
    EXPECT_EQ(log[1].Left(14), "E'Unreadable' ");
}

TEST_F(AnimalRecordGenetics, ParentLinksOfTheWrongSexAreReportedPerReferrer)
{
    // The sex words are the sex choices without their "&", in lower case.
    AddTerm("MaleAnimal", "B&oar", 0);
    // The choice tables have to be filled again after the term has changed, so that they take up
    // the new word.
    RefillAnimalChoiceTables();
    const int male = Add("Boar", 1, "");
    const int unknown = Add("Unsure", -1, "");
    Add("First", 0, "", kNoParent, male);
    Add("Second", 0, "", kNoParent, male);
    Add("Third", 0, "", unknown, kNoParent);
    Add("Fourth", 0, "", kNoParent, unknown);
    // The same male is used as a mother once more, this time by a mating, to keep the two checks
    // apart.
    AddMating(kNoParent, male);

    const CStringArray animalsOnly = Check(CheckAnimalLinkSex);
    // There is a line for each animal that refers to a parent of the wrong or unknown sex, not one
    // for each such parent: two for Boar and two for Unsure. The mating is not counted here.
    ASSERT_EQ(animalsOnly.GetSize(), 4);
    EXPECT_EQ(animalsOnly[0], "E'Boar' is boar, but animal 'First' refers to it as mother");
    EXPECT_EQ(animalsOnly[1], "E'Boar' is boar, but animal 'Second' refers to it as mother");
    EXPECT_EQ(animalsOnly[2].Left(27), "E'Unsure' is of unknown sex");
    EXPECT_EQ(animalsOnly[3].Left(27), "E'Unsure' is of unknown sex");

    // The mating check reports just the mating, not the animals that name Boar as mother.
    const CStringArray matingsOnly = Check(CheckMatingLinkSex);
    ASSERT_EQ(matingsOnly.GetSize(), 1);
    EXPECT_EQ(matingsOnly[0].Left(20), "E'Boar' is boar, but");
}

TEST_F(AnimalRecordGenetics, GenerationGapsFollowTheLimits)
{
    const int father = Add("Sire", 1, "", kNoParent, kNoParent, CPartialDate(2020, 1, 1));
    const int mother = Add("Dam", 0, "", kNoParent, kNoParent, CPartialDate(2020, 2, 1));
    Add("Kit", 0, "", father, mother, CPartialDate(2020, 6, 30));
    // With only a year there is no month to count from, and the log below has no line for this
    // animal.
    Add("YearOnly", 0, "", father, mother, CPartialDate(2020, 0, 0));

    // With both limits at 0 there is nothing to compare, so the check is listed as disabled.
    // Setting one of them is enough to offer it.
    EXPECT_TRUE(Hook().GetDisabledChecks() & CheckGenerationGaps);
    MinGenGap = 6;
    EXPECT_FALSE(Hook().GetDisabledChecks() & CheckGenerationGaps);
    // The genetic check is available because the fixture has loaded a configuration.
    EXPECT_FALSE(Hook().GetDisabledChecks() & CheckGeneticInconsistencies);

    // The father 5 months before (gap 6) passes, the mother 4 months before (gap 5) does not.
    const CStringArray log = Check(CheckGenerationGaps);
    ASSERT_EQ(log.GetSize(), 1);
    EXPECT_EQ(log[0],
              "E'Kit' Generation gap is less than the minimum when compared to the dateofbirth of the "
              "mother of this animal (min. 6 month(s))");
}

TEST_F(AnimalRecordGenetics, ChecksAreOfferedAndCancelStops)
{
    CDWordArray bits;
    CStringArray titles;
    Hook().GetCheckTitle(bits, titles);
    // Bits and titles are parallel lists: the entry at an index in one belongs to the same index
    // in the other.
    ASSERT_EQ(bits.GetSize(), 8);
    EXPECT_EQ(bits[3], DWORD(CheckGeneticInconsistencies));
    EXPECT_EQ(titles[7], "Ancestor circularity detection, 32 generations");

    // Unloading the configuration is enough to disable the genetic check; the hook looks at the
    // current state whenever it is asked.
    UnloadGeneticsConfiguration();
    EXPECT_TRUE(Hook().GetDisabledChecks() & CheckGeneticInconsistencies);

    for (int i = 0; i < 12; ++i)
        Add("Animal", 0, "");
    // Twelve animals are present and the limit is 10, so a run that ignored the cancel would
    // advance past it. The count of exactly 10 shows that the check stops as soon as the limit is
    // reached.
    CRecordCheckProgress cancelling(10);
    CStringArray log;
    EXPECT_EQ(Hook().RunCheck(cancelling, CheckAnimalLinkSex, log), 0);
    EXPECT_EQ(cancelling.m_nAdvanced, 10);
}

TEST_F(AnimalRecordGenetics, TheDeepestCircularityCheckRunsOncePerAnimal)
{
    const int first = Add("First", 1, "");
    const int second = Add("Second", 1, "", first);
    Add("Outside", 0, "");
    // The loop needs an update: First has to exist before Second can name it as father, and only
    // then can First be given Second as its own father.
    BeginTableTransaction(table, 0);
    CRecord* looped = animals.BeginUpdate(first);
    looped->SetFieldLink(animal_fields::kFather, second);
    animals.CommitUpdate(looped);
    EndTableTransaction(table, TRUE, 0, FALSE);

    // Both depths are requested, and the loop of two lies within reach of either. One line per
    // animal shows that the shallower check is not run in addition; Outside has no parents and
    // gives none.
    const CStringArray log = Check(CheckCircularity8 | CheckCircularity32);
    ASSERT_EQ(log.GetSize(), 2);
    EXPECT_EQ(log[0].Left(9), "E'First' ");
    EXPECT_EQ(log[1].Left(10), "E'Second' ");
}
