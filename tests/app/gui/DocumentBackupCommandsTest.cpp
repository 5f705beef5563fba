// Database > Backup, Restore and Test Backup as a breeder reaches them: from the Database menu of the
// running program, through their real dialogs, on a generated herd saved in a folder of the case's own.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/MenuLookups.h"
#include "app/gui/RecordTypeBar.h"
#include "persist/CmdUIRecorder.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Menu.h"
#include "records/animals/AnimalFields.h"
#include "resources/backups.h"
#include "resources/database.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "store/document/DatabaseSettings.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/document/gui/BackupDialogs.h"
#include "ui/recordview/RecordListView.h"
#include "values/PartialDate.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class BackupCommands : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        s_told.clear();
        ASSERT_NO_FATAL_FAILURE(StartOnHerd("Herd.vdb", 100, 11));
        SetMessageBoxEntryPoint(Answer);
        std::filesystem::create_directory(m_files / "backups");
        m_database = m_files.Path("Herd.vdb");
        // The herd as the program saves it: opening fills in what the generator leaves out.
        Command(ID_FILE_SAVE);
        ASSERT_FALSE(Document().IsModified());
    }

    CString AnimalName(int r)
    {
        return Document()
            .GetRegister(kAnimalRecords)
            ->GetRecord(r)
            ->GetFieldTextOrDefault(animal_fields::kName, "", 0);
    }
    void RenameAnimal(int r, LPCTSTR name)
    {
        CRegister& reg = *Document().GetRegister(kAnimalRecords);
        BeginTableTransaction(Document().GetRegisterTable(), 1);
        CRecord* record = reg.BeginUpdate(r);
        ASSERT_NE(record, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        reg.CommitUpdate(record);
        EndTableTransaction(Document().GetRegisterTable(), TRUE, 1, FALSE);
        Document().SetModifiedFlag(TRUE);
    }
    // Backup through the Database menu, its dialog given the case's backup folder and OK.
    void Backup()
    {
        bool shown = false;
        WhenDialogShows([&](CDialog* dialog) {
            shown = dynamic_cast<CBackupDlg*>(dialog) != nullptr;
            dialog->SetDlgItemText(IDC_BACKUP_FOLDER, m_files.Path("backups"));
            ClickButton(dialog, IDOK);
        });
        Command(ID_DATABASE_BACKUP);
        EXPECT_TRUE(shown) << "Backup Database";
    }
    // Restore or Test Backup through the Database menu, the backup-folder dialog's caption noted and
    // its folders given (the restore-to folder only when it is in use).
    CString RunBackupFolderDialog(UINT command)
    {
        CString caption;
        WhenDialogShows([&](CDialog* dialog) {
            if (!dynamic_cast<CRestoreDlg*>(dialog)) ADD_FAILURE() << "not the backup-folder dialog";
            dialog->GetWindowText(caption);
            dialog->SetDlgItemText(IDC_BACKUP_FOLDER, m_files.Path("backups"));
            if (dialog->GetDlgItem(IDC_RESTORE_FOLDER)->IsWindowEnabled())
                dialog->SetDlgItemText(IDC_RESTORE_FOLDER, m_files.Path(""));
            ClickButton(dialog, IDOK);
        });
        Command(command);
        PumpPending();
        return caption;
    }
    bool Told(const char* start) const
    {
        for (const CString& text : s_told) {
            if (text.Find(start) == 0) return true;
        }
        return false;
    }

    CString m_database;
    // The texts of the message boxes shown, in order.
    static inline std::vector<CString> s_told;

private:
    // OK to "ready?", No to restoring a lookup database and to saving before a restore, Yes to the
    // rest (replacing the database file, going on with a test); OK to every message.
    static int Answer(LPCTSTR text, LPCTSTR, UINT type, UINT, UINT, UINT, LPCTSTR)
    {
        const CString told = text ? text : "";
        s_told.push_back(told);
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return IDOK;
        case MB_YESNOCANCEL:
            return IDNO;
        case MB_YESNO:
            return told.Find("There is a backup of the") == 0 ? IDNO : IDYES;
        default:
            return IDOK;
        }
    }
};

TEST_F(BackupCommands, TheDatabaseMenuHoldsThemAndBackupNeedsASavedDatabase)
{
    CMenu* database = FindSubMenuByPath(Frame().GetMenu(), "Database", FALSE);
    ASSERT_NE(database, nullptr);
    for (const auto& [id, text] : {std::pair<UINT, const char*>{ID_DATABASE_BACKUP, "Backup..."},
                                   {ID_DATABASE_RESTORE, "Restore..."},
                                   {ID_DATABASE_TEST_BACKUP, "Test Backup..."}}) {
        CString shown;
        EXPECT_GT(database->GetMenuString(id, shown, MF_BYCOMMAND), 0) << text;
        EXPECT_EQ(shown, text);
        EXPECT_TRUE(Enabled(id)) << text;
    }
    // A new database has no file to copy; Restore and Test Backup stay offered.
    Command(ID_FILE_NEW);
    EXPECT_FALSE(Enabled(ID_DATABASE_BACKUP));
    EXPECT_TRUE(Enabled(ID_DATABASE_RESTORE));
    EXPECT_TRUE(Enabled(ID_DATABASE_TEST_BACKUP));
    s_told.clear();
    bool shown = false;
    const auto watch = WhenDialogShows([&](CDialog* dialog) {
        shown = true;
        ClickButton(dialog, IDCANCEL);
    });
    Command(ID_DATABASE_BACKUP);
    *watch = true;
    EXPECT_FALSE(shown) << "a grey item's key runs nothing";
    EXPECT_TRUE(s_told.empty());
}

TEST_F(BackupCommands, ABackupRestoredOverTheChangedHerdBringsBackItsSavedBytes)
{
    Command(ID_GOTO_ANIMALS);
    PumpPending();
    const int r = ShownList().GetCurrentRecordNumber();
    ASSERT_GE(r, 0);
    const CString name = AnimalName(r);
    const std::string saved = ReadBytes(m_database);
    ASSERT_FALSE(saved.empty());

    Backup();
    EXPECT_FALSE(Told("You need to save the database first")) << "nothing unsaved";
    EXPECT_TRUE(Told("Click OK when you are ready to start backing up to ")) << "asked before copying";
    EXPECT_EQ(s_told.back(), "Backup completed");
    EXPECT_TRUE(ReadBytes(m_files.Path("backups/Herd.bak")) == saved);
    EXPECT_TRUE(std::filesystem::exists(m_files / "backups/vuvizuzivi.bak"));
    EXPECT_TRUE(std::filesystem::exists(m_files / "backups/cavytitles.bak"));
    EXPECT_EQ(BackupDeviceDir, m_files.Path("backups")) << "the dialog keeps the folder";
    // The date of the last backup, which the save's backup reminder reads, is today's.
    CPartialDate today;
    today.SetToday();
    auto* settings = dynamic_cast<CDatabaseSettings*>(Document().GetSettings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_nDateLastBackup,
              DWORD(today.m_nYear * 10000 + today.m_nMonth * 100 + today.m_nDay));

    // The herd changed and saved over its file.
    ASSERT_NO_FATAL_FAILURE(RenameAnimal(r, "Changed After The Backup"));
    Command(ID_FILE_SAVE);
    ASSERT_FALSE(Document().IsModified());
    const std::string changed = ReadBytes(m_database);
    ASSERT_TRUE(changed != saved);

    s_told.clear();
    EXPECT_EQ(RunBackupFolderDialog(ID_DATABASE_RESTORE), "Restore Database");
    EXPECT_TRUE(Told("There is a backup of the ")) << "each lookup database asked about (and kept)";
    EXPECT_TRUE(Told("There is already a database file Herd.vdb in the folder "));
    EXPECT_TRUE(ReadBytes(m_database) == saved) << "the backup's bytes";
    EXPECT_TRUE(ReadBytes(m_files.Path("Herd.vd1")) == changed) << "the replaced file kept as version 1";
    // The restored herd is the open one, its record as it was.
    EXPECT_EQ(Document().GetPathName(), m_database);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(AnimalName(r), name);
    EXPECT_EQ(RestoreDir, m_files.Path("")) << "the dialog keeps the folder";
}

TEST_F(BackupCommands, TestBackupPassesAWholeBackupAndReportsADamagedOne)
{
    Backup();
    ASSERT_EQ(s_told.back(), "Backup completed");
    const std::string saved = ReadBytes(m_database);

    s_told.clear();
    EXPECT_EQ(RunBackupFolderDialog(ID_DATABASE_TEST_BACKUP), "Test Backup Database");
    ASSERT_FALSE(s_told.empty());
    EXPECT_EQ(s_told.back().Find("The backup appears to be OK."), 0) << LPCTSTR(s_told.back());

    // The database's backup cut short, as a copy to a full or pulled-out medium leaves it.
    std::string damaged = ReadBytes(m_files.Path("backups/Herd.bak"));
    damaged.resize(damaged.size() / 2);
    m_files.Write("backups/Herd.bak", damaged);
    s_told.clear();
    RunBackupFolderDialog(ID_DATABASE_TEST_BACKUP);
    ASSERT_GE(s_told.size(), 2u);
    EXPECT_NE(s_told.front().Find("Herd.bak"), -1) << "the reader names the damaged file";
    EXPECT_EQ(s_told.back(), "One or more errors occurred.");
    // Nothing on disk or of the open herd changed.
    EXPECT_TRUE(ReadBytes(m_database) == saved);
    EXPECT_TRUE(ReadBytes(m_files.Path("backups/Herd.bak")) == damaged);
    EXPECT_FALSE(Document().IsModified());
}

} // namespace
