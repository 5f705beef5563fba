/*
 * Drives a real main window over a document with two registers and checks what its toolbars,
 * splitter, menus, status bar and keys do. The fixture sets the registry root and holds the
 * document, while each test opens the frame itself, so it can alter stored state, close the frame
 * and open another to see what came back. Input comes as window messages, Qt events or menu
 * signals, and the event queue is pumped where an effect may arrive late. Tests that meet message
 * boxes divert them to recording functions sharing one global list, which they clear first, and
 * put the entry point back at the end.
 */
#include "app/gui/MainFrame.h"
#include "app/gui/RecordViewKeys.h"
#include "app/gui/MainLinkCommandHost.h"

#include "app/SplitterPosition.h"
#include "app/gui/MenuLookups.h"
#include "app/gui/RecordTypeBar.h"
#include "forms/designer/gui/DocFormDesignMode.h"
#include "persist/RegistryKey.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Registry.h"
#include "platform/gui/CommandStateProbe.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MiniDockFrame.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QMenu>
#include "platform/gui/Edit.h"
#include "platform/gui/Keys.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "platform/gui/Messages.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"
#include "ui/views/CustomizeToolbarDlg.h"
#include "resources/views.h"

#include <gtest/gtest.h>

namespace {

// Two record types of cavies: register 0 (contacts' place in the register order) and 1 (animals').
class CTwoTypesDocument : public CRegistersDocument
{
public:
    CTwoTypesDocument()
    {
        // The settings are made before the register table is given a plain pointer to them; the
        // document's own member keeps them alive.
        m_pSettings = std::make_unique<CDatabaseSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        // The order of the two registers matters: tests expect m_first to be shown for record type
        // 0 and m_second for type 1.
        for (CRegister* reg : {&m_first, &m_second}) {
            reg->Attach(GetRegisterTable(), IndexedSchema());
            CIndexItemList keys;
            AddNameKey(keys, TRUE);
            // No record is added to either register here, but each still gets an index, as the
            // link command test expects the shown list to have an active one.
            auto* index =
                new CRecordIndex("", "All cavies", reg, keys, CIndexConditionList(TRUE),
                                 CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
            reg->AddIndex(index);
            index->Build();
        }
    }
    // Notes the command before passing it on, so it counts even if the base class leaves it
    // unhandled. Messages with another code, such as the queries that enable or grey an item, are
    // not noted.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == int(CN_COMMAND)) m_commands.push_back(nID);
        return CRegistersDocument::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    CRegister m_first;
    CRegister m_second;
    // The commands that reached the document.
    std::vector<UINT> m_commands;
};

class MainFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
    }
    void TearDown() override
    {
        // The frame goes down first, so that whatever it writes while closing lands under the
        // test's registry root and not under the one put back next.
        CloseFrame();
        SetRegistryRoot(m_savedPath, m_savedKey);
    }

    // Makes a new frame and overwrites m_pFrame, so a test that wants a second window calls
    // CloseFrame first.
    CMainFrame* OpenFrame()
    {
        m_pFrame = new CMainFrame;
        EXPECT_TRUE(m_pFrame->CreateMainWindow(&m_doc));
        // A fixed size comes before the splitter is restored, because the default list width is a
        // share of the client width and would otherwise be worked out from another size.
        m_pFrame->MoveWindow(CRect(0, 0, 1000, 700));
        m_pFrame->RestoreSplitterPosition(m_pFrame->GetRecordTypeBar()->CurrentRecordType());
        return m_pFrame;
    }
    void CloseFrame()
    {
        // Clearing the pointer makes a second call do nothing, so TearDown may follow a test that
        // has closed the frame itself.
        if (m_pFrame) m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
    }
    // Gives the command ids in the order of the bar. Separators have id 0 and stay in the list, so
    // comparing two lists compares the grouping as well.
    static std::vector<UINT> Buttons(const CToolBar& bar)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetButtonCount(); ++i) {
            TBBUTTON button;
            bar.GetButton(i, button);
            ids.push_back(UINT(button.idCommand));
        }
        return ids;
    }
    // Call this while no frame is open, since a closing frame stores its own state over these
    // values. ASSERT_TRUE leaves only this helper, which is why it returns void.
    static void WriteFrameState(LPCTSTR name, LPCTSTR text)
    {
        CRegistryKey key;
        ASSERT_TRUE(CRegistryKey::Open("\\FrameState_4.65", key, FALSE,
                                       KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY));
        key.WriteText(name, text);
    }
    // The record list is the splitter's column 0. GetColumnInfo also hands back the minimum width,
    // which is not needed here.
    int ListWidth() const
    {
        int width = 0, minimum = 0;
        m_pFrame->m_wndSplitter.GetColumnInfo(0, width, minimum);
        return width;
    }
    int ClientWidth() const
    {
        CRect client;
        m_pFrame->m_wndSplitter.GetClientRect(client);
        return client.Width();
    }

    CTwoTypesDocument m_doc;
    // Null whenever no frame is open; CloseFrame relies on that.
    CMainFrame* m_pFrame = nullptr;

private:
    // Read while the fixture is being constructed, before SetUp changes the root, so these hold
    // the values TearDown has to put back.
    const CString m_savedPath = GetRegistryRootPath();
    const HKEY m_savedKey = GetRegistryRootKey();
    // Declared last, so it is constructed after the old root has been read. Members are destroyed
    // after TearDown, so the frame has already closed when this goes.
    CTempSettingsFolder m_folder;
};

// Ten commands in three-times-divided groups, each 0 being a separator. Other tests lean on the
// first two: 33212 is the button whose arrow is pressed, and 33218 comes to the front when it is
// deleted.
const std::vector<UINT> kFirstRunLargeButtons{33212, 33218, 0,     33211, 33229, 33224, 33222,
                                              33217, 0,     33163, 0,     57667, 33188};

TEST_F(MainFrameTest, AFirstRunShowsTheEverydayLargeButtonsAndHidesTheSmallBar)
{
    CMainFrame* frame = OpenFrame();
    EXPECT_EQ(Buttons(frame->m_wndLargeToolBar), kFirstRunLargeButtons);
    EXPECT_TRUE(frame->IsBarShown(frame->m_wndLargeToolBar));
    EXPECT_FALSE(frame->IsBarShown(frame->m_wndSmallToolBar));
    EXPECT_TRUE(frame->IsBarShown(frame->m_wndStatusBar));
    // The hidden bar is filled all the same. Its exact buttons are left open here; what is checked
    // is that no separator stands first, last or next to another.
    const std::vector<UINT> small = Buttons(frame->m_wndSmallToolBar);
    ASSERT_FALSE(small.empty());
    EXPECT_NE(small.front(), 0u);
    EXPECT_NE(small.back(), 0u);
    for (size_t i = 1; i < small.size(); ++i)
        EXPECT_FALSE(small[i] == 0 && small[i - 1] == 0) << i;
    // CommandToIndex gives -1 for an id the bar lacks, so 0 or more means the pane is there.
    EXPECT_GE(frame->m_wndStatusBar.CommandToIndex(ID_INDICATOR_CLOCK), 0);
    EXPECT_GE(frame->m_wndStatusBar.CommandToIndex(ID_INDICATOR_CAPS), 0);
    EXPECT_GE(frame->m_wndStatusBar.CommandToIndex(ID_INDICATOR_NUM), 0);
    CString caption;
    frame->GetWindowText(caption);
    // The 11 characters are the three of " - " and the eight of "untitled".
    EXPECT_EQ(caption.Right(11), CString(" - untitled"));
}

TEST_F(MainFrameTest, StoredBarsComeBackAndUnreadableOnesGiveTheFirstRun)
{
    OpenFrame();
    m_pFrame->ShowControlBar(m_pFrame->m_wndSmallToolBar, TRUE);
    m_pFrame->ShowControlBar(m_pFrame->m_wndStatusBar, FALSE);
    // With 33212 gone the front button is 33218, which differs from the first run and so shows
    // that the stored list was used.
    m_pFrame->m_wndLargeToolBar.DeleteButton(0);
    CloseFrame();
    OpenFrame();
    EXPECT_TRUE(m_pFrame->IsBarShown(m_pFrame->m_wndSmallToolBar));
    EXPECT_FALSE(m_pFrame->IsBarShown(m_pFrame->m_wndStatusBar));
    EXPECT_EQ(Buttons(m_pFrame->m_wndLargeToolBar).front(), 33218u);
    CloseFrame();
    // The bar state is readable and the button list is not. Each falls back on its own: the large
    // bar gets its first-run buttons while the small bar is still shown as stored.
    WriteFrameState(CMainFrame::kBarStateValue, "1 1 1");
    WriteFrameState("Toolbar", "not a list of buttons");
    OpenFrame();
    EXPECT_EQ(Buttons(m_pFrame->m_wndLargeToolBar), kFirstRunLargeButtons) << "an unreadable button list";
    EXPECT_TRUE(m_pFrame->IsBarShown(m_pFrame->m_wndSmallToolBar)) << "the bars as stored";
    CloseFrame();
    // Too few numbers, a number other than 0 or 1, no number at all and too many numbers. Each one
    // makes the stored state count as unreadable, so the small bar is hidden as on a first run.
    for (const char* text : {"1 1", "1 2 1", "x", "1 1 1 1"}) {
        WriteFrameState(CMainFrame::kBarStateValue, text);
        OpenFrame();
        EXPECT_EQ(Buttons(m_pFrame->m_wndLargeToolBar), kFirstRunLargeButtons) << text;
        EXPECT_FALSE(m_pFrame->IsBarShown(m_pFrame->m_wndSmallToolBar)) << text;
        m_pFrame->ShowControlBar(m_pFrame->m_wndSmallToolBar, TRUE);
        m_pFrame->ShowControlBar(m_pFrame->m_wndSmallToolBar, FALSE);
        CloseFrame();
        WriteFrameState(CMainFrame::kBarStateValue, text);
    }
}

TEST_F(MainFrameTest, EachRecordTypeKeepsItsListWidth)
{
    CMainFrame* frame = OpenFrame();
    CRecordTypeBar* bar = frame->GetRecordTypeBar();
    ASSERT_EQ(bar->GetPageCount(), 2);
    ASSERT_EQ(bar->CurrentRecordType(), 0);
    // Whole-number division, as in the frame's own result: a client width of 990 would give 990 *
    // 60 / 100 = 594.
    EXPECT_EQ(ListWidth(), ClientWidth() * 60 / 100) << "contacts start at 60 %";
    // SetColumnInfo only notes the wish; the column takes the new width at RecalcLayout. The 300
    // set here and the 200 set below differ, so a mix-up between the two types would show.
    frame->m_wndSplitter.SetColumnInfo(0, 300, kMinimumListColumnWidth);
    frame->m_wndSplitter.RecalcLayout();
    // Changing the page keeps the width of the type being left and applies that of the type being
    // shown. Type 1 has none stored yet and so starts from its share, not from the 300 just set.
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(1)));
    EXPECT_EQ(ListWidth(), ClientWidth() * 35 / 100) << "animals start at 35 %";
    frame->m_wndSplitter.SetColumnInfo(0, 200, kMinimumListColumnWidth);
    frame->m_wndSplitter.RecalcLayout();
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(0)));
    EXPECT_EQ(ListWidth(), 300);
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(1)));
    EXPECT_EQ(ListWidth(), 200);
    // Selecting a page also writes its type into the database's settings, so after the last change
    // the value is 1.
    EXPECT_EQ(static_cast<CDatabaseSettings*>(m_doc.GetSettings())->m_nLastRecordType, 1u);

    // Writing the setting directly and then calling ShowLastRecordType tests the other direction:
    // the bar follows the setting, and the type's own list width comes with it.
    static_cast<CDatabaseSettings*>(m_doc.GetSettings())->m_nLastRecordType = 0;
    bar->ShowLastRecordType();
    EXPECT_EQ(bar->CurrentRecordType(), 0) << "the type the database was last worked with";
    EXPECT_EQ(ListWidth(), 300);
    static_cast<CDatabaseSettings*>(m_doc.GetSettings())->m_nLastRecordType = 1;
    bar->ShowLastRecordType();
    EXPECT_EQ(bar->CurrentRecordType(), 1);
    EXPECT_FALSE(bar->m_hints.GetHint(&bar->m_wndSelector).IsEmpty());

    // The entry is overwritten behind the frame's back and RestoreSplitterPosition is called by
    // hand, as no page change happens that would read it.
    AfxGetAppProfile().WriteProfileInt(kFrameStateName, SplitterEntryName(1), 0);
    frame->RestoreSplitterPosition(1);
    EXPECT_EQ(ListWidth(), ClientWidth() * 35 / 100) << "a stored 0 takes the share";
    AfxGetAppProfile().WriteProfileInt(kFrameStateName, SplitterEntryName(1), 100000);
    frame->RestoreSplitterPosition(1);
    // Just the upper bound is checked, so the exact width chosen for an oversized value is left
    // open.
    EXPECT_LT(ListWidth(), ClientWidth()) << "a stored width beyond the window is kept inside it";
}

TEST_F(MainFrameTest, TheMenuGetsItsTutorialItemsOnce)
{
    CMainFrame* frame = OpenFrame();
    CStringArray one;
    one.Add("/opt/p/TutorialBritishEnglish/1-Getting-Started.doc");
    frame->BuildMenu(one);
    // The second call with the same list must not add the item again; the FAQ item following
    // directly after the tutorial proves it further down.
    frame->BuildMenu(one);
    CMenu* help = FindSubMenuByPath(frame->GetMenu(), "Help", TRUE);
    ASSERT_NE(help, nullptr);
    // The label is made from the file name: "1-Getting-Started.doc" loses its folder, number and
    // extension, its dashes become spaces, and "Tutorial - " goes in front. A single file sits
    // directly in the Help menu.
    const int item = FindMenuItemByText(help, "Tutorial - Getting Started", TRUE);
    ASSERT_GE(item, 0);
    EXPECT_EQ(help->GetMenuItemID(item), UINT(ID_HELP_TUTORIAL));
    EXPECT_EQ(help->GetMenuItemID(item + 1), UINT(ID_HELP_FAQ));

    CStringArray two;
    two.Add("/t/1-Intro.doc");
    two.Add("/t/3-Next.doc");
    frame->BuildMenu(two);
    // Looked up again because BuildMenu may have replaced the popup found earlier. With two files
    // the items move into a sub-menu of their own, and the single item is gone.
    help = FindSubMenuByPath(frame->GetMenu(), "Help", TRUE);
    CMenu* tutorials = FindSubMenuByPath(help, "Tutorial", TRUE);
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(tutorials->GetMenuItemCount(), 2);
    // The command id follows the position and not the number in the file name: "3-Next.doc" is
    // second in the list and gets ID_HELP_TUTORIAL + 1.
    EXPECT_EQ(tutorials->GetMenuItemID(1), UINT(ID_HELP_TUTORIAL + 1));
    EXPECT_EQ(FindMenuItemByText(help, "Tutorial - Getting Started", TRUE), -1);
}

} // namespace

namespace {

// Pairs of text and prompt in the order shown. The list outlives a test, so each test that reads
// it clears it first.
std::vector<std::pair<CString, CString>> g_shownMessages;

// Takes the message box's place: it notes the text and returns at once with 1, the value of IDOK,
// so nothing waits for a user. A null prompt is kept as an empty text.
int RecordMessage(LPCTSTR text, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR prompt)
{
    g_shownMessages.emplace_back(text, prompt ? prompt : "");
    return 1;
}

TEST_F(MainFrameTest, QueuedMessagesShowOneAfterAnotherOnceTheOperationHasReturned)
{
    CMainFrame* frame = OpenFrame();
    g_shownMessages.clear();
    SetMessageBoxEntryPoint(RecordMessage);
    frame->QueueMessage("PromptFirst", "First");
    // An entry without text is dropped, so three queued messages give two shown ones.
    frame->QueueMessage("", "");
    frame->QueueMessage("", "Second");
    EXPECT_TRUE(g_shownMessages.empty()) << "nothing shows while the operation runs";
    PumpUntil([] { return g_shownMessages.size() == 2; }, 2000);
    // One more round after the second message gives a wrongly kept third one the chance to show
    // before the count is checked.
    PumpPending();
    // Put back before the assertions, since a failed ASSERT leaves the test at once and would keep
    // the recorder in place for later tests.
    SetMessageBoxEntryPoint(nullptr);
    ASSERT_EQ(g_shownMessages.size(), 2u);
    EXPECT_EQ(g_shownMessages[0].first, CString("First"));
    EXPECT_EQ(g_shownMessages[0].second, CString("PromptFirst"));
    EXPECT_EQ(g_shownMessages[1].first, CString("Second"));
}

} // namespace

namespace {

// Kept at namespace scope because AnswerMessage is a plain function and has no test object to read
// its answer from. A test sets it before each question.
int g_answer = 0;
BOOL g_designing = FALSE;

// Leaves the noting to RecordMessage and replaces its fixed result with g_answer.
int AnswerMessage(LPCTSTR text, LPCTSTR caption, UINT type, UINT help, UINT ext, UINT icon, LPCTSTR prompt)
{
    RecordMessage(text, caption, type, help, ext, icon, prompt);
    return g_answer;
}

TEST_F(MainFrameTest, ClosingIsRefusedWhileAFormIsDesignedOrWhenAChangedDatabaseIsKept)
{
    CMainFrame* frame = OpenFrame();
    g_shownMessages.clear();
    SetMessageBoxEntryPoint(AnswerMessage);
    SetFormDesignModeQuery([]() -> BOOL { return g_designing; });
    g_designing = TRUE;
    // The document is still unchanged here, so the one message must come from the design mode
    // check. CanClose only answers and leaves the window open, which lets the test ask again and
    // again.
    EXPECT_FALSE(frame->CanClose());
    ASSERT_EQ(g_shownMessages.size(), 1u);
    // Find gives the position of the match, so 0 means that the message begins with these words.
    EXPECT_EQ(g_shownMessages[0].first.Find("You need to finish designing the form"), 0);
    g_designing = FALSE;

    m_doc.SetModifiedFlag(TRUE);
    g_answer = IDCANCEL;
    EXPECT_FALSE(frame->CanClose());
    ASSERT_EQ(g_shownMessages.size(), 2u);
    EXPECT_EQ(g_shownMessages[1].first, CString("Save the changes to untitled?"));
    // No gives the changes up and lets the window close, whereas Cancel kept it open. This is the
    // third message; the unchanged document afterwards adds none, so the count stays at 3.
    g_answer = IDNO;
    EXPECT_TRUE(frame->CanClose());
    m_doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(frame->CanClose());
    EXPECT_EQ(g_shownMessages.size(), 3u) << "an unchanged database is left without a question";
    // The designer's own query back: the program's start-up installs it once for the whole process.
    InstallDocFormDesignModeQuery();
    SetMessageBoxEntryPoint(nullptr);
}

} // namespace

namespace {

// Closing the program keeps the open database's own settings under its path, as opening another does.
TEST_F(MainFrameTest, ClosingKeepsTheDatabasesOwnSettings)
{
    CMainFrame* frame = OpenFrame();
    // The key is made of the path alone: no file need stand there.
    const CString path = "/srv/Club/herd.vdb";
    m_doc.SetPathName(path);
    auto& settings = static_cast<CDatabaseSettings&>(*m_doc.GetSettings());
    settings.m_nLastRecordType = 2;
    settings.m_nDateLastBackup = 20261218;
    // The document is not marked as changed, so no question is asked, yet the settings are written
    // by this call.
    EXPECT_TRUE(frame->CanClose());
    // A fresh object, so the values checked below can only have come from what was stored under
    // the path. TRUE makes LoadOrSave load.
    CDatabaseSettings read;
    read.LoadOrSave(path, TRUE);
    EXPECT_EQ(read.m_nLastRecordType, 2u);
    EXPECT_EQ(read.m_nDateLastBackup, 20261218u);
}

TEST_F(MainFrameTest, AToolbarArrowRemembersItsButtonAndSendsItsMenuCommand)
{
    CMainFrame* frame = OpenFrame();
    CToolBar& bar = frame->m_wndLargeToolBar;
    ASSERT_EQ(Buttons(bar).front(), 33212u);
    CRect button = bar.GetItemRect(0);
    // Three pixels in from the right edge at half height hits the arrow part of the button. The
    // point is taken while the rectangle is still in the bar's client coordinates, as the mouse
    // message needs them.
    const CPoint arrow(button.right - 3, button.CenterPoint().y);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrow.x, arrow.y));
    // GetDropDownRect is compared in screen coordinates, so the button's rectangle is converted
    // only now, after the click.
    bar.ClientToScreen(&button);
    EXPECT_EQ(frame->GetDropDownRect(), button);
    // Runs the toolbar's enabling step at once instead of waiting for the program to be idle, so
    // the button state read next is up to date.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    TBBUTTON back;
    bar.GetButton(0, back);
    EXPECT_EQ(back.fsState & TBSTATE_ENABLED, 0) << "nothing to go back to";
}

} // namespace

namespace {

TEST_F(MainFrameTest, TheStatusBarShowsThePromptOfTheMenuItemPointedAt)
{
    CMainFrame* frame = OpenFrame();
    frame->BuildMenu(CStringArray());
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("Ready"));
    CMenu* database = FindSubMenuByPath(frame->GetMenu(), "Database", TRUE);
    ASSERT_NE(database, nullptr);
    QMenu* qmenu = database->GetQMenu();
    QAction* newItem = qmenu->actions().at(0);
    // Emitting the menu's own signals stands for pointing with the mouse and leaving again,
    // without opening the popup. The prompt must go back to "Ready" once the menu hides.
    emit qmenu->hovered(newItem);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("Start a new, empty database"));
    emit qmenu->aboutToHide();
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("Ready"));
    // The bar separates the levels of the path, so this is the Advanced popup inside Tools.
    CMenu* tools = FindSubMenuByPath(frame->GetMenu(), "Tools|Advanced", TRUE);
    ASSERT_NE(tools, nullptr);
    emit tools->GetQMenu()->hovered(tools->GetQMenu()->actions().at(0));
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0),
              CString("Look for records whose values contradict each other"));
    // The prompt has the room the indicators leave, and they stand at the bar's right end.
    CRect bar, prompt, clock;
    frame->m_wndStatusBar.GetClientRect(&bar);
    frame->m_wndStatusBar.GetItemRect(0, &prompt);
    frame->m_wndStatusBar.GetItemRect(frame->m_wndStatusBar.CommandToIndex(ID_INDICATOR_CLOCK), &clock);
    // Sizes are checked loosely: the prompt takes more than half of the bar, and the clock ends at
    // most 8 pixels before its right edge.
    EXPECT_GT(prompt.Width(), bar.Width() / 2);
    EXPECT_GE(clock.right, bar.right - 8);
}

} // namespace

namespace {

TEST_F(MainFrameTest, TheLinkCommandsSeeTheRecordListInFront)
{
    CMainFrame* frame = OpenFrame();
    // The host is made once and kept across the page change, so the last check shows that it asks
    // the frame anew each time instead of remembering a register.
    CMainLinkCommandHost host(*frame, m_doc);
    EXPECT_EQ(host.GetDocument(), &m_doc);
    EXPECT_EQ(host.GetShownRegister(), &m_doc.m_first);
    EXPECT_NE(host.GetActiveIndex(), nullptr);
    CRecordTypeBar* bar = frame->GetRecordTypeBar();
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(1)));
    EXPECT_EQ(host.GetShownRegister(), &m_doc.m_second);
}

TEST_F(MainFrameTest, CtrlAGoesToAnimalsFromAnotherRecordType)
{
    CMainFrame* frame = OpenFrame();
    CRecordTypeBar* bar = frame->GetRecordTypeBar();
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(0)));
    CWnd* list = bar->GetCurrentPageWnd();
    ASSERT_NE(list, nullptr);
    // The key goes to the list's widget and not to the frame, which checks that the main window
    // gets hold of it on its way. The page is type 0 beforehand, so a move to 1 is visible.
    QTest::keyClick(list->GetQWidget(), Qt::Key_A, Qt::ControlModifier);
    PumpPending();
    EXPECT_EQ(bar->CurrentRecordType(), 1);
}

// A text box of the main window (the quick search box, a field in the forms area) keeps the keys it
// edits with: Ctrl+A selects its text, so that what is typed next replaces it, and the list in front
// stays.
TEST_F(MainFrameTest, CtrlAInATextBoxSelectsItsTextAndTheRecordTypeStays)
{
    CMainFrame* frame = OpenFrame();
    CRecordTypeBar* bar = frame->GetRecordTypeBar();
    ASSERT_TRUE(bar->SelectPage(bar->FindRecordTypePage(0)));
    const int shown = bar->CurrentRecordType();
    CEdit box;
    // Column 1 of the splitter is the forms area. The list is at type 0, so if the main window
    // took Ctrl+A the page would change to animals and the test would see it.
    ASSERT_TRUE(
        box.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), frame->m_wndSplitter.GetPane(0, 1), 1));
    box.SetWindowText("Amber");
    QTest::keyClick(box.GetQWidget(), Qt::Key_A, Qt::ControlModifier);
    PumpPending();
    EXPECT_EQ(bar->CurrentRecordType(), shown);
    EXPECT_EQ(qobject_cast<QLineEdit*>(box.GetQWidget())->selectedText(), QString("Amber"));
}

// The record views' keys are the main window's wherever its focus is: F10 from the forms area goes
// to the quick search box; the keypad's "+" in an edit box types, with Ctrl it adds a record.
TEST_F(MainFrameTest, TheRecordViewsKeysWorkFromTheFormsAreaAndLeaveTypingToEditBoxes)
{
    CMainFrame* frame = OpenFrame();
    CWnd* forms = frame->m_wndSplitter.GetPane(0, 1);
    ASSERT_NE(forms, nullptr);
    CEdit typing;
    ASSERT_TRUE(typing.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), forms, 1));
    // "translated" means that the main window takes the key, so IsKeyForEditBox must give the
    // opposite. The keypad's plus is the telling pair: taken from the forms area, left to the edit
    // box when it has the focus. F10 is taken in both places.
    struct
    {
        CWnd* focus;
        UINT key;
        BOOL ctrl;
        bool translated;
    } cases[] = {{forms, 'F', TRUE, true},
                 {forms, VK_F10, FALSE, true},
                 {&typing, VK_ADD, FALSE, false},
                 {&typing, VK_F10, FALSE, true},
                 {forms, VK_ADD, FALSE, true}};
    for (const auto& c : cases) {
        // The state of Ctrl is passed as an argument, so the table needs no key really held down.
        EXPECT_EQ(IsKeyForEditBox(MSG{c.focus->m_hWnd, WM_KEYDOWN, c.key, 0, 0, {0, 0}}, c.focus, c.ctrl),
                  !c.translated)
            << c.key;
    }
    // Drops the commands noted so far. The comparison is with a list of one, so F10 must send its
    // command exactly once and nothing else.
    m_doc.m_commands.clear();
    QTest::keyClick(forms->GetQWidget(), Qt::Key_F10);
    PumpPending();
    EXPECT_EQ(m_doc.m_commands, std::vector<UINT>{ID_FOCUS_QUICK_SEARCH}) << "F10 in the forms area";
}

} // namespace

namespace {

TEST_F(MainFrameTest, AToolbarButtonUnderTheMouseShowsItsTipAndPrompt)
{
    CMainFrame* frame = OpenFrame();
    CToolBar& bar = frame->m_wndSmallToolBar;
    // The small bar is hidden on a first run, so it is shown before its button is looked for and
    // pointed at.
    frame->ShowControlBar(bar, TRUE);
    const int index = bar.CommandToIndex(UINT(ID_FILE_NEW));
    ASSERT_GE(index, 0);
    const CPoint point = bar.GetItemRect(index).CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("Start a new, empty database"));
    EXPECT_EQ(bar.GetQWidget()->toolTip(), QString("New Database"));
    // A point near the bar's corner lies on no button, so the prompt must go back to "Ready".
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("Ready"));
}

} // namespace

namespace {

// A press, a move and a release of the left button, from and to points given in the window's client
// coordinates; each event is placed where the pointer is on the screen, as the window may move under it.
void DragWithMouse(CWnd& wnd, CPoint from, CPoint to)
{
    QWidget* widget = wnd.GetQWidget();
    // ClientToScreen changes the point it is given, so copies are converted.
    CPoint start = from, end = to;
    wnd.ClientToScreen(&start);
    wnd.ClientToScreen(&end);
    const QPoint press(start.x, start.y), release(end.x, end.y);
    // mapFromGlobal is called afresh for each event. A position worked out once would be wrong as
    // soon as the drag moves the window.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->mapFromGlobal(press));
    // The first move goes halfway and the second to the end, so the window sees a drag in progress
    // and not one jump.
    QTest::mouseMove(widget, widget->mapFromGlobal((press + release) / 2));
    QTest::mouseMove(widget, widget->mapFromGlobal(release));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->mapFromGlobal(release));
    PumpPending();
}

// The large toolbar dragged off the window by its gripper and back to the window's left side by its
// own window's caption, with the mouse: it keeps its buttons; while it floats the customise command is
// off and the Customize dialog adds nothing to it; and with the small toolbar left floating, both stand
// where they were left once the window is made again.
TEST_F(MainFrameTest, AToolbarDraggedOffAndBackKeepsItsButtonsAndComesBackWhereItWasLeft)
{
    CMainFrame* frame = OpenFrame();
    frame->ShowWindow(SW_SHOW);
    PumpPending();
    CCustomizableToolBar& bar = frame->m_wndLargeToolBar;
    CDockSite& site = frame->GetDockSite();
    const std::vector<UINT> buttons = Buttons(bar);
    CRect client;
    frame->GetClientRect(client);
    // The middle of the frame goes from the frame's client area to the screen and on to the bar's
    // client area, since DragWithMouse takes points of the window being dragged.
    CPoint middle = client.CenterPoint();
    frame->ClientToScreen(&middle);
    bar.ScreenToClient(&middle);
    DragWithMouse(bar, bar.GetGripperRect().CenterPoint(), middle);
    ASSERT_TRUE(bar.IsFloating());
    EXPECT_EQ(Buttons(bar), buttons);
    // The probe asks through the frame's normal command update whether the command is enabled,
    // without choosing it. It is used again after docking to see the answer turn round.
    CCommandStateProbe customise;
    customise.m_nID = ID_CUSTOMISE_LARGE_TOOLBAR;
    customise.DoUpdate(frame, FALSE);
    EXPECT_FALSE(customise.m_bEnabled) << "customised only where it is docked";
    CCustomizeToolbarDlg dialog(bar, frame);
    // Must be set up before DoModal, which does not return until the dialog ends. It selects an
    // available button, presses Add and leaves with Cancel.
    WhenDialogShows([](CDialog* open) {
        static_cast<CListBox*>(open->GetDlgItem(IDC_CT_AVAILABLE))->SetCurSel(1);
        ClickButton(open, IDC_CT_ADD);
        ClickButton(open, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(Buttons(bar), buttons) << "a floating toolbar takes no insertion";

    CMiniDockFrameWnd* window = site.GetFloatingFrame(bar);
    ASSERT_NE(window, nullptr);
    // Three pixels inside the frame's left edge, near enough for the drop to dock the bar on that
    // side.
    CPoint leftSide(3, client.CenterPoint().y);
    frame->ClientToScreen(&leftSide);
    window->ScreenToClient(&leftSide);
    // The floating window is grabbed by its caption, 10 pixels from the left and at half the
    // caption's height.
    DragWithMouse(*window, CPoint(10, CMiniDockFrameWnd::kCaptionHeight / 2), leftSide);
    ASSERT_FALSE(bar.IsFloating());
    // Starts at -1 so that the 0 checked below can only have been set by GetSide.
    int row = -1;
    EXPECT_EQ(site.GetSide(bar, &row), DWORD(CBRS_ALIGN_LEFT));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(Buttons(bar), buttons);
    customise.DoUpdate(frame, FALSE);
    EXPECT_TRUE(customise.m_bEnabled);

    frame->ShowControlBar(frame->m_wndSmallToolBar, TRUE);
    ASSERT_TRUE(site.Float(frame->m_wndSmallToolBar, CPoint(300, 200)));
    CloseFrame();
    // The frame is a new one, so bar, site and window from above must no longer be used;
    // everything below goes through the new frame and its own dock site.
    frame = OpenFrame();
    CDockSite& again = frame->GetDockSite();
    EXPECT_EQ(again.GetSide(frame->m_wndLargeToolBar, &row), DWORD(CBRS_ALIGN_LEFT));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(Buttons(frame->m_wndLargeToolBar), buttons);
    EXPECT_TRUE(frame->m_wndSmallToolBar.IsFloating());
    // The place is kept as text: the word for floating and then the point given to Float, here 300
    // and 200.
    EXPECT_EQ(again.FormatPlace(frame->m_wndSmallToolBar), "float 300 200");
    EXPECT_TRUE(frame->IsBarShown(frame->m_wndSmallToolBar));
}

} // namespace
