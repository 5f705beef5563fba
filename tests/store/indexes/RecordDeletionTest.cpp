#include "IndexFixtures.h"

#include "persist/UiServices.h"
#include "platform/base/Exception.h"
#include "platform/base/MemFile.h"
#include "store/indexes/RecordScope.h"
#include "store/indexes/ScopeDeletion.h"
#include "store/records/RecordSet.h"
#include "store/registers/BackReferences.h"
#include "store/registers/PagingFile.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldType.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kDelName = 2;
constexpr int kDelLinkA = 27;
constexpr int kDelLinkB = 28;
constexpr int kDelLinkIdA = 1;
constexpr int kDelLinkIdB = 2;

struct CDelLink
{
    int fieldId;
    int linkId;
    int target;
    BOOL required;
    LPCTSTR name;
};

class CDelRecord : public CRecord
{
    DECLARE_DYNCREATE(CDelRecord)
public:
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CDelRecord, CRecord)

// Counts what the register's hook is told.
class CDelHook : public CRegisterHook
{
public:
    using CRegisterHook::CRegisterHook;
    void RecordDeleting(int r) override { deleting.push_back(r); }
    void RecordDeleted(int r) override { deleted.push_back(r); }
    std::vector<int> deleting;
    std::vector<int> deleted;
};

// A record type whose register gets a counting hook.
class CDelHookedRecord : public CDelRecord
{
    DECLARE_DYNCREATE(CDelHookedRecord)
public:
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override { return new CDelHook(pRegister); }
};
IMPLEMENT_DYNCREATE(CDelHookedRecord, CDelRecord)

std::unique_ptr<CRecordSchema> MakeDelSchema(LPCTSTR singular, LPCTSTR plural, std::vector<CDelLink> links)
{
    auto schema = std::make_unique<CRecordSchema>();
    schema->AddTextField(kDelName, 0, "Name\nName\nName\nNm\n20", "");
    for (const CDelLink& link : links)
        schema->AddLinkField(link.fieldId, link.required ? DWORD(kFieldRequired) : 0,
                             "Link\nLink\nLink\nLink\n20", link.target, link.linkId, link.name, 0, 0);
    schema->SetNameFormat("No. <RecordID>");
    schema->Finish();
    schema->m_nRecordTag = 0x9D;
    schema->m_nRecordVersion = 1;
    schema->m_strTypeName = singular;
    schema->m_strSingularName = singular;
    schema->m_strPluralName = plural;
    schema->m_pRecordClass = RUNTIME_CLASS(CDelRecord);
    schema->m_tokenFields.SetIds({kDelName});
    return schema;
}

// Animals (type 0), vaccinations with a required link to their animal (type 1) and matings with an
// optional father link (type 2), each register with a deferred index on the name.
class RecordDeletionTest : public ::testing::Test
{
protected:
    RecordDeletionTest()
        : animalSchema(MakeDelSchema("animal", "animals", {})),
          vaccinationSchema(MakeDelSchema("vaccination record", "vaccination records",
                                          {{kDelLinkA, kDelLinkIdA, 0, TRUE, "animal"}})),
          matingSchema(MakeDelSchema("mating", "matings", {{kDelLinkA, kDelLinkIdA, 0, FALSE, "father"}}))
    {
        animals.Attach(table, *animalSchema);
        vaccinations.Attach(table, *vaccinationSchema);
        matings.Attach(table, *matingSchema);
        for (CRegister* reg : {&animals, &vaccinations, &matings}) {
            CIndexItemList keys;
            AddDelNameKey(keys);
            CIndexConditionList conditions{TRUE};
            MakeIndex(*reg, keys, conditions, CRecordIndex::kOrdinary);
        }
    }

    static void AddDelNameKey(CIndexItemList& keys) { AddNameKey(keys, TRUE); }

    // Record r with the name and links (field id, target), back-references and index entries made.
    static CRecord* Put(CRegister& reg, int r, LPCTSTR name, std::vector<std::pair<int, int>> links = {})
    {
        CRecord* pRecord = reg.CreateRecordObject();
        pRecord->SetFieldText(kDelName, name);
        for (const auto& [fieldId, target] : links)
            pRecord->SetFieldLink(fieldId, target);
        reg.m_allocated.Add(r);
        reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
        UpdateBackReferences(*pRecord, kAddBackReference);
        reg.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
        return pRecord;
    }
    static int LinkOf(CRegister& reg, int r, int fieldId)
    {
        return reg.GetRecord(r)->GetFieldInt(fieldId, CRegister::kNoRecord, CFieldType::kCurrentValues);
    }
    static std::vector<int> Entries(CRegister& reg)
    {
        const auto& index = static_cast<const CRecordIndex&>(*reg.GetIndex(0));
        std::vector<int> entries;
        for (int p = 0; p < index.GetCount(); ++p)
            entries.push_back(index.GetAt(p));
        return entries;
    }
    // Every record gone, for the next case of a table.
    void Reset()
    {
        for (CRegister* reg : {&animals, &vaccinations, &matings})
            reg->DeleteContents();
    }
    // The usual example: animal 0 linked by vaccinations 0 and 1 and as father by mating 0; animal 1
    // is another animal.
    void MakeExample()
    {
        Put(animals, 0, "Bramble");
        Put(animals, 1, "Clover");
        Put(vaccinations, 0, "V0", {{kDelLinkA, 0}});
        Put(vaccinations, 1, "V1", {{kDelLinkA, 0}});
        Put(vaccinations, 2, "V2", {{kDelLinkA, 1}});
        Put(matings, 0, "M0", {{kDelLinkA, 0}});
    }

    std::unique_ptr<CRecordSchema> animalSchema, vaccinationSchema, matingSchema;
    CRegisterTable table;
    CRegister animals, vaccinations, matings;
};

TEST_F(RecordDeletionTest, RequiredLinksCascadeOptionalOnesAreEmptied)
{
    MakeExample();
    animals.SetTag(0, TRUE);
    ASSERT_EQ(animals.GetRecord(0)->m_nBackReferenceCount, 3u);
    EXPECT_EQ(animals.RemoveRecordByNumber(0, CRegister::kNoRecord), 1);

    EXPECT_FALSE(animals.HasRecord(0));
    EXPECT_FALSE(animals.m_tagged.Contains(0));
    EXPECT_FALSE(vaccinations.HasRecord(0));
    EXPECT_FALSE(vaccinations.HasRecord(1));
    EXPECT_TRUE(vaccinations.HasRecord(2));
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), CRegister::kNoRecord);
    EXPECT_TRUE(animals.m_bModified);
    // The deferred indexes are current again, and the numbers are handed out next.
    EXPECT_EQ(Entries(animals), (std::vector<int>{1}));
    EXPECT_EQ(Entries(vaccinations), (std::vector<int>{2}));
    EXPECT_EQ(Entries(matings), (std::vector<int>{0}));
    EXPECT_EQ(animals.m_allocated.AllocateNumber(), 0);
    EXPECT_EQ(vaccinations.m_pending.GetCount(), 0);
    EXPECT_EQ(matings.GetRecord(0)->m_nBackReferenceCount, 0u);
}

TEST_F(RecordDeletionTest, ReplacementRepointsEveryLinkAndCascadesNothing)
{
    MakeExample();
    animals.RemoveRecordByNumber(0, 1);
    EXPECT_FALSE(animals.HasRecord(0));
    for (int v : {0, 1, 2})
        EXPECT_EQ(LinkOf(vaccinations, v, kDelLinkA), 1) << v;
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), 1);
    EXPECT_EQ(animals.GetRecord(1)->m_nBackReferenceCount, 4u);
}

TEST_F(RecordDeletionTest, BadBackReferenceEntriesAreSkipped)
{
    MakeExample();
    CRecord* pAnimal = animals.GetRecord(1);
    // A register beyond the table, and a number without a record.
    pAnimal->m_backReferences.Add(MakeBackReference(3, 9, kDelLinkIdA));
    pAnimal->m_backReferences.Add(MakeBackReference(700, 1, kDelLinkIdA));
    pAnimal->m_backReferences.Add(MakeBackReference(0, 2, 37));
    animals.RemoveRecordByNumber(1, CRegister::kNoRecord);
    EXPECT_FALSE(animals.HasRecord(1));
    EXPECT_FALSE(vaccinations.HasRecord(2));
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), 0);
}

TEST_F(RecordDeletionTest, CascadeThroughACycleOfRequiredLinksDeletesEachRecordOnce)
{
    // Two types whose required links point at each other; the entries say more than the links (as a
    // change in progress leaves them), so the cascade comes back to the first record.
    auto schemaX = MakeDelSchema("x", "xs", {{kDelLinkA, kDelLinkIdA, 4, TRUE, "y"}});
    auto schemaY = MakeDelSchema("y", "ys", {{kDelLinkB, kDelLinkIdB, 3, TRUE, "x"}});
    schemaX->m_pRecordClass = RUNTIME_CLASS(CDelHookedRecord);
    CRegister xs, ys;
    xs.Attach(table, *schemaX);
    ys.Attach(table, *schemaY);
    auto* pHook = static_cast<CDelHook*>(xs.GetHook());
    Put(xs, 0, "X0");
    Put(ys, 0, "Y0", {{kDelLinkB, 0}});
    ys.GetRecord(0)->m_backReferences.Add(MakeBackReference(0, 3, kDelLinkIdA));
    ys.GetRecord(0)->m_nBackReferenceCount = 1;

    xs.RemoveRecordByNumber(0, CRegister::kNoRecord);
    EXPECT_FALSE(xs.HasRecord(0));
    EXPECT_FALSE(ys.HasRecord(0));
    EXPECT_EQ(pHook->deleting, (std::vector<int>{0}));
    EXPECT_EQ(pHook->deleted, (std::vector<int>{0}));
    EXPECT_EQ(xs.m_allocated.AllocateNumber(), 0);
    EXPECT_EQ(xs.m_allocated.AllocateNumber(), 1);
}

TEST_F(RecordDeletionTest, DeleteAllRecordsLeavesNoClusterTable)
{
    MakeExample();
    animals.SetTag(1, TRUE);
    animals.DeleteAllRecords();
    EXPECT_EQ(animals.GetHighestClusterIndex(), -1);
    EXPECT_EQ(animals.m_allocated.GetCount(), 0);
    EXPECT_EQ(animals.m_tagged.GetCount(), 0);
    EXPECT_EQ(animals.GetLoadedCount(), 0);
    EXPECT_EQ(Entries(animals), std::vector<int>{});
    EXPECT_EQ(vaccinations.m_allocated.GetCount(), 0);
    EXPECT_EQ(Entries(vaccinations), std::vector<int>{});
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), CRegister::kNoRecord);
    EXPECT_EQ(Entries(matings), (std::vector<int>{0}));
}

TEST_F(RecordDeletionTest, CascadeWarningListsTypesWithRequiredLinksHere)
{
    CString message;
    animals.AppendCascadeWarning(message);
    EXPECT_EQ(message, "\nAssociated vaccination records will also be automatically deleted."
                       "\nAre you *absolutely* sure you want to do this?");
    message.Empty();
    matings.AppendCascadeWarning(message);
    EXPECT_EQ(message, "\nAre you *absolutely* sure you want to do this?");
}

TEST_F(RecordDeletionTest, DeletionInsideATransactionStaysDeletedAfterARollBack)
{
    MakeExample();
    for (const BOOL commit : {FALSE, TRUE}) {
        BeginTableTransaction(table, 0);
        // The mating that links to the animal is changed in the transaction before the deletion.
        CRecord* pCopy = matings.BeginUpdate(0);
        pCopy->SetFieldText(kDelName, "M0 changed");
        matings.CommitUpdate(pCopy);
        CRecord* pAnimal = animals.BeginUpdate(0);
        pAnimal->SetFieldText(kDelName, "Aardvark");
        animals.CommitUpdate(pAnimal);
        animals.RemoveRecordByNumber(0, CRegister::kNoRecord);
        EndTableTransaction(table, commit, 0, TRUE);

        EXPECT_FALSE(animals.HasRecord(0)) << commit;
        EXPECT_FALSE(vaccinations.HasRecord(0)) << commit;
        EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), CRegister::kNoRecord) << commit;
        EXPECT_EQ(Entries(animals), (std::vector<int>{1})) << commit;
        EXPECT_EQ(Entries(vaccinations), (std::vector<int>{2})) << commit;
        EXPECT_EQ(Entries(matings), (std::vector<int>{0})) << commit;
        EXPECT_EQ(animals.m_allocated.GetCount(), 1) << commit;
        // Back as it was for the next round.
        Put(animals, 0, "Bramble");
        Put(vaccinations, 0, "V0", {{kDelLinkA, 0}});
        Put(vaccinations, 1, "V1", {{kDelLinkA, 0}});
        CRecord* pMating = matings.GetRecord(0);
        pMating->SetFieldLink(kDelLinkA, 0);
        UpdateBackReferences(*pMating, kAddBackReference);
    }
}

// Pages pre-update objects out to a private file; nothing else.
class CDelPagingHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return m_paging.Open(); }
    void DiscardPagingFile() override { m_paging.Discard(); }
    void NoteRecordCommitted() override {}
    BOOL IsUpdateLocked() const override { return FALSE; }
    void SetModified() override {}
    void ReleaseLoadedClusters(BOOL release) override
    {
        for (int t = 0; t < m_pTable->GetCount(); ++t)
            m_pTable->GetAt(t)->ReleaseLoadedClusters(release);
    }
    CRegisterTable* m_pTable = nullptr;
    CPagingFile m_paging;
};

// The links that records of every register hold to animal r, counted from the records themselves.
int DelLinksTo(std::initializer_list<CRegister*> registers, int r)
{
    int links = 0;
    for (CRegister* reg : registers)
        for (int n = reg->m_allocated.NextMember(0); n != CRegister::kNoRecord;
             n = reg->m_allocated.NextMember(n + 1))
            if (reg->GetSchema()->m_linkFields.GetSize() > 0 &&
                reg->GetRecord(n)->GetFieldInt(kDelLinkA, CRegister::kNoRecord, CFieldType::kCurrentValues) ==
                    r)
                ++links;
    return links;
}

TEST_F(RecordDeletionTest, LinksSetInsideTheTransactionFollowTheDeletion)
{
    struct Case
    {
        int replacement;
        BOOL commit;
        int matingOneFather;
    };
    // Mating 1 is the father's child before the transaction and animal 0's during it.
    for (const Case& k : {Case{CRegister::kNoRecord, TRUE, CRegister::kNoRecord},
                          Case{CRegister::kNoRecord, FALSE, 1}, Case{1, TRUE, 1}, Case{1, FALSE, 1}}) {
        Reset();
        MakeExample();
        Put(matings, 1, "M1", {{kDelLinkA, 1}});
        BeginTableTransaction(table, 0);
        CRecord* pNewMating = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        pNewMating->SetFieldLink(kDelLinkA, 0);
        matings.CommitNewRecord(pNewMating);
        const int newMating = pNewMating->m_nRecordNumber;
        CRecord* pNewVaccination = vaccinations.CreateRecord(nullptr, nullptr, 0, nullptr);
        pNewVaccination->SetFieldLink(kDelLinkA, 0);
        vaccinations.CommitNewRecord(pNewVaccination);
        const int newVaccination = pNewVaccination->m_nRecordNumber;
        CRecord* pCopy = matings.BeginUpdate(1);
        pCopy->SetFieldLink(kDelLinkA, 0);
        matings.CommitUpdate(pCopy);

        animals.RemoveRecordByNumber(0, k.replacement);
        EndTableTransaction(table, k.commit, 0, TRUE);

        const std::string label =
            "replacement " + std::to_string(k.replacement) + " commit " + std::to_string(k.commit);
        EXPECT_FALSE(animals.HasRecord(0)) << label;
        EXPECT_EQ(LinkOf(matings, 1, kDelLinkA), k.matingOneFather) << label;
        EXPECT_EQ(matings.HasRecord(newMating), k.commit) << label;
        EXPECT_EQ(vaccinations.HasRecord(newVaccination), k.commit && k.replacement == 1) << label;
        if (k.commit) {
            EXPECT_EQ(LinkOf(matings, newMating, kDelLinkA), k.replacement) << label;
        }
        // Every link to the animal that stays has its back-reference, and only those.
        CRecord* pKept = animals.GetRecord(1);
        EXPECT_EQ(int(pKept->m_nBackReferenceCount), DelLinksTo({&vaccinations, &matings}, 1)) << label;
    }
}

TEST_F(RecordDeletionTest, PagedOutObjectsOfTheTransactionLetGoOfTheDeletedRecord)
{
    for (const BOOL commit : {FALSE, TRUE}) {
        Reset();
        CDelPagingHost host;
        host.m_pTable = &table;
        table.SetTransactionHost(&host);
        MakeExample();
        for (int m : {1, 2, 3})
            Put(matings, m, "M", {{kDelLinkA, 0}});
        // One object stays in memory, the rest are paged out.
        matings.SetCacheLimit(1);
        BeginTableTransaction(table, 0);
        for (int m : {0, 1, 2, 3}) {
            CRecord* pCopy = matings.BeginUpdate(m);
            pCopy->SetFieldText(kDelName, "Renamed");
            matings.CommitUpdate(pCopy);
        }
        ASSERT_EQ(matings.GetPagedPreUpdateCount(), 3);
        // A deleted mating whose old object is paged out takes its entry in the animal with it.
        matings.RemoveRecordByNumber(3, CRegister::kNoRecord);
        EXPECT_EQ(animals.GetRecord(0)->m_nBackReferenceCount, 5u);
        animals.RemoveRecordByNumber(0, CRegister::kNoRecord);
        EndTableTransaction(table, commit, 0, TRUE);

        for (int m : {0, 1, 2})
            EXPECT_EQ(LinkOf(matings, m, kDelLinkA), CRegister::kNoRecord) << commit << " " << m;
        EXPECT_FALSE(matings.HasRecord(3)) << commit;
        // The freed number, handed out again, is linked by nothing.
        EXPECT_EQ(animals.m_allocated.AllocateNumber(), 0);
        Put(animals, 0, "Newcomer");
        EXPECT_EQ(animals.GetRecord(0)->m_nBackReferenceCount, 0u) << commit;
        table.SetTransactionHost(nullptr);
    }
}

// A paging file in memory whose writes fail once it is full, as they do on a full disk.
class CDelFillingFile : public CMemFile
{
public:
    void Write(const void* data, UINT count) override
    {
        if (m_bFull) AfxThrowFileException(CFileException::diskFull);
        CMemFile::Write(data, count);
    }
    BOOL m_bFull = FALSE;
};

class CDelFillingHost : public CDelPagingHost
{
public:
    CFile* GetPagingFile() override { return &m_file; }
    CDelFillingFile m_file;
};

// A paged object whose link a deletion empties cannot be written again and stays in memory: the objects
// paged after it move up in the list, and each must still be found where its record's start values
// are read from.
TEST_F(RecordDeletionTest, APagedObjectThatCannotBeWrittenAgainLeavesTheOthersFound)
{
    CDelFillingHost host;
    host.m_pTable = &table;
    table.SetTransactionHost(&host);
    Put(animals, 0, "Bramble");
    Put(animals, 1, "Clover");
    const char* const names[] = {"Ann", "Kit", "Bea", "Zoe"};
    for (int m = 0; m < 4; ++m)
        Put(matings, m, names[m], {{kDelLinkA, m < 3 ? 0 : 1}});
    // The first change stays in memory; then mating 2's object is paged first and mating 0's last,
    // so that the deletion, which settles the matings from the last that links, rewrites the first
    // entry first.
    matings.SetCacheLimit(1);
    BeginTableTransaction(table, 0);
    for (const int m : {3, 2, 1, 0}) {
        CRecord* pCopy = matings.BeginUpdate(m);
        pCopy->SetFieldText(kDelName, "Renamed");
        matings.CommitUpdate(pCopy);
    }
    ASSERT_EQ(matings.GetPagedPreUpdateCount(), 3);
    host.m_file.m_bFull = TRUE;
    animals.RemoveRecordByNumber(0, CRegister::kNoRecord);
    EXPECT_EQ(matings.GetPagedPreUpdateCount(), 0);
    EndTableTransaction(table, FALSE, 0, TRUE);
    table.SetTransactionHost(nullptr);

    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(matings.GetRecord(m)->GetFieldText(kDelName, CFieldType::kCurrentValues), names[m]) << m;
    auto& index = static_cast<CRecordIndex&>(*matings.GetIndex(0));
    const std::vector<int> held = Entries(matings);
    index.Build();
    EXPECT_EQ(held, Entries(matings));
    EXPECT_EQ(held, (std::vector<int>{0, 2, 1, 3}));
}

// Link keys read the linked records' names through the table while it is installed.
struct CDelLinksInstalled
{
    explicit CDelLinksInstalled(const CRegisterTable& table) : links(table) { SetLinkedRecords(&links); }
    ~CDelLinksInstalled() { SetLinkedRecords(nullptr); }
    CRegisterLinks links;
};

// Inside a transaction the ordinary indexes know every record by its values at the start; a deletion
// searches them, and puts back the records whose links it empties, by those values, so that the
// roll-back, which leaves those indexes alone, finds them in order.
TEST_F(RecordDeletionTest, ARollBackAfterDeletionsAmongChangesLeavesEveryIndexAsARebuild)
{
    CDelLinksInstalled installed(table);
    const auto rename = [](CRegister& reg, int r, LPCTSTR name) {
        CRecord* pCopy = reg.BeginUpdate(r);
        pCopy->SetFieldText(kDelName, name);
        reg.CommitUpdate(pCopy);
    };
    struct Case
    {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"an unchanged animal deleted past a renamed one",
         [&] {
             rename(animals, 2, "Zinnia");
             animals.RemoveRecordByNumber(3, CRegister::kNoRecord);
         }},
        // The matings whose father goes are put back by their start values, which lose him as their
        // kept objects do.
        {"a renamed mating whose father goes",
         [&] {
             rename(matings, 3, "A");
             animals.RemoveRecordByNumber(1, CRegister::kNoRecord);
         }},
        {"a renamed mating tagged, then its father gone",
         [&] {
             rename(matings, 3, "A");
             matings.SetTag(3, TRUE);
             animals.RemoveRecordByNumber(1, CRegister::kNoRecord);
         }},
        // The father's number taken again by a new animal before another mating goes, whose searches
        // pass the renamed one.
        {"a renamed mating whose father goes and whose father's number comes back",
         [&] {
             rename(matings, 0, "Z");
             animals.RemoveRecordByNumber(0, CRegister::kNoRecord);
             CRecord* pNew = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
             pNew->SetFieldText(kDelName, "Zeus");
             animals.CommitNewRecord(pNew);
             ASSERT_EQ(pNew->m_nRecordNumber, 0);
             matings.RemoveRecordByNumber(1, CRegister::kNoRecord);
         }},
    };
    for (const Case& k : cases) {
        Reset();
        // Each register by name, the matings also by their father's name.
        for (CRegister* reg : {&animals, &vaccinations, &matings}) {
            CIndexItemList keys;
            AddDelNameKey(keys);
            MakeIndex(*reg, keys, CIndexConditionList{TRUE});
        }
        CIndexItemList byFather;
        byFather.m_items.Add(CreateReferenceItem(*matingSchema, kDelLinkA, kDelName));
        AddDelNameKey(byFather);
        MakeIndex(matings, byFather, CIndexConditionList{TRUE});
        for (const auto& [r, name] :
             {std::pair{0, "Bramble"}, {1, "Clover"}, {2, "Daisy"}, {3, "Fern"}, {4, "Hazel"}})
            Put(animals, r, name);
        for (int m = 0; m < 5; ++m)
            Put(matings, m, CString(("M" + std::to_string(m)).c_str()), {{kDelLinkA, m == 0 ? 0 : 1}});
        matings.SetTag(4, TRUE);

        BeginTableTransaction(table, 0);
        k.run();
        EndTableTransaction(table, FALSE, 0, TRUE);

        for (CRegister* reg : {&animals, &matings}) {
            for (int i = 0; i < reg->GetIndexCount(); ++i) {
                auto& index = static_cast<CRecordIndex&>(*reg->GetIndex(i));
                const auto entries = [&index] {
                    std::vector<int> list;
                    for (int p = 0; p < index.GetCount(); ++p)
                        list.push_back(index.GetAt(p));
                    return list;
                };
                const std::vector<int> held = entries();
                const int tagged = index.GetTaggedCount();
                index.Build();
                EXPECT_EQ(held, entries())
                    << k.what << ": " << reg->GetSchema()->m_strTypeName.GetString() << " " << i;
                EXPECT_EQ(tagged, index.GetTaggedCount()) << k.what << ": " << i;
            }
        }
    }
}

// A deletion inside a transaction takes its entries out of the records it links to, and a re-pointed
// link puts one into the replacement; where such a record changed in the transaction, the object a
// roll-back gives back to it, kept in memory or paged out, must follow.
TEST_F(RecordDeletionTest, RolledBackRecordsKeepOnlyTheBackReferencesOfLinksThatStay)
{
    for (const BOOL paged : {FALSE, TRUE}) {
        for (const int replacement : {int(CRegister::kNoRecord), 1}) {
            const std::string label =
                std::string(paged ? "paged" : "kept") + ", replacement " + std::to_string(replacement);
            Reset();
            CDelPagingHost host;
            host.m_pTable = &table;
            table.SetTransactionHost(&host);
            for (const auto& [r, name] : {std::pair{0, "Bramble"}, {1, "Clover"}, {2, "Daisy"}, {3, "Fern"}})
                Put(animals, r, name);
            Put(matings, 0, "M0", {{kDelLinkA, 0}});
            Put(matings, 1, "M1", {{kDelLinkA, 2}});
            Put(vaccinations, 0, "V0", {{kDelLinkA, 1}});
            // With room for one object, the second and third changes are paged out.
            if (paged) animals.SetCacheLimit(1);
            BeginTableTransaction(table, 0);
            for (const int r : {3, 0, 1}) {
                CRecord* pCopy = animals.BeginUpdate(r);
                pCopy->SetFieldText(kDelName, "Renamed");
                animals.CommitUpdate(pCopy);
            }
            ASSERT_EQ(animals.GetPagedPreUpdateCount(), paged ? 2 : 0) << label;
            // Mating 0 no longer names animal 0; mating 1's father goes, his link to the replacement.
            matings.RemoveRecordByNumber(0, CRegister::kNoRecord);
            animals.RemoveRecordByNumber(2, replacement);
            EndTableTransaction(table, FALSE, 0, TRUE);

            EXPECT_EQ(animals.GetRecord(0)->GetFieldText(kDelName, CFieldType::kCurrentValues), "Bramble")
                << label;
            EXPECT_EQ(LinkOf(matings, 1, kDelLinkA), replacement) << label;
            for (const int r : {0, 1, 3}) {
                const CRecord& animal = *animals.GetRecord(r);
                std::vector<DWORD> held;
                for (INT_PTR i = 0; i < animal.m_backReferences.GetSize(); ++i)
                    if (animal.m_backReferences[i] != 0) held.push_back(animal.m_backReferences[i]);
                std::vector<DWORD> links;
                if (r == 1) links.push_back(MakeBackReference(0, vaccinations.GetTypeIndex(), kDelLinkIdA));
                if (r == replacement)
                    links.push_back(MakeBackReference(1, matings.GetTypeIndex(), kDelLinkIdA));
                std::sort(held.begin(), held.end());
                std::sort(links.begin(), links.end());
                EXPECT_EQ(held, links) << label << ", animal " << r;
                EXPECT_EQ(animal.m_nBackReferenceCount, links.size()) << label << ", animal " << r;
            }
            table.SetTransactionHost(nullptr);
        }
    }
}

} // namespace

namespace {

// Answers the questions in turn and keeps their texts.
class CDelAnswers : public CUiServices
{
public:
    explicit CDelAnswers(std::vector<int> answers) : m_answers(std::move(answers)) { SetUiServices(this); }
    ~CDelAnswers() override { SetUiServices(nullptr); }
    std::unique_ptr<CProgressDisplay> CreateProgressDisplay() override
    {
        return std::make_unique<CDelProgress>(m_nPictures);
    }
    int ShowMessage(LPCTSTR text, UINT style, UINT) override
    {
        m_texts.push_back(text);
        m_styles.push_back(style);
        const int answer = m_next < m_answers.size() ? m_answers[m_next] : kDelNo;
        ++m_next;
        return answer;
    }
    static constexpr int kDelYes = 6;
    static constexpr int kDelNo = 7;
    static constexpr int kDelCancel = 2;
    std::vector<int> m_answers;
    size_t m_next = 0;
    std::vector<std::string> m_texts;
    std::vector<UINT> m_styles;
    int m_nPictures = 0; // pictures added to the progress windows

private:
    class CDelProgress : public CProgressDisplay
    {
    public:
        explicit CDelProgress(int& pictures) : m_nPictures(pictures) {}
        void AddPicture(const BYTE*, size_t) override { ++m_nPictures; }
        BOOL Show(CWnd*, UINT, LPCTSTR, LPCTSTR, UINT) override { return TRUE; }
        void SetRange(LONGLONG, LONGLONG) override {}
        void SetMessage(LPCTSTR) override {}
        void SetTitle(LPCTSTR) override {}
        void PumpMessages() override {}
        BOOL IsCancelled() const override { return FALSE; }

    private:
        int& m_nPictures;
    };
};

const char kDelDescription[] = "No. 0 is linked to 2 vaccination records and 1 mating as 'father'.\n";

TEST_F(RecordDeletionTest, ExampleAsksToReplaceThenWhatWillGoAndDeletes)
{
    MakeExample();
    CDelAnswers ui({CDelAnswers::kDelYes, CDelAnswers::kDelNo, CDelAnswers::kDelYes});
    EXPECT_EQ(animals.DeleteRecord(0), 1);
    ASSERT_EQ(ui.m_texts.size(), 3u);
    EXPECT_EQ(ui.m_texts[0], "Are you sure you want to remove the animal 'No. 0' permanently?");
    EXPECT_EQ(ui.m_texts[1],
              std::string(kDelDescription) +
                  "Do you wish to replace this link with a link to another animal?\n\n(e.g. you "
                  "might want to do this if you have created duplicate animal entries by mistake, "
                  "and you're in the process of deleting one)");
    EXPECT_EQ(ui.m_texts[2],
              "You are about to:\n- delete the animal 'No. 0'\n- delete the associated vaccination "
              "records\n- delete all other links to this animal.\n\nAre you absolutely sure you "
              "want to do this?");
    EXPECT_EQ(ui.m_styles[1], 0x233u);
    EXPECT_FALSE(animals.HasRecord(0));
    EXPECT_FALSE(vaccinations.HasRecord(0));
    EXPECT_FALSE(vaccinations.HasRecord(1));
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), CRegister::kNoRecord);
}

TEST_F(RecordDeletionTest, OnlyRecordOfItsTypeIsOfferedNoReplacement)
{
    MakeExample();
    animals.RemoveRecordByNumber(1, CRegister::kNoRecord);
    CDelAnswers ui({CDelAnswers::kDelYes, CDelAnswers::kDelYes});
    EXPECT_EQ(animals.DeleteRecord(0), 1);
    ASSERT_EQ(ui.m_texts.size(), 2u);
    EXPECT_EQ(ui.m_texts[1],
              std::string(kDelDescription) +
                  "By deleting this animal this link will be removed, and the vaccination records "
                  "will be deleted.\n\nAre you sure you want to do this?");
    EXPECT_EQ(animals.m_allocated.GetCount(), 0);
    EXPECT_EQ(vaccinations.m_allocated.GetCount(), 0);
}

TEST_F(RecordDeletionTest, ChosenReplacementTakesOverEveryLink)
{
    MakeExample();
    static CString t_prompt;
    CRegister::SetReplacementChooser([](CRegister&, int excluded, LPCTSTR prompt, int& chosen) -> BOOL {
        t_prompt = prompt;
        chosen = excluded == 0 ? 1 : 0;
        return TRUE;
    });
    CDelAnswers ui({CDelAnswers::kDelYes, CDelAnswers::kDelYes});
    EXPECT_EQ(animals.DeleteRecord(0), 1);
    CRegister::SetReplacementChooser(nullptr);
    EXPECT_EQ(t_prompt, "Please select the animal that is to replace existing links to animal 'No. 0'.");
    EXPECT_FALSE(animals.HasRecord(0));
    EXPECT_EQ(vaccinations.m_allocated.GetCount(), 3);
    EXPECT_EQ(LinkOf(vaccinations, 0, kDelLinkA), 1);
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), 1);
}

TEST_F(RecordDeletionTest, DeclinedQuestionsLeaveTheDatabaseAlone)
{
    MakeExample();
    // A record nothing links to is asked about once.
    {
        CDelAnswers ui({CDelAnswers::kDelYes});
        EXPECT_EQ(matings.DeleteRecord(0), 1);
        EXPECT_EQ(ui.m_texts.size(), 1u);
    }
    for (const std::vector<int>& answers :
         {std::vector<int>{CDelAnswers::kDelNo},
          {CDelAnswers::kDelYes, CDelAnswers::kDelCancel},
          {CDelAnswers::kDelYes, CDelAnswers::kDelNo, CDelAnswers::kDelNo},
          // Without a way to choose a replacement, Yes to the offer changes nothing.
          {CDelAnswers::kDelYes, CDelAnswers::kDelYes}}) {
        CDelAnswers ui(answers);
        EXPECT_EQ(animals.DeleteRecord(0), 0) << answers.size();
        EXPECT_TRUE(animals.HasRecord(0));
        EXPECT_EQ(vaccinations.m_allocated.GetCount(), 3);
    }
}

TEST_F(RecordDeletionTest, SeveralRecordsAreAskedAboutOnceWithoutReplacement)
{
    MakeExample();
    CRecordIterator scope(static_cast<CRecordIndex*>(animals.GetIndex(0)), 0, CRecordIterator::kAllListed);
    CDelAnswers ui({CDelAnswers::kDelYes});
    EXPECT_EQ(DeleteRecordsInScope(animals, scope), 1);
    EXPECT_EQ(ui.m_nPictures, 1) << "the deleting window shows the busy picture";
    ASSERT_EQ(ui.m_texts.size(), 1u);
    EXPECT_EQ(ui.m_texts[0],
              "You are about to delete the details of 2 animals in the current database.\nAssociated "
              "vaccination records will also be automatically deleted.\nAre you *absolutely* sure "
              "you want to do this?");
    // Every listed record goes, although each deletion moves the index's entries.
    EXPECT_EQ(animals.m_allocated.GetCount(), 0);
    EXPECT_EQ(vaccinations.m_allocated.GetCount(), 0);
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), CRegister::kNoRecord);
}

TEST_F(RecordDeletionTest, ManyDeletionsLeaveTheIndexesAsDeletingOneByOneWould)
{
    // Thirty animals whose names sort in another order than their numbers, every third tagged, some
    // with vaccinations (cascaded) or as fathers of matings (emptied).
    constexpr int kAnimals = 30;
    for (int r = 0; r < kAnimals; ++r) {
        Put(animals, r, CString(std::string(1, char('A' + (r * 7) % 26)) + std::to_string(r)));
        if (r % 3 == 0) animals.SetTag(r, TRUE);
    }
    Put(vaccinations, 0, "V0", {{kDelLinkA, 8}});
    Put(vaccinations, 1, "V1", {{kDelLinkA, 9}});
    Put(matings, 0, "M0", {{kDelLinkA, 15}});
    auto& index = static_cast<CRecordIndex&>(*animals.GetIndex(0));
    const std::vector<int> before = Entries(animals);

    // Taken out and put back without a deletion: the same entries and tags.
    CRecordSet all;
    for (int r = 0; r < kAnimals; ++r)
        all.Add(r);
    animals.WithdrawFromIndexes(all);
    EXPECT_EQ(index.GetCount(), 0);
    animals.RestoreWithdrawnToIndexes();
    EXPECT_EQ(Entries(animals), before);
    EXPECT_EQ(index.GetTaggedCount(), 10);

    const std::vector<int> chosen = {29, 3, 8, 15, 0, 99, 12};
    EXPECT_EQ(RemoveRecords(animals, chosen, nullptr), 6) << "a number without a record is passed over";
    std::vector<int> kept;
    for (int r : before)
        if (std::find(chosen.begin(), chosen.end(), r) == chosen.end()) kept.push_back(r);
    EXPECT_EQ(Entries(animals), kept);
    int tagged = 0;
    for (int p = index.NextTagged(0); p >= 0; p = index.NextTagged(p + 1)) {
        EXPECT_EQ(index.GetAt(p) % 3, 0) << p;
        ++tagged;
    }
    EXPECT_EQ(tagged, 6);
    EXPECT_EQ(index.GetTaggedCount(), 6);
    EXPECT_EQ(Entries(vaccinations), (std::vector<int>{1}));
    EXPECT_EQ(LinkOf(matings, 0, kDelLinkA), CRegister::kNoRecord);
    EXPECT_EQ(Entries(matings), (std::vector<int>{0}));
    // Later upkeep searches a compacted index.
    Put(animals, 40, "A");
    EXPECT_EQ(Entries(animals).front(), 40);
}

TEST_F(RecordDeletionTest, ManyEmptiedLinksLeaveEveryIndexAsARebuildWould)
{
    // Matings indexed by name and by father then name: deleting fathers empties the links of enough
    // matings that they leave and re-enter the indexes together, those sorted by father moving to the
    // front and those sorted by name going back where they were.
    constexpr int kAnimals = 40;
    constexpr int kMatings = 90;
    for (int r = 0; r < kAnimals; ++r)
        Put(animals, r, CString("A" + std::to_string((r * 17) % kAnimals)));
    CIndexItemList byFather;
    auto* father = new CDynamicReferenceFieldItem;
    father->m_nFieldId = kDelLinkA;
    byFather.m_items.Add(father);
    AddDelNameKey(byFather);
    MakeIndex(matings, byFather, CIndexConditionList{TRUE});
    for (int r = 0; r < kMatings; ++r) {
        // Names repeat, so that equal keys are ordered by number; a few matings have no father.
        const CString name("M" + std::to_string((r * 7) % 30));
        if (r % 11 == 0)
            Put(matings, r, name);
        else
            Put(matings, r, name, {{kDelLinkA, r % kAnimals}});
        if (r % 4 == 0) matings.SetTag(r, TRUE);
    }
    const std::vector<int> byNameBefore = Entries(matings);

    std::vector<int> chosen;
    for (int r = 0; r < kAnimals; r += 3)
        chosen.push_back(r);
    EXPECT_EQ(RemoveRecords(animals, chosen, nullptr), int(chosen.size()));

    EXPECT_EQ(Entries(matings), byNameBefore) << "no name changed";
    for (CRegister* reg : {&animals, &matings}) {
        for (int i = 0; i < reg->GetIndexCount(); ++i) {
            auto& index = static_cast<CRecordIndex&>(*reg->GetIndex(i));
            std::vector<int> entries;
            for (int p = 0; p < index.GetCount(); ++p)
                entries.push_back(index.GetAt(p));
            const int tagged = index.GetTaggedCount();
            index.Build();
            std::vector<int> rebuilt;
            for (int p = 0; p < index.GetCount(); ++p)
                rebuilt.push_back(index.GetAt(p));
            EXPECT_EQ(entries, rebuilt) << reg->GetSchema()->m_strTypeName.GetString() << " " << i;
            EXPECT_EQ(tagged, index.GetTaggedCount()) << i;
        }
    }
    EXPECT_EQ(LinkOf(matings, 3, kDelLinkA), CRegister::kNoRecord);
    EXPECT_EQ(LinkOf(matings, 4, kDelLinkA), 4);
}

TEST_F(RecordDeletionTest, ARecordWithdrawnWithoutAnEntryIsFoundOnceItComesIn)
{
    // A withdrawal remembers the chosen records an index had no entry for, so that their deletion does
    // not search for them; an entry made afterwards, one by one or by a rebuild, must still go.
    Put(animals, 1, "Bramble");
    Put(animals, 2, "Clover");
    const std::vector<std::function<void(int)>> entryComesIn = {
        [&](int r) { animals.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0); },
        [&](int) { static_cast<CRecordIndex&>(*animals.GetIndex(0)).Build(); },
    };
    for (size_t c = 0; c < entryComesIn.size(); ++c) {
        // Record r exists without an entry when the deletion begins.
        const int r = 5 + int(c);
        CRecord* pRecord = animals.CreateRecordObject();
        pRecord->SetFieldText(kDelName, "Acorn");
        animals.m_allocated.Add(r);
        animals.PlaceRecord(CRegister::kAddRecord, r, pRecord);
        CRecordSet chosen;
        chosen.Add(r);
        animals.WithdrawFromIndexes(chosen);
        entryComesIn[c](r);
        EXPECT_EQ(Entries(animals), (std::vector<int>{r, 1, 2})) << c;
        animals.RemoveRecordByNumber(r, CRegister::kNoRecord);
        animals.RestoreWithdrawnToIndexes();
        EXPECT_EQ(Entries(animals), (std::vector<int>{1, 2})) << c;
    }
}

TEST_F(RecordDeletionTest, OneChosenRecordGoesTheSingleDeleteRoad)
{
    MakeExample();
    CRecordSet one;
    one.Add(0);
    CRecordIterator scope;
    scope.CRecordIteratorSet(&one);
    CDelAnswers ui({CDelAnswers::kDelYes, CDelAnswers::kDelCancel});
    EXPECT_EQ(DeleteRecordsInScope(animals, scope), 0);
    ASSERT_EQ(ui.m_texts.size(), 2u);
    EXPECT_EQ(ui.m_texts[0], "Are you sure you want to remove the animal 'No. 0' permanently?");
    EXPECT_TRUE(animals.HasRecord(0));

    CRecordSet none;
    scope.CRecordIteratorSet(&none);
    EXPECT_EQ(DeleteRecordsInScope(animals, scope), 0);
    EXPECT_EQ(ui.m_texts.size(), 2u);
}

} // namespace
