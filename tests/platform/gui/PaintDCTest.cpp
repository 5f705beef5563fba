/*
 * Checks that a CPaintDC made in OnPaint draws into the window's running paint, and that a
 * CClientDC made outside painting can measure but not draw. Grabbing the widget triggers OnPaint,
 * and the resulting image is read pixel by pixel.
 */
#include "DrawFixture.h"

#include "platform/gui/PaintDC.h"
#include "platform/gui/Wnd.h"

#include <QWidget>

namespace {

// A window of the program's own that draws a rectangle in OnPaint.
class CPaintedWnd : public CWnd
{
public:
    void OnPaint() override
    {
        CPaintDC dc(this);
        m_rcPaint = dc.m_ps.rcPaint;
        dc.FillSolidRect(0, 0, 60, 40, RGB(255, 255, 255));
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(10, 10, 20, 20);
        // The window's own clipping stays: nothing lands outside the client area.
        dc.FillSolidRect(50, 0, 100, 40, RGB(0, 0, 0));
    }
    CRect m_rcPaint;
};

} // namespace

TEST(PaintDC, DrawsThroughThePaintInProgress)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "PellidorDrawTest", "", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr));
    const QImage image = wnd.GetQWidget()->grab().toImage();
    EXPECT_EQ(image.pixel(10, 15) & 0xFFFFFF, 0x000000u);
    // The rectangle from 10 to 20 excludes its right edge, so its border lies on columns 10 and 19
    // and column 20 stays white. The null brush leaves the inside, at 15, white too.
    EXPECT_EQ(image.pixel(19, 15) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(20, 15) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(15, 15) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(55, 15) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(Str(wnd.m_rcPaint), "0,0,60,40");
    wnd.DestroyWindow();
}

TEST(PaintDC, AClientDCOutsidePaintingMeasuresAsTheScreen)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "PellidorDrawTest", "", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr));
    CClientDC dc(&wnd);
    EXPECT_NE(dc.GetSafeHdc(), nullptr);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_GT(dc.GetTextExtent("Width", 5).cx, 0);
    // With no paint in progress there is nothing to draw on, so the call must return FALSE.
    EXPECT_FALSE(dc.Rectangle(0, 0, 10, 10));
    wnd.DestroyWindow();
}
