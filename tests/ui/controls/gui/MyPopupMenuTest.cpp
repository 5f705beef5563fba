/*
 * These tests check how CMyPopupMenu keeps its owner, position and alignment, how submenus report
 * to the root menu, and where a menu opens beside a rectangle it must not cover. Submenus take the
 * root and its alignment when they are created, so the position is set first. The base command of
 * each appended command goes to the root's map, whichever level it was added on. Tracking is tried
 * only with empty menus, which return 0 at once.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Wnd.h"
#include "ui/controls/gui/MyPopupMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(MyPopupMenu, EmptyMenuTracksToNothing)
{
    CMyPopupMenu menu;
    EXPECT_EQ(menu.Track(), 0u); // would wait for the user if it showed anything
}

TEST(MyPopupMenu, FirstOwnerStaysButEachPositionUsesItsOwnWindow)
{
    CWnd first;
    CWnd second;
    ASSERT_TRUE(
        first.CreateEx(0, "PellidorPopupMenuOwner", "First", WS_POPUP, CRect(100, 50, 300, 250), nullptr, 0));
    ASSERT_TRUE(second.CreateEx(0, "PellidorPopupMenuOwner", "Second", WS_POPUP, CRect(400, 300, 600, 500),
                                nullptr, 0));
    CRect firstRect;
    CRect secondRect;
    first.GetWindowRect(&firstRect);
    second.GetWindowRect(&secondRect);

    CMyPopupMenu menu;
    // The offsets count from the window's top left corner and are stored as screen coordinates:
    // with a window at x = 100, an offset of 5 gives 105.
    menu.SetPosition(&first, 5, 6, TPM_RIGHTALIGN);
    EXPECT_EQ(menu.m_pOwnerWnd, &first);
    EXPECT_EQ(menu.m_x, firstRect.left + 5);
    EXPECT_TRUE(menu.m_bRightAlign);
    // A second call replaces the position and the alignment flags but not the owner, so right
    // alignment is off again afterwards.
    menu.SetPosition(&second, 7, 8, TPM_CENTERALIGN);
    EXPECT_EQ(menu.m_pOwnerWnd, &first);
    EXPECT_EQ(menu.m_x, secondRect.left + 7);
    EXPECT_EQ(menu.m_y, secondRect.top + 8);
    EXPECT_TRUE(menu.m_bCentreAlign);
    EXPECT_FALSE(menu.m_bRightAlign);
}

TEST(MyPopupMenu, SubmenuItemsRecordTheirBaseCommandsInTheRoot)
{
    CMyPopupMenu menu;
    // The alignment has to be set before CreateSubMenu, because the submenu is checked for it
    // straight after its creation.
    menu.SetPosition(nullptr, 0, 0, TPM_RIGHTALIGN);
    auto* sub = static_cast<CMyPopupMenu*>(menu.CreateSubMenu());
    EXPECT_EQ(sub->m_pRoot, &menu);
    EXPECT_TRUE(sub->m_bRightAlign);
    // The submenu is not yet attached to the menu here. Its commands still reach the root, since
    // m_pRoot is set on creation.
    ASSERT_TRUE(sub->AppendCommand(0, 41000, 40500, "Herd &A"));
    ASSERT_TRUE(sub->AppendCommand(0, 41001, 0, "Herd &B"));
    ASSERT_TRUE(menu.AppendPopup(0, sub, "&Herds"));
    ASSERT_TRUE(menu.AppendCommand(0, 41000, 40501, "Again"));

    EXPECT_TRUE(sub->m_baseCommands.empty());
    EXPECT_EQ(menu.m_baseCommands.size(), 2u);
    EXPECT_EQ(menu.m_baseCommands.at(41000), 40501u); // the newer pair replaces the older
    // A base command of 0 is recorded as well, so the command has an entry in the map.
    EXPECT_EQ(menu.m_baseCommands.at(41001), 0u);
}

} // namespace

namespace {

TEST(MyPopupMenu, MenusOpenBesideTheExcludedRectangle)
{
    const RECT workArea{0, 0, 1000, 800};
    const RECT exclude{100, 100, 300, 130};
    const SIZE size{150, 200};
    struct Case
    {
        POINT at;
        UINT flags;
        POINT expected;
    };
    // The point (120, 110) lies inside the excluded rectangle. TPM_VERTICAL moves the menu to the
    // bottom edge, y = 130, and TPM_HORIZONTAL to the right edge, x = 300; the other coordinate
    // stays.
    const Case cases[] = {
        {{400, 400}, TPM_VERTICAL, {400, 400}},   // clear of the rectangle: unchanged
        {{120, 110}, TPM_VERTICAL, {120, 130}},   // below it
        {{120, 110}, TPM_HORIZONTAL, {300, 110}}, // right of it
    };
    for (const Case& c : cases) {
        const POINT at = MenuPositionOutside(c.at, size, exclude, workArea, c.flags);
        EXPECT_EQ(at.x, c.expected.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(at.y, c.expected.y) << c.at.x << "," << c.at.y;
    }
    // No room below or on the right: above or on the left.
    const RECT nearCorner{900, 700, 950, 720};
    // Below would end at 720 + 200 = 920, past 800, so the top becomes 700 - 200 = 500. On the
    // right it would end at 950 + 150 = 1100, past 1000, so the left becomes 900 - 150 = 750.
    EXPECT_EQ(MenuPositionOutside({910, 705}, size, nearCorner, workArea, TPM_VERTICAL).y, 500);
    EXPECT_EQ(MenuPositionOutside({910, 705}, size, nearCorner, workArea, TPM_HORIZONTAL).x, 750);

    CMyPopupMenu empty;
    TPMPARAMS params{sizeof(TPMPARAMS), exclude};
    EXPECT_EQ(empty.TrackEx(0, &params), 0u);
}

} // namespace
