#include "RegisterFixtures.h"

#include "persist/FileFormatException.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace archive_hex;

namespace {

constexpr int kRepairName = 2;
constexpr int kRepairFather = 27;
constexpr int kRepairFatherLinkId = 1;

class CRepairRecord : public CRecord
{
    DECLARE_DYNCREATE(CRepairRecord)
public:
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CRepairRecord, CRecord)

// Counts the final adjustments the register's hook is asked for.
class CRepairHook : public CRegisterHook
{
public:
    using CRegisterHook::CRegisterHook;
    void FinalAdjust() override { ++adjusted; }
    int adjusted = 0;
};

class CRepairHookedRecord : public CRepairRecord
{
    DECLARE_DYNCREATE(CRepairHookedRecord)
public:
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override
    {
        return new CRepairHook(pRegister);
    }
};
IMPLEMENT_DYNCREATE(CRepairHookedRecord, CRepairRecord)

// Matings (type 0) may name an animal as their father; animals (type 1) must have a name.
std::unique_ptr<CRecordSchema> MakeRepairSchema(LPCTSTR plural, BOOL nameRequired, BOOL father)
{
    auto schema = std::make_unique<CRecordSchema>();
    schema->AddTextField(kRepairName, nameRequired ? DWORD(kFieldRequired) : 0, "Name\nName\nName\nNm\n20",
                         "");
    if (father)
        schema->AddLinkField(kRepairFather, 0, "Father\nFather\nFather\nFa\n20", 1, kRepairFatherLinkId,
                             "father", 0, 0);
    schema->SetNameFormat("No. <RecordID>");
    schema->Finish();
    schema->m_nRecordTag = 0x9D;
    schema->m_nRecordVersion = 1;
    schema->m_strTypeName = plural;
    schema->m_strPluralName = plural;
    schema->m_pRecordClass = RUNTIME_CLASS(CRepairHookedRecord);
    return schema;
}

// Progress units by phase.
class CRepairProgress : public CCheckProgress
{
public:
    void Advance(int count) override { units[phase] += count; }
    int phase = 0;
    std::map<int, int> units;
};

// A cluster record laid out by hand with word offsets: each slot's entry given as its back-reference
// part and its value block.
std::vector<BYTE>
RepairClusterBytes(const std::map<int, std::pair<std::vector<BYTE>, std::vector<BYTE>>>& entries)
{
    std::vector<BYTE> data;
    std::vector<DWORD> offsets;
    for (int s = 0; s < CCluster::kSlots; ++s) {
        offsets.push_back(DWORD(data.size()));
        const auto it = entries.find(s);
        if (it != entries.end()) data.insert(data.end(), it->second.first.begin(), it->second.first.end());
        offsets.push_back(DWORD(data.size()));
        if (it != entries.end()) data.insert(data.end(), it->second.second.begin(), it->second.second.end());
    }
    offsets.push_back(DWORD(data.size()));
    std::vector<BYTE> out;
    auto put = [&out](DWORD v, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(BYTE(v >> (8 * i)));
    };
    const BYTE width = 2;
    CCheckFold fold;
    put(CCluster::kTag, 2);
    put(1, 2);
    put(width, 1);
    fold.Byte(width);
    for (DWORD offset : offsets) {
        put(offset, 4);
        fold.Dword(offset);
    }
    for (int s = 0; s < CCluster::kSlots; ++s) {
        put(0, 2);
        fold.Byte(0).Byte(0);
    }
    put(fold.Value(), 2);
    CCheckFold blockFold;
    put(0xFD04, 2);
    put(0, 2);
    put(DWORD(data.size()), 4);
    blockFold.Dword(DWORD(data.size())).Bytes(data);
    out.insert(out.end(), data.begin(), data.end());
    put(blockFold.Value(), 2);
    return out;
}

class RegisterRepairTest : public ::testing::Test
{
protected:
    RegisterRepairTest()
        : animalSchema(MakeRepairSchema("animals", TRUE, FALSE)),
          matingSchema(MakeRepairSchema("matings", FALSE, TRUE))
    {
        matings.Attach(table, *matingSchema);
        animals.Attach(table, *animalSchema);
    }

    // Record r with its name (none when empty) and father, back-references made.
    static CRecord* Put(CRegister& reg, int r, LPCTSTR name, int father = CRegister::kNoRecord)
    {
        CRecord* pRecord = reg.CreateRecordObject();
        if (*name) pRecord->SetFieldText(kRepairName, name);
        if (father != CRegister::kNoRecord) pRecord->SetFieldLink(kRepairFather, father);
        reg.m_allocated.Add(r);
        reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
        UpdateBackReferences(*pRecord, kAddBackReference);
        return pRecord;
    }

    // Every phase over both registers in table order, each repeated while a register asks for it.
    CStringArray RunRepair(CRepairProgress* pProgress = nullptr)
    {
        CRepairProgress own;
        CRepairProgress& progress = pProgress ? *pProgress : own;
        CStringArray log;
        for (int phase = 0; phase < CRegister::kCheckPhaseCount; ++phase) {
            progress.phase = phase;
            BOOL again = TRUE;
            for (int runs = 0; again && runs < 10; ++runs) {
                again = FALSE;
                for (CRegister* reg : {&matings, &animals}) {
                    BOOL ok = FALSE, repeat = TRUE;
                    reg->RunCheckPhase(phase, progress, ok, repeat, log);
                    EXPECT_TRUE(ok);
                    again = again || repeat;
                }
            }
        }
        return log;
    }
    static std::vector<CString> Lines(const CStringArray& log)
    {
        std::vector<CString> lines;
        for (INT_PTR i = 0; i < log.GetSize(); ++i)
            lines.push_back(log[i]);
        return lines;
    }
    static std::vector<BYTE> EntryPart(const CCluster& cluster, int from, int to)
    {
        return std::vector<BYTE>(cluster.GetBuffer() + cluster.GetOffset(from),
                                 cluster.GetBuffer() + cluster.GetOffset(to));
    }

    std::unique_ptr<CRecordSchema> animalSchema;
    std::unique_ptr<CRecordSchema> matingSchema;
    CRegisterTable table;
    CRegister animals;
    CRegister matings;
};

TEST_F(RegisterRepairTest, DamagedStrayAndClusterlessRecordsAreRemovedAndLogged)
{
    Put(animals, 0, "Zero");
    Put(animals, 32, "Good");
    Put(animals, 34, "Stray");
    CCluster& cluster = *animals.GetCluster(1);
    cluster.Pack(animals.m_allocated.GetWord(1));
    // Slot 0 keeps its entry; slot 1 gets a sound live count and a value block of no field; slot 2's
    // entry stays in the buffer while its number is free.
    const auto good = std::make_pair(EntryPart(cluster, 0, 1), EntryPart(cluster, 1, 2));
    const auto stray = std::make_pair(EntryPart(cluster, 4, 5), EntryPart(cluster, 5, 6));
    const auto damaged = std::make_pair(std::vector<BYTE>(4, 0), std::vector<BYTE>{0x01, 0, 0, 0});
    const std::vector<BYTE> bytes = RepairClusterBytes({{0, good}, {1, damaged}, {2, stray}});
    Loaded(Hex(bytes.data(), bytes.size()), [&](CArchive& ar) { cluster.Serialize(ar); });
    animals.m_allocated.Remove(34);
    animals.m_allocated.Add(33);
    // Its cluster was never made.
    animals.m_allocated.Add(70);
    ASSERT_EQ(animals.GetCluster(2), nullptr);
    EXPECT_THROW(animals.GetRecord(33), CFileFormatException);

    EXPECT_EQ(Lines(RunRepair()), (std::vector<CString>{
                                      "EAnimals register: record 33(No. 33) damaged - removed",
                                      "EAnimals register: unallocated record 34 removed",
                                      "EAnimals register: missing cluster for record 70 - removed",
                                  }));
    for (int r : {33, 34, 70})
        EXPECT_FALSE(animals.m_allocated.Contains(r)) << r;
    EXPECT_EQ(animals.GetRecord(32)->GetFieldText(kRepairName, 0), "Good");
    // The stray entry is gone from the buffer, and a second check finds nothing more.
    EXPECT_EQ(cluster.GetOffset(4), cluster.GetOffset(6));
    EXPECT_EQ(RunRepair().GetSize(), 0);
}

TEST_F(RegisterRepairTest, InvalidLinksAreEmptiedAndRecordsWithoutRequiredFieldsGo)
{
    Put(animals, 0, "Sire");
    Put(animals, 1, "");
    Put(matings, 0, "M0", 1);
    Put(matings, 1, "M1", 0);
    // A link to a free number, as a damaged file holds it.
    Put(matings, 2, "M2")->SetFieldLink(kRepairFather, 5);

    // The mating linking to the deleted animal is cleared when the phase runs again.
    EXPECT_EQ(Lines(RunRepair()),
              (std::vector<CString>{
                  "EMatings: record 2(No. 2) had invalid father link - cleared",
                  "EAnimals: record 1(No. 1) had missing/empty 'Name' field which may not be missing/empty - "
                  "record deleted",
                  "EMatings: record 0(No. 0) had invalid father link - cleared",
              }));
    EXPECT_FALSE(animals.m_allocated.Contains(1));
    EXPECT_TRUE(matings.GetRecord(0)->IsFieldEmpty(kRepairFather, 0));
    EXPECT_TRUE(matings.GetRecord(2)->IsFieldEmpty(kRepairFather, 0));
    // Back-references are rebuilt from the links that are left.
    const CRecord& sire = *animals.GetRecord(0);
    EXPECT_EQ(sire.m_nBackReferenceCount, 1u);
    ASSERT_EQ(sire.m_backReferences.GetSize(), 1);
    EXPECT_EQ(sire.m_backReferences[0], MakeBackReference(1, 0, kRepairFatherLinkId));
}

TEST_F(RegisterRepairTest, BackReferencesAreRebuiltFromTheLinks)
{
    Put(animals, 0, "Sire");
    Put(matings, 0, "M0", 0);
    Put(matings, 1, "M1", 0);
    // Lost and stray entries, as a damaged file may hold them.
    CRecord& sire = *animals.GetRecord(0);
    sire.m_backReferences.RemoveAll();
    sire.m_backReferences.Add(MakeBackReference(9, 0, kRepairFatherLinkId));
    sire.m_nBackReferenceCount = 7;

    // The stray entry and the two lost ones.
    EXPECT_EQ(Lines(RunRepair()),
              (std::vector<CString>{"EAnimals: 1 record(s) had 3 wrong back-reference entries; relinked"}));
    const CRecord& rebuilt = *animals.GetRecord(0);
    EXPECT_EQ(rebuilt.m_nBackReferenceCount, 2u);
    ASSERT_EQ(rebuilt.m_backReferences.GetSize(), 2);
    EXPECT_EQ(rebuilt.m_backReferences[0], MakeBackReference(0, 0, kRepairFatherLinkId));
    EXPECT_EQ(rebuilt.m_backReferences[1], MakeBackReference(1, 0, kRepairFatherLinkId));
}

// A list that matches the links under a count that does not is mended all the same, and said so.
TEST_F(RegisterRepairTest, ACountThatDisagreesWithItsListIsMendedAndLogged)
{
    Put(animals, 0, "Sire");
    Put(matings, 0, "M0", 0);
    CRecord& sire = *animals.GetRecord(0);
    ASSERT_EQ(sire.m_backReferences.GetSize(), 1);
    sire.m_nBackReferenceCount = 2;

    EXPECT_EQ(Lines(RunRepair()),
              (std::vector<CString>{"EAnimals: 1 record(s) had 1 wrong back-reference entry; relinked"}));
    EXPECT_EQ(animals.GetRecord(0)->m_nBackReferenceCount, 1u);
}

TEST_F(RegisterRepairTest, TagsOnFreeNumbersAreDropped)
{
    Put(animals, 0, "Kept");
    animals.m_tagged.Add(0);
    animals.m_tagged.Add(5);

    EXPECT_EQ(Lines(RunRepair()), (std::vector<CString>{"EAnimals: 1 invalid tag(s) seen; fixed"}));
    EXPECT_TRUE(animals.m_tagged.Contains(0));
    EXPECT_FALSE(animals.m_tagged.Contains(5));
}

TEST_F(RegisterRepairTest, ProgressCountsRecordsPerPhaseAndOneForTheLast)
{
    for (int r = 0; r < 3; ++r)
        Put(animals, r, "A");
    LONGLONG before = -1, total = -1;
    animals.GetCheckWork(CRegister::kCheckRebuildIndexes, before, total);
    EXPECT_EQ(before, 9);
    EXPECT_EQ(total, 10);

    CRepairProgress progress;
    RunRepair(&progress);
    // Both registers: the matings have no records, so only their final unit counts.
    EXPECT_EQ(progress.units, (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}, {4, 2}}));
    EXPECT_EQ(static_cast<CRepairHook*>(animals.GetHook())->adjusted, 1);
}

} // namespace
