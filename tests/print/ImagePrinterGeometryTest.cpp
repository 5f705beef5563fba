// The page image's sizes for each size option and the page file names of a longer output.

#include "print/ImagePrinterGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A source printer at 600 dpi with paper of the given inches.
CString Compute(double widthInches, double heightInches, int option, int border, int shadow,
                CImagePrinterGeometry& geometry, int dpi = 600)
{
    return ComputeImagePrinterGeometry(dpi, dpi, int(widthInches * dpi + 0.5), int(heightInches * dpi + 0.5),
                                       option, border, shadow, geometry);
}

TEST(ImagePrinterGeometry, FixedSizesScaleThePaperToFitAndRoundTheResolution)
{
    struct Case
    {
        double width, height;
        int option, border, shadow;
        int imageWidth, imageHeight, dpi;
    };
    const Case cases[] = {
        // Letter within 800 x 600: 5100 x 6600 at 600 dpi scaled by 600/6600.
        {8.5, 11, 1, 0, 0, 463, 600, 55},
        // The frame and border come off the size first: 3 + 20 pixels.
        {8.5, 11, 1, 10, 1, 445, 577, 52},
        {8.27, 11.69, 0, 0, 0, 339, 480, 41},
        {11.69, 8.27, 4, 0, 0, 1600, 1131, 137},
    };
    for (const Case& c : cases) {
        CImagePrinterGeometry geometry;
        ASSERT_EQ("", Compute(c.width, c.height, c.option, c.border, c.shadow, geometry)) << c.option;
        EXPECT_EQ(c.imageWidth, geometry.m_nImageWidth) << c.option << " " << c.border;
        EXPECT_EQ(c.imageHeight, geometry.m_nImageHeight) << c.option << " " << c.border;
        EXPECT_EQ(c.dpi, geometry.m_nDpi) << c.option << " " << c.border;
    }
}

TEST(ImagePrinterGeometry, ResolutionsRoundThePaperAndLayTheBorderAndShadowAround)
{
    CImagePrinterGeometry geometry;
    ASSERT_EQ("", Compute(8.27, 11.69, 5, 10, 0, geometry));
    EXPECT_EQ(620, geometry.m_nImageWidth);
    EXPECT_EQ(877, geometry.m_nImageHeight);
    EXPECT_EQ(75, geometry.m_nDpi);
    EXPECT_EQ(CRect(10, 10, 630, 887), geometry.m_rcPrinting);
    EXPECT_EQ(CRect(0, 0, 640, 897), geometry.m_rcPaper);
    EXPECT_EQ(640, geometry.m_nBitmapWidth);
    EXPECT_EQ(897, geometry.m_nBitmapHeight);

    // The shadow moves the paper in by its frame and adds two pixels beyond the paper.
    ASSERT_EQ("", Compute(8.27, 11.69, 5, 10, 1, geometry));
    EXPECT_EQ(CRect(1, 1, 641, 898), geometry.m_rcPaper);
    EXPECT_EQ(643, geometry.m_nBitmapWidth);
    EXPECT_EQ(900, geometry.m_nBitmapHeight);

    // Options 6 to 9, and anything else as 75.
    const int resolutions[][2] = {{6, 150}, {7, 300}, {8, 600}, {9, 1200}, {10, 75}, {-1, 75}};
    for (const auto& [option, dpi] : resolutions) {
        ASSERT_EQ("", Compute(8.5, 11, option, 0, 0, geometry));
        EXPECT_EQ(dpi, geometry.m_nDpi) << option;
        EXPECT_EQ(int(8.5 * dpi + 0.5), geometry.m_nImageWidth) << option;
    }
}

TEST(ImagePrinterGeometry, RefusesWhatCannotBeMeasuredOrLeavesNoPixel)
{
    CImagePrinterGeometry geometry;
    EXPECT_EQ("cannot determine printer DPI",
              ComputeImagePrinterGeometry(0, 600, 5100, 6600, 1, 0, 0, geometry));
    EXPECT_EQ("cannot determine printer DPI",
              ComputeImagePrinterGeometry(600, 0, 5100, 6600, 1, 0, 0, geometry));
    EXPECT_EQ("cannot determine paper size",
              ComputeImagePrinterGeometry(600, 600, 5, 6600, 5, 0, 0, geometry));
    // 480 - 3 - 2 x 239 leaves no row; 2 x 230 leaves 17.
    EXPECT_EQ("margins too large", Compute(8.5, 11, 0, 239, 1, geometry));
    EXPECT_EQ("", Compute(8.5, 11, 0, 230, 1, geometry));
    EXPECT_EQ("margins too large", Compute(8.5, 11, 1, -1, 0, geometry));
}

TEST(ImagePrinterGeometry, PageFilesAreNumberedAfterTheSuffixBesideTheOutputFile)
{
    EXPECT_EQ("/out/tree.png", MakePageFileName("/out/tree.png", "", 0));
    EXPECT_EQ("/out/tree_1.png", MakePageFileName("/out/tree.png", "", 1));
    EXPECT_EQ("/out/tree_3_2.png", MakePageFileName("/out/tree.png", "_3", 2));
    EXPECT_EQ("/out/tree_3.png", MakePageFileName("/out/tree.png", "_3", 0));
    EXPECT_EQ("tree_12.bmp", MakePageFileName("tree.bmp", "", 12));
    EXPECT_EQ("/out/tree_2", MakePageFileName("/out/tree", "", 2));
}

// What an output writes, its passing first-page names included: one record's pages numbered, several
// records' files numbered by record first.
TEST(ImagePrinterGeometry, AnOutputListsEveryFileItWrites)
{
    using Files = std::vector<CString>;
    EXPECT_EQ(ImageOutputFiles("/out/tree.png", {1}), (Files{"/out/tree.png"}));
    EXPECT_EQ(ImageOutputFiles("/out/tree.png", {0}), (Files{"/out/tree.png"}));
    EXPECT_EQ(ImageOutputFiles("/out/tree.png", {3}),
              (Files{"/out/tree.png", "/out/tree_1.png", "/out/tree_2.png", "/out/tree_3.png"}));
    EXPECT_EQ(ImageOutputFiles("/out/tree.png", {2, 1}),
              (Files{"/out/tree_1.png", "/out/tree_1_1.png", "/out/tree_1_2.png", "/out/tree_2.png"}));
    EXPECT_EQ(ImageOutputFiles("/out/tree.png", {}), Files{});
}

} // namespace
