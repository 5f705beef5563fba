// The list editor of a lookup database: which commands it offers on an empty and a filled list, the
// records it adds, changes and deletes through the record's entry window, the current record after
// each, find and sort, the default record and the details pane.

#include "lookupfiles/gui/LookupListEditor.h"

#include "lookupfiles/LookupDatabase.h"
#include "persist/PromptAnswers.h"
#include "persist/SettingsGroups.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Messages.h"
#include "resources/dialogs_framework.h"
#include "resources/lookup_editor.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/dialogs/MessagePromptsDlg.h"
#include "ui/lists/gui/ListWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the scripted entry window does: the texts it sets and whether the user accepts.
struct EntryScript
{
    // Field id and text, written in this order. An empty list makes the entry report no change.
    std::vector<std::pair<int, CString>> texts;
    BOOL accept = TRUE;
    // The window title of each entry asked for, in order, accepted or not.
    std::vector<CString> titles;
};
// The opener is a plain function without a context argument, so it reaches the running test's
// script through this pointer. It must be set whenever ScriptedEntry can be called.
EntryScript* g_script = nullptr;

// Stands in for the record's entry window. The texts go into the record even when the script then
// declines, so a cancelled entry tests that the editor throws away a record already written to.
// Acceptance is told through the result; the return value is TRUE either way.
BOOL ScriptedEntry(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    g_script->titles.push_back(request.m_strTitle);
    for (const auto& [field, text] : g_script->texts)
        record.SetFieldText(field, text);
    result.m_bAccepted = g_script->accept;
    // Taken from the script having texts, not from comparing old and new values.
    result.m_bChanged = !g_script->texts.empty();
    return TRUE;
}

class LookupListEditor : public ::testing::Test
{
protected:
    LookupListEditor()
    {
        InstallLookupTestServices();
        SetLookupDataFolderForTests(m_folder.Path());
        // Loaded only after the folder is set, so that the load looks in the scratch folder.
        m_db.Load();
        g_script = &m_script;
        m_savedOpener = SetEntryDialogOpener(ScriptedEntry);
    }
    ~LookupListEditor() override
    {
        // The opener goes back first, so ScriptedEntry is no longer installed when g_script
        // becomes null.
        SetEntryDialogOpener(m_savedOpener);
        g_script = nullptr;
        SetLookupDataFolderForTests(nullptr);
    }

    // Adds a breed through two field requests and returns its record number, found again by the
    // full breed; the tests therefore give each breed a name of its own.
    int AddBreed(const char* full, const char* group)
    {
        LookupFieldRequest requests[2];
        const CString texts[2] = {full, group};
        const int fields[2] = {kBreedFull, kBreedGroup};
        for (int i = 0; i < 2; ++i) {
            CLookupDatabase::InitFieldRequest(requests[i], fields[i], nullptr);
            requests[i].m_strOwnText = texts[i];
        }
        m_db.AddRecord(2, requests);
        // Cleared so that a later IsModified() tells of what the editor did, not of this
        // preparation.
        m_db.SetModifiedFlag(FALSE);
        return m_db.FindRecordByKey(kBreedFull, full);
    }

    // Runs the breeds editor; `act` works in it, then it is closed with OK.
    void Run(std::function<void(CLookupListEditor&)> act, UINT dialogId = IDD_LOOKUP_EDITOR_BREEDS)
    {
        // The editor lives on this stack frame and works directly on the fixture's database and
        // register, so changes made in `act` can be checked after Run() returns. Any dialog id
        // other than the breeds' switches off both the field lists and the default record
        // commands, while the data stays the breeds'.
        CLookupListEditor editor(dialogId);
        editor.m_pDatabase = &m_db;
        editor.m_pRegister = &m_db.GetLookupRegister();
        editor.m_bFieldLists = dialogId == IDD_LOOKUP_EDITOR_BREEDS;
        editor.m_bDefaultRecordCommands = editor.m_bFieldLists;
        // Set up before DoModal(), which does not return until the dialog is closed; `act`
        // therefore runs inside the modal loop, and the OK click ends it.
        WhenDialogShows([&](CDialog* open) {
            act(editor);
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(editor.DoModal(), IDOK);
    }

    // Sent, not posted: the command's handler, with any dialog it runs, has finished when this
    // returns. The id alone as WPARAM leaves the notification code 0, as for a menu command or a
    // button click.
    static void Command(CLookupListEditor& editor, UINT id) { editor.SendMessage(WM_COMMAND, id, 0); }
    static CString CurrentName(CLookupListEditor& editor)
    {
        return editor.m_pRegister->GetRecordName(editor.GetCurrentRecord());
    }
    static CString Details(CLookupListEditor& editor) { return ControlText(&editor, IDC_LOOKUP_DETAILS); }
    // The idle update runs first, since the enabled state is brought up to date there. A button
    // missing from the template counts as disabled.
    static BOOL ButtonEnabled(CLookupListEditor& editor, UINT id)
    {
        editor.UpdateControlsOnIdle();
        CWnd* button = editor.GetDlgItem(int(id));
        return button && button->IsWindowEnabled();
    }
    // The texts of the menu's items, greyed ones marked with a leading "-".
    static std::vector<std::string> MenuItems(CLookupListEditor& editor, UINT button)
    {
        CMyPopupMenu menu;
        editor.BuildMenu(button, menu);
        std::vector<std::string> items;
        for (int i = 0; i < menu.GetItemCount(); ++i) {
            const CMenuItemRecord* item = menu.GetItemRecord(UINT(i));
            // Entries without a command id are left out, so the indexes the tests use count
            // commands only. In the full Advanced menu, item 2 is Find+Replace and item 7 is Set
            // Displayed Record As Default.
            if (item->nId == 0) continue;
            items.push_back(std::string(item->nFlags & MF_GRAYED ? "-" : "") + item->strText.GetString());
        }
        return items;
    }

    CScratchFolder m_folder;
    CTestBreedDatabase m_db;
    EntryScript m_script;
    // The opener found at the start, put back by the destructor so that other tests do not get the
    // scripted one.
    CEntryDialogOpener m_savedOpener = nullptr;
};

TEST_F(LookupListEditor, AnEmptyListOffersOnlyWhatNeedsNoRecord)
{
    Run([](CLookupListEditor& editor) {
        // These need a current record or an earlier find, and the empty list has neither.
        for (UINT id : {IDC_LOOKUP_UPDATE, IDC_LOOKUP_DELETE, IDC_LOOKUP_FIND, IDC_LOOKUP_FIND_NEXT})
            EXPECT_FALSE(ButtonEnabled(editor, id)) << id;
        for (UINT id : {IDC_LOOKUP_ADD, IDC_LOOKUP_ADVANCED, IDC_LOOKUP_FIELD_LISTS})
            EXPECT_TRUE(ButtonEnabled(editor, id)) << id;
        EXPECT_EQ(MenuItems(editor, IDC_LOOKUP_ADD),
                  (std::vector<std::string>{"New Breed...", "-Duplicate Selected Breed...",
                                            "Additional Standard Breeds..."}));
        // Without the text import installed its two commands stay greyed.
        EXPECT_EQ(MenuItems(editor, IDC_LOOKUP_ADVANCED),
                  (std::vector<std::string>{
                      "-Import Text File...", "-Text File Import Layouts...", "-Find+Replace...",
                      "-Change Case...", "-Transfer Field...", "-Delete All", "-Configure Selector List...",
                      "-Set Displayed Record As Default (Currently: none)", "-Set No Default"}));
        EXPECT_EQ(Details(editor), "");
    });
}

// A global because the import runner below is a lambda without captures.
CLookupDatabase* g_importedInto = nullptr;

TEST_F(LookupListEditor, ImportTextFileRunsTheInstalledImportAndShowsWhatItBrought)
{
    AddBreed("Abyssinian", "Rough");
    // The runner changes nothing and only returns TRUE, so the modified flag expected at the end
    // has to be set by the editor in answer to that result.
    SetLookupTextImportRunner([](CLookupDatabase& database, CWnd*) {
        g_importedInto = &database;
        return TRUE;
    });
    Run([&](CLookupListEditor& editor) {
        const std::vector<std::string> items = MenuItems(editor, IDC_LOOKUP_ADVANCED);
        // A failed ASSERT leaves only this lambda; Run() still clicks OK and the modal loop ends.
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ("Import Text File...", items[0]);
        EXPECT_EQ("Text File Import Layouts...", items[1]);
        Command(editor, ID_LOOKUP_IMPORT_TEXT);
    });
    // Taken out again because the runner outlives the fixture, and the empty list's test expects
    // both import commands greyed.
    SetLookupTextImportRunner(nullptr);
    EXPECT_EQ(&m_db, g_importedInto);
    EXPECT_TRUE(m_db.IsModified());
}

TEST_F(LookupListEditor, TheTitlesEditorHasNoFieldListsNorDefaultRecordItems)
{
    AddBreed("Abyssinian", "Rough");
    // A default record is set first, so its menu items are missing because of the editor's flag
    // and not for want of a default.
    m_db.SetDefaultRecord(m_db.FindRecordByKey(kBreedFull, "Abyssinian"));
    Run(
        [](CLookupListEditor& editor) {
            CWnd* fieldLists = editor.GetDlgItem(IDC_LOOKUP_FIELD_LISTS);
            // A template without the button and one that hides it are both accepted.
            EXPECT_TRUE(!fieldLists || !fieldLists->IsWindowVisible());
            const auto items = MenuItems(editor, IDC_LOOKUP_ADVANCED);
            // The nine commands of the breeds editor less the two for the default record.
            EXPECT_EQ(items.size(), 7u);
            EXPECT_EQ(items.back(), "Configure Selector List...");
            EXPECT_EQ(items.front(), "-Import Text File...");
            EXPECT_EQ(items[2], "Find+Replace...");
        },
        IDD_LOOKUP_EDITOR_TITLES);
}

TEST_F(LookupListEditor, NewAndDuplicateAddTheEnteredRecordAndMakeItCurrent)
{
    AddBreed("Abyssinian", "Rough");
    Run([this](CLookupListEditor& editor) {
        // The script is changed between commands; each command reads it as it stands when the
        // entry opens.
        m_script.texts = {{kBreedFull, "Texel"}, {kBreedGroup, "Long"}};
        Command(editor, ID_LOOKUP_NEW);
        EXPECT_EQ(CurrentName(editor), "Texel");
        EXPECT_EQ(Details(editor), "Breed: Texel");
        // Only the full breed is entered for the duplicate. Its group has to come from Texel, the
        // current record, which the check for "Long" after the run confirms.
        m_script.texts = {{kBreedFull, "Texel Satin"}};
        Command(editor, ID_LOOKUP_DUPLICATE);
        EXPECT_EQ(CurrentName(editor), "Texel Satin");
        // A cancelled entry leaves nothing behind.
        m_script.accept = FALSE;
        m_script.texts = {{kBreedFull, "Sheba"}};
        Command(editor, ID_LOOKUP_NEW);
        EXPECT_EQ(CurrentName(editor), "Texel Satin");
    });
    // The cancelled entry has a title too, because the window was opened before it was declined.
    EXPECT_EQ(m_script.titles,
              (std::vector<CString>{"New Breed", "New Breed (based on Texel)", "New Breed"}));
    EXPECT_TRUE(m_db.IsModified());
    // Abyssinian, Texel and Texel Satin; the cancelled Sheba holds no record number.
    EXPECT_EQ(m_db.GetLookupRegister().m_allocated.GetCount(), 3);
    CRecordPtr duplicate(&m_db.GetLookupRegister(), m_db.FindRecordByKey(kBreedFull, "Texel Satin"));
    EXPECT_EQ(duplicate->GetFieldText(kBreedGroup, CFieldType::kCurrentValues), "Long");
    EXPECT_EQ(m_db.FindRecordByKey(kBreedFull, "Sheba"), CLookupDatabase::kNoRecord);
}

TEST_F(LookupListEditor, ARowActivatedIsUpdatedAndStaysCurrentAfterItsSortFieldChanged)
{
    AddBreed("Abyssinian", "Rough");
    AddBreed("Crested", "Smooth");
    const int texel = AddBreed("Texel", "Long");
    Run([&, this](CLookupListEditor& editor) {
        // Sorted by group: Long, Rough, Smooth.
        EXPECT_EQ(CurrentName(editor), "Texel");
        // The new group moves Texel from row 0 to row 2: Long, Rough, Smooth becomes Rough,
        // Smooth, Wiry. An editor that kept the row instead of the record would end on Abyssinian.
        m_script.texts = {{kBreedGroup, "Wiry"}};
        // Built by hand as the list would send it: the list's window, its control id and the
        // activate code.
        NMHDR activate{editor.m_list.m_hWnd, IDC_LOOKUP_LIST, LWN_ACTIVATE};
        editor.SendMessage(WM_NOTIFY, IDC_LOOKUP_LIST, reinterpret_cast<LPARAM>(&activate));
        // Lets messages posted during the activation run before the results are checked.
        PumpPending();
        EXPECT_EQ(editor.GetCurrentRecord(), texel);
        EXPECT_EQ(editor.m_list.GetCurrentRow(), 2);
        EXPECT_EQ(Details(editor), "Breed: Texel");
    });
    EXPECT_EQ(m_script.titles, (std::vector<CString>{"Breed Details"}));
    EXPECT_TRUE(m_db.IsModified());
}

TEST_F(LookupListEditor, DeletingTheLastRowMakesTheNewLastRowCurrent)
{
    AddBreed("Abyssinian", "Rough");
    AddBreed("Crested", "Smooth");
    // Answers Yes to both questions, so both deletions go ahead, and keeps their texts and prompt
    // names for the checks below.
    CMessageRecorder messages(IDYES);
    Run([this](CLookupListEditor& editor) {
        // By group the rows are Rough, Smooth, so Crested is row 1. Once it is deleted that row no
        // longer exists, and the current row has to fall back to row 0, Abyssinian.
        editor.m_list.SetCurrentRecord(m_db.FindRecordByKey(kBreedFull, "Crested"));
        editor.m_list.SyncSelection(FALSE);
        ASSERT_EQ(CurrentName(editor), "Crested");
        ASSERT_EQ(editor.m_list.GetCurrentRow(), 1);
        Command(editor, IDC_LOOKUP_DELETE);
        EXPECT_EQ(CurrentName(editor), "Abyssinian");
        Command(editor, ID_LOOKUP_DELETE_ALL);
        EXPECT_EQ(editor.GetCurrentRecord(), CRecordColumnListWnd::kNoRecord);
    });
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Texts()[0], "Are you sure you want to remove the breed 'Crested' permanently?");
    EXPECT_EQ(messages.Messages()[0].prompt, "PromptConfirmDeleteBreed");
    EXPECT_EQ(messages.Texts()[1], "Are you sure you want to delete all breeds?");
    // No is the default of Delete All.
    EXPECT_EQ(messages.Messages()[1].type & 0x0F00u, MB_DEFBUTTON2);
    EXPECT_EQ(m_db.GetLookupRegister().m_allocated.GetCount(), 0);
}

// The delete question is the one Configure Message Prompts lists as the breed's: switched off there, a
// breed goes without a question; switched on again there, the question comes back.
TEST_F(LookupListEditor, ConfigureMessagePromptsSwitchesTheDeleteQuestion)
{
    const CTempSettingsFolder settings;
    // Settings groups and prompt answers outlive a single test, so both are reset at the start and
    // again at the end.
    ResetSettingsGroupsForTests();
    // Registered only when missing, because an earlier test in the same process may have done it
    // already.
    if (!FindMessagePrompt("PromptConfirmDeleteBreed")) RegisterProgramPrompts();
    InstallDialogPrompts();
    PromptAnswers.RemoveAll();
    AddBreed("Abyssinian", "Rough");
    AddBreed("Crested", "Smooth");
    // The breed's delete prompt chosen in Configure Message Prompts, one radio button clicked, OK.
    const auto configure = [](int radio) {
        WhenDialogShows([radio](CDialog* dialog) {
            auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_MP_LIST));
            ASSERT_TRUE(list);
            // The prompt is looked for by name through the item data, so the test does not depend
            // on the list's order or wording.
            for (int i = 0; i < list->GetCount(); ++i) {
                const auto* prompt = static_cast<const CMessagePrompt*>(list->GetItemDataPtr(i));
                if (prompt->m_strName == "PromptConfirmDeleteBreed") list->SetCurSel(i);
            }
            // SetCurSel() sends no notification, so the selection change is sent by hand; without
            // it the dialog would not learn which prompt the radio button is for.
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MP_LIST, LBN_SELCHANGE), LPARAM(list->m_hWnd));
            ClickButton(dialog, radio);
            ClickButton(dialog, IDOK);
        });
        EXPECT_EQ(ConfigureMessagePrompts(nullptr), IDOK);
    };
    // Deletes the current breed, each question that comes answered Yes; how many came.
    const auto deleteCurrent = [](CLookupListEditor& editor) {
        // Stays 0 when the deletion opens no dialog, which is the result expected with the
        // question switched off.
        int asked = 0;
        auto watch = WhenDialogShows([&](CDialog* box) {
            ++asked;
            ClickButton(box, IDYES);
        });
        Command(editor, IDC_LOOKUP_DELETE);
        *watch = true;
        return asked;
    };
    // Start at -1 so that a run in which the deletion never took place cannot pass for one that
    // asked no question.
    int askedWhenOff = -1, askedWhenOn = -1;
    configure(IDC_MP_HIDE);
    Run([&](CLookupListEditor& editor) { askedWhenOff = deleteCurrent(editor); });
    EXPECT_EQ(askedWhenOff, 0);
    // One of the two breeds is gone although nothing was asked: a hidden question counts as Yes,
    // not as a refusal.
    EXPECT_EQ(m_db.GetLookupRegister().m_allocated.GetCount(), 1);
    configure(IDC_MP_SHOW);
    Run([&](CLookupListEditor& editor) { askedWhenOn = deleteCurrent(editor); });
    EXPECT_EQ(askedWhenOn, 1);
    EXPECT_EQ(m_db.GetLookupRegister().m_allocated.GetCount(), 0);
    PromptAnswers.RemoveAll();
    ResetSettingsGroupsForTests();
}

TEST_F(LookupListEditor, TheDefaultRecordIsNamedInTheMenuAndCanBeCleared)
{
    AddBreed("Abyssinian", "Rough");
    Run([](CLookupListEditor& editor) {
        // The list's current record, the only breed here, becomes the default, and the menu text
        // built afterwards has to name it.
        Command(editor, ID_LOOKUP_SET_DEFAULT);
        EXPECT_EQ(MenuItems(editor, IDC_LOOKUP_ADVANCED)[7],
                  "Set Displayed Record As Default (Currently: Abyssinian)");
        Command(editor, ID_LOOKUP_SET_NO_DEFAULT);
        EXPECT_EQ(MenuItems(editor, IDC_LOOKUP_ADVANCED).back(), "-Set No Default");
    });
    EXPECT_EQ(m_db.GetDefaultRecord(), CLookupDatabase::kNoRecord);
    EXPECT_TRUE(m_db.IsModified());
}

// Configure Selector List runs the database's wizard over the editor; its Cancel changes nothing.
TEST_F(LookupListEditor, ConfigureSelectorListOpensTheDatabasesWizard)
{
    // A breed is needed because the selector list command is greyed on an empty list.
    AddBreed("Abyssinian", "Rough");
    CString shown;
    Run([&](CLookupListEditor& editor) {
        // A second dialog watch inside the editor's own: the wizard opens while the command is
        // being handled and must be closed before Command() can return.
        auto watch = WhenDialogShows([&](CDialog* sheet) {
            sheet->GetWindowText(shown);
            ClickButton(sheet, IDCANCEL);
        });
        Command(editor, ID_LOOKUP_SELECTOR_LIST);
        *watch = true;
    });
    EXPECT_EQ(shown, "Configure ~Breeds~");
    EXPECT_FALSE(m_db.IsModified());
}

TEST_F(LookupListEditor, FindNextClosesAgainAfterAFailedFindAndASortChange)
{
    AddBreed("Abyssinian", "Rough");
    AddBreed("Crested", "Smooth");
    Run([](CLookupListEditor& editor) {
        EXPECT_FALSE(editor.IsFindActive());
        // Nothing to find without a condition: a beep, and Find Next stays closed.
        Command(editor, IDC_LOOKUP_FIND_NEXT);
        EXPECT_FALSE(editor.IsFindActive());
        EXPECT_FALSE(ButtonEnabled(editor, IDC_LOOKUP_FIND_NEXT));
        // A second sort has to exist, or there would be nothing to change to.
        ASSERT_GT(editor.m_sort.GetCount(), 1);
        // Picks an entry that differs from the current one, so the sort really changes: 0 gives 1,
        // anything else gives 0.
        const int other = editor.m_sort.GetCurSel() == 0 ? 1 : 0;
        editor.m_sort.SetCurSel(other);
        // SetCurSel() does not notify the parent, so the change is sent as the combo box would
        // send it.
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOOKUP_SORT, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(editor.m_sort.m_hWnd));
        EXPECT_FALSE(editor.IsFindActive());
        // The new sort still lists both breeds.
        EXPECT_EQ(editor.m_list.GetRowCount(), 2);
    });
}

} // namespace
