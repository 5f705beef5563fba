/*
 * These tests build CMyMenu objects item by item or from a compiled menu resource, then read back
 * what each step left behind. A menu is seen here from two sides: its own item records, with
 * flags, text and image command, and the Qt menu whose actions carry the same texts. The tests
 * check that both sides stay in step, and that measuring, mnemonic lookup and image lookup work
 * from the records. Image lookup has its own order: submenu images are registered, the menu is
 * loaded, a toolbar is added, and then the item's image is resolved.
 */
#include "tests/support/GuiTestSupport.h"

#include "tests/support/ScriptBlob.h"
#include "tests/ui/controls/gui/ToolbarImageResources.h"

#include "platform/base/Resource.h"
#include "platform/gui/SystemMetrics.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MenuImages.h"
#include "ui/controls/gui/MyMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

MEASUREITEMSTRUCT MeasureMyMenuItem(CMyMenu& menu, int index)
{
    // The item data carries the address of the item's record, which tells MeasureItem which item
    // is meant. Width and height start at zero, so a nonzero size can only come from the call.
    MEASUREITEMSTRUCT measure{
        ODT_MENU, 0, 0, 0, 0, reinterpret_cast<ULONG_PTR>(menu.GetItemRecord(UINT(index), MF_BYPOSITION))};
    menu.MeasureItem(&measure);
    return measure;
}

int MenuTextWidth(const char* text)
{
    // The whole string is measured as it stands, so a mnemonic's "&" counts towards the width like
    // any other character.
    return QFontMetrics(QApplication::font("QMenu")).horizontalAdvance(QString::fromLatin1(text));
}

TEST(MyMenu, ItemsKeepRecordsSeparatorsAndSubmenus)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendItem(MF_CHECKED, 40070, "E&xport...\tCtrl+E"));
    ASSERT_TRUE(menu.AppendItem(MF_GRAYED, 0, "Ignored")); // id 0: a separator whatever the flags
    CMyMenu* empty = menu.CreateSubMenu();
    ASSERT_TRUE(menu.AppendPopup(0, empty, "&Empty"));
    CMyMenu* full = menu.CreateSubMenu();
    full->AppendItem(0, 40071, "&Inner");
    ASSERT_TRUE(menu.AppendPopup(0, full, "&Full"));

    ASSERT_EQ(menu.GetItemCount(), 4);
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
    // The record keeps the caller's flag and adds owner drawing and MF_BYPOSITION, so a comparison
    // with MF_CHECKED alone would fail.
    EXPECT_EQ(menu.GetItemRecord(40070, MF_BYCOMMAND)->nFlags, MF_CHECKED | MF_OWNERDRAW | MF_BYPOSITION);
    // 0x0C00 is MF_SEPARATOR (0x800) with MF_BYPOSITION (0x400). The MF_GRAYED passed in is gone.
    EXPECT_EQ(menu.GetItemRecord(1)->nFlags & ~MF_OWNERDRAW, 0x0C00u);
    // 0x13 is MF_POPUP (0x10) with MF_DISABLED (2) and MF_GRAYED (1): a submenu that is empty when
    // it is appended gets a greyed item, while the filled one below keeps plain MF_POPUP.
    EXPECT_EQ(menu.GetItemRecord(2)->nFlags & ~(MF_OWNERDRAW | MF_BYPOSITION), 0x13u);
    EXPECT_EQ(menu.GetItemRecord(3)->nFlags & ~(MF_OWNERDRAW | MF_BYPOSITION), UINT(MF_POPUP));
    EXPECT_EQ(full->m_pParent, &menu);
    EXPECT_TRUE(IsMyMenuHandle(full->m_hMenu));
    EXPECT_TRUE(IsMyMenu(&menu));
    CMenu plain;
    EXPECT_FALSE(IsMyMenu(&plain));

    // Qt keeps the mnemonics: the actions carry the texts the menu draws.
    EXPECT_EQ(menu.GetQMenu()->actions().at(0)->text(), QString("E&xport...\tCtrl+E"));
    EXPECT_EQ(menu.GetQMenu()->actions().at(3)->text(), QString("&Full"));

    CString text;
    // The result is the text's length with the "&" and the tab counted: 10 for "E&xport...", 1 for
    // the tab and 6 for "Ctrl+E".
    EXPECT_EQ(menu.GetItemText(40070, text, MF_BYCOMMAND), 17);
    EXPECT_EQ(text, "E&xport...\tCtrl+E");
    // Position 9 lies past the four items, which gives a length of 0 and not an error.
    EXPECT_EQ(menu.GetItemText(9, text, MF_BYPOSITION), 0);

    // Removing a command that is not there changes nothing; removing a submenu item destroys it.
    EXPECT_FALSE(menu.RemoveItem(40099, MF_BYCOMMAND));
    EXPECT_EQ(menu.GetItemCount(), 4);
    // The handle is copied before the removal, so the check afterwards reads nothing from the
    // submenu object.
    const HMENU fullHandle = full->m_hMenu;
    EXPECT_TRUE(menu.RemoveItem(3, MF_BYPOSITION));
    EXPECT_EQ(menu.GetItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_FALSE(IsMenu(fullHandle));
}

TEST(MyMenu, CommandsTakeRegisteredTextsAndTheirBaseCommandsImage)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // With a text of its own the command needs no registered one. Its image command is the base
    // command, 40081; in the next call the base is 0 and the last argument, 40083, supplies it.
    ASSERT_TRUE(menu.AppendCommand(0, 40080, 40081, "&Own text"));
    ASSERT_TRUE(menu.AppendCommand(0, 40082, 0, nullptr, -1, 40083));
    const CMenuItemRecord* own = menu.GetItemRecord(0);
    EXPECT_EQ(own->strText, "&Own text");
    EXPECT_EQ(own->nImageCommand, 40081);
    const CMenuItemRecord* unknown = menu.GetItemRecord(1);
    EXPECT_EQ(unknown->strText, ""); // no registered menu holds the command
    EXPECT_EQ(unknown->nImageCommand, 40083);
}

TEST(MyMenu, MeasuresSeparatorsItemsAndMenuBarSubmenuItems)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(0, 40090, "&Open\tCtrl+O");
    menu.AppendSeparator();
    menu.AppendPopup(0, menu.CreateSubMenu(), "&View");

    const int lineHeight = std::max(GetSystemMetrics(SM_CYMENU), 19);
    const MEASUREITEMSTRUCT item = MeasureMyMenuItem(menu, 0);
    // The expected width is that of the text with one more "&" at its end, plus 33 pixels. Leaving
    // out the extra "&" would make the expected value too small.
    EXPECT_EQ(int(item.itemWidth), MenuTextWidth("&Open\tCtrl+O&") + 33);
    EXPECT_EQ(int(item.itemHeight), lineHeight);
    const MEASUREITEMSTRUCT separator = MeasureMyMenuItem(menu, 1);
    EXPECT_EQ(separator.itemWidth, 0u);
    // A separator asks for no width, so it cannot widen the menu, and for half a menu line,
    // rounded down.
    EXPECT_EQ(int(separator.itemHeight), GetSystemMetrics(SM_CYMENU) / 2);

    EXPECT_EQ(int(MeasureMyMenuItem(menu, 2).itemWidth), MenuTextWidth("&View&") + 33);
    // The flag takes effect at the next measurement without rebuilding the menu: the same submenu
    // item loses the 33 pixels once its menu is a menu bar.
    menu.m_bMenuBar = TRUE;
    EXPECT_EQ(int(MeasureMyMenuItem(menu, 2).itemWidth), MenuTextWidth("&View&"));
}

TEST(MyMenu, MenuCharExecutesTheFirstItemWithThatMnemonic)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(0, 40100, "&Open");
    menu.AppendSeparator();
    menu.AppendItem(0, 40101, "E&xport...");
    // The high word 2 is MNC_EXECUTE and the low word 2 is the item's position. The separator
    // counts as a position, so "E&xport..." is at 2, not 1.
    EXPECT_EQ(CMyMenu::OnMenuChar('x', 0, &menu), 0x20002);
    EXPECT_EQ(CMyMenu::OnMenuChar('X', 0, &menu), 0x20002);
    EXPECT_EQ(CMyMenu::OnMenuChar('p', 0, &menu), 0); // "p" follows no "&"
    CMenu plain;
    ASSERT_TRUE(plain.CreatePopupMenu());
    plain.AppendMenu(MF_STRING, 40102, "E&xport");
    // The plain menu has a matching "&x" too, but a menu that is not a CMyMenu gets 0.
    EXPECT_EQ(CMyMenu::OnMenuChar('x', 0, &plain), 0);
}

} // namespace

namespace {

std::vector<unsigned char> MyMenuResources()
{
    // The Recent popup is the last entry of File, so two END lines follow each other before Help.
    // A loader that closed only one level there would put Help inside File.
    const std::string script = "3300 MENU\nBEGIN\n"
                               "    POPUP \"&File\"\n    BEGIN\n"
                               "        MENUITEM \"&Open\", 40110\n"
                               "        POPUP \"&Recent\"\n        BEGIN\n"
                               "            MENUITEM \"&1 Herd\", 40111\n"
                               "            MENUITEM \"&2 Show\", 40112\n"
                               "        END\n"
                               "    END\n"
                               "    MENUITEM \"&Help\", 40113\n"
                               "END\n";
    return CompileScriptToBlob(script);
}

TEST(MyMenu, ResourceMenusNestAndLendSubmenuImagesFromTwoLevelsDown)
{
    const std::vector<unsigned char> blob = MyMenuResources();
    const CResourceModule module(blob.data(), blob.size());
    RegisterSubmenuImage(40110, 40200); // one level down: lends nothing
    RegisterSubmenuImage(40112, 40201);

    CMyMenu menu;
    // An unknown resource id fails and leaves the menu free to load another one. A menu that is
    // already loaded refuses a second load, and the item count below shows that nothing was added.
    EXPECT_FALSE(menu.LoadMenu(3399, module.GetHandle()));
    ASSERT_TRUE(menu.LoadMenu(3300, module.GetHandle()));
    EXPECT_FALSE(menu.LoadMenu(3300, module.GetHandle()));

    // The submenu that ends the File menu closes both levels: Help is on the top level.
    ASSERT_EQ(menu.GetItemCount(), 2);
    EXPECT_EQ(menu.GetItemRecord(1)->nId, 40113u);
    const CMenuItemRecord* file = menu.GetItemRecord(0);
    // Open was registered with image command 40200, but it lies directly in the File submenu, so
    // the File item stays at -1.
    EXPECT_EQ(file->nImageCommand, -1);
    // For a popup item nId holds the submenu's handle instead of a command, hence the cast. The
    // downcast yields null if the nested menu is not a CMyMenu.
    auto* fileMenu = DynamicDowncast<CMyMenu>(CMenu::FromHandle(reinterpret_cast<HMENU>(file->nId)));
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_EQ(fileMenu->m_pParent, &menu);
    ASSERT_EQ(fileMenu->GetItemCount(), 2);
    CMenuItemRecord* recent = fileMenu->GetItemRecord(1);
    EXPECT_EQ(recent->strText, "&Recent");
    EXPECT_EQ(recent->nImageCommand, 40201);

    // The item leading to the submenu shows the lent command's image.
    CTestResources images;
    // Command 40201 comes second in toolbar 3301, so the resolved image has index 1 and its pixel
    // must show the second colour.
    AddTestToolbars(images, {{3301, 1, {40200, 40201}, {RGB(200, 30, 40), RGB(30, 160, 60)}}});
    const HINSTANCE imageModule = images.Module();
    AddImageToolbar(3301);
    ResolveItemImage(menu, *recent, imageModule);
    const CImageList* list = GetToolbarImageList(menu, recent->nImageList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(recent->nImage, 1);
    EXPECT_EQ(list->GetImage(1).pixelColor(8, 7), QColor(30, 160, 60));
}

} // namespace
