// The shared list fonts: the dialog font at the preference's character height, and its bold form.

#include "ui/lists/gui/ListFonts.h"

#include "platform/gui/Font.h"

#include <gtest/gtest.h>

TEST(ListFonts, DialogFontAtTheListHeightAndItsBoldForm)
{
    const TEXTMETRIC& metrics = GetListFontMetrics();
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 14);
    LOGFONT normal{}, bold{};
    GetListFont()->GetLogFont(&normal);
    GetListBoldFont()->GetLogFont(&bold);
    EXPECT_EQ(normal.lfHeight, -14);
    EXPECT_EQ(bold.lfHeight, -14);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_STREQ(bold.lfFaceName, normal.lfFaceName);
    EXPECT_GT(GetListBoldFontHeight(), 0);
    EXPECT_EQ(GetWheelScrollLines(), 3) << "the desktop's setting; 3 unless it says otherwise";
}
