/*
 * Sets a work area for tests and reads it back; an empty one must still give a non-empty
 * rectangle.
 */
#include "ui/controls/gui/WorkArea.h"

#include "platform/gui/SystemParameters.h"

#include <gtest/gtest.h>

TEST(WorkArea, IsTheDesktopsWorkArea)
{
    SetWorkAreaForTests(CRect(0, 30, 1200, 900));
    EXPECT_EQ(GetWorkArea(), CRect(0, 30, 1200, 900));
    SetWorkAreaForTests(CRect());
    EXPECT_FALSE(GetWorkArea().IsRectEmpty());
}
