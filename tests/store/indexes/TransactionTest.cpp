#include "IndexFixtures.h"

#include "persist/FileStatus.h"
#include "platform/base/Exception.h"
#include "platform/base/MemFile.h"
#include "store/indexes/IndexRebuild.h"
#include "persist/WaitCursorHolder.h"
#include "store/registers/BackReferences.h"
#include "store/registers/PagedRecord.h"
#include "store/registers/PagingFile.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/ArchiveHex.h"
#include "store/registers/RegisterHook.h"

#include <gtest/gtest.h>

#include <vector>

using namespace archive_hex;

namespace {

std::vector<int> TxnEntries(const CRecordIndex& index)
{
    std::vector<int> entries;
    for (int p = 0; p < index.GetCount(); ++p)
        entries.push_back(index.GetAt(p));
    return entries;
}

// A file whose writes all fail, as a full disk would make them.
class CTxnFullFile : public CMemFile
{
public:
    void Write(const void*, UINT) override { AfxThrowFileException(CFileException::diskFull); }
};

class CTxnHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return m_pFile ? m_pFile : m_paging.Open(); }
    void DiscardPagingFile() override { m_paging.Discard(); }
    void NoteRecordCommitted() override { ++m_nCommitted; }
    BOOL IsUpdateLocked() const override { return FALSE; }
    void SetModified() override { ++m_nModified; }
    void ReportPagingWriteFailure(const CString& reason) override { m_pagingFailures.push_back(reason); }
    void NoteUnsoundState(const CString& reason) override { m_strUnsound = reason; }
    void ReleaseLoadedClusters(BOOL release) override
    {
        ++m_nTrims;
        for (int t = 0; t < m_pTable->GetCount(); ++t)
            m_pTable->GetAt(t)->ReleaseLoadedClusters(release);
    }

    CRegisterTable* m_pTable = nullptr;
    CPagingFile m_paging;
    CFile* m_pFile = nullptr;
    int m_nTrims = 0;
    int m_nCommitted = 0;
    int m_nModified = 0;
    std::vector<CString> m_pagingFailures;
    CString m_strUnsound;
};

// A register of named records 0 to count - 1 ("N0", "N1", ...) with an ordinary index and a picker
// index on the name; changes and additions go through the register as record creation and update do.
class TransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.table.SetTransactionHost(&host);
        host.m_pTable = &data.table;
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        CIndexConditionList conditions{TRUE};
        deferred = MakeIndex(data.reg, keys, conditions, CRecordIndex::kOrdinary);
        immediate = MakeIndex(data.reg, keys, conditions, CRecordIndex::kPicker);
    }

    void Fill(int count)
    {
        for (int r = 0; r < count; ++r) {
            data.Add(r, Name(r), r);
            data.reg.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
        }
    }
    static CString Name(int r)
    {
        CString name;
        name.Format("N%03d", r);
        return name;
    }
    // Commits a change of the name through an update.
    void Rename(int r, LPCTSTR name)
    {
        CRecord* pCopy = data.reg.BeginUpdate(r);
        pCopy->SetFieldText(kIndexedName, name);
        data.reg.CommitUpdate(pCopy);
    }
    int AddNew(LPCTSTR name)
    {
        CRecord* pRecord = data.reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        pRecord->SetFieldText(kIndexedName, name);
        data.reg.CommitNewRecord(pRecord);
        return pRecord->m_nRecordNumber;
    }
    CString NameOf(int r) { return data.reg.GetRecord(r)->GetFieldText(kIndexedName, 0); }
    void End(BOOL commit) { EndTableTransaction(data.table, commit, 0, TRUE); }

    CTxnHost host;
    CIndexedRegister data;
    CRecordIndex* deferred = nullptr;
    CRecordIndex* immediate = nullptr;
};

TEST_F(TransactionTest, RollBackRestoresRecordsIndexesAllocationAndTags)
{
    Fill(3);
    data.reg.SetTag(1, TRUE);
    BeginTableTransaction(data.table, 0);
    const int added[] = {AddNew("A"), AddNew("B"), AddNew("C")};
    data.reg.SetTag(added[0], TRUE);
    data.reg.SetTag(2, FALSE);
    Rename(0, "Z");
    Rename(0, "Y");
    EXPECT_EQ(data.reg.GetKeptPreUpdateCount(), 1);
    End(FALSE);

    EXPECT_EQ(added[0], 3);
    EXPECT_EQ(data.reg.m_allocated.GetCount(), 3);
    EXPECT_EQ(data.reg.m_allocated.AllocateNumber(), 3);
    EXPECT_TRUE(data.reg.m_tagged.Contains(1));
    EXPECT_FALSE(data.reg.m_tagged.Contains(3));
    EXPECT_EQ(NameOf(0), "N000");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TxnEntries(*deferred), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(data.reg.IsInTransaction());
}

TEST_F(TransactionTest, ARolledBackBatchOfAddedRecordsLeavesTheIndexesAsBefore)
{
    Fill(5);
    data.reg.SetTag(1, TRUE);
    data.reg.SetTag(4, TRUE);
    const std::vector<int> immediateBefore = TxnEntries(*immediate), deferredBefore = TxnEntries(*deferred);
    BeginTableTransaction(data.table, 0);
    for (int n = 0; n < 60; ++n) {
        const int r = AddNew(Name(100 - n));
        if (n % 7 == 0) data.reg.SetTag(r, TRUE);
    }
    EXPECT_EQ(immediate->GetCount(), 65);
    End(FALSE);

    EXPECT_EQ(TxnEntries(*immediate), immediateBefore);
    EXPECT_EQ(TxnEntries(*deferred), deferredBefore);
    EXPECT_EQ(data.reg.m_allocated.GetCount(), 5);
    for (CRecordIndex* pIndex : {immediate, deferred}) {
        if (pIndex->TracksTags()) {
            EXPECT_EQ(pIndex->GetTaggedCount(), 2);
        }
    }
}

TEST_F(TransactionTest, ImmediateIndexesMoveAtOnceDeferredOnesAtCommit)
{
    Fill(3);
    BeginTableTransaction(data.table, 0);
    Rename(0, "Z");
    const int r = AddNew("A");
    Rename(r, "B");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(TxnEntries(*deferred), (std::vector<int>{0, 1, 2}));
    // A record added and then changed keeps no pre-update object.
    EXPECT_EQ(data.reg.GetKeptPreUpdateCount(), 1);
    EXPECT_EQ(data.reg.m_added.GetCount(), 1);
    EXPECT_EQ(data.reg.m_changed.GetCount(), 1);
    End(TRUE);
    EXPECT_EQ(TxnEntries(*deferred), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(data.reg.GetKeptPreUpdateCount(), 0);
    EXPECT_EQ(data.reg.GetRecord(0)->m_secondValues.GetSize(), 0);
}

// An entry whose new name still sorts between its neighbours keeps its place; one that passes a
// neighbour moves to where the rebuilt index would hold it.
TEST_F(TransactionTest, AnImmediateEntryMovesOnlyPastItsNeighbours)
{
    Fill(4);
    BeginTableTransaction(data.table, 0);
    Rename(1, "N001a");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{0, 1, 2, 3}));
    Rename(2, "M");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{2, 0, 1, 3}));
    Rename(0, "P");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{2, 1, 3, 0}));
    Rename(3, "O");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{2, 1, 3, 0}));
    End(TRUE);
    EXPECT_EQ(TxnEntries(*deferred), TxnEntries(*immediate));
}

// A committed change moves a record in an immediate index only when the index's keys or conditions
// read a changed field: the name picker keeps its entries for a change of count, and a picker of one
// count takes a record whose count comes to it.
TEST_F(TransactionTest, AnImmediateIndexFollowsOnlyTheFieldsItReads)
{
    CIndexItemList byCount;
    AddCountKey(byCount, TRUE);
    CIndexConditionList countOne(FALSE);
    CIntFieldType one;
    one.m_nFieldId = kIndexedCount;
    one.SetNumber(1);
    one.AppendEqualCondition(countOne.m_conditions);
    CRecordIndex* counted = MakeIndex(data.reg, byCount, CIndexConditionList(TRUE), CRecordIndex::kPicker);
    CRecordIndex* ones = MakeIndex(data.reg, byCount, countOne, CRecordIndex::kPicker);
    Fill(3);
    counted->RebuildFrom(nullptr, nullptr);
    ones->RebuildFrom(nullptr, nullptr);
    BeginTableTransaction(data.table, 0);
    CRecord* pCopy = data.reg.BeginUpdate(2);
    pCopy->SetFieldNumber(kIndexedCount, 0);
    data.reg.CommitUpdate(pCopy);
    pCopy = data.reg.BeginUpdate(0);
    pCopy->SetFieldNumber(kIndexedCount, 1);
    data.reg.CommitUpdate(pCopy);
    Rename(1, "Z");
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(TxnEntries(*counted), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(TxnEntries(*ones), (std::vector<int>{0, 1}));
    End(TRUE);
}

TEST_F(TransactionTest, ManyChangesRebuildTheDeferredIndexes)
{
    static int rebuilds;
    CRegister::SetDeferredIndexRebuilder([](CRegister& reg) {
        ++rebuilds;
        std::vector<CRecordIndex*> indexes{static_cast<CRecordIndex*>(reg.GetIndex(0))};
        CWaitCursorHolder wait;
        RebuildIndexes(indexes, nullptr, 0, wait);
    });
    Fill(200);
    for (const int changes : {20, 21}) {
        rebuilds = 0;
        BeginTableTransaction(data.table, 0);
        for (int r = 0; r < changes; ++r)
            Rename(r, "Z" + Name(changes) + Name(r));
        End(TRUE);
        EXPECT_EQ(rebuilds, changes > 20 ? 1 : 0) << changes;
        EXPECT_EQ(deferred->GetAt(199), changes - 1) << changes;
        EXPECT_EQ(deferred->GetCount(), 200);
    }
    InstallRecordIndexes();
}

TEST_F(TransactionTest, PreUpdateObjectsBeyondTheCacheLimitArePagedOut)
{
    Fill(6);
    data.reg.GetRecord(4)->m_backReferences.Add(MakeBackReference(0, 0, 1));
    data.reg.GetRecord(4)->m_nBackReferenceCount = 1;
    data.reg.SetCacheLimit(2);
    for (const BOOL commit : {FALSE, TRUE}) {
        BeginTableTransaction(data.table, 0);
        for (int r = 0; r < 6; ++r)
            Rename(r, commit ? "C" + Name(r) : "R" + Name(r));
        EXPECT_EQ(data.reg.GetKeptPreUpdateCount(), 2);
        ASSERT_EQ(data.reg.GetPagedPreUpdateCount(), 4);
        const CString path = host.m_paging.GetPath();
        ASSERT_TRUE(FileExists(path));
        // The first entry is the first object beyond the limit.
        EXPECT_EQ(ReadPagedRecord(*host.GetPagingFile(), 0, data.reg)->m_nRecordNumber, 2);
        End(commit);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(NameOf(r), commit ? "C" + Name(r) : Name(r)) << r;
        EXPECT_EQ(data.reg.GetRecord(4)->m_nBackReferenceCount, 1u);
        EXPECT_EQ(data.reg.GetRecord(4)->m_backReferences.GetSize(), 1);
        EXPECT_EQ(FileExists(path), !commit);
    }
}

// Eighteen changes of a register of 400 records keep the deferred indexes record by record; with a
// cache of 4 the committed copies are packed as the transaction goes, and each unpacked copy gets the
// start values the deferred index orders it by back from its pre-update object, kept or paged.
TEST_F(TransactionTest, ChangesPackedDuringTheTransactionLeaveTheDeferredIndexInOrder)
{
    constexpr int kRecords = 400;
    constexpr int kCacheLimit = 4;
    // Two binary searches of 400 entries, and the copy.
    constexpr int kSearchReads = 2 * 9 + 1;
    Fill(kRecords);
    data.reg.SetCacheLimit(kCacheLimit);
    std::vector<int> changed;
    for (int i = 0; i < 18; ++i)
        changed.push_back((i * 37 + 5) % kRecords);
    auto checkIndexes = [&](const char* what, int count) {
        const std::vector<int> entries = TxnEntries(*deferred);
        EXPECT_EQ(entries, TxnEntries(*immediate)) << what;
        ASSERT_EQ(int(entries.size()), count) << what;
        for (size_t p = 1; p < entries.size(); ++p)
            ASSERT_LE(NameOf(entries[p - 1]), NameOf(entries[p])) << what << " at " << p;
    };

    for (const BOOL commit : {FALSE, TRUE}) {
        BeginTableTransaction(data.table, 0);
        for (int i = 0; i < 18; ++i) {
            Rename(changed[size_t(i)], "Z" + Name(i));
            // Each commit trims to the cache first; the immediate index's search then reads a few more.
            EXPECT_LE(data.reg.GetLoadedCount(), kCacheLimit + kSearchReads) << i;
        }
        // A second change of a record packed since its first, and the deletion of another.
        Rename(changed[0], "A");
        EXPECT_EQ(data.reg.RemoveRecordByNumber(changed[1], CRegister::kNoRecord), 1);
        EXPECT_GT(data.reg.GetPagedPreUpdateCount(), 0);
        End(commit);
        checkIndexes(commit ? "committed" : "rolled back", kRecords - 1);
        EXPECT_EQ(NameOf(changed[0]), commit ? "A" : Name(changed[0]));
        EXPECT_EQ(NameOf(changed[2]), commit ? "Z" + Name(2) : Name(changed[2]));
        // The deleted record stays deleted either way; it comes back for what follows.
        data.Add(changed[1], Name(changed[1]), changed[1]);
        data.reg.UpdateIndexes(changed[1], CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
    }

    // Changed again from the committed state, many of whose records were packed as changed.
    BeginTableTransaction(data.table, 0);
    for (const int r : changed)
        Rename(r, Name(r));
    End(TRUE);
    checkIndexes("changed back", kRecords);
}

// An update left open while other changes commit (each of which trims the cache, packing the open
// copy's cluster) keeps the edits made to it afterwards.
TEST_F(TransactionTest, OpenUpdateEditedAfterOtherCommitsKeepsItsEdits)
{
    Fill(40);
    data.reg.SetCacheLimit(1);
    BeginTableTransaction(data.table, 0);
    CRecord* pOpen = data.reg.BeginUpdate(0);
    for (int r = 1; r < 10; ++r)
        Rename(r, "Z" + Name(r));
    pOpen->SetFieldText(kIndexedName, "Late");
    data.reg.CommitUpdate(pOpen);
    End(TRUE);
    data.reg.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(data.reg.GetLoadedCount(), 0);
    EXPECT_EQ(NameOf(0), "Late");
    EXPECT_EQ(NameOf(9), "Z" + Name(9));
}

TEST_F(TransactionTest, PagedEntryHoldsHeaderBackReferencesAndValues)
{
    Fill(1);
    CRecord* pRecord = data.reg.GetRecord(0);
    pRecord->m_backReferences.Add(MakeBackReference(7, 0, 1));
    pRecord->m_nBackReferenceCount = 1;
    pRecord->m_wAttributes = 0x8001;
    CMemFile file;
    file.Write("pad", 3);
    DWORD offset = 0;
    ASSERT_TRUE(WritePagedRecord(file, *pRecord, data.reg, offset));
    EXPECT_EQ(offset, 3u);
    const BYTE* p = file.GetData() + offset;
    const DWORD words[] = {0, 1, 4, DWORD(file.GetLength()) - offset - kPagedHeaderSize - 4, 0x8001};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DWORD(p[4 * i] | p[4 * i + 1] << 8 | p[4 * i + 2] << 16 | p[4 * i + 3] << 24), words[i])
            << i;
    auto pBack = ReadPagedRecord(file, offset, data.reg);
    EXPECT_EQ(pBack->GetFieldText(kIndexedName, 0), "N000");
    EXPECT_EQ(pBack->m_backReferences[0], MakeBackReference(7, 0, 1));
    EXPECT_EQ(pBack->m_wAttributes, 0x8001);

    // Sizes that do not fit: B no multiple of 4, P past the end.
    for (const int field : {8, 12}) {
        CMemFile bad;
        bad.Write(file.GetData() + offset, UINT(file.GetLength() - offset));
        BYTE broken = field == 8 ? 3 : 0xFF;
        bad.Seek(field, CFile::begin);
        bad.Write(&broken, 1);
        EXPECT_THROW(ReadPagedRecord(bad, 0, data.reg), CFileException) << field;
    }
}

TEST_F(TransactionTest, FailedPagingWriteKeepsTheObjectInMemory)
{
    CTxnFullFile full;
    host.m_pFile = &full;
    Fill(4);
    data.reg.SetCacheLimit(1);
    BeginTableTransaction(data.table, 0);
    for (int r = 0; r < 4; ++r)
        Rename(r, "X" + Name(r));
    EXPECT_EQ(data.reg.GetKeptPreUpdateCount(), 4);
    EXPECT_EQ(data.reg.GetPagedPreUpdateCount(), 0);
    // Every failed write is handed on; the host tells the user once.
    EXPECT_EQ(host.m_pagingFailures.size(), 3u);
    EXPECT_NE(host.m_pagingFailures[0].Find("Disk full"), -1) << host.m_pagingFailures[0];
    End(FALSE);
    EXPECT_EQ(NameOf(3), "N003");
    EXPECT_TRUE(host.m_strUnsound.IsEmpty());
}

// A roll-back reads every paged object back. A commit reads those of records whose links changed (their
// back-references move) and, for a few changes, the start values its deferred indexes search by; renaming
// every record, it rebuilds them and reads none.
// A roll-back that cannot read them puts back none of the changed records, but still ends: the added
// records go, the numbers and tags are those of the start, the register leaves the transaction, and
// the host hears that the records are half-done.
TEST_F(TransactionTest, UnreadablePagedEntryEndsTheRollBackAsUnsound)
{
    Fill(4);
    data.reg.SetCacheLimit(1);
    BeginTableTransaction(data.table, 0);
    for (int r = 0; r < 4; ++r)
        Rename(r, "X" + Name(r));
    const int added = AddNew("New");
    data.reg.SetTag(0, TRUE);
    CFile* pFile = host.GetPagingFile();
    pFile->SetLength(pFile->GetLength() - 1);
    EXPECT_THROW(End(FALSE), CFileException);
    EXPECT_FALSE(data.reg.IsInTransaction());
    EXPECT_EQ(data.reg.m_changed.GetCount(), 0);
    EXPECT_EQ(NameOf(3), "XN003");
    EXPECT_FALSE(data.reg.m_allocated.Contains(added));
    EXPECT_FALSE(data.reg.m_tagged.Contains(0));
    EXPECT_NE(host.m_strUnsound.Find(pFile->GetFilePath()), -1) << host.m_strUnsound;
}

// A commit of a few changes searches its deferred indexes by the start values, which a record packed
// since its change reads back from the paging file. Stopped there, it cannot be undone: the register
// leaves the transaction, its hook the update, and the host hears that the records are half-done.
TEST_F(TransactionTest, UnreadablePagedEntryStopsTheCommitAsUnsound)
{
    Fill(40);
    data.reg.SetCacheLimit(1);
    BeginTableTransaction(data.table, 0);
    for (int r = 0; r < 4; ++r)
        Rename(r, "X" + Name(r));
    data.reg.ReleaseLoadedClusters(TRUE);
    host.GetPagingFile()->SetLength(0);
    EXPECT_THROW(End(TRUE), CFileException);
    EXPECT_FALSE(data.reg.IsInTransaction());
    EXPECT_FALSE(data.reg.GetHook()->IsInUpdate());
    EXPECT_EQ(data.reg.m_changed.GetCount(), 0);
    EXPECT_FALSE(host.m_strUnsound.IsEmpty());
}

TEST_F(TransactionTest, CommitRenamingEveryRecordReadsNoPagedEntry)
{
    constexpr int kCount = 30;
    Fill(kCount);
    data.reg.SetCacheLimit(1);
    BeginTableTransaction(data.table, 0);
    std::vector<int> expected;
    for (int r = kCount - 1; r >= 0; --r) {
        Rename(r, (r % 2 ? "A" : "Z") + Name(r));
        if (r % 2) expected.insert(expected.begin(), r);
    }
    for (int r = 0; r < kCount; r += 2)
        expected.push_back(r);
    EXPECT_GT(data.reg.GetPagedPreUpdateCount(), 0);
    host.GetPagingFile()->SetLength(0);
    End(TRUE);
    EXPECT_EQ(data.reg.m_changed.GetCount(), 0);
    EXPECT_EQ(TxnEntries(*deferred), expected);
    EXPECT_EQ(TxnEntries(*immediate), expected);
    EXPECT_EQ(NameOf(2), "ZN002");
}

TEST_F(TransactionTest, RecordDeletedInsideATransactionStaysDeleted)
{
    Fill(3);
    data.reg.SetTag(1, TRUE);
    for (const BOOL commit : {FALSE, TRUE}) {
        BeginTableTransaction(data.table, 0);
        Rename(1, "X");
        const int r = AddNew("New");
        // The deferred indexes know record 1 by its values at the start of the transaction.
        data.reg.UpdateIndexes(1, CRegister::kRemoveFromIndexes, CRegister::kDeferredIndexes,
                               CFieldType::kSecondValueSet);
        for (const int gone : {1, r}) {
            data.reg.UpdateIndexes(gone, CRegister::kRemoveFromIndexes, CRegister::kImmediateIndexes, 0);
            data.reg.ForgetTransactionRecord(gone);
            delete data.reg.PlaceRecord(CRegister::kTakeOutRecord, gone, nullptr);
            data.reg.m_allocated.Remove(gone);
            data.reg.m_tagged.Remove(gone);
        }
        End(commit);
        EXPECT_FALSE(data.reg.HasRecord(1)) << commit;
        EXPECT_FALSE(data.reg.m_tagged.Contains(1)) << commit;
        EXPECT_EQ(data.reg.m_allocated.GetCount(), 2) << commit;
        EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{0, 2})) << commit;
        EXPECT_EQ(TxnEntries(*deferred), (std::vector<int>{0, 2})) << commit;
        data.Add(1, Name(1), 1);
        data.reg.UpdateIndexes(1, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
    }
}

TEST_F(TransactionTest, NumbersFreedLastAreHandedOutNextAndWrapAround)
{
    CRecord* pOpen[3];
    for (auto& p : pOpen)
        p = data.reg.CreateRecord(nullptr, nullptr, 0, nullptr);
    data.reg.DiscardNewRecord(pOpen[1]);
    CRecord* pAgain = data.reg.CreateRecord(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(pAgain->m_nRecordNumber, 1);

    // The last number, tagged although free, then the lowest free one.
    data.reg.m_allocated.Add(CRecordSet::kMaxRecordNumber);
    data.reg.m_allocated.Remove(CRecordSet::kMaxRecordNumber);
    data.reg.m_tagged.Add(CRecordSet::kMaxRecordNumber);
    CRecord* pLast = data.reg.CreateRecord(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(pLast->m_nRecordNumber, CRecordSet::kMaxRecordNumber);
    EXPECT_FALSE(data.reg.m_tagged.Contains(CRecordSet::kMaxRecordNumber));
    EXPECT_EQ(data.reg.CreateRecord(nullptr, nullptr, 0, nullptr)->m_nRecordNumber, 3);
    EXPECT_EQ(data.reg.m_openNew.GetCount(), 5u);
    EXPECT_EQ(deferred->GetCount() + immediate->GetCount(), 0);
}

TEST_F(TransactionTest, NoFreeNumberGivesNoRecordAndAReason)
{
    for (int r = 0; r <= CRecordSet::kMaxRecordNumber; ++r)
        data.reg.m_allocated.Add(r);
    CString reason;
    EXPECT_EQ(data.reg.CreateRecord(nullptr, nullptr, 0, &reason), nullptr);
    EXPECT_NE(reason.Find("cavies"), -1) << LPCTSTR(reason);
}

TEST_F(TransactionTest, DuplicateCarriesValuesButNoLinksOrStartValues)
{
    Fill(1);
    CRecord* pTemplate = data.reg.GetRecord(0);
    pTemplate->m_backReferences.Add(MakeBackReference(5, 0, 1));
    pTemplate->m_nBackReferenceCount = 1;
    pTemplate->m_secondValues.CloneFrom(pTemplate->m_values);
    CRecord* pCopy = data.reg.CreateRecord(pTemplate, nullptr, 0, nullptr);
    EXPECT_EQ(pCopy->m_nRecordNumber, 1);
    EXPECT_EQ(pCopy->GetFieldText(kIndexedName, 0), "N000");
    EXPECT_EQ(pCopy->m_backReferences.GetSize(), 0);
    EXPECT_EQ(pCopy->m_nBackReferenceCount, 0u);
    EXPECT_EQ(pCopy->m_secondValues.GetSize(), 0);
    EXPECT_EQ(data.reg.GetRecord(1), pCopy);
}

TEST_F(TransactionTest, CommittedNewRecordJoinsImmediateIndexesDiscardedLeavesNoTrace)
{
    Fill(2);
    data.reg.SetTag(0, TRUE);
    for (const BOOL accepted : {FALSE, TRUE}) {
        BeginTableTransaction(data.table, 0);
        CRecord* pRecord = data.reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        pRecord->SetFieldText(kIndexedName, "A");
        data.reg.FinishNewRecord(pRecord, accepted);
        EXPECT_EQ(data.reg.m_bModified, accepted);
        EXPECT_EQ(host.m_nCommitted, accepted ? 1 : 0);
        EXPECT_EQ(TxnEntries(*immediate), accepted ? (std::vector<int>{2, 0, 1}) : (std::vector<int>{0, 1}));
        End(accepted);
        EXPECT_EQ(data.reg.m_allocated.GetCount(), accepted ? 3 : 2);
        EXPECT_EQ(TxnEntries(*deferred), accepted ? (std::vector<int>{2, 0, 1}) : (std::vector<int>{0, 1}));
        EXPECT_TRUE(data.reg.m_tagged.Contains(0));
        EXPECT_EQ(data.reg.m_openNew.GetCount(), 0u);
    }
}

TEST_F(TransactionTest, RolledBackChangesLeaveTheStoredRegisterAsCommitted)
{
    InstallRecordIndexes();
    BeginTableTransaction(data.table, 0);
    for (int r = 0; r < 5; ++r)
        AddNew(Name(4 - r));
    End(TRUE);
    const std::string committed = Stored([&](CArchive& ar) { data.reg.Serialize(ar); });

    data.reg.SetCacheLimit(2);
    BeginTableTransaction(data.table, 0);
    for (int r = 0; r < 5; ++r)
        Rename(r, "Z");
    AddNew("New");
    data.reg.SetTag(2, TRUE);
    End(FALSE);
    EXPECT_EQ(Stored([&](CArchive& ar) { data.reg.Serialize(ar); }), committed);

    CIndexedRegister read;
    Loaded(committed, [&](CArchive& ar) {
        ar.m_bNewFormat = TRUE;
        read.reg.Serialize(ar);
    });
    EXPECT_EQ(Stored([&](CArchive& ar) { read.reg.Serialize(ar); }), committed);
}

TEST_F(TransactionTest, UpdateShowsTheCopyAndACancelPutsTheRecordBack)
{
    Fill(2);
    BeginTableTransaction(data.table, 0);
    CRecord* pCopy = data.reg.BeginUpdate(1);
    EXPECT_EQ(data.reg.GetRecord(1), pCopy);
    EXPECT_TRUE(pCopy->IsTracking());
    pCopy->SetFieldText(kIndexedName, "A");
    data.reg.FinishUpdate(pCopy, FALSE);
    EXPECT_EQ(NameOf(1), "N001");
    EXPECT_EQ(data.reg.m_openUpdate.GetCount(), 0u);
    EXPECT_FALSE(data.reg.m_bModified);

    pCopy = data.reg.BeginUpdate(1);
    pCopy->SetFieldText(kIndexedName, "A");
    data.reg.FinishUpdate(pCopy, TRUE);
    EXPECT_FALSE(pCopy->IsTracking());
    EXPECT_TRUE(data.reg.m_bModified);
    EXPECT_EQ(host.m_nCommitted, 1);
    EXPECT_EQ(TxnEntries(*immediate), (std::vector<int>{1, 0}));
    EXPECT_EQ(TxnEntries(*deferred), (std::vector<int>{0, 1}));
    EXPECT_EQ(data.reg.BeginUpdate(7), nullptr);
    End(TRUE);
    EXPECT_EQ(TxnEntries(*deferred), (std::vector<int>{1, 0}));
}

TEST_F(TransactionTest, AddedIndexIsBuiltAndMarkedUnlessTheFlagsSayNot)
{
    Fill(3);
    CIndexItemList keys;
    AddCountKey(keys, FALSE);
    for (const int flags : {3, 0}) {
        auto* pIndex = new CRecordIndex("#9", "Count", &data.reg, keys, CIndexConditionList(TRUE),
                                        CRecordIndex::kOrdinary, nullptr, TRUE, 0);
        const int position = data.reg.AddIndex(pIndex, flags);
        EXPECT_EQ(data.reg.GetIndex(position), pIndex);
        EXPECT_EQ(TxnEntries(*pIndex), flags ? std::vector<int>{} : (std::vector<int>{2, 1, 0})) << flags;
        EXPECT_EQ(host.m_nModified, flags ? 0 : 1) << flags;
        EXPECT_EQ(data.reg.m_bIndexSetChanged, !flags) << flags;
    }
}

} // namespace
