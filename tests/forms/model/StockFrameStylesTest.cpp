/*
 * Checks the table of built-in frame styles, looked up by number or by name, and the search for
 * border and corner picture files on disk. The style tests look at chosen rows whose values are
 * easy to upset when the table is edited. The file tests run in a scratch folder that the search
 * finds through the InstDir term, so the fixture sets that term before each test and empties it
 * afterwards.
 */
#include "forms/model/StockFrameStyles.h"

#include "forms/model/FramePictures.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(StockFrameStyles, SearchBuildsTheWholeTableOnce)
{
    // A search first: the table must be whole whatever is asked first.
    const CFrameStyle* ravo = FindStockFrameStyle("frame - ravo");
    ASSERT_EQ(GetStockFrameStyleCount(), 60);
    // Addresses are compared: the search hands out the table's own row, not a copy. Letter case is
    // ignored, but the trailing space in the next search is enough to find nothing.
    EXPECT_EQ(ravo, &GetStockFrameStyle(55));
    EXPECT_EQ(FindStockFrameStyle("Frame - Ravo "), nullptr);
    EXPECT_EQ(GetStockFrameStyleCount(), 60);
    EXPECT_EQ(GetStockFrameStyleName(59), "Separator To The Right - Ravo");
    // A number outside 0 to 59 answers row 0 instead of failing, both past the end and below zero.
    EXPECT_EQ(&GetStockFrameStyle(60), &GetStockFrameStyle(0));
    EXPECT_EQ(GetStockFrameStyleName(-1), "No Frame Or Separator");
}

TEST(StockFrameStyles, ReferenceRowsAndRowsWithPaddingOnTheUnusedAxis)
{
    EXPECT_TRUE(GetStockFrameStyle(0).IsEqual(GetNoFrameStyle()));
    EXPECT_TRUE(GetStockFrameStyle(1).IsEqual(GetSingleLineFrameStyle()));
    const CFrameStyle& row34 = GetStockFrameStyle(34);
    EXPECT_EQ(GetStockFrameStyleName(34), "Separator To The Right - Mitred Style 1");
    // The separator stands to the right, yet its 0.03 of padding is in y and x has none, while row
    // 33 has its 0.03 in x. Evening out such rows would change the table and fail here.
    EXPECT_EQ(row34.m_padX.Compare(MakeMeasurement(0)), 0);
    EXPECT_EQ(row34.m_padY.Compare(MakeMeasurement(0.03)), 0);
    EXPECT_EQ(GetStockFrameStyle(33).m_padX.Compare(MakeMeasurement(0.03)), 0);
    EXPECT_EQ(GetStockFrameStyle(56).m_padX.Compare(MakeMeasurement(0.1)), 0);
    EXPECT_EQ(GetStockFrameStyle(56).m_padY.Compare(MakeMeasurement(0)), 0);
}

TEST(StockFrameStyles, RowsSetLinesCornersAndEdges)
{
    // A copy, not a reference, because the edges are changed below and the shared table must stay
    // as it is. Moving the edge from top to right turns row 2 into row 5, so the two rows differ
    // in nothing else that IsEqual compares.
    CFrameStyle rightSeparator = GetStockFrameStyle(2);
    rightSeparator.m_topEdge = 0;
    rightSeparator.m_rightEdge = 1;
    EXPECT_TRUE(rightSeparator.IsEqual(GetStockFrameStyle(5)));

    const CFrameStyle& swirl = GetStockFrameStyle(17);
    EXPECT_EQ(swirl.m_lines[0].stretch, 0);
    EXPECT_EQ(swirl.m_lines[0].tiling, kTiledWhole);
    EXPECT_EQ(swirl.m_lines[1].element, "Std-Swirl");
    EXPECT_EQ(swirl.m_lines[3].width.Compare(MakeMeasurement(0)), 0);

    const CFrameStyle& scissors = GetStockFrameStyle(44); // to the left, scissors at the bottom
    EXPECT_EQ(scissors.m_corners[kCornerSouthWest].element, "Std-ScissorsPointingUp");
    EXPECT_EQ(scissors.m_corners[kCornerSouthWest].padX.Compare(MakeMeasurement(0.3)), 0);
    // Only the bottom end carries the scissors; the upper west corner keeps the plain element.
    EXPECT_EQ(scissors.m_corners[kCornerNorthWest].element, "Solid");

    const CFrameStyle& hollow = GetStockFrameStyle(50); // to the right: the east corners
    EXPECT_EQ(hollow.m_corners[kCornerNorthWest].element, "Rectangle");
    // The unused west corner still names an element, so it is the size, 0 here against 0.1 in the
    // south east, that sets the corners apart.
    EXPECT_EQ(hollow.m_corners[kCornerNorthWest].size.Compare(MakeMeasurement(0)), 0);
    EXPECT_EQ(hollow.m_corners[kCornerSouthEast].size.Compare(MakeMeasurement(0.1)), 0);

    EXPECT_EQ(GetStockFrameStyle(55).m_lines[0].fade.Compare(MakePercent(60)), 0);
    EXPECT_EQ(GetStockFrameStyle(55).m_corners[kCornerNorthEast].gapX.Compare(MakeMeasurement(0.4)), 0);
}

namespace {

// The program's data folder made in a scratch folder, with picture files in its frame folders.
class FramePictureFolders : public ::testing::Test
{
protected:
    void SetUp() override { AddTerm("InstDir", m_folder.Path(), 0); }
    // The term lives outside the fixture, so without this later tests in the same run would still
    // be sent to this test's folder.
    void TearDown() override { AddTerm("InstDir", "", 0); }

    void AddFile(const std::string& folder, const std::string& name)
    {
        std::filesystem::create_directories(m_folder / folder);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any search. Its content is mere filler, as the tests look at names only.
        std::ofstream(m_folder / folder / name) << "picture";
    }
    CString PathOf(const std::string& folder, const std::string& name) const
    {
        return m_folder.Path(folder + "/" + name);
    }

    // Built before SetUp and destroyed after TearDown, so the folder exists for as long as the
    // term points to it.
    CScratchFolder m_folder;
};

} // namespace

TEST_F(FramePictureFolders, EdgeSuffixFileComesBeforeThePlainOne)
{
    AddFile("BorderStyles", "Std-Ribbon.bmp");
    AddFile("BorderStyles", "Std-Ribbon_n.jpg");
    // Edge code 1 looks for the suffix "_n" first. Code 4 has no file of its own here and falls
    // back to the plain picture, whose path keeps the spelling on disk although the name asked for
    // is in small letters.
    EXPECT_EQ(FindBorderPictureFile("Std-Ribbon", 1), PathOf("BorderStyles", "Std-Ribbon_n.jpg"));
    EXPECT_EQ(FindBorderPictureFile("std-ribbon", 4), PathOf("BorderStyles", "Std-Ribbon.bmp"));
    EXPECT_EQ(FindBorderPictureFile("Std-Swirl", 1), "");
    CStringArray names;
    ListBorderPictureNames(names);
    // Four built-in shapes and one picture name: the suffix is dropped, so both ribbon files count
    // as one entry.
    ASSERT_EQ(names.GetSize(), 5);
    EXPECT_EQ(names[4], "Std-Ribbon");
}

TEST_F(FramePictureFolders, BaseNameEndsAtTheFirstFullStop)
{
    AddFile("BorderStyles", "Std-Swirl.old.bmp");
    // Matches the built-in shape Solid apart from letter case, so it adds no entry. The next two
    // files add none either, one having an extension that is not a picture's and the other having
    // none.
    AddFile("BorderStyles", "solid.bmp");
    AddFile("BorderStyles", "notes.txt");
    AddFile("BorderStyles", "NoExtension");
    EXPECT_EQ(FindBorderPictureFile("Std-Swirl", 2), PathOf("BorderStyles", "Std-Swirl.old.bmp"));
    CStringArray names;
    ListBorderPictureNames(names);
    ASSERT_EQ(names.GetSize(), 5); // the four shapes and Std-Swirl
    EXPECT_EQ(names[0], "Ellipse");
    EXPECT_EQ(names[4], "Std-Swirl");
}

TEST_F(FramePictureFolders, CornerSuffixServesOnlyItsCorner)
{
    AddFile("CornerStyles", "Std-Corner-Fancy_se.emf");
    AddFile("CornerStyles", "Std-Corner-Fancy.pdf");
    EXPECT_EQ(FindCornerPictureFile("Std-Corner-Fancy", 7),
              PathOf("CornerStyles", "Std-Corner-Fancy_se.emf"));
    // The plain file serves these corners; the "_se" file must not be used for them, though it is
    // the only other one with this base name.
    for (int code : {5, 6, 8})
        EXPECT_EQ(FindCornerPictureFile("Std-Corner-Fancy", code),
                  PathOf("CornerStyles", "Std-Corner-Fancy.pdf"));
    EXPECT_EQ(FindBorderPictureFile("Std-Corner-Fancy", 1), "");
    CStringArray names;
    ListCornerPictureNames(names);
    EXPECT_EQ(names.GetSize(), 5);
}

TEST_F(FramePictureFolders, MissingFoldersListOnlyTheShapes)
{
    CStringArray names;
    // Must be gone afterwards: listing empties the array before adding, so callers can reuse one.
    names.Add("left over");
    ListCornerPictureNames(names);
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[0], "Ellipse");
    EXPECT_EQ(names[3], "Solid");
}
