/*
 * Takes a database document through new, open, save, save as, close and the rescue after a fatal
 * error, and checks what becomes of its contents, settings, path, autosave deadline and windows.
 * Settings live in one settings file, separate from the databases, and are kept by database path.
 * Opening does not set that path, so the tests call SetPathName after a successful open; the path
 * then decides whose settings are saved on the next open or close. Questions, prompts and
 * preparing steps are hooks shared by the whole process, so whoever installs one puts the previous
 * one back.
 */
#include "store/document/DatabaseDocument.h"

#include "persist/FatalErrorRescue.h"
#include "persist/PreferenceValues.h"
#include "persist/RegistryKey.h"
#include "persist/UserPrompts.h"
#include "platform/base/File.h"
#include "pictures/PictureObject.h"
#include "resources/main_window.h"
#include "store/document/DatabaseSettings.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class CRoadsDatabase : public CDatabaseDocument
{
public:
    // A clock that stands still, so that autosave deadlines can be compared as exact numbers.
    LONGLONG GetCurrentSecond() const override { return 1000000; }
};

class DatabaseRoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Root path and key are kept as a pair, since TearDown has to put both back for the tests
        // that follow.
        m_savedRootPath = GetRegistryRootPath();
        m_savedRootKey = GetRegistryRootKey();
        SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
        m_nSavedMinutes = AutoSaveMinutes;
        // Counts how often sample data is offered and answers with m_bWantSampleData, which is
        // FALSE until a test changes it.
        m_previousQuestion = CDatabaseDocument::SetSampleDataQuestion([this] {
            ++m_nQuestions;
            return m_bWantSampleData;
        });
        // One named text takes the place of real sample data, enough to see that the maker ran on
        // the right document.
        m_previousMaker = CDatabaseDocument::SetSampleDataMaker([this](CDatabaseDocument& doc) {
            ++m_nSampleData;
            doc.GetNamedTexts().SetAt("Sample", "yes");
        });
    }
    void TearDown() override
    {
        // The installed hooks capture this fixture and must not outlive it.
        CDatabaseDocument::SetSampleDataQuestion(m_previousQuestion);
        CDatabaseDocument::SetSampleDataMaker(m_previousMaker);
        AutoSaveMinutes = m_nSavedMinutes;
        SetRegistryRoot(m_savedRootPath, m_savedRootKey);
    }
    CString Path(const std::string& name) const { return m_folder.Path(name); }
    static DWORD& BackupDateOf(CDatabaseDocument& doc)
    {
        // Returned by reference, so a test can set the date as well as read it.
        return static_cast<CDatabaseSettings*>(doc.GetSettings())->m_nDateLastBackup;
    }
    // A database file holding one named text.
    CString SavedDatabase(const std::string& name)
    {
        // The document is gone when this returns, so the tests open a file that nobody else holds.
        // "Show" is the text they look for to see that the contents were read.
        CDatabaseDocument saved;
        saved.GetNamedTexts().SetAt("Show", "Spring");
        EXPECT_TRUE(saved.OnSaveDocument(Path(name)));
        return Path(name);
    }

    CRecordingUi m_ui;
    CTempSettingsFolder m_settingsFolder;
    CString m_savedRootPath;
    HKEY m_savedRootKey = nullptr;
    int m_nSavedMinutes = 0;
    CScratchFolder m_folder;
    CDatabaseDocument::SampleDataQuestion m_previousQuestion;
    CDatabaseDocument::SampleDataMaker m_previousMaker;
    BOOL m_bWantSampleData = FALSE;
    int m_nQuestions = 0;
    int m_nSampleData = 0;
};

} // namespace

TEST_F(DatabaseRoads, NewAsksForSampleDataAndStartsAnEmptyUnmodifiedDatabase)
{
    AutoSaveMinutes = 5;
    CRoadsDatabase doc;
    // Text, zoom, autosave mark and modified mark are all set first, so that each of them can be
    // seen to be cleared by the new database.
    doc.GetNamedTexts().SetAt("Old", "text");
    doc.GetSettings()->SetZoom(3, 7);
    doc.m_bAutosaved = TRUE;
    doc.SetModifiedFlag(TRUE);

    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(1, m_nQuestions);
    EXPECT_EQ(0, m_nSampleData); // declined: still a new database, without sample data
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(0, doc.GetNamedTexts().GetCount());
    EXPECT_EQ(0, doc.GetSettings()->GetZoomCount());
    EXPECT_FALSE(doc.m_bAutosaved);
    EXPECT_FALSE(doc.IsAutosaveArmed());
    // Five minutes after the fixed clock: 1000000 + 300 = 1000300.
    EXPECT_EQ(1000000 + 5 * 60, doc.GetNextAutosave());

    m_bWantSampleData = TRUE;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(1, m_nSampleData);
    CString text;
    EXPECT_TRUE(doc.GetNamedTexts().Lookup("Sample", text));

    // Without a question installed a new database stays empty.
    CDatabaseDocument::SetSampleDataQuestion(nullptr);
    EXPECT_TRUE(doc.OnNewDocument());
    // m_bWantSampleData is still TRUE, so the count would have risen to 2 if the maker ran without
    // being asked for.
    EXPECT_EQ(1, m_nSampleData);
}

TEST_F(DatabaseRoads, OpenKeepsTheSettingsOfEachDatabase)
{
    const CString herd = SavedDatabase("herd.cav");
    const CString stud = SavedDatabase("stud.cav");
    AutoSaveMinutes = 0;
    CRoadsDatabase doc;
    ASSERT_TRUE(doc.OnOpenDocument(herd));
    // From here on the settings belong to this path; the next open saves them under it.
    doc.SetPathName(herd);
    doc.GetSettings()->SetZoom(1, 9);
    BackupDateOf(doc) = 20310505;
    doc.m_bAutosaved = TRUE;

    // Opening another database saves the settings of the one being left and reads its own: one never
    // backed up has no date, whatever the other's.
    ASSERT_TRUE(doc.OnOpenDocument(stud));
    doc.SetPathName(stud);
    EXPECT_EQ(0, doc.GetSettings()->GetZoomCount());
    EXPECT_EQ(0u, BackupDateOf(doc));
    CString text;
    EXPECT_TRUE(doc.GetNamedTexts().Lookup("Show", text));
    EXPECT_FALSE(doc.m_bAutosaved);
    EXPECT_EQ(1000000, doc.GetNextAutosave()); // autosave off: the deadline is the moment of opening

    // The document now has the path of the other database, so its settings are saved there, and
    // the zoom and date set earlier come back from the settings file.
    ASSERT_TRUE(doc.OnOpenDocument(herd));
    EXPECT_EQ(9, doc.GetSettings()->GetZoom(1));
    EXPECT_EQ(20310505u, BackupDateOf(doc));
    // Opening does not offer sample data; that belongs to a new database.
    EXPECT_EQ(0, m_nQuestions);
}

// The file saved from is still a database on disk: it keeps the settings it was left with, and the
// copy starts with them; what changes afterwards is the copy's alone.
TEST_F(DatabaseRoads, SaveAsLeavesBothFilesTheSettingsOfTheDatabase)
{
    const CString herd = SavedDatabase("herd.cav");
    const CString copy = Path("copy.cav");
    // Answers the save prompt with the path of the copy, so that Save As runs without a dialog.
    const auto previousPrompt = CDocument::SetSavePrompt([&](const CString&, CString& path) {
        path = copy;
        return TRUE;
    });
    {
        CDatabaseDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(herd));
        doc.SetPathName(herd);
        doc.GetSettings()->SetExportLayout(1, "Club layout");
        BackupDateOf(doc) = 20310505; // after today: no reminder moves it
        int settingsReplaced = 0;
        // The settings file is replaced by renaming a finished file onto it, so counting renames
        // to that path counts how often it was written.
        const CFileChangeRecorder previous = RecordFileChangesForTests([&](const CFileChange& change) {
            if (change.m_kind == CFileChange::rename && change.m_newPath == m_settingsFolder.FilePath())
                ++settingsReplaced;
        });
        doc.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr);
        // The recorder is taken out here so that closing the document, which saves settings again,
        // does not add to the count.
        RecordFileChangesForTests(previous);
        ASSERT_EQ(copy, doc.GetPathName());
        EXPECT_EQ(1, settingsReplaced) << "one replacement of the settings file for both";
        // Changed after the document has moved to the copy, so the first database must still show
        // "Club layout" below.
        doc.GetSettings()->SetExportLayout(1, "Copy layout");
        doc.OnCloseDocument();
    }
    CDocument::SetSavePrompt(previousPrompt);
    const struct
    {
        const CString& path;
        const char* layout;
    } files[] = {{herd, "Club layout"}, {copy, "Copy layout"}};
    for (const auto& file : files) {
        CDatabaseSettings settings;
        // TRUE loads. Fresh settings are read by path alone, which shows what is on disk and not
        // what a document holds in memory.
        settings.LoadOrSave(file.path, TRUE);
        EXPECT_EQ(CString(file.layout), settings.GetExportLayout(1)) << file.path;
        EXPECT_EQ(20310505u, settings.m_nDateLastBackup) << file.path;
    }
}

TEST_F(DatabaseRoads, FailedOpenLeavesAnEmptyDatabaseWithResetSettings)
{
    std::vector<CString> reports;
    // Collects the error text, so the test can check that a missing file is reported exactly once.
    const auto previousReporter =
        CDocument::SetErrorReporter([&reports](const CString& text) { reports.push_back(text); });
    CDatabaseDocument doc;
    // Old zoom and text are put in first: a failed open must clear them and not leave the previous
    // database half shown.
    doc.GetSettings()->SetZoom(2, 9);
    doc.GetNamedTexts().SetAt("Old", "text");
    EXPECT_FALSE(doc.OnOpenDocument(Path("missing.cav")));
    CDocument::SetErrorReporter(previousReporter);
    EXPECT_EQ(1u, reports.size());
    EXPECT_EQ(0, doc.GetSettings()->GetZoomCount());
    EXPECT_EQ(0, doc.GetNamedTexts().GetCount());
}

TEST_F(DatabaseRoads, CloseSavesTheSettingsUnderTheCurrentPath)
{
    const CString herd = SavedDatabase("herd.cav");
    {
        CDatabaseDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(herd));
        doc.SetPathName(herd);
        doc.GetSettings()->SetZoom(0, 11);
        doc.OnCloseDocument();
    }
    // A second document has to get the zoom from the settings file, so the value cannot come from
    // memory.
    CDatabaseDocument again;
    ASSERT_TRUE(again.OnOpenDocument(herd));
    EXPECT_EQ(11, again.GetSettings()->GetZoom(0));
}

TEST_F(DatabaseRoads, NewAndOpenPrepareTheLookupDatabasesAndGeneticsFirst)
{
    std::vector<std::string> steps;
    auto lookups = CDatabaseDocument::SetLookupDatabasesStep([&] { steps.push_back("lookups"); });
    auto genetics = CDatabaseDocument::SetGeneticsStep([&] { steps.push_back("genetics"); });
    // Replaces the counting question of the fixture to record its place in the order. It declines,
    // so no sample data is made.
    auto question = CDatabaseDocument::SetSampleDataQuestion([&] {
        steps.push_back("question");
        return FALSE;
    });
    const CString herd = SavedDatabase("herd.cav");
    CRoadsDatabase doc;
    doc.OnNewDocument();
    doc.OnOpenDocument(herd);
    CRoadsDatabase secondary;
    // A secondary document runs neither step, so opening it adds nothing to the list.
    secondary.SetSecondary(TRUE);
    secondary.OnOpenDocument(herd);
    CDatabaseDocument::SetLookupDatabasesStep(lookups);
    CDatabaseDocument::SetGeneticsStep(genetics);
    CDatabaseDocument::SetSampleDataQuestion(question);
    // New gives lookups, genetics and question, open gives lookups and genetics, and the secondary
    // open gives none: 3 + 2 + 0 = 5 entries.
    EXPECT_EQ((std::vector<std::string>{"lookups", "genetics", "question", "lookups", "genetics"}), steps);
}

TEST_F(DatabaseRoads, OpeningAndSavingShowTheirProgressWindows)
{
    const CString herd = SavedDatabase("herd.cav");
    // Saving the database above has already shown a window, which must not count as one of the two
    // expected here.
    m_ui.m_progress.clear();
    CRoadsDatabase doc;
    ASSERT_TRUE(doc.OnOpenDocument(herd));
    ASSERT_TRUE(doc.OnSaveDocument(Path("copy.cav")));
    CRoadsDatabase secondary;
    secondary.SetSecondary(TRUE);
    ASSERT_TRUE(secondary.OnOpenDocument(herd));
    // Three operations but two windows: the secondary document opens without one.
    ASSERT_EQ(2u, m_ui.m_progress.size());
    EXPECT_EQ("Opening herd.cav...", m_ui.m_progress[0]->m_message);
    EXPECT_EQ("Saving Database...", m_ui.m_progress[1]->m_message);
    // Loaded separately to have the same image bytes to compare with the ones the windows were
    // given.
    CPictureObject busy;
    busy.LoadBusyPicture();
    for (const auto& window : m_ui.m_progress) {
        EXPECT_EQ(1505u, window->m_nIconId);
        EXPECT_EQ(window->m_pictures, std::vector<std::vector<BYTE>>{busy.GetDib()});
        // The contents are set before the window appears, so it does not show up empty first.
        EXPECT_TRUE(window->m_bPreparedBeforeShow);
        EXPECT_TRUE(window->m_bClosed);
    }
    EXPECT_EQ(0, m_ui.m_progress[1]->m_nWidth) << "the saving window keeps its usual width";
}

TEST_F(DatabaseRoads, OpeningWindowTakesHalfTheWorkAreaWithinBounds)
{
    const CString herd = SavedDatabase("herd.cav");
    // Half the work area, held between 500 and 600: 800 gives 400 and is raised to 500, 1100 gives
    // 550, 1920 gives 960 and is cut to 600, and 1201 gives 600.
    const std::pair<int, int> widths[] = {{800, 500}, {1100, 550}, {1920, 600}, {1201, 600}};
    for (const auto& [workArea, window] : widths) {
        m_ui.m_progress.clear();
        m_ui.m_nWorkAreaWidth = workArea;
        CRoadsDatabase doc;
        ASSERT_TRUE(doc.OnOpenDocument(herd));
        ASSERT_EQ(1u, m_ui.m_progress.size());
        EXPECT_EQ(window, m_ui.m_progress[0]->m_nWidth) << workArea;
    }
}

namespace {

// A view that keeps the commands posted to it.
class CPostRecordingView : public CDocumentView
{
public:
    void OnDocumentUpdate(CDocumentView*, LPARAM, CObject*) override { ++m_nUpdates; }
    // The command is kept and not carried out, so the test sees what was posted without any state
    // being restored.
    void PostCommand(UINT nId) override { m_posted.push_back(nId); }
    int m_nUpdates = 0;
    std::vector<UINT> m_posted;
};

} // namespace

TEST_F(DatabaseRoads, NewAndOpenAskTheFirstViewToRestoreItsState)
{
    const CString herd = SavedDatabase("herd.cav");
    CDatabaseDocument doc;
    CPostRecordingView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    // The command that asks a view to restore its state.
    const std::vector<UINT> restore{33194};

    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(restore, first.m_posted);
    ASSERT_TRUE(doc.OnOpenDocument(herd));
    EXPECT_EQ(std::vector<UINT>(2, 33194), first.m_posted);
    // The second view is told of the change through its updates but does not get the command.
    EXPECT_TRUE(second.m_posted.empty());
    EXPECT_GT(second.m_nUpdates, 0);

    // A failed open shows the emptied database in its restored views too.
    const auto previousReporter = CDocument::SetErrorReporter([](const CString&) {});
    EXPECT_FALSE(doc.OnOpenDocument(Path("missing.cav")));
    CDocument::SetErrorReporter(previousReporter);
    // One command each for the new database, the open and the failed open.
    EXPECT_EQ(3u, first.m_posted.size());
    // The views were declared after the document and are destroyed before it, so they are taken
    // off its list while they still exist.
    doc.RemoveView(&first);
    doc.RemoveView(&second);
}

TEST_F(DatabaseRoads, SaveCommandAsksForAPathOnlyWhenTheDatabaseHasNone)
{
    std::vector<CString> titles;
    CString answer;
    // An empty answer counts as Cancel. The titles record how often the prompt came up and with
    // which wording.
    const auto previousPrompt = CDocument::SetSavePrompt([&](const CString& title, CString& path) {
        titles.push_back(title);
        path = answer;
        return !answer.IsEmpty();
    });
    CDatabaseDocument doc;
    doc.SetModifiedFlag();

    // Cancelled: nothing saved, the database keeps its mark and has still no path.
    EXPECT_TRUE(doc.OnCmdMsg(0xE103, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());

    answer = Path("herd.cav");
    doc.OnCmdMsg(0xE103, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(answer, doc.GetPathName());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "herd.cav"));

    // With a path, Save writes there without asking.
    doc.GetNamedTexts().SetAt("Show", "Autumn");
    doc.SetModifiedFlag();
    doc.OnCmdMsg(0xE103, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(doc.IsModified());
    // Three Save commands but two prompts: the last one already had a path.
    ASSERT_EQ(2u, titles.size());
    EXPECT_EQ(CString("Save"), titles[0]);
    EXPECT_EQ(titles[0], titles[1]);
    CDocument::SetSavePrompt(previousPrompt);
}

namespace {

// The hook for yes and no questions is a plain function that can capture nothing, so its answer
// and its count are kept in globals.
BOOL g_bRescueAnswer = FALSE;
int g_nRescueQuestions = 0;

BOOL AnswerRescueQuestion(LPCTSTR, LPCTSTR, EAnswer)
{
    ++g_nRescueQuestions;
    return g_bRescueAnswer;
}

} // namespace

TEST_F(DatabaseRoads, FatalErrorRescueSavesAModifiedDatabaseUnderANewNameOnly)
{
    const CString herd = SavedDatabase("herd.cav");
    // Taken before the rescue, to show at the end that the original file did not change by a
    // single byte.
    const std::string herdBefore = [&] {
        std::ifstream in(herd.ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::vector<CString> answers;
    // Hands out the prepared names one after another and cancels once they are used up, so a
    // prompt that keeps asking comes to an end.
    const auto previousPrompt = CDocument::SetSavePrompt([&](const CString&, CString& path) {
        if (answers.empty()) return FALSE;
        path = answers.front();
        answers.erase(answers.begin());
        return TRUE;
    });
    SetAskYesNoHook(AnswerRescueQuestion);
    g_nRescueQuestions = 0;
    {
        CDatabaseDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(herd));
        doc.SetPathName(herd);

        // Nothing unsaved: nothing to offer.
        RunFatalErrorRescue();
        EXPECT_EQ(0, g_nRescueQuestions);

        doc.GetNamedTexts().SetAt("Show", "Winter");
        doc.SetModifiedFlag();
        // With unsaved changes the rescue asks, and No ends it without a file.
        g_bRescueAnswer = FALSE;
        RunFatalErrorRescue();
        EXPECT_EQ(1, g_nRescueQuestions);

        // The database's own file and a name without an extension are refused; the next name is used.
        g_bRescueAnswer = TRUE;
        // The prompt comes back after a refused name, so the three names are used in turn: two
        // refusals with one message each, then the save.
        answers = {herd, Path("rescued"), Path("rescued.cav")};
        m_ui.m_messages.clear();
        RunFatalErrorRescue();
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(2u, m_ui.m_messages.size());
        EXPECT_FALSE(std::filesystem::exists(m_folder / "rescued"));
    }
    SetAskYesNoHook(nullptr);
    CDocument::SetSavePrompt(previousPrompt);
    RunFatalErrorRescue(); // the database is gone: nothing is left installed that points at it

    std::ifstream in(herd.ToUtf8(), std::ios::binary);
    EXPECT_EQ(herdBefore, std::string(std::istreambuf_iterator<char>(in), {}));
    // The rescued file has to open as an ordinary database and hold the unsaved text "Winter", not
    // the "Spring" it was first saved with.
    CDatabaseDocument rescued;
    ASSERT_TRUE(rescued.OnOpenDocument(Path("rescued.cav")));
    CString text;
    EXPECT_TRUE(rescued.GetNamedTexts().Lookup("Show", text));
    EXPECT_EQ(CString("Winter"), text);
}
