/*
 * Checks which window holds the mouse capture, when its loss sends WM_CANCELMODE, and how a clip
 * rectangle limits mouse positions. The fixture makes two top-level windows that log what reaches
 * them, and the tests compare those logs with the capture read back. Capture and clip rectangle
 * outlast a single window, so the fixture clears both after each test.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndRecord.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Remembers the WM_CANCELMODE it hears and where its mouse moves went.
class CCaptureLogWnd : public CWnd
{
public:
    int m_cancelModes = 0;
    std::vector<CPoint> m_moves;

    // The message goes on to CWnd after the count, because the default answer to WM_CANCELMODE
    // ends the capture.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CANCELMODE) ++m_cancelModes;
        return CWnd::WindowProc(message, wParam, lParam);
    }

protected:
    void OnMouseMove(UINT, CPoint point) override { m_moves.push_back(point); }
};

class CaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_first.CreateEx(WS_EX_CLIENTEDGE, "PellidorCaptureWindow", "First", WS_OVERLAPPEDWINDOW,
                                     CRect(100, 100, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_second.CreateEx(0, "PellidorCaptureWindow", "Second", WS_OVERLAPPEDWINDOW,
                                      CRect(150, 150, 450, 350), nullptr, 0));
    }
    void TearDown() override
    {
        ReleaseCapture();
        ClipCursor(nullptr);
    }

    CCaptureLogWnd m_first;
    CCaptureLogWnd m_second;
};

TEST_F(CaptureTest, TakingTheCaptureAwaySendsCancelModeButReleasingDoesNot)
{
    EXPECT_EQ(m_first.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &m_first);
    // Taking a capture already held returns the same window and sends it no WM_CANCELMODE.
    EXPECT_EQ(::SetCapture(m_first.m_hWnd), m_first.m_hWnd);
    EXPECT_EQ(m_first.m_cancelModes, 0);

    EXPECT_EQ(m_second.SetCapture(), &m_first);
    EXPECT_EQ(m_first.m_cancelModes, 1);
    // The window that lost it does not take the new holder's capture with its default answer.
    EXPECT_EQ(GetCapture(), m_second.m_hWnd);

    EXPECT_TRUE(ReleaseCapture());
    EXPECT_FALSE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(m_second.m_cancelModes, 0);
}

TEST_F(CaptureTest, CancelModeAndDestructionEndTheCapture)
{
    m_first.SetCapture();
    m_first.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(GetCapture(), nullptr);

    m_second.SetCapture();
    m_second.DestroyWindow();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(m_second.m_cancelModes, 0);
    // A destroyed window is not reported as the previous holder.
    EXPECT_EQ(::SetCapture(nullptr), nullptr);
}

TEST_F(CaptureTest, ClipCursorClampsOnlyTheCapturingWindowsPositions)
{
    CRect client;
    m_first.GetClientRect(&client);
    // Laid out in client coordinates, as OnMouseMove receives them, then moved to the screen for
    // ClipCursor.
    CRect clip(10, 20, 60, 80);
    m_first.ClientToScreen(&clip);
    ASSERT_TRUE(ClipCursor(&clip));

    QWidget* widget = FindRecord(m_first.m_hWnd)->client;
    const auto moveTo = [&](CPoint screen) {
        QPointF local = widget->mapFromGlobal(QPointF(screen.x, screen.y));
        QMouseEvent move(QEvent::MouseMove, local, QPointF(screen.x, screen.y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    };

    moveTo(clip.TopLeft() - CSize(30, 40));
    m_first.SetCapture();
    moveTo(clip.TopLeft() - CSize(30, 40));
    moveTo(clip.BottomRight() + CSize(5, 5));
    moveTo(clip.TopLeft() + CSize(3, 4));
    ClipCursor(nullptr);
    moveTo(clip.BottomRight() + CSize(5, 5));

    // Without the capture, (10 - 30, 20 - 40) arrives unclamped as (-20, -20); with it, the same
    // point is held to (10, 20). The right and bottom edges are exclusive, so (65, 85) becomes
    // (59, 79). (13, 24) lies inside and stays, and once the clip is gone (65, 85) passes although
    // the capture is still held.
    const std::vector<CPoint> expected{CPoint(-20, -20), CPoint(10, 20), CPoint(59, 79), CPoint(13, 24),
                                       CPoint(65, 85)};
    EXPECT_EQ(m_first.m_moves, expected);
}

} // namespace
