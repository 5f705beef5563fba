// The rectangle tracker: which part of it lies under a point, the cursor of each part, the rectangle
// a drag makes, and a whole drag run with the mouse, ended by the button or by Escape.

#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"

#include "platform/gui/Capture.h"
#include "platform/gui/RectTracker.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndRecord.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RectTracker, HitTestAnswersTheEightHandlesInsideOrOutsideAndTheMiddle)
{
    // 100 by 60 at (50, 40), handles 6 pixels square.
    const CRect rect(50, 40, 150, 100);
    // Handles outside the rectangle cover the six pixels beyond its edge, so the top left one
    // spans x 44 to 49 and y 34 to 39 and takes (47, 37). Inside handles span x 50 to 55 and y 40
    // to 45 there and take (52, 42), which the outside style answers as the middle.
    const struct
    {
        UINT style;
        CPoint at;
        int hit;
    } cases[] = {
        {CRectTracker::resizeOutside, {47, 37}, CRectTracker::hitTopLeft},
        {CRectTracker::resizeOutside, {152, 37}, CRectTracker::hitTopRight},
        {CRectTracker::resizeOutside, {152, 102}, CRectTracker::hitBottomRight},
        {CRectTracker::resizeOutside, {47, 102}, CRectTracker::hitBottomLeft},
        {CRectTracker::resizeOutside, {100, 37}, CRectTracker::hitTop},
        {CRectTracker::resizeOutside, {152, 70}, CRectTracker::hitRight},
        {CRectTracker::resizeOutside, {100, 102}, CRectTracker::hitBottom},
        {CRectTracker::resizeOutside, {47, 70}, CRectTracker::hitLeft},
        {CRectTracker::resizeOutside, {52, 42}, CRectTracker::hitMiddle}, // inside, by the corner
        {CRectTracker::resizeOutside, {30, 70}, CRectTracker::hitNothing},
        {CRectTracker::resizeInside, {52, 42}, CRectTracker::hitTopLeft},
        {CRectTracker::resizeInside, {147, 97}, CRectTracker::hitBottomRight},
        {CRectTracker::resizeInside, {100, 42}, CRectTracker::hitTop},
        {CRectTracker::resizeInside, {52, 70}, CRectTracker::hitLeft},
        {CRectTracker::resizeInside, {47, 37}, CRectTracker::hitNothing},
        {CRectTracker::hatchedBorder, {52, 42}, CRectTracker::hitMiddle}, // no handles
    };
    for (const auto& c : cases) {
        const CRectTracker tracker(&rect, c.style);
        EXPECT_EQ(tracker.HitTest(c.at), c.hit) << c.style << " " << c.at.x << "," << c.at.y;
    }
    // The true rectangle takes in the handles: 50 - 6 = 44 on the left, 150 + 6 = 156 on the
    // right. The hatched border adds nothing beyond them.
    CRectTracker outside(&rect, CRectTracker::resizeOutside | CRectTracker::hatchedBorder);
    CRect whole;
    outside.GetTrueRect(&whole);
    EXPECT_EQ(whole, CRect(44, 34, 156, 106));
}

TEST(RectTracker, EachPairOfHandlesHasItsCursor)
{
    // Opposite corners share a cursor, and so do opposite edges. A point on no part answers 0
    // instead of an id.
    const struct
    {
        int hit;
        UINT cursor;
    } cases[] = {
        {CRectTracker::hitTopLeft, 30983},  {CRectTracker::hitBottomRight, 30983},
        {CRectTracker::hitTopRight, 30984}, {CRectTracker::hitBottomLeft, 30984},
        {CRectTracker::hitTop, 30985},      {CRectTracker::hitBottom, 30985},
        {CRectTracker::hitLeft, 30986},     {CRectTracker::hitRight, 30986},
        {CRectTracker::hitMiddle, 30987},   {CRectTracker::hitNothing, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRectTracker::GetCursorId(c.hit), c.cursor) << c.hit;
}

TEST(RectTracker, ADragMovesOrResizesAndTurnsTheRectangleTheRightWayRound)
{
    const CRect rect(50, 40, 150, 100);
    const CPoint from(10, 10);
    // The distance from `from` to `to` is added to the edges the handle owns. For the bottom
    // right, (30, 20) less (10, 10) is (20, 10), so 150 and 100 become 170 and 110. The top handle
    // ignores the 89 pixels sideways. The left edge moved by 200 lands at 250, beyond the right
    // edge at 150, so the two change places.
    const struct
    {
        int hit;
        CPoint to;
        CRect dragged;
    } cases[] = {
        {CRectTracker::hitMiddle, {15, 30}, {55, 60, 155, 120}},
        {CRectTracker::hitBottomRight, {30, 20}, {50, 40, 170, 110}},
        {CRectTracker::hitTop, {99, 0}, {50, 30, 150, 100}},
        {CRectTracker::hitLeft, {210, 10}, {150, 40, 250, 100}},    // past the right edge: turned round
        {CRectTracker::hitTopLeft, {10, 110}, {50, 100, 150, 140}}, // past the bottom: turned round
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRectTracker::DraggedRect(c.hit, rect, from, c.to), c.dragged) << c.hit;
}

class RectTrackerDrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.CreateEx(0, "PellidorTrackerWindow", "Tracker", WS_OVERLAPPEDWINDOW,
                                      CRect(100, 100, 500, 400), nullptr, 0));
        m_widget = FindRecord(m_window.m_hWnd)->client;
    }
    // A drag that failed half way may still hold the capture, which must not reach the next test.
    void TearDown() override { ReleaseCapture(); }

    // Mouse moves to the client points, then the left button let go or Escape, sent once the drag's
    // loop runs.
    void WhenTracking(std::vector<CPoint> moves, bool escape)
    {
        // Tracking does not return until the drag ends, so the guard and the events have to be set
        // up before it starts. The guard ends a drag that is never let go and reports a failure.
        EndDragAfter(&m_window);
        // The lambda runs after this function has returned, so it keeps its own copies of the
        // moves and the flag.
        QTimer::singleShot(10, [this, moves, escape] {
            const auto send = [this](QEvent::Type type, CPoint client) {
                CPoint screen = client;
                m_window.ClientToScreen(&screen);
                const QPointF local = m_widget->mapFromGlobal(QPointF(screen.x, screen.y));
                // A move names no button as its cause but the left one as held; the release is the
                // other way round.
                QMouseEvent event(type, local, QPointF(screen.x, screen.y),
                                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                  type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(m_widget, &event);
            };
            for (const CPoint& at : moves)
                send(QEvent::MouseMove, at);
            if (escape) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(m_widget, &press);
            } else {
                // The release comes at the last move's point, so `moves` must not be empty unless
                // Escape ends the drag.
                send(QEvent::MouseButtonRelease, moves.back());
            }
        });
    }

    CWnd m_window;
    QWidget* m_widget = nullptr;
};

TEST_F(RectTrackerDrag, AResizeEndsWithTheButtonAndEscapeKeepsTheRectangle)
{
    const CRect rect(50, 40, 150, 100);
    CRectTracker tracker(&rect, CRectTracker::resizeOutside);
    // From the handle at (152, 102) to (180, 120) is 28 and 18 pixels, which takes the corner from
    // (150, 100) to (178, 118). The stop at (160, 110) adds nothing, as the distance counts from
    // the start.
    WhenTracking({{160, 110}, {180, 120}}, false);
    EXPECT_TRUE(tracker.Track(&m_window, CPoint(152, 102)));
    EXPECT_EQ(tracker.m_rect, CRect(50, 40, 178, 118));
    EXPECT_EQ(GetCapture(), nullptr);

    // Pressed in the middle, this drag would move the rectangle, but Escape drops it and the first
    // drag's result stays.
    WhenTracking({{300, 300}}, true);
    EXPECT_FALSE(tracker.Track(&m_window, CPoint(100, 70)));
    EXPECT_EQ(tracker.m_rect, CRect(50, 40, 178, 118));
}

TEST_F(RectTrackerDrag, ARubberBandAnswersTheDraggedRectangle)
{
    CRectTracker tracker;
    // The band spans press and release. Dragged up and to the left, it still comes out with its
    // left and top the smaller values.
    WhenTracking({{100, 100}, {40, 30}}, false);
    EXPECT_TRUE(tracker.TrackRubberBand(&m_window, CPoint(80, 90)));
    EXPECT_EQ(tracker.m_rect, CRect(40, 30, 80, 90));
}

TEST_F(RectTrackerDrag, ADragTheTestNeverLetsGoIsEndedWithAFailureNamingTheWindowAndTheTest)
{
    ::testing::TestPartResultArray failures;
    {
        // The expected failure is collected in `failures` instead of failing this test. The inner
        // block removes the reporter before the checks below, so that their own failures count as
        // usual.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EndDragAfter(&m_window, 300);
        CRectTracker tracker;
        tracker.TrackRubberBand(&m_window, CPoint(80, 90));
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("a drag in the window \"Tracker\" still held the mouse 300 ms"), std::string::npos)
        << message;
    EXPECT_NE(
        message.find("RectTrackerDrag.ADragTheTestNeverLetsGoIsEndedWithAFailureNamingTheWindowAndTheTest"),
        std::string::npos)
        << message;
}

} // namespace
