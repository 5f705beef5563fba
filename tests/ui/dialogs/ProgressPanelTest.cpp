// The progress window's picture panel and animation.

#include "platform/gui/Bitmap.h"
#include "resources/progress.h"
#include "ui/dialogs/ProgressAnimation.h"
#include "ui/dialogs/ProgressPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A packed 24-bit bitmap of the size, grey, taken at the resolution (pixels per metre).
std::vector<BYTE> GreyDib(int width, int height, int perMetreX, int perMetreY)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<BYTE> dib(40 + size_t(stride) * size_t(height), 0x80);
    auto put = [&dib](size_t at, DWORD value) {
        for (int i = 0; i < 4; ++i)
            dib[at + size_t(i)] = BYTE(value >> (8 * i));
    };
    put(0, 40);
    put(4, DWORD(width));
    put(8, DWORD(height));
    put(12, 1 | 24u << 16); // one plane, 24 bits a pixel
    put(16, 0);
    put(20, 0);
    put(24, DWORD(perMetreX));
    put(28, DWORD(perMetreY));
    put(32, 0);
    put(36, 0);
    return dib;
}

constexpr int k300Dpi = 11811;
constexpr int k150Dpi = 5906;

} // namespace

TEST(ProgressPanel, PicturesShowAtTheirNaturalSize)
{
    struct Case
    {
        CSize pixels;
        CSize pictureDpi;
        CSize screenDpi;
        CSize shown;
    };
    const Case cases[] = {
        {{240, 240}, {300, 300}, {96, 96}, {77, 77}},    // the busy picture on a common screen
        {{300, 150}, {300, 300}, {144, 144}, {144, 72}}, // a screen of higher resolution
        {{200, 100}, {300, 150}, {96, 96}, {64, 64}},    // a resolution of its own each way
        {{120, 80}, {96, 96}, {96, 96}, {120, 80}},      // taken at the screen's: pixel for pixel
        {{100, 50}, {0, 0}, {96, 96}, {100, 50}},        // no resolution given: pixel for pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProgressPanel::NaturalSize(c.pixels, c.pictureDpi, c.screenDpi), c.shown)
            << c.pixels.cx << "x" << c.pixels.cy << " at " << c.pictureDpi.cx << " dpi";
}

TEST(ProgressPanel, ItemsStandOneBelowTheOther)
{
    CProgressPanel panel;
    EXPECT_EQ(panel.GetSize(CSize(96, 96)), CSize());
    const std::vector<BYTE> tall = GreyDib(240, 300, k300Dpi, k300Dpi);
    const std::vector<BYTE> wide = GreyDib(300, 60, k150Dpi, k150Dpi);
    ASSERT_TRUE(panel.AddItem(tall.data(), tall.size()));
    ASSERT_TRUE(panel.AddItem(wide.data(), wide.size()));
    // 77 by 96, then 192 by 38: as wide as the wider, as high as both.
    EXPECT_EQ(panel.GetSize(CSize(96, 96)), CSize(192, 96 + 38));

    // A bitmap cut short is refused and leaves the panel as it was.
    EXPECT_FALSE(panel.AddItem(tall.data(), tall.size() / 2));
    EXPECT_FALSE(panel.AddItem(nullptr, 0));
    EXPECT_EQ(panel.GetItemCount(), 2);
}

TEST(ProgressAnimation, ProgramAnimationsAreStripsOfSquareFrames)
{
    struct Case
    {
        UINT id;
        int frames;
    };
    for (const Case& c : {Case{IDR_DATABASE_ANIMATION, 12}, Case{IDR_CHECK_ANIMATION, 8}}) {
        CProgressAnimation animation;
        ASSERT_TRUE(animation.Load(c.id)) << c.id;
        EXPECT_EQ(animation.GetFrameCount(), c.frames) << c.id;
        EXPECT_EQ(animation.GetFrameSize(), CSize(32, 32)) << c.id;
    }
    // An icon's number without an animation of its own.
    CProgressAnimation none;
    EXPECT_FALSE(none.Load(1506));
    EXPECT_FALSE(none.IsLoaded());
}

TEST(ProgressAnimation, StepsOneFrameATenthOfASecondAndStartsAgain)
{
    CProgressAnimation animation;
    ASSERT_TRUE(animation.Load(IDR_CHECK_ANIMATION));
    struct Step
    {
        long long now;
        bool moved;
        int frame;
    };
    const Step steps[] = {
        {5000, false, 0}, // the first starts the clock
        {5099, false, 0}, {5100, true, 1},
        {5150, false, 1}, {9000, true, 2}, // a long pause moves one frame, not many
    };
    for (const Step& step : steps) {
        EXPECT_EQ(bool(animation.Step(step.now)), step.moved) << step.now;
        EXPECT_EQ(animation.GetFrame(), step.frame) << step.now;
    }
    long long now = 9000;
    for (int i = 2; i < animation.GetFrameCount(); ++i)
        animation.Step(now += CProgressAnimation::kFrameMilliseconds);
    EXPECT_EQ(animation.GetFrame(), 0) << "after the last frame the first";
}
