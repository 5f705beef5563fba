/*
 * Checks how merged text is cut into lines, rows, bands and character cells, by plain arithmetic
 * on rectangles and strings. A measuring function of fixed width takes the place of a font, so the
 * breaks can be worked out by hand. The small helpers turn the results into standard strings and
 * vectors, which the assertions can compare whole and print.
 */
#include "merge/MergeTextLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Every character 10 pixels wide.
int TenPerCharacter(const CString& line)
{
    return line.GetLength() * 10;
}

std::string Characters(const std::vector<SMergeCell>& cells)
{
    std::string drawn;
    for (const SMergeCell& cell : cells)
        drawn += cell.ch;
    return drawn;
}

// Copies the MFC array into a vector, as the expected lists are written as vectors.
std::vector<std::string> Lines(const CStringArray& array)
{
    std::vector<std::string> lines;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        lines.push_back(std::string(LPCTSTR(array[i])));
    return lines;
}
} // namespace

TEST(MergeTextLayout, LinesBreakAfterCommasOutsideParenthesesThenBetweenWords)
{
    CStringArray lines;
    const CString whole = "Red, Green (light, dark), Blue";
    // The first line has 24 characters, so the limit is 245 pixels. With the comma that follows it
    // would measure 250, so it fits only because that comma is dropped at the break.
    WrapMergeTextLines(whole, CString("Red, Green (light, dark)").GetLength() * 10 + 5, TenPerCharacter,
                       lines);
    EXPECT_EQ((std::vector<std::string>{"Red, Green (light, dark)", "Blue"}), Lines(lines));

    // Nine characters fit: "one two" takes 70 pixels, "one two three" would take 130. The same
    // array is passed again, and the old lines must be gone.
    WrapMergeTextLines("one two three\nfour", 90, TenPerCharacter, lines);
    EXPECT_EQ((std::vector<std::string>{"one two", "three", "four"}), Lines(lines));
}

TEST(MergeTextLayout, BandsStopAtTheBottomAndMarkThoseReachingPastIt)
{
    // The pitch is 20 + 10 = 30. The second band ends at 50, exactly on the bottom edge, which
    // still counts as inside; with a bottom of 45 it reaches past.
    const std::vector<SMergeGuide> bands = LayOutLineBands(CRect(0, 0, 100, 50), 20, 10);
    ASSERT_EQ(2u, bands.size()); // tops 0 and 30; a third would start at 60
    EXPECT_EQ(CRect(0, 0, 100, 20), bands[0].rect);
    EXPECT_EQ(CRect(0, 30, 100, 50), bands[1].rect);
    EXPECT_FALSE(bands[1].outside);
    EXPECT_TRUE(LayOutLineBands(CRect(0, 0, 100, 45), 20, 10)[1].outside);
    // A pitch that does not move down gives one band rather than an endless list.
    EXPECT_EQ(1u, LayOutLineBands(CRect(0, 0, 100, 45), 0, 0).size());
}

TEST(MergeTextLayout, ColumnsCountALastCellThatFitsWithoutItsGap)
{
    // Ten cells of 9 with nine gaps take 99 of the 100 pixels. Ten cells of 10 would take 109, so
    // nine remain.
    EXPECT_EQ(10, CountCellColumns(100, 9, 1));
    EXPECT_EQ(9, CountCellColumns(100, 10, 1));
    EXPECT_EQ(4, CountCellColumns(100, 25, 0));
    // A pitch of 0.3 pixel gives no columns instead of hundreds.
    EXPECT_EQ(0, CountCellColumns(100, 0.2, 0.1));
}

TEST(MergeTextLayout, WordWrapKeepsTrailingBlanksAndGivesLongWordsTheirOwnRow)
{
    CStringArray lines, rows;
    lines.Add("one two three");
    BreakCellRows(lines, 5, rows);
    EXPECT_EQ((std::vector<std::string>{"one ", "two ", "three"}), Lines(rows));
    lines.RemoveAll();
    lines.Add("a extraordinary b");
    lines.Add("");
    // The thirteen-letter word stays whole although rows hold five, and the empty line adds no
    // row.
    BreakCellRows(lines, 5, rows);
    EXPECT_EQ((std::vector<std::string>{"a ", "extraordinary ", "b"}), Lines(rows));
}

TEST(MergeTextLayout, CellsTakeOneCharacterEachWithinTheItem)
{
    // 1 inch at 100 pixels per inch, cells of a quarter inch without gaps: four cells.
    const std::vector<SMergeCell> cells =
        LayOutMergeTextCells("ABCDEF", CRect(0, 0, 100, 30), 25, 30, 0, 0, 0, nullptr);
    EXPECT_EQ("ABCD", Characters(cells));
    EXPECT_EQ(CRect(75, 0, 100, 30), cells[3].rect);

    // Without a flag only the first line of the text gets cells.
    EXPECT_EQ("AB",
              Characters(LayOutMergeTextCells("AB\nCD", CRect(0, 0, 100, 30), 10, 10, 0, 0, 0, nullptr)));
    EXPECT_EQ("AB/CD", Characters(LayOutMergeTextCells("AB\nCD", CRect(0, 0, 100, 30), 10, 10, 0, 0,
                                                       kCellsJoinLines, "/")));
    const std::vector<SMergeCell> rows =
        LayOutMergeTextCells("AB\nCD", CRect(0, 0, 100, 30), 10, 10, 0, 5, kCellsSeveralRows, nullptr);
    EXPECT_EQ("ABCD", Characters(rows));
    // Cell 2 is the "C": the second row starts at 10 + 5 = 15.
    EXPECT_EQ(CRect(0, 15, 10, 25), rows[2].rect);
    // A cell narrower than a pixel gives nothing, even with a wide gap; so does a negative gap
    // that leaves a pitch of 0.2.
    EXPECT_TRUE(LayOutMergeTextCells("AB", CRect(0, 0, 100, 30), 0.4, 10, 5, 0, 0, nullptr).empty());
    EXPECT_TRUE(LayOutMergeTextCells("AB", CRect(0, 0, 100, 30), 10, 10, -9.8, 0, 0, nullptr).empty());
}

TEST(MergeTextLayout, GridMarksCellsReachingPastTheItem)
{
    const std::vector<SMergeGuide> grid =
        LayOutCellGrid(CRect(0, 0, 25, 30), 10, 20, 2, 2, kCellsSeveralRows);
    ASSERT_EQ(6u, grid.size()); // three cells across (0, 12, 24), two rows (0, 22)
    // The grid runs row by row. Cell 2 spans 24 to 34, past the right edge at 25; cell 3 opens the
    // second row, 22 to 42, past the bottom at 30.
    EXPECT_FALSE(grid[0].outside);
    EXPECT_TRUE(grid[2].outside);
    EXPECT_TRUE(grid[3].outside);
    EXPECT_EQ(3u, LayOutCellGrid(CRect(0, 0, 25, 30), 10, 20, 2, 2, 0).size());
}

TEST(MergeTextLayout, SizesBeyondTheDeviceStayInsideItsCoordinates)
{
    // 4e12 does not fit a 32-bit coordinate, yet the first band or cell must still come out.
    const std::vector<SMergeGuide> bands = LayOutLineBands(CRect(0, 0, 100, 50), 4e12, 0);
    ASSERT_EQ(1u, bands.size());
    EXPECT_TRUE(bands[0].outside);
    EXPECT_EQ("A", Characters(LayOutMergeTextCells("AB", CRect(0, 0, 100, 30), 4e12, 30, 0, 0, 0, nullptr)));
}
