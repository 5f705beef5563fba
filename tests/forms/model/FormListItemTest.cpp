/*
 * Checks that CFormListItem reads back the base text it writes, and refuses a longer list, another
 * letter and an empty string.
 */
#include "forms/model/FormListItem.h"

#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

CString Encoded(std::initializer_list<LPCTSTR> strings)
{
    CStringArray items;
    for (LPCTSTR s : strings)
        items.Add(s);
    return EncodeStringList(items);
}

TEST(FormListItemTest, TheBaseTextIsExactlyTheListOfA)
{
    EXPECT_TRUE(CFormListItem::ReadBaseText(CFormListItem::WriteBaseText()));
    EXPECT_FALSE(CFormListItem::ReadBaseText(Encoded({"a", "a"})));
    EXPECT_FALSE(CFormListItem::ReadBaseText(Encoded({"b"})));
    EXPECT_FALSE(CFormListItem::ReadBaseText(""));
}

} // namespace
