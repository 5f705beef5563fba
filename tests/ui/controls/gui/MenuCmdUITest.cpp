/*
 * Checks how menu items take their state and text from the update handlers of a command target.
 * The target's message map joins each test command to a handler that answers through CCmdUI,
 * except for one command that has only a command handler. The first test appends commands that are
 * asked as they are added; the second builds a menu with a submenu by hand and then lets
 * UpdateMenuStates ask for all of it. Both read the result back from the menu's state flags and
 * item records.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/CmdTarget.h"
#include "ui/controls/gui/MenuCmdUI.h"
#include "ui/controls/gui/MyMenu.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT ID_MENU_STATE_PLAIN = 40400;    // handled, no update handler
constexpr UINT ID_MENU_STATE_CHECKED = 40401;  // enabled, checked, relabelled
constexpr UINT ID_MENU_STATE_RADIO = 40402;    // enabled, radio-checked
constexpr UINT ID_MENU_STATE_DISABLED = 40403; // disabled
constexpr UINT ID_MENU_STATE_INNER = 40404;    // in a submenu, relabelled

class CMenuStateTarget : public CCmdTarget
{
public:
    int m_nCount = 3;

    void OnCommand() {}
    void OnUpdateChecked(CCmdUI* cmdUI)
    {
        cmdUI->Enable();
        cmdUI->SetCheck();
        // Differs from the texts the tests give the item, so a relabelled item can be told from an
        // untouched one.
        cmdUI->SetText("&Herds (3)");
    }
    void OnUpdateRadio(CCmdUI* cmdUI)
    {
        cmdUI->Enable();
        cmdUI->SetRadio();
    }
    void OnUpdateDisabled(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }
    void OnUpdateInner(CCmdUI* cmdUI)
    {
        cmdUI->Enable();
        cmdUI->SetText("&Inner now");
    }

    DECLARE_MESSAGE_MAP()
};

// ID_MENU_STATE_PLAIN has an ON_COMMAND entry only; the tests rely on it having no update entry.
BEGIN_MESSAGE_MAP(CMenuStateTarget, CCmdTarget)
ON_COMMAND(ID_MENU_STATE_PLAIN, &CMenuStateTarget::OnCommand)
ON_UPDATE_COMMAND_UI(ID_MENU_STATE_CHECKED, &CMenuStateTarget::OnUpdateChecked)
ON_UPDATE_COMMAND_UI(ID_MENU_STATE_RADIO, &CMenuStateTarget::OnUpdateRadio)
ON_UPDATE_COMMAND_UI(ID_MENU_STATE_DISABLED, &CMenuStateTarget::OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_MENU_STATE_INNER, &CMenuStateTarget::OnUpdateInner)
END_MESSAGE_MAP()

UINT StateOf(CMyMenu& menu, UINT id)
{
    // Keeps just the three flags under test, so that they can be compared for equality whatever
    // other flags the item has.
    return menu.GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED | MF_RADIOCHECK);
}

TEST(MenuCmdUI, AppendedCommandsShowWhatTheirHandlersAnswer)
{
    CMenuStateTarget target;
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // A handled command without an update handler gives no answer: it is shown disabled.
    EXPECT_TRUE(AppendUpdatedCommand(menu, ID_MENU_STATE_PLAIN, -1, -1, &target, "&Plain"));
    // The handler's text replaces "&Default", while both image numbers given here stay in the
    // record. UpdateMenuStates, in the next test, drops them when it relabels.
    EXPECT_TRUE(AppendUpdatedCommand(menu, ID_MENU_STATE_CHECKED, 3250, 40499, &target, "&Default"));
    // The format gives "&2 100%". The percent sign comes in through an argument and must not be
    // read as a format again.
    EXPECT_TRUE(AppendUpdatedCommandF(menu, ID_MENU_STATE_RADIO, -1, -1, &target, "&%d %s", 2, "100%"));
    EXPECT_FALSE(AppendUpdatedCommand(menu, ID_MENU_STATE_DISABLED, -1, -1, &target, ""));
    // A null text adds no item, so three items are left from five calls.
    EXPECT_FALSE(AppendUpdatedCommand(menu, ID_MENU_STATE_DISABLED, -1, -1, &target, nullptr));
    ASSERT_EQ(menu.GetItemCount(), 3);

    EXPECT_EQ(StateOf(menu, ID_MENU_STATE_PLAIN), UINT(MF_GRAYED));
    EXPECT_EQ(StateOf(menu, ID_MENU_STATE_CHECKED), UINT(MF_CHECKED));
    EXPECT_EQ(StateOf(menu, ID_MENU_STATE_RADIO), UINT(MF_CHECKED | MF_RADIOCHECK));
    const CMenuItemRecord* checked = menu.GetItemRecord(1);
    EXPECT_EQ(checked->strText, "&Herds (3)");
    EXPECT_EQ(checked->nImageToolbar, 3250);
    EXPECT_EQ(checked->nImageCommand, 40499);
    EXPECT_EQ(menu.GetItemRecord(2)->strText, "&2 100%");
}

TEST(MenuCmdUI, UpdatingAMenuRelabelsAndGreysButKeepsCheckMarks)
{
    CMenuStateTarget target;
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(MF_CHECKED, ID_MENU_STATE_PLAIN, "&Plain");
    menu.AppendItem(0, ID_MENU_STATE_CHECKED, "&Herds", 3250, 40499);
    menu.AppendSeparator();
    menu.AppendItem(MF_CHECKED, ID_MENU_STATE_DISABLED, "&Off");
    CMyMenu* sub = menu.CreateSubMenu();
    sub->AppendItem(MF_GRAYED, ID_MENU_STATE_INNER, "&Inner");
    menu.AppendPopup(0, sub, "&Sub");
    // Set by hand so that the test can see the relabelling clear it.
    menu.GetItemRecord(1)->bImageResolved = TRUE;

    UpdateMenuStates(menu, &target);

    // Greyed because no update handler answers for it; the check mark it was appended with
    // remains.
    EXPECT_EQ(StateOf(menu, ID_MENU_STATE_PLAIN), UINT(MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(StateOf(menu, ID_MENU_STATE_CHECKED), 0u); // check marks are not touched
    EXPECT_EQ(StateOf(menu, ID_MENU_STATE_DISABLED), UINT(MF_GRAYED | MF_CHECKED));
    const CMenuItemRecord* relabelled = menu.GetItemRecord(1);
    EXPECT_EQ(relabelled->strText, "&Herds (3)");
    // A new text makes the item give up its images: 3250 and 40499 both become -1.
    EXPECT_EQ(relabelled->nImageToolbar, -1);
    EXPECT_EQ(relabelled->nImageCommand, -1);
    EXPECT_FALSE(relabelled->bImageResolved);
    EXPECT_EQ(menu.GetItemRecord(0)->strText, "&Plain");
    EXPECT_EQ(sub->GetItemRecord(0)->strText, "&Inner now");
    // Appended greyed, then enabled by its handler, which shows that submenus are visited as well.
    EXPECT_EQ(StateOf(*sub, ID_MENU_STATE_INNER), 0u);
    // Position 4 is the submenu item, after two commands, the separator and "&Off".
    EXPECT_EQ(menu.GetMenuState(4, MF_BYPOSITION) & MF_GRAYED, 0u); // the submenu item is not asked
}

} // namespace
