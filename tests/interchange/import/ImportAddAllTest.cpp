// Add All and Add Range: the large import question sized by memory, the records a range reads past or
// stops at, a failed record stopping the run, Cancel heard between records, and the summary.

#include "interchange/import/ImportAddAll.h"

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportPass.h"
#include "persist/UserPrompts.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

TEST(ImportAddAll, TheLargeImportLimitFollowsTheMemory)
{
    const std::pair<int, int> cases[] = {{4096, 250000}, {512, 250000}, {511, 100000}, {256, 100000},
                                         {255, 50000},   {128, 50000},  {127, 10000},  {1, 10000}};
    for (const auto& [memory, limit] : cases)
        EXPECT_EQ(LargeImportLimit(memory), limit) << memory << " MB";
    EXPECT_GT(PhysicalMemoryMB(), 0);
}

TEST(ImportAddAll, TheQuestionNamesTheLimitAndHalfOfItAndNoStops)
{
    CScriptedImportQuestions questions;
    questions.m_answers = {kAnswerNo};
    EXPECT_FALSE(ConfirmAddAll(TRUE, FALSE, 256));
    ASSERT_EQ(questions.m_asked.size(), 1u);
    EXPECT_NE(questions.m_asked[0].find("say 100000 or more"), std::string::npos) << questions.m_asked[0];
    EXPECT_NE(questions.m_asked[0].find("you should import the data in chunks of, say, 50000 records"),
              std::string::npos);
    questions.m_answers = {kAnswerYes};
    EXPECT_TRUE(ConfirmAddAll(TRUE, FALSE, 512));
    EXPECT_NE(questions.m_asked[1].find("say 250000 or more"), std::string::npos);

    // Where the records left are known, the question names how many, and fewer than the limit are no
    // large import.
    questions.m_answers = {kAnswerNo};
    EXPECT_FALSE(ConfirmAddAll(TRUE, FALSE, 1, 10000));
    ASSERT_EQ(questions.m_asked.size(), 3u);
    EXPECT_NE(questions.m_asked[2].find("|There are 10000 import records left to import.\n\nIf you are about "
                                        "to import a large number of records - say 10000 or more"),
              std::string::npos)
        << questions.m_asked[2];
    EXPECT_TRUE(ConfirmAddAll(TRUE, FALSE, 1, 9999));
    EXPECT_TRUE(ConfirmAddAll(TRUE, FALSE, 4096, 2));

    // Not asked in automatic mode, for an importer that does not warn, or without a memory figure.
    EXPECT_TRUE(ConfirmAddAll(TRUE, TRUE, 256));
    EXPECT_TRUE(ConfirmAddAll(FALSE, FALSE, 256));
    EXPECT_TRUE(ConfirmAddAll(TRUE, FALSE, 0));
    EXPECT_EQ(questions.m_asked.size(), 3u);
}

TEST(ImportAddAll, TheSummaryCountsOneRecordApart)
{
    EXPECT_EQ(ImportSummaryText(1), "1 import record processed");
    EXPECT_EQ(ImportSummaryText(0), "0 import records processed");
    EXPECT_EQ(ImportSummaryText(3), "3 import records processed");
}

// Contacts S1 to Sn; a record given a forename alone cannot be imported (its surname is required).
CPreparedRecord Contact(int n)
{
    return {{0, kHerdContactSurname, "S" + std::to_string(n)}};
}

// An importer whose pass runs one command; Cancel pressed at the given pump (0: never).
class CCommandImporter : public CStandInImporter
{
public:
    CCommandImporter(CImportDatabase& db, int records) : CStandInImporter(db.Document(), kHerdContacts)
    {
        for (int n = 1; n <= records; ++n)
            m_records.push_back(Contact(n));
    }
    void RunPass(CImportPass& pass) override
    {
        m_pPass = &pass;
        m_command(pass);
        m_nEndedAt = pass.GetRecordNumber();
        m_bEnded = pass.IsEnded();
        if (!pass.IsEnded()) pass.EndImport(FALSE);
    }
    void PumpMessages() override
    {
        if (++m_nPumps == m_nCancelAtPump) m_pPass->EndImport(FALSE);
    }

    std::function<void(CImportPass&)> m_command;
    CImportPass* m_pPass = nullptr;
    int m_nPumps = 0;
    int m_nCancelAtPump = 0;
    int m_nEndedAt = 0;
    BOOL m_bEnded = FALSE;
};

struct RangeCase
{
    const char* name;
    int start;
    int end;
    std::vector<int> imported;
    BOOL endsCompleted;
};

TEST(ImportAddAll, ARangeReadsPastTheRecordsBeforeItAndEndsThePassAfterIt)
{
    const RangeCase cases[] = {
        {"from 5 to the end", 5, 0, {5, 6, 7}, TRUE},
        {"from 1 to 3", 1, 3, {1, 2, 3}, TRUE},
        {"from 2 to 2", 2, 2, {2}, TRUE},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        CScriptedImportQuestions questions;
        CCommandImporter importer(db, 7);
        importer.m_command = [&](CImportPass& pass) { RunAddRangeCommand(pass, c.start, c.end, TRUE); };
        EXPECT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
        for (int n = 1; n <= 7; ++n) {
            const bool wanted = std::find(c.imported.begin(), c.imported.end(), n) != c.imported.end();
            EXPECT_EQ(db.Find(db.Contacts(), kHerdContactSurname, ("S" + std::to_string(n)).c_str()) >= 0,
                      wanted)
                << "S" << n;
        }
        ASSERT_FALSE(questions.m_notices.empty());
        const std::string count = std::to_string(c.imported.size());
        EXPECT_EQ(questions.m_notices[0],
                  "ImportSummaryMsg: " + count +
                      (c.imported.size() == 1 ? " import record processed" : " import records processed"));
    }
}

// The final counts add up to the import records read, each skipped one counted by why: Skip, a record
// before the range, a record that gave no value; and the rest of the file after the range or Skip All.
TEST(ImportAddAll, TheFinalCountsAccountForEverySkippedRecord)
{
    const struct
    {
        const char* name;
        std::function<void(CImportPass&)> command;
        const char* summary;
    } cases[] = {
        {"Skip, then a range",
         [](CImportPass& pass) {
             pass.Skip();
             RunAddRangeCommand(pass, 3, 5, FALSE);
         },
         "FinalImportStats: 5 import record(s): 0 record(s) were updated, 2 record(s) were added; 3 import "
         "record(s) were skipped (1 by the user, 1 before the chosen range, 1 without a value that could be "
         "read); the rest of the file, from import record 6 on, was skipped"},
        {"Skip All", [](CImportPass& pass) { pass.SkipAll(); },
         "FinalImportStats: The import changed nothing in the database.\n\n"
         "0 import record(s): 0 record(s) were updated, 0 record(s) were added; the rest of the file, from "
         "import record 1 on, was skipped"},
    };
    for (const auto& c : cases) {
        CImportDatabase db;
        CScriptedImportQuestions questions;
        CCommandImporter importer(db, 7);
        importer.m_records[3].clear();
        importer.m_command = c.command;
        RunImport(importer);
        EXPECT_EQ(questions.m_notices, std::vector<std::string>{c.summary}) << c.name;
    }
}

// A reader that tells of a surname stored in other letters with every record it reads.
class CLettersImporter : public CCommandImporter
{
public:
    using CCommandImporter::CCommandImporter;
    BOOL ReadNextRecord(BOOL& error) override
    {
        if (!CCommandImporter::ReadNextRecord(error)) return FALSE;
        CImportFileText file;
        file.m_text = "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0";
        NoteLettersNotKept("Surname", file, "Zhora");
        return TRUE;
    }
};

// A value whose record was skipped, by Skip or with the rest, is listed as skipped, never as stored.
TEST(ImportAddAll, TheValuesOfSkippedRecordsAreNeverCalledStored)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CLettersImporter importer(db, 4);
    importer.m_command = [](CImportPass& pass) {
        pass.Skip();
        pass.Skip();
        ASSERT_TRUE(pass.ImportCurrentRecord());
        pass.MoveToNext();
        pass.SkipAll();
    };
    RunImport(importer);
    ASSERT_EQ(questions.m_notices.size(), 1u);
    const std::string zhora = "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0";
    EXPECT_NE(questions.m_notices[0].find(
                  "stand-in taking the place of any that have neither:\n  record 3 '" + zhora +
                  "' stored as 'Zhora'\n\n3 values of Surname held letters the "
                  "program cannot keep, and were not stored, as their import "
                  "records or their links were not:\n  record 1 '" +
                  zhora + "' skipped\n  record 2 '" + zhora + "' skipped\n  record 4 '" + zhora +
                  "' skipped"),
              std::string::npos)
        << questions.m_notices[0];
}

TEST(ImportAddAll, AFailedRecordStopsAddAllAndStaysShown)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CCommandImporter importer(db, 0);
    importer.m_records = {Contact(1), Contact(2), {{0, kHerdContactForename, "Zed"}}, Contact(4)};
    importer.m_command = [&](CImportPass& pass) {
        RunAddAllCommand(pass, FALSE, TRUE);
        EXPECT_TRUE(pass.HasCurrentRecord());
        EXPECT_EQ(db.Find(db.Contacts(), kHerdContactSurname, "S2") >= 0, true);
        EXPECT_LT(db.Find(db.Contacts(), kHerdContactSurname, "S4"), 0);
    };
    RunImport(importer);
    EXPECT_FALSE(importer.m_bEnded);
    EXPECT_EQ(importer.m_nEndedAt, 3);
    ASSERT_FALSE(questions.m_notices.empty());
    EXPECT_EQ(questions.m_notices[0], "ImportSummaryMsg: 2 import records processed");
    EXPECT_EQ(questions.m_warnings.size(), 1u);
}

// Yes to the large import question holds for the rest of the run: Add All pressed again after a record
// that stayed does not ask again. No asks again at the next press.
TEST(ImportAddAll, YesToTheLargeImportQuestionHoldsForTheRun)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_answers = {kAnswerNo, kAnswerYes};
    CCommandImporter importer(db, 0);
    importer.m_records = {Contact(1), {{0, kHerdContactForename, "Zed"}}, Contact(3)};
    importer.m_command = [](CImportPass& pass) {
        for (int press = 0; press < 2; ++press)
            RunAddAllCommand(pass, TRUE, TRUE);
        EXPECT_EQ(pass.GetRecordNumber(), 2);
        pass.Skip();
        RunAddAllCommand(pass, TRUE, TRUE);
    };
    RunImport(importer);
    EXPECT_TRUE(importer.m_bEnded);
    EXPECT_EQ(questions.m_asked.size(), 2u);
    EXPECT_GE(db.Find(db.Contacts(), kHerdContactSurname, "S3"), 0);
}

TEST(ImportAddAll, OneRecordLeftIsCountedAloneAndNoSummaryWhenNotWanted)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CCommandImporter importer(db, 1);
    importer.m_command = [](CImportPass& pass) { RunAddAllCommand(pass, TRUE, TRUE); };
    questions.m_answers = {kAnswerYes};
    EXPECT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    EXPECT_TRUE(importer.m_bEnded);
    ASSERT_FALSE(questions.m_notices.empty());
    EXPECT_EQ(questions.m_notices[0], "ImportSummaryMsg: 1 import record processed");

    CImportDatabase quiet;
    CScriptedImportQuestions none;
    CCommandImporter silent(quiet, 2);
    silent.m_command = [](CImportPass& pass) { RunAddAllCommand(pass, FALSE, FALSE); };
    EXPECT_EQ(RunImport(silent).m_nOutcome, kImportCommitted);
    for (const std::string& notice : none.m_notices)
        EXPECT_EQ(notice.find("ImportSummaryMsg"), std::string::npos);
}

TEST(ImportAddAll, CancelDuringAddAllIsHeardAtTheNextRecordAndLeavesTheDatabaseAsItWas)
{
    CImportDatabase db;
    const std::vector<char> before = db.SavedBytes();
    CScriptedImportQuestions questions;
    CCommandImporter importer(db, 100000);
    importer.m_nCancelAtPump = 4;
    importer.m_command = [](CImportPass& pass) { RunAddAllCommand(pass, FALSE, TRUE); };
    EXPECT_EQ(RunImport(importer).m_nOutcome, kImportRolledBack);
    EXPECT_EQ(importer.m_nPumps, 4);
    EXPECT_EQ(importer.m_nEndedAt, 4);
    EXPECT_TRUE(db.SavedBytes() == before);
}

} // namespace
