/*
 * Checks a generator that fills a herd database from a number of animals and a seed. The usual
 * path is to generate a herd, save it in the test's scratch folder, open the file in a second
 * CHerdDatabase and check the registers read from it, so that the checks cover saving and opening
 * as well as generating. Records refer to each other by record number; HerdLinkOf reads such a
 * link, and ReadAnimals collects the animals' links into a vector that the tests index by those
 * numbers. The seeds are fixed, so a failing test can be repeated with the same herd.
 */
#include "tools/dbgen/HerdGenerator.h"

#include "forms/model/DocForm.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/ReferenceField.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdDatabase.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The expected counts are fractions of this number by integer division, so a value that 50, 40, 20
// and 10 all divide keeps them exact: 3000 / 50 is 60, 3000 / 40 is 75.
constexpr int kHerdTestAnimals = 3000;

// GoogleTest builds a new fixture object for each test, so m_folder is not shared between tests
// and several of them can use the name herd.cav.
class HerdGenerator : public ::testing::Test
{
protected:
    CString Path(const std::string& name) const { return m_folder.Path(name); }
    std::string Bytes(const std::string& name) const { return ReadBytes(Path(name)); }
    // Generates a herd and saves it under name.
    CHerdCounts Generate(const std::string& name, int animals, std::uint32_t seed) const
    {
        // The database lives only inside this call. A test that calls Generate can therefore see
        // the herd only through the saved file and the returned counts.
        CHerdDatabase database;
        const CHerdCounts counts = GenerateHerd(database, {animals, seed});
        database.Save(Path(name));
        return counts;
    }

    CScratchFolder m_folder;
};

// Gives the record number held by the link field, taking its first value. A field value that is no
// reference and a reference marked empty both give kNoRecord, so callers have a single value to
// test for.
int HerdLinkOf(CRecord& record, int fieldId)
{
    const auto* pLink = DynamicDowncast<CReferenceFieldType>(record.PeekFieldValue(fieldId, 0));
    return pLink && !pLink->m_bEmpty ? pLink->m_nRecord : CRegister::kNoRecord;
}

// What the tests check of one animal, read once from the opened register.
struct CHerdAnimalFacts
{
    std::string name;
    bool male;
    // Record numbers, or kNoRecord where the link is empty. Father and mother are numbers in the
    // animals register, breeder and owner in the contacts register.
    int father, mother, breeder, owner;
    CPartialDate born;
};

// Reads from record 0 up to the first number the register does not have. Nothing is skipped on the
// way, so the position in the vector equals the record number, and a father or mother link can be
// used directly as an index. A filter added here would break that.
std::vector<CHerdAnimalFacts> ReadAnimals(CRegister& animals)
{
    std::vector<CHerdAnimalFacts> facts;
    for (int r = 0; animals.HasRecord(r); ++r) {
        CRecord& record = *animals.GetRecord(r);
        CPartialDate born;
        record.GetFieldTripleOrDefault(born, kHerdAnimalBorn, CPartialDate(), 0);
        facts.push_back({std::string(LPCTSTR(record.GetFieldText(kHerdAnimalName, 0))),
                         record.GetFieldInt(kHerdAnimalMale, 0, 0) != 0,
                         HerdLinkOf(record, kHerdAnimalFather), HerdLinkOf(record, kHerdAnimalMother),
                         HerdLinkOf(record, kHerdAnimalBreeder), HerdLinkOf(record, kHerdAnimalOwner), born});
    }
    return facts;
}

// The generator may depend on nothing but its options: any use of the clock, of addresses or of
// leftover state that reached the file would make the first two files differ.
TEST_F(HerdGenerator, SameSeedGivesTheSameFileAndAnotherSeedAnother)
{
    Generate("a.cav", kHerdTestAnimals, 7);
    Generate("b.cav", kHerdTestAnimals, 7);
    Generate("c.cav", kHerdTestAnimals, 8);
    // Two empty files would compare equal, so the first must be shown to hold something before the
    // comparison means anything.
    ASSERT_FALSE(Bytes("a.cav").empty());
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print the contents of
    // both files.
    EXPECT_TRUE(Bytes("a.cav") == Bytes("b.cav"));
    EXPECT_FALSE(Bytes("a.cav") == Bytes("c.cav"));
}

// Opening and saving without a change has to lose, reorder or add nothing, since the whole files
// are compared.
TEST_F(HerdGenerator, OpenedFileSavesToTheSameBytes)
{
    Generate("herd.cav", kHerdTestAnimals, 3);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    database.Save(Path("again.cav"));
    EXPECT_TRUE(Bytes("herd.cav") == Bytes("again.cav"));
}

TEST_F(HerdGenerator, CountsFollowTheNumberOfAnimals)
{
    const CHerdCounts counts = Generate("herd.cav", kHerdTestAnimals, 1);
    EXPECT_EQ(kHerdTestAnimals, counts.animals);
    EXPECT_EQ(3, counts.vets);
    // The vets are contacts too: 3000 / 50 gives 60 breeders and owners, and the 3 vets make 63.
    EXPECT_EQ(kHerdTestAnimals / 50 + counts.vets, counts.contacts);
    // The number of matings is not fixed by the number of animals, so it gets a margin: 300 give
    // or take 75, that is 225 to 375.
    EXPECT_NEAR(kHerdTestAnimals / 10, counts.matings, kHerdTestAnimals / 40);
    EXPECT_GE(counts.generations, 20);
    EXPECT_EQ(kHerdTestAnimals, counts.visits);
    EXPECT_EQ(kHerdTestAnimals, counts.vaccinations);
    EXPECT_EQ(kHerdTestAnimals / 20, counts.trialMatings);
    EXPECT_EQ(kHerdTestAnimals / 10, counts.showEntries);
    EXPECT_EQ(kHerdTestAnimals / 20, counts.appointments);
    EXPECT_EQ(kHerdTestAnimals / 10, counts.accountEntries);

    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    // The register kHerdVets holds the visits and is compared with counts.visits; the vets
    // themselves are records of the contacts register.
    const std::pair<EHerdType, int> registers[] = {{kHerdContacts, counts.contacts},
                                                   {kHerdAnimals, counts.animals},
                                                   {kHerdMatings, counts.matings},
                                                   {kHerdVaccinations, counts.vaccinations},
                                                   {kHerdVets, counts.visits},
                                                   {kHerdTrialMatings, counts.trialMatings},
                                                   {kHerdShows, counts.showEntries},
                                                   {kHerdAppointments, counts.appointments},
                                                   {kHerdAccounts, counts.accountEntries}};
    for (const auto& [type, count] : registers) {
        CRegister& reg = database.GetRegister(type);
        // Records are numbered from 0, so a register of 63 records has number 62 and lacks 63. The
        // two checks together catch a count that is too high as well as one that is too low.
        EXPECT_TRUE(reg.HasRecord(count - 1)) << type;
        EXPECT_FALSE(reg.HasRecord(count)) << type;
    }
    // Generate does not call CreateStandardIndexes, so this is the number of indexes the animals
    // register has without that step.
    EXPECT_EQ(2, database.GetRegister(kHerdAnimals).GetIndexCount());
}

// As in a new database, the registers hold their types' ready-made layouts.
TEST_F(HerdGenerator, TheReadyMadeReportLayoutsAreSaved)
{
    // The smallest herd allowed is enough here, as the layouts do not come from the animals.
    Generate("herd.cav", kMinHerdAnimals, 3);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    const CConfigListType& layouts =
        database.GetRegister(kHerdAnimals).GetConfigList(CRegister::kReportLayouts);
    EXPECT_TRUE(layouts.m_items.PLookup("Main Details") != nullptr);
    EXPECT_EQ(50, layouts.GetPicture("Main Details"));
}

// As in a new database, the forms lists hold the ready-made forms of every kind the program offers,
// the report and genetics forms among them.
TEST_F(HerdGenerator, TheFormsListsHoldTheReadyMadeReportAndGeneticsForms)
{
    Generate("herd.cav", kMinHerdAnimals, 3);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    // Each case names a register, a kind of form and a form expected in that list. The same
    // document form is looked up under both animals and matings, because each register has lists
    // of its own.
    const struct
    {
        int type;
        int kind;
        const char* form;
    } cases[] = {
        {kHerdAnimals, kFormKindDocument, "Ancestors - Document Forms - 8 G Analysis, By % Of Blood"},
        {kHerdAnimals, kFormKindText, "Descendants - 4 G Analysis, By Name"},
        {kHerdMatings, kFormKindDocument, "Ancestors - Document Forms - 8 G Analysis, By % Of Blood"},
        {kHerdAnimals, kFormKindText, "Genetics - Gene Probabilities, Alleles Present"},
    };
    for (const auto& c : cases) {
        const CConfigListType& forms = database.GetRegister(c.type).GetFormListType(c.kind);
        EXPECT_TRUE(forms.m_items.PLookup(c.form) != nullptr) << c.form;
    }
}

// As the program's, the stock certificates saved hold their ancestor trees as their stock data names
// them: the 5-generation pedigree and the litter certificate each a bracketed tree of its generations.
TEST_F(HerdGenerator, TheStockCertificatesKeepTheirBracketedTrees)
{
    Generate("herd.cav", kMinHerdAnimals, 3);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    const struct
    {
        int type;
        const char* form;
        int generations;
    } cases[] = {
        {kHerdAnimals, "Pedigree - 5 G Bracketed, Logo, Inbreeding", 5},
        {kHerdMatings, "Litter Certificate - 3 G Bracketed, Inbreeding", 3},
    };
    // Each form goes from its saved text through FromText to a CDocForm, where the tree is found
    // by its default box name. The steps use ASSERT because each needs the result of the one
    // before.
    for (const auto& c : cases) {
        CString text;
        ASSERT_TRUE(
            database.GetRegister(c.type).GetFormListType(kFormKindDocument).m_items.Lookup(c.form, text))
            << c.form;
        CDocForm form;
        ASSERT_TRUE(form.FromText(text)) << c.form;
        // The cast gives null both when there is no box of that name and when the box is of
        // another class, so the one check below covers both before the tree's style is read.
        const auto* tree =
            dynamic_cast<const CPedigreeTreeElement*>(form.FindBox(CPedigreeTreeElement::kDefaultName));
        ASSERT_NE(tree, nullptr) << c.form;
        EXPECT_EQ(tree->m_style.m_nGenerations, c.generations) << c.form;
        EXPECT_EQ(tree->m_style.m_gridStyle, kGridBracketed) << c.form;
    }
}

TEST_F(HerdGenerator, StandardIndexesOfEveryRegisterAreSavedBuilt)
{
    // One inner vector for each register, holding the entry count of each of its indexes in index
    // order.
    std::vector<std::vector<int>> built;
    {
        // The braces end this database before the file is opened, so the second half of the test
        // sees only what was saved. The herd is generated directly, not through Generate, because
        // the indexes have to be created before the save.
        CHerdDatabase database;
        GenerateHerd(database, {kMinHerdAnimals, 3});
        // The animals register can already have indexes after generating, so the test counts what
        // CreateStandardIndexes adds to them. A change to the set of standard animal indexes has
        // to change the 24 below.
        const int before = database.GetRegister(kHerdAnimals).GetIndexCount();
        database.CreateStandardIndexes();
        EXPECT_EQ(before + 24, database.GetRegister(kHerdAnimals).GetIndexCount());
        for (int t = 0; t < kHerdRegisterCount; ++t) {
            CRegister& reg = database.GetRegister(t);
            EXPECT_GT(reg.GetIndexCount(), 0) << t;
            built.emplace_back();
            // The static_cast is not checked at run time: it relies on every index of these
            // registers being a CRecordIndex.
            for (int i = 0; i < reg.GetIndexCount(); ++i)
                built.back().push_back(static_cast<CRecordIndex*>(reg.GetIndex(i))->GetCount());
        }
        database.Save(Path("herd.cav"));
    }
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    for (int t = 0; t < kHerdRegisterCount; ++t) {
        CRegister& reg = database.GetRegister(t);
        std::vector<int> opened;
        for (int i = 0; i < reg.GetIndexCount(); ++i)
            opened.push_back(static_cast<CRecordIndex*>(reg.GetIndex(i))->GetCount());
        // Comparing the vectors checks the number of indexes and the entry count of each at once.
        // An index saved without its entries would show up as a different count.
        EXPECT_EQ(built[size_t(t)], opened) << t;
    }
}

TEST_F(HerdGenerator, PedigreesAreDeepWithLittersPopularSiresAndInbreeding)
{
    Generate("herd.cav", kHerdTestAnimals, 5);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    const std::vector<CHerdAnimalFacts> animals = ReadAnimals(database.GetRegister(kHerdAnimals));
    ASSERT_EQ(size_t(kHerdTestAnimals), animals.size());

    std::set<std::string> names;
    // An animal without parents keeps depth 1; the others are set in the loop below.
    std::vector<int> depth(animals.size(), 1);
    // A litter is known by its parents and its full birth date, so the same pair's young of
    // another day count as another litter.
    std::map<std::tuple<int, int, int, int, int>, int> litters;
    std::map<int, int> offspring;
    int males = 0;
    for (size_t r = 0; r < animals.size(); ++r) {
        const CHerdAnimalFacts& a = animals[r];
        names.insert(a.name);
        males += a.male;
        EXPECT_NE(CRegister::kNoRecord, a.breeder);
        EXPECT_NE(CRegister::kNoRecord, a.owner);
        EXPECT_FALSE(a.born.IsEmpty());
        // Founders have no parents to check and belong to no litter. For the rest both links are
        // used from here on.
        if (a.father == CRegister::kNoRecord) continue;
        // Parents come first, have the right sex and were born in an earlier year.
        ASSERT_LT(size_t(a.father), r);
        // ASSERT ends the test before a bad number is used as an index. The cast turns a negative
        // number into a very large one, so that fails here too.
        ASSERT_LT(size_t(a.mother), r);
        EXPECT_TRUE(animals[size_t(a.father)].male);
        EXPECT_FALSE(animals[size_t(a.mother)].male);
        EXPECT_LT(animals[size_t(a.father)].born.m_nYear, a.born.m_nYear);
        EXPECT_LT(animals[size_t(a.mother)].born.m_nYear, a.born.m_nYear);
        // One pass is enough because both parents have lower numbers, so their depths are already
        // final. With a father of depth 2 and a mother of depth 5 the animal gets 6.
        depth[r] = 1 + std::max(depth[size_t(a.father)], depth[size_t(a.mother)]);
        ++litters[{a.father, a.mother, a.born.m_nYear, a.born.m_nMonth, a.born.m_nDay}];
        ++offspring[a.father];
    }
    // The set drops repeated names, so equal sizes mean that no two animals share one.
    EXPECT_EQ(animals.size(), names.size());
    EXPECT_GT(males, kHerdTestAnimals / 3);
    EXPECT_LT(males, 2 * kHerdTestAnimals / 3);
    // Founders count as 1, so a depth of 21 is an animal 20 generations below a founder, in line
    // with the least number of generations the counts test asks for.
    EXPECT_GE(*std::max_element(depth.begin(), depth.end()), 21);

    // The set is sorted, so its first and last elements are the smallest and largest litter. Both
    // sizes, 1 and 6, must occur, and nothing outside them may.
    std::set<int> sizes;
    for (const auto& [parents, size] : litters)
        sizes.insert(size);
    EXPECT_EQ(1, *sizes.begin());
    EXPECT_EQ(6, *sizes.rbegin());

    // A popular sire has many times the young of the middle one.
    std::vector<int> young;
    for (const auto& [sire, count] : offspring)
        young.push_back(count);
    // After sorting, the last element is the sire with the most young and the one at size / 2 is
    // the middle sire. If the middle one has 4 young, the top one needs at least 20. Males without
    // young are not in the map and do not pull the middle down.
    std::sort(young.begin(), young.end());
    EXPECT_GE(young.back(), 5 * young[young.size() / 2]);

    // Some animals have an ancestor within three generations on both sides.
    auto ancestors = [&](int r, int generations) {
        // Walks up the pedigree one generation at a time. An ancestor enters the next layer only
        // when it is first found, so one reached by several paths is followed once. The starting
        // animal is not put into the set.
        std::set<int> found;
        std::vector<int> layer{r};
        for (int g = 0; g < generations; ++g) {
            std::vector<int> next;
            for (int a : layer)
                for (int parent : {animals[size_t(a)].father, animals[size_t(a)].mother})
                    if (parent != CRegister::kNoRecord && found.insert(parent).second) next.push_back(parent);
            layer = next;
        }
        return found;
    };
    int inbred = 0;
    for (size_t r = 0; r < animals.size(); ++r) {
        if (animals[r].father == CRegister::kNoRecord) continue;
        // Two generations up from each parent are the animal's grandparents and
        // great-grandparents, which makes three generations counted from the animal. An animal in
        // both sets is a common ancestor.
        const std::set<int> sireSide = ancestors(animals[r].father, 2);
        const std::set<int> damSide = ancestors(animals[r].mother, 2);
        inbred += std::any_of(sireSide.begin(), sireSide.end(), [&](int a) { return damSide.count(a) != 0; });
    }
    EXPECT_GT(inbred, 0);
}

// Counts the links by reading every animal and mating forwards, then compares the counts with the
// back references that the linked records report after the file is opened.
TEST_F(HerdGenerator, LinkedRecordsKnowWhoLinksToThem)
{
    Generate("herd.cav", kHerdTestAnimals, 2);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    CRegister& animals = database.GetRegister(kHerdAnimals);
    std::map<int, int> young, sired, bred;
    for (int r = 0; animals.HasRecord(r); ++r) {
        CRecord& record = *animals.GetRecord(r);
        if (const int father = HerdLinkOf(record, kHerdAnimalFather); father != CRegister::kNoRecord)
            ++young[father];
        // There is no test for an empty link here, so this relies on every animal having a
        // breeder, as the pedigree test checks.
        ++bred[HerdLinkOf(record, kHerdAnimalBreeder)];
    }
    CRegister& matings = database.GetRegister(kHerdMatings);
    for (int m = 0; matings.HasRecord(m); ++m)
        ++sired[HerdLinkOf(*matings.GetRecord(m), kHerdMatingFather)];
    // Every father's entries: one for each young (the animal's father link, id 1) and one for each
    // mating it is the father of (the mating's, id 9); every breeder's: one for each animal it bred
    // (link id 5), which the contact counts.
    for (const auto& [link, counts] : {std::pair{1, &young}, std::pair{9, &sired}}) {
        CIdArray fatherLink;
        // Both passes ask the animals register, since the fathers are animals either way; the link
        // id alone decides whether young or matings are counted.
        fatherLink.SetIds({link});
        for (const auto& [father, count] : *counts)
            EXPECT_EQ(count, animals.CountBackReferences(father, fatherLink)) << father;
    }
    CIdArray breederLink;
    breederLink.SetIds({5});
    CRegister& contacts = database.GetRegister(kHerdContacts);
    for (const auto& [breeder, count] : bred) {
        EXPECT_EQ(count, contacts.CountBackReferences(breeder, breederLink)) << breeder;
        // The computed field gives text, so the count is turned into text before the two are
        // compared.
        EXPECT_EQ(CString(std::to_string(count).c_str()),
                  contacts.GetRecord(breeder)->GetComputedFieldValue("BredCount", "", 0))
            << breeder;
    }
}

// No two contacts hold the same surname, forenames and title, which the program refuses: each contact
// passes the check its entry window and the import make, and names drawn twice gained middle initials.
TEST_F(HerdGenerator, EveryContactPassesTheUniquenessCheck)
{
    Generate("herd.cav", kHerdTestAnimals, 4);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    // Generate saves the herd without this step, so the standard indexes are created here. The
    // ASSERT below ends the test if d-uniq is not among them.
    database.CreateStandardIndexes();
    CRegister& contacts = database.GetRegister(kHerdContacts);
    ASSERT_NE(contacts.FindIndex("d-uniq"), nullptr);
    int initialled = 0;
    for (int r = 0; contacts.HasRecord(r); ++r) {
        CRecord& contact = *contacts.GetRecord(r);
        CString message;
        // An empty string is the answer for a contact that clashes with no other.
        EXPECT_STREQ(contact.CheckUniqueFields(message), "") << r;
        // Find gives -1 when there is no space, so a forename such as Anna adds 0, while Anna B
        // has its space at 4 and adds 1.
        initialled += contact.GetFieldText(kHerdContactForename, 0).Find(' ') >= 0;
    }
    // Shows that the herd did contain names drawn twice; without one, the handling of clashes
    // would go untested.
    EXPECT_GT(initialled, 0);
}

// Every visit and vaccination is of an animal already born, with a vet, most of them the animal's usual
// vet; no vet breeds or owns an animal.
TEST_F(HerdGenerator, HealthRecordsAreOfBornAnimalsWithTheirVets)
{
    Generate("herd.cav", kHerdTestAnimals, 4);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    CRegister& contacts = database.GetRegister(kHerdContacts);
    const std::vector<CHerdAnimalFacts> animals = ReadAnimals(database.GetRegister(kHerdAnimals));
    // The test for kNoRecord comes first, so that no record is fetched for an empty link.
    auto isVet = [&](int contact) {
        return contact != CRegister::kNoRecord &&
               contacts.GetRecord(contact)->GetFieldInt(kHerdContactVet, 0, 0) != 0;
    };
    for (const CHerdAnimalFacts& a : animals) {
        EXPECT_FALSE(isVet(a.breeder));
        EXPECT_FALSE(isVet(a.owner));
    }
    CRegister& animalRegister = database.GetRegister(kHerdAnimals);
    // Visits and vaccinations obey the same rules, so one loop checks both, with each register's
    // own field numbers for animal, vet and date.
    for (const auto& [type, animalField, vetField, dateField] :
         {std::tuple{kHerdVets, kHerdVisitAnimal, kHerdVisitVet, kHerdVisitDate},
          std::tuple{kHerdVaccinations, kHerdJabAnimal, kHerdJabVet, kHerdJabDate}}) {
        CRegister& reg = database.GetRegister(type);
        int usual = 0, records = 0;
        for (int r = 0; reg.HasRecord(r); ++r, ++records) {
            CRecord& record = *reg.GetRecord(r);
            const int animal = HerdLinkOf(record, animalField);
            const int vet = HerdLinkOf(record, vetField);
            ASSERT_GE(animal, 0);
            ASSERT_LT(size_t(animal), animals.size());
            EXPECT_TRUE(isVet(vet)) << type << " " << r;
            CPartialDate date;
            record.GetFieldTripleOrDefault(date, dateField, CPartialDate(), 0);
            // Only the years are compared: for an animal born in 2004 a date in 2004 passes and
            // one in 2003 fails.
            EXPECT_GE(date.m_nYear, animals[size_t(animal)].born.m_nYear) << type << " " << r;
            usual += vet == HerdLinkOf(*animalRegister.GetRecord(animal), kHerdAnimalUsualVet);
        }
        // With 3000 records more than 2250 must be with the usual vet. The comparison is strict,
        // so an empty register fails as well, because 0 is not greater than 0.
        EXPECT_GT(usual, records * 3 / 4) << type;
    }
    EXPECT_FALSE(database.GetRegister(kHerdVaccinations)
                     .GetRecord(0)
                     ->GetFieldTextOrDefault(vaccination_fields::TypeField(1), "", 0)
                     .IsEmpty());
}

// The trial matings pair a male with a female; show entries, appointments and account entries are of
// animals of the herd, dated no earlier than their birth, and every account entry names the animal's
// owner as its contact.
TEST_F(HerdGenerator, TrialMatingsShowsAppointmentsAndAccountsAreOfTheHerd)
{
    Generate("herd.cav", kHerdTestAnimals, 5);
    CHerdDatabase database;
    database.Open(Path("herd.cav"));
    const std::vector<CHerdAnimalFacts> animals = ReadAnimals(database.GetRegister(kHerdAnimals));
    CRegister& trials = database.GetRegister(kHerdTrialMatings);
    for (int r = 0; trials.HasRecord(r); ++r) {
        CRecord& record = *trials.GetRecord(r);
        const int father = HerdLinkOf(record, trial_mating_fields::kFather);
        const int mother = HerdLinkOf(record, trial_mating_fields::kMother);
        // Both ends of the range are checked before the number is used as an index, and the sign
        // is tested before the cast to size_t.
        ASSERT_TRUE(father >= 0 && size_t(father) < animals.size()) << r;
        ASSERT_TRUE(mother >= 0 && size_t(mother) < animals.size()) << r;
        EXPECT_TRUE(animals[size_t(father)].male) << r;
        EXPECT_FALSE(animals[size_t(mother)].male) << r;
    }
    // The last value tells whether every record must name an animal. Only account entries may lack
    // one.
    for (const auto& [type, animalField, dateField, required] :
         {std::tuple{kHerdShows, show_fields::kAnimal, show_fields::kShowDate, true},
          std::tuple{kHerdAppointments, diary_fields::kAnimal, diary_fields::kDate, true},
          std::tuple{kHerdAccounts, accounting_fields::kAnimal, accounting_fields::kDate, false}}) {
        CRegister& reg = database.GetRegister(type);
        int linked = 0, records = 0;
        for (int r = 0; reg.HasRecord(r); ++r, ++records) {
            CRecord& record = *reg.GetRecord(r);
            const int animal = HerdLinkOf(record, animalField);
            // This stands before the skip below, so an account entry without an animal must still
            // name a contact.
            if (type == kHerdAccounts) {
                EXPECT_NE(CRegister::kNoRecord, HerdLinkOf(record, accounting_fields::kContact));
            }
            if (animal == CRegister::kNoRecord) continue;
            ++linked;
            ASSERT_LT(size_t(animal), animals.size()) << type << " " << r;
            CPartialDate date;
            record.GetFieldTripleOrDefault(date, dateField, CPartialDate(), 0);
            EXPECT_GE(date.m_nYear, animals[size_t(animal)].born.m_nYear) << type << " " << r;
            if (type == kHerdAccounts) {
                EXPECT_EQ(animals[size_t(animal)].owner, HerdLinkOf(record, accounting_fields::kContact))
                    << r;
            }
        }
        // In an empty register the equality below would hold as 0 and 0, so there must be records
        // first.
        EXPECT_GT(records, 0) << type;
        if (required) {
            EXPECT_EQ(records, linked) << type;
        } else {
            // At least one account entry must name an animal, or the comparison with the animal's
            // owner above would never have run.
            EXPECT_GT(linked, 0) << type;
        }
    }
}

TEST_F(HerdGenerator, AnimalCountOutsideTheRangeIsRefused)
{
    // The two numbers just outside the limits catch a bound that is off by one; zero and a
    // negative number are refused in the same way.
    for (int animals : {kMinHerdAnimals - 1, kMaxHerdAnimals + 1, 0, -5}) {
        CHerdDatabase database;
        EXPECT_THROW(GenerateHerd(database, {animals, 1}), std::invalid_argument) << animals;
        // The refusal must come before any animal is added, so the register is still empty after
        // the exception.
        EXPECT_FALSE(database.GetRegister(kHerdAnimals).HasRecord(0));
    }
}

} // namespace
