// Paths: built between BeginPath and EndPath without drawing, filled by the fill mode, outlined with
// the pen, or both; Bezier curves from the current position; icons given to icon statics.

#include "DrawFixture.h"

#include "platform/base/Resource.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Icon.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Static.h"

#include <QLabel>

namespace {

class DCPathTest : public DrawTest
{
protected:
    // Two squares drawn the same way round, overlapping in 20..30.
    void OverlappingSquares()
    {
        m_dc.BeginPath();
        for (const int x : {10, 20}) {
            m_dc.MoveTo(x, 10);
            m_dc.LineTo(x + 20, 10);
            m_dc.LineTo(x + 20, 30);
            m_dc.LineTo(x, 30);
            m_dc.CloseFigure();
        }
        m_dc.EndPath();
    }
};

TEST_F(DCPathTest, BuildingDrawsNothingAndFillFollowsTheMode)
{
    CBrush black(RGB(0, 0, 0));
    m_dc.SelectObject(&black);
    OverlappingSquares();
    EXPECT_TRUE(InkBounds().IsRectEmpty());

    m_dc.SetPolyFillMode(ALTERNATE);
    ASSERT_TRUE(m_dc.FillPath());
    EXPECT_EQ('#', Row(20, 15, 15)[0]);
    EXPECT_EQ('.', Row(20, 25, 25)[0]); // the overlap is left out
    // The path is used up.
    EXPECT_FALSE(m_dc.FillPath());

    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    OverlappingSquares();
    m_dc.SetPolyFillMode(WINDING);
    m_dc.FillPath();
    EXPECT_EQ("###", Row(20, 15, 15) + Row(20, 25, 25) + Row(20, 35, 35));
}

TEST_F(DCPathTest, StrokeOutlinesABezierWithThePen)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    m_dc.SelectObject(&pen);
    m_dc.BeginPath();
    m_dc.MoveTo(5, 30);
    const POINT curve[3] = {{5, 5}, {40, 5}, {40, 30}};
    EXPECT_FALSE(m_dc.PolyBezierTo(curve, 2));
    EXPECT_TRUE(m_dc.PolyBezierTo(curve, 3));
    m_dc.EndPath();
    EXPECT_EQ(CPoint(40, 30), m_dc.GetCurrentPosition());
    EXPECT_TRUE(InkBounds().IsRectEmpty());
    ASSERT_TRUE(m_dc.StrokePath());
    const CRect ink = InkBounds();
    EXPECT_LE(ink.left, 6);
    EXPECT_GE(ink.right, 40);
    EXPECT_GT(ink.top, 5); // the curve stays inside its control points
    EXPECT_LT(ink.top, 15);
}

TEST_F(DCPathTest, StrokeAndFillFillsByTheModeAndOutlinesWithThePen)
{
    CBrush grey(RGB(128, 128, 128));
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    m_dc.SelectObject(&grey);
    m_dc.SelectObject(&black);
    m_dc.SetPolyFillMode(ALTERNATE);
    OverlappingSquares();
    ASSERT_TRUE(m_dc.StrokeAndFillPath());
    // Across row 20: the first square's left edge, its fill, the overlap (left out but crossed by the
    // second square's left edge), the second square's right edge.
    EXPECT_EQ("#o", Row(20, 10, 11));
    EXPECT_EQ(".", Row(20, 25, 25));
    EXPECT_EQ("#", Row(20, 20, 20));
    EXPECT_EQ("#", Row(20, 40, 40));
    EXPECT_FALSE(m_dc.StrokeAndFillPath()) << "the path is used up";
}

TEST(Icon, StaticsShowIconsByHandle)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "PellidorIconTest", "", WS_OVERLAPPED, CRect(0, 0, 100, 60), nullptr, 0));
    CStatic icon;
    ASSERT_TRUE(icon.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(0, 0, 32, 32), &parent, 5));
    const HICON hIcon = LoadIcon(nullptr, MAKEINTRESOURCE(IDI_EXCLAMATION));
    ASSERT_NE(nullptr, hIcon);
    EXPECT_EQ(hIcon, LoadIcon(nullptr, MAKEINTRESOURCE(IDI_EXCLAMATION))); // shared, as on Windows
    EXPECT_EQ(nullptr, LoadIcon(nullptr, MAKEINTRESOURCE(7)));
    EXPECT_EQ(0, icon.SendMessage(STM_SETICON, WPARAM(hIcon)));
    EXPECT_EQ(LRESULT(hIcon), icon.SendMessage(STM_GETICON));
    auto* label = qobject_cast<QLabel*>(icon.GetQWidget());
    ASSERT_NE(nullptr, label);
    EXPECT_FALSE(label->pixmap().isNull());
    EXPECT_TRUE(DestroyIcon(hIcon));
    EXPECT_FALSE(DestroyIcon(hIcon));
    parent.DestroyWindow();
}

} // namespace
