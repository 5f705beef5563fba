// Control anchors: edges that move with the dialog's size change, scale with its size or follow a
// reference control, and a layout that does not run inside itself.

#include "ui/dialogs/ControlAnchors.h"

#include "platform/gui/Static.h"

#include <gtest/gtest.h>

namespace {

// Places three statics in a 200 by 100 popup, resizes the popup and checks where the anchors put
// them. The initial size is recorded once the controls exist, and Relayout measures the change
// against it. Nothing lays out by itself here: each test adds anchors, moves the window and then
// calls Relayout.
class ControlAnchorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_dialog.CreateEx(0, "PellidorAnchorsTest", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_controls[i].Create("", WS_CHILD | WS_VISIBLE,
                                             CRect(50, 10 + 20 * i, 150, 20 + 20 * i), &m_dialog,
                                             UINT(101 + i)));
        m_anchors.RecordInitialSize();
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CRect RectOf(int id)
    {
        CRect rect;
        m_dialog.GetDlgItem(id)->GetWindowRect(&rect);
        m_dialog.ScreenToClient(&rect);
        return rect;
    }

    CWnd m_dialog;
    CStatic m_controls[3];
    CControlAnchors m_anchors{&m_dialog};
};

TEST_F(ControlAnchorsTest, EdgesMoveOrScaleWithTheWidth)
{
    // A control that does not exist is refused and does not switch the layout on.
    EXPECT_FALSE(m_anchors.Add(999, ANCHOR_MOVE_LEFT));
    EXPECT_FALSE(m_anchors.m_bEnabled);
    ASSERT_TRUE(m_anchors.Add(101, ANCHOR_MOVE_LEFT | ANCHOR_MOVE_RIGHT));
    ASSERT_TRUE(m_anchors.Add(102, ANCHOR_MOVE_RIGHT));
    ASSERT_TRUE(m_anchors.Add(103, ANCHOR_SCALE_LEFT | ANCHOR_SCALE_RIGHT));
    // The width grows from 200 to 300: moving edges shift by 100, scaling edges go by 1.5, so 50
    // becomes 75 and 150 becomes 225.
    m_dialog.MoveWindow(0, 0, 300, 100);
    m_anchors.Relayout();
    EXPECT_EQ(CRect(150, 10, 250, 20), RectOf(101));
    EXPECT_EQ(CRect(50, 30, 250, 40), RectOf(102));
    EXPECT_EQ(CRect(75, 50, 225, 60), RectOf(103));
}

TEST_F(ControlAnchorsTest, EdgesFollowTheirReferenceUnlessItIsMissing)
{
    ASSERT_TRUE(m_anchors.Add(101, ANCHOR_MOVE_RIGHT));
    // The right edge follows 101's right edge; the left edge's reference does not exist.
    ASSERT_TRUE(m_anchors.Add(102, ANCHOR_FOLLOW_LEFT | ANCHOR_FOLLOW_RIGHT, 999, 0, 101));
    // The missing reference is stored as 0, so the left edge stays at 50, while the right one
    // follows 101 from 150 to 190.
    EXPECT_EQ(0u, m_anchors.m_anchors[1]->m_nRefIds[0]);
    m_dialog.MoveWindow(0, 0, 240, 100);
    m_anchors.Relayout();
    EXPECT_EQ(CRect(50, 30, 190, 40), RectOf(102));
}

TEST_F(ControlAnchorsTest, ReentrantLayoutDoesNothing)
{
    ASSERT_TRUE(m_anchors.Add(101, ANCHOR_MOVE_LEFT | ANCHOR_MOVE_RIGHT));
    m_dialog.MoveWindow(0, 0, 300, 100);
    // Stands for a layout already in progress. The skipped call does not use up the size change:
    // the next one still applies all 100.
    m_anchors.m_nBusy = 1;
    m_anchors.Relayout();
    EXPECT_EQ(CRect(50, 10, 150, 20), RectOf(101));
    m_anchors.m_nBusy = 0;
    m_anchors.Relayout();
    EXPECT_EQ(CRect(150, 10, 250, 20), RectOf(101));
}

} // namespace
