/*
 * Checks how a mating finds the animals born of it, and how it offers them as counts, as numbered
 * links and as searches for related records. The fixture builds one litter among near misses, and
 * the tests read it through computed field values and through the register's prototype record. The
 * litter comes from the animals' parents and date of birth, so edits to animals change the
 * answers. Those edits run inside a table transaction, during which the count reads 0, so results
 * are read after it ends. The last test covers the pass object that keeps a litter between
 * requests.
 */
#include "records/matings/LitterMatePass.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"

#include "tests/records/matings/MatingTestDatabase.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mating_fields;

namespace {

// A litter of Bea (female), Al (male), Cy (male) and Dot (sex not set) of Sire and Dam, born on 8 May
// 2024; another animal of the same parents born on another day, and one of another mother that day.
struct MatingLitter : CMatingTestDatabase
{
    // The parents are added first because the young link to them by record number. The mating
    // comes last, with the same parents and birth date as the four litter mates.
    MatingLitter()
    {
        sire = AddAnimal("Sire", 1);
        dam = AddAnimal("Dam", 0);
        other = AddAnimal("Other", 0);
        bea = AddAnimal("Bea", 0, sire, dam, kBorn);
        al = AddAnimal("Al", 1, sire, dam, kBorn);
        cy = AddAnimal("Cy", 1, sire, dam, kBorn);
        // Sex -1 is neither 0 (female) nor 1 (male), so Dot counts in the total but in neither
        // sex: 4 mates, 2 males, 1 female.
        dot = AddAnimal("Dot", -1, sire, dam, kBorn);
        AddAnimal("Earlier", 1, sire, dam, CPartialDate(2023, 1, 1));
        AddAnimal("Cousin", 1, sire, other, kBorn);
        mating = AddMating(sire, dam, CPartialDate(2024, 3, 1), kBorn);
    }
    // The record is fetched anew on each call, so a test sees the register's present state after
    // an update.
    CMatingRecord& Mating() { return *static_cast<CMatingRecord*>(matings.GetRecord(mating)); }
    CString Value(LPCTSTR key) { return Mating().GetComputedFieldValue(key, "", 0); }

    // Being static, the date exists before any fixture is constructed, so the constructor can use
    // it although it is declared further down.
    static inline const CPartialDate kBorn{2024, 5, 8};
    int sire, dam, other, bea, al, cy, dot, mating;
};

TEST_F(MatingLitter, CountsByLitterAndSex)
{
    EXPECT_EQ(Value("LitterMateCount"), "4");
    // Keys are matched without regard to case.
    EXPECT_EQ(Value("littermatecount"), "4");
    EXPECT_EQ(Value("LitterMateMales"), "2");
    EXPECT_EQ(Value("LitterMateFemales"), "1");
    EXPECT_EQ(Value("RegLitterMateCount"), "4") << "a new animal is included in registration documents";

    // Only the registration counts should react to this flag. Without Al there remain Bea, Cy and
    // Dot: 3 in all, 1 male and 1 female.
    BeginTableTransaction(table, 0);
    CRecord* animal = animals.BeginUpdate(al);
    animal->SetFieldFlag(animal_fields::kIncludeInRegDocs, FALSE);
    animals.CommitUpdate(animal);
    EndTableTransaction(table, TRUE, 0, FALSE);
    EXPECT_EQ(Value("RegLitterMateCount"), "3");
    EXPECT_EQ(Value("RegLitterMateMales"), "1");
    EXPECT_EQ(Value("RegLitterMateFemales"), "1");
    // Numbering follows the reduced list, so mate 1 moves on from Al to Bea instead of leaving a
    // gap.
    CString text = "RegLitterMate1Name";
    int linked = -1;
    CRegister* reg = nullptr;
    EXPECT_TRUE(matings.GetPrototype()->ResolveIndexedLink(mating, text, linked, reg));
    EXPECT_EQ(linked, bea) << "Al is left out";

    // While the database is inside an update the litter is not built.
    BeginTableTransaction(table, 0);
    EXPECT_EQ(Value("LitterMateCount"), "0");
    EndTableTransaction(table, FALSE, 0, FALSE);
    EXPECT_EQ(Value("LitterMateCount"), "4");
}

TEST_F(MatingLitter, NoLitterWithoutABirthOrANamedParent)
{
    const int unborn = AddMating(sire, dam, CPartialDate(2024, 6, 1));
    // The birth date and both links are present here; the mother's empty name alone is enough to
    // give no litter.
    const int nameless = AddMating(sire, AddAnimal("", 0), CPartialDate(2024, 3, 1), kBorn);
    for (int r : {unborn, nameless}) {
        CRecord* record = matings.GetRecord(r);
        for (LPCTSTR key : {"LitterMateCount", "LitterMateMales", "LitterMateFemales", "RegLitterMateCount",
                            "RegLitterMateMales", "RegLitterMateFemales"})
            EXPECT_EQ(record->GetComputedFieldValue(key, "", 0), "0") << r << key;
    }
}

TEST_F(MatingLitter, NumberedLitterMatesNameTheAnimalsInNameOrder)
{
    CRecord* prototype = matings.GetPrototype();
    // In name order the mates are Al, Bea, Cy and Dot, numbered from 1. Number 0 is taken as the
    // first. A number past the end is still recognised as a litter mate code, but it gives no
    // record and no register and leaves the text whole.
    const struct
    {
        LPCTSTR key;
        int animal;
        LPCTSTR rest;
    } cases[] = {
        {"LitterMate1ShortTitledName", al, "ShortTitledName"},
        {"LitterMate3Name", cy, "Name"},
        {"littermate2Name", bea, "Name"},
        {"LitterMate0Name", al, "Name"},
        {"LitterMate4Name", dot, "Name"},
        {"LitterMate5Name", CRecordSchema::kNoRecord, "LitterMate5Name"},
        {"LitterMate99999999999999Name", CRecordSchema::kNoRecord, "LitterMate99999999999999Name"},
        {"RegLitterMate2Name", bea, "Name"},
    };
    for (const auto& c : cases) {
        CString text = c.key;
        int linked = -1;
        CRegister* reg = nullptr;
        // On return the text holds what follows the number, which is the field to read from the
        // linked animal: "LitterMate3Name" becomes "Name" with Cy as the record.
        EXPECT_TRUE(prototype->ResolveIndexedLink(mating, text, linked, reg)) << c.key;
        EXPECT_EQ(linked, c.animal) << c.key;
        EXPECT_EQ(reg, c.animal == CRecordSchema::kNoRecord ? nullptr : &animals) << c.key;
        EXPECT_EQ(text, c.rest) << c.key;
    }
    // These lack the prefix or the digits after it. The call must return false and leave the text
    // untouched, so that the code can still be read in another way.
    for (LPCTSTR notOurs : {"LitterMateName", "LitterMate", "Litter1Name", "FatherName"}) {
        CString text = notOurs;
        int linked = -1;
        CRegister* reg = nullptr;
        EXPECT_FALSE(prototype->ResolveIndexedLink(mating, text, linked, reg)) << notOurs;
        EXPECT_EQ(text, notOurs);
    }
    // A run of digits too long for a record number is read only as far as it fits.
    CString text = "LitterMate0000000000000000001Name";
    int linked = -1;
    CRegister* reg = nullptr;
    EXPECT_TRUE(prototype->ResolveIndexedLink(mating, text, linked, reg));
    // The result does not depend on whether the final 1 is reached, since both 0 and 1 name the
    // first mate.
    EXPECT_EQ(linked, al);
}

TEST_F(MatingLitter, RelatedSelectionsChooseTheirIndexes)
{
    CIndexConditionList criteria(TRUE);
    CRecordIndex* index = nullptr;
    CString title;
    ASSERT_TRUE(Mating().SearchRelatedRecords(0, criteria, index, title));
    EXPECT_EQ(index, animals.FindIndex("s-a-all-bymother"));
    EXPECT_EQ(criteria.m_conditions.GetSize(), 3) << "father, mother and date of birth";
    // The title starts with the term, then one space: a term of 6 letters puts the phrase at index
    // 7.
    EXPECT_EQ(title.Find("resulting from"), SubstitutedTerms("~Litter~").GetLength() + 1);
    ASSERT_TRUE(Mating().SearchRelatedRecords(4, criteria, index, title));
    EXPECT_EQ(index, matings.FindIndex("s-m-all-bymother"));
    EXPECT_EQ(title, "Matings where Sire & Dam are the parents");
    ASSERT_TRUE(Mating().SearchRelatedRecords(5, criteria, index, title));
    EXPECT_EQ(index, trialMatings.FindIndex("s-tm-all-byfather"));
    // An unknown selection must also clear the index, which still points to the trial matings from
    // the call before.
    EXPECT_FALSE(Mating().SearchRelatedRecords(7, criteria, index, title));
    EXPECT_EQ(index, nullptr);

    BeginTableTransaction(table, 0);
    auto* trial = static_cast<CTrialMatingRecord*>(trialMatings.CreateRecord(nullptr, nullptr, 0, nullptr));
    trial->SetFieldLink(trial_mating_fields::kFather, sire);
    trial->SetFieldLink(trial_mating_fields::kMother, dam);
    ASSERT_TRUE(trial->SearchRelatedRecords(0, criteria, index, title));
    EXPECT_EQ(index, matings.FindIndex("s-m-all-byfather"));
    // The same list held 3 conditions after the first search, so 2 here shows that a search does
    // not just add to what it is given.
    EXPECT_EQ(criteria.m_conditions.GetSize(), 2);
    // Selection 2 depends on the mother and fails once her link is cleared, while selection 3
    // works without her.
    trial->SetFieldLink(trial_mating_fields::kMother, CRecordSchema::kNoRecord);
    EXPECT_FALSE(trial->SearchRelatedRecords(2, criteria, index, title)) << "no mother";
    EXPECT_TRUE(trial->SearchRelatedRecords(3, criteria, index, title));
    trialMatings.CommitNewRecord(trial);
    EndTableTransaction(table, FALSE, 0, FALSE);
}

// A pass keeps each litter for the codes that ask again; once it ends, a change shows.
TEST_F(MatingLitter, APassKeepsTheLitterUntilItEnds)
{
    CRecord* prototype = matings.GetPrototype();
    // Asks for mate 1 through the prototype, the same path as the numbered codes above; -1 comes
    // back if nothing is linked.
    auto first = [&] {
        CString text = "LitterMate1Name";
        int linked = -1;
        CRegister* reg = nullptr;
        prototype->ResolveIndexedLink(mating, text, linked, reg);
        return linked;
    };
    {
        CLitterMatePass pass;
        EXPECT_EQ(first(), al);
        {
            // Passes may nest. The end of the inner one must not drop what the outer one holds.
            CLitterMatePass inner;
            EXPECT_EQ(first(), al);
        }
        ASSERT_NE(CLitterMatePass::Find(&matings, mating, false), nullptr) << "kept past the inner pass";
        EXPECT_EQ(Value("LitterMateCount"), "4");
        // Inside an update no litter is given, kept or not.
        BeginTableTransaction(table, 0);
        EXPECT_EQ(Value("LitterMateCount"), "0");
        EndTableTransaction(table, FALSE, 0, FALSE);
    }
    EXPECT_FALSE(CLitterMatePass::IsOpen());
    BeginTableTransaction(table, 0);
    CRecord* animal = animals.BeginUpdate(al);
    animal->SetFieldText(animal_fields::kName, "Zed");
    animals.CommitUpdate(animal);
    EndTableTransaction(table, TRUE, 0, FALSE);
    // A new pass has to build the litter again. The order is now Bea, Cy, Dot, Zed, so mate 1 is
    // Bea.
    CLitterMatePass pass;
    EXPECT_EQ(first(), bea) << "Al, now Zed, is last by name";
}

} // namespace
