/*
 * Checks the helpers that measure a window's scroll bars and client area and those that enable or
 * hide controls by id. Real child windows are made under the fixture's parent, and what the
 * helpers return is compared with system metrics, window rectangles and styles. The id lists end
 * at a 0.
 */
#include "ui/drawing/WindowUtilities.h"

#include "platform/gui/Edit.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/Wnd.h"

#include <gtest/gtest.h>

namespace {

class WindowUtilities : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorTestWindow", "Parent", WS_OVERLAPPEDWINDOW,
                                      CRect(0, 0, 400, 300), nullptr, 0));
    }

    CWnd m_parent;
};

TEST_F(WindowUtilities, ScrollBarSizesAreOneLessInABorderedWindow)
{
    const CSize metrics(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    CWnd plain, bordered;
    ASSERT_TRUE(plain.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 100, 80), &m_parent, 1));
    ASSERT_TRUE(bordered.Create(nullptr, nullptr, WS_CHILD | WS_BORDER, CRect(0, 0, 100, 80), &m_parent, 2));
    EXPECT_EQ(GetScrollBarSizes(&plain), metrics);
    // The border takes one pixel off each measure: metrics of 17 x 17 would give 16 x 16.
    EXPECT_EQ(GetScrollBarSizes(&bordered), CSize(metrics.cx - 1, metrics.cy - 1));
}

TEST_F(WindowUtilities, TrueClientSizeAddsTheWindowsOwnScrollBars)
{
    const struct
    {
        DWORD style;
        bool vertical, horizontal;
    } cases[] = {
        {0, false, false},
        {WS_VSCROLL, true, false},
        {WS_HSCROLL | WS_BORDER, false, true},
        {WS_VSCROLL | WS_HSCROLL | WS_BORDER, true, true},
    };
    for (const auto& c : cases) {
        CWnd wnd;
        ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_CHILD | c.style, CRect(0, 0, 100, 80), &m_parent, 1));
        CRect client, window;
        wnd.GetClientRect(&client);
        wnd.GetWindowRect(&window);
        const CSize bars = GetScrollBarSizes(&wnd);
        // GetClientRect leaves the bars out, so a vertical bar is added to the width and a
        // horizontal one to the height.
        const CSize expected(client.Width() + (c.vertical ? bars.cx : 0),
                             client.Height() + (c.horizontal ? bars.cy : 0));
        EXPECT_EQ(GetTrueClientSize(&wnd), expected) << c.style;
        // The bars count as client area here, so they must not appear in the non-client size as
        // well.
        EXPECT_EQ(GetNonClientSize(&wnd), window.Size() - expected) << c.style;
    }
}

TEST_F(WindowUtilities, EnableAndHideListedControlsSkippingMissingOnes)
{
    CEdit first, second, other;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &m_parent, 11));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 50, 50), &m_parent, 12));
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 60, 50, 80), &m_parent, 13));

    // A list that opens with the terminating 0 names no control, so nothing changes.
    EnableControls(&m_parent, FALSE, {0});
    EXPECT_TRUE(first.IsWindowEnabled());

    // No control has the id 99; it is passed over and 12 after it is still reached.
    EnableControls(&m_parent, FALSE, {11, 99, 12, 0, 13});
    EXPECT_FALSE(first.IsWindowEnabled());
    EXPECT_FALSE(second.IsWindowEnabled());
    EXPECT_TRUE(other.IsWindowEnabled()); // after the terminating 0

    EnableControls(&m_parent, TRUE, {12, 0});
    EXPECT_TRUE(second.IsWindowEnabled());
    EXPECT_FALSE(first.IsWindowEnabled());

    HideControls(&m_parent, {13, 98, 11, 0});
    // The style bit is read because the parent itself was created without WS_VISIBLE, so
    // IsWindowVisible would be false for each control, hidden or not.
    EXPECT_FALSE(first.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(second.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(other.GetStyle() & WS_VISIBLE);
}

} // namespace
