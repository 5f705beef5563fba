/*
 * Tests a splitter window by laying out real panes and dragging its bars with mouse events. Most
 * tests let the fixture build a parent, the splitter and its panes, then set ideal and minimum
 * sizes, and only then place the splitter, which lays the panes out. The results are read back as
 * column widths, row heights and pane rectangles in the splitter's client coordinates. A subclass
 * records the drawing calls, and the last test uses a frame window, whose active view decides the
 * active pane. Tests that build several splitters in a loop must empty the fixture between rounds.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/DC.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/SplitterWnd.h"
#include "platform/gui/SysColors.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Rectangles are compared as text, so that a failed check prints readable coordinates.
std::string Str(const CRect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// A splitter of rows by columns, 400 by 300 pixels, in a window of the program's own, with a plain
// window as each pane.
class SplitterWnd : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Tests that loop have already destroyed the parent themselves, so the handle may be null
        // here.
        if (m_parent.m_hWnd) m_parent.DestroyWindow();
    }

    // Creates the parent, the splitter and then the panes row by row, so pane (row, col) is
    // m_panes[row * cols + col]. The splitter finds a pane by its id, which therefore has to come
    // from IdFromRowCol. A failed ASSERT leaves this helper but not the test that called it.
    void Make(CSplitterWnd& splitter, int rows, int cols)
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorTestWindow", "Parent", WS_POPUP | WS_VISIBLE,
                                      CRect(0, 0, 420, 320), nullptr, 0));
        ASSERT_TRUE(splitter.CreateStatic(&m_parent, rows, cols));
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                m_panes.push_back(std::make_unique<CWnd>());
                ASSERT_TRUE(m_panes.back()->Create("PellidorTestPane", "", WS_CHILD | WS_VISIBLE, CRect(),
                                                   &splitter, UINT(CSplitterWnd::IdFromRowCol(row, col))));
            }
        }
    }

    // Places the splitter in its parent, which lays it out.
    static void Place(CSplitterWnd& splitter) { splitter.MoveWindow(10, 10, 400, 300); }

    // The pane's rectangle in the splitter's client coordinates.
    static CRect PaneRect(CSplitterWnd& splitter, int row, int col)
    {
        CRect rect;
        // GetWindowRect answers in screen coordinates, hence the conversion after it. The pane
        // must exist, as the pointer is used unchecked.
        splitter.GetPane(row, col)->GetWindowRect(rect);
        splitter.ScreenToClient(rect);
        return rect;
    }

    // The current width as the last layout left it; the minimum that comes with it is dropped.
    static int Width(const CSplitterWnd& splitter, int col)
    {
        int cur = 0;
        int min = 0;
        splitter.GetColumnInfo(col, cur, min);
        return cur;
    }

    static int Height(const CSplitterWnd& splitter, int row)
    {
        int cur = 0;
        int min = 0;
        splitter.GetRowInfo(row, cur, min);
        return cur;
    }

    // The user presses the left button at `from`, drags to `to` on the way and lets go there (points in
    // the splitter's client coordinates). The events come through the window system, so the widget
    // under the pointer gets the press and keeps the mouse until the release, wherever it goes.
    static void Drag(CSplitterWnd& splitter, QPoint from, QPoint to)
    {
        QWidget* widget = splitter.GetQWidget();
        // The events go to the top-level window, so the splitter's points are first mapped into
        // that window. The native handle exists only once the window has been created for the
        // screen, which is why the parent is made visible.
        QWindow* window = widget->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        const auto at = [&](QPoint p) { return widget->mapTo(widget->window(), p); };
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(from));
        // A stop half way makes the drag pass through a point that must not influence the result.
        QTest::mouseMove(window, at((from + to) / 2));
        QTest::mouseMove(window, at(to));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(to));
    }

    CWnd m_parent;
    std::vector<std::unique_ptr<CWnd>> m_panes;
};

TEST_F(SplitterWnd, CreateStaticTakesOneToSixteenRowsAndColumnsOnce)
{
    ASSERT_TRUE(
        m_parent.CreateEx(0, "PellidorTestWindow", "Parent", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    struct Case
    {
        int rows;
        int cols;
        bool made;
    };
    // Sixteen is the limit in both directions because a pane's id has room for 16 columns in a row
    // and 16 rows.
    for (const Case& c : {Case{1, 2, true}, Case{16, 16, true}, Case{0, 2, false}, Case{1, 0, false},
                          Case{17, 1, false}, Case{1, 17, false}}) {
        CSplitterWnd splitter;
        EXPECT_EQ(splitter.CreateStatic(&m_parent, c.rows, c.cols) != FALSE, c.made)
            << c.rows << "x" << c.cols;
        // A refused grid leaves both counts at 0.
        EXPECT_EQ(splitter.GetRowCount(), c.made ? c.rows : 0);
        EXPECT_EQ(splitter.GetColumnCount(), c.made ? c.cols : 0);
        if (c.made) {
            EXPECT_EQ(splitter.GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
            EXPECT_EQ(splitter.GetParent(), &m_parent);
            // A splitter that already has its window refuses a second grid, even a valid one.
            EXPECT_FALSE(splitter.CreateStatic(&m_parent, 1, 1));
        }
    }
    CSplitterWnd orphan;
    EXPECT_FALSE(orphan.CreateStatic(nullptr, 1, 2));
}

TEST_F(SplitterWnd, PanesAreTheChildrenWithTheIdsOfTheirRowAndColumn)
{
    // The id is 0xE900 + row * 16 + column, so (2, 15) gives 0xE900 + 0x2F = 0xE92F.
    EXPECT_EQ(CSplitterWnd::IdFromRowCol(0, 0), 0xE900);
    EXPECT_EQ(CSplitterWnd::IdFromRowCol(0, 1), 0xE901);
    EXPECT_EQ(CSplitterWnd::IdFromRowCol(1, 0), 0xE910);
    EXPECT_EQ(CSplitterWnd::IdFromRowCol(2, 15), 0xE92F);

    CSplitterWnd splitter;
    Make(splitter, 2, 2);
    EXPECT_EQ(splitter.GetPane(0, 0), m_panes[0].get());
    EXPECT_EQ(splitter.GetPane(1, 0), m_panes[2].get());
    EXPECT_EQ(splitter.GetPane(1, 1), m_panes[3].get());
    // A row or column outside the grid answers null.
    EXPECT_EQ(splitter.GetPane(2, 0), nullptr);
    EXPECT_EQ(splitter.GetPane(0, -1), nullptr);

    int row = -1;
    int col = -1;
    EXPECT_TRUE(splitter.IsChildPane(m_panes[2].get(), &row, &col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
    // A child of the splitter is not a pane unless its id lies in the grid.
    CWnd other;
    ASSERT_TRUE(other.Create("PellidorTestPane", "", WS_CHILD, CRect(), &splitter, 100));
    EXPECT_FALSE(splitter.IsChildPane(&other));
    EXPECT_FALSE(splitter.IsChildPane(&splitter));
    EXPECT_FALSE(splitter.IsChildPane(nullptr));
}

TEST_F(SplitterWnd, ColumnsGetTheirIdealWidthAsFarAsThereIsRoomAndTheLastTheRest)
{
    // 400 pixels: a border of 2 at either edge and a gap of 7 between the panes leave 389.
    struct Case
    {
        int ideal;
        int first;
        int second;
    };
    // The first column gets its ideal width up to the 389 available: 100 leaves 289 for the
    // second, while 1000 is cut to 389 and leaves nothing. The ideal width of the last column
    // plays no part.
    for (const Case& c : {Case{100, 100, 289}, Case{0, 0, 389}, Case{389, 389, 0}, Case{1000, 389, 0}}) {
        CSplitterWnd splitter;
        Make(splitter, 1, 2);
        splitter.SetColumnInfo(0, c.ideal, 0);
        Place(splitter);
        EXPECT_EQ(Width(splitter, 0), c.first) << c.ideal;
        EXPECT_EQ(Width(splitter, 1), c.second) << c.ideal;
        // The one row has no gap, so just the two borders come off: 300 - 4 = 296.
        EXPECT_EQ(Height(splitter, 0), 296);
        EXPECT_EQ(Str(PaneRect(splitter, 0, 0)), Str(CRect(2, 2, 2 + c.first, 298)));
        EXPECT_EQ(Str(PaneRect(splitter, 0, 1)), Str(CRect(2 + c.first + 7, 2, 398, 298)));
        // The next round calls Make again, which creates the same parent and appends to the same
        // list; panes left over would put the indices out of step.
        m_panes.clear();
        m_parent.DestroyWindow();
    }
}

TEST_F(SplitterWnd, InfoOutsideTheGridIsZeroAndSettingItChangesNothing)
{
    CSplitterWnd splitter;
    Make(splitter, 1, 2);
    splitter.SetColumnInfo(0, 100, 30);
    // With two columns the valid indices are 0 and 1, so this call and the next must be ignored
    // without disturbing column 0.
    splitter.SetColumnInfo(2, 50, 50);
    splitter.SetRowInfo(-1, 50, 50);
    Place(splitter);
    // Starting from -1 shows that both values are written, also when the index is outside the
    // grid.
    int cur = -1;
    int min = -1;
    splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 100);
    EXPECT_EQ(min, 30);
    splitter.GetColumnInfo(2, cur, min);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(min, 0);
    splitter.GetRowInfo(1, cur, min);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(min, 0);
}

TEST_F(SplitterWnd, DroppingTheBarSizesTheColumnWithinTheMinimumsOfBothSides)
{
    // The first column is 100 wide; its bar covers x = 102 to 108.
    struct Case
    {
        int pressX;
        int dx;
        int min0;
        int min1;
        int expected;
    };
    // The new width is 100 plus the distance dragged, held between the first column's minimum and
    // 389 less the second's. Dragging by 250 with a second minimum of 100 asks for 350 and gets
    // 389 - 100 = 289; dragging by -50 with a first minimum of 80 asks for 50 and gets 80. Presses
    // at 101 and 109 just miss the bar and change nothing.
    for (const Case& c : {Case{105, 150, 0, 0, 250}, Case{102, -40, 0, 0, 60}, Case{108, -150, 0, 0, 0},
                          Case{105, -50, 80, 0, 80}, Case{105, 250, 0, 100, 289}, Case{105, 300, 0, 0, 389},
                          Case{101, 150, 0, 0, 100}, Case{109, 150, 0, 0, 100}}) {
        CSplitterWnd splitter;
        Make(splitter, 1, 2);
        splitter.SetColumnInfo(0, 100, c.min0);
        splitter.SetColumnInfo(1, 0, c.min1);
        Place(splitter);
        // The pointer also goes down by 10 pixels, which a column bar must ignore; the height
        // check below depends on it.
        Drag(splitter, QPoint(c.pressX, 150), QPoint(c.pressX + c.dx, 160));
        EXPECT_EQ(Width(splitter, 0), c.expected) << c.pressX << " " << c.dx;
        EXPECT_EQ(Str(PaneRect(splitter, 0, 0)), Str(CRect(2, 2, 2 + c.expected, 298)));
        EXPECT_EQ(PaneRect(splitter, 0, 1).left, 2 + c.expected + 7);
        EXPECT_EQ(Height(splitter, 0), 296);
        m_panes.clear();
        m_parent.DestroyWindow();
    }
}

TEST_F(SplitterWnd, TheBarMovesOnlyWhenTheButtonIsReleased)
{
    CSplitterWnd splitter;
    Make(splitter, 1, 2);
    splitter.SetColumnInfo(0, 100, 0);
    Place(splitter);
    QWidget* widget = splitter.GetQWidget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(104, 100));
    QTest::mouseMove(widget, QPoint(184, 100));

    // While dragging, a line shows where the bar would go; the panes stay.
    const QList<QRubberBand*> lines = widget->findChildren<QRubberBand*>();
    // The test has to stop here if there is no line, as the next checks read the first element.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0]->isVisible());
    // The line is as wide as the gap and as high as the whole splitter. The pointer has moved 80
    // pixels from 104 to 184, so the line stands at 102 + 80 = 182.
    EXPECT_EQ(lines[0]->geometry(), QRect(182, 0, 7, 300));
    EXPECT_EQ(Width(splitter, 0), 100);
    EXPECT_EQ(PaneRect(splitter, 0, 0).right, 102);

    // The release point counts, not the last move: 194 - 104 = 90 makes the column 190 wide.
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(194, 100));
    EXPECT_EQ(Width(splitter, 0), 190);
    EXPECT_TRUE(widget->findChildren<QRubberBand*>().isEmpty());
}

TEST_F(SplitterWnd, ADragWhoseReleaseWentElsewhereEndsWithoutAChange)
{
    CSplitterWnd splitter;
    Make(splitter, 1, 2);
    splitter.SetColumnInfo(0, 100, 0);
    Place(splitter);
    QWidget* widget = splitter.GetQWidget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(104, 100));
    QTest::mouseMove(widget, QPoint(184, 100));
    // The event is built by hand to say that no button is held. For the splitter this means the
    // release was missed, so it gives up the drag, and the later release finds nothing to finish.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), widget->mapToGlobal(QPointF(200, 100)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    EXPECT_TRUE(widget->findChildren<QRubberBand*>().isEmpty());
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(250, 100));
    EXPECT_EQ(Width(splitter, 0), 100);
}

TEST_F(SplitterWnd, DraggingAMiddleBarLeavesTheLaterColumnsInPlace)
{
    CSplitterWnd splitter;
    Make(splitter, 1, 3);
    splitter.SetColumnInfo(0, 100, 0);
    splitter.SetColumnInfo(1, 100, 0);
    Place(splitter);
    // Two columns of 100, two gaps and the border put the third pane at 2 + 100 + 7 + 100 + 7 =
    // 216.
    EXPECT_EQ(PaneRect(splitter, 0, 2).left, 216);
    // Moving a bar trades width between its two neighbours alone: the first column gains 30 and
    // the second loses 30.
    Drag(splitter, QPoint(105, 50), QPoint(135, 50));
    EXPECT_EQ(Width(splitter, 0), 130);
    EXPECT_EQ(Width(splitter, 1), 70);
    EXPECT_EQ(Str(PaneRect(splitter, 0, 2)), "216,2,398,298");
    // The second bar still starts at 2 + 130 + 7 + 70 = 209, so 212 lies on it. The third column
    // gives up the 20 pixels, from 182 to 162.
    Drag(splitter, QPoint(212, 50), QPoint(232, 50));
    EXPECT_EQ(Width(splitter, 0), 130);
    EXPECT_EQ(Width(splitter, 1), 90);
    EXPECT_EQ(Width(splitter, 2), 162);
}

TEST_F(SplitterWnd, RowBarsAndTheirCrossingWithColumnBarsAreDraggedToo)
{
    CSplitterWnd splitter;
    Make(splitter, 2, 2);
    splitter.SetColumnInfo(0, 100, 0);
    splitter.SetRowInfo(0, 80, 0);
    Place(splitter);
    EXPECT_EQ(Str(PaneRect(splitter, 1, 1)), "109,89,398,298");

    Drag(splitter, QPoint(300, 85), QPoint(300, 125)); // the bar below the first row
    EXPECT_EQ(Height(splitter, 0), 120);
    EXPECT_EQ(Width(splitter, 0), 100);

    // With a first row of 120 the row bar covers y = 122 to 128, so (105, 125) lies on both bars.
    // One drag then changes both directions: 100 + 40 = 140 wide and 120 - 20 = 100 high.
    Drag(splitter, QPoint(105, 125), QPoint(145, 105)); // where the two bars cross
    EXPECT_EQ(Width(splitter, 0), 140);
    EXPECT_EQ(Height(splitter, 0), 100);
    EXPECT_EQ(Str(PaneRect(splitter, 0, 0)), "2,2,142,102");
    EXPECT_EQ(Str(PaneRect(splitter, 1, 1)), "149,109,398,298");
}

// Records what the splitter draws, and paints the crossing red after the splitter's own drawing.
class CRecordingSplitter : public CSplitterWnd
{
public:
    void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override
    {
        // The base class has to draw first, or it would cover the red.
        CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
        m_parts.push_back(std::to_string(int(nType)) + ":" + Str(rect));
        if (nType == splitIntersection) pDC->FillSolidRect(&rect, RGB(255, 0, 0));
    }
    // One entry for each call, as the type and the rectangle, in drawing order. It grows with
    // every paint, so a test clears it before the paint it wants to see.
    std::vector<std::string> m_parts;
};

TEST_F(SplitterWnd, EveryBorderBarAndCrossingIsDrawnThroughOnDrawSplitter)
{
    CRecordingSplitter splitter;
    Make(splitter, 2, 2);
    splitter.SetColumnInfo(0, 100, 0);
    splitter.SetRowInfo(0, 80, 0);
    Place(splitter);
    splitter.m_parts.clear();
    // Grabbing the widget makes it paint, which fills the list.
    const QImage image = splitter.GetQWidget()->grab().toImage();

    const std::string border = std::to_string(int(CSplitterWnd::splitBorder)) + ":";
    const std::string bar = std::to_string(int(CSplitterWnd::splitBar)) + ":";
    const std::string crossing = std::to_string(int(CSplitterWnd::splitIntersection)) + ":";
    // The gap of 7 is made of the two neighbouring panes' borders of 2 and a bar of 3: the first
    // pane ends at 102, its border at 104, the bar at 107. The crossing comes last, so the bars
    // cannot paint over it.
    EXPECT_EQ(splitter.m_parts, (std::vector<std::string>{border + "0,0,104,84", border + "107,0,400,84",
                                                          border + "0,87,104,300", border + "107,87,400,300",
                                                          bar + "104,0,107,300", bar + "0,84,400,87",
                                                          crossing + "104,84,107,87"}));
    EXPECT_EQ(image.pixel(105, 85) & 0xFFFFFF, 0xFF0000u);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    // A COLORREF has red in its lowest byte and a QRgb has it in the third, so the parts are put
    // together anew.
    EXPECT_EQ(image.pixel(105, 40) & 0xFFFFFF,
              (QRgb(GetRValue(face)) << 16) | (GetGValue(face) << 8) | GetBValue(face));
}

TEST_F(SplitterWnd, TheActivePaneIsTheFramesActiveView)
{
    CSplitterWnd splitter;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Frame"));
    ASSERT_TRUE(splitter.CreateStatic(frame, 1, 2));
    CWnd left;
    CWnd right;
    // The ids are those of the cells (0, 0) and (0, 1), which is what makes these windows panes.
    ASSERT_TRUE(left.Create("PellidorTestPane", "", WS_CHILD, CRect(), &splitter, 0xE900));
    ASSERT_TRUE(right.Create("PellidorTestPane", "", WS_CHILD, CRect(), &splitter, 0xE901));

    EXPECT_EQ(splitter.GetActivePane(), nullptr);
    frame->SetActiveView(&right);
    int row = -1;
    int col = -1;
    EXPECT_EQ(splitter.GetActivePane(&row, &col), &right);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 1);
    // The splitter passes the choice on to the frame, so both answers below must agree.
    splitter.SetActivePane(0, 0);
    EXPECT_EQ(frame->GetActiveView(), &left);
    EXPECT_EQ(splitter.GetActivePane(), &left);
    // The frame does have an active view now, but as it is no pane the splitter answers null.
    frame->SetActiveView(frame); // not a pane
    EXPECT_EQ(splitter.GetActivePane(), nullptr);
    frame->DestroyWindow();
}

} // namespace
