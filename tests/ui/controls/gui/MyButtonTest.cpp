// The owner-drawn button: its face, glyphs, images and caption as drawn into a memory bitmap, the
// layout engine's placing, and its popup and partner protocols.

#include "ui/controls/gui/MyButton.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Static.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/PopupMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// A button that notes the popup results it hears.
class CNotingButton : public CMyButton
{
public:
    // Results and cancellations in the order they arrived.
    std::vector<std::string> m_heard;
    // Does not call the base class. The button is enabled again all the same, so that step does
    // not depend on what an override does.
    void OnPopupResult(WPARAM wParam, LPARAM lParam) override
    {
        m_heard.push_back("result " + std::to_string(wParam) + " " + std::to_string(lParam));
    }
    void OnPopupCancelled(WPARAM, LPARAM) override { m_heard.push_back("cancelled"); }
};

// Holds a parent window, a button in it and a memory bitmap. The tests call the button's DrawItem
// on the bitmap and read pixels back, so nothing depends on the window being painted.
class MyButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Expected colours are taken from the SystemColours table, so it is brought up to date
        // before anything is drawn or compared.
        RefreshSystemColours();
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorMyButtonTest", "", WS_OVERLAPPED, CRect(0, 0, 300, 200),
                                      nullptr, 0));
        ASSERT_TRUE(
            m_button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(40, 30, 60, 50), &m_parent, 9));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(nullptr, 80, 30));
        // The bitmap stays selected for the whole test; Row and Shows read its pixels through the
        // same device context.
        m_dc.SelectObject(&m_bitmap);
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        // Both image lists are global. They are emptied here so that the images one test makes do
        // not show up in the next.
        g_buttonImages.DeleteImageList();
        g_buttonImagesDisabled.DeleteImageList();
    }

    // The rectangle drawn is independent of the button's real size of 20 by 20. Whether the button
    // is disabled is not passed in: the tests set that on the window with EnableWindow and give
    // state only the focus and pressed flags.
    void Draw(UINT state, CRect rect = CRect(0, 0, 20, 20))
    {
        // Clears the whole bitmap first, so that no pixel from an earlier Draw can satisfy a
        // check.
        m_dc.FillSolidRect(0, 0, 80, 30, RGB(255, 255, 255));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = 9;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = m_button.m_hWnd;
        item.hDC = m_dc.GetSafeHdc();
        item.rcItem = rect;
        m_button.DrawItem(&item);
    }
    // One character a pixel of row y: '#' in the colour, '.' anything else.
    std::string Row(int y, int x0, int x1, COLORREF colour) const
    {
        // Both ends are included: columns 0 to 19 give 20 characters.
        std::string row;
        for (int x = x0; x <= x1; ++x)
            row += m_dc.GetPixel(x, y) == colour ? '#' : '.';
        return row;
    }
    // Looks for the exact colour anywhere in the area, whose right and bottom edges are excluded.
    // Tests pass a smaller area to keep the button's edge out of the search.
    bool Shows(COLORREF colour, const CRect& area = CRect(0, 0, 80, 30)) const
    {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (m_dc.GetPixel(x, y) == colour) return true;
            }
        }
        return false;
    }
    // A strip of 32 images, each filled with a colour of its own.
    static void MakeImages()
    {
        QImage strip(BUTTON_IMAGE_WIDTH * 32, BUTTON_IMAGE_HEIGHT, QImage::Format_RGB32);
        strip.fill(qRgb(255, 0, 255));
        // Image i has a 10 by 10 square of red value i * 4, starting 2 pixels in from its left and
        // top: image 4 is RGB(16, 0, 0) and image 31 is RGB(124, 0, 0). Finding a colour thus
        // tells which image was drawn.
        for (int i = 0; i < 32; ++i) {
            for (int y = 2; y < 12; ++y) {
                for (int x = 2; x < 12; ++x)
                    strip.setPixel(i * BUTTON_IMAGE_WIDTH + x, y, qRgb(i * 4, 0, 0));
            }
        }
        ASSERT_TRUE(CreateButtonImages(strip));
    }

    CWnd m_parent;
    CNotingButton m_button;
    CDC m_dc;
    CBitmap m_bitmap;
};

} // namespace

TEST_F(MyButtonTest, DownArrowInTwentyPixelsHasSixShrinkingLines)
{
    m_button.m_nGlyph = CMyButton::GlyphDownArrow;
    Draw(0);
    const COLORREF ink = SystemColours[COLOR_BTNTEXT];
    EXPECT_EQ(Row(4, 0, 19, ink), "....................");
    // The lines are 11, 9, 7, 5, 3 and 1 pixels long, each losing one pixel at either end, so the
    // tip is at column 8.
    EXPECT_EQ(Row(5, 0, 19, ink), "...###########......");
    EXPECT_EQ(Row(6, 0, 19, ink), "....#########.......");
    EXPECT_EQ(Row(7, 0, 19, ink), ".....#######........");
    EXPECT_EQ(Row(8, 0, 19, ink), "......#####.........");
    EXPECT_EQ(Row(9, 0, 19, ink), ".......###..........");
    EXPECT_EQ(Row(10, 0, 19, ink), "........#...........");
    EXPECT_EQ(Row(11, 0, 19, ink), "....................");

    // Pressed, everything moves one pixel right and down.
    Draw(ODS_SELECTED);
    // Row 6 now shows what row 5 showed, one column further right, and the tip has moved from (8,
    // 10) to (9, 11).
    EXPECT_EQ(Row(6, 0, 19, ink), "....###########.....");
    EXPECT_EQ(Row(11, 0, 19, ink), ".........#..........");
}

TEST_F(MyButtonTest, DisabledGlyphIsGreyAndFocusIsNotShown)
{
    m_button.m_nGlyph = CMyButton::GlyphDownArrow;
    m_button.EnableWindow(FALSE);
    Draw(ODS_FOCUS);
    EXPECT_EQ(Row(5, 0, 19, SystemColours[COLOR_GRAYTEXT]), "...###########......");
    // A copy is needed because the next Draw paints into the same bitmap.
    const QImage focused = m_bitmap.GetQImage().copy();
    Draw(0);
    // Equal in every pixel: asking for the focus made no difference while the button was disabled.
    EXPECT_EQ(focused, m_bitmap.GetQImage());

    m_button.EnableWindow(TRUE);
    Draw(ODS_FOCUS);
    EXPECT_NE(focused, m_bitmap.GetQImage());
}

TEST_F(MyButtonTest, EveryGlyphDrawsInsideTheContent)
{
    // Counts through the glyph numbers, so they must stay without gaps, with GlyphDownArrow first
    // and GlyphCross last. A glyph added outside that range is not tested.
    for (int glyph = CMyButton::GlyphDownArrow; glyph <= CMyButton::GlyphCross; ++glyph) {
        SCOPED_TRACE(glyph);
        m_button.m_nGlyph = glyph;
        Draw(0);
        // Two pixels are left out on each side, so the glyph itself has to show the text colour
        // and not the button's edge.
        EXPECT_TRUE(Shows(SystemColours[COLOR_BTNTEXT], CRect(2, 2, 18, 18)));
    }
}

TEST_F(MyButtonTest, ImageWordPicksTheImageAndDisabledUsesItsLook)
{
    MakeImages();
    // The image number is in the high byte of the word: 7936 is 31 * 256, so image 31 is expected,
    // for both of the states given here.
    m_button.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, 7936, 7936);
    Draw(0, CRect(0, 0, 40, 24));
    EXPECT_TRUE(Shows(RGB(31 * 4, 0, 0)));
    // The colour of the neighbouring image, which would show if the index were off by one.
    EXPECT_FALSE(Shows(RGB(30 * 4, 0, 0)));

    m_button.EnableWindow(FALSE);
    Draw(0, CRect(0, 0, 40, 24));
    EXPECT_FALSE(Shows(RGB(31 * 4, 0, 0)));
    // The area is kept inside the button because its edge may contain the shadow colour as well.
    EXPECT_TRUE(Shows(SystemColours[COLOR_BTNSHADOW], CRect(4, 4, 36, 20)));

    m_button.EnableWindow(TRUE);
    // A word of -1 stands for no image. Image 0 is plain black, so the search below has to stay
    // clear of the edge.
    m_button.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, -1, -1);
    Draw(0, CRect(0, 0, 40, 24));
    for (int i = 0; i < 32; ++i)
        EXPECT_FALSE(Shows(RGB(i * 4, 0, 0), CRect(4, 4, 36, 20))) << i;
}

TEST_F(MyButtonTest, DisabledCaptionIsEmbossed)
{
    m_button.SetWindowText("WWW");
    Draw(0, CRect(0, 0, 80, 30));
    EXPECT_TRUE(Shows(SystemColours[COLOR_BTNTEXT], CRect(3, 3, 77, 27)));
    m_button.EnableWindow(FALSE);
    Draw(0, CRect(0, 0, 80, 30));
    // The normal text colour must be gone altogether, not just covered in part by the highlight.
    EXPECT_FALSE(Shows(SystemColours[COLOR_BTNTEXT], CRect(3, 3, 77, 27)));
    EXPECT_TRUE(Shows(SystemColours[COLOR_BTNHIGHLIGHT], CRect(3, 3, 77, 27)));
}

TEST_F(MyButtonTest, DefaultFrameIsBlackAroundTheFace)
{
    Draw(0);
    EXPECT_NE(m_dc.GetPixel(0, 0), RGB(0, 0, 0));
    // The call returns the setting from before: FALSE here, then TRUE when the frame is taken away
    // again.
    EXPECT_FALSE(m_button.SetDefaultFrame(TRUE));
    Draw(0);
    EXPECT_EQ(m_dc.GetPixel(0, 0), RGB(0, 0, 0));
    // The middle of the right side, to show that the frame runs around the button and is not just
    // in its corner.
    EXPECT_EQ(m_dc.GetPixel(19, 10), RGB(0, 0, 0));
    EXPECT_TRUE(m_button.SetDefaultFrame(FALSE));
}

TEST(ImageTextLayout, PlaceRectInRectPositions)
{
    // 10 by 6 in (0, 0, 40, 20) with margins 2 and 1.
    const std::vector<std::tuple<int, std::string>> cases = {
        {PlaceCentre, "16,7,26,13"}, {PlaceTop, "16,1,26,7"},           {PlaceBottom, "16,13,26,19"},
        {PlaceRight, "28,7,38,13"},  {PlaceLeft, "2,7,12,13"},          {PlaceTopRight, "28,1,38,7"},
        {PlaceTopLeft, "2,1,12,7"},  {PlaceBottomRight, "28,13,38,19"}, {PlaceBottomLeft, "2,13,12,19"},
    };
    for (const auto& [position, expected] : cases) {
        // The size comes first, then the area, then the horizontal and vertical margins. At the
        // right, 40 - 2 - 10 gives 28; at the bottom, 20 - 1 - 6 gives 13. Centred, the rectangle
        // starts at column 16 and not 15, so the margin shifts the middle a little.
        const CRect r = PlaceRectInRect(10, 6, 0, 0, 40, 20, 2, 1, position);
        EXPECT_EQ(std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                      std::to_string(r.bottom),
                  expected)
            << position;
    }
    // Too large: cut to what is available, never negative.
    EXPECT_EQ(PlaceRectInRect(50, 30, 0, 0, 40, 20, 2, 1, PlaceCentre).Width(), 38);
    EXPECT_EQ(PlaceRectInRect(50, 30, 0, 0, 1, 1, 2, 1, PlaceCentre).Width(), 0);
    // The side is the shorter one, 10, and half of the 20 pixels left over goes to each side.
    EXPECT_EQ(CentredSquare(CRect(0, 0, 30, 10)), CRect(10, 0, 20, 10));
    // Words count in steps of 256: 1024 / 256 is 4 and 7936 / 256 is 31. The -1 for no image is
    // passed through and not divided.
    EXPECT_EQ(ImageIndexOfWord(1024), 4);
    EXPECT_EQ(ImageIndexOfWord(7936), 31);
    EXPECT_EQ(ImageIndexOfWord(-1), -1);
}

TEST_F(MyButtonTest, ImageAtTheRightIsCentredTogetherWithTheCaption)
{
    MakeImages();
    m_button.SetWindowText("W");
    m_button.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, 1024, 1024);
    m_button.SetImageSide(PlaceRight);
    Draw(0, CRect(0, 0, 80, 30));
    // Measured in the same device context that was drawn into, because the width depends on the
    // font.
    const CSize text = m_dc.GetTextExtent("W", 1);
    // The content (2 to 78) gives the image 16 pixels at its right; the text area's slack beyond the
    // caption and its margin of 8 is split, and the image moves left by half of it, up to the caption.
    const int imageLeft = 62 - (60 - (text.cx + 8)) / 2;
    // The coloured square starts 2 pixels inside the image. For a caption 12 pixels wide,
    // imageLeft is 62 - (60 - 20) / 2 = 42, so the colour begins at column 44 and column 43 must
    // not have it yet.
    EXPECT_EQ(m_dc.GetPixel(imageLeft + 2, 10), RGB(4 * 4, 0, 0));
    EXPECT_NE(m_dc.GetPixel(imageLeft + 1, 10), RGB(4 * 4, 0, 0));
}

TEST_F(MyButtonTest, PopupAnchorFollowsTheGlyph)
{
    CRect window;
    m_button.GetWindowRect(&window);
    // Without an arrow to the right the popup hangs below the button, from its lower left corner.
    EXPECT_EQ(m_button.GetPopupAnchor(), CPoint(window.left, window.bottom));
    m_button.m_nGlyph = CMyButton::GlyphRightArrow;
    // With a right arrow it opens beside the button, and both anchors are the same point.
    EXPECT_EQ(m_button.GetPopupAnchor(), CPoint(window.right, window.top));
    EXPECT_EQ(m_button.GetPopupAnchorTop(), CPoint(window.right, window.top));
    m_button.m_nGlyph = CMyButton::GlyphDownArrow;
    EXPECT_EQ(m_button.GetPopupAnchorTop(), CPoint(window.left, window.top));
}

TEST_F(MyButtonTest, PopupResultAndCancelReEnableTheButton)
{
    // Disabled by hand, as a button would be while its popup is open. SendMessage returns after
    // the message has been handled, so the result can be checked at once.
    m_button.EnableWindow(FALSE);
    EXPECT_EQ(m_button.SendMessage(WM_POPUPRESULT, 5, 6), 0);
    EXPECT_TRUE(m_button.IsWindowEnabled());
    m_button.EnableWindow(FALSE);
    m_button.SendMessage(WM_POPUPCANCEL);
    EXPECT_TRUE(m_button.IsWindowEnabled());
    EXPECT_EQ(m_button.m_heard, (std::vector<std::string>{"result 5 6", "cancelled"}));
}

TEST_F(MyButtonTest, EnableWithPartnersTakesTheEditAndItsLabel)
{
    // A panel of its own, so that the partners are looked for among these four controls and
    // m_button is not one of them.
    CWnd panel;
    ASSERT_TRUE(panel.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 50));
    CStatic label, unrelated;
    CEdit edit;
    CMyButton button;
    // The order of creation is the order of the controls in the panel: the edit comes right before
    // the button and its label right before the edit. The first control comes before all three and
    // must be left alone.
    ASSERT_TRUE(unrelated.Create("x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &panel, 1));
    ASSERT_TRUE(label.Create("Date", WS_CHILD | WS_VISIBLE, CRect(0, 20, 30, 30), &panel, 2));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(40, 20, 90, 30), &panel, 3));
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(90, 20, 100, 30), &panel, 4));
    button.EnableWithPartners(FALSE);
    EXPECT_FALSE(button.IsWindowEnabled());
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_FALSE(label.IsWindowEnabled());
    EXPECT_TRUE(unrelated.IsWindowEnabled());
    button.EnableWithPartners(TRUE);
    EXPECT_TRUE(edit.IsWindowEnabled());
    EXPECT_TRUE(label.IsWindowEnabled());

    // A button that follows no edit enables only itself.
    unrelated.EnableWindow(TRUE);
    // m_button was created before the panel and has no edit in front of it.
    m_button.EnableWithPartners(FALSE);
    EXPECT_FALSE(m_button.IsWindowEnabled());
    EXPECT_TRUE(panel.IsWindowEnabled());
}

TEST_F(MyButtonTest, CornerMarkerShowsOverTheCaptionBackground)
{
    m_button.SetWindowText("Go");
    m_button.m_bCornerMarker = TRUE;
    m_button.m_crCornerMarker = RGB(200, 0, 0);
    Draw(0, CRect(0, 0, 40, 24));
    // A triangle from (3, 3): lines leave out their end, so the rows are 7 down to 1 pixels long.
    EXPECT_EQ(Row(3, 2, 11, RGB(200, 0, 0)), ".#######..");
    EXPECT_EQ(Row(9, 2, 11, RGB(200, 0, 0)), ".#........");
    EXPECT_EQ(Row(10, 2, 11, RGB(200, 0, 0)), "..........");
}

TEST_F(MyButtonTest, FlatButtonShowsAnEdgeOnlyWhenRaisedOrPressed)
{
    m_button.m_bHotTrack = TRUE;
    Draw(0);
    // At rest a flat button has the face colour right into its corners. (0, 0) and (19, 19) stand
    // for the light and the dark side of the edge.
    EXPECT_EQ(m_dc.GetPixel(0, 0), SystemColours[COLOR_BTNFACE]);
    EXPECT_EQ(m_dc.GetPixel(19, 19), SystemColours[COLOR_BTNFACE]);
    m_button.m_bRaised = TRUE;
    Draw(0);
    EXPECT_EQ(m_dc.GetPixel(0, 0), SystemColours[COLOR_BTNHIGHLIGHT]);
    EXPECT_EQ(m_dc.GetPixel(19, 19), SystemColours[COLOR_BTNSHADOW]);
    // m_bRaised is still set here: the pressed state goes before it and swaps the two edge
    // colours.
    Draw(ODS_SELECTED);
    EXPECT_EQ(m_dc.GetPixel(0, 0), SystemColours[COLOR_BTNSHADOW]);
    EXPECT_EQ(m_dc.GetPixel(19, 19), SystemColours[COLOR_BTNHIGHLIGHT]);

    // A press ends the raised look: the timer step finds the mouse down and lowers the edge.
    m_button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(m_button.m_bMouseDown);
    // The timer message is sent directly, so the test need not wait for a real timer. It must come
    // while the button is still held down.
    m_button.SendMessage(WM_TIMER, 1);
    EXPECT_FALSE(m_button.m_bRaised);
    m_button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(m_button.m_bMouseDown);
}
