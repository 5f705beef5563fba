#include "platform/base/MenuTemplate.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

// POPUP "A" { POPUP "B" { MENUITEM "c", 1 } } MENUITEM "d", 2: the end of "c" closes "B", and "B", the
// last of "A", closes "A" as well.
const char kNestedMenu[] = "00 00 00 00\n"
                           "10 00  41 00 00 00\n"
                           "90 00  42 00 00 00\n"
                           "80 00  01 00  63 00 00 00\n"
                           "80 00  02 00  64 00 00 00";

TEST(MenuTemplate, PopupThatIsLastOfItsLevelClosesItsParentToo)
{
    const std::vector<BYTE> bytes = FromHex(kNestedMenu);
    CMenuTemplate menu;
    ASSERT_TRUE(menu.Read(bytes.data(), bytes.size()));
    ASSERT_EQ(menu.m_items.size(), 2u);
    const CMenuTemplateItem& a = menu.m_items[0];
    EXPECT_TRUE(a.IsPopup());
    EXPECT_EQ(a.m_strText, "A");
    ASSERT_EQ(a.m_items.size(), 1u);
    const CMenuTemplateItem& b = a.m_items[0];
    EXPECT_EQ(b.m_nFlags, 0x10);
    ASSERT_EQ(b.m_items.size(), 1u);
    EXPECT_EQ(b.m_items[0].m_nId, 1);
    EXPECT_EQ(b.m_items[0].m_strText, "c");
    EXPECT_EQ(menu.m_items[1].m_nId, 2);
    EXPECT_EQ(menu.m_items[1].m_strText, "d");
    EXPECT_FALSE(menu.m_items[1].IsSeparator());
}

TEST(MenuTemplate, TruncatedExtendedOrTooDeepMenuIsRefused)
{
    const std::vector<BYTE> bytes = FromHex(kNestedMenu);
    for (size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + size);
        CMenuTemplate menu;
        EXPECT_FALSE(menu.Read(prefix.data(), prefix.size())) << size << " bytes";
        EXPECT_TRUE(menu.m_items.empty());
    }

    // Version 1 is the extended layout; a header size skips that many bytes before the items.
    CMenuTemplate menu;
    EXPECT_FALSE(menu.Read(FromHex("01 00 04 00 00 00 00 00").data(), 8));
    const std::vector<BYTE> withHeader = FromHex("00 00 02 00 ff ff  80 00 05 00 65 00 00 00");
    EXPECT_TRUE(menu.Read(withHeader.data(), withHeader.size()));
    ASSERT_EQ(menu.m_items.size(), 1u);
    EXPECT_EQ(menu.m_items[0].m_nId, 5);

    // Popups nested 64 deep are read; one more, or a hundred thousand, are refused.
    for (size_t depth : {64, 65, 100000}) {
        std::vector<BYTE> nested = FromHex("00 00 00 00");
        for (size_t i = 0; i < depth; ++i) {
            const std::vector<BYTE> popup = FromHex("90 00 00 00");
            nested.insert(nested.end(), popup.begin(), popup.end());
        }
        const std::vector<BYTE> last = FromHex("80 00 01 00 00 00");
        nested.insert(nested.end(), last.begin(), last.end());
        EXPECT_EQ(menu.Read(nested.data(), nested.size()), depth <= 64) << depth;
    }
}

} // namespace
