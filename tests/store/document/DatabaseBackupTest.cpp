/*
 * Exercises a backup from end to end on real files: the name derived for the copy, the questions
 * asked beforehand, the copying, and the date noted in the settings. The backup dialog is replaced
 * by a callback that picks the fixture's backup folder and passes on two switches. An unsaved
 * database has to be saved before anything is copied, and a backup that is declined or fails must
 * leave earlier backups as they were.
 */
#include "store/document/DatabaseBackup.h"

#include "persist/UserPrompts.h"
#include "platform/base/File.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "tests/store/document/BackupFixture.h"
#include "tests/store/document/ConfigDocumentFixture.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

class DatabaseBackup : public BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        m_doc.SetPathName(m_strDatabase);
        // The switches are read when the dialog is called, so a test can change them after SetUp
        // and before the backup.
        m_previousDialog = SetBackupDialog([this](CBackupChoice& choice) {
            choice.m_strFolder = m_strBackup;
            choice.m_bLookupDatabases = m_bLookups;
            choice.m_bWarnOverwrite = m_bWarn;
            return TRUE;
        });
    }
    void TearDown() override
    {
        SetBackupDialog(m_previousDialog);
        BackupFixture::TearDown();
    }

    CDatabaseDocument m_doc;
    BOOL m_bLookups = TRUE;
    BOOL m_bWarn = TRUE;
    BackupDialog m_previousDialog;
};

TEST(BackupNames, AreTheFileNameUpToItsFirstFullStop)
{
    CString name;
    ASSERT_TRUE(GetBackupName("/home/b/Herd.2024.cav", name));
    EXPECT_EQ(name, "Herd");
    ASSERT_TRUE(GetBackupName("Herd.cav", name));
    EXPECT_EQ(name, "Herd");
    // A full stop in a folder name does not count, so this path yields no backup name.
    EXPECT_FALSE(GetBackupName("/home/b.d/Herd", name));
    EXPECT_FALSE(GetBackupName("", name));
    // The folder's trailing slash is not doubled.
    EXPECT_EQ(GetBackupPath("/media/backups/", "Herd"), "/media/backups/Herd.bak");
}

TEST_F(DatabaseBackup, CopiesTheDatabaseAndTheLookupsKeepingTheirTimesAndNotesTheDate)
{
    // Setting the source 50 hours back makes a copy stamped with the current time fail the
    // comparison below.
    std::filesystem::last_write_time(m_folder / "data/Herd.2024.cav",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(50));
    CScriptedQuestions questions({});
    ASSERT_TRUE(BackupDatabase(m_doc, nullptr));
    EXPECT_TRUE(questions.m_questions.empty()); // nothing unsaved: no save question
    EXPECT_EQ(m_folder.Names(), Names({"backup", "data", "lookup", "restore"}));
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/Herd.bak")), "herd bytes");
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/vuvizuzivi.bak")), "breeds bytes");
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/cavytitles.bak")), "titles bytes");
    EXPECT_EQ(std::filesystem::last_write_time(m_folder / "backup/Herd.bak"),
              std::filesystem::last_write_time(m_folder / "data/Herd.2024.cav"));
    EXPECT_EQ(Messages().back(), "Backup completed");
    CPartialDate today;
    today.SetToday();
    // The date is packed as year, month and day in decimal: 5 March 2024 gives 20240305.
    EXPECT_EQ(static_cast<CDatabaseSettings*>(m_doc.GetSettings())->m_nDateLastBackup,
              DWORD(today.m_nYear * 10000 + today.m_nMonth * 100 + today.m_nDay));
}

TEST_F(DatabaseBackup, WithoutTheLookupsCopiesOneFile)
{
    m_bLookups = FALSE;
    ASSERT_TRUE(BackupDatabase(m_doc, nullptr));
    EXPECT_EQ(m_folder.Names(), Names({"backup", "data", "lookup", "restore"}));
    std::vector<std::string> backups;
    // Listing the whole folder also catches a file left under an unexpected name, which a check
    // for the lookup copies alone would miss.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "backup"))
        backups.push_back(entry.path().filename().string());
    EXPECT_EQ(backups, Names({"Herd.bak"}));
}

TEST_F(DatabaseBackup, DecliningTheOverwriteOrTheSaveLeavesEveryFileAsItWas)
{
    m_folder.Write("backup/Herd.bak", "old herd");
    m_folder.Write("backup/cavytitles.bak", "old titles");
    {
        CScriptedQuestions questions({kAnswerNo});
        EXPECT_FALSE(BackupDatabase(m_doc, nullptr));
        // Two earlier backups are in the way, yet a single question covers them both.
        EXPECT_EQ(questions.m_questions.size(), 1u);
    }
    m_doc.SetModifiedFlag(TRUE);
    {
        CScriptedQuestions questions({kAnswerNo});
        EXPECT_FALSE(BackupDatabase(m_doc, nullptr));
        // The save question comes before the overwrite question, so a No here ends the backup with
        // one question asked.
        ASSERT_EQ(questions.m_questions.size(), 1u);
        EXPECT_EQ(questions.m_questions[0],
                  "You need to save the database first.\n\nDo you want to continue?");
    }
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/Herd.bak")), "old herd");
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/cavytitles.bak")), "old titles");
    // This lookup had no earlier backup, so its absence shows that copying never began.
    EXPECT_FALSE(PathExists(m_folder.Path("backup/vuvizuzivi.bak")));
    for (const std::string& message : Messages())
        EXPECT_NE(message, "Backup completed");
}

TEST_F(DatabaseBackup, UnsavedChangesAreSavedFirstWhenTheUserAgrees)
{
    m_bLookups = FALSE;
    m_doc.SetModifiedFlag(TRUE);
    // One Yes is enough: the backup folder is empty, so no overwrite question follows the one
    // about saving.
    CScriptedQuestions questions({kAnswerYes});
    ASSERT_TRUE(BackupDatabase(m_doc, nullptr));
    EXPECT_FALSE(m_doc.IsModified());
    // The save replaces the placeholder contents with a real database, and the backup must match
    // that newer file, which proves the order of the two steps.
    EXPECT_NE(ReadBytes(m_strDatabase), "herd bytes");
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/Herd.bak")), ReadBytes(m_strDatabase));
}

TEST_F(DatabaseBackup, AFailedWriteLeavesThePreviousBackupWhole)
{
    // Without the warning no question can stop the backup before it reaches the write that is made
    // to fail.
    m_bWarn = FALSE;
    m_bLookups = FALSE;
    m_folder.Write("backup/Herd.bak", "old herd");
    {
        const CFileFaultScope fault(CFileFault::write, 1);
        EXPECT_FALSE(BackupDatabase(m_doc, nullptr));
    }
    EXPECT_EQ(ReadBytes(m_folder.Path("backup/Herd.bak")), "old herd");
    std::vector<std::string> backups;
    // The old backup must be the sole file, with no partly written copy beside it.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "backup"))
        backups.push_back(entry.path().filename().string());
    EXPECT_EQ(backups, Names({"Herd.bak"}));
    // The date stays at 0 because a backup that failed must not be noted as done.
    EXPECT_EQ(static_cast<CDatabaseSettings*>(m_doc.GetSettings())->m_nDateLastBackup, 0u);
}

TEST_F(DatabaseBackup, ANameWithoutAFullStopIsRefused)
{
    // The document is pointed at a file that exists, so the refusal comes from the name and not
    // from a missing file.
    m_doc.SetPathName(m_folder.Write("data/Herd", "herd"));
    EXPECT_FALSE(BackupDatabase(m_doc, nullptr));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Filename " + m_folder.Path("data/Herd").Str() + " not in expected format.");
}

} // namespace
