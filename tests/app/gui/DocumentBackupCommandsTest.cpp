// Database > Backup, Restore and Test Backup as a breeder reaches them: from the Database menu of the
// running program, through their real dialogs, on a generated herd saved in a folder of the case's own.

#include "tests/app/gui/ProgramTest.h"

#include "app/InstallationRun.h"
#include "app/RecordTypes.h"
#include "app/gui/MenuLookups.h"
#include "app/gui/RecordTypeBar.h"
#include "persist/CmdUIRecorder.h"
#include "persist/PreferenceValues.h"
#include "platform/base/File.h"
#include "platform/gui/Menu.h"
#include "records/animals/AnimalFields.h"
#include "resources/backups.h"
#include "resources/database.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "store/document/ConfigCategories.h"
#include "store/document/ConfigReset.h"
#include "store/document/DatabaseSettings.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/document/gui/BackupDialogs.h"
#include "ui/recordview/RecordListView.h"
#include "text/Path.h"
#include "values/PartialDate.h"

#include <filesystem>
#include <functional>
#include <map>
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
        // A folder an earlier case chose stays in the preference for the life of the process.
        RestoreDir.Empty();
        ASSERT_NO_FATAL_FAILURE(StartOnHerd("Herd.vdb", 100, 11));
        SetMessageBoxEntryPoint(Answer);
        std::filesystem::create_directory(m_files / "backups");
        m_database = m_files.Path("Herd.vdb");
        // The herd as the program saves it: opening fills in what the generator leaves out.
        Command(ID_FILE_SAVE);
        ASSERT_FALSE(Document().IsModified());
    }

    // The empty text when the open database has no such record.
    CString AnimalName(int r)
    {
        CRecord* record = Document().GetRegister(kAnimalRecords)->GetRecord(r);
        return record ? record->GetFieldTextOrDefault(animal_fields::kName, "", 0) : CString();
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
    // The last message shown; empty when none was.
    static CString LastTold() { return s_told.empty() ? CString() : s_told.back(); }
    bool Told(const char* start) const
    {
        for (const CString& text : s_told) {
            if (text.Find(start) == 0) return true;
        }
        return false;
    }

    // Every file of the herd's folder (its versions and lock with it) and its bytes.
    std::map<std::string, std::string> HerdFolderFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_files / "")) {
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = ReadBytes(CString::FromUtf8(entry.path().string()));
        }
        return files;
    }
    // The herd saved twice more with one animal renamed, so that both previous versions are there
    // and the database differs from a backup made before; the animal's record number.
    int SaveTwiceMore()
    {
        Command(ID_GOTO_ANIMALS);
        PumpPending();
        const int r = ShownList().GetCurrentRecordNumber();
        EXPECT_GE(r, 0);
        for (const char* name : {"Saved Once", "Saved Twice"}) {
            RenameAnimal(r, name);
            Command(ID_FILE_SAVE);
        }
        EXPECT_TRUE(std::filesystem::exists(m_files / "Herd.vd2"));
        return r;
    }

    // A question as the program's real message box showed it.
    struct CAsked
    {
        CString text;
        std::vector<int> buttons; // left to right
        int defaultId = 0;
    };
    // Runs `run` with the program's real message box in place of the stand-in: the backup-folder dialogs
    // get the case's folders and OK, a box whose text begins with a key of `clicks` gets that button, and
    // every other box Enter, as a breeder who reads no further presses it. The boxes shown, in order.
    std::vector<CAsked> WithTheRealBox(const std::function<void()>& run,
                                       const std::map<std::string, int>& clicks = {})
    {
        SetMessageBoxEntryPoint(PassToTheBox);
        std::vector<CAsked> asked;
        const auto watch = WhileDialogsShow([&](CDialog* dialog) {
            if (dynamic_cast<CBackupDlg*>(dialog) || dynamic_cast<CRestoreDlg*>(dialog)) {
                dialog->SetDlgItemText(IDC_BACKUP_FOLDER, m_files.Path("backups"));
                if (CWnd* to = dialog->GetDlgItem(IDC_RESTORE_FOLDER); to && to->IsWindowEnabled())
                    dialog->SetDlgItemText(IDC_RESTORE_FOLDER, m_files.Path(""));
                ClickButton(dialog, IDOK);
                return true;
            }
            if (!dynamic_cast<CMyMessageBoxDlg*>(dialog)) {
                ADD_FAILURE() << "unexpected " << DescribeDialog(dialog);
                dialog->EndDialog(IDCANCEL);
                return true;
            }
            CAsked shown{LastTold(), {}, LOWORD(dialog->GetDefID())};
            for (const int id : {IDOK, IDYES, IDNO, IDCANCEL}) {
                if (CWnd* button = dialog->GetDlgItem(id); button && button->IsWindowVisible()) {
                    CRect rect;
                    button->GetWindowRect(&rect);
                    shown.buttons.push_back(rect.left * 100 + id);
                }
            }
            std::sort(shown.buttons.begin(), shown.buttons.end());
            for (int& button : shown.buttons)
                button %= 100;
            asked.push_back(shown);
            for (const auto& [start, id] : clicks) {
                if (shown.text.Find(start.c_str()) == 0) {
                    ClickButton(dialog, id);
                    return true;
                }
            }
            PressKey(dialog, Qt::Key_Return);
            return true;
        });
        run();
        PumpPending();
        *watch = true;
        SetMessageBoxEntryPoint(Answer);
        return asked;
    }

    CString m_database;
    // The texts of the message boxes shown, in order.
    static inline std::vector<CString> s_told;
    // The file operation that fails once, armed as a message beginning with s_faultAt shows.
    static inline CString s_faultAt;
    static inline CFileFault s_fault = CFileFault::write;

private:
    static int PassToTheBox(LPCTSTR text, LPCTSTR caption, UINT type, UINT help, UINT ext, UINT icon,
                            LPCTSTR prompt)
    {
        s_told.emplace_back(text ? text : "");
        return DefaultMessageBoxEntry(text, caption, type, help, ext, icon, prompt);
    }
    // OK to "ready?", No to restoring a lookup database and to saving before a restore, Yes to the
    // rest (replacing the database file, going on with a test); OK to every message.
    static int Answer(LPCTSTR text, LPCTSTR, UINT type, UINT, UINT, UINT, LPCTSTR)
    {
        const CString told = text ? text : "";
        s_told.push_back(told);
        if (!s_faultAt.IsEmpty() && told.Find(s_faultAt) == 0) {
            FailFileOperationForTests(s_fault, 1);
            s_faultAt.Empty();
        }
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
    EXPECT_EQ(LastTold(), "Backup completed");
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
    EXPECT_TRUE(RestoreDir.IsEmpty()) << "the folder offered, taken as it was, is no choice to keep";
}

TEST_F(BackupCommands, TestBackupPassesAWholeBackupAndReportsADamagedOne)
{
    Backup();
    ASSERT_EQ(LastTold(), "Backup completed");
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

TEST_F(BackupCommands, ABackupThatDoesNotReadIsRefusedAndTheHerdAndItsFilesStayAsTheyWere)
{
    Backup();
    ASSERT_EQ(LastTold(), "Backup completed");
    const std::string whole = ReadBytes(m_files.Path("backups/Herd.bak"));
    const int r = SaveTwiceMore();
    ASSERT_NO_FATAL_FAILURE(RenameAnimal(r, "Not Saved"));
    const std::map<std::string, std::string> before = HerdFolderFiles();
    const int animals = Document().GetRegister(kAnimalRecords)->GetRecordCount();

    // Flipped where a read checks it: the file's header, and the registers' part under a check value (a
    // byte of a packed record is checked only as the record is unpacked).
    const auto flipped = [&whole](size_t at) {
        std::string bytes = whole;
        bytes[at] = char(bytes[at] ^ 0xFF);
        return bytes;
    };
    const std::string png(
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
        "\0\0\0\rIDATx\x9c\x63\xf8\x0f\0\0\x01\x01\0\x05\x18\xd8N\0\0\0\0IEND\xae\x42\x60\x82",
        67);
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    for (const Case& c : {Case{"cut short", whole.substr(0, whole.size() / 2)}, Case{"empty", ""},
                          Case{"a header byte flipped", flipped(0)},
                          Case{"a byte of the records flipped", flipped(whole.size() * 2 / 5)},
                          Case{"a picture", png}, Case{"a text file", "Herd notes\nSow 3 due in May.\n"}}) {
        SCOPED_TRACE(c.what);
        m_files.Write("backups/Herd.bak", c.bytes);
        s_told.clear();
        RunBackupFolderDialog(ID_DATABASE_RESTORE);
        const CString refusal = "The backup " + m_files.Path("backups/Herd.bak") + " cannot be read";
        EXPECT_TRUE(Told(refusal));
        // Refused before the save question and the lookup databases' questions.
        EXPECT_FALSE(Told("Changes have been made to the currently open database"));
        EXPECT_FALSE(Told("There is a backup of the "));
        EXPECT_TRUE(HerdFolderFiles() == before) << "the database, its versions and its lock as they were";
        EXPECT_EQ(Document().GetPathName(), m_database);
        EXPECT_TRUE(Document().IsModified()) << "the unsaved change kept";
        EXPECT_EQ(AnimalName(r), "Not Saved");
        EXPECT_EQ(Document().GetRegister(kAnimalRecords)->GetRecordCount(), animals);
    }
}

TEST_F(BackupCommands, ACopyThatFailsLeavesTheHerdsFilesAndTheOpenHerdAsTheyWere)
{
    Backup();
    ASSERT_EQ(LastTold(), "Backup completed");
    const int r = SaveTwiceMore();
    ASSERT_FALSE(Document().IsModified());
    const std::map<std::string, std::string> before = HerdFolderFiles();
    struct Case
    {
        const char* what;
        CFileFault fault;
        const char* armedAt;
        bool keptFileBack;
    };
    // The copy fails on a full disk, or once it is whole and the database kept as its version 1,
    // as it takes the database's place.
    for (const Case& c : {Case{"write", CFileFault::write, "There is already a database file", false},
                          Case{"rename", CFileFault::rename, "The existing database, ", true}}) {
        SCOPED_TRACE(c.what);
        const CFileFaultScope disarm(c.fault, 0);
        s_fault = c.fault;
        s_faultAt = c.armedAt;
        s_told.clear();
        RunBackupFolderDialog(ID_DATABASE_RESTORE);
        EXPECT_TRUE(s_faultAt.IsEmpty()) << "the fault was armed";
        EXPECT_EQ(Told("Existing database restored"), c.keptFileBack);
        EXPECT_TRUE(HerdFolderFiles() == before) << "the database and both versions as they were";
        EXPECT_EQ(Document().GetPathName(), m_database);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_EQ(AnimalName(r), "Saved Twice");
    }
}

TEST_F(BackupCommands, TheRestoreFolderIsTheHerdsOwnUntilTheBreederChoosesAnother)
{
    Backup();
    ASSERT_EQ(LastTold(), "Backup completed");
    std::filesystem::create_directory(m_files / "chosen");
    // The dialog's offer taken (or, with `choose`, another folder typed over it).
    const auto restore = [&](const CString& choose) {
        CString offered;
        WhenDialogShows([&](CDialog* dialog) {
            dialog->SetDlgItemText(IDC_BACKUP_FOLDER, m_files.Path("backups"));
            dialog->GetDlgItemText(IDC_RESTORE_FOLDER, offered);
            if (!choose.IsEmpty()) dialog->SetDlgItemText(IDC_RESTORE_FOLDER, choose);
            ClickButton(dialog, IDOK);
        });
        s_told.clear();
        Command(ID_DATABASE_RESTORE);
        PumpPending();
        return NormalisePath(offered);
    };

    // Never chosen: the open herd's folder, and the herd is restored over itself there.
    EXPECT_EQ(restore(""), m_files.Path(""));
    EXPECT_TRUE(Told("There is already a database file Herd.vdb in the folder " + m_files.Path("")));
    EXPECT_EQ(Document().GetPathName(), m_database);
    EXPECT_TRUE(RestoreDir.IsEmpty()) << "an offer taken is no choice";

    // With no database open, the folder that new databases are saved in.
    Command(ID_FILE_NEW);
    EXPECT_EQ(restore(""), m_files.Path(""));

    // A folder the breeder chooses is kept and offered from then on, wherever the open database is.
    Command(ID_FILE_NEW);
    EXPECT_EQ(restore(m_files.Path("chosen")), m_files.Path(""));
    EXPECT_EQ(RestoreDir, m_files.Path("chosen"));
    EXPECT_EQ(Document().GetPathName(), m_files.Path("chosen/Herd.vdb"));
    ASSERT_TRUE(m_app.OpenDatabase(m_database));
    EXPECT_EQ(restore(""), m_files.Path("chosen"));
    EXPECT_EQ(RestoreDir, m_files.Path("chosen"));
}

TEST_F(BackupCommands, EachQuestionStartsOnItsOwnDefaultButton)
{
    Backup();
    ASSERT_EQ(LastTold(), "Backup completed");
    // A lookup database's backup that does not read, for Test Backup's question.
    const std::string titles = ReadBytes(m_files.Path("backups/cavytitles.bak"));
    m_files.Write("backups/cavytitles.bak", "not a database");
    struct Case
    {
        const char* start;
        std::vector<int> buttons;
        int defaultId;
    };
    const std::vector<int> yesNo{IDYES, IDNO};
    const Case cases[] = {
        {"There is a backup of the ", yesNo, IDNO},
        {"There is already a database file ", yesNo, IDNO},
        {"Do you want to continue testing the backup?", yesNo, IDNO},
        {"This operation will attempt to detect and fix data errors", yesNo, IDNO},
        {"This will clear the history field for every record", yesNo, IDNO},
        {"You are about to reset the following configuration data", yesNo, IDNO},
        {"Do you want to reset form templates that you have ", {IDYES, IDNO, IDCANCEL}, IDNO},
        {"Do you keep full postal addresses", yesNo, IDNO},
        {"Would you like the complete ", yesNo, IDNO},
    };
    std::vector<CAsked> asked = WithTheRealBox([&] { Command(ID_DATABASE_RESTORE); });
    for (const auto& more :
         {WithTheRealBox([&] { Command(ID_DATABASE_TEST_BACKUP); }),
          WithTheRealBox([&] { Document().CheckAndRepair(TRUE); }),
          WithTheRealBox([&] { Document().ClearHistoryFields(); }),
          // Yes to the reset, for the question about the breeder's own templates that follows it.
          WithTheRealBox([&] { ResetConfigData(Document(), kAllFormTemplates); },
                         {{"You are about to reset", IDYES}}),
          WithTheRealBox([] { RunInstallation(); })})
        asked.insert(asked.end(), more.begin(), more.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        bool found = false;
        for (const CAsked& shown : asked) {
            if (shown.text.Find(c.start) != 0) continue;
            found = true;
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.defaultId, c.defaultId);
        }
        EXPECT_TRUE(found) << "not asked";
    }
    m_files.Write("backups/cavytitles.bak", titles);
}

TEST_F(BackupCommands, EnterOnTheOverwriteQuestionsLeavesTheOtherFilesByteForByte)
{
    // The first backup, then the herd changed and saved: the next backup would replace the first.
    Backup();
    ASSERT_EQ(LastTold(), "Backup completed");
    const std::string first = ReadBytes(m_files.Path("backups/Herd.bak"));
    Command(ID_GOTO_ANIMALS);
    PumpPending();
    const int r = ShownList().GetCurrentRecordNumber();
    ASSERT_GE(r, 0);
    ASSERT_NO_FATAL_FAILURE(RenameAnimal(r, "Changed After The Backup"));
    Command(ID_FILE_SAVE);
    ASSERT_TRUE(ReadBytes(m_database) != first);

    s_told.clear();
    std::vector<CAsked> asked = WithTheRealBox([&] { Command(ID_DATABASE_BACKUP); });
    ASSERT_FALSE(asked.empty());
    const CAsked& overwrite = asked.back();
    EXPECT_EQ(overwrite.text,
              m_files.Path("backups/Herd.bak") + " already exists.\n\nDo you want to overwrite it?");
    EXPECT_EQ(overwrite.defaultId, IDNO);
    EXPECT_TRUE(ReadBytes(m_files.Path("backups/Herd.bak")) == first) << "the first backup as it was";
    EXPECT_FALSE(Told("Backup completed"));

    // Restore over the herd, Enter to every question: the herd's folder as it was.
    const std::map<std::string, std::string> before = HerdFolderFiles();
    asked = WithTheRealBox([&] { Command(ID_DATABASE_RESTORE); });
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().text.Find("There is already a database file Herd.vdb in the folder "), 0);
    EXPECT_EQ(asked.back().defaultId, IDNO);
    EXPECT_TRUE(HerdFolderFiles() == before) << "the database, its versions and its lock as they were";
    EXPECT_EQ(AnimalName(r), "Changed After The Backup");
}

} // namespace
