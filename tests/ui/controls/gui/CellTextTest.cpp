// How much of a text a list cell shows, with characters of 10 pixels and an ellipsis of 12.

#include "ui/controls/gui/CellText.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCharWidth = 10;
constexpr int kEllipsisWidth = 12;

int EvenPrefixWidth(int count)
{
    return count * kCharWidth;
}

} // namespace

TEST(CellText, FitsOrCutsBeforeTheEllipsis)
{
    const struct
    {
        int length;
        int avail;
        int shown;
        BOOL ellipsis;
    } cases[] = {
        {5, 0, 0, FALSE},  // no room at all
        {5, 50, 5, FALSE}, // exactly fits
        {5, 49, 3, TRUE},  // 30 + 12 < 49, 40 + 12 is not
        {5, 42, 2, TRUE},  // 30 + 12 is not below 42
        {5, 13, 0, TRUE},  // room for the ellipsis alone
        {5, 12, 5, FALSE}, // too narrow for the ellipsis: the characters, clipped
        {30, 8, 8, FALSE}, // never more characters than pixels
        {30, 20, 0, TRUE}, {0, 40, 0, FALSE},
    };
    for (const auto& c : cases) {
        const CCellTextFit fit = FitCellText(c.length, c.avail, kEllipsisWidth, EvenPrefixWidth);
        EXPECT_EQ(fit.nShown, c.shown) << c.length << " in " << c.avail;
        EXPECT_EQ(fit.bEllipsis, c.ellipsis) << c.length << " in " << c.avail;
    }
}

TEST(CellText, UnevenWidthsGiveTheLongestPrefixThatFits)
{
    // One wide character among narrow ones puts the estimate too high or too low.
    auto prefixWith = [](int wideAt) {
        return [wideAt](int count) { return 2 * count + (count > wideAt ? 38 : 0); };
    };
    EXPECT_EQ(FitCellText(20, 70, kEllipsisWidth, prefixWith(3)).nShown, 9) << "46 + 2 x 5 + 12 < 70";
    EXPECT_EQ(FitCellText(20, 40, kEllipsisWidth, prefixWith(3)).nShown, 3);
    EXPECT_EQ(FitCellText(20, 70, kEllipsisWidth, prefixWith(19)).nShown, 19);
}

TEST(CellText, DrawingFillsOnlyTheCellAndRestoresTheColours)
{
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 120, 40));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 120, 40, RGB(255, 255, 255));
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));

    const CRect cell(10, 5, 60, 30);
    const int ellipsisWidth = dc.GetTextExtent("...", 3).cx;
    DrawCellText(&dc, cell, RGB(0, 0, 0), RGB(0, 0, 255), "A name far too long for this narrow cell", "...",
                 ellipsisWidth);
    EXPECT_EQ(dc.GetPixel(cell.right - 1, cell.bottom - 1), RGB(0, 0, 255)) << "the ellipsis fills the rest";
    EXPECT_EQ(dc.GetPixel(cell.left, cell.bottom - 1), RGB(0, 0, 255));
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(dc.GetPixel(cell.right, y), RGB(255, 255, 255)) << y;
        EXPECT_EQ(dc.GetPixel(cell.left - 1, y), RGB(255, 255, 255)) << y;
    }
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));

    const CRect sliver(70, 5, 72, 30);
    DrawCellText(&dc, sliver, RGB(0, 0, 0), RGB(0, 0, 255), "text", "...", ellipsisWidth);
    EXPECT_EQ(dc.GetPixel(70, 10), RGB(255, 255, 255)) << "no room, nothing drawn";
}
