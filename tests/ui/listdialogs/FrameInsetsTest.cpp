/*
 * Checks that InflateRectByFrame, despite its name, moves each edge of the given rectangle inwards
 * by that side's measured group box inset.
 */
#include "ui/listdialogs/FrameInsets.h"

#include "ui/dialogs/DialogMetricsProbe.h"

#include <gtest/gtest.h>

TEST(FrameInsets, ShrinkByTheMeasuredGroupBoxInsets)
{
    CRect inner;
    InflateRectByFrame(inner, CRect(10, 20, 310, 220));
    EXPECT_GT(GetGroupInsetTop(), 0);
    EXPECT_EQ(inner, CRect(10 + GetGroupInsetLeft(), 20 + GetGroupInsetTop(), 310 - GetGroupInsetRight(),
                           220 - GetGroupInsetBottom()));
}
