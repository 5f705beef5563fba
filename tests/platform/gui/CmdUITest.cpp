/*
 * Drives command updating, command routing and menus through real menu and window objects, then
 * compares the item states and logs they leave behind. CmdUITest hands a CCmdUI straight to a lone
 * CTarget, whose message map decides whether a command has a handler. FrameTest instead sends
 * commands and pop-up openings into a frame, and the view, frame and application along the route
 * write into logs whose order is checked. Text substitution is process-wide state, so a
 * CSubstituterScope has to be open before the update that depends on it. The later tests work on
 * CMenu and on dialog controls without a frame.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// In CTarget this command has a command handler but no update handler, while the view and the
// frame have both kinds.
constexpr UINT ID_SHOW = 100;
// Must stay out of the message maps below: several tests rely on the route finding nothing for it.
constexpr UINT ID_NO_HANDLER = 101;
constexpr UINT ID_RELABEL = 102;
constexpr UINT ID_FRAME = 103;
constexpr UINT ID_APP = 104;
constexpr UINT ID_DISABLED = 105;

// Set back to zero when a CSubstituterScope opens, so a count covers just the calls made since
// then.
int g_substitutions = 0;

// Counts calls rather than replacements: the counter goes up even for a text without the term,
// which is how a test can tell that the substituter was not called at all.
CString SubstituteAnimal(const CString& text)
{
    ++g_substitutions;
    CString out = text;
    out.Replace("~Animal~", "Cavy");
    return out;
}

// Registers the test's substituter for the life of the object and puts the previous one back.
class CSubstituterScope
{
public:
    // The previous substituter is read in the initialiser, before the body replaces it; the other
    // way round the destructor would put back the new one.
    explicit CSubstituterScope(LoadedTextSubstituter substituter) : m_previous(GetLoadedTextSubstituter())
    {
        SetLoadedTextSubstituter(substituter);
        g_substitutions = 0;
    }
    ~CSubstituterScope() { SetLoadedTextSubstituter(m_previous); }

private:
    LoadedTextSubstituter m_previous;
};

// Handlers for the commands the tests update.
class CTarget : public CCmdTarget
{
public:
    std::vector<std::string> m_log;

    // Empty bodies are enough here, because the tests ask whether the map holds a handler and do
    // not send CTarget the command itself.
    void OnShow() {}
    void OnRelabel() {}
    void OnDisabled() {}
    // The text still carries the term, so "Cavy list" can appear only if substitution also runs on
    // what a handler sets.
    void OnUpdateRelabel(CCmdUI* cmdUI) { cmdUI->SetText("~Animal~ list"); }
    void OnUpdateDisabled(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }

    DECLARE_MESSAGE_MAP()
};

// ID_DISABLED has both kinds of handler, which lets a test see that having a command handler does
// not outweigh Enable(FALSE).
BEGIN_MESSAGE_MAP(CTarget, CCmdTarget)
ON_COMMAND(ID_SHOW, &CTarget::OnShow)
ON_COMMAND(ID_RELABEL, &CTarget::OnRelabel)
ON_UPDATE_COMMAND_UI(ID_RELABEL, &CTarget::OnUpdateRelabel)
ON_COMMAND(ID_DISABLED, &CTarget::OnDisabled)
ON_UPDATE_COMMAND_UI(ID_DISABLED, &CTarget::OnUpdateDisabled)
END_MESSAGE_MAP()

class CmdUITest : public ::testing::Test
{
protected:
    // The tests address these items by position, 0 to 3 in the order appended, so a new item
    // belongs at the end. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_menu.CreatePopupMenu());
        // Starts both checked and grey so that a test can see whether replacing the text loses
        // either flag.
        m_menu.AppendMenu(MF_STRING | MF_CHECKED | MF_GRAYED, ID_SHOW, "Show ~Animal~\tCtrl+A");
        m_menu.AppendMenu(MF_STRING, ID_NO_HANDLER, "Nothing");
        m_menu.AppendMenu(MF_STRING, ID_RELABEL, "Relabel");
        m_menu.AppendMenu(MF_STRING, ID_DISABLED, "Disabled");
    }

    // Updates one item the way a menu's owner would while walking through it: position, item count
    // and command id are filled in before DoUpdate. In the tests below the result is true for item
    // 2, which has an update handler, and false for item 0, which has none.
    BOOL Update(UINT index, BOOL disableIfNoHandler)
    {
        // A fresh state per call keeps flags such as m_bEnableChanged from carrying over from an
        // earlier item.
        CCmdUI state;
        state.m_pMenu = &m_menu;
        state.m_nIndex = index;
        state.m_nIndexMax = UINT(m_menu.GetMenuItemCount());
        state.m_nID = m_menu.GetMenuItemID(int(index));
        return state.DoUpdate(&m_target, disableIfNoHandler);
    }

    CString Text(UINT index) const
    {
        CString text;
        m_menu.GetMenuString(index, text, MF_BYPOSITION);
        return text;
    }

    CMenu m_menu;
    CTarget m_target;
};

TEST_F(CmdUITest, MenuTextWithATermIsSubstitutedOnceKeepingItsState)
{
    CSubstituterScope scope(SubstituteAnimal);
    // False because no update handler answers for ID_SHOW; the text is substituted all the same.
    EXPECT_FALSE(Update(0, FALSE));
    EXPECT_EQ(Text(0), "Show Cavy\tCtrl+A");
    EXPECT_EQ(m_menu.GetMenuItemID(0), ID_SHOW);
    EXPECT_EQ(m_menu.GetMenuState(0, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED), MF_CHECKED | MF_GRAYED);
    EXPECT_EQ(g_substitutions, 1);

    // The text no longer holds the term, so a second update must not call the substituter again
    // and the count stays at 1.
    Update(0, FALSE);
    EXPECT_EQ(Text(0), "Show Cavy\tCtrl+A");
    EXPECT_EQ(g_substitutions, 1);
}

TEST_F(CmdUITest, TextSetByAnUpdateHandlerIsSubstitutedInTheSameUpdate)
{
    CSubstituterScope scope(SubstituteAnimal);
    // The item starts as "Relabel", which has no term; the term arrives with the handler's text
    // during this call.
    EXPECT_TRUE(Update(2, TRUE));
    EXPECT_EQ(Text(2), "Cavy list");
    EXPECT_EQ(m_menu.GetMenuItemID(2), ID_RELABEL);
}

TEST_F(CmdUITest, WithoutASubstituterTheTextStays)
{
    CSubstituterScope scope(nullptr);
    Update(0, FALSE);
    EXPECT_EQ(Text(0), "Show ~Animal~\tCtrl+A");
}

TEST_F(CmdUITest, CommandsWithoutHandlersAreGreyedOnlyWhenAsked)
{
    CSubstituterScope scope(nullptr);
    Update(1, FALSE);
    EXPECT_EQ(m_menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, 0u);
    Update(1, TRUE);
    EXPECT_EQ(m_menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
    // A command handler enables its item; an update handler's answer wins over it.
    Update(0, TRUE);
    // Item 0 was created grey, so the cleared bit shows that this update enabled it. With FALSE as
    // the second argument, as in the first test, it stays grey.
    EXPECT_EQ(m_menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED, 0u);
    Update(3, TRUE);
    EXPECT_EQ(m_menu.GetMenuState(3, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
}

TEST_F(CmdUITest, APopupItemIsEnabledWhileAnyOfItsCommandsIs)
{
    CSubstituterScope scope(nullptr);
    // A popup whose first command is grey; its second is not.
    const auto popupState = [&](std::initializer_list<UINT> commands, BOOL autoEnable) {
        // Menus are built anew for each case, so greying from one case cannot leak into the next.
        CMenu outer;
        CMenu inner;
        EXPECT_TRUE(outer.CreatePopupMenu() && inner.CreatePopupMenu());
        for (UINT id : commands)
            inner.AppendMenu(MF_STRING, id, "Item");
        // Detach takes the handle away from inner, so the pop-up belongs to outer and survives the
        // end of the local object.
        outer.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(inner.Detach()), "Searches");
        UpdatePopupMenuCommands(&m_target, &outer, autoEnable);
        // Read by position, because a pop-up item has no command id to be found by.
        return outer.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED;
    };
    // ID_DISABLED is greyed by its handler and ID_SHOW is enabled by its command handler; one
    // enabled command is enough to keep the pop-up item on.
    EXPECT_EQ(popupState({ID_DISABLED, ID_SHOW}, TRUE), 0u) << "the second command is offered";
    EXPECT_EQ(popupState({ID_DISABLED, ID_NO_HANDLER}, TRUE), UINT(MF_GRAYED)) << "nothing to offer";
    // With autoEnable off, ID_NO_HANDLER is left as it was, enabled, so the pop-up counts as
    // having something to offer.
    EXPECT_EQ(popupState({ID_DISABLED, ID_NO_HANDLER}, FALSE), 0u) << "an item without a handler stays on";
}

TEST_F(CmdUITest, OwnerDrawnItemsKeepTheirDataAndTakeRadioMarks)
{
    CSubstituterScope scope(SubstituteAnimal);
    // Static storage keeps the address valid for as long as the menu holds it as item data.
    static const char kItemData[] = "item data";
    // With MF_OWNERDRAW the last argument is item data and not a text to be copied.
    m_menu.ModifyMenu(2, MF_BYPOSITION | MF_OWNERDRAW, ID_RELABEL, kItemData);
    m_menu.ModifyMenu(0, MF_BYPOSITION | MF_OWNERDRAW, ID_SHOW, kItemData);
    EXPECT_TRUE(Update(2, TRUE)); // sets a text, which an owner-drawn item's menu object keeps
    EXPECT_FALSE(Update(0, FALSE));
    // The pointer itself is compared, so a copy of the string would not pass.
    for (const int index : {0, 2})
        EXPECT_EQ(MenuItemDataOf(m_menu.GetQMenu()->actions().at(index)), ULONG_PTR(kItemData)) << index;

    // Filled in by hand without DoUpdate: SetRadio works directly on the item named by m_pMenu and
    // m_nIndex.
    CCmdUI state;
    state.m_pMenu = &m_menu;
    state.m_nIndex = 2;
    state.m_nID = ID_RELABEL;
    state.SetRadio(TRUE);
    // A plain check would set MF_CHECKED alone; the radio mark needs both bits, and
    // SetRadio(FALSE) has to clear both.
    EXPECT_EQ(m_menu.GetMenuState(2, MF_BYPOSITION) & (MF_CHECKED | MF_RADIOCHECK),
              MF_CHECKED | MF_RADIOCHECK);
    EXPECT_EQ(MenuItemDataOf(m_menu.GetQMenu()->actions().at(2)), ULONG_PTR(kItemData));
    state.SetRadio(FALSE);
    EXPECT_EQ(m_menu.GetMenuState(2, MF_BYPOSITION) & (MF_CHECKED | MF_RADIOCHECK), 0u);
}

TEST_F(CmdUITest, InvalidCommandIdsAnswerWithoutAsking)
{
    // No menu or control is attached, so the flag m_bEnableChanged is what shows whether anything
    // tried to enable or grey. With TRUE passed, an ordinary command without a handler would have
    // been greyed.
    CCmdUI state;
    state.m_nID = 0;
    EXPECT_TRUE(state.DoUpdate(&m_target, TRUE));
    state.m_nID = 0x1FFFF;
    EXPECT_TRUE(state.DoUpdate(&m_target, TRUE));
    EXPECT_FALSE(state.m_bEnableChanged);
}

// The application, a frame and its view each handle commands of their own; the view passes the
// update of ID_SHOW on.
class CTestApp : public CWinApp
{
public:
    // Kept apart from the log that view and frame share, so the application's commands are checked
    // on their own.
    std::vector<std::string> m_log;
    void OnApp() { m_log.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_APP, &CTestApp::OnApp)
END_MESSAGE_MAP()

class CTestView : public CWnd
{
public:
    // Points to the fixture's log, shared with the frame so that the order between the two can be
    // seen. It must be set before the first command or update arrives.
    std::vector<std::string>* m_log = nullptr;
    void OnShow() { m_log->push_back("view show"); }
    void OnUpdateShow(CCmdUI* cmdUI)
    {
        m_log->push_back("view update");
        // Without this the view's handler would end the search, and the frame's update handler
        // would not run.
        cmdUI->ContinueRouting();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestView, CWnd)
ON_COMMAND(ID_SHOW, &CTestView::OnShow)
ON_UPDATE_COMMAND_UI(ID_SHOW, &CTestView::OnUpdateShow)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd
{
public:
    std::vector<std::string>* m_log = nullptr;
    // Lets the fixture learn that the frame is gone without touching the deleted object.
    bool* m_deleted = nullptr;
    ~CTestFrame() override
    {
        if (m_deleted) *m_deleted = true;
    }
    void OnFrame() { m_log->push_back("frame"); }
    void OnShow() { m_log->push_back("frame show"); }
    void OnUpdateShow(CCmdUI* cmdUI)
    {
        m_log->push_back("frame update");
        // Leaves a check on the item, a trace in the menu itself that the update got as far as the
        // frame.
        cmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_COMMAND(ID_FRAME, &CTestFrame::OnFrame)
ON_COMMAND(ID_SHOW, &CTestFrame::OnShow)
ON_UPDATE_COMMAND_UI(ID_SHOW, &CTestFrame::OnUpdateShow)
END_MESSAGE_MAP()

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Allocated with new because the frame deletes itself along with its window; a member or
        // local object would be destroyed twice.
        m_frame = new CTestFrame;
        m_frame->m_log = &m_log;
        m_frame->m_deleted = &m_deleted;
        ASSERT_TRUE(m_frame->Create(nullptr, "Frame"));
        m_view.m_log = &m_log;
        // The pane id marks the view as the child that the frame fits into its client area, which
        // the layout test depends on.
        ASSERT_TRUE(m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame,
                                  AFX_IDW_PANE_FIRST));
        // The active view is what puts m_view ahead of the frame in the command route.
        m_frame->SetActiveView(&m_view);
        // Being the main window is what makes the frame's destruction end the message loop.
        m_app.m_pMainWnd = m_frame;

        CMenu bar;
        CMenu file;
        ASSERT_TRUE(bar.CreateMenu());
        ASSERT_TRUE(file.CreatePopupMenu());
        file.AppendMenu(MF_STRING, ID_SHOW, "&Show ~Animal~");
        file.AppendMenu(MF_SEPARATOR);
        file.AppendMenu(MF_STRING, ID_NO_HANDLER, "&Nothing");
        file.AppendMenu(MF_STRING, ID_APP, "&App");
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
        ASSERT_TRUE(m_frame->SetMenu(&bar));
        // The frame's window uses the menu from here on; without Detach the local object would
        // destroy it on leaving SetUp.
        bar.Detach();
    }
    void TearDown() override
    {
        // Not the main window any more: its going must not ask the (absent) loop to quit.
        m_app.m_pMainWnd = nullptr;
        // A test may already have destroyed the window, which leaves m_frame dangling, so the flag
        // is asked first.
        if (!m_deleted) m_frame->DestroyWindow();
        // The frame deleted itself with its window.
        EXPECT_TRUE(m_deleted);
        // A quit left pending would reach the message loop of the next test.
        EXPECT_FALSE(AfxIsQuitPending());
    }

    CTestApp m_app;
    // Declared before m_view and therefore destroyed after it, so the view's pointer to the log
    // stays valid throughout its life.
    std::vector<std::string> m_log;
    bool m_deleted = false;
    CTestFrame* m_frame = nullptr;
    CTestView m_view;
};

TEST_F(FrameTest, CommandsGoToTheViewThenTheFrameThenTheApplication)
{
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_SHOW, 0));
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FRAME, 0));
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP, 0));
    // ID_SHOW is first updated to learn whether it is enabled, and this passes through view and
    // frame; then the view runs the command, so "frame show" is missing. ID_FRAME has no update
    // handler and adds a single entry.
    EXPECT_EQ(m_log, (std::vector<std::string>{"view update", "frame update", "view show", "frame"}));
    EXPECT_EQ(m_app.m_log, (std::vector<std::string>{"app"}));
}

TEST_F(FrameTest, OpeningAPopupUpdatesItsItemsThroughTheRoute)
{
    CSubstituterScope scope(SubstituteAnimal);
    CMenu* file = m_frame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // Qt announces the pop-up; the owner frame hears WM_INITMENUPOPUP.
    Q_EMIT file->GetQMenu()->aboutToShow();

    // ID_SHOW is the one item here with update handlers, so the other items add nothing to the
    // log.
    EXPECT_EQ(m_log, (std::vector<std::string>{"view update", "frame update"}));
    EXPECT_EQ(file->GetMenuState(ID_SHOW, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(file->GetMenuState(ID_NO_HANDLER, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // Still enabled because the search goes past view and frame to the application, which handles
    // it.
    EXPECT_EQ(file->GetMenuState(ID_APP, MF_BYCOMMAND) & MF_GRAYED, 0u);
    CString text;
    file->GetMenuString(ID_SHOW, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Show Cavy");
    file->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Show Cavy");
}

TEST_F(FrameTest, ChoosingAMenuItemPostsItsCommandToTheFrame)
{
    CMenu* file = m_frame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // Separators count as actions: 0 is Show, 1 the separator, 2 Nothing and 3 App.
    QAction* app = file->GetQMenu()->actions().at(3);
    app->trigger();
    // Still empty right after the trigger, because the command is posted and not sent; it runs
    // once the messages are pumped.
    EXPECT_TRUE(m_app.m_log.empty());
    ASSERT_TRUE(PumpUntil([this] { return !m_app.m_log.empty(); }));
    // Qt's own toggling does not change the item's check.
    EXPECT_EQ(file->GetMenuState(ID_APP, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(FrameTest, DestroyingTheMainWindowEndsTheMessageLoop)
{
    EXPECT_FALSE(AfxIsQuitPending());
    // The frame object is gone after this call, so nothing below may use m_frame.
    m_frame->DestroyWindow();
    EXPECT_TRUE(AfxIsQuitPending());
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_FALSE(AfxPumpPendingMessages());
    // Takes the quit back out, as TearDown requires that none is pending.
    AfxTakeQuit();
}

TEST_F(FrameTest, StatusLineAndLayout)
{
    m_frame->SetMessageText("Ready \x80");
    // The byte above the ASCII range must come back unchanged.
    EXPECT_EQ(m_frame->GetMessageText(), "Ready \x80");
    m_frame->MoveWindow(0, 0, 300, 200);
    CRect client;
    CRect view;
    m_frame->GetClientRect(client);
    m_view.GetWindowRect(view);
    // Sizes are compared and not rectangles, because one is in client and the other in screen
    // coordinates.
    EXPECT_EQ(view.Size(), client.Size());
}

TEST(Menu, ItemsAreFoundByPositionAndByCommandInPopups)
{
    CMenu bar;
    CMenu edit;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(edit.CreatePopupMenu());
    edit.AppendMenu(MF_STRING, 10, "Cut");
    edit.AppendMenu(MF_SEPARATOR);
    edit.AppendMenu(MF_STRING, 12, "Paste");
    bar.AppendMenu(MF_STRING, 1, "Top");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.Detach()), "Edit");

    EXPECT_EQ(bar.GetMenuItemCount(), 2);
    EXPECT_EQ(bar.GetMenuItemID(0), 1u);
    // A pop-up item answers with the same value as a position past the end, such as 5 in a bar of
    // two items.
    EXPECT_EQ(bar.GetMenuItemID(1), 0xFFFFFFFFu);
    EXPECT_EQ(bar.GetMenuItemID(5), 0xFFFFFFFFu);
    CMenu* popup = bar.GetSubMenu(1);
    ASSERT_NE(popup, nullptr);
    // A separator has id 0, which keeps it apart from a pop-up or a missing item.
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);
    // For a pop-up the item count sits in the high byte: three items give 3 << 8, or 0x300, beside
    // the flags.
    EXPECT_EQ(bar.GetMenuState(1, MF_BYPOSITION), MF_POPUP | (3u << 8));
    EXPECT_EQ(popup->GetMenuState(1, MF_BYPOSITION), MF_SEPARATOR);

    // By command the pop-ups are searched; the answers are the previous states.
    EXPECT_EQ(bar.CheckMenuItem(12, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(bar.CheckMenuItem(12, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(bar.EnableMenuItem(10, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(popup->GetMenuState(10, MF_BYCOMMAND), MF_GRAYED);
    // No position flag means by command, as MF_BYCOMMAND is zero; an id found nowhere gives all
    // bits set.
    EXPECT_EQ(bar.CheckMenuItem(99, MF_CHECKED), 0xFFFFFFFFu);

    // Called on the bar, yet the item goes into the pop-up in front of command 12: Cut, separator,
    // Copy, Paste, so the new one is at position 2.
    ASSERT_TRUE(bar.InsertMenu(12, MF_BYCOMMAND | MF_STRING, 11, "Copy"));
    EXPECT_EQ(popup->GetMenuItemID(2), 11u);
    ASSERT_TRUE(bar.ModifyMenu(11, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 13, "Copy all"));
    EXPECT_EQ(popup->GetMenuItemID(2), 13u);
    EXPECT_EQ(popup->GetMenuState(2, MF_BYPOSITION), MF_CHECKED);
    CString text;
    EXPECT_EQ(bar.GetMenuString(13, text, MF_BYCOMMAND), 8);
    EXPECT_EQ(text, "Copy all");
    ASSERT_TRUE(bar.DeleteMenu(13, MF_BYCOMMAND));
    EXPECT_EQ(popup->GetMenuItemCount(), 3);
    EXPECT_FALSE(bar.DeleteMenu(13, MF_BYCOMMAND));

    // Deleting the pop-up item destroys the pop-up.
    const HMENU handle = popup->m_hMenu;
    ASSERT_TRUE(bar.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(handle));
    EXPECT_EQ(CMenu::FromHandle(handle), nullptr);
}

TEST(Menu, RemovedPopupLivesOnAndDestroyingTheMenuLetsGoOfIt)
{
    CMenu bar;
    CMenu sub;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(sub.CreatePopupMenu());
    const HMENU subHandle = sub.m_hMenu;
    // Passed without Detach, so sub keeps its handle as well and still wraps a living menu after
    // the removal.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(subHandle), "Sub");
    ASSERT_TRUE(bar.RemoveMenu(0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(subHandle));
    EXPECT_EQ(bar.GetMenuItemCount(), 0);
    // Saved beforehand because DestroyMenu clears the member, and the old handle is needed to show
    // that the menu is gone.
    const HMENU barHandle = bar.m_hMenu;
    EXPECT_TRUE(bar.DestroyMenu());
    EXPECT_EQ(bar.m_hMenu, nullptr);
    EXPECT_FALSE(IsMenu(barHandle));
    EXPECT_FALSE(bar.AppendMenu(MF_STRING, 1, "x"));
}

} // namespace

TEST(DialogControls, OnlyCommandButtonsWithoutAHandlerAreGreyed)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    CButton push, check, handled;
    CListBox list;
    CEdit edit;
    ASSERT_TRUE(push.Create("Go", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, ID_NO_HANDLER));
    ASSERT_TRUE(check.Create("On", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 20, 50, 40), &parent, 201));
    ASSERT_TRUE(handled.Create("Show", WS_CHILD | BS_PUSHBUTTON, CRect(0, 40, 50, 60), &parent, ID_SHOW));
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY, CRect(60, 0, 160, 100), &parent, 202));
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(60, 100, 160, 120), &parent, 203));

    CTarget target;
    // Each control's id is looked up in the target as a command. The push button with
    // ID_NO_HANDLER is greyed, the one with ID_SHOW finds OnShow, and the check box with id 201
    // has no handler but is no push button.
    parent.UpdateDialogControls(&target, TRUE);
    EXPECT_FALSE(push.IsWindowEnabled());
    EXPECT_TRUE(check.IsWindowEnabled());
    EXPECT_TRUE(handled.IsWindowEnabled());
    // A record list or an edit with no command of its own id works by itself and stays enabled.
    EXPECT_TRUE(list.IsWindowEnabled());
    EXPECT_TRUE(edit.IsWindowEnabled());
}
