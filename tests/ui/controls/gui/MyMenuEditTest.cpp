/*
 * Edits menus by insertion, change and detachment, and checks that the menu's own records stay in
 * step with the real items. ItemIdsOf lists the records in order, and ExpectRecordsMatchItems
 * compares each with the item and the Qt action at its position. The later tests follow ownership:
 * a submenu belongs to its menu while attached, and passes to the caller once it is detached or
 * replaced.
 */
#include "tests/support/GuiTestSupport.h"

#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MyMenu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A popup's record holds its submenu handle as the id and a separator's holds 0, so one list shows
// the order of all kinds of item.
std::vector<UINT_PTR> ItemIdsOf(const CMyMenu& menu)
{
    std::vector<UINT_PTR> ids;
    for (int i = 0; i < menu.GetItemCount(); ++i)
        ids.push_back(menu.GetItemRecord(UINT(i))->nId);
    return ids;
}

// Every record is the data of the item at its position.
void ExpectRecordsMatchItems(const CMyMenu& menu)
{
    // With unequal counts the loop would read past one side, so the helper stops here; the calling
    // test goes on.
    ASSERT_EQ(menu.GetMenuItemCount(), menu.GetItemCount());
    for (int i = 0; i < menu.GetItemCount(); ++i) {
        const CMenuItemRecord* record = menu.GetItemRecord(UINT(i));
        if (record->nFlags & MF_SEPARATOR) {
            EXPECT_EQ(menu.GetMenuItemID(i), 0u) << i;
        } else if (!(record->nFlags & MF_POPUP)) {
            // Popups are left out of this comparison because their id is a submenu handle, not a
            // command.
            EXPECT_EQ(menu.GetMenuItemID(i), UINT(record->nId)) << i;
            EXPECT_EQ(menu.GetQMenu()->actions().at(i)->text().toStdString(),
                      std::string(record->strText.GetString()))
                << i;
        }
    }
}

TEST(MyMenuEdit, InsertionsGoByPositionOrBeforeACommand)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(0, 40300, "&A");
    menu.AppendItem(0, 40301, "&B");
    // Step by step: A B becomes A C B, then D goes in before B for A C D B. The separator lands in
    // front and E at the end, and Sub finally goes in before A.
    ASSERT_TRUE(menu.InsertItem(1, MF_BYPOSITION, 40302, "&C"));
    ASSERT_TRUE(menu.InsertCommand(40301, MF_BYCOMMAND, 40303, 0, "&D"));
    ASSERT_TRUE(menu.InsertSeparator(0, MF_BYPOSITION));
    ASSERT_TRUE(menu.InsertItem(99, MF_BYPOSITION, 40304, "&E")); // past the end: appended
    // A command that is not in the menu gives no place to insert at, so the call fails and F must
    // not appear in the list below.
    EXPECT_FALSE(menu.InsertCommand(40399, MF_BYCOMMAND, 40305, 0, "&F"));
    CMyMenu* sub = menu.CreateSubMenu();
    sub->AppendItem(0, 40306, "&Inner");
    ASSERT_TRUE(menu.InsertPopup(40300, MF_BYCOMMAND, sub, "&Sub"));

    const std::vector<UINT_PTR> expected = {
        0, reinterpret_cast<UINT_PTR>(sub->m_hMenu), 40300, 40302, 40303, 40301, 40304};
    EXPECT_EQ(ItemIdsOf(menu), expected);
    EXPECT_EQ(menu.GetItemRecord(0)->nFlags & ~MF_OWNERDRAW, 0x0C00u);
    EXPECT_EQ(sub->m_pParent, &menu);
    ExpectRecordsMatchItems(menu);
}

TEST(MyMenuEdit, ModifyReplacesTheRecordAndResolvesItsImageAgain)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(MF_CHECKED, 40310, "&Old", 3240, 40311);
    menu.AppendItem(0, 40312, "&Other");
    CMenuItemRecord* record = menu.GetItemRecord(0);
    // Set by hand, so that the check below shows ModifyItem clearing it; a new record might have
    // had it off anyway.
    record->bImageResolved = TRUE;

    ASSERT_TRUE(menu.ModifyItem(40310, MF_BYCOMMAND | MF_GRAYED, 40313, "&New\tF2"));
    EXPECT_EQ(menu.GetItemRecord(0), record); // the same record, reused
    EXPECT_EQ(record->nId, 40313u);
    EXPECT_EQ(record->strText, "&New\tF2");
    EXPECT_EQ(record->nImageToolbar, -1);
    EXPECT_EQ(record->nImageCommand, -1);
    EXPECT_FALSE(record->bImageResolved);
    // The new flags replace the old ones entirely: MF_CHECKED was not given again, so the tick is
    // gone and only the grey remains.
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED), UINT(MF_GRAYED));
    EXPECT_FALSE(menu.ModifyItem(40399, MF_BYCOMMAND, 40314, "&None"));

    // An id of 0 without MF_POPUP turns the item into a separator, and the text is not used.
    ASSERT_TRUE(menu.ModifyItem(1, MF_BYPOSITION, 0, "Ignored"));
    EXPECT_EQ(menu.GetItemRecord(1)->nFlags & ~MF_OWNERDRAW, 0x0C00u);
    ExpectRecordsMatchItems(menu);

    // A set image command waits for the next resolution.
    record->bImageResolved = TRUE;
    // A recognisable value, to show that setting the image command leaves the present image number
    // alone.
    record->nImage = 3;
    ASSERT_TRUE(menu.SetItemImageCommand(40313, MF_BYCOMMAND, 40315));
    EXPECT_EQ(record->nImageCommand, 40315);
    EXPECT_EQ(record->nImage, 3);
    // The menu has two items, so position 5 names none.
    EXPECT_FALSE(menu.SetItemImageCommand(5, MF_BYPOSITION, 40315));
}

TEST(MyMenuEdit, DetachedAndReplacedSubmenusStayAliveForTheCaller)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMyMenu* first = menu.CreateSubMenu();
    first->AppendItem(0, 40320, "&One");
    CMyMenu* second = menu.CreateSubMenu();
    second->AppendItem(0, 40321, "&Two");
    menu.AppendPopup(0, first, "&First");
    menu.AppendPopup(0, second, "&Second");

    ASSERT_TRUE(menu.DetachItem(0, MF_BYPOSITION));
    // Detaching removes the item but not the submenu object, which now has no parent to delete it,
    // so the test takes it over at once.
    const std::unique_ptr<CMyMenu> detached(first);
    EXPECT_EQ(detached->m_pParent, nullptr);
    EXPECT_TRUE(IsMenu(detached->m_hMenu));
    EXPECT_EQ(detached->GetMenuItemCount(), 1);

    // With the first popup detached the second has moved up to position 0. Turning it into a plain
    // command releases its submenu just as detaching does.
    ASSERT_TRUE(menu.ModifyItem(0, MF_BYPOSITION, 40322, "&Command"));
    const std::unique_ptr<CMyMenu> replaced(second);
    EXPECT_EQ(replaced->m_pParent, nullptr);
    EXPECT_TRUE(IsMenu(replaced->m_hMenu));
    EXPECT_EQ(menu.GetMenuItemID(0), 40322u);

    // The same submenu given again stays the menu's.
    CMyMenu* third = menu.CreateSubMenu();
    third->AppendItem(0, 40323, "&Three");
    menu.AppendPopup(0, third, "&Third");
    // Passing the handle the item already has must not release the submenu. It therefore gets no
    // unique_ptr here, since the menu still deletes it.
    ASSERT_TRUE(
        menu.ModifyItem(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(third->m_hMenu), "&3"));
    EXPECT_EQ(third->m_pParent, &menu);
    EXPECT_EQ(menu.GetSubMenu(1), third);
    EXPECT_EQ(menu.GetItemRecord(1)->strText, "&3");
}

TEST(MyMenuEdit, PopupWithCommandsTakesRegisteredTextsAndSeparators)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMyMenu* sub = menu.CreateSubMenu();
    // 0 stands for a separator and -1 ends the list, so 40332 is never reached and three items
    // result.
    const int ids[] = {40330, 0, 40331, -1, 40332};
    ASSERT_TRUE(menu.AppendPopupWithCommands(0, sub, "&Tools", -1, 40330, ids));
    ASSERT_EQ(sub->GetItemCount(), 3);
    EXPECT_EQ(sub->GetItemRecord(1)->nFlags & MF_SEPARATOR, UINT(MF_SEPARATOR));
    EXPECT_EQ(sub->GetItemRecord(2)->nId, 40331u);
    // Each command added this way also serves as its own image command, while the popup item takes
    // the 40330 passed separately.
    EXPECT_EQ(sub->GetItemRecord(2)->nImageCommand, 40331);
    EXPECT_EQ(menu.GetItemRecord(0)->nImageCommand, 40330);
    EXPECT_EQ(menu.GetItemRecord(0)->nFlags & MF_GRAYED, 0u);
}

} // namespace
