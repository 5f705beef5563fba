/*
 * Checks that a name comes back between angle brackets, null counting as empty.
 */
#include "text/AngleField.h"

#include <gtest/gtest.h>

TEST(AngleField, EnclosesTheNameEvenWhenEmpty)
{
    EXPECT_EQ(MakeAngleField("Name"), "<Name>");
    EXPECT_EQ(MakeAngleField(""), "<>");
    EXPECT_EQ(MakeAngleField(nullptr), "<>");
}
