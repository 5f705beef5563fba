// The edit with a live preview: what makes it redraw the preview and what it passes on.

#include "ui/controls/gui/MyEditEx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stand-in for the preview box: notes what it was asked to show.
class CNotedPreview : public ITextPreview
{
public:
    // Lets a test pretend that the preview window has gone while the object itself still exists.
    BOOL IsPreviewWindow() override { return m_bAlive; }
    BOOL SetPreview(LPCTSTR lpszText, int nPixelsPerInchX, int, double dScale, COLORREF colour, double dSize,
                    int nFlags) override
    {
        // One entry for each redraw, so the size of the list serves as the redraw count; the other
        // members keep just the latest values.
        m_shown.emplace_back(lpszText);
        m_nPixelsPerInch = nPixelsPerInchX;
        m_dScale = dScale;
        m_colour = colour;
        m_dSize = dSize;
        m_nFlags = nFlags;
        return TRUE;
    }
    BOOL m_bAlive = TRUE;
    std::vector<std::string> m_shown;
    int m_nPixelsPerInch = 0;
    double m_dScale = 0;
    COLORREF m_colour = 0;
    double m_dSize = 0;
    int m_nFlags = 0;
};

TEST(MyEditEx, RedrawsThePreviewOnlyWhenWhatItShowsChanged)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorEditExTest", "", WS_OVERLAPPED, CRect(0, 0, 200, 60), nullptr, 0));
    CMyEditEx edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 150, 25), &parent, 7));
    CNotedPreview preview;
    edit.m_pPreview = &preview;

    edit.SetWindowText("  Satin  ");
    ASSERT_EQ(1u, preview.m_shown.size());
    EXPECT_EQ("Satin", preview.m_shown[0]);
    EXPECT_GT(preview.m_nPixelsPerInch, 0);
    EXPECT_EQ(1.0, preview.m_dScale);
    EXPECT_EQ(CMyEditEx::kAutoColour, preview.m_colour);

    // Trimmed, this is "Satin" again, so the changed window text causes no redraw.
    edit.SetWindowText("Satin ");
    // A size of 0.004 is too small a difference to redraw for, while 0.006 below is enough.
    edit.m_dSize = 0.004;
    edit.m_nFlags = 0;
    edit.UpdatePreview(FALSE);
    EXPECT_EQ(1u, preview.m_shown.size());

    edit.m_dSize = 0.006;
    edit.UpdatePreview(FALSE);
    EXPECT_EQ(2u, preview.m_shown.size());
    edit.m_nFlags = 2;
    edit.UpdatePreview(FALSE);
    EXPECT_EQ(3u, preview.m_shown.size());
    // Going from 0 to 2 redrew, but 2 to 5 does not: what counts is whether the flags are zero,
    // not their value.
    edit.m_nFlags = 5; // non-zero as before
    edit.UpdatePreview(FALSE);
    EXPECT_EQ(3u, preview.m_shown.size());
    // TRUE redraws even though nothing has changed since the last time.
    edit.UpdatePreview(TRUE);
    EXPECT_EQ(4u, preview.m_shown.size());

    // With the preview gone, even a new text must not reach SetPreview.
    preview.m_bAlive = FALSE;
    edit.SetWindowText("Rex");
    EXPECT_EQ(4u, preview.m_shown.size());
    parent.DestroyWindow();
}

} // namespace
