// The program's start-up as a whole: the seams it installs, the window it opens and the database
// roads through the window, and the one running copy per user.

#include "tests/app/gui/ProgramTest.h"
#include "app/gui/MainFrame.h"
#include "pictures/SharedPictureCache.h"
#include "text/PhysicalMemory.h"
#include "ui/prefs/LogoPreview.h"
#include "lookupfiles/StandardRecordSet.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/LookupDatabases.h"
#include "records/breedstitles/TitleDatabase.h"
#include "app/gui/MenuLookups.h"
#include "platform/gui/Menu.h"
#include "app/gui/PellidorApp.h"
#include "app/gui/ProgramSeams.h"
#include "app/gui/RecordTypeBar.h"
#include "app/gui/SingleInstance.h"
#include "app/gui/SplashWnd.h"
#include "persist/FileStatus.h"
#include "persist/PromptAnswers.h"
#include "persist/TempFileName.h"
#include "persist/UiServices.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Registry.h"
#include "platform/base/String.h"
#include "platform/gui/WindowPicture.h"
#include "platform/gui/WindowStyles.h"
#include "store/registers/RecordChoice.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/FieldReferences.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/YesNoChoiceTables.h"
#include "ui/drawing/ButtonImages.h"
#include "persist/ToolbarCommands.h"
#include "platform/base/Resource.h"
#include "platform/gui/Bitmap.h"
#include "resources/main_window.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TempFolderInside.h"
#include "app/CrashReport.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessagePrompt.h"
#include "persist/CmdUIRecorder.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MyMenu.h"
#include "resources/dialogs_framework.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "text/WindowsVersion.h"
#include "ui/drawing/SystemColours.h"
#include "platform/gui/Messages.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/QtText.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QLocalSocket>
#include <QMainWindow>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Adds nothing to ProgramTest: the program object, the scratch files and the recorded prompts,
// texts and captions all come from there.
class StartupTest : public ProgramTest
{
};

TEST_F(StartupTest, EverySeamIsInstalled)
{
    // The image list is global and may already be filled by an earlier case in the process. It is
    // emptied so that a count above zero can only come from this start.
    g_buttonImages.DeleteImageList();
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_GT(g_buttonImages.GetImageCount(), 0) << "the selectors' and list cells' small images";
    EXPECT_EQ(m_tipsShown, 1) << "a tip shows once the window is up";
    // The names are read after InitInstance, which is what records them. Only presence is checked:
    // their order does not matter, and a name missing from the list below fails nothing.
    const CStringArray& names = InstalledSeamNames();
    for (const char* expected : {"InstallTermSubstitution",
                                 "InstallGeneticsForms",
                                 "InstallReportForms",
                                 "InstallDialogPrompts",
                                 "RegisterSaveSettingsPrompt",
                                 "RegisterProgramPrompts",
                                 "InstallDialogControls",
                                 "InstallFieldDialogs",
                                 "InstallRecordIndexes",
                                 "InstallColumnDialogs",
                                 "InstallNamedListCollections",
                                 "InstallDatabaseDialogs",
                                 "InstallEntryRoads",
                                 "InstallReplacementChooser",
                                 "InstallImportDialogQuestions",
                                 "InstallVatCodeEditor",
                                 "InstallDataFormatEditor",
                                 "InstallRecordViewPages",
                                 "SetDefaultIndexesMaker",
                                 "InstallContactMenuTexts",
                                 "InstallAncestorCollection",
                                 "InstallCircularPedigreePages",
                                 "InstallCircularPedigreeWizard",
                                 "InstallGeneticsStep",
                                 "InstallLookupDialogs",
                                 "InstallLookupDatabases",
                                 "InstallTitleHighlightRenderer",
                                 "InstallFormatElementReader",
                                 "InstallLookupDatabaseViews",
                                 "InstallBracketMarkup",
                                 "InstallDocumentFieldResolver",
                                 "InstallColourButtonMarkupDrawer",
                                 "InstallLogoTextDrawer",
                                 "InstallExportDatabaseMaker",
                                 "InstallBackupReaderMaker",
                                 "InstallImportSourceMaker",
                                 "InstallAnimalReportFields",
                                 "InstallGeneticsStore",
                                 "InstallAnimalGenetics",
                                 "InstallGeneticsConfigDialog",
                                 "InstallGeneticsAnalyses",
                                 "InstallContactCommands",
                                 "InstallRecentContactMenus",
                                 "InstallMatingMenuTexts",
                                 "InstallTrialMatingEntrySheet",
                                 "InstallMatingEntrySheet",
                                 "InstallMatingCommands",
                                 "InstallHealthEntrySheets",
                                 "InstallHealthCommands",
                                 "InstallContactEntryWindow",
                                 "InstallDataFormatCheck",
                                 "InstallTextPedigreeFormats",
                                 "InstallDiaryMenuTexts",
                                 "InstallAppointmentReminderDialog",
                                 "InstallPairReportFields",
                                 "InstallExpectedOffspringField",
                                 "InstallAppointmentEntrySheet",
                                 "InstallAppointmentCommands",
                                 "InstallShowEntrySheet",
                                 "InstallShowCommands",
                                 "InstallAccountingEntrySheet",
                                 "InstallAccountsSetup",
                                 "InstallAccountingCommands",
                                 "InstallAnimalTransfers",
                                 "InstallOwnContactsKeeper",
                                 "InstallAnimalEntrySheet",
                                 "InstallPdfPageRenderer",
                                 "InstallPictureChooser",
                                 "InitPictureCacheLimit",
                                 "InstallPicturePreviews",
                                 "InstallTextFormDialogs",
                                 "InstallPrintEngine",
                                 "InstallFormPrinterSource",
                                 "InstallNamedPromptQueue",
                                 "InstallPrinterPaperEditor",
                                 "InstallPrintFormDialog",
                                 "InstallSaveFormAsDialog",
                                 "InstallPrintShownFormDialog",
                                 "InstallPrintShownFormNow",
                                 "InstallLitterMatePrinting",
                                 "InstallDropDownMenuTracker",
                                 "InstallTextStyleDefaults",
                                 "InstallTextStyleItems",
                                 "InstallDocumentFormLists",
                                 "InstallDocFormWizard",
                                 "InstallCoverSheetWizard",
                                 "InstallDetailsBoxPage",
                                 "InstallCustomTextEditor",
                                 "InstallDocFormDesignModeQuery",
                                 "InstallDocFormsOrganiseDialog",
                                 "InstallPageSetupWindows",
                                 "InstallFormItemWizard",
                                 "InstallMergePartPages",
                                 "InstallAnimalCommands"}) {
        bool found = false;
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            found = found || names[i] == expected;
        // An expectation, not an assertion, so that one run reports each missing seam by name.
        EXPECT_TRUE(found) << expected;
    }
    EXPECT_NE(GetLoadedTextSubstituter(), nullptr);
    EXPECT_NE(GetLogoPreviewFactory(), nullptr) << "the Default Logo page shows its picture";
    // The expected limit is worked out from this machine's own memory, so no fixed number of bytes
    // is written here.
    EXPECT_EQ(CSharedGdiCache::GetLimitBytes(),
              CSharedGdiCache::LimitForMemory(GetPhysicalMemoryMegabytes()));
    EXPECT_EQ(ExpandNameMarkup("Name: [cuab]"), "Name: AB") << "record names expand their bracket markup";
    EXPECT_NE(GetFieldDialogs(), nullptr);
    // The setter hands back what was installed, so passing null is the way to read it. That also
    // takes it out, and it must be put back below or later cases in the process would run without
    // it.
    const auto sampleLookupValues = CDatabaseDocument::SetSampleLookupValues(nullptr);
    EXPECT_TRUE(sampleLookupValues) << "a new database's sample breeds and titles";
    CDatabaseDocument::SetSampleLookupValues(sampleLookupValues);
    // Read by the same exchange as the sample values: null in, the installed one out, then back
    // again.
    const CLookupListConfigurer lookupLists = SetLookupListConfigurer(nullptr);
    EXPECT_TRUE(lookupLists) << "Configure > Breeds and Animal Titles open the list editors";
    SetLookupListConfigurer(lookupLists);
    // The chooser too is out of place only between these two calls.
    const CRecordChooser chooser = SetRecordChooser(nullptr);
    EXPECT_NE(chooser, nullptr) << "the register hooks choose records through the selection dialog";
    SetRecordChooser(chooser);
    EXPECT_EQ(YesNoChoiceTables().m_choiceNames.GetSize(), 2);
    // A null locale only asks for the current one. Qt takes the locale from the environment on
    // Unix, and a decimal comma there would change how the C functions read and write numbers, so
    // the numeric part has to be "C" again after start-up.
    EXPECT_EQ(CString(std::setlocale(LC_NUMERIC, nullptr)), CString("C"));
    CString text;
    // The part after the tab is the shortcut, which the menu shows in a column of its own.
    ASSERT_TRUE(LookupMenuText(ID_RECORD_QUICK_ADD, text)) << "the command texts of menus built at run time";
    EXPECT_EQ(text, CString("Quick Data Entry: Add Record...\tCtrl+Keypad+"));
}

TEST_F(StartupTest, TheFatherAndMotherPopupsFindTheirPicturesOnAToolbarNeverShown)
{
    ASSERT_TRUE(m_app.InitInstance());
    const std::vector<UINT>& toolbars = GetImageToolbars();
    // The toolbar is never shown, so its place in this list is what lets the menus find its
    // pictures.
    EXPECT_NE(std::find(toolbars.begin(), toolbars.end(), UINT(IDR_MENU_IMAGES)), toolbars.end());
    CUIntArray ids;
    ASSERT_TRUE(LoadToolbarCommands(ids, MAKEINTRESOURCE(IDR_MENU_IMAGES), TRUE));
    ASSERT_EQ(ids.GetSize(), 2);
    // The order is checked as well as the number of commands: 35248 stands first and 35247 second.
    EXPECT_EQ(ids[0], 35248u);
    EXPECT_EQ(ids[1], 35247u);
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDR_MENU_IMAGES));
    EXPECT_EQ(strip.GetQImage().size(), QSize(32, 15)) << "one 16 by 15 picture a command";
}

TEST_F(StartupTest, TheFirstDatabaseLoadsTheBreedsAndTitlesUntilExit)
{
    // The case is about the first loading, so it can say nothing if an earlier one left the
    // databases open.
    ASSERT_EQ(GetBreedDatabase(), nullptr);
    ASSERT_TRUE(m_app.InitInstance());
    ASSERT_NE(GetBreedDatabase(), nullptr);
    ASSERT_NE(GetTitleDatabase(), nullptr);
    EXPECT_GT(GetBreedDatabase()->GetLookupRegister().GetRecordCount(), 0)
        << "the first use filled it from its standard set";
    EXPECT_GT(GetTitleDatabase()->GetLookupRegister().GetRecordCount(), 0);
    EXPECT_NE(std::find(s_optionCaptions.begin(), s_optionCaptions.end(),
                        CString("Select Options - Breed Database")),
              s_optionCaptions.end())
        << "the first use asked which breeds to take";
    // Both files lie under the case's own scratch folder, so the breeder's real data folder is not
    // what is being looked at.
    for (const char* file : {"share/pellidor/vuvizuzivi.dat", "share/pellidor/cavytitles.dat"})
        EXPECT_TRUE(std::filesystem::exists(m_files.Path(file).ToUtf8())) << file;

    // A later database leaves the loaded ones alone.
    const CBreedDatabase* breeds = GetBreedDatabase();
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    // The pointer is compared, not the contents: the database already loaded stays in use when
    // another herd is opened.
    EXPECT_EQ(GetBreedDatabase(), breeds);
    // Called inside the case because the two checks below are about what is left after the exit.
    m_app.ExitInstance();
    EXPECT_EQ(GetBreedDatabase(), nullptr);
    EXPECT_EQ(GetTitleDatabase(), nullptr);
}

// The exit frees the temporary names' table, so that the process's private temporary folder, empty once
// the last name has gone, is gone with it.
TEST_F(StartupTest, TheExitTakesTheEmptyTemporaryFolderAway)
{
    ASSERT_TRUE(m_app.InitInstance());
    {
        // The block ends the name's life before the folder is looked at. The folder outlives its
        // last name, as the assertion below shows, and only the exit takes it away.
        CTempFileName name;
        name.MakeName(".txt");
    }
    // The path is kept in a string of its own, because after the exit GetTempFolder returns an
    // empty one and could not tell which folder to look for.
    const CString folder = GetTempFolder();
    ASSERT_TRUE(FolderExists(folder));
    m_app.ExitInstance();
    EXPECT_TRUE(GetTempFolder().IsEmpty());
    EXPECT_FALSE(FolderExists(folder));
}

TEST_F(StartupTest, AStartThatFindsTheBreedsAndTitlesAsksNothing)
{
    // Opening and closing once makes the standard files, just as a first start would, so that the
    // start below finds them in place.
    OpenLookupDatabases();
    CloseLookupDatabases();
    // The first opening asks its own questions; they are dropped so that only those of the start
    // itself are counted.
    s_optionCaptions.clear();
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_NE(GetBreedDatabase(), nullptr);
    EXPECT_NE(GetTitleDatabase(), nullptr);
    EXPECT_TRUE(s_optionCaptions.empty());
}

TEST_F(StartupTest, TheInstallationRunSetsUpTheBreedsAndTitlesWithoutADatabase)
{
    // Writable arrays, since argv holds pointers to char that are not const and a string literal
    // cannot be given to it. They live until the case ends, as long as the program may look at
    // them.
    char program[] = "pellidor";
    char install[] = "/install";
    char* argv[] = {program, install};
    m_app.SetArguments(2, argv);
    // FALSE here does not mean failure: the work is done and there is no message loop to enter.
    // The lookups are loaded although no document was made.
    EXPECT_FALSE(m_app.InitInstance()) << "the run ends the program";
    EXPECT_EQ(m_app.GetDocument(), nullptr);
    EXPECT_NE(GetBreedDatabase(), nullptr);
    EXPECT_NE(GetTitleDatabase(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_files.Path("share/pellidor/vuvizuzivi.dat").ToUtf8()));
    EXPECT_FALSE(IsSplashShown()) << "never in the installation run";
}

TEST_F(StartupTest, TheReportOfARunEndedByAFaultIsTakenOnce)
{
    // The folder is made by hand because the report has to be there before the program has run.
    std::filesystem::create_directories(m_files.Path("state/pellidor").ToUtf8());
    m_files.Write("state/pellidor/unshown-crash.txt",
                  "pellidor caused a SIGSEGV (invalid memory access) at 0\n");
    // Makes sure the file was written where the program looks. Otherwise its absence after the
    // start would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(GetUnshownCrashReportPath().ToUtf8()));
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_FALSE(std::filesystem::exists(GetUnshownCrashReportPath().ToUtf8()));
}

TEST_F(StartupTest, TwoHerdsOfOneNameShowTheirFoldersInTheMenuAndTheirPathsAsPrompts)
{
    ASSERT_TRUE(m_app.InitInstance());
    CMainFrame* frame = m_app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    CDatabaseDocument* doc = m_app.GetDocument();
    std::filesystem::create_directories(m_files.Path("Club").ToUtf8());
    std::filesystem::create_directories(m_files.Path("Home").ToUtf8());
    const CString club = m_files.Path("Club/herd.vdb");
    const CString home = m_files.Path("Home/herd.vdb");
    // The same new database is saved under both names, which gives two files called herd.vdb in
    // different folders.
    ASSERT_TRUE(doc->DoSave(home));
    ASSERT_TRUE(doc->DoSave(club));
    // The order of opening decides the order in the menu: the club's herd is opened last and so
    // becomes item 1, with the home herd as item 2.
    ASSERT_TRUE(m_app.OpenDatabase(home));
    ASSERT_TRUE(m_app.OpenDatabase(club));

    CMenu* database = FindSubMenuByPath(frame->GetMenu(), "Database", TRUE);
    ASSERT_NE(database, nullptr);
    // The folder is added because both entries have the same file name. A single Herd.vdb, as in a
    // later case, is listed without one.
    const int first = FindMenuItemByText(database, "&1 herd.vdb (Club)", TRUE);
    ASSERT_GE(first, 0);
    // The items have consecutive ids: the first is ID_FILE_MRU_FILE1 and the second is one more.
    EXPECT_EQ(database->GetMenuItemID(first), UINT(ID_FILE_MRU_FILE1));
    EXPECT_EQ(FindMenuItemByText(database, "&2 herd.vdb (Home)", TRUE), first + 1);
    EXPECT_EQ(AfxGetAppProfile().GetProfileString("Recent File List", "File1"), club)
        << "the stored list keeps the full paths";
    EXPECT_EQ(AfxGetAppProfile().GetProfileString("Recent File List", "File2"), home);

    // Each item tells its full path: as its tip, and in the status bar while it is highlighted.
    QMenu* menu = database->GetQMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->toolTipsVisible());
    for (QAction* action : menu->actions()) {
        const UINT id = MenuItemIdOf(action);
        // The menu holds other commands too; only the two recent files are looked at.
        if (id != ID_FILE_MRU_FILE1 && id != ID_FILE_MRU_FILE1 + 1) continue;
        const CString path = id == ID_FILE_MRU_FILE1 ? club : home;
        EXPECT_EQ(action->toolTip(), ToQString(path));
        // Raises the signal that highlighting the item would, without a mouse or an open menu, so
        // the status bar's text can be read straight after it.
        action->hover();
        EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), path);
    }

    // SendMessage returns once the command has run, so the path can be read at once. The club's
    // herd was open until then, so the change to the home herd comes from this item.
    frame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(doc->GetPathName(), home) << "the second item opens the herd it names";
}

TEST_F(StartupTest, ANewDatabaseIsSavedClosedAndOpenedAgainThroughTheWindow)
{
    ASSERT_TRUE(m_app.InitInstance());
    CMainFrame* frame = m_app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Caption(), CString("Pellidor Cavy - untitled"));
    // A screen exactly 600 pixels high brings one prompt at start-up, so the expected list depends
    // on the machine the tests run on.
    const bool lowScreen = QGuiApplication::primaryScreen()->size().height() == 600;
    EXPECT_EQ(s_prompts, lowScreen ? std::vector<CString>{"DisplaySizeWarning"} : std::vector<CString>{})
        << "no tutorial is installed, so none is offered";
    CDatabaseDocument* doc = m_app.GetDocument();
    const CString path = m_files.Path("Herd.vdb");
    ASSERT_TRUE(doc->DoSave(path));
    // No message loop runs between the save and the check, so the idle pass is made by hand. The
    // openings below are checked without one.
    m_app.OnIdle(0);
    EXPECT_EQ(Caption(), CString("Pellidor Cavy - Herd.vdb"));
    // A null name starts a new, untitled database. The document object stays the same through each
    // opening, so the pointer taken above remains good for the checks that follow.
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    EXPECT_EQ(Caption(), CString("Pellidor Cavy - untitled"));
    ASSERT_TRUE(m_app.OpenDatabase(path));
    EXPECT_EQ(Caption(), CString("Pellidor Cavy - Herd.vdb"));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetRegisterCount(), 9) << "one register per record type";
    CMenu* database = FindSubMenuByPath(frame->GetMenu(), "Database", TRUE);
    const int recent = FindMenuItemByText(database, "&1 Herd.vdb", TRUE);
    ASSERT_GE(recent, 0) << "the database opened last, above Exit";
    EXPECT_EQ(database->GetMenuItemID(recent), UINT(ID_FILE_MRU_FILE1));
    // An id of 0 is a separator. With one file listed, the items run: the file, the separator,
    // Exit.
    EXPECT_EQ(database->GetMenuItemID(recent + 1), 0u);
    EXPECT_EQ(database->GetMenuItemID(recent + 2), UINT(ID_APP_EXIT));
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    // The untitled database is opened first, so that the path can only have come back through the
    // menu command.
    frame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    EXPECT_EQ(doc->GetPathName(), path) << "opened from the menu";
    // The file has now been opened twice since it was saved, yet it keeps one entry and no second
    // item appears.
    EXPECT_EQ(FindMenuItemByText(database, "&2 Herd.vdb", TRUE), -1) << "listed once";

    // A picture of the window for a look, when asked for.
    if (const char* folder = std::getenv("PELLIDOR_SHOT_DIR")) {
        frame->ShowWindow(SW_SHOWNORMAL);
        // A fixed size, so that pictures taken on different screens can be compared.
        frame->MoveWindow(CRect(0, 0, 1280, 800));
        PumpPending();
        WindowPicture(*frame).save(QString::fromUtf8(folder) + "/main-window.png");
        frame->ShowControlBar(frame->m_wndSmallToolBar, TRUE);
        PumpPending();
        WindowPicture(*frame).save(QString::fromUtf8(folder) + "/main-window-small-toolbar.png");
        auto* window = qobject_cast<QMainWindow*>(frame->GetQWidget());
        for (QAction* action : window->menuBar()->actions()) {
            QMenu* menu = action->menu();
            if (!menu) continue;
            // popup returns at once, where exec would wait for a choice. The pending events are
            // then run so that the menu is laid out and painted before it is grabbed.
            menu->popup(QPoint(0, 0));
            PumpPending();
            // The title's '&' marks the shortcut letter and is left out of the file name.
            menu->grab().save(QString::fromUtf8(folder) + "/menu-" + action->text().remove('&') + ".png");
            menu->hide();
        }
    }
}

// The database's view restore, posted by New and Open, brings back the record type the database was
// last worked with: the matings for the saved herd, the animals for a new database.
TEST_F(StartupTest, OpeningADatabaseShowsTheRecordTypeLastWorkedWith)
{
    ASSERT_TRUE(m_app.InitInstance());
    CRecordTypeBar* bar = m_app.GetMainFrame()->GetRecordTypeBar();
    const CString path = m_files.Path("Herd.vdb");
    ASSERT_TRUE(m_app.GetDocument()->DoSave(path));
    // The matings are chosen after the save, so DoSave cannot have stored this choice; it has to
    // be kept between here and the opening of the next database.
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(2)));
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    // The restore is posted, so the bar changes only once the pending messages have run. The same
    // holds after the second opening.
    PumpPending();
    EXPECT_EQ(bar->CurrentRecordType(), 1);
    ASSERT_TRUE(m_app.OpenDatabase(path));
    PumpPending();
    EXPECT_EQ(bar->CurrentRecordType(), 2);
}

TEST_F(StartupTest, WinverSetsTheLevelTheSystemColoursFollow)
{
    char program[] = "pellidor";
    char winver[] = "/winver=5";
    char* argv[] = {program, winver};
    m_app.SetArguments(2, argv);
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_EQ(WindowsVersionLevel, 5);
    EXPECT_EQ(SystemColours.m_nHighest, 24);
    // The level and the colours made from it belong to the whole process. The level is set to 7
    // and the colours are worked out again, so that later cases do not run on level 5.
    WindowsVersionLevel = 7;
    RefreshSystemColours();
}

TEST_F(StartupTest, AboutNamesTheProgramItsVersionAndNotice)
{
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_EQ(CPellidorApp::NoticeText(), CString("Copyright 2000-2005 Quilbo Ltd. All rights reserved."));
    // Found at position 0, so the text has to begin with these two lines; what comes after them is
    // left open.
    EXPECT_EQ(CPellidorApp::AboutText().Find("Pellidor Cavy\nVersion 4.65a\n"), 0);
    // Start-up may have recorded prompts of its own, and the check below is about the About
    // command alone.
    s_prompts.clear();
    // The About window stays until its OK button is pressed.
    QTimer presser;
    // The command does not return while the window is open, so the button has to be pressed from
    // inside the window's own loop. Each tick looks for a visible top-level window other than the
    // main one, and a tick that comes too early simply finds none.
    QObject::connect(&presser, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top == m_app.GetMainFrame()->GetQWidget()) continue;
            for (QPushButton* button : top->findChildren<QPushButton*>()) {
                // The text only has to contain OK, so a shortcut mark in front of it makes no
                // difference.
                if (!button->text().contains("OK")) continue;
                // Stopped before the picture and the click, so that no further tick acts on a
                // window that is closing. The stopped timer is also the proof, at the end, that
                // the button was found.
                presser.stop();
                SaveWidgetShot(top, "about_window");
                button->click();
                return;
            }
        }
    });
    // Started before the command is sent, because the next line returns only when the window has
    // closed.
    presser.start(20);
    m_app.GetMainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    EXPECT_TRUE(s_prompts.empty()) << "a window of its own, not a message box";
    EXPECT_FALSE(presser.isActive()) << "it was shown and closed";
}

TEST_F(StartupTest, TheSplashShowsOnlyOnceTheTutorialIsNoLongerOfferedAtEachStart)
{
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_FALSE(IsSplashShown()) << "the tutorial's question comes in its place";

    // The breeder answers No and asks not to be asked again (the settings are loaded once a process,
    // so the answer stays in them): the next start shows the splash.
    const RegisteredPrompt tutorial{"RunTutorialPrompt", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0};
    // Stores what the breeder would leave by ticking the box: do not ask again, and No as the
    // lasting answer.
    SetPromptAnswer(PromptAnswers, tutorial, FALSE, IDNO);
    // The same program object is started twice, so the first run is taken down fully beforehand:
    // its window, then its exit, then any quit still waiting, which the second run should not
    // meet.
    m_app.GetMainFrame()->DestroyWindow();
    m_app.ExitInstance();
    AfxTakeQuit();
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_TRUE(IsSplashShown());
    HideSplash();
    // The stored answer lasts as long as the process. It is removed, and the splash hidden, so
    // that later cases again start with the tutorial's question.
    PromptAnswers.RemoveKey("RunTutorialPrompt");
}

TEST_F(StartupTest, BoxesWithoutACaptionOfTheirOwnCarryTheProgramsTitle)
{
    ASSERT_TRUE(m_app.InitInstance());
    // The tutorial's question at start-up is one of them.
    EXPECT_STREQ(GetApplicationTitle(), "Pellidor Cavy");
}

TEST_F(StartupTest, MessagePromptsIsEnabledOnlyWithAPromptRegistered)
{
    ASSERT_TRUE(m_app.InitInstance());
    // Asks for the command's state as a menu does before it opens: the update notification goes
    // through OnCmdMsg with a recorder in place of a menu item, and the recorder keeps what the
    // handler set.
    const auto enabled = [&] {
        CCmdUIRecorder state;
        state.m_nID = ID_CONFIGURE_MESSAGE_PROMPTS;
        m_app.OnCmdMsg(ID_CONFIGURE_MESSAGE_PROMPTS, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
        return state.m_bEnabled;
    };
    EXPECT_TRUE(enabled());
    std::vector<std::unique_ptr<CMessagePrompt>> none;
    // The registered prompts and the empty list change places, so the local vector now owns the
    // prompts. The second exchange has to come before the case ends, or they would be destroyed
    // with the vector.
    SwapMessagePromptsForTests(none);
    EXPECT_FALSE(enabled());
    SwapMessagePromptsForTests(none);
    EXPECT_TRUE(enabled());
}

// The texts of a menu's items in order, "-" for a separator.
std::vector<std::string> MenuTexts(CMenu* menu)
{
    std::vector<std::string> texts;
    // A null menu gives an empty list, so a caller may pass on a failed search. One text is added
    // for each item, so an index in the result is also a position in the menu.
    for (int n = 0; menu && n < menu->GetMenuItemCount(); ++n) {
        CString text;
        menu->GetMenuString(UINT(n), text, MF_BYPOSITION);
        // An id of 0 marks a separator. A popup does not have id 0 and keeps its text, which is
        // how "Tutorial" is found below.
        texts.push_back(menu->GetMenuItemID(n) == 0 ? std::string("-") : std::string(LPCTSTR(text)));
    }
    return texts;
}

TEST_F(StartupTest, TheHelpMenuHoldsTwoTutorialsInAPopupAndTheResetTreeItsKinds)
{
    ASSERT_TRUE(m_app.InitInstance());
    CStringArray tutorials;
    // The list is handed straight to BuildMenu, so no tutorial has to be installed. The item's
    // text comes from the file name: "1-Getting-Started.html" loses its number and ending, and its
    // hyphens become spaces.
    tutorials.Add("/opt/pellidor/TutorialBritishEnglish/1-Getting-Started.html");
    tutorials.Add("/opt/pellidor/TutorialBritishEnglish/2-Pedigrees-And-Litters.html");
    CMainFrame& frame = *m_app.GetMainFrame();
    frame.BuildMenu(tutorials);
    auto* help = dynamic_cast<CMyMenu*>(FindSubMenuByPath(frame.GetMenu(), "Help", FALSE));
    ASSERT_NE(help, nullptr);
    const std::vector<std::string> texts = MenuTexts(help);
    const auto tutorial = std::find(texts.begin(), texts.end(), "Tutorial");
    ASSERT_NE(tutorial, texts.end());
    EXPECT_EQ(*(tutorial + 1), "Frequently Asked Questions...") << "the tutorials come before the questions";
    // Starts at 1 because each text is compared with the one before it. Together with the checks
    // of the first and last items, this means that separators stand only between commands.
    for (size_t n = 1; n < texts.size(); ++n)
        EXPECT_FALSE(texts[n] == "-" && texts[n - 1] == "-") << n << ": no doubled separator";
    EXPECT_NE(texts.front(), "-");
    EXPECT_NE(texts.back(), "-");
    // The place in the list of texts serves as the menu position, since MenuTexts leaves no item
    // out.
    CMenu* popup = help->GetSubMenu(int(tutorial - texts.begin()));
    EXPECT_EQ(MenuTexts(popup), (std::vector<std::string>{"Getting Started", "Pedigrees And Litters"}));
    // The menu has not been shown, so it is given its natural size before its picture is taken.
    help->GetQMenu()->adjustSize();
    SaveWidgetShot(help->GetQMenu(), "help_menu_two_tutorials");
    if (auto* tutorialMenu = dynamic_cast<CMyMenu*>(popup)) {
        tutorialMenu->GetQMenu()->adjustSize();
        SaveWidgetShot(tutorialMenu->GetQMenu(), "help_tutorials");
    }

    auto* reset = dynamic_cast<CMyMenu*>(
        FindSubMenuByPath(frame.GetMenu(), "Configure|Reset Configuration Data", FALSE));
    ASSERT_NE(reset, nullptr);
    const std::vector<std::string> kinds = MenuTexts(reset);
    // Without this, an empty menu would pass the loop below without a single comparison.
    ASSERT_FALSE(kinds.empty());
    for (size_t n = 1; n < kinds.size(); ++n)
        EXPECT_FALSE(kinds[n] == "-" && kinds[n - 1] == "-") << n;
    reset->GetQMenu()->adjustSize();
    SaveWidgetShot(reset->GetQMenu(), "reset_configuration_data");
}

TEST_F(StartupTest, ADatabaseNamedThatCannotBeOpenedEndsTheProgramWithAnError)
{
    const std::string missing = m_files.Path("Missing.vdb").ToUtf8();
    char program[] = "pellidor";
    // A writable copy for argv. The characters are copied without an end mark, so the closing zero
    // is added by hand before the pointer is used.
    std::vector<char> file(missing.begin(), missing.end());
    file.push_back('\0');
    char* argv[] = {program, file.data()};
    m_app.SetArguments(2, argv);
    // Both recordings are emptied, so that what is found afterwards belongs to this start.
    s_prompts.clear();
    s_framesShown.clear();
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_FALSE(s_prompts.empty()) << "the failure is told";
    // The database named is read over the main window, shown first, so the failure is told there too.
    ASSERT_FALSE(s_framesShown.empty());
    EXPECT_TRUE(s_framesShown.front());
    // The window that was shown for the reading is gone again once the start is refused.
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
    // The exit code tells whoever started the program that it was refused, so it is checked as
    // well as the FALSE from InitInstance.
    EXPECT_EQ(m_app.ExitInstance(), CPellidorApp::kRefusedExitCode);
}

// A database named on the command line with a letter the program cannot spell is refused with the
// message before anything is opened or handed to a running copy: the start ends, and the file of its
// '?' name that stands beside it is neither opened nor changed.
TEST_F(StartupTest, ANameOnTheCommandLineThatCannotBeSpelledEndsTheStartUnopened)
{
    const std::string folder = m_files.Path().ToUtf8();
    // The literal is split because a hexadecimal escape runs on as long as hexadecimal digits
    // follow: "\xB3d" would be read as one character. The name is the one below with '?' for the
    // two letters that cannot be kept.
    const std::string other = folder + "/?\xC3\xB3"
                                       "d?.vdb";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the program starts.
    std::ofstream(other) << "another herd";
    // The name in UTF-8, as the command line gives it: Łódź.vdb. The Ł is the bytes C5 81, the ó
    // is C3 B3 and the ź is C5 BA.
    std::string polish = folder + "/\xC5\x81\xC3\xB3"
                                  "d\xC5\xBA.vdb";
    char program[] = "pellidor";
    char* argv[] = {program, polish.data()};
    m_app.SetArguments(2, argv);
    s_texts.clear();
    EXPECT_FALSE(m_app.InitInstance());
    ASSERT_EQ(s_texts.size(), 1u);
    // The message shows the name as the program can hold it: ó survives as the single byte F3,
    // while Ł and ź have each become '?'. It must stand at the very start of the text.
    EXPECT_EQ(s_texts[0].Find(CString("The name '") + m_files.Path() +
                              "/?\xF3"
                              "d?.vdb' cannot be used: it holds a letter "
                              "that this program cannot keep in the name of a file or folder"),
              0)
        << s_texts[0].GetString();
    EXPECT_EQ(m_app.GetDocument(), nullptr);
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
    EXPECT_EQ(m_app.ExitInstance(), CPellidorApp::kRefusedExitCode);
    std::ifstream kept(other);
    // The file is read back whole: unchanged contents show that nothing was written to the file of
    // the similar name.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "another herd");
}

// A data folder the program cannot spell ends the start with the message: its breeds and titles would
// otherwise be looked for, and made, in another folder of its '?' name.
TEST_F(StartupTest, ADataFolderThatCannotBeSpelledEndsTheStart)
{
    // The same word as in the case before, now as a folder. It is not created, so the refusal
    // rests on the name alone.
    const std::string folder = m_files.Path().ToUtf8() + "/\xC5\x81\xC3\xB3"
                                                         "d\xC5\xBA";
    ::setenv("PELLIDOR_DATA_HOME", folder.c_str(), 1);
    s_texts.clear();
    // The result is kept and the variable removed before anything is checked. A failed assertion
    // leaves the case at once, and the variable would then still be set for the cases that follow.
    const BOOL started = m_app.InitInstance();
    ::unsetenv("PELLIDOR_DATA_HOME");
    EXPECT_FALSE(started);
    ASSERT_EQ(s_texts.size(), 1u);
    EXPECT_EQ(s_texts[0].Find(CString("The name '") + m_files.Path() +
                              "/?\xF3"
                              "d?' cannot be used"),
              0)
        << s_texts[0].GetString();
    // The folder of the '?' name must not have been made, which shows that the start ended before
    // the lookup files were set up.
    EXPECT_FALSE(std::filesystem::exists(m_files.Path().ToUtf8() + "/?\xC3\xB3"
                                                                   "d?"));
    EXPECT_EQ(m_app.ExitInstance(), CPellidorApp::kRefusedExitCode);
}

TEST(SingleInstance, ALaterCopyHandsItsFileToTheFirst)
{
    CString name;
    // The process id is part of the name, so that test runs going on at the same time do not find
    // each other.
    name.Format("pellidor-single-instance-test-%d", int(::getpid()));
    CSingleInstance first(name);
    // TRUE means that this copy now holds the name. A later Claim of the same name returns FALSE
    // and has passed its file to the holder.
    ASSERT_TRUE(first.Claim(""));
    std::vector<CString> received;
    first.SetReceiver([&](const CString& file) { received.push_back(file); });
    CSingleInstance second(name);
    EXPECT_FALSE(second.Claim("/home/b/herd.vdb"));
    CSingleInstance third(name);
    EXPECT_FALSE(third.Claim(""));
    // The files arrive through the first copy's event loop, which runs only while it is pumped
    // here; the wait ends after 3000 milliseconds at the latest.
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 2; }, 3000));
    EXPECT_EQ(received[0], CString("/home/b/herd.vdb"));
    EXPECT_EQ(received[1], CString()) << "started without a file: only comes to the front";

    // A name the program cannot spell, from a copy that did not refuse it, is refused here too.
    struct CRecordingUi : CUiServices
    {
        std::vector<CString> texts;
        // Keeps the text and answers OK at once, so that no real box opens and holds up the test.
        int ShowMessage(LPCTSTR text, UINT, UINT) override
        {
            texts.emplace_back(text);
            return IDOK;
        }
    } ui;
    CUiServices* const previous = &GetUiServices();
    SetUiServices(&ui);
    // A bare socket stands in for a copy that did not check its name. It sends the path in UTF-8
    // with a line end after it, straight to the first copy's address.
    QLocalSocket raw;
    raw.connectToServer(first.SocketPath());
    ASSERT_TRUE(raw.waitForConnected(3000));
    raw.write("/home/b/\xC5\x81\xC3\xB3"
              "d\xC5\xBA.vdb\n");
    raw.waitForBytesWritten(3000);
    raw.disconnectFromServer();
    CSingleInstance fourth(name);
    // FC is ü in the program's one-byte text, a letter it can keep. The name arrives after the
    // refused one, which shows that the first copy goes on receiving.
    EXPECT_FALSE(fourth.Claim("/home/b/Z\xFCrich.vdb"));
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 3; }, 3000));
    // Pumped once more before counting again, so that a late delivery of the refused name would be
    // noticed.
    PumpPending();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2], CString("/home/b/Z\xFCrich.vdb"));
    // Put back before the local object goes out of scope, since the program holds only a pointer
    // to it.
    SetUiServices(previous);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0].Find("The name '/home/b/?\xF3"
                               "d?.vdb' cannot be used"),
              0)
        << ui.texts[0].GetString();
}

// The first copy of a name, and the files later copies hand it.
struct CFirstCopy
{
    // The constructor uses an expectation because GoogleTest's assertions return from the function
    // and cannot be used in a constructor. The receiver keeps a pointer to this object, so the
    // object has to stay where it was made.
    explicit CFirstCopy(const CString& name) : m_instance(name)
    {
        EXPECT_TRUE(m_instance.Claim(""));
        m_instance.SetReceiver([this](const CString& file) { m_received.push_back(file); });
    }
    CSingleInstance m_instance;
    std::vector<CString> m_received;
};

// A later copy of the name hands the first its file.
void ExpectHandedOn(const CString& name, CFirstCopy& first)
{
    // Waits for one more file than before rather than for a fixed number, so that it can be called
    // again on the same first copy. A failed wait leaves only this function, not the case that
    // called it.
    const size_t before = first.m_received.size();
    CSingleInstance later(name);
    EXPECT_FALSE(later.Claim("/home/b/herd.vdb"));
    ASSERT_TRUE(PumpUntil([&] { return first.m_received.size() > before; }, 3000));
    EXPECT_EQ(first.m_received.back(), CString("/home/b/herd.vdb"));
}

// A temporary folder too deep for a socket's address (107 bytes): the copies still find each other, and
// a copy of another such folder stays apart, as copies of two temporary folders always were.
TEST(SingleInstance, ACopyInADeepTemporaryFolderStillHandsItsFileOn)
{
    CScratchFolder folder;
    const auto deepFolder = [&](char letter) {
        // The two names of 60 letters and their slashes come to 122 bytes, which is past the limit
        // whatever folder they are made in.
        const std::string deep =
            folder.Path().ToUtf8() + "/" + std::string(60, letter) + "/" + std::string(60, 'e');
        std::filesystem::create_directories(deep);
        return CString::FromUtf8(deep);
    };
    CString name;
    name.Format("pellidor-deep-instance-test-%d", int(::getpid()));
    // Held in an optional so that the temporary folder can be changed in the middle of the case
    // while the first copy lives on.
    std::optional<CTempFolderInside> inside(std::in_place, deepFolder('d'));
    CFirstCopy first(name);
    ExpectHandedOn(name, first);

    inside.reset();
    inside.emplace(deepFolder('f'));
    CSingleInstance apart(name);
    // The first copy still holds the same name, but in the other folder. The claim succeeds, so
    // the temporary folder is part of what tells the copies apart, even where the path is too long
    // to be the address itself.
    EXPECT_TRUE(apart.Claim("/home/b/other.vdb"));
    PumpPending();
    // The one file is from ExpectHandedOn above; the copy in the other folder sent nothing here.
    EXPECT_EQ(first.m_received.size(), 1u);
}

// A temporary folder whose socket path is one byte either side of the longest Qt takes (106 bytes;
// the address holds 108 with the end): each copy still finds the first. The folders are made in /tmp,
// so that their paths can be that short wherever the checkout lies.
TEST(SingleInstance, ACopyAtTheEdgeOfTheSocketsAddressStillHandsItsFileOn)
{
    CScratchFolder folder("/tmp");
    CString name;
    name.Format("pellidor-edge-instance-test-%d", int(::getpid()));
    // Two lengths up to the limit of 106 and two past it, so that both ways of finding an address
    // are tried right beside the point where they change.
    for (const size_t length : {size_t(105), size_t(106), size_t(107), size_t(108)}) {
        SCOPED_TRACE(length);
        // The folder's path and the name, with the slash between them, make the socket's path.
        const std::string base = folder.Path().ToUtf8() + "/" + std::to_string(length) + "/";
        // All that the path holds apart from the filling. With a base of 25 bytes and a name of 32
        // this is 58, so a length of 105 needs 47 letters: 25 + 47 + 1 + 32 = 105.
        const size_t used = base.size() + 1 + size_t(name.GetLength());
        // The sizes are unsigned, so a longer start would make the subtraction below wrap round to
        // a huge number. It also leaves room for at least one letter.
        ASSERT_LT(used, length);
        const std::string deep = base + std::string(length - used, 'e');
        std::filesystem::create_directories(deep);
        // Set before the first copy is made, since the socket's path comes from the temporary
        // folder. Both end with each round, the copy first, so the next length starts afresh.
        CTempFolderInside inside(CString::FromUtf8(deep));
        CFirstCopy first(name);
        ExpectHandedOn(name, first);
    }
}

} // namespace
