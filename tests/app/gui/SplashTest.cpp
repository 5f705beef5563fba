// The splash of start-up and the About window over the program's picture.

#include "app/gui/SplashWnd.h"

#include "platform/gui/Messages.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MessageHelpers.h"

#include <gtest/gtest.h>

namespace {

// Half the work area is held between the two bounds: 800 halves to 400 and is raised to 500, 1600
// halves to 800 and is cut to 600, and 1100 gives 550 untouched.
TEST(Splash, TheWindowIsHalfTheWorkAreaWithin500And600Pixels)
{
    const std::pair<int, int> cases[] = {{800, 500}, {1600, 600}, {1100, 550}, {640, 500}, {1201, 600}};
    for (const auto& [workArea, width] : cases)
        EXPECT_EQ(CAboutWnd::WidthForWorkArea(workArea), width) << workArea;
}

// The splash and its wanted flag outlive a single case, so TearDown hides the window and withdraws
// the wish; the next case starts with neither.
class SplashTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        HideSplash();
        EnableSplash(FALSE);
    }
    static void Show()
    {
        // Wanted again before each showing, since ShowSplash alone shows nothing a second time.
        EnableSplash(TRUE);
        ShowSplash();
        ASSERT_TRUE(IsSplashShown());
    }
};

TEST_F(SplashTest, NothingShowsUnlessWantedAndOnlyOncePerRun)
{
    // Nothing has called EnableSplash(TRUE) yet in this case, so the request is ignored.
    ShowSplash();
    EXPECT_FALSE(IsSplashShown()) << "not wanted (the installation run)";
    Show();
    HideSplash();
    EXPECT_FALSE(IsSplashShown());
    ShowSplash();
    EXPECT_FALSE(IsSplashShown()) << "a second one in the same run";
}

TEST_F(SplashTest, AKeyOrButtonPressOnlyHidesItAndOtherMessagesPass)
{
    const UINT presses[] = {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    for (const UINT message : presses) {
        Show();
        MSG passing{nullptr, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        EXPECT_FALSE(SplashPreTranslate(&passing));
        EXPECT_TRUE(IsSplashShown());
        MSG press{nullptr, message, 0, 0, 0, {0, 0}};
        EXPECT_TRUE(SplashPreTranslate(&press)) << message << ": consumed";
        EXPECT_FALSE(IsSplashShown()) << message;
        // The same message again, now that the first press has closed the window.
        EXPECT_FALSE(SplashPreTranslate(&press)) << "without a splash, nothing is consumed";
    }
}

TEST_F(SplashTest, AMessageBoxLeavesItOpenAndItsTimerHidesIt)
{
    Show();
    EXPECT_EQ(GetSplashWnd()->GetStyle() & WS_VISIBLE, DWORD(WS_VISIBLE));
    SaveShot(GetSplashWnd(), "splash");
    {
        CMessageRecorder messages;
        ShowInfoMsg(nullptr, 0, "%s", "Starting");
        EXPECT_EQ(messages.Texts().size(), 1u);
    }
    EXPECT_TRUE(IsSplashShown());
    // The timer's message is sent by hand, so the case does not wait for the real delay.
    GetSplashWnd()->SendMessage(WM_TIMER, CSplashWnd::kHideTimer);
    EXPECT_FALSE(IsSplashShown());
    EXPECT_EQ(GetSplashWnd(), nullptr);
}

} // namespace
