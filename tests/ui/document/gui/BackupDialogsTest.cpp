/*
 * Runs the dialogs for backing up, restoring and choosing a backup, and checks what they show,
 * refuse and write back. DoModal returns only when its dialog closes, so each test first hands
 * WhenDialogShows a handler that works the controls and clicks a button. The handler notes what it
 * sees in local variables, which are checked after DoModal has returned. The dialogs and the tests
 * share the global backup preferences, so the fixture saves them before each test and puts them
 * back afterwards. One test also follows the values into the settings file.
 */
#include "ui/document/gui/BackupDialogs.h"

#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "resources/backups.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the backup preferences as they were.
class BackupDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_backupDir = BackupDeviceDir;
        m_restoreDir = RestoreDir;
        m_lookups = BackupBreedsAndTitles;
        m_warn = WarnWhenOverwritingBackups;
        // An existing folder that the dialogs can accept. The tests make "other" where they need
        // it and leave "missing" unmade.
        std::filesystem::create_directory(m_folder / "backups");
    }
    void TearDown() override
    {
        BackupDeviceDir = m_backupDir;
        RestoreDir = m_restoreDir;
        BackupBreedsAndTitles = m_lookups;
        WarnWhenOverwritingBackups = m_warn;
    }

    CScratchFolder m_folder;
    CString m_backupDir, m_restoreDir;
    BOOL m_lookups = TRUE, m_warn = TRUE;
};

TEST_F(BackupDialogs, BackupRefusesAnEmptyFolderThenWritesTheChoiceBack)
{
    BackupDeviceDir = "";
    BackupBreedsAndTitles = TRUE;
    WarnWhenOverwritingBackups = TRUE;
    bool refused = false;
    WhenDialogShows([&](CDialog* shown) {
        SaveShot(shown, "backup_database");
        // The refusal opens inside the click on OK below and holds it up until it is closed, so
        // its handler has to be waiting before that click.
        WhenDialogShows([](CDialog* refusal) { ClickButton(refusal, IDOK); });
        ClickButton(shown, IDOK); // no folder: refused, the dialog stays
        // A dialog that had accepted OK would be hidden by now.
        refused = shown->IsWindowVisible();
        shown->SetDlgItemText(IDC_BACKUP_FOLDER, m_folder.Path("backups"));
        // The box starts checked, as the preference is TRUE, so one click turns it off and FALSE
        // is expected below.
        ClickButton(shown, IDC_BACKUP_LOOKUPS);
        ClickButton(shown, IDOK);
    });
    CBackupDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(refused);
    EXPECT_EQ(BackupDeviceDir, m_folder.Path("backups"));
    EXPECT_FALSE(BackupBreedsAndTitles);
    EXPECT_TRUE(WarnWhenOverwritingBackups);
    EXPECT_FALSE(dialog.m_choice.m_bLookupDatabases);
}

// The backup preferences as the Preferences group keeps them.
int BackupPreferences(CObject* context, int direction)
{
    // The exchanges run in the order in which the expected settings text below lists the values.
    // Without a context each of them gets a null pointer in place of the variable's address.
    int changed = 0;
    ExchangeTextSetting(&changed, direction, "Preferences", "BackupDeviceDir", "", BackupDeviceDir,
                        context ? &BackupDeviceDir : nullptr);
    ExchangeTextSetting(&changed, direction, "Preferences", "RestoreDir", "", RestoreDir,
                        context ? &RestoreDir : nullptr);
    ExchangeBoolSetting(&changed, direction, "Preferences", "BackupBreedsAndTitles", 1, BackupBreedsAndTitles,
                        context ? &BackupBreedsAndTitles : nullptr);
    ExchangeBoolSetting(&changed, direction, "Preferences", "WarnWhenOverwritingBackups", 1,
                        WarnWhenOverwritingBackups, context ? &WarnWhenOverwritingBackups : nullptr);
    return changed;
}

TEST_F(BackupDialogs, OkSavesTheFoldersAndOptionsAtOnceAndCancelSavesNothing)
{
    // Lives until the test ends, so the settings saved here go to a folder of the test's own.
    const CTempSettingsFolder settings;
    // Drops the groups registered so far, so that the file holds only the group registered below.
    // The same call at the end keeps that group out of later tests.
    ResetSettingsGroupsForTests();
    AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
    AfxGetAppProfile().SetProfileName("Test");
    RegisterSettingsGroup(BackupPreferences);
    BackupDeviceDir = m_folder.Path("backups");
    RestoreDir = m_folder.Path("backups");
    BackupBreedsAndTitles = TRUE;
    WarnWhenOverwritingBackups = TRUE;
    std::filesystem::create_directory(m_folder / "other");
    // Cleared before the first dialog. It must still be FALSE after each OK, which shows that the
    // save leaves no change waiting to be written.
    SettingsChanged = FALSE;
    // A folder as the settings file quotes it: a byte beyond ASCII ("Z\xFCrich") as '%' and its hex digits.
    const auto quoted = [](const CString& folder) {
        std::string text;
        // The bytes are taken as unsigned. As a signed char 0xFC would be negative, would fail the
        // test against 0x7E and would print as more than two hex digits.
        for (const unsigned char c : folder.Str()) {
            // Room for '%', two hex digits and the closing null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            // The percent sign and the quote are escaped too, since one begins an escape and the
            // other ends the text: '%' becomes "%25" and '"' becomes "%22".
            text += c > 0x7E || c == '%' || c == '"' ? std::string(escaped) : std::string(1, char(c));
        }
        return text;
    };
    // Builds the whole file for the given values. The lookups number follows seven zeros, so it
    // must be a single digit: 1 gives dword:00000001.
    const auto saved = [&](const CString& backupDir, const CString& restoreDir, int lookups) {
        return std::string("; Pellidor settings, format 1\n"
                           "[HKEY_CURRENT_USER\\Software]\n"
                           "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"
                           "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test]\n"
                           "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test\\Preferences]\n"
                           "\"BackupDeviceDir\"=\"") +
               quoted(backupDir) + "\"\n\"RestoreDir\"=\"" + quoted(restoreDir) +
               "\"\n\"BackupBreedsAndTitles\"=dword:0000000" + std::to_string(lookups) +
               "\n\"WarnWhenOverwritingBackups\"=dword:00000001\n";
    };

    // Backup Database: Cancel leaves the file unwritten, OK writes it before the program goes on.
    for (const int button : {IDCANCEL, IDOK}) {
        WhenDialogShows([&](CDialog* shown) {
            shown->SetDlgItemText(IDC_BACKUP_FOLDER, m_folder.Path("other"));
            // The click turns the box over. Cancel must leave the preference TRUE, so the OK round
            // starts from TRUE again and saves 0; had Cancel written its choice back, the second
            // click would end at 1.
            ClickButton(shown, IDC_BACKUP_LOOKUPS);
            ClickButton(shown, button);
        });
        CBackupDlg dialog;
        EXPECT_EQ(dialog.DoModal(), button);
        if (button == IDCANCEL) EXPECT_EQ(settings.FileText(), "") << "Cancel saves nothing";
    }
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(settings.FileText(), saved(m_folder.Path("other"), m_folder.Path("backups"), 0));

    // The backup-folder dialog of Restore keeps both folders the same way.
    WhenDialogShows([&](CDialog* shown) {
        shown->SetDlgItemText(IDC_BACKUP_FOLDER, m_folder.Path("backups"));
        shown->SetDlgItemText(IDC_RESTORE_FOLDER, m_folder.Path("other"));
        ClickButton(shown, IDOK);
    });
    CRestoreDlg restore;
    // The dialog starts with the folders the OK above left, "other" for backups and "backups" for
    // restoring, and the handler swaps them. The lookups value stays 0, as this dialog does not
    // touch it.
    restore.m_choice = {"Restore Database", BackupDeviceDir, RestoreDir, TRUE};
    EXPECT_EQ(restore.DoModal(), IDOK);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(settings.FileText(), saved(m_folder.Path("backups"), m_folder.Path("other"), 0));
    ResetSettingsGroupsForTests();
}

TEST_F(BackupDialogs, TestBackupShowsTheRestoreFolderDisabledAndDoesNotCheckIt)
{
    BackupDeviceDir = m_folder.Path("backups");
    RestoreDir = m_folder.Path("missing");
    struct Case
    {
        const char* caption;
        BOOL inUse;
        const char* shot;
    };
    for (const Case& c : {Case{"Test Backup Database", FALSE, "test_backup_database"},
                          Case{"Restore Database", TRUE, "restore_database"}}) {
        // Starts as the opposite of what is expected, so the check cannot pass unless the handler
        // has read the control.
        BOOL enabled = !c.inUse;
        CString caption;
        bool closed = false;
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowText(caption);
            enabled = shown->GetDlgItem(IDC_RESTORE_FOLDER)->IsWindowEnabled();
            SaveShot(shown, c.shot);
            // Only Restore brings up a refusal. In the Test Backup case this handler is still
            // waiting after the click, so the flag it returned is set then to mark it as done, and
            // it does not take a later dialog for the refusal.
            const auto refusal = WhenDialogShows([](CDialog* refused) { ClickButton(refused, IDOK); });
            ClickButton(shown, IDOK);
            *refusal = true;
            closed = !shown->IsWindowVisible();
            // A dialog that refused OK has to be closed by Cancel, or DoModal would never return.
            // This is where the IDCANCEL expected for Restore comes from.
            if (!closed) ClickButton(shown, IDCANCEL);
        });
        CRestoreDlg dialog;
        dialog.m_choice = {c.caption, BackupDeviceDir, RestoreDir, c.inUse};
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(enabled, c.inUse);
        // Test Backup closes with OK; Restore refuses the missing folder and stays open.
        EXPECT_EQ(result, c.inUse ? IDCANCEL : IDOK) << c.caption;
        EXPECT_EQ(closed, !c.inUse) << c.caption;
    }
    EXPECT_EQ(RestoreDir, m_folder.Path("missing"));
}

TEST_F(BackupDialogs, SelectBackupListsTheNamesWithTheFirstSelected)
{
    CStringArray names;
    for (const char* name : {"Alpha", "beta", "gamma"})
        names.Add(name);
    std::vector<CString> listed;
    // The rows are copied while the dialog is up, because the list box is gone once DoModal
    // returns.
    WhenDialogShows([&](CDialog* shown) {
        auto* list = static_cast<CListBox*>(shown->GetDlgItem(IDC_SELECT_BACKUP_LIST));
        for (int n = 0; n < list->GetCount(); ++n) {
            CString text;
            list->GetText(n, text);
            listed.push_back(text);
        }
        SaveShot(shown, "select_backup");
        ClickButton(shown, IDOK);
    });
    CSelectBackupDlg dialog(names);
    dialog.m_strChosen = "Alpha";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(listed, std::vector<CString>({"Alpha", "beta", "gamma"}));
    EXPECT_EQ(dialog.m_strChosen, "Alpha");
}

} // namespace
