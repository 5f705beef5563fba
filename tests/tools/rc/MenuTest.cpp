#include "tests/tools/rc/RcTestSupport.h"

#include "platform/base/MenuTemplate.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

const char kMenuScript[] = "1 MENU\n"
                           "BEGIN\n"
                           "    POPUP \"&File\"\n"
                           "    BEGIN\n"
                           "        MENUITEM \"&Open\", 100\n"
                           "        MENUITEM SEPARATOR\n"
                           "        MENUITEM \"&Auto\", 101, CHECKED\n"
                           "        MENUITEM \"E&xit\", 102, GRAYED\n"
                           "    END\n"
                           "    MENUITEM \"&Help\", 103, HELP\n"
                           "END\n";

TEST(Menu, TemplateHoldsItemsInOrderWithEndFlagsOnEachLevel)
{
    const char* expected =
        // version 0, header size 0
        "00 00 00 00\n"
        // POPUP "&File": MF_POPUP, no id
        "10 00  26 00 46 00 69 00 6c 00 65 00 00 00\n"
        // "&Open", 100
        "00 00  64 00  26 00 4f 00 70 00 65 00 6e 00 00 00\n"
        // the separator: no flags, no id, no text
        "00 00  00 00  00 00\n"
        // "&Auto", 101, MF_CHECKED
        "08 00  65 00  26 00 41 00 75 00 74 00 6f 00 00 00\n"
        // "E&xit", 102, MF_GRAYED | MF_END: the last of the popup
        "81 00  66 00  45 00 26 00 78 00 69 00 74 00 00 00\n"
        // "&Help", 103, MF_HELP | MF_END: the last of the menu
        "80 40  67 00  26 00 48 00 65 00 6c 00 70 00 00 00";
    EXPECT_EQ(Hex(ResourceData(CompileScript(kMenuScript), kTypeMenu, 1)), Hex(FromHex(expected)));
}

TEST(Menu, ProgramReadsTheTreeBack)
{
    const std::vector<unsigned char> bytes = ResourceData(CompileScript(kMenuScript), kTypeMenu, 1);
    CMenuTemplate menu;
    ASSERT_TRUE(menu.Read(bytes.data(), bytes.size()));
    ASSERT_EQ(menu.m_items.size(), 2u);
    const CMenuTemplateItem& file = menu.m_items[0];
    EXPECT_TRUE(file.IsPopup());
    EXPECT_EQ(file.m_strText, "&File");
    ASSERT_EQ(file.m_items.size(), 4u);
    EXPECT_EQ(file.m_items[0].m_nId, 100);
    EXPECT_EQ(file.m_items[0].m_strText, "&Open");
    EXPECT_TRUE(file.m_items[1].IsSeparator());
    EXPECT_EQ(file.m_items[2].m_nFlags, 0x08);
    EXPECT_EQ(file.m_items[3].m_nFlags, 0x01); // MF_END is no flag of the item
    EXPECT_EQ(menu.m_items[1].m_nFlags, 0x4000);
    EXPECT_EQ(menu.m_items[1].m_nId, 103);
    EXPECT_FALSE(menu.m_items[1].IsPopup());
}

TEST(Menu, NestedPopupsOptionsAndTextEscapes)
{
    // A popup that is the last of its level closes it after its own items; options may follow commas or
    // blanks; "\t" separates the shortcut shown beside the text.
    const std::vector<unsigned char> bytes =
        ResourceData(CompileScript("1 MENU { POPUP \"a\" {\n"
                                   "  POPUP \"b\", MENUBREAK {\n"
                                   "    MENUITEM \"c\\tF2\", 1, GRAYED CHECKED\n"
                                   "    MENUITEM \"d\", 2, INACTIVE, MENUBARBREAK\n"
                                   "  }\n"
                                   "} MENUITEM \"e\", 3 }\n"),
                     kTypeMenu, 1);
    CMenuTemplate menu;
    ASSERT_TRUE(menu.Read(bytes.data(), bytes.size()));
    ASSERT_EQ(menu.m_items.size(), 2u);
    ASSERT_EQ(menu.m_items[0].m_items.size(), 1u);
    const CMenuTemplateItem& b = menu.m_items[0].m_items[0];
    EXPECT_EQ(b.m_nFlags, 0x50);
    ASSERT_EQ(b.m_items.size(), 2u);
    EXPECT_EQ(b.m_items[0].m_strText, "c\tF2");
    EXPECT_EQ(b.m_items[0].m_nFlags, 0x09);
    EXPECT_EQ(b.m_items[1].m_nFlags, 0x22);
    EXPECT_EQ(menu.m_items[1].m_strText, "e");
}

} // namespace
} // namespace rc
