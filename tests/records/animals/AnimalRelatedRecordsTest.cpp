/*
 * Exercises the searches by which an animal finds its relatives. SearchRelatedRecords is given a
 * selection number, chooses an index, fills a list of conditions and writes a caption; the
 * fixture's Found then walks that index and collects the record numbers that match. Links are
 * plain record numbers, so parents have to be added before their young. The searches compare the
 * linked names rather than the numbers, which is why several cases leave a name out. The last two
 * tests call the record directly, to see what remains set after a refusal and what an offered
 * litter index contains.
 */
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace animal_fields;

namespace {

constexpr int kNone = CRecordSchema::kNoRecord;

struct CAnimalRelatedRecords : ::testing::Test
{
    // Both registers must be attached before the default indexes can be built on the animals.
    // SetLinkedRecords stores a pointer outside the fixture, so it has to be undone when the
    // fixture ends.
    CAnimalRelatedRecords()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        SetLinkedRecords(&links);
        CreateAnimalDefaultIndexes(animals);
    }
    // The destructor body runs before the members are destroyed, so the shared pointer is cleared
    // while links still exists.
    ~CAnimalRelatedRecords() override { SetLinkedRecords(nullptr); }

    // Adds one animal in a transaction of its own. An empty name, a negative sex and an empty date
    // leave their fields unset, while the parent links are written even when they are kNone.
    int Add(LPCTSTR name, int sex, int father = kNone, int mother = kNone, CPartialDate born = CPartialDate())
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        if (*name) record->SetFieldText(kName, name);
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        record->SetFieldLink(kFather, father);
        record->SetFieldLink(kMother, mother);
        if (!born.IsEmpty()) record->SetFieldDate(kDateOfBirth, born);
        // The number is read before the commit, so the record pointer is not needed afterwards.
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    CAnimalRecord& Animal(int r) { return *static_cast<CAnimalRecord*>(animals.GetRecord(r)); }

    // The records a selection finds, in the order of its index; empty when it is not offered.
    std::vector<int> Found(int r, int selection, CString* caption = nullptr)
    {
        CIndexConditionList criteria(TRUE);
        CRecordIndex* index = nullptr;
        CString name;
        std::vector<int> found;
        // A refused selection must leave the index null, as there would be nothing to search with
        // the criteria.
        if (!Animal(r).SearchRelatedRecords(selection, criteria, index, name)) {
            EXPECT_EQ(index, nullptr);
            return found;
        }
        if (caption) *caption = name;
        // Search returns a position in the index, negative when no further match exists, so each
        // round resumes one place after the last hit. GetAt turns the position into a record
        // number.
        for (int at = index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0); at >= 0;
             at = index->Search(criteria, at + 1, CRecordIndex::kNoRecord, 0, 0))
            found.push_back(index->GetAt(at));
        return found;
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    CRegisterLinks links{table};
};

TEST_F(CAnimalRelatedRecords, DescendantsAndSiblingsAreFoundByTheLinkedNames)
{
    const CPartialDate litter(2024, 5, 1);
    const int sire = Add("Sire", kSexMale), dam = Add("Dam", kSexFemale), otherDam = Add("Other", kSexFemale);
    const int ash = Add("Ash", kSexMale, sire, dam, litter), bay = Add("Bay", kSexFemale, sire, dam, litter);
    // Cob shares both parents with Ash but not the birth date: selection 3 finds him, selection 4
    // does not.
    const int cob = Add("Cob", kSexMale, sire, dam, CPartialDate(2025, 1, 2));
    const int half = Add("Half", kSexMale, sire, otherDam, litter);
    CString caption;
    EXPECT_EQ(Found(sire, 0, &caption), (std::vector<int>{ash, bay, cob, half}));
    EXPECT_STREQ(caption, "Direct descendants of Sire");
    EXPECT_EQ(Found(dam, 0), (std::vector<int>{ash, bay, cob}));
    // Selection 1 goes by the father, so Half counts too, and the animal asked about is among its
    // own results: Ash, Bay, Cob and Half make 4.
    EXPECT_EQ(Found(ash, 1).size(), 4u);
    EXPECT_EQ(Found(half, 2), (std::vector<int>{half}));
    EXPECT_EQ(Found(ash, 3), (std::vector<int>{ash, bay, cob}));
    EXPECT_EQ(Found(ash, 4, &caption), (std::vector<int>{ash, bay}));
    EXPECT_STREQ(caption, "Litter sibs of Ash");
    // Any precision: a date of birth of year and month finds the animals stored with that date.
    const int may1 = Add("May one", kSexMale, sire, dam, CPartialDate(2023, 5, 0));
    const int may2 = Add("May two", kSexFemale, sire, dam, CPartialDate(2023, 5, 0));
    EXPECT_EQ(Found(may1, 4), (std::vector<int>{may1, may2}));
    EXPECT_TRUE(Found(sire, 12).empty());
}

TEST_F(CAnimalRelatedRecords, MissingNamesSexParentsOrDateOfferNothing)
{
    const int unnamedSire = Add("", kSexMale), dam = Add("Dam", kSexFemale);
    const int child = Add("Child", kSexMale, unnamedSire, dam);
    // This animal has a named dam, yet its own missing name is enough to rule out all twelve
    // selections.
    const int unnamed = Add("", kSexFemale, kNone, dam);
    const int only = Add("Only", -1);
    for (int selection = 0; selection < 12; ++selection)
        EXPECT_TRUE(Found(unnamed, selection).empty()) << selection;
    // A parent without a name leaves that side out.
    EXPECT_TRUE(Found(child, 1).empty());
    EXPECT_TRUE(Found(child, 3).empty());
    EXPECT_TRUE(Found(child, 4).empty());
    EXPECT_EQ(Found(child, 2), (std::vector<int>{child, unnamed}));
    // No sex, no parents: no descendants or siblings.
    for (int selection = 0; selection < 5; ++selection)
        EXPECT_TRUE(Found(only, selection).empty()) << selection;
}

TEST_F(CAnimalRelatedRecords, OtherRecordTypesWithoutTheirIndexesOfferNothingButSetTheCriterion)
{
    const int sire = Add("Sire", kSexMale);
    CIndexConditionList criteria(TRUE);
    // Selection 8 returns FALSE with no index, but its one condition and the caption are filled in
    // all the same.
    CRecordIndex* index = nullptr;
    CString caption;
    EXPECT_FALSE(Animal(sire).SearchRelatedRecords(8, criteria, index, caption));
    EXPECT_EQ(index, nullptr);
    ASSERT_EQ(criteria.m_conditions.GetSize(), 1);
    EXPECT_EQ(criteria.m_conditions.GetCondition(0)->m_nFieldId, 130);
    EXPECT_FALSE(criteria.m_bMatchAny);
    EXPECT_STREQ(caption, "Matings where Sire is the father");
}

TEST_F(CAnimalRelatedRecords, LitterMatesNeedBothParentsAndAWholeDate)
{
    const CPartialDate born(2024, 5, 1);
    const int sire = Add("Sire", kSexMale), dam = Add("Dam", kSexFemale), unnamed = Add("", kSexFemale);
    // The parents and the date are passed as arguments, so the record the method is called on need
    // not belong to the litter.
    CAnimalRecord& any = Animal(sire);
    CRecordIndex* search = nullptr;
    EXPECT_EQ(any.SelectLitterMates(search, sire, dam, CPartialDate(2024, 5, 0)), nullptr);
    EXPECT_EQ(any.SelectLitterMates(search, sire, dam, CPartialDate(2024, 0, 1)), nullptr);
    EXPECT_EQ(any.SelectLitterMates(search, kNone, dam, born), nullptr);
    EXPECT_EQ(any.SelectLitterMates(search, sire, unnamed, born), nullptr);
    // The caller owns the returned index, hence the unique_ptr. The index handed back through
    // search is the register's own and must not be deleted here.
    std::unique_ptr<CRecordIndex> mates(any.SelectLitterMates(search, sire, dam, born));
    ASSERT_NE(mates, nullptr);
    EXPECT_EQ(search, animals.FindIndex("s-a-all-bymother"));
    EXPECT_STREQ(mates->m_strName, "s-a-littermates");
    EXPECT_EQ(mates->m_conditions.m_conditions.GetSize(), 3);
    ASSERT_EQ(mates->m_columns.GetSize(), 7);
    EXPECT_EQ(mates->m_columns.GetColumn(6)->m_nFieldId, kSalePrice);
}

} // namespace
