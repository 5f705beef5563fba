/*
 * Checks solid fills, a raised frame and the position of child windows by exact pixels and
 * coordinates. The drawing tests use the shared canvas, the last one real windows.
 */
#include "ui/desktop/WindowDrawing.h"

#include "platform/gui/Brush.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Wnd.h"
#include "tests/platform/gui/DrawFixture.h"
#include "ui/drawing/SystemColours.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

TEST_F(DrawTest, FillRectSolidFillsExactlyAndKeepsTheBrush)
{
    // A brush of the caller's is selected first, to show that the fill leaves the selection as it
    // found it.
    CBrush own(RGB(1, 2, 3));
    m_dc.SelectObject(&own);
    FillRectSolid(&m_dc, 10, 20, 5, 3, kMagenta);
    EXPECT_EQ(m_dc.GetCurrentBrush(), &own);
    EXPECT_EQ(InkBounds(), CRect(10, 20, 15, 23));
    EXPECT_EQ(m_dc.GetPixel(14, 22), kMagenta);

    // A rectangle without width or without height paints nothing, so the ink bounds stay those of
    // the first fill.
    FillRectSolidCorners(&m_dc, 50, 50, 50, 60, kMagenta);
    FillRectSolidCorners(&m_dc, 50, 50, 60, 50, kMagenta);
    EXPECT_EQ(InkBounds(), CRect(10, 20, 15, 23));
    FillRectSolidCorners(&m_dc, 50, 50, 52, 51, kMagenta);
    // Pixels 50 and 51 are filled, 49 and 52 are not: the right corner is exclusive.
    EXPECT_EQ(Row(50, 49, 52), ".oo.");
}

TEST_F(DrawTest, RaisedFrameHasTwoRingsInTheThreeDColours)
{
    RefreshSystemColours();
    // Magenta marks the pixels that the frame must not touch.
    m_dc.FillSolidRect(0, 0, 40, 40, kMagenta);
    DrawRaisedFrame(&m_dc, CRect(10, 10, 30, 25));
    const struct
    {
        int x, y, colour;
    } pixels[] = {
        {10, 10, COLOR_3DLIGHT},      {20, 10, COLOR_3DLIGHT},      {10, 20, COLOR_3DLIGHT},
        {29, 24, COLOR_3DDKSHADOW},   {29, 15, COLOR_3DDKSHADOW},   {20, 24, COLOR_3DDKSHADOW},
        {11, 11, COLOR_BTNHIGHLIGHT}, {20, 11, COLOR_BTNHIGHLIGHT}, {11, 20, COLOR_BTNHIGHLIGHT},
        {28, 23, COLOR_BTNSHADOW},    {28, 15, COLOR_BTNSHADOW},    {20, 23, COLOR_BTNSHADOW},
    };
    // The outer ring runs from (10, 10) to (29, 24), the inner one from (11, 11) to (28, 23).
    for (const auto& p : pixels)
        EXPECT_EQ(m_dc.GetPixel(p.x, p.y), SystemColours[p.colour]) << p.x << "," << p.y;
    // Nothing outside the rectangle or inside the rings.
    EXPECT_EQ(m_dc.GetPixel(9, 9), kMagenta);
    EXPECT_EQ(m_dc.GetPixel(30, 25), kMagenta);
    EXPECT_EQ(m_dc.GetPixel(12, 12), kMagenta);
    EXPECT_EQ(m_dc.GetPixel(27, 22), kMagenta);
}

TEST(WindowDrawing, ChildRectInParentClientCoordinates)
{
    CWnd parent, corner, placed;
    ASSERT_TRUE(parent.CreateEx(0, "PellidorTestWindow", "Parent", WS_OVERLAPPEDWINDOW,
                                CRect(100, 100, 500, 400), nullptr, 0));
    ASSERT_TRUE(corner.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &parent, 1));
    ASSERT_TRUE(placed.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(15, 25, 65, 45), &parent, 2));
    // The parent stands at (100, 100) on the screen, so an answer in screen coordinates would be
    // off by at least that much.
    EXPECT_EQ(GetChildRectInParent(&corner), CRect(0, 0, 40, 20));
    EXPECT_EQ(GetChildRectInParent(&placed), CRect(15, 25, 65, 45));
}

} // namespace
