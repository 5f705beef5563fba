/*
 * Checks how parent links edited in an ancestor collector are compared with the animal register,
 * written to it and searched for loops, and which animals lie between a chart cell and the
 * subject. Add commits records and Collector loads four generations above a subject. SetFather and
 * SetMother then change the collector alone, and the register follows only when WriteAncestorLinks
 * runs inside a table transaction. Link and Updated read the stored records back to show what was
 * really written.
 */
#include "pedigree/analysis/AncestorCollector.h"
#include "records/animals/AncestorLinks.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/AdminFieldIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace animal_fields;

namespace {

constexpr int kNoParent = CAncestorCollector::kNone;

struct CAncestorLinks : ::testing::Test
{
    CAncestorLinks()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
    }
    // Parents are given by record number, so the oldest generation has to be added first. A parent
    // left at kNoParent keeps its field empty.
    int Add(int sex, int father = kNoParent, int mother = kNoParent)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldFlag(kSex, sex);
        if (father != kNoParent) record->SetFieldLink(kFather, father);
        if (mother != kNoParent) record->SetFieldLink(kMother, mother);
        // The number is read while the record is still being created, because the pointer is not
        // used again after the commit.
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // An empty field is returned as kNoParent, so stored links compare directly with the
    // collector's value for no parent.
    int Link(int r, int fieldId)
    {
        CRecord* record = animals.GetRecord(r);
        return record->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)
                   ? kNoParent
                   : record->GetFieldInt(fieldId, kNoParent, CFieldType::kCurrentValues);
    }
    // Add leaves this date empty, so a filled one shows that the record was written again later.
    // The check on the untouched grandsire depends on that.
    bool Updated(int r)
    {
        return !animals.GetRecord(r)->IsFieldEmpty(admin_fields::kDateUpdated, CFieldType::kCurrentValues);
    }
    CAncestorCollector Collector(int subject)
    {
        CAncestorCollector collector;
        collector.SetRegister(&animals);
        collector.SetSubject(subject);
        // The parents are loaded last, once the register to read and the subject to start from are
        // known.
        collector.LoadParents(subject, 4);
        return collector;
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
};

TEST_F(CAncestorLinks, OnlyTheChangedAncestorsAreWrittenAndStamped)
{
    const int grandsire = Add(kSexMale), granddam = Add(kSexFemale), other = Add(kSexMale);
    const int sire = Add(kSexMale, grandsire, granddam);
    const int dam = Add(kSexFemale);
    const int kit = Add(kSexFemale, sire, dam);
    CAncestorCollector collector = Collector(kit);
    // The sire's father is replaced and the dam's mother set; the granddam stays.
    const int newDamMother = Add(kSexFemale);
    collector.SetFather(sire, other);
    collector.SetMother(dam, newDamMother);
    // The kit is not listed, because its own two links are unchanged; only the records whose
    // parents differ from the register are.
    EXPECT_EQ(CollectChangedLinks(collector, animals, kit, 3), (std::vector<int>{sire, dam}));
    EXPECT_EQ(Link(sire, kFather), grandsire) << "nothing is written before the entry is confirmed";

    std::vector<int> skipped;
    BeginTableTransaction(table, 0);
    // The sire's and the dam's lines are written by separate calls that share one transaction and
    // one list of skipped records.
    WriteAncestorLinks(collector, animals, sire, 3, skipped);
    WriteAncestorLinks(collector, animals, dam, 3, skipped);
    EndTableTransaction(table, TRUE, 0, FALSE);
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(Link(sire, kFather), other);
    EXPECT_EQ(Link(sire, kMother), granddam);
    EXPECT_EQ(Link(dam, kMother), newDamMother);
    EXPECT_EQ(Link(dam, kFather), kNoParent);
    EXPECT_TRUE(Updated(sire));
    EXPECT_TRUE(Updated(dam));
    EXPECT_FALSE(Updated(grandsire)) << "unchanged records are only released";
}

TEST_F(CAncestorLinks, ARecordOpenForUpdateIsSkippedWithWhatLiesBehindIt)
{
    const int greatSire = Add(kSexMale);
    const int grandsire = Add(kSexMale, greatSire);
    const int sire = Add(kSexMale, grandsire);
    const int kit = Add(kSexFemale, sire);
    CAncestorCollector collector = Collector(kit);
    const int newGreatSire = Add(kSexMale);
    collector.SetFather(grandsire, newGreatSire);

    BeginTableTransaction(table, 0);
    // Holding the sire open keeps WriteAncestorLinks from updating it. The changed link belongs to
    // the grandsire, which is not open itself but is reached only through the sire.
    CRecord* open = animals.BeginUpdate(sire);
    std::vector<int> skipped;
    WriteAncestorLinks(collector, animals, sire, 3, skipped);
    animals.CancelUpdate(open);
    EndTableTransaction(table, TRUE, 0, FALSE);
    // Only the blocked record is reported. The grandsire keeps its old father and is not listed,
    // so the caller learns where writing stopped, not what lay behind it.
    EXPECT_EQ(skipped, std::vector<int>{sire});
    EXPECT_EQ(Link(grandsire, kFather), greatSire);
}

TEST_F(CAncestorLinks, ALoopThroughLinksBeyondTheChartIsFound)
{
    // The kit's grandchild, outside any chart of the kit, chosen as the kit's father.
    const int sire = Add(kSexMale), dam = Add(kSexFemale);
    const int kit = Add(kSexFemale, sire, dam);
    const int child = Add(kSexMale, kNoParent, kit);
    const int grandchild = Add(kSexMale, child);
    CAncestorCollector collector = Collector(kit);
    EXPECT_TRUE(FindAncestorLoop(collector, animals, {kit}).empty());
    collector.SetFather(kit, grandchild);
    // The path starts and ends with the same animal. The step from kit to grandchild is the edited
    // link, while grandchild to child and child to kit are read from the register, since the
    // collector loaded only the kit's ancestors.
    EXPECT_EQ(FindAncestorLoop(collector, animals, {kit}), (std::vector<int>{kit, grandchild, child, kit}));
    // A loop among the edited links alone.
    collector.SetFather(kit, sire);
    // With the kit's father put back, the sire now descends from the kit. The dam, given first as
    // a starting point, has no parents and yields nothing, so the loop is reported from the sire.
    collector.SetFather(sire, kit);
    EXPECT_EQ(FindAncestorLoop(collector, animals, {dam, sire}), (std::vector<int>{sire, kit, sire}));
}

TEST_F(CAncestorLinks, TheChartDescendantsOfACellAreTheLinesDownToTheSubject)
{
    const int grandsire = Add(kSexMale);
    const int sire = Add(kSexMale, grandsire);
    // The grandsire is also the dam's father.
    const int dam = Add(kSexFemale, grandsire);
    const int kit = Add(kSexFemale, sire, dam);
    CAncestorCollector collector = Collector(kit);
    CRecordSet below;
    // The grandsire is reached through both parents, so both lines down to the kit are collected.
    // The cell asked about is not counted among its own descendants.
    CollectChartDescendants(collector, kit, 4, grandsire, below);
    EXPECT_TRUE(below.Contains(kit) && below.Contains(sire) && below.Contains(dam));
    EXPECT_FALSE(below.Contains(grandsire));
    CRecordSet none;
    // The grandsire is two links above the kit, so with one generation no line reaches him and
    // even the kit is left out.
    CollectChartDescendants(collector, kit, 1, grandsire, none);
    EXPECT_EQ(none.GetCount(), 0) << "beyond the generations given";
}

} // namespace
