/*
 * Checks small calculations on plain values: a performance level from memory, the width of a split
 * list, the choice and naming of tutorial files, and the place of a window on the screens. Almost
 * every case passes its figures in, so the results do not depend on the machine. Rectangles are
 * given as left, top, right and bottom.
 */
#include "app/MachineFigures.h"
#include "app/SplitterPosition.h"
#include "app/Tutorials.h"
#include "app/WindowOnScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(MachineFiguresTest, PerformanceLevelFollowsMemoryAndTheSlowMachineCap)
{
    EXPECT_EQ(PerformanceLevelFor(32, FALSE), 0);
    EXPECT_EQ(PerformanceLevelFor(64, FALSE), 1);
    EXPECT_EQ(PerformanceLevelFor(100, FALSE), 2);
    EXPECT_EQ(PerformanceLevelFor(300, FALSE), 3);
    EXPECT_EQ(PerformanceLevelFor(600, FALSE), 4);
    // The slow-machine flag takes 600 from level 4 to 2 and 100 from level 2 to 0, so it does more
    // than limit the level to 2.
    EXPECT_EQ(PerformanceLevelFor(600, TRUE), 2);
    EXPECT_EQ(PerformanceLevelFor(100, TRUE), 0);
    EXPECT_EQ(MegabytesOfMemory(3584ull << 20), 3584);
    // One byte over a full megabyte counts as another one. The largest value stops at 4096;
    // rounding up by adding first would wrap it round to almost nothing.
    EXPECT_EQ(MegabytesOfMemory((3584ull << 20) + 1), 3585);
    EXPECT_EQ(MegabytesOfMemory(~0ull), 4096);
    // The level of the machine running the test is unknown, so only its range can be checked.
    EXPECT_GE(GetPerformanceLevel(), 0);
    EXPECT_LE(GetPerformanceLevel(), 4);
}

TEST(SplitterPositionTest, StoredWidthsShareAndFallbacks)
{
    EXPECT_EQ(DefaultListSharePercent(1), 35);
    EXPECT_EQ(DefaultListSharePercent(0), 60);
    EXPECT_EQ(DefaultListSharePercent(4), 40) << "trial matings";
    EXPECT_EQ(DefaultListSharePercent(2), 50);
    // A stored width of zero or less counts as none, and the share decides: 35 percent of 1000 is
    // 350.
    EXPECT_EQ(ListColumnWidth(0, 35, 1000), 350);
    EXPECT_EQ(ListColumnWidth(-5, 60, 1000), 600);
    EXPECT_EQ(ListColumnWidth(300, 35, 1000), 300);
    EXPECT_EQ(ListColumnWidth(0, 0, 1000), 500) << "a share giving nothing";
    EXPECT_EQ(ListColumnWidth(0, 100, 1000), 500) << "a share giving the whole width";
    // Both sides keep at least 20 units, so 1000 leaves the list at most 980. In a window of 30
    // the two limits clash, and the lower one wins: 20.
    EXPECT_EQ(ListColumnWidth(5000, 35, 1000), 980) << "a stored width beyond the window";
    EXPECT_EQ(ListColumnWidth(3, 35, 1000), 20);
    EXPECT_EQ(ListColumnWidth(0, 35, 30), 20);
    EXPECT_EQ(SplitterEntryName(4), CString("SplitterPosition4"));
}

TEST(TutorialsTest, OneDocumentPerNumberInNumberOrder)
{
    CStringArray listing;
    // "2-" has nothing after its number and "Readme.doc" has no number, so both drop out; of the
    // two files numbered 1 one is kept. 10 comes after 3 because the numbers are compared as
    // numbers, not as text.
    for (const char* name : {"3-Next.doc", "1-Intro.doc", "2-", "1-Other.doc", "Readme.doc", "10-Last.doc"})
        listing.Add(name);
    const CStringArray picked = PickTutorialNames(listing);
    ASSERT_EQ(picked.GetSize(), 3);
    EXPECT_EQ(picked[0], CString("1-Intro.doc"));
    EXPECT_EQ(picked[1], CString("3-Next.doc"));
    EXPECT_EQ(picked[2], CString("10-Last.doc"));
}

TEST(TutorialsTest, MenuTextIsTheNameAfterItsNumber)
{
    // The folder, the leading number and the extension go, and the remaining hyphens become
    // spaces. A name without an extension gives an empty text.
    EXPECT_EQ(TutorialMenuText("/opt/p/TutorialBritishEnglish/1-Getting-Started.doc"),
              CString("Getting Started"));
    EXPECT_EQ(TutorialMenuText("Intro.doc"), CString("Intro"));
    EXPECT_EQ(TutorialMenuText("1-NoExtension"), CString());
}

} // namespace

namespace {

TEST(WindowOnScreenTest, AWindowOffEveryScreenComesBackOntoTheWorkArea)
{
    const std::vector<CRect> screens{CRect(0, 0, 1280, 800), CRect(1280, 0, 2560, 1024)};
    const CRect workArea(0, 30, 1280, 800);
    EXPECT_EQ(KeepOnScreens(CRect(100, 200, 800, 700), screens, workArea), CRect(100, 200, 800, 700));
    EXPECT_EQ(KeepOnScreens(CRect(2500, 900, 3200, 1400), screens, workArea), CRect(2500, 900, 3200, 1400))
        << "partly on the second screen";
    // The window keeps its size of 700 by 500 and moves to the corner of the work area. The next
    // one ends exactly where the screen begins, which is not on it, and is cut to the work area
    // because it is larger.
    EXPECT_EQ(KeepOnScreens(CRect(5000, 5000, 5700, 5500), screens, workArea), CRect(0, 30, 700, 530));
    EXPECT_EQ(KeepOnScreens(CRect(-4000, 0, 0, 3000), screens, workArea), CRect(0, 30, 1280, 800));
}

// The main window's rectangle a first start falls back to (490 by 390), kept while no window manager
// maximised the window, comes back at three quarters of the work area, where it was as far as the work area
// holds it; a small screen's work area is filled.
TEST(WindowOnScreenTest, AWindowTooSmallToUseComesBackAtASensibleSize)
{
    const std::vector<CRect> screens{CRect(0, 0, 1280, 800)};
    const CRect workArea(0, 30, 1280, 800);
    // Three quarters of 1280 by 770 is 960 by 577, rounded down, so from 10, 40 the window reaches
    // 970, 617. In the next case the top moves down to 30, where the work area starts.
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(10, 40, 500, 400), screens, workArea), CRect(10, 40, 970, 617));
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(10, 10, 500, 400), screens, workArea), CRect(10, 30, 970, 607));
    // Grown to 960 by 577 the window would pass the right and lower edges, so it moves back to
    // 1280 - 960 = 320 and 800 - 577 = 223.
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(900, 700, 1800, 900), screens, workArea),
              CRect(320, 223, 1280, 800))
        << "too low, and moved back in";
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(5000, 5000, 5300, 5200), screens, workArea),
              CRect(0, 30, 960, 607))
        << "off every screen as well";
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(10, 40, 650, 520), screens, workArea), CRect(10, 40, 650, 520));
    const CRect small(0, 0, 600, 440);
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(0, 0, 600, 440), {small}, small), small);
    EXPECT_EQ(KeepMainWindowOnScreens(CRect(0, 0, 300, 200), {small}, small), small);
    // Other windows, a floating toolbar's, keep their size and place.
    EXPECT_EQ(KeepOnScreens(CRect(300, 200, 460, 240), screens, workArea), CRect(300, 200, 460, 240));
}

} // namespace
