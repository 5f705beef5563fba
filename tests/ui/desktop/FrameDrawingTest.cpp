/*
 * Draws frames and fills with solid brushes on a white canvas, then compares the whole top-left 40
 * by 40 square with a list of expected rectangles, so that stray pixels fail as well as missing
 * ones. Light, dark and gap have colours of their own, which shows which brush painted each part.
 * The widths are given in the order left, top, right, bottom, and rectangles exclude their right
 * and bottom edges.
 */
#include "ui/desktop/FrameDrawing.h"

#include "platform/gui/Brush.h"
#include "tests/platform/gui/DrawFixture.h"

#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(255, 0, 0);
constexpr COLORREF kDark = RGB(0, 0, 255);
constexpr COLORREF kGap = RGB(0, 255, 0);

struct CFill
{
    CRect rect;
    COLORREF colour;
};

class FrameDrawing : public DrawTest
{
protected:
    // Every pixel of the top-left 40 x 40 is the colour of the fill that covers it, or white.
    void ExpectFills(const std::vector<CFill>& fills)
    {
        // Later fills win over earlier ones, so a white rectangle at the end of a list cuts a hole
        // in a frame. The assertion leaves this helper at the first wrong pixel, which keeps a bad
        // drawing from reporting up to 1600 failures.
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                COLORREF expected = kWhite;
                for (const CFill& fill : fills) {
                    if (fill.rect.PtInRect(CPoint(x, y))) expected = fill.colour;
                }
                ASSERT_EQ(m_dc.GetPixel(x, y), expected) << x << "," << y;
            }
        }
    }

    CBrush m_light{kLight};
    CBrush m_dark{kDark};
    CBrush m_gap{kGap};
};

TEST_F(FrameDrawing, WiderRightAndBottomGiveADropShadow)
{
    // The frame lies outside the rectangle. Light takes one pixel all round, giving (9, 9, 21,
    // 21), and dark takes the two that remain of the three at the right and bottom. The shadow
    // starts one pixel lower and further right than the light ring, which leaves the two gap
    // corners.
    DrawFrame(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, &m_gap, 1, 1, 3, 3);
    ExpectFills({
        {CRect(9, 9, 21, 10), kLight},
        {CRect(9, 10, 10, 21), kLight},
        {CRect(10, 20, 21, 21), kLight},
        {CRect(20, 10, 21, 20), kLight},
        {CRect(21, 10, 23, 21), kDark},
        {CRect(10, 21, 23, 23), kDark},
        {CRect(21, 9, 23, 10), kGap},
        {CRect(9, 21, 10, 23), kGap},
    });
}

TEST_F(FrameDrawing, EqualWidthsGiveABevelAndNoGapBrushLeavesTheGaps)
{
    // With nothing left over for a shadow, dark takes the whole right and bottom sides and there
    // are no gaps. Light keeps the top right and bottom left corners.
    DrawFrame(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, &m_gap, 2, 1, 2, 1);
    ExpectFills({
        {CRect(8, 9, 22, 10), kLight},
        {CRect(8, 10, 10, 21), kLight},
        {CRect(10, 20, 22, 21), kDark},
        {CRect(20, 10, 22, 20), kDark},
    });

    // The canvas must be white again, as ExpectFills would also see the previous frame.
    m_dc.FillSolidRect(0, 0, 40, 40, kWhite);
    DrawFrame(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, nullptr, 1, 1, 3, 3);
    ExpectFills({
        {CRect(9, 9, 21, 10), kLight},
        {CRect(9, 10, 10, 21), kLight},
        {CRect(10, 20, 21, 21), kLight},
        {CRect(20, 10, 21, 20), kLight},
        {CRect(21, 10, 23, 21), kDark},
        {CRect(10, 21, 23, 23), kDark},
    });
}

TEST_F(FrameDrawing, NothingForZeroWidthsMissingBrushesOrAMissedClip)
{
    DrawFrame(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, &m_gap, 0, 0, 0, 0);
    DrawFrame(&m_dc, CRect(10, 10, 20, 20), nullptr, nullptr, nullptr, 1, 1, 3, 3);
    // The whole frame would cover (9, 9, 23, 23), and this clip lies above it and to its right.
    const CRect missed(25, 0, 40, 5);
    DrawFrameClipped(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, &m_gap, 1, 1, 3, 3, &missed);
    ExpectFills({});
}

TEST_F(FrameDrawing, ClippedFramesStayInsideTheClip)
{
    // The clip cuts the top edge to start at x 15 and the right-hand strips to end at y 15; the
    // left and bottom edges fall away.
    const CRect clip(15, 0, 40, 15);
    DrawFrameClipped(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, &m_gap, 1, 1, 3, 3, &clip);
    ExpectFills({{CRect(15, 9, 21, 10), kLight},
                 {CRect(20, 10, 21, 15), kLight},
                 {CRect(21, 10, 23, 15), kDark},
                 {CRect(21, 9, 23, 10), kGap}});
}

TEST_F(FrameDrawing, UniformAndInsetFrames)
{
    // A width of 2 applies to the left and right, 1 to the top and bottom. The plain form grows
    // outward to (8, 9, 22, 21), the inset form below eats inward and leaves (12, 11, 18, 19).
    DrawUniformFrame(&m_dc, CRect(10, 10, 20, 20), &m_dark, 2, 1, nullptr);
    ExpectFills({{CRect(8, 9, 22, 21), kDark}, {CRect(10, 10, 20, 20), kWhite}});

    m_dc.FillSolidRect(0, 0, 40, 40, kWhite);
    DrawInsetUniformFrame(&m_dc, CRect(10, 10, 20, 20), &m_dark, 2, 1);
    ExpectFills({{CRect(10, 10, 20, 20), kDark}, {CRect(12, 11, 18, 19), kWhite}});

    m_dc.FillSolidRect(0, 0, 40, 40, kWhite);
    DrawInsetFrame(&m_dc, CRect(10, 10, 20, 20), &m_light, &m_dark, &m_gap, 1, 1, 3, 3);
    // Inside (10, 10, 20, 20): the frame of (11, 11, 17, 17) and its two-pixel shadow.
    ExpectFills({
        {CRect(10, 10, 18, 18), kLight},
        {CRect(11, 11, 17, 17), kWhite},
        {CRect(18, 11, 20, 18), kDark},
        {CRect(11, 18, 20, 20), kDark},
        {CRect(18, 10, 20, 11), kGap},
        {CRect(10, 18, 11, 20), kGap},
    });
}

TEST_F(FrameDrawing, ClippedAndIntersectionFills)
{
    FillRectClipped(&m_dc, CRect(0, 0, 10, 10), &m_light, CRect(5, 2, 30, 4));
    FillRectClipped(&m_dc, CRect(0, 0, 10, 10), &m_light, CRect(20, 20, 30, 30));
    // The rectangles share (5, 5, 10, 10), and the point is subtracted from that, so the fill
    // lands on (0, 0, 5, 5). The next pair merely touches at (10, 10) and shares no pixel, and the
    // last has no brush: neither paints.
    FillIntersection(&m_dc, CRect(0, 0, 10, 10), CRect(5, 5, 20, 20), CPoint(5, 5), &m_dark);
    FillIntersection(&m_dc, CRect(0, 0, 10, 10), CRect(10, 10, 20, 20), CPoint(0, 0), &m_dark);
    FillIntersection(&m_dc, CRect(30, 30, 40, 40), CRect(30, 30, 40, 40), CPoint(0, 0), nullptr);
    ExpectFills({{CRect(5, 2, 10, 4), kLight}, {CRect(0, 0, 5, 5), kDark}});
}

} // namespace
