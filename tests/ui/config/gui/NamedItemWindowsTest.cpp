/*
 * Checks that an item properties page and sheet pass their item on to the named-item bases, along
 * with the template and start page.
 */
#include "ui/config/gui/NamedItemWindows.h"

#include "platform/base/Resource.h"
#include "resources/named_lists.h"
#include "store/namedlists/VatCodeItem.h"

#include <gtest/gtest.h>

namespace {

TEST(NamedItemWindows, ItemPropertiesPageAndSheetKeepTheBasesItem)
{
    CVatCodeItem item;
    CItemPropertiesPage page(&item, IDD_VAT_CODE);
    EXPECT_EQ(page.m_pItem, &item);
    // Both pointers have to name the same object, whichever of them a caller reads.
    EXPECT_EQ(page.m_pNamedItem, page.m_pItem);
    EXPECT_EQ(page.m_lpszTemplateName, MAKEINTRESOURCE(IDD_VAT_CODE));
    EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CNamedItemPage)));

    CItemPropertiesSheet sheet(&item, "Form Properties", nullptr, 2);
    EXPECT_EQ(sheet.m_pItem, &item);
    EXPECT_EQ(sheet.m_pNamedItem, sheet.m_pItem);
    EXPECT_EQ(sheet.m_psh.nStartPage, 2u);
    EXPECT_TRUE(sheet.IsKindOf(RUNTIME_CLASS(CNamedItemSheet)));
}

} // namespace
