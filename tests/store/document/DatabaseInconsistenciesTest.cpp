/*
 * Runs CDatabaseDocument::DetectInconsistencies from the choice of checks to its outcome, with
 * every dialog on the way replaced by a hook. A test sets the replies beforehand (m_answer and
 * m_bOk for the chooser, s_bYes for the question), makes the call, and then compares what the
 * hooks captured with the check bits left in the document's settings. The checks come from a
 * register hook that the test record class creates; it notes the bits it was run with in static
 * members. Those statics outlive a single test, so SetUp has to reset them.
 */
#include "store/document/DatabaseInconsistencies.h"

#include "persist/UserPrompts.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseRepair.h"
#include "store/document/DocSettings.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One bit stands for one check, so choosing both gives 0x1 | 0x40 = 0x41, and the tests compare
// whole masks.
constexpr DWORD kSexCheck = 0x1;
constexpr DWORD kGapCheck = 0x40;

// Offers two checks, the second unavailable, and reports one finding per chosen check.
class CCheckingHook : public CRegisterHook
{
public:
    using CRegisterHook::CRegisterHook;
    void GetCheckTitle(CDWordArray& checkBits, CStringArray& titles) override
    {
        // Bits and titles run in parallel: the title at a position belongs to the bit at the same
        // position, so each pair is added together.
        checkBits.Add(kSexCheck);
        titles.Add("Parent links with inconsistent sex");
        checkBits.Add(kGapCheck);
        titles.Add("Invalid generation gaps");
    }
    DWORD GetDisabledChecks() const override { return kGapCheck; }
    int RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log) override
    {
        // Kept in a static because the hook is created through CreateRegisterHook and the tests
        // hold no pointer to it. The mask is stored as received, before the base class sees it.
        s_chosen = chosenChecks;
        // The line is added once whenever s_bFinds is set, whichever bits were chosen.
        if (s_bFinds) log.Add("WRecord 3 is its own mother");
        return CRegisterHook::RunCheck(progress, chosenChecks, log);
    }
    static DWORD s_chosen;
    static bool s_bFinds;
};
DWORD CCheckingHook::s_chosen = 0;
bool CCheckingHook::s_bFinds = false;

class CCheckedRecord : public CRecord
{
    DECLARE_DYNCREATE(CCheckedRecord)
public:
    CRecord* Clone() const override { return nullptr; }
    // This is how the checks reach a document: CheckedSchema names this class as its record class,
    // and a register attached to that schema gets its hook here.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override
    {
        return new CCheckingHook(pRegister);
    }
};
IMPLEMENT_DYNCREATE(CCheckedRecord, CRecord)

const CRecordSchema& CheckedSchema()
{
    static const std::unique_ptr<CRecordSchema> schema = [] {
        auto made = std::make_unique<CRecordSchema>();
        made->AddTextField(2, 0, "Name\nName\nName\nNm\n20", "");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_strTypeName = "cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CCheckedRecord);
        return made;
    }();
    return *schema;
}

class CCheckedDocument : public CDatabaseDocument
{
public:
    explicit CCheckedDocument(int records)
    {
        m_register.Attach(GetRegisterTable(), CheckedSchema());
        // Numbers are only marked as allocated and no record object is placed, so a document of
        // 1001 records costs little and still has the count that the size question quotes.
        for (int r = 0; r < records; ++r)
            m_register.m_allocated.Add(r);
    }
    CRegister m_register;
};

class DatabaseInconsistenciesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_questions.clear();
        s_notes.clear();
        s_bYes = TRUE;
        CCheckingHook::s_chosen = 0;
        CCheckingHook::s_bFinds = false;
        // The two prompt hooks capture nothing and so write to static members; the viewer and the
        // chooser below capture this and write to the fixture.
        SetAskYesNoHook([](LPCTSTR, LPCTSTR text, EAnswer defaultAnswer) {
            s_questions.push_back(text);
            s_defaults.push_back(defaultAnswer);
            return s_bYes;
        });
        SetShowInfoHook([](LPCTSTR text) { s_notes.push_back(text); });
        m_previousViewer = SetRepairLogViewer([this](const CStringArray& lines, LPCTSTR title, UINT) {
            m_logTitle = title;
            m_nLogLines = int(lines.GetSize());
        });
        m_previousChooser = SetInconsistencyCheckChooser(
            [this](const CDWordArray& bits, const CStringArray& titles, DWORD disabled, DWORD& chosen) {
                m_nOffered = int(bits.GetSize());
                m_disabled = disabled;
                // The last argument works both ways: it arrives holding the stored choice and
                // leaves holding the test's answer. The answer is written even when m_bOk is
                // FALSE, which lets a test prove that a cancelled choice is ignored.
                m_shown = chosen;
                chosen = m_answer;
                return m_bOk;
            });
    }
    // The viewer and chooser lambdas hold a pointer to this fixture, so they must be replaced by
    // the previous ones before it is destroyed.
    void TearDown() override
    {
        SetAskYesNoHook(nullptr);
        SetShowInfoHook(nullptr);
        SetRepairLogViewer(m_previousViewer);
        SetInconsistencyCheckChooser(m_previousChooser);
    }

    static std::vector<std::string> s_questions;
    // The button each question started on.
    static inline std::vector<EAnswer> s_defaults;
    static std::vector<std::string> s_notes;
    static BOOL s_bYes;
    CRecordingUi m_ui;
    CRepairLogViewer m_previousViewer;
    CInconsistencyCheckChooser m_previousChooser;
    BOOL m_bOk = TRUE;
    DWORD m_answer = 0;
    int m_nOffered = 0;
    DWORD m_disabled = 0;
    DWORD m_shown = 0;
    std::string m_logTitle;
    int m_nLogLines = 0;
};
std::vector<std::string> DatabaseInconsistenciesTest::s_questions;
std::vector<std::string> DatabaseInconsistenciesTest::s_notes;
BOOL DatabaseInconsistenciesTest::s_bYes = TRUE;

TEST_F(DatabaseInconsistenciesTest, AnUnavailableCheckIsShownDisabledAndItsStoredBitKept)
{
    CCheckedDocument doc(3);
    doc.GetSettings()->m_nInconsistencyChecks = kSexCheck | kGapCheck;
    m_answer = kSexCheck | kGapCheck;
    doc.DetectInconsistencies();
    EXPECT_EQ(m_nOffered, 2);
    EXPECT_EQ(m_disabled, kGapCheck);
    EXPECT_EQ(m_shown, kSexCheck | kGapCheck);
    EXPECT_EQ(doc.GetSettings()->m_nInconsistencyChecks, kSexCheck | kGapCheck);
    // The unavailable check is not masked out on the way: the hook receives 0x41, the same value
    // that is stored.
    EXPECT_EQ(CCheckingHook::s_chosen, kSexCheck | kGapCheck);
    EXPECT_TRUE(s_questions.empty());
    EXPECT_EQ(s_notes, std::vector<std::string>{"No database inconsistencies were found."});
    EXPECT_EQ(m_nLogLines, 0);
}

TEST_F(DatabaseInconsistenciesTest, OnlyALargerDatabaseThanAThousandRecordsAsksFirst)
{
    m_answer = kSexCheck;
    {
        // Exactly 1000 records is still below the question; 1001 is the first count to ask.
        CCheckedDocument doc(1000);
        doc.DetectInconsistencies();
        EXPECT_TRUE(s_questions.empty());
        EXPECT_EQ(doc.GetSettings()->m_nInconsistencyChecks, kSexCheck);
    }
    s_bYes = FALSE;
    // The first document's run left its all-clear note and its chosen bits behind. Without this
    // reset the expectations for the declined run would see them.
    s_notes.clear();
    CCheckingHook::s_chosen = 0;
    CCheckedDocument doc(1001);
    doc.DetectInconsistencies();
    ASSERT_EQ(s_questions.size(), 1u);
    EXPECT_NE(s_questions[0].find("quite large (1001 records total)"), std::string::npos) << s_questions[0];
    EXPECT_EQ(s_defaults.back(), EAnswer::no);
    // The chooser had already answered 0x1, so a 0 here shows that the choice is stored only after
    // the question is answered with Yes.
    EXPECT_EQ(doc.GetSettings()->m_nInconsistencyChecks, 0u) << "No leaves the choice as it was";
    EXPECT_EQ(CCheckingHook::s_chosen, 0u);
    EXPECT_TRUE(s_notes.empty());
}

TEST_F(DatabaseInconsistenciesTest, NoChoiceOrCancelEndsSilently)
{
    for (BOOL ok : {TRUE, FALSE}) {
        CCheckedDocument doc(3);
        doc.GetSettings()->m_nInconsistencyChecks = kSexCheck;
        m_bOk = ok;
        // The first round confirms with nothing chosen, the second cancels with 0x40 chosen.
        // Neither 0 nor 0x40 may replace the stored 0x1.
        m_answer = ok ? 0 : kGapCheck;
        doc.DetectInconsistencies();
        EXPECT_EQ(doc.GetSettings()->m_nInconsistencyChecks, kSexCheck);
        EXPECT_EQ(CCheckingHook::s_chosen, 0u);
        EXPECT_TRUE(s_notes.empty());
        EXPECT_EQ(m_nLogLines, 0);
    }
}

TEST_F(DatabaseInconsistenciesTest, FindingsGoToTheCheckLog)
{
    CCheckedDocument doc(3);
    CCheckingHook::s_bFinds = true;
    m_answer = kSexCheck;
    doc.DetectInconsistencies();
    EXPECT_EQ(m_logTitle, "Database Inconsistencies");
    EXPECT_EQ(m_nLogLines, 1);
    // Log and note exclude each other: a run with findings shows the log and no all-clear.
    EXPECT_TRUE(s_notes.empty());
}

TEST_F(DatabaseInconsistenciesTest, ADatabaseWhoseTypesOfferNoCheckAsksNothing)
{
    // A plain document without the test register, so no hook offers a check. The count stays 0
    // whether the chooser is skipped or given an empty list.
    CDatabaseDocument doc;
    m_answer = kSexCheck;
    doc.DetectInconsistencies();
    EXPECT_EQ(m_nOffered, 0);
    EXPECT_TRUE(s_notes.empty());
}

} // namespace
