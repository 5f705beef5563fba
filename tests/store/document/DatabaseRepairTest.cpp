#include "store/document/DatabaseRepair.h"

#include "persist/FileFormatException.h"
#include "persist/UserPrompts.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/document/DatabaseDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/persist/RecordingUi.h"
#include "tests/store/document/StubIndex.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kDocRepairName = 2;
constexpr int kDocRepairParent = 27;
constexpr int kDocRepairParentLinkId = 1;
constexpr int kDocRepairHistory = 463;

// The hook of the test type fails its final adjustment while asked to, as a failing rebuild would.
class CDocRepairHook : public CRegisterHook
{
public:
    using CRegisterHook::CRegisterHook;
    void FinalAdjust() override
    {
        if (s_bFail) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, 10);
    }
    static bool s_bFail;
};
bool CDocRepairHook::s_bFail = false;

class CDocRepairRecord : public CRecord
{
    DECLARE_DYNCREATE(CDocRepairRecord)
public:
    CRecord* Clone() const override { return nullptr; }
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override
    {
        return new CDocRepairHook(pRegister);
    }
};
IMPLEMENT_DYNCREATE(CDocRepairRecord, CRecord)

// Cavies must have a name and a parent of their own type (empty for none); they keep a History.
const CRecordSchema& DocRepairSchema()
{
    static const std::unique_ptr<CRecordSchema> schema = [] {
        auto made = std::make_unique<CRecordSchema>();
        made->AddTextField(kDocRepairName, kFieldRequired, "Name\nName\nName\nNm\n20", "");
        made->AddLinkField(kDocRepairParent, kFieldRequired, "Parent\nParent\nParent\nPa\n20", 0,
                           kDocRepairParentLinkId, "parent", 0, 0);
        made->AddTextField(kDocRepairHistory, 0, "History\nHistory\nHistory\nHist\n40", "");
        made->SetNameFormat("No. <RecordID>");
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CDocRepairRecord);
        return made;
    }();
    return *schema;
}

// A database document, whose file header makes the registers document's part readable again.
class CDocRepairDocument : public CDatabaseDocument
{
public:
    CDocRepairDocument() { m_register.Attach(GetRegisterTable(), DocRepairSchema()); }
    // Record r named, with its parent (itself for none, which the link cannot hold).
    CRecord* Put(int r, LPCTSTR name, int parent)
    {
        CRecord* pRecord = m_register.CreateRecordObject();
        if (*name) pRecord->SetFieldText(kDocRepairName, name);
        if (parent != r) pRecord->SetFieldLink(kDocRepairParent, parent);
        pRecord->SetFieldText(kDocRepairHistory, "created");
        m_register.m_allocated.Add(r);
        m_register.PlaceRecord(CRegister::kAddRecord, r, pRecord);
        UpdateBackReferences(*pRecord, kAddBackReference);
        return pRecord;
    }
    // Records 0 to count - 1: record 0 the child of record 1, every other one the child of record 0;
    // named by `names` as far as it goes, else "C".
    void Fill(int count, const std::vector<const char*>& names = {})
    {
        for (int r = 0; r < count; ++r)
            Put(r, size_t(r) < names.size() ? names[size_t(r)] : "C", r == 0 ? 1 : 0);
        // Record 1 was not there yet to take record 0's back-reference.
        if (count > 1) UpdateBackReferences(*m_register.GetRecord(0), kAddBackReference);
    }
    CRegister m_register;
};

// Records the questions and notes and answers every question alike; records the log shown.
class DatabaseRepairTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_questions.clear();
        s_notes.clear();
        s_bYes = TRUE;
        SetAskYesNoHook([](LPCTSTR, LPCTSTR text, EAnswer defaultAnswer) {
            s_questions.push_back(text);
            s_defaults.push_back(defaultAnswer);
            return s_bYes;
        });
        SetShowInfoHook([](LPCTSTR text) { s_notes.push_back(text); });
        m_previousViewer = SetRepairLogViewer([this](const CStringArray& lines, LPCTSTR title, UINT kind) {
            m_logTitle = title;
            m_nLogKind = kind;
            for (INT_PTR i = 0; i < lines.GetSize(); ++i)
                m_log.push_back(std::string(lines[i]));
        });
    }
    void TearDown() override
    {
        SetAskYesNoHook(nullptr);
        SetShowInfoHook(nullptr);
        SetRepairLogViewer(m_previousViewer);
        CDocRepairHook::s_bFail = false;
    }

    static std::vector<std::string> s_questions;
    // The button each question started on.
    static inline std::vector<EAnswer> s_defaults;
    static std::vector<std::string> s_notes;
    static BOOL s_bYes;
    CRecordingUi m_ui;
    CDocRepairDocument m_doc;
    CRepairLogViewer m_previousViewer;
    std::string m_logTitle;
    UINT m_nLogKind = 0;
    std::vector<std::string> m_log;
};
std::vector<std::string> DatabaseRepairTest::s_questions;
std::vector<std::string> DatabaseRepairTest::s_notes;
BOOL DatabaseRepairTest::s_bYes = TRUE;

TEST_F(DatabaseRepairTest, ARequestedRepairOfAHealthyDatabaseFindsNothing)
{
    m_doc.Fill(3);
    EXPECT_TRUE(m_doc.CheckAndRepair(TRUE));
    ASSERT_EQ(s_questions.size(), 1u);
    EXPECT_EQ(s_questions[0].find("This operation will attempt to detect and fix data errors"), 0u);
    EXPECT_EQ(s_notes, std::vector<std::string>{"No errors found. Indexes rebuilt."});
    EXPECT_TRUE(m_log.empty());
    ASSERT_EQ(m_ui.m_progress.size(), 1u);
    const CProgressRecord& progress = *m_ui.m_progress[0];
    EXPECT_EQ(progress.m_message, "Repairing Database...");
    EXPECT_EQ(progress.m_nIconId, 103u);
    EXPECT_EQ(progress.m_nFlags, 92u);
    EXPECT_EQ(progress.m_pictures.size(), 1u) << "the busy picture";
    EXPECT_TRUE(progress.m_bPreparedBeforeShow);
    EXPECT_EQ(progress.m_titles,
              (std::vector<std::string>{"Checking for damaged records...", "Checking references...",
                                        "Relinking...", "Rebuilding indexes...", "Final adjustments..."}));
    // Three records in each of the first three passes and one unit for the last: the bar ends full.
    EXPECT_EQ(progress.m_ranges.back(), (std::pair<LONGLONG, LONGLONG>(10, 10)));
    EXPECT_TRUE(progress.m_bClosed);
    EXPECT_EQ(m_doc.GetUpdateLockCount(), 0);
    EXPECT_TRUE(m_doc.m_register.m_allocated.Contains(2));
}

TEST_F(DatabaseRepairTest, AnEmptyDatabaseRunsEveryPhaseAndFindsNothing)
{
    EXPECT_TRUE(m_doc.CheckAndRepair(TRUE));
    EXPECT_EQ(s_notes, std::vector<std::string>{"No errors found. Indexes rebuilt."});
    ASSERT_EQ(m_ui.m_progress.size(), 1u);
    EXPECT_EQ(m_ui.m_progress[0]->m_titles.size(), 5u);
    // The last phase's one unit for the register.
    EXPECT_EQ(m_ui.m_progress[0]->m_ranges.back(), (std::pair<LONGLONG, LONGLONG>(1, 1)));
}

TEST_F(DatabaseRepairTest, CancellingStopsAfterTheRegisterAtWorkAndShowsWhatWasFound)
{
    m_doc.Fill(3);
    m_doc.m_register.m_tagged.Add(9);
    m_doc.m_register.m_allocated.Add(100);
    m_ui.m_nCancelAfterPumps = 0;
    EXPECT_FALSE(m_doc.CheckAndRepair(TRUE));
    // The first phase ran over the register whole; nothing after it.
    EXPECT_EQ(m_log, std::vector<std::string>{"ECavies register: missing cluster for record 100 - removed"});
    EXPECT_TRUE(m_doc.m_register.m_tagged.Contains(9));
    EXPECT_TRUE(s_notes.empty());
    EXPECT_EQ(m_ui.m_progress[0]->m_titles.size(), 1u);
    EXPECT_EQ(m_doc.GetUpdateLockCount(), 0);
}

TEST_F(DatabaseRepairTest, OnlyLargeDatabasesGetTheLongTimeQuestion)
{
    struct Case
    {
        int records;
        BOOL requested;
        size_t questions;
    };
    for (const Case& k :
         {Case{1000, TRUE, 1}, Case{1001, TRUE, 2}, Case{1000, FALSE, 0}, Case{1001, FALSE, 1}}) {
        CDocRepairDocument doc;
        doc.Fill(k.records);
        s_questions.clear();
        s_defaults.clear();
        EXPECT_TRUE(doc.CheckAndRepair(k.requested)) << k.records;
        EXPECT_EQ(s_questions.size(), k.questions) << k.records << " " << k.requested;
        // The repair the breeder asks for starts each question on No; the automatic check's own
        // question on Yes.
        EXPECT_EQ(s_defaults, std::vector<EAnswer>(k.questions, k.requested ? EAnswer::no : EAnswer::yes));
        if (k.questions == 2) {
            EXPECT_EQ(s_questions[1].find("This operation could take a long time."), 0u);
        }
    }
}

TEST_F(DatabaseRepairTest, DecliningLeavesTheDatabaseOpenAndUnchanged)
{
    m_doc.Fill(1001);
    m_doc.m_register.m_tagged.Add(5000);
    s_bYes = FALSE;
    for (const BOOL requested : {TRUE, FALSE}) {
        s_notes.clear();
        EXPECT_FALSE(m_doc.CheckAndRepair(requested));
        EXPECT_FALSE(m_doc.IsModified());
        EXPECT_TRUE(m_ui.m_progress.empty());
        EXPECT_TRUE(m_doc.m_register.m_tagged.Contains(5000));
        // The automatic check says that the repair can run later; the requested one says nothing.
        EXPECT_EQ(s_notes.size(), requested ? 0u : 1u);
    }
    EXPECT_NE(s_notes[0].find("Repair Database"), std::string::npos);
}

TEST_F(DatabaseRepairTest, TheLogIsShownOnlyForARequestedRepair)
{
    for (const BOOL requested : {TRUE, FALSE}) {
        CDocRepairDocument doc;
        doc.Fill(2);
        doc.m_register.m_tagged.Add(7);
        m_log.clear();
        EXPECT_TRUE(doc.CheckAndRepair(requested));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(doc.m_register.m_tagged.Contains(7));
        if (requested) {
            EXPECT_EQ(m_log, std::vector<std::string>{"ECavies: 1 invalid tag(s) seen; fixed"});
            EXPECT_EQ(m_logTitle, "Database Repair Log");
            EXPECT_EQ(m_nLogKind, 20u);
        } else {
            EXPECT_TRUE(m_log.empty());
        }
    }
}

TEST_F(DatabaseRepairTest, APassStillFindingProblemsStopsAfterTenRunsAndSaysSo)
{
    // Each run of the reference pass removes the last of the chain, whose removal empties the
    // required parent link of the one before it.
    // Made from the end, so that each parent is there to take its child's back-reference.
    for (int r = 12; r >= 0; --r)
        m_doc.Put(r, r == 12 ? "" : "C", r == 12 ? r : r + 1);
    EXPECT_TRUE(m_doc.CheckAndRepair(TRUE));
    ASSERT_FALSE(m_log.empty());
    EXPECT_EQ(m_log.back(), "EThe check was still finding problems after 10 runs of one pass; run Repair "
                            "Database again to continue.");
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(m_doc.m_register.m_allocated.Contains(r), r < 3) << r;

    // The next repair goes on where this one stopped.
    m_log.clear();
    EXPECT_TRUE(m_doc.CheckAndRepair(TRUE));
    EXPECT_EQ(m_doc.m_register.m_allocated.GetCount(), 0);
    ASSERT_FALSE(m_log.empty());
    EXPECT_EQ(m_log.back().find("ECavies: record 0(No. 0) had missing/empty 'Parent' field"), 0u);
}

TEST_F(DatabaseRepairTest, AnErrorEndsTheCheckWithItsMessageAndKeepsTheChanges)
{
    m_doc.Fill(2);
    m_doc.m_register.m_tagged.Add(9);
    CDocRepairHook::s_bFail = true;
    EXPECT_FALSE(m_doc.CheckAndRepair(FALSE));
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_EQ(m_log[0], "ECavies: 1 invalid tag(s) seen; fixed");
    EXPECT_EQ(m_log[1].find("EThe check ended early: Corrupt file"), 0u) << m_log[1];
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetUpdateLockCount(), 0);
    EXPECT_TRUE(m_ui.m_progress.back()->m_bClosed);
}

TEST_F(DatabaseRepairTest, TheIdleCheckFindingLeadsToRepairOrStopsTheCheck)
{
    m_doc.Fill(2);
    m_doc.m_register.m_tagged.Add(9);
    m_doc.OnIndexCheckFinding(CRegisterIndex::kIndexCheckDeclined);
    EXPECT_TRUE(m_doc.IsIndexCheckStopped());
    EXPECT_FALSE(m_doc.IsModified());

    m_doc.OnIndexCheckFinding(CRegisterIndex::kIndexCheckRepairWanted);
    EXPECT_FALSE(m_doc.IsIndexCheckStopped());
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.m_register.m_tagged.Contains(9));
    EXPECT_TRUE(s_questions.empty());
}

// An index that stores whether it was damaged and, read back, tells its register so, as an index whose
// entries fail their tests does.
class CDocRepairIndex : public CStubIndex
{
public:
    explicit CDocRepairIndex(CRegister* pRegister) : CStubIndex("test"), m_pRegister(pRegister) {}
    void Build() override { ++m_nBuilt; }
    BOOL RestartCheck() override { return TRUE; }
    BOOL IdleCheckStep(int&) override { return FALSE; }
    void OnRegisterLoaded() override
    {
        if (m_bDamaged) m_pRegister->m_bRebuildIndexes = TRUE;
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << BYTE(m_bDamaged);
        else
            ar >> m_bDamaged;
    }
    CRegister* m_pRegister;
    BYTE m_bDamaged = 0;
    int m_nBuilt = 0;
};

TEST_F(DatabaseRepairTest, AnIndexFoundDamagedWhileReadingRepairsTheOpenedDatabase)
{
    const CScratchFolder folder;
    const CString path = folder.Path("herd.cav");
    CRegister::SetIndexMaker(
        [](CRegister* pRegister) -> CRegisterIndex* { return new CDocRepairIndex(pRegister); });
    for (const BYTE damaged : {0, 1}) {
        m_doc.Fill(2);
        m_doc.m_register.m_tagged.Add(9);
        auto* pIndex = new CDocRepairIndex(&m_doc.m_register);
        pIndex->m_bDamaged = damaged;
        m_doc.m_register.AddIndex(pIndex);
        ASSERT_TRUE(m_doc.OnSaveDocument(path));

        ASSERT_TRUE(m_doc.OnOpenDocument(path));
        EXPECT_EQ(m_doc.IsModified(), damaged != 0) << int(damaged);
        EXPECT_EQ(m_doc.m_register.m_tagged.Contains(9), damaged == 0) << int(damaged);
        EXPECT_FALSE(m_doc.m_register.m_bRebuildIndexes);
        EXPECT_EQ(static_cast<CDocRepairIndex*>(m_doc.m_register.GetIndex(0))->m_nBuilt, damaged ? 1 : 0);
        // The automatic repair asks nothing of a small database and shows no log.
        EXPECT_TRUE(s_questions.empty());
        EXPECT_TRUE(m_log.empty());
        m_doc.DeleteContents();
    }
    CRegister::SetIndexMaker(nullptr);
}

// The log says what the rebuilding mended, index by index and in the back-references, with the count;
// a database with nothing to mend still gets the all-clear.
TEST_F(DatabaseRepairTest, TheLogNamesTheIndexesAndBackReferencesMendedWithTheirCounts)
{
    const int type = m_doc.m_register.GetTypeIndex();
    const auto entry = [type](int linking) {
        return MakeBackReference(linking, type, kDocRepairParentLinkId);
    };
    struct Case
    {
        const char* what;
        std::vector<int> entries;          // of the index by name, empty for as it is
        std::vector<DWORD> backReferences; // of record 0, empty for as they are
        std::vector<std::string> log;
    };
    // Sorted by name, the index lists records 4, 3, 2, 1, 0; records 1 to 4 link to record 0.
    const std::vector<Case> cases = {
        {"healthy", {}, {}, {}},
        {"swapped", {3, 4, 2, 1, 0}, {}, {"ECavies: index 'By name' had 2 entries out of order; rebuilt"}},
        {"dropped", {4, 3, 1, 0}, {}, {"ECavies: index 'By name' had 1 entry missing; rebuilt"}},
        {"doubled", {4, 3, 3, 2, 1, 0}, {}, {"ECavies: index 'By name' had 1 entry too many; rebuilt"}},
        {"reversed", {0, 1, 2, 3, 4}, {}, {"ECavies: index 'By name' had 4 entries out of order; rebuilt"}},
        {"all three",
         {3, 4, 2, 2, 0, 7},
         {},
         {"ECavies: index 'By name' had 2 entries out of order, 1 entry missing and 2 entries too many; "
          "rebuilt"}},
        {"wrong back-references",
         {},
         {entry(2), 0, entry(9)},
         {"ECavies: 1 record(s) had 4 wrong back-reference entries; relinked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDocRepairDocument doc;
        doc.Fill(5, {"E", "D", "C", "B", "A"});
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kDocRepairName));
        auto* pIndex =
            new CRecordIndex("byname", "By name", &doc.m_register, keys, CIndexConditionList{TRUE},
                             CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
        doc.m_register.AddIndex(pIndex);
        pIndex->Build();
        if (!c.entries.empty()) pIndex->SetEntryOrder(c.entries);
        if (!c.backReferences.empty()) {
            CRecord& mother = *doc.m_register.GetRecord(0);
            mother.m_backReferences.RemoveAll();
            for (const DWORD e : c.backReferences)
                mother.m_backReferences.Add(e);
        }
        m_log.clear();
        s_notes.clear();
        EXPECT_TRUE(doc.CheckAndRepair(TRUE));
        EXPECT_EQ(m_log, c.log);
        EXPECT_EQ(s_notes, c.log.empty() ? std::vector<std::string>{"No errors found. Indexes rebuilt."}
                                         : std::vector<std::string>{});
        std::vector<int> rebuilt;
        for (int p = 0; p < pIndex->GetCount(); ++p)
            rebuilt.push_back(pIndex->GetAt(p));
        EXPECT_EQ(rebuilt, (std::vector<int>{4, 3, 2, 1, 0}));
    }
}

// A record the check removes takes its index entry and the back-references it gave with it: the log
// tells of the removal, not of entries mended.
TEST_F(DatabaseRepairTest, WhatARemovedRecordTookWithItIsNotToldAsMended)
{
    m_doc.Fill(3);
    CIndexItemList keys;
    keys.m_items.Add(CTextFieldType().CreateItem(kDocRepairName));
    auto* pIndex = new CRecordIndex("byname", "By name", &m_doc.m_register, keys, CIndexConditionList{TRUE},
                                    CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
    m_doc.m_register.AddIndex(pIndex);
    pIndex->Build();
    // Record 2, a child of record 0, loses its required name.
    m_doc.m_register.GetRecord(2)->ClearField(kDocRepairName);
    EXPECT_TRUE(m_doc.CheckAndRepair(TRUE));
    EXPECT_EQ(m_log,
              std::vector<std::string>{"ECavies: record 2(No. 2) had missing/empty 'Name' field which may "
                                       "not be missing/empty - record deleted"});
    EXPECT_EQ(pIndex->GetCount(), 2);
}

TEST_F(DatabaseRepairTest, ClearingHistoryAsksAndEmptiesEveryHistoryField)
{
    m_doc.Fill(40);
    s_bYes = FALSE;
    m_doc.ClearHistoryFields();
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.m_register.GetRecord(39)->GetFieldText(kDocRepairHistory, 0), "created");

    s_bYes = TRUE;
    m_doc.ClearHistoryFields();
    EXPECT_TRUE(m_doc.IsModified());
    ASSERT_EQ(m_ui.m_progress.size(), 1u);
    EXPECT_EQ(m_ui.m_progress[0]->m_message, "Clearing History Fields...");
    EXPECT_EQ(m_ui.m_progress[0]->m_nIconId, 103u);
    EXPECT_EQ(m_ui.m_progress[0]->m_pictures.size(), 1u) << "the busy picture";
    for (int r : {0, 39})
        EXPECT_TRUE(m_doc.m_register.GetRecord(r)->IsFieldEmpty(kDocRepairHistory, 0)) << r;
    EXPECT_EQ(m_doc.m_register.GetRecord(1)->GetFieldText(kDocRepairName, 0), "C");
}

} // namespace
