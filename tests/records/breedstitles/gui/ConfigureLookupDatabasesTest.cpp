// Configure Breeds and Configure Animal Titles: the editor on a fresh copy, the file written only for a
// change accepted with OK, the loaded database replaced then, and the breeds' opening introduction.

#include "records/breedstitles/gui/ConfigureLookupDatabases.h"

#include "lookupfiles/gui/LookupListEditor.h"
#include "lookupfiles/gui/SelectorListSheet.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/BreedRecord.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/breedstitles/TitleRecord.h"
#include "resources/configure_commands.h"
#include "resources/index_editors.h"
#include "resources/lookup_editor.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/RecordPtr.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// The opener is handed over as a plain function, so EnterTitle has nowhere to capture a value. The
// field and the text travel through these two globals instead, and a test sets them before it
// sends ID_LOOKUP_NEW.
int g_enteredField = kTitleFullField;
CString g_enteredTitle;

// The entry window of a new record: its name typed, OK.
BOOL EnterTitle(CRecord& record, const CEntryDialogRequest&, CEntryDialogResult& result)
{
    record.SetFieldText(g_enteredField, g_enteredTitle);
    // No window is shown. Accepted and changed together stand for a user who typed a name and
    // pressed OK.
    result.m_bAccepted = TRUE;
    result.m_bChanged = TRUE;
    return TRUE;
}

// Gives each test its own breed and title databases in a scratch folder, with EnterTitle in place
// of the entry window. The hooks set here are shared by the whole process, so the destructor
// restores the ones it saved.
class ConfigureLookupDatabases : public ::testing::Test
{
protected:
    ConfigureLookupDatabases()
    {
        // The initialiser of a static local runs once per process, so the installers are called
        // for the first test alone and skipped by later ones.
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            // The list's cells draw their fields' values as in the program.
            InstallFieldDialogs();
            return true;
        }();
        (void)installed;
        // The windows show the breeder's words, as in the program.
        m_savedSubstituter = GetLoadedTextSubstituter();
        InstallTermSubstitution();
        // Must come before the two databases are opened, so that they live in the scratch folder
        // and the file stamps belong to this test alone.
        SetLookupDataFolderForTests(m_folder.Path());
        OpenBreedDatabase();
        OpenTitleDatabase();
        m_savedOpener = SetEntryDialogOpener(EnterTitle);
    }
    ~ConfigureLookupDatabases() override
    {
        // The databases are closed while the data folder still points at the scratch folder. The
        // folder itself outlives this body, because members are destroyed after it.
        SetEntryDialogOpener(m_savedOpener);
        CloseBreedDatabase();
        CloseTitleDatabase();
        SetLookupDataFolderForTests(nullptr);
        SetLoadedTextSubstituter(m_savedSubstituter);
    }

    // Runs the command; `act` works in the editor before `button` ends it. The command's answer.
    static BOOL Configure(BOOL (*command)(CWnd*), std::function<void(CLookupListEditor&)> act,
                          int button = IDOK)
    {
        // Registered before the command runs, because the command is modal and returns only when
        // the editor has ended. That is also why capturing the parameters by reference works.
        WhenDialogShows([&](CDialog* open) {
            // The cast is unchecked, so the command passed in must open a CLookupListEditor as its
            // dialog.
            act(*static_cast<CLookupListEditor*>(open));
            ClickButton(open, button);
        });
        return command(nullptr);
    }

    // The file's last write time. The tests take an unchanged stamp to mean that nothing was
    // written.
    static std::filesystem::file_time_type Stamp(const CLookupDatabase& db)
    {
        return std::filesystem::last_write_time(db.GetFilePath().ToUtf8());
    }

    CScratchFolder m_folder;
    CEntryDialogOpener m_savedOpener = nullptr;
    LoadedTextSubstituter m_savedSubstituter = nullptr;
};

TEST_F(ConfigureLookupDatabases, OkWithoutAChangeWritesNothingAndKeepsTheLoadedDatabase)
{
    // Each command is checked against both databases, so confirming the breeds editor must leave
    // the titles file alone as well, and the other way round. Pointers and stamps are taken afresh
    // on each pass.
    for (auto command : {&ConfigureBreeds, &ConfigureTitles}) {
        const CLookupDatabase* breeds = GetBreedDatabase();
        const CLookupDatabase* titles = GetTitleDatabase();
        const auto breedsStamp = Stamp(*breeds);
        const auto titlesStamp = Stamp(*titles);
        // Receives the introduction that the breeds editor opens with.
        CMessageRecorder messages;
        EXPECT_FALSE(Configure(command, [](CLookupListEditor&) {}));
        EXPECT_EQ(Stamp(*breeds), breedsStamp);
        EXPECT_EQ(Stamp(*titles), titlesStamp);
        EXPECT_EQ(GetBreedDatabase(), breeds);
        EXPECT_EQ(GetTitleDatabase(), titles);
    }
}

TEST_F(ConfigureLookupDatabases, ANewTitleAcceptedWithOkIsSavedWithTheDefaultStyle)
{
    g_enteredTitle = "Grand Supreme";
    // Counted before both runs. The later check for one more record therefore covers the cancelled
    // run too: had its copy been kept, the count would have grown by two.
    const int before = GetTitleDatabase()->GetLookupRegister().GetRecordCount();
    // Cancel drops the copy with the new title.
    EXPECT_FALSE(Configure(
        &ConfigureTitles, [](CLookupListEditor& editor) { editor.SendMessage(WM_COMMAND, ID_LOOKUP_NEW, 0); },
        IDCANCEL));
    EXPECT_EQ(GetTitleDatabase()->FindRecordByKey(kTitleFullField, "Grand Supreme"),
              CLookupDatabase::kNoRecord);
    EXPECT_TRUE(Configure(&ConfigureTitles, [](CLookupListEditor& editor) {
        // A position of 0 means the caption begins with this word; what follows depends on the
        // breeder's term for titles.
        EXPECT_EQ(editor.GetCaption().Find("Configure "), 0);
        editor.SendMessage(WM_COMMAND, ID_LOOKUP_NEW, 0);
    }));
    // Fetched again after the command, because an accepted change replaces the loaded database and
    // a pointer taken earlier would be out of date.
    CTitleDatabase* titles = GetTitleDatabase();
    EXPECT_EQ(titles->GetLookupRegister().GetRecordCount(), before + 1);
    const int r = titles->FindRecordByKey(kTitleFullField, "Grand Supreme");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    CRecordPtr title(&titles->GetLookupRegister(), r);
    // EnterTitle fills in the name alone, so this style was not typed but came with the new
    // record.
    EXPECT_EQ(title->GetFieldText(kTitleHighlightStyleField, CFieldType::kCurrentValues), "Default");
    EXPECT_FALSE(titles->IsModified());
    // The file holds it: a database loaded from it anew finds the title.
    CTitleDatabase reloaded;
    reloaded.Load();
    EXPECT_NE(reloaded.FindRecordByKey(kTitleFullField, "Grand Supreme"), CLookupDatabase::kNoRecord);
}

TEST_F(ConfigureLookupDatabases, OnlyTheBreedsEditorOpensWithItsIntroduction)
{
    // One recorder spans both runs. It must still be empty after the titles editor, so the single
    // message counted at the end belongs to the breeds editor.
    CMessageRecorder messages;
    Configure(&ConfigureTitles, [](CLookupListEditor& editor) {
        PumpPending();
        SaveShot(&editor, "lookup_editor_titles");
        EXPECT_FALSE(editor.m_bFieldLists);
        EXPECT_FALSE(editor.m_bDefaultRecordCommands);
    });
    EXPECT_TRUE(messages.Messages().empty());
    Configure(&ConfigureBreeds, [](CLookupListEditor& editor) {
        // The condition never holds, so messages are pumped until the limit of 100 runs out. This
        // gives work the editor does after opening time to finish before commands are sent to it.
        PumpUntil([] { return false; }, 100);
        // A red default record and a blue breed of the user's among the standard breeds.
        editor.SendMessage(WM_COMMAND, ID_LOOKUP_SET_DEFAULT, 0);
        // EnterTitle writes to the field named here, so the breed's name field has to be chosen
        // before the new record is asked for. It is set back straight afterwards, because the
        // other tests count on the title field.
        g_enteredField = kBreedFullField;
        g_enteredTitle = "Abyssinian Satin Own";
        editor.SendMessage(WM_COMMAND, ID_LOOKUP_NEW, 0);
        g_enteredField = kTitleFullField;
        SaveShot(&editor, "lookup_editor_breeds");
        // The sort orders of a database loaded from its file, the breed group first.
        EXPECT_GT(editor.m_sort.GetCount(), 1);
        CString sort;
        editor.m_sort.GetWindowText(sort);
        EXPECT_FALSE(sort.IsEmpty());
        EXPECT_TRUE(editor.m_bFieldLists);
        EXPECT_TRUE(editor.m_bDefaultRecordCommands);
    });
    // An assertion that stops the test, since the next line takes the first message by index.
    ASSERT_EQ(messages.Messages().size(), 1u);
    const RecordedMessage& intro = messages.Messages()[0];
    EXPECT_EQ(intro.prompt, "PromptConfigureBreeds");
    EXPECT_EQ(intro.caption, "Configure Breeds");
    // A search backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(intro.text.rfind("The breed database contains a separate record for each 'standard' breed.", 0),
              0u);
    EXPECT_NE(intro.text.find("click the More button and then select Configure Selector List."),
              std::string::npos);
}

TEST_F(ConfigureLookupDatabases, TheDatabaseCommandsOpenTheirEditorsAndLeaveTheDatabaseAlone)
{
    // The configurer is a process-wide hook that must be in place before the document receives the
    // commands. The test clears it at the end so that later tests do not inherit it.
    InstallLookupListConfigurer();
    CDatabaseDocument doc;
    const std::pair<UINT, const char*> commands[] = {{ID_CONFIGURE_BREEDS, "Configure ~Breeds~"},
                                                     {ID_CONFIGURE_TITLES, "Configure ~AnimalTitles~"}};
    for (const auto& [id, caption] : commands) {
        CString shown;
        // Registered anew on each pass, as each command opens its own dialog. The caption is read
        // before OK closes the window.
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(shown);
            ClickButton(open, IDOK);
        });
        CMessageRecorder messages;
        doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        // The table keeps its captions with the ~terms~ unexpanded, so the expected text goes
        // through the same substitution as the window's and holds whatever word the breeder uses.
        EXPECT_EQ(shown, SubstitutedTerms(caption)) << id;
        EXPECT_FALSE(doc.IsModified()) << id;
    }
    SetLookupListConfigurer(nullptr);
}

// The Breed page's Customise button: the wizard on a fresh copy, the file written only for a change,
// and the columns chosen kept by the next load.
TEST_F(ConfigureLookupDatabases, TheBreedSelectorListIsSavedOnlyForAChangeWhichTheNextLoadKeeps)
{
    // The empty criteria are confirmed as meaning every breed.
    CMessageRecorder messages(IDYES);
    // Walks the wizard's three pages: `act` works on page 0, 1 or 2, then Next is clicked on the
    // first two and Finish on the last. The result is the command's own answer, TRUE when a change
    // was saved.
    auto runWizard = [](const std::function<void(CSelectorListSheet&, int page)>& act) {
        WhenDialogShows([&](CDialog* open) {
            auto& sheet = *static_cast<CSelectorListSheet*>(open);
            for (int page = 0; page < 3; ++page) {
                PumpPending();
                act(sheet, page);
                ClickButton(&sheet, page < 2 ? ID_WIZNEXT : ID_WIZFINISH);
            }
        });
        return ConfigureBreedSelectorList(nullptr);
    };
    const CBreedDatabase* breeds = GetBreedDatabase();
    const auto stamp = Stamp(*breeds);
    // The first run only takes pictures and goes through to Finish, so the answer, the file's
    // stamp and the loaded database must all show that nothing changed.
    EXPECT_FALSE(runWizard([](CSelectorListSheet& sheet, int page) {
        const char* shots[] = {"breed_selector_criteria", "breed_selector_sort_order",
                               "breed_selector_columns"};
        SaveShot(&sheet, shots[page]);
    }));
    EXPECT_EQ(Stamp(*breeds), stamp);
    EXPECT_EQ(GetBreedDatabase(), breeds);

    // The first displayed field, the full breed, removed.
    EXPECT_TRUE(runWizard([](CSelectorListSheet& sheet, int page) {
        if (page == 2) ClickButton(sheet.GetActivePage(), IDC_EDITOR_REMOVE);
    }));
    // Looks the database up on every call, because both the accepted wizard and the reopening
    // below put another object in its place. An answer of -1 means the index has no column for the
    // full breed.
    auto mainColumns = [] {
        const auto* main =
            static_cast<const CRecordIndex*>(GetBreedDatabase()->GetLookupRegister().FindIndexByName(""));
        return FindColumnByFieldId(main->m_columns, kBreedFullField);
    };
    EXPECT_EQ(mainColumns(), -1);
    // Closing and reopening makes the second check read the columns from the file and not from
    // memory.
    CloseBreedDatabase();
    OpenBreedDatabase();
    EXPECT_EQ(mainColumns(), -1);
}

// The titles' wizard pages, in the breeder's words.
TEST_F(ConfigureLookupDatabases, TheTitlesSelectorListHasItsOwnPages)
{
    CMessageRecorder messages(IDYES);
    // The sheet is built directly on the loaded database, not through a command, so leaving it
    // with Cancel must keep that database unmodified.
    CSelectorListSheet sheet(*GetTitleDatabase(), nullptr);
    std::vector<CString> captions;
    WhenDialogShows([&](CDialog* open) {
        const char* shots[] = {"title_selector_criteria", "title_selector_sort_order",
                               "title_selector_columns"};
        // The captions are gathered in page order, so the comparison below checks the order of the
        // pages as well as their words. Next is clicked twice, and Cancel ends the wizard from the
        // third page.
        for (int page = 0; page < 3; ++page) {
            PumpPending();
            SaveShot(&sheet, shots[page]);
            CString caption;
            sheet.GetActivePage()->GetWindowText(caption);
            captions.push_back(caption);
            if (page < 2) ClickButton(&sheet, ID_WIZNEXT);
        }
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(captions,
              (std::vector<CString>{SubstitutedTerms("~AnimalTitle~ Selector List - Selection Criteria"),
                                    SubstitutedTerms("~AnimalTitle~ Selector List - Sort Order"),
                                    SubstitutedTerms("~AnimalTitle~ Selector List - Displayed Fields")}));
    EXPECT_FALSE(GetTitleDatabase()->IsModified());
}

} // namespace
