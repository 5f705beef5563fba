/*
 * Checks the folder a picture dialog opens in, the name it selects there, and the name it gives
 * back for a chosen file. The last chosen folder outlives a CPictureChoice object, so one choice
 * decides where the next one starts, and the fixture forgets it before and after each test. The
 * last test covers plain arithmetic for the dialog's sizes.
 */
#include "pictures/PictureChoice.h"

#include "persist/PreferenceValues.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A picture folder set as "DefaultPictureFolder" with a subfolder, and a run with no choice yet.
class PictureChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddTerm("InstDir", m_program.Path(), 0);
        std::filesystem::create_directory(m_pictures / "show");
        m_pictures.Write("show/best.jpg", "x");
        DefaultPictureFolder = m_pictures.Path();
        ForgetLastPictureFolder();
    }
    void TearDown() override
    {
        DefaultPictureFolder.Empty();
        ForgetLastPictureFolder();
    }

    CScratchFolder m_program;
    CScratchFolder m_pictures;
    CScratchFolder m_elsewhere;
};

} // namespace

TEST_F(PictureChoice, ARelativeNameOpensItsFolderInThePictureFolderWithItSelectedOnce)
{
    CPictureChoice choice;
    EXPECT_EQ(choice.GetFolder(), m_pictures.Path());
    choice.SetInitialFile("show/best.jpg");
    EXPECT_EQ(choice.GetFolder(), m_pictures.Path("show"));
    // Asking for the wrong folder does not use the name up: the next call, for the right folder
    // with a slash at its end, still gets it.
    EXPECT_EQ(choice.TakeInitialName(m_pictures.Path()), "") << "another folder is shown";
    EXPECT_EQ(choice.TakeInitialName(m_pictures.Path("show") + "/"), "best.jpg");
    EXPECT_EQ(choice.TakeInitialName(m_pictures.Path("show")), "") << "only once";

    CPictureChoice missing;
    missing.SetInitialFile("nowhere/gone.bmp");
    EXPECT_EQ(missing.GetFolder(), "nowhere") << "a name found nowhere is taken as it is";
}

TEST_F(PictureChoice, TheNameIsRelativeInsideThePictureFoldersAndTheNextDialogOpensThere)
{
    CPictureChoice first;
    EXPECT_EQ(first.Choose(m_pictures.Path("show/best.jpg")), "show/best.jpg");
    CPictureChoice second;
    EXPECT_EQ(second.GetFolder(), m_pictures.Path("show"));
    // A file outside the picture folders keeps its full path, and its folder becomes the next
    // starting place.
    EXPECT_EQ(second.Choose(m_elsewhere.Path("other.bmp")), m_elsewhere.Path("other.bmp"));

    // A dialog that is cancelled chooses nothing: the next one opens where it opened.
    CPictureChoice cancelled;
    CPictureChoice afterCancel;
    EXPECT_EQ(afterCancel.GetFolder(), m_elsewhere.Path());
}

TEST(PictureDialogSizes, TreeWidthAndFirstSizeFollowTheWorkArea)
{
    // A width of 0 means none is kept: a third of 1500 is 500, while a third of 450 is 150 and is
    // raised to 200. A kept width is used as it is.
    EXPECT_EQ(PictureTreePaneWidth(0, 1500), 500);
    EXPECT_EQ(PictureTreePaneWidth(0, 450), 200);
    EXPECT_EQ(PictureTreePaneWidth(321, 1500), 321);
    // Two thirds of the work area give 1000 by 600. For 600 by 300 they would give 400 by 200, so
    // the second size, the smallest allowed, is used.
    EXPECT_EQ(PictureDialogFirstSize(CSize(1500, 900), CSize(400, 300)), CSize(1000, 600));
    EXPECT_EQ(PictureDialogFirstSize(CSize(600, 300), CSize(500, 250)), CSize(500, 250));
}
