/*
 * Checks the arithmetic of a scrolling picture grid and, apart from it, which picture files a
 * folder listing gives and in what order. The grid works on plain numbers, so no window is
 * created: a test sets a count and a client size, then asks for rows, hits or key targets.
 * Pictures are numbered from 0 row by row, so an index is row × columns + column, and client
 * coordinates start at the top row.
 */
#include "persist/PictureFileList.h"
#include "pictures/ThumbnailGrid.h"

#include "platform/base/AppProfile.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// A grid of 120-pixel cells laid out in a client area of columns × fullRows whole cells.
CThumbnailGrid GridOf(int count, int columns, int fullRows, int extraHeight = 0)
{
    CThumbnailGrid grid;
    grid.SetCount(count);
    // The 50 spare pixels are less than a cell: they add no column but leave an empty strip on the
    // right. No cell size is set, so the expected numbers rest on the grid's default of 120 x 120.
    grid.Layout(columns * 120 + 50, fullRows * 120 + extraHeight);
    return grid;
}

std::vector<std::string> Listed(const CString& folder)
{
    CStringArray names;
    ListPictureFiles(folder, names);
    std::vector<std::string> result;
    for (int i = 0; i < names.GetSize(); ++i)
        result.push_back(names[i].Str());
    return result;
}

} // namespace

TEST(ThumbnailGrid, CellSizeFromTheProfileDefaultsAndKeepsTheMinimum)
{
    CTempSettingsFolder settings;
    EXPECT_EQ(ReadThumbnailCellSize("Preferences", "ThumbnailCellSize"), CSize(120, 120));
    // Each step builds on the values stored before it. With x alone stored, both sides still take
    // the default.
    AfxGetAppProfile().WriteProfileInt("Preferences", "ThumbnailCellSize_x", 10);
    EXPECT_EQ(ReadThumbnailCellSize("Preferences", "ThumbnailCellSize"), CSize(120, 120))
        << "y still missing";
    AfxGetAppProfile().WriteProfileInt("Preferences", "ThumbnailCellSize_y", 200);
    // With both sides stored, each is held to the minimum by itself: 10 becomes 30, 200 stays.
    EXPECT_EQ(ReadThumbnailCellSize("Preferences", "ThumbnailCellSize"), CSize(30, 200));

    WriteThumbnailCellSize("Preferences", "ThumbnailCellSize", CSize(64, 90));
    EXPECT_EQ(ReadThumbnailCellSize("Preferences", "ThumbnailCellSize"), CSize(64, 90));
    // One negative side discards the pair, so the 50 is not kept either.
    EXPECT_EQ(ThumbnailCellSizeFromValues(-1, 50), CSize(120, 120));
}

TEST(ThumbnailGrid, AnOutlineDraggedSmallGivesTheMinimumCell)
{
    EXPECT_EQ(ThumbnailCellSizeFromOutline(CRect(100, 100, 105, 300)), CSize(30, 200));
}

TEST(ThumbnailGrid, LayoutCountsRowsAndColumnsAndTheLastTopRow)
{
    CThumbnailGrid grid = GridOf(10, 3, 2);
    EXPECT_EQ(grid.GetColumns(), 3);
    EXPECT_EQ(grid.GetFullRows(), 2);
    EXPECT_EQ(grid.GetVisibleRows(), 2);
    // Ten pictures in 3 columns fill 4 rows; with 2 full rows shown, the last top row is 4 - 2 =
    // 2.
    EXPECT_EQ(grid.GetLastTopRow(), 2);

    grid.Layout(360, 250);
    EXPECT_EQ(grid.GetVisibleRows(), 3) << "a partly shown row counts as visible";

    // A window smaller than one cell still has one column and one full row.
    grid.Layout(40, 40);
    EXPECT_EQ(grid.GetColumns(), 1);
    EXPECT_EQ(grid.GetFullRows(), 1);
    EXPECT_EQ(grid.GetLastTopRow(), 9);

    // Growing the window pulls a top row beyond the new last one back.
    EXPECT_TRUE(grid.SetTopRow(9));
    grid.Layout(360, 240);
    EXPECT_EQ(grid.GetTopRow(), 2);
    // 7 is cut to 2, where the grid already stands, so nothing changes and the answer is FALSE.
    EXPECT_FALSE(grid.SetTopRow(7)) << "held at the last top row";
}

TEST(ThumbnailGrid, HitTestAndResizeCorner)
{
    CThumbnailGrid grid = GridOf(8, 3, 2);
    grid.SetTopRow(1);
    // Column 130 / 120 = 1, row 10 / 120 = 0 plus top row 1, so 1 × 3 + 1 = 4.
    EXPECT_EQ(grid.HitTest(CPoint(130, 10)), 4);
    EXPECT_EQ(grid.HitTest(CPoint(370, 10)), -1) << "right of the last column";
    EXPECT_EQ(grid.HitTest(CPoint(250, 130)), -1) << "beyond the last picture";
    EXPECT_EQ(grid.GetCellRect(4), CRect(120, 0, 240, 120));

    // Cell 4's bottom-right corner is at (240, 120): its resize corner reaches 12 pixels in.
    EXPECT_EQ(grid.HitTestResizeCorner(CPoint(240, 120)), 4);
    EXPECT_EQ(grid.HitTestResizeCorner(CPoint(228, 108)), 4);
    EXPECT_EQ(grid.HitTestResizeCorner(CPoint(227, 108)), -1);
    EXPECT_EQ(grid.HitTestResizeCorner(CPoint(60, 60)), -1);
}

TEST(ThumbnailGrid, KeysMoveTheSelection)
{
    struct Case
    {
        ThumbnailKey key;
        BOOL bCtrl;
        int from;
        int to;
    };
    // 8 pictures in 3 columns with 2 full rows.
    const Case cases[] = {
        {ThumbnailKey::PageDown, FALSE, 1, 7}, {ThumbnailKey::PageDown, FALSE, 4, 7},
        {ThumbnailKey::PageDown, FALSE, 2, 5}, {ThumbnailKey::PageUp, FALSE, 7, 1},
        {ThumbnailKey::PageUp, FALSE, 5, 2},   {ThumbnailKey::Up, FALSE, 1, 1},
        {ThumbnailKey::Up, FALSE, 4, 1},       {ThumbnailKey::Down, FALSE, 6, 6},
        {ThumbnailKey::Down, FALSE, 5, 5},     {ThumbnailKey::Down, FALSE, 4, 7},
        {ThumbnailKey::Left, FALSE, 0, 0},     {ThumbnailKey::Right, FALSE, 7, 7},
        {ThumbnailKey::Right, FALSE, 2, 3},    {ThumbnailKey::Home, FALSE, 5, 3},
        {ThumbnailKey::Home, TRUE, 5, 0},      {ThumbnailKey::End, FALSE, 3, 5},
        {ThumbnailKey::End, FALSE, 6, 7},      {ThumbnailKey::End, TRUE, 0, 7},
    };
    for (const Case& c : cases) {
        // A page is 2 rows, or 6 pictures. PageDown from 2 would reach 8, which does not exist, so
        // it stops at 5, the last picture of that column; Down from 5 stays put likewise. Home and
        // End keep to the row unless Ctrl is held.
        CThumbnailGrid grid = GridOf(8, 3, 2);
        grid.SetCurrent(c.from);
        EXPECT_EQ(grid.KeyTarget(c.key, c.bCtrl), c.to) << "key " << int(c.key) << " from " << c.from;
    }
    CThumbnailGrid none = GridOf(8, 3, 2);
    EXPECT_EQ(none.KeyTarget(ThumbnailKey::Right, FALSE), -1) << "no selection, no move";
}

TEST(ThumbnailGrid, MakingVisibleScrollsTheLeastAndCountChangesLowerTheSelection)
{
    CThumbnailGrid grid = GridOf(30, 3, 2, 60);
    // The client area shows two and a half rows. FALSE demands the whole row, so picture 7 in row
    // 2 moves the top row to 1. TRUE accepts a partly shown row.
    EXPECT_TRUE(grid.MakeVisible(7, FALSE));
    EXPECT_EQ(grid.GetTopRow(), 1);
    EXPECT_FALSE(grid.MakeVisible(10, TRUE)) << "row 3 is already partly shown";
    EXPECT_TRUE(grid.MakeVisible(13, TRUE));
    EXPECT_EQ(grid.GetTopRow(), 2);
    EXPECT_TRUE(grid.MakeVisible(0, FALSE));
    EXPECT_EQ(grid.GetTopRow(), 0);
    EXPECT_TRUE(grid.IsOnScreen(8));
    EXPECT_FALSE(grid.IsOnScreen(9));

    EXPECT_TRUE(grid.SetCurrent(20));
    EXPECT_FALSE(grid.SetCurrent(20));
    EXPECT_FALSE(grid.SetCount(30));
    EXPECT_TRUE(grid.SetCount(12));
    // Picture 20 is gone once 12 remain, so the selection falls to the last one.
    EXPECT_EQ(grid.GetCurrent(), 11);
}

TEST(PictureFileList, KindsInOrderSkippingHiddenAndOtherFiles)
{
    CScratchFolder folder;
    for (const char* name : {"c.pdf", "b.JPEG", "a.wmf", "d.bmp", "e.pvg", "f.emf", "g.jpe", "h.jpg",
                             ".hidden.bmp", "notes.txt", "noext"})
        folder.Write(name, "x");
    std::filesystem::create_directory(folder / "sub.bmp");
    // The extension decides the order, not the name: h.jpg precedes b.JPEG. Its case does not
    // matter, and a folder named like a picture is left out.
    EXPECT_EQ(Listed(folder.Path()), (std::vector<std::string>{"d.bmp", "h.jpg", "g.jpe", "b.JPEG", "f.emf",
                                                               "a.wmf", "e.pvg", "c.pdf"}));
    EXPECT_TRUE(Listed(folder.Path("missing")).empty());
}
