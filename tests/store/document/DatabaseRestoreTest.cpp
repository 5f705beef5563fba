/*
 * Runs a database restore, and the read-only test of a backup, on real files in a scratch folder,
 * then checks the bytes, kept versions, questions and messages that are left. The fixture answers
 * both dialogs through installed hooks, so a test puts files under backup, restore and lookup,
 * scripts its yes and no answers in the order the questions come, and makes one call. Lookup
 * databases come first and the main database last, so a lookup that fails stops the restore before
 * the database is touched. Later tests inject failing writes, removals and reads, or kill the
 * restore between two disk changes, to show that the earlier versions survive.
 */
#include "store/document/DatabaseRestore.h"

#include "persist/FileFormatException.h"
#include "persist/PreferenceValues.h"
#include "persist/UserPrompts.h"
#include "platform/base/File.h"
#include "platform/base/Archive.h"
#include "platform/base/FileLock.h"
#include "store/document/BackupScan.h"
#include "store/document/DatabaseDocument.h"
#include "tests/store/document/BackupFixture.h"
#include "tests/store/document/ConfigDocumentFixture.h"
#include "tests/store/document/KilledOperation.h"
#include "resources/resource.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

class BackupFolders : public BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        AddTerm("ext", "cav", 0);
        // The choice is recorded before the folders are filled in, so m_choices holds the caption
        // and flags just as the restore handed them over. Returning TRUE stands for pressing OK.
        m_previousDialog = SetRestoreDialog([this](CRestoreChoice& choice) {
            m_choices.push_back(choice);
            choice.m_strBackupFolder = m_strBackup;
            choice.m_strRestoreFolder = m_folder.Path("restore");
            return TRUE;
        });
        // Leaves chosen alone, so the name that was preselected is the one used. The extra
        // "selected" entry lets a test check the preselection and the offered list in one
        // comparison.
        m_previousSelect = SetSelectBackupDialog([this](const CStringArray& names, CString& chosen) {
            for (const CString& name : names)
                m_offered.push_back(name.Str());
            m_offered.push_back("selected " + chosen.Str());
            return TRUE;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so they have to be out before it is destroyed, or a
        // later restore in the same process would call into a dead object.
        SetRestoreDialog(m_previousDialog);
        SetSelectBackupDialog(m_previousSelect);
        GetTermTable().RemoveKey("ext");
        BackupFixture::TearDown();
    }

    // A database file as the save road writes it; the flags tell one file from another.
    CString WriteDatabase(const std::string& name, DWORD flags = 0)
    {
        // A document of its own writes the file and is gone on return, so the file is closed again
        // when the test goes on to open or replace it.
        CDatabaseDocument doc;
        doc.SetDatabaseFlags(flags);
        const CString path = m_folder.Path(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }
    // A backup, and the database it restores over with its two previous versions; the restore folder's
    // files as they are then.
    CFolderFiles WriteBackupOverTwoVersions()
    {
        // The flags 0x100 and 0x200 make the bytes of backup and target differ, which is how a
        // test tells whether the target was replaced. The two older versions are plain text, since
        // they are moved about and compared but not opened.
        WriteDatabase("backup/Herd.bak", 0x100);
        WriteDatabase("restore/Herd.cav", 0x200);
        m_folder.Write("restore/Herd.ca1", "version 1");
        m_folder.Write("restore/Herd.ca2", "version 2");
        return ReadFolderFiles(m_folder / "restore");
    }
    Names Folder(const char* folder) const
    {
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        // Names that start with a dot are skipped, which hides rotation files as well as locks;
        // tests that care about those compare ReadFolderFiles instead.
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder / folder)) {
            // The lock of a database that is open.
            if (entry.path().filename().string()[0] != '.') names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every file of the folder, the lock of an open database left out, with its bytes.
    std::map<std::string, std::string> FolderBytes(const char* folder) const
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : Folder(folder))
            files[name] = ReadBytes(m_folder.Path(std::string(folder) + "/" + name));
        return files;
    }

    std::vector<CRestoreChoice> m_choices;
    Names m_offered;
    // The hooks that were installed before SetUp, kept so that TearDown can put them back.
    RestoreDialog m_previousDialog;
    SelectBackupDialog m_previousSelect;
};

TEST_F(BackupFolders, SeveralBackupsAreOfferedSortedWithoutRegardToCase)
{
    // The files are empty, so the scan has to decide by name. A second dot, a leading dot, another
    // extension and the two lookup names each keep a file out of the offer, while the case of
    // ".bak" does not matter.
    for (const char* name : {"beta.bak", "Alpha.BAK", "gamma.Bak", "x.y.bak", ".hidden.bak", "notes.txt",
                             "VUVIZUZIVI.bak", "cavytitles.bak"})
        m_folder.Write(std::string("backup/") + name, "");
    // A folder whose name ends in .bak must not be taken for a backup file.
    std::filesystem::create_directory(m_folder / "backup/folder.bak");
    CBackupScan scan;
    ASSERT_TRUE(ScanBackups(m_strBackup, scan));
    EXPECT_EQ(m_offered, Names({"Alpha", "beta", "gamma", "selected Alpha"}));
    EXPECT_EQ(scan.m_strName, "Alpha");
    // Both lookup backups are noted as present although one is written in capitals, and neither
    // appears among the databases offered above.
    EXPECT_EQ(scan.m_lookupPresent, std::vector<bool>({true, true}));
}

TEST_F(BackupFolders, AFolderWithoutADatabaseBackupIsAWarning)
{
    // A lookup backup on its own is not something to restore a database from, and "x.y.bak" does
    // not count either, so this folder is treated as holding no backup.
    m_folder.Write("backup/vuvizuzivi.bak", "");
    m_folder.Write("backup/x.y.bak", "");
    CBackupScan scan;
    EXPECT_FALSE(ScanBackups(m_strBackup, scan));
    EXPECT_FALSE(ScanBackups(m_folder.Path("missing"), scan));
    // An existing folder without a candidate and a folder that is missing give different messages,
    // in the order of the two scans.
    EXPECT_EQ(Messages(), Names({"No backups were found in " + m_strBackup.Str() + ".",
                                 "Could not find any files in " + m_folder.Path("missing").Str() + "."}));
    EXPECT_TRUE(m_offered.empty());
}

TEST_F(BackupFolders, RestoreAsksForEachLookupThenRestoresTheDatabaseAndOpensIt)
{
    std::filesystem::copy_file(WriteDatabase("data/Source.cav").ToUtf8(), (m_folder / "backup/Herd.bak"));
    m_folder.Write("backup/vuvizuzivi.bak", "breeds backup");
    m_folder.Write("backup/cavytitles.bak", "titles backup");
    CDatabaseDocument doc;
    {
        // No to both lookups skips those files but does not cancel: the restore goes on to the
        // database. Nothing is asked about overwriting, because the restore folder holds no
        // Herd.cav yet.
        CScriptedQuestions questions({kAnswerNo, kAnswerNo});
        ASSERT_TRUE(RestoreDatabase(doc, nullptr));
        ASSERT_EQ(questions.m_questions.size(), 2u);
        const std::string breeds =
            "There is a backup of the " + SubstitutedTerms("~breed~").Str() + " database in ";
        const std::string titles =
            "There is a backup of the " + SubstitutedTerms("~animaltitle~").Str() + " database in ";
        // rfind with position 0 matches only at the start of the text, so it works as "starts
        // with". The rest of the question holds the date of the backup file, which differs from
        // run to run.
        EXPECT_EQ(questions.m_questions[0].rfind(breeds + m_strBackup.Str() + ", dated ", 0), 0u);
        EXPECT_EQ(questions.m_questions[1].rfind(titles + m_strBackup.Str() + ", dated ", 0), 0u);
    }
    ASSERT_EQ(m_choices.size(), 1u);
    EXPECT_EQ(m_choices[0].m_strCaption, "Restore Database");
    EXPECT_TRUE(m_choices[0].m_bRestoreToInUse);
    EXPECT_TRUE(m_offered.empty()); // one candidate: no choice offered
    EXPECT_EQ(doc.GetPathName(), m_folder.Path("restore/Herd.cav"));
    // There was no earlier file to keep, so no Herd.ca1 appears beside the restored one.
    EXPECT_EQ(Folder("restore"), Names({"Herd.cav"}));
    EXPECT_EQ(ReadBytes(m_folder.Path("lookup/vuvizuzivi.dat")), "breeds bytes");
    // A declined lookup is left alone entirely: it is not read through, closed or opened.
    EXPECT_TRUE(m_lookupEvents.empty());
}

TEST_F(BackupFolders, ARestoredLookupKeepsTheReplacedFileAsVersionOneAndIsOpenedAgain)
{
    std::filesystem::copy_file(WriteDatabase("data/Source.cav").ToUtf8(), (m_folder / "backup/Herd.bak"));
    m_folder.Write("backup/vuvizuzivi.bak", "breeds backup");
    CDatabaseDocument doc;
    // One answer is enough: a lookup without a backup is not asked about, and the target database
    // is new.
    CScriptedQuestions questions({kAnswerYes});
    ASSERT_TRUE(RestoreDatabase(doc, nullptr));
    EXPECT_EQ(ReadBytes(m_folder.Path("lookup/vuvizuzivi.dat")), "breeds backup");
    EXPECT_EQ(ReadBytes(m_folder.Path("lookup/vuvizuzivi.da1")), "breeds bytes");
    // Read through before anything is replaced.
    EXPECT_EQ(m_lookupEvents, Names({"test 0", "close 0", "open 0"}));
    EXPECT_EQ(ReadBytes(m_folder.Path("lookup/cavytitles.dat")), "titles bytes");
}

TEST_F(BackupFolders, AnExistingTargetIsReplacedOnlyAfterAskingAndKeptAsVersionOne)
{
    // BackupCount is a global that other tests in the process share, so its value is kept here and
    // put back after the restore.
    const int backupCount = BackupCount;
    BackupCount = 0; // a restore keeps version 1 all the same
    const CString backup = WriteDatabase("backup/Herd.bak");
    const std::string restored = ReadBytes(backup);
    // Not a database at all: the file being replaced is kept as bytes and does not have to be
    // readable.
    m_folder.Write("restore/Herd.cav", "old herd");
    CDatabaseDocument doc;
    {
        CScriptedQuestions questions({kAnswerNo});
        // Declining the overwrite ends the restore as a failure, before any version is made.
        EXPECT_FALSE(RestoreDatabase(doc, nullptr));
        ASSERT_EQ(questions.m_questions.size(), 1u);
        EXPECT_EQ(questions.m_questions[0], "There is already a database file Herd.cav in the folder " +
                                                m_folder.Path("restore").Str() +
                                                ".\n\nAre you sure you want to overwrite it?");
        EXPECT_EQ(Folder("restore"), Names({"Herd.cav"}));
    }
    {
        CScriptedQuestions questions({kAnswerYes});
        EXPECT_TRUE(RestoreDatabase(doc, nullptr));
    }
    BackupCount = backupCount;
    // Version 1 exists although BackupCount is 0, so the replaced database can be recovered even
    // where ordinary saves keep no versions.
    EXPECT_EQ(Folder("restore"), Names({"Herd.ca1", "Herd.cav"}));
    EXPECT_EQ(ReadBytes(m_folder.Path("restore/Herd.ca1")), "old herd");
    EXPECT_EQ(ReadBytes(m_folder.Path("restore/Herd.cav")), restored);
    EXPECT_EQ(Messages().back(), "The existing database, " + m_folder.Path("restore/Herd.cav").Str() +
                                     ", has been saved as " + m_folder.Path("restore/Herd.ca1").Str() +
                                     " should you need to recover it.");
}

TEST_F(BackupFolders, RestoringOverTheOpenDatabaseReplacesItWithoutSavingIt)
{
    const std::string restored = ReadBytes(WriteDatabase("backup/Herd.bak", 0x100));
    const CString open = WriteDatabase("restore/Herd.cav");
    const std::string before = ReadBytes(open);
    ASSERT_NE(restored, before);
    CDatabaseDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(open));
    // Opening does not give the document its path here, so the test sets it. Without it the target
    // would not be the path of the open database.
    doc.SetPathName(open);
    doc.SetModifiedFlag(TRUE);
    // The first answer declines the offer about the unsaved changes, the second agrees to
    // overwrite the file.
    CScriptedQuestions questions({kAnswerNo, kAnswerYes});
    ASSERT_TRUE(RestoreDatabase(doc, nullptr));
    ASSERT_EQ(questions.m_questions.size(), 2u);
    EXPECT_EQ(questions.m_questions[0].rfind("Changes have been made to the currently open database, ", 0),
              0u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), open);
    // The kept version has the bytes that were on disk before the restore.
    EXPECT_EQ(ReadBytes(m_folder.Path("restore/Herd.ca1")), before);
    EXPECT_EQ(ReadBytes(open), restored);
    // The open database was written with flags 0, so 0x100 shows that the document was read again
    // from the restored file and does not still hold the old contents.
    EXPECT_EQ(doc.GetDatabaseFlags(), 0x100u);
}

TEST_F(BackupFolders, ADatabaseOpenInAnotherProgramIsNotReplaced)
{
    WriteDatabase("backup/Herd.bak", 0x100);
    const CString open = WriteDatabase("restore/Herd.cav");
    const std::string before = ReadBytes(open);
    // The pipe makes the parent wait until the child has been through its attempt to lock the
    // file; without it the restore could run first and find the file free.
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    const pid_t holder = ::fork();
    // The child holds the lock for as long as it lives and sleeps until it is killed. It must not
    // return from here, or it would carry on running the test suite as a second copy.
    if (holder == 0) {
        CFileLock lock;
        const bool held = lock.Acquire(open) == CFileLock::EResult::acquired;
        (void)!::write(ready[1], "r", 1);
        ::pause();
        ::_exit(held ? 0 : 1);
    }
    char signal = 0;
    // Blocks until the child has written its byte.
    ASSERT_EQ(1, ::read(ready[0], &signal, 1));
    CDatabaseDocument doc;
    {
        // Agreeing to overwrite does not help: the lock held by the other process still makes the
        // restore fail.
        CScriptedQuestions questions({kAnswerYes});
        EXPECT_FALSE(RestoreDatabase(doc, nullptr));
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(ReadBytes(open), before);
    EXPECT_EQ(Folder("restore"), Names({"Herd.cav"}));
    // No Herd.ca1 was made above, so the refusal comes before the existing file is moved; the
    // message names the file and the reason.
    EXPECT_EQ(Messages().back().rfind("Herd.cav is open in another copy of ", 0), 0u);
}

TEST_F(BackupFolders, AFailedCopyLeavesTheTargetAsItWas)
{
    WriteDatabase("backup/Herd.bak");
    m_folder.Write("restore/Herd.cav", "old herd");
    CDatabaseDocument doc;
    CScriptedQuestions questions({kAnswerYes});
    {
        // The first write inside this block fails. The block ends before the checks, so reading
        // the files back runs without the fault.
        const CFileFaultScope fault(CFileFault::write, 1);
        EXPECT_FALSE(RestoreDatabase(doc, nullptr));
    }
    EXPECT_EQ(Folder("restore"), Names({"Herd.cav"}));
    EXPECT_EQ(ReadBytes(m_folder.Path("restore/Herd.cav")), "old herd");
    // The file is kept only once the copy is whole: nothing was kept, so nothing is put back.
    EXPECT_EQ(Messages().back().rfind("Failed to write to file ", 0), 0u) << Messages().back();
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

// A name that cannot be followed to a file is told as what it is, not as a disk that may be full.
TEST_F(BackupFolders, ARestoreOntoALoopOfLinksNamesTheLoop)
{
    WriteDatabase("backup/Herd.bak");
    // The two links point at each other, and following either one fails with ELOOP instead of
    // reaching a file. A relative link target is resolved in the folder of the link, so the bare
    // names are enough.
    std::filesystem::create_symlink("Loop.cav", m_folder / "restore/Herd.cav");
    std::filesystem::create_symlink("Herd.cav", m_folder / "restore/Loop.cav");
    CDatabaseDocument doc;
    CScriptedQuestions questions({kAnswerYes});
    EXPECT_FALSE(RestoreDatabase(doc, nullptr));
    EXPECT_EQ(Folder("restore"), Names({"Herd.cav", "Loop.cav"}));
    // The link is still a link: it was neither replaced by a plain file nor moved away as a
    // version.
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "restore/Herd.cav"));
    const std::string target = m_folder.Path("restore/Herd.cav").Str();
    // The system's own text for ELOOP is used, so the expected message fits the platform and
    // language the test runs on.
    EXPECT_EQ(Messages().back(), "Failed to open file " + target + " for write access. " + target +
                                     " contains an invalid path. (" + std::strerror(ELOOP) + ").");
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(BackupFolders, ALookupBackupThatDoesNotReadIsRefusedBeforeItsFileIsKeptOrReplaced)
{
    WriteDatabase("backup/Herd.bak");
    // The lookup's read-through refuses this text. The bytes of the live lookup file are checked
    // below to be unchanged.
    m_folder.Write("backup/vuvizuzivi.bak", "damaged breeds");
    CDatabaseDocument doc;
    CScriptedQuestions questions({kAnswerYes});
    EXPECT_FALSE(RestoreDatabase(doc, nullptr));
    EXPECT_EQ(questions.m_questions.size(), 1u) << "the breeds question only";
    // The test step alone ran. As there is no close, the lookup stays open and in use throughout.
    EXPECT_EQ(m_lookupEvents, Names({"test 0"}));
    // No vuvizuzivi.da1: the live file was not put aside as a version.
    EXPECT_EQ(Folder("lookup"), Names({"cavytitles.dat", "vuvizuzivi.dat"}));
    EXPECT_EQ(ReadBytes(m_folder.Path("lookup/vuvizuzivi.dat")), "breeds bytes");
    EXPECT_EQ(Messages().back(), "The backup " + m_folder.Path("backup/vuvizuzivi.bak").Str() +
                                     " cannot be read, so the " + SubstitutedTerms("~breed~").Str() +
                                     " database has not been restored, and the restore ends here.");
    // The restore ended there: the database was not restored either.
    EXPECT_EQ(Folder("restore"), Names());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

// Reads nothing while told to fail, as a disk failing after the copy would leave a restored file.
class CFailingOpenDocument : public CDatabaseDocument
{
public:
    void Serialize(CArchive& ar) override
    {
        // The base class reads the file first, so the failure comes when the document is already
        // filled with the restored data, which the restore then has to undo.
        CDatabaseDocument::Serialize(ar);
        if (!ar.IsStoring() && m_nFailures > 0) {
            // Counted down before the throw, which leaves the function. With 1, the restored file
            // fails to load and the next load, of the database that was open before, succeeds.
            // Saving is not affected.
            --m_nFailures;
            ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, 1);
        }
    }
    int m_nFailures = 0;
};

TEST_F(BackupFolders, ARestoredFileThatWillNotOpenGoesAndTheOpenDatabaseIsOpenAgain)
{
    WriteDatabase("backup/Herd.bak", 0x100);
    // The open database is the restore's target, or one elsewhere while the target is new.
    for (const char* open : {"restore/Herd.cav", "data/Open.cav"}) {
        SCOPED_TRACE(open);
        // Both rounds start from an empty restore folder; otherwise the second would find the
        // target and versions of the first.
        std::filesystem::remove_all(m_folder / "restore");
        std::filesystem::create_directory(m_folder / "restore");
        const CString path = WriteDatabase(open, 0x200);
        // Versions are laid down only where the target exists. In the other round the restore
        // folder is empty and must be empty again afterwards.
        if (std::string(open).find("restore") == 0) {
            m_folder.Write("restore/Herd.ca1", "version 1");
            m_folder.Write("restore/Herd.ca2", "version 2");
        }
        const std::map<std::string, std::string> before = FolderBytes("restore");
        CFailingOpenDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        doc.SetPathName(path);
        // Set after the document has been opened, or that first open would use up the failure.
        doc.m_nFailures = 1;
        CScriptedQuestions questions({kAnswerYes});
        EXPECT_FALSE(RestoreDatabase(doc, nullptr));
        // Comparing names and bytes together shows that version 1 and version 2 are back under
        // their own names and that the restored file is gone.
        EXPECT_EQ(FolderBytes("restore"), before);
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(doc.GetDatabaseFlags(), 0x200u) << "the open database read again";
        // "Existing database restored" is expected only where a file was put back: one message in
        // the first round, none in the second.
        const bool kept = std::string(open).find("restore") == 0;
        const Names told = Messages();
        EXPECT_EQ(std::count(told.begin(), told.end(), "Existing database restored"), kept ? 1 : 0);
        // Cleared so that the second round does not count the message of the first.
        m_ui.m_messages.clear();
    }
}

// Where the database was moved away after a killed save, a backup restored to its name is judged the
// database only once it opens: one that will not open goes, and the killed save's versions and hidden
// file stay as they were; one that opens takes the database's place, and the killed rotation stands.
TEST_F(BackupFolders, ARestoreWhereNoDatabaseWasLeavesTheVersionsBesideItUntilItOpens)
{
    WriteDatabase("backup/Herd.bak", 0x100);
    const CString open = WriteDatabase("data/Open.cav", 0x200);
    for (const int failures : {1, 0}) {
        SCOPED_TRACE(failures);
        std::filesystem::remove_all(m_folder / "restore");
        std::filesystem::create_directory(m_folder / "restore");
        // The versions as the killed save moved them up, version 1 the database that was moved away.
        m_folder.Write("restore/Herd.ca1", "moved away");
        m_folder.Write("restore/Herd.ca2", "version 1");
        // The killed save had moved version 2 out of the way under this hidden name, so three
        // versions lie here without a current database.
        m_folder.Write("restore/.Herd.cav.rotation1.11", "version 2");
        const CFolderFiles before = ReadFolderFiles(m_folder / "restore");
        CFailingOpenDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(open));
        doc.SetPathName(open);
        doc.m_nFailures = failures;
        CScriptedQuestions questions({kAnswerYes});
        // With one failure the restore reports FALSE; with none it succeeds.
        EXPECT_EQ(RestoreDatabase(doc, nullptr), failures == 0);
        CFolderFiles after = before;
        // On success the hidden file goes and Herd.cav appears, while both numbered versions stay
        // as they are: there was no current file to push into version 1. On failure the folder
        // must equal the one before, hidden file included.
        if (failures == 0) {
            after.erase(".Herd.cav.rotation1.11");
            after["Herd.cav"] = ReadBytes(m_folder.Path("backup/Herd.bak"));
        }
        EXPECT_EQ(ReadFolderFiles(m_folder / "restore"), after);
        EXPECT_EQ(doc.GetPathName(), failures ? open : m_folder.Path("restore/Herd.cav"));
        doc.OnCloseDocument();
    }
}

// A restore killed right after each change it makes to the disk costs the next save no version.
TEST_F(BackupFolders, AKilledRestoreCostsTheNextSaveNoVersion)
{
    // Sets the count to 2 and returns the old value in one step. The expected files below are
    // worked out for the same count of 2.
    const int backupCount = std::exchange(BackupCount, 2);
    const CFolderFiles before = WriteBackupOverTwoVersions();
    // Builds its own answers and document, so each run starts from the files on disk and nothing
    // else.
    const auto restore = [] {
        CScriptedQuestions questions({kAnswerYes});
        CDatabaseDocument doc;
        RestoreDatabase(doc, nullptr);
    };
    // With 0 the restore runs to its end and the number of disk changes comes back; that number is
    // the bound of the loop below.
    const int changes = RunKilledAfterChanges(0, restore);
    // Guards against an empty proof: with hardly any changes counted, the loop would test next to
    // nothing.
    ASSERT_GT(changes, 5);
    int replaced = 0;
    for (int n = 1; n <= changes; ++n) {
        // Every round starts from the same files, whatever state the previous kill left behind.
        PutFolderFiles(m_folder / "restore", before);
        ASSERT_EQ(RunKilledAfterChanges(n, restore), n);
        // After the kill the target may hold the old database or the restored one. The expected
        // result depends on which, so it is read before the save overwrites it.
        const std::string found = ReadBytes(m_folder.Path("restore/Herd.cav"));
        replaced += found != before.at("Herd.cav");
        // This is the save after the crash. Its flags 0x300 set it apart from both the backup and
        // the old database.
        const std::string saved = ReadBytes(WriteDatabase("restore/Herd.cav", 0x300));
        EXPECT_EQ(ReadFolderFiles(m_folder / "restore"),
                  FilesAfterTheNextSave(before, "Herd.cav", 2, found, saved))
            << "killed after change " << n << " of " << changes;
    }
    BackupCount = backupCount;
    // Kills must fall on both sides of the moment the target is replaced. If there were 8 changes
    // and the fifth replaced it, kills 5 to 8 would count and replaced would be 4, between 0 and
    // 8.
    EXPECT_GT(replaced, 0);
    EXPECT_LT(replaced, changes);
}

// Where a file that a restore made beside the database could not be removed, the restore stands and
// names it.
TEST_F(BackupFolders, ARestoreNamesEveryFileItLeavesBehind)
{
    const CFolderFiles before = WriteBackupOverTwoVersions();
    const auto restore = [] {
        CScriptedQuestions questions({kAnswerYes});
        CDatabaseDocument doc;
        return RestoreDatabase(doc, nullptr);
    };
    // A first run without faults counts the removals that a restore makes, so that the loop can
    // let each of them fail in turn.
    ResetFileOperationCountsForTests();
    ASSERT_TRUE(restore());
    const int removals = CountFileOperationsForTests(CFileFault::unlink);
    int leftBehind = 0;
    for (int n = 1; n <= removals; ++n) {
        PutFolderFiles(m_folder / "restore", before);
        m_ui.m_messages.clear();
        {
            const CFileFaultScope failing(CFileFault::unlink, n);
            // A removal that fails must not fail the restore: the database is in place by its own
            // right, and the leftover is a matter for a message.
            ASSERT_TRUE(restore()) << "removal " << n;
        }
        const Names told = Messages();
        for (const auto& file : ReadFolderFiles(m_folder / "restore")) {
            const std::string& name = file.first;
            // The database and its two versions belong here. Whatever else is found was left by
            // the removal that failed, and some message has to contain its name.
            if (name == "Herd.cav" || name == "Herd.ca1" || name == "Herd.ca2") continue;
            ++leftBehind;
            EXPECT_TRUE(
                std::any_of(told.begin(), told.end(),
                            [&](const std::string& text) { return text.find(name) != std::string::npos; }))
                << name << " left unsaid after failing removal " << n;
        }
    }
    // The removal of the oldest version that the restore dropped failed once.
    EXPECT_GT(leftBehind, 0);
}

TEST_F(BackupFolders, TestBackupReadsEveryFileAndChangesNothing)
{
    WriteDatabase("backup/Herd.bak");
    m_folder.Write("backup/vuvizuzivi.bak", "damaged breeds");
    m_folder.Write("backup/cavytitles.bak", "titles");
    const Names before = Folder("backup");
    {
        // Yes after the damaged lookup lets the test go on to the second lookup and the database,
        // but the earlier error still makes the end result a failure.
        CScriptedQuestions questions({kAnswerYes});
        EXPECT_FALSE(TestBackup());
        EXPECT_EQ(questions.m_questions, Names({"Do you want to continue testing the backup?"}));
    }
    EXPECT_EQ(m_lookupEvents, Names({"test 0", "test 1"}));
    EXPECT_EQ(Messages().back(), "One or more errors occurred.");
    EXPECT_EQ(Folder("backup"), before);
    EXPECT_EQ(Folder("restore"), Names());
    ASSERT_EQ(m_choices.size(), 1u);
    EXPECT_EQ(m_choices[0].m_strCaption, "Test Backup Database");
    // A restore sets this flag and a test of a backup does not, though both use the same dialog.
    EXPECT_FALSE(m_choices[0].m_bRestoreToInUse);

    // No to the question ends the test without a last message.
    m_ui.m_messages.clear();
    m_lookupEvents.clear();
    {
        CScriptedQuestions questions({kAnswerNo});
        EXPECT_FALSE(TestBackup());
    }
    // The second lookup is not reached after No, although its backup is there.
    EXPECT_EQ(m_lookupEvents, Names({"test 0"}));
    EXPECT_TRUE(m_ui.m_messages.empty());
}

TEST_F(BackupFolders, TestBackupOfAnIntactDatabaseAloneSucceedsAndOfADamagedOneFails)
{
    WriteDatabase("backup/Herd.bak");
    // Writing the database shows a progress window of its own, which would otherwise be counted
    // below.
    m_ui.m_progress.clear();
    EXPECT_TRUE(TestBackup());
    EXPECT_EQ(Messages().back().rfind("The backup appears to be OK.", 0), 0u);
    ASSERT_EQ(m_ui.m_progress.size(), 1u);
    EXPECT_EQ(m_ui.m_progress[0]->m_message, "Testing " + m_folder.Path("backup/Herd.bak").Str());
    EXPECT_EQ(m_ui.m_progress[0]->m_nIconId, 1511u);
    std::string damaged = ReadBytes(m_folder.Path("backup/Herd.bak"));
    // Half the file keeps an intact beginning, so the damage shows only when the reader runs out
    // of data.
    damaged.resize(damaged.size() / 2);
    m_folder.Write("backup/Herd.bak", damaged);
    m_ui.m_messages.clear();
    EXPECT_FALSE(TestBackup());
    // The reader's own report of the damage, then the end.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[0].find("Herd.bak"), std::string::npos);
    EXPECT_EQ(Messages()[1], "One or more errors occurred.");
}

} // namespace
