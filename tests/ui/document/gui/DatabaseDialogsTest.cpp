// The database document's seams filled with the program's dialogs.

#include "ui/document/gui/DatabaseDialogsInstall.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Messages.h"
#include "resources/asks.h"
#include "resources/named_lists.h"
#include "platform/gui/Wnd.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseInconsistencies.h"
#include "store/document/DatabaseRepair.h"
#include "store/document/NamedListCollection.h"
#include "resources/configure_commands.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"
#include "platform/gui/Button.h"
#include "store/namedlists/NamedItemType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Fills the document's hooks with the program's dialogs for each test. Each setter returns the
// function it replaces, so passing nullptr both clears a hook and yields the one to put back.
// TearDown restores them all, as the hooks are shared by the whole process and would otherwise
// open modal dialogs in other tests.
class DatabaseDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousQuestion = CDatabaseDocument::SetSampleDataQuestion(nullptr);
        m_previousPrompt = CDocument::SetSavePrompt(nullptr);
        m_previousViewer = SetRepairLogViewer(nullptr);
        m_previousChooser = SetInconsistencyCheckChooser(nullptr);
        m_previousTerminologyEditor = SetTerminologyEditor(nullptr);
        m_previousTermsEditor = SetAutoCompleteTermsEditor(nullptr);
        m_previousPreferencesEditor = SetPreferencesEditor(nullptr);
        // Comes after the earlier hooks are saved; the other way round the program's dialogs would
        // be saved as the previous ones and stay installed.
        InstallDatabaseDialogs();
    }
    void TearDown() override
    {
        CDatabaseDocument::SetSampleDataQuestion(m_previousQuestion);
        CDocument::SetSavePrompt(m_previousPrompt);
        SetRepairLogViewer(m_previousViewer);
        SetInconsistencyCheckChooser(m_previousChooser);
        SetTerminologyEditor(m_previousTerminologyEditor);
        SetAutoCompleteTermsEditor(m_previousTermsEditor);
        SetPreferencesEditor(m_previousPreferencesEditor);
    }

    CDatabaseDocument::SampleDataQuestion m_previousQuestion;
    CDocument::SavePrompt m_previousPrompt;
    CRepairLogViewer m_previousViewer;
    CInconsistencyCheckChooser m_previousChooser;
    CTerminologyEditor m_previousTerminologyEditor;
    CAutoCompleteTermsEditor m_previousTermsEditor;
    CPreferencesEditor m_previousPreferencesEditor;
};

} // namespace

TEST_F(DatabaseDialogs, RepairLogIsTheErrorListUnderItsTitle)
{
    // The installed viewer can be had only by replacing it, so it is put straight back. The tests
    // of the other editors fetch theirs in the same way.
    const CRepairLogViewer viewer = SetRepairLogViewer(nullptr);
    SetRepairLogViewer(viewer);
    ASSERT_TRUE(viewer);
    CStringArray lines;
    lines.Add("EAnimals register: record 12(Hazelnut Twist) damaged - removed");
    lines.Add("EMatings: record 3(Mating 3) had invalid Sire link - cleared");
    lines.Add("EAnimals: 2 invalid tag(s) seen; fixed");
    CString caption;
    WhenDialogShows([&caption](CDialog* shown) {
        shown->GetWindowText(caption);
        SaveShot(shown, "database_repair_log");
        ClickButton(shown, IDOK);
    });
    viewer(lines, "Database Repair Log", 20);
    EXPECT_EQ(CString("Database Repair Log"), caption);
}

TEST_F(DatabaseDialogs, NewAsksTheSampleDataQuestionOfDialog410)
{
    CDatabaseDocument doc;
    CString prompt;
    WhenDialogShows([&prompt](CDialog* shown) {
        prompt = ControlText(shown, IDC_CHOICE_RADIO_PROMPT);
        ClickButton(shown, IDCANCEL);
    });
    // Cancelling the question does not stop the new document from being made.
    EXPECT_TRUE(doc.OnNewDocument());
    // Find gives 0 only when the prompt begins with these words.
    EXPECT_EQ(0, prompt.Find("Would you like "));
}

TEST_F(DatabaseDialogs, SaveWithoutAPathAsksThroughTheFileDialogForDatabases)
{
    const CScratchFolder folder;
    const std::string target = (folder / "herd.cav").string();
    QString title;
    QStringList filters;
    // Set up before DoFileSave, which does not return until the file dialog is answered.
    WhenFileDialogShows([&](QFileDialog* shown) {
        title = shown->windowTitle();
        filters = shown->nameFilters();
        ChooseInFileDialog(shown, QString::fromStdString(target));
    });
    CDatabaseDocument doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ("Save", title);
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.front().contains("*.")) << filters.front().toStdString();
    // The target is UTF-8, as Qt and the file system take it here, and is converted to the
    // program's own characters before it is compared.
    EXPECT_EQ(CString::FromUtf8(target), doc.GetPathName());
    EXPECT_TRUE(std::filesystem::exists(target));
}

// Save As through the program's chooser: a name the program cannot spell is refused with the message and
// the chooser stays open, so the database never goes over the "?ód?.cav" beside it, which the
// chooser was never asked about; a name of Western European letters is saved under its own name.
TEST_F(DatabaseDialogs, SaveAsRefusesANameThatCannotBeSpelledAndLeavesTheFileOfItsStandInAlone)
{
    const CScratchFolder folder;
    // The literal is broken after \xB3 because a hex escape takes in every hex digit that follows,
    // and 'd' is one. The names in the table below are split for the same reason.
    const std::string standIn = (folder / "?\xC3\xB3"
                                          "d?.cav")
                                    .string();
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // any chooser opens.
    std::ofstream(standIn) << "another herd";
    const struct
    {
        const char* typed; // UTF-8
        // The name as the message spells it, with '?' for what the program's characters lack. The
        // second name has eight two-byte characters and gives eight marks; the four-byte character
        // of the third gives two, one for each of its UTF-16 units.
        const char* shown; // null: saved
    } cases[] = {
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA.cav",
         "?\xF3"
         "d?.cav"},
        {"\xD0\x92\xD1\x8B\xD1\x81\xD1\x82\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB0.cav", "????????.cav"},
        {"\xF0\x9F\x90\xB9 Herd.cav", "?? Herd.cav"},
        {"Z\xC3\xBCrich.cav", nullptr},
    };
    for (const auto& c : cases) {
        // A new recorder for each name, so the count of messages starts from nothing every time.
        CMessageRecorder messages;
        bool stayedOpen = false;
        WhenFileDialogShows([&](QFileDialog* shown) {
            ChooseInFileDialog(shown, QString::fromStdString((folder / c.typed).string()));
            // Still visible and with no result means that the chooser did not accept the name.
            stayedOpen = shown->isVisible() && shown->result() == 0;
            // Closes the chooser that stayed open so that DoSave can return; the save then counts
            // as given up and yields FALSE.
            if (stayedOpen) shown->reject();
        });
        CDatabaseDocument doc;
        doc.SetModifiedFlag();
        const BOOL saved = doc.DoSave(nullptr);
        if (c.shown) {
            EXPECT_FALSE(saved) << c.typed;
            EXPECT_TRUE(stayedOpen) << c.typed;
            ASSERT_EQ(messages.Texts().size(), 1u) << c.typed;
            // A position of 0 means that the message starts with these words, with the name in its
            // '?' spelling.
            EXPECT_EQ(messages.Texts()[0].find(std::string("The name '") + c.shown + "' cannot be used"), 0u)
                << messages.Texts()[0];
            // A refused name must not stick to the document as its path.
            EXPECT_TRUE(doc.GetPathName().IsEmpty());
        } else {
            EXPECT_TRUE(saved);
            EXPECT_FALSE(stayedOpen);
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_EQ(doc.GetPathName(), CString::FromUtf8((folder / c.typed).string()));
            EXPECT_TRUE(std::filesystem::exists(folder / c.typed));
        }
    }
    // Read back after all the names were tried: the first of them would have gone over this file
    // had its '?' spelling been used as a path.
    std::ifstream kept(standIn);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "another herd");
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path().ToUtf8()))
        ++files;
    EXPECT_EQ(files, 2u) << "the stand-in's file and the one database saved";
}

TEST_F(DatabaseDialogs, InconsistencyChecksAreCheckBoxesAndADisabledOneKeepsItsState)
{
    const CInconsistencyCheckChooser chooser = SetInconsistencyCheckChooser(nullptr);
    SetInconsistencyCheckChooser(chooser);
    ASSERT_TRUE(chooser);
    CDWordArray bits;
    CStringArray titles;
    // The bits leave gaps, while the check boxes are numbered by position: 0x40 is the box at
    // IDC_OPTION_FIRST + 1 and 0x80 the one at + 2.
    for (const auto& [bit, title] : {std::pair<DWORD, LPCTSTR>{0x1, "Parent links with inconsistent sex"},
                                     {0x40, "Invalid generation gaps in cavy records"},
                                     {0x80, "Ancestor circularity detection, 8 generations"}}) {
        bits.Add(bit);
        titles.Add(title);
    }
    CString caption, prompt;
    bool gapEnabled = true;
    WhenDialogShows([&](CDialog* shown) {
        shown->GetWindowText(caption);
        prompt = ControlText(shown, IDC_OPTIONS_PROMPT);
        gapEnabled = shown->GetDlgItem(IDC_OPTION_FIRST + 1)->IsWindowEnabled();
        SaveShot(shown, "inconsistency_options");
        shown->CheckDlgButton(IDC_OPTION_FIRST, BST_UNCHECKED);
        shown->CheckDlgButton(IDC_OPTION_FIRST + 2, BST_CHECKED);
        ClickButton(shown, IDOK);
    });
    // Starts with the first two checks on, and the third argument of the chooser disables 0x40.
    // The handler clears 0x01 and sets 0x80 while the disabled box keeps its 0x40, so 0x41 becomes
    // 0xC0.
    DWORD chosen = 0x41;
    EXPECT_TRUE(chooser(bits, titles, 0x40, chosen));
    EXPECT_EQ(CString("Database Inconsistencies"), caption);
    EXPECT_EQ(CString("Which checks do you want to carry out?"), prompt);
    EXPECT_FALSE(gapEnabled);
    EXPECT_EQ(chosen, 0xC0u);
}

TEST_F(DatabaseDialogs, TerminologyOpensTheTerminologyDialogShowingTheDatabasesChoice)
{
    const CTerminologyEditor editor = SetTerminologyEditor(nullptr);
    SetTerminologyEditor(editor);
    ASSERT_TRUE(editor);
    CString caption;
    WhenDialogShows([&caption](CDialog* shown) {
        shown->GetWindowText(caption);
        ClickButton(shown, IDCANCEL);
    });
    int saveWithDatabase = 1;
    // The dialog is cancelled, so the editor reports that nothing was chosen.
    EXPECT_FALSE(editor(saveWithDatabase));
    EXPECT_EQ(CString("Terminology"), caption);
}

TEST_F(DatabaseDialogs, AutocompletionTermsAreEditedInTheListEntriesEditor)
{
    const CAutoCompleteTermsEditor editor = SetAutoCompleteTermsEditor(nullptr);
    SetAutoCompleteTermsEditor(editor);
    ASSERT_TRUE(editor);
    CStringArray terms;
    terms.Add("Agouti");
    terms.Add("Self");
    CString caption;
    int rows = 0;
    WhenDialogShows([&](CDialog* shown) {
        shown->GetWindowText(caption);
        auto* list = dynamic_cast<CListBox*>(shown->GetDlgItem(IDC_ENTRIES_LIST));
        // -1 tells a control that is missing or no list box from a list that is empty.
        rows = list ? list->GetCount() : -1;
        SaveShot(shown, "autocompletion_terms");
        ClickButton(shown, IDOK);
    });
    // OK without any edit still counts as accepted, and the terms come back complete and in their
    // old order.
    EXPECT_TRUE(editor(terms));
    EXPECT_EQ(CString("Edit Autocompletion Terms"), caption);
    EXPECT_EQ(rows, 2);
    ASSERT_EQ(terms.GetSize(), 2);
    EXPECT_STREQ(terms[1], "Self");
}

TEST_F(DatabaseDialogs, PreferencesOpenThePreferencesSheet)
{
    const CPreferencesEditor editor = SetPreferencesEditor(nullptr);
    SetPreferencesEditor(editor);
    ASSERT_TRUE(editor);
    bool shown = false;
    WhenDialogShows([&shown](CDialog* sheet) {
        shown = true;
        ClickButton(sheet, IDCANCEL);
    });
    EXPECT_FALSE(editor());
    // FALSE alone could also come from an editor that opened nothing, so the flag proves that the
    // sheet was there.
    EXPECT_TRUE(shown);
}

// Configure > Accounts > Expense Types opens dialog 427 on the list: built-in names starred with the note
// under the list and the buttons naming a type; the vaccination types have neither.
TEST_F(DatabaseDialogs, TheTypeListsShowTheirBuiltInNamesAndButtonWords)
{
    RefreshSystemColours();
    CreateButtonImages();
    // A copy of the whole table, because the terms added below are shared with the rest of the
    // program; it is put back at the end.
    const CNamedStringMap savedTerms = GetTermTable();
    // These two words turn up in the built-in name looked for below, "Pup/Cavy Purchase*".
    AddTerm("Child", "Pup", 0);
    AddTerm("Animal", "Cavy", 0);
    // Installed before the document is made, so that its lists are the named-list collections the
    // loop below casts them to.
    const CDocumentCollection::Maker previousMaker = InstallNamedListCollections();
    {
        // The inner block ends the document before the previous maker and the old terms come back,
        // so it never lives on under a changed setup.
        CDatabaseDocument doc;
        for (EDocumentNamedList list : {kExpenseTypesList, kVaccinationTypesList})
            dynamic_cast<CNamedListCollection*>(doc.GetItemType(list))->GetList().AddDefaults(0);
        struct Shown
        {
            CString caption, newText, deleteText;
            bool note = false;
            std::vector<std::string> rows;
        };
        // Sends the menu command to the document and returns what the dialog showed. The dialog
        // runs inside OnCmdMsg, so the handler has filled the local result before it is returned,
        // and Cancel leaves the list as it was for the next call.
        auto configure = [&](UINT command, const char* shot) {
            Shown shown;
            WhenDialogShows([&](CDialog* dialog) {
                dialog->GetWindowText(shown.caption);
                shown.newText = ControlText(dialog, IDC_NAMED_NEW);
                shown.deleteText = ControlText(dialog, IDC_NAMED_DELETE);
                // The note is a control of the dialog in both cases, so it is its visibility that
                // tells the two lists apart.
                shown.note = dialog->GetDlgItem(IDC_NAMED_NOTE)->IsWindowVisible() != FALSE;
                auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_NAMED_LIST));
                // Without a list box no rows are collected, and the checks on the rows then fail.
                for (int i = 0; list && i < list->GetCount(); ++i) {
                    CString row;
                    list->GetText(i, row);
                    shown.rows.push_back(row.GetString());
                }
                SaveShot(dialog, shot);
                ClickButton(dialog, IDCANCEL);
            });
            doc.OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
            return shown;
        };
        const Shown expenses = configure(ID_CONFIGURE_EXPENSE_TYPES, "expense_types");
        EXPECT_EQ(expenses.caption, "Configure Expense Types");
        EXPECT_EQ(expenses.newText, "&New Type...");
        EXPECT_EQ(expenses.deleteText, "Delete Type");
        EXPECT_TRUE(expenses.note);
        ASSERT_EQ(expenses.rows.size(), 12u);
        // Compares whole rows, star included, so "Food" is found only as a name without a star.
        auto holds = [](const std::vector<std::string>& rows, const char* row) {
            return std::find(rows.begin(), rows.end(), row) != rows.end();
        };
        EXPECT_TRUE(holds(expenses.rows, "Pup/Cavy Purchase*"));
        EXPECT_TRUE(holds(expenses.rows, "Food"));

        const Shown vaccinations = configure(ID_CONFIGURE_VACCINATION_TYPES, "vaccination_types");
        EXPECT_EQ(vaccinations.newText, "&New...");
        EXPECT_EQ(vaccinations.deleteText, "Delete");
        EXPECT_FALSE(vaccinations.note);
        // The whole list is compared, so the order of the names and the absence of stars count as
        // well.
        EXPECT_EQ(vaccinations.rows,
                  (std::vector<std::string>{"Bacterial Podermatitis", "Ringworm", "Scurvy"}));
    }
    CDocumentCollection::SetMaker(previousMaker);
    GetTermTable() = savedTerms;
}
