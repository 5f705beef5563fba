/*
 * Runs bulk field changes over a small register and checks the records, the questions, the summary
 * and the progress windows they leave behind. Fill places the rows as records and builds the
 * uniqueness index, Run walks the allocated records with one change object, and Text reads the
 * outcome back. What the user would be asked or told goes through process-wide hooks into the
 * fixture's log, while CRecordingUi keeps the progress windows and messages. Fill has to come
 * before Run, and a test that wants a No must put it in the log's answers before running.
 */
#include "persist/UserPrompts.h"
#include "store/indexes/BulkFieldChange.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <string>
#include <vector>

namespace {

// Records are unique by name and line together; the colour is required, the notes are free.
constexpr int kName = 2;
constexpr int kLine = 3;
constexpr int kColour = 4;
constexpr int kNotes = 376;

// Declared ahead because the two depend on each other: the record's constructor needs the schema,
// and the schema names the record's runtime class.
const CRecordSchema& BulkSchema();

class CBulkRecord : public CRecord
{
    DECLARE_DYNCREATE(CBulkRecord)
public:
    CBulkRecord()
    {
        m_pSchema = &BulkSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CBulkRecord, CRecord)

const CRecordSchema& BulkSchema()
{
    // Built on first use and kept for the life of the process, so records and registers of
    // different tests share one schema object and can hold references to it. A test must not alter
    // it.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kName, kFieldUniqueKey, "Name\nName\nName\nName\n20", "");
        made->AddTextField(kLine, kFieldUniqueKey, "Line\nLine\nLine\nLine\n20", "");
        made->AddTextField(kColour, kFieldRequired, "Colour\nColour\nColour\nColour\n20", "");
        made->AddTextField(kNotes, 0, "Notes\nNotes\nNotes\nNotes\n20", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9C;
        made->m_nRecordVersion = 1;
        // The runtime class lets MFC create a CBulkRecord from its default constructor, which is
        // why that constructor sets up the schema and the value arrays by itself.
        made->m_pRecordClass = RUNTIME_CLASS(CBulkRecord);
        return made;
    }();
    return *schema;
}

// What the user was asked and told; questions are answered from the list, then Yes.
struct CPromptLog
{
    std::vector<std::string> questions;
    std::vector<BOOL> answers;
    std::vector<std::string> infos;
    // The first text of a pair is the prompt's name, such as "ChangeCaseSummaryMsg", the second is
    // the sentence shown.
    std::vector<std::pair<std::string, std::string>> summaries;
};
// The hooks capture nothing and reach the log of the running fixture through this pointer. It
// serves one fixture at a time and is null between them.
CPromptLog* t_pLog = nullptr;

class BulkFieldChangeTest : public ::testing::Test
{
protected:
    BulkFieldChangeTest()
    {
        reg.Attach(table, BulkSchema());
        // Set before the hooks are installed, since each of them writes through it without a
        // check.
        t_pLog = &log;
        SetAskYesNoHook([](LPCTSTR, LPCTSTR text, EAnswer) {
            t_pLog->questions.push_back(text);
            // With no answer left the reply is Yes, so a run goes on past the refused record
            // unless the test has queued a FALSE.
            if (t_pLog->answers.empty()) return TRUE;
            const BOOL answer = t_pLog->answers.front();
            t_pLog->answers.erase(t_pLog->answers.begin());
            return answer;
        });
        SetShowInfoHook([](LPCTSTR text) { t_pLog->infos.push_back(text); });
        SetShowPromptedInfoHook(
            [](LPCTSTR prompt, LPCTSTR text) { t_pLog->summaries.emplace_back(prompt, text); });
    }
    ~BulkFieldChangeTest() override
    {
        // The hooks come out before the pointer is cleared, as a hook called afterwards would go
        // through null.
        SetAskYesNoHook(nullptr);
        SetShowInfoHook(nullptr);
        SetShowPromptedInfoHook(nullptr);
        t_pLog = nullptr;
    }

    // Records 0, 1, ... with the texts of each row (null: no value), and the uniqueness index.
    void Fill(std::vector<std::vector<LPCTSTR>> rows)
    {
        // The order of the texts in a row: name, line, colour, notes. Each row must have all four
        // entries, because the loop below reads four without checking the size.
        const int fields[] = {kName, kLine, kColour, kNotes};
        for (int r = 0; r < int(rows.size()); ++r) {
            CRecord* record = reg.CreateRecordObject();
            // A null entry skips the call and leaves the field without a value. That differs from
            // a text of blanks, which is stored as it stands.
            for (int i = 0; i < 4; ++i)
                if (rows[size_t(r)][size_t(i)]) record->SetFieldText(fields[i], rows[size_t(r)][size_t(i)]);
            // Row 0 becomes record 0, row 1 record 1 and so on. Numbering starts at 0 on each
            // call, so a register that is filled a second time has to be emptied first. The number
            // also has to be in the allocated set, because Run takes its scope from there.
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        // Created once the rows are in place. The modified flag is cleared last, so that a TRUE
        // found later can only come from the run itself.
        CreateUniquenessIndex(reg, CColumnList());
        reg.m_bModified = FALSE;
    }
    CBulkChangeResult Run(CBulkFieldChange& change)
    {
        // The scope is a copy of the allocated set. The iterator is given its address, so the set
        // is declared first and outlives it.
        CRecordSet all;
        all = reg.m_allocated;
        CRecordIterator scope;
        scope.CRecordIteratorSet(&all);
        return RunBulkFieldChange(reg, scope, change);
    }
    // The field's text, or "-" without a value.
    std::string Text(int r, int fieldId)
    {
        CRecord* record = reg.GetRecord(r);
        // The empty check comes first so that "no value" can be told from blanks: a colour of
        // three spaces comes back as three spaces and not as "-".
        if (record->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return "-";
        return std::string(LPCTSTR(record->GetFieldText(fieldId, CFieldType::kCurrentValues)));
    }

    // The register is attached to this table, so the table is declared first and destroyed after
    // it.
    CRegisterTable table;
    CRegister reg;
    CPromptLog log;
    CRecordingUi ui;
};

TEST_F(BulkFieldChangeTest, AnEmptyScopeShowsTheWindowAndReportsNothingChanged)
{
    Fill({});
    CChangeCaseChange change(kNotes, 1);
    const CBulkChangeResult result = Run(change);
    EXPECT_EQ(result.m_nChanged, 0);
    EXPECT_FALSE(result.m_bCancelled);
    // The window is opened, titled and closed even though there is no record to walk, and a
    // summary with a count of 0 still follows.
    ASSERT_EQ(ui.m_progress.size(), 1u);
    EXPECT_EQ(ui.m_progress[0]->m_message, "Changing Case...");
    EXPECT_EQ(ui.m_progress[0]->m_titles.front(), "0 records changed");
    EXPECT_TRUE(ui.m_progress[0]->m_bClosed);
    EXPECT_FALSE(reg.m_bModified);
    ASSERT_EQ(log.summaries.size(), 1u);
    EXPECT_EQ(log.summaries[0],
              std::make_pair(std::string("ChangeCaseSummaryMsg"), std::string("0 records were changed.")));
}

TEST_F(BulkFieldChangeTest, ChangeCaseConvertsTrimsAndAsksBeforeEmptyingARequiredField)
{
    Fill({{"A", "1", "the BLACK cavy", "the BLACK cavy"},
          {"B", "1", "   ", "  "},
          {"C", "1", "Red", nullptr}});
    // Mode 3 gives a capital first letter and lower case after it: "the BLACK cavy" becomes "The
    // black cavy". Two records count: A is converted, and B's two blanks are trimmed to nothing,
    // which empties the field. C has no notes to change.
    CChangeCaseChange notes(kNotes, 3);
    EXPECT_EQ(Run(notes).m_nChanged, 2);
    EXPECT_EQ(Text(0, kNotes), "The black cavy");
    EXPECT_EQ(Text(1, kNotes), "-");
    EXPECT_EQ(log.summaries.back().second, "2 records were changed.");
    EXPECT_EQ(ui.m_progress.back()->m_titles.back(), "2 records changed");

    // The same conversion on the required colour. A changes, B's blanks would trim to nothing and
    // raise the question, and "Red" already has the form asked for, so the count is 1. The unset
    // answer list says Yes, which skips B and carries on.
    CChangeCaseChange colour(kColour, 3);
    EXPECT_EQ(Run(colour).m_nChanged, 1);
    ASSERT_EQ(log.questions.size(), 1u);
    EXPECT_EQ(log.questions[0],
              "Unable to change record 'B' because the Colour field is a non-null field, and this "
              "operation would leave it undefined.\n\nClick Yes if you want to continue the "
              "operation, in which case this record won't be changed.\n\nClick No to cancel the "
              "whole operation.");
    EXPECT_EQ(Text(1, kColour), "   ");
    EXPECT_EQ(Text(0, kColour), "The black cavy");
    EXPECT_EQ(log.summaries.back(),
              std::make_pair(std::string("ChangeCaseSummaryMsg"), std::string("1 record was changed.")));
}

TEST_F(BulkFieldChangeTest, NoOrCancelRollsBackEveryChangeOfTheRun)
{
    Fill({{"A", "1", "red", nullptr}, {"B", "1", " ", nullptr}, {"C", "1", "blue", nullptr}});
    // B's blank colour raises the one question and this No ends the run. Upper case would have
    // made A "RED" and C "BLUE", but both must read as they did before.
    log.answers = {FALSE};
    CChangeCaseChange colour(kColour, 1);
    const CBulkChangeResult result = Run(colour);
    EXPECT_TRUE(result.m_bCancelled);
    EXPECT_EQ(Text(0, kColour), "red");
    EXPECT_EQ(Text(2, kColour), "blue");
    EXPECT_EQ(log.infos, std::vector<std::string>{"Change case operation cancelled."});
    EXPECT_TRUE(log.summaries.empty());

    // The second way to cancel, through the progress window. The queued answer is used up by now
    // and further questions would get Yes, so the cancellation cannot come from a question.
    ui.m_nCancelAfterPumps = 0;
    CTransferFieldChange transfer(kColour, kNotes, FALSE, FALSE);
    EXPECT_TRUE(Run(transfer).m_bCancelled);
    EXPECT_EQ(Text(0, kNotes), "-");
    EXPECT_EQ(log.infos.back(), "Field transfer operation cancelled.");
}

TEST_F(BulkFieldChangeTest, FindReplaceFillsEmptyFieldsOnlyWhenReplacingWithAValue)
{
    Fill({{"A", "1", "red", "set"}, {"B", "1", "red", nullptr}});
    CTextFieldReplace replace;
    replace.m_nFieldId = kNotes;
    // Only B matches, as its notes have no value. Replacing nothing with nothing is not a change,
    // so the count stays 0.
    replace.m_nMatchMode = CFieldReplace::kMatchNotSet;
    replace.m_nReplaceMode = CFieldReplace::kReplaceWithEmpty;
    CFindReplaceChange leave(replace);
    EXPECT_EQ(Run(leave).m_nChanged, 0);
    EXPECT_EQ(Text(1, kNotes), "-");

    replace.m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    replace.m_strOverwriteValue = "filled";
    // A new change object is built after the criteria are altered. Only B matches again and now
    // receives "filled", while A keeps "set".
    CFindReplaceChange fill(replace);
    EXPECT_EQ(Run(fill).m_nChanged, 1);
    EXPECT_EQ(Text(0, kNotes), "set");
    EXPECT_EQ(Text(1, kNotes), "filled");
    EXPECT_EQ(ui.m_progress.back()->m_message, "Finding + Replacing...");
    EXPECT_EQ(log.summaries.back(),
              std::make_pair(std::string("FindReplaceSummaryMsg"), std::string("1 record was changed.")));
}

TEST_F(BulkFieldChangeTest, TransferFieldFollowsItsModeAndCondition)
{
    // One row per case: the two switches, the texts before the run and the texts expected after
    // it. A null text stands for a field without a value.
    struct
    {
        BOOL transfer, onlyIfEmpty;
        LPCTSTR colour, notes;
        LPCTSTR colourAfter, notesAfter;
    } cases[] = {
        // Copying "no matter what" overwrites and keeps the source.
        {FALSE, FALSE, "red", "old", "red", "red"},
        // A filled destination is left, both fields with it.
        {TRUE, TRUE, "red", "old", "red", "old"},
        {TRUE, TRUE, "red", nullptr, "red", "red"},
    };
    for (const auto& c : cases) {
        // Fill numbers from record 0 again and builds another uniqueness index, so the previous
        // case has to be cleared away first.
        reg.DeleteContents();
        Fill({{"A", "1", c.colour, c.notes}});
        CTransferFieldChange change(kColour, kNotes, c.transfer, c.onlyIfEmpty);
        Run(change);
        // The colour is required: a transfer never clears it.
        EXPECT_EQ(Text(0, kColour), c.colourAfter);
        EXPECT_EQ(Text(0, kNotes), c.notesAfter);
    }
}

TEST_F(BulkFieldChangeTest, AnEmptySourceEmptiesTheDestinationAndTransferClearsAFreeSource)
{
    Fill({{"A", "1", "red", nullptr}, {"B", "2", "red", "blue"}});
    // Notes are the source and the name is the destination, with the source to be cleared and no
    // regard to what the name holds.
    CTransferFieldChange toLine(kNotes, kName, TRUE, FALSE);
    // Record A's name would be emptied and its key "-", "1" is unique; B takes "blue".
    EXPECT_EQ(Run(toLine).m_nChanged, 2);
    // A's missing notes empty its name, which counts as a change. The keys end as (none, "1") and
    // ("blue", "2"), so neither record is refused.
    EXPECT_EQ(Text(0, kName), "-");
    EXPECT_EQ(Text(1, kName), "blue");
    // The notes carry no required flag, so here the transfer does clear its source, unlike the
    // colour in the cases above.
    EXPECT_EQ(Text(1, kNotes), "-");
}

TEST_F(BulkFieldChangeTest, TheUniqueCheckMatchesEmptyKeyFieldsOnlyToEmptyOnes)
{
    // A differs from B only in its empty line: no clash. C and D have the same key once C is upper case.
    Fill({{"ann", nullptr, "red", nullptr},
          {"ANN", "X", "red", nullptr},
          {"cy", nullptr, "red", nullptr},
          {"CY", nullptr, "red", nullptr}});
    // Mode 1 is upper case, so "ANN" and "CY" stay as they are and only "ann" and "cy" are
    // candidates. The first becomes ("ANN", none) beside ("ANN", "X") and passes; the second would
    // equal ("CY", none) and is refused, which leaves a count of 1.
    CChangeCaseChange upper(kName, 1);
    const CBulkChangeResult result = Run(upper);
    EXPECT_EQ(result.m_nChanged, 1);
    EXPECT_EQ(Text(0, kName), "ANN");
    EXPECT_EQ(Text(2, kName), "cy");
    ASSERT_EQ(log.questions.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test and the
    // remainder of the message is not pinned down.
    EXPECT_EQ(
        log.questions[0].rfind("Unable to change record 'cy' because this operation would result in the "
                               "record being no longer unique.",
                               0),
        0u);
}

// An error in the middle of the walk (a file that cannot be read) rolls the run back, the record it
// was on included, and the user is told the error's text.
TEST_F(BulkFieldChangeTest, AnErrorDuringTheWalkRollsTheRunBackAndIsReported)
{
    // Makes the real change first and throws on the third call, so record C already holds "C" when
    // the error arrives. The counter lives in the object, so one instance fails once.
    class CFailingChange : public CChangeCaseChange
    {
    public:
        CFailingChange() : CChangeCaseChange(kNotes, 1) {}
        BOOL Apply(CRecord& record) override
        {
            CChangeCaseChange::Apply(record);
            if (++m_nApplied == 3) AfxThrowFileException(CFileException::hardIO, EIO, "/tmp/paging");
            return TRUE;
        }
        int m_nApplied = 0;
    };
    Fill({{"A", "1", "red", "a"}, {"B", "1", "red", "b"}, {"C", "1", "red", "c"}});
    CFailingChange failing;
    const CBulkChangeResult result = Run(failing);
    EXPECT_TRUE(result.m_bFailed);
    // Two records were finished before the error, but a run that was undone reports none.
    EXPECT_EQ(result.m_nChanged, 0);
    EXPECT_FALSE(reg.IsInTransaction());
    EXPECT_EQ(reg.m_openUpdate.GetCount(), 0u);
    // Mode 1 had turned the notes into "A", "B" and "C", so a record that was missed by the
    // rollback would show its capital here.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Text(r, kNotes), std::string(1, char('a' + r))) << r;
    ASSERT_FALSE(ui.m_messages.empty());
    // The last part comes from strerror because its wording belongs to the platform.
    EXPECT_EQ(ui.m_messages.back().m_text,
              "The operation stopped on an error, and its changes were undone.\n\nA hardware I/O error was "
              "reported while accessing /tmp/paging. (" +
                  std::string(std::strerror(EIO)) + ")");
    EXPECT_TRUE(log.summaries.empty());
}

TEST_F(BulkFieldChangeTest, ManyChangedRecordsShowTheIndexUpdateWindow)
{
    // One record above the threshold. The rows all share the name "a" with no line, so a
    // uniqueness check applied to this change of the notes would refuse them and the full count
    // below could not be reached.
    std::vector<std::vector<LPCTSTR>> rows(kBulkIndexWaitThreshold + 1, {"a", nullptr, "red", "x"});
    Fill(rows);
    // The name index would refuse no change of the notes.
    CChangeCaseChange upper(kNotes, 1);
    EXPECT_EQ(Run(upper).m_nChanged, kBulkIndexWaitThreshold + 1);
    // The first window belongs to the walk, the second to the index update that follows it.
    ASSERT_EQ(ui.m_progress.size(), 2u);
    EXPECT_EQ(ui.m_progress[1]->m_message, "Please wait - updating indexes...");
}

// Drawing the window and handling the program's events for every record cost more than the changes;
// the window still ends on the last record and the full count.
TEST_F(BulkFieldChangeTest, TheWindowMovesInStepsOfItsBarAndEndsOnTheLastRecord)
{
    constexpr int kRecords = 2000;
    std::vector<std::vector<LPCTSTR>> rows(kRecords, {"a", nullptr, "red", "x"});
    Fill(rows);
    CChangeCaseChange upper(kNotes, 1);
    EXPECT_EQ(Run(upper).m_nChanged, kRecords);
    const CProgressRecord& window = *ui.m_progress[0];
    // A step of the bar is two records here.
    EXPECT_LE(window.m_nPumps, kRecords / 2);
    EXPECT_LE(window.m_titles.size(), size_t(kRecords / 2 + 1));
    // Both numbers of the last range are 2000, so the bar finishes full although it skipped
    // records on the way.
    EXPECT_EQ(window.m_ranges.back(), (std::pair<LONGLONG, LONGLONG>(kRecords, kRecords)));
    EXPECT_EQ(window.m_titles.back(), "2000 records changed");
}

} // namespace
