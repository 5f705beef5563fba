#pragma once
// The items of a stored text packed by the string-list codec, for tests that look at single items.

#include "persist/CommaText.h"

#include <gtest/gtest.h>

inline CStringArray DecodedItems(const CString& text)
{
    CStringArray items;
    EXPECT_TRUE(DecodeStringList(text, items));
    return items;
}
