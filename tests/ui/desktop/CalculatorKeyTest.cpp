/*
 * Drives a calculator key through its two setters and its drawing, and judges the result from its
 * fields and from the pixels on a memory canvas. The drawing tests share one key at (10, 10, 50,
 * 40), whose frame is four pixels thick, so the content of a released key is (14, 14, 46, 36).
 * Expected colours come from the SystemColours table, which SetUp refreshes before a key is drawn.
 */
#include "ui/desktop/CalculatorKey.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/SysColors.h"
#include "tests/platform/gui/DrawFixture.h"
#include "ui/drawing/SystemColours.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(CalculatorKey, KeyTextsAreLowerCased)
{
    CCalculatorKeyStyle style;
    style.Set(0, kRed, nullptr, nullptr);
    CCalculatorKey key;
    EXPECT_EQ(key.m_nSpan, 1);
    EXPECT_EQ(key.SetWithChar(style, 7, "CE", 'E', 2, TRUE), 1);
    EXPECT_EQ(key.m_strCaption, "CE");
    EXPECT_EQ(key.m_strKeyText, "e");
    EXPECT_EQ(key.m_nId, 7);
    EXPECT_EQ(key.m_nSpan, 2);
    EXPECT_EQ(key.m_style.m_crText, kRed);
    EXPECT_TRUE(key.m_dwFlags & CCalculatorKey::flagNewRow);

    // Set the key again while it is pressed: the pressed flag has to survive, while the new-row
    // flag left by the first call has to go because the last argument is now FALSE. Without a
    // character of its own, the key takes its text from the caption, "MR" becoming "mr".
    key.m_dwFlags |= CCalculatorKey::flagPressed;
    EXPECT_EQ(key.SetWithCaption(CCalculatorKeyStyle(), 8, "MR", 1, FALSE), 1);
    EXPECT_EQ(key.m_strKeyText, "mr");
    EXPECT_EQ(key.m_dwFlags, DWORD(CCalculatorKey::flagPressed));
}

class CalculatorKeyDrawing : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        RefreshSystemColours();
        m_key.m_rect = CRect(10, 10, 50, 40);
    }

    // The pixels inside the key's frame that are not the button face.
    CRect InkInside() const
    {
        // Scanning starts four pixels in, past the frame's rings, so x runs from 14 to 45 and y
        // from 14 to 35. Whatever differs from the face counts as ink, caption and bitmap alike,
        // and a key without content gives an empty rectangle.
        const COLORREF face = SystemColours[COLOR_BTNFACE];
        CRect ink;
        bool any = false;
        for (int y = m_key.m_rect.top + 4; y < m_key.m_rect.bottom - 4; ++y) {
            for (int x = m_key.m_rect.left + 4; x < m_key.m_rect.right - 4; ++x) {
                if (m_dc.GetPixel(x, y) == face) continue;
                const CRect pixel(x, y, x + 1, y + 1);
                if (any)
                    ink.UnionRect(ink, pixel);
                else
                    ink = pixel;
                any = true;
            }
        }
        return ink;
    }

    CCalculatorKey m_key;
};

TEST_F(CalculatorKeyDrawing, RaisedAndSunkenEdges)
{
    const struct
    {
        bool pressed;
        int third; // the colour of the third ring's top-left
    } cases[] = {{false, COLOR_BTNHIGHLIGHT}, {true, COLOR_BTNSHADOW}};
    for (const auto& c : cases) {
        // The same key is drawn twice on the same canvas, so the pressed drawing must cover the
        // released one completely. The samples are taken at y 20, away from the corners where the
        // rings meet.
        m_key.m_dwFlags = c.pressed ? DWORD(CCalculatorKey::flagPressed) : 0;
        m_key.Draw(&m_dc);
        EXPECT_EQ(m_dc.GetPixel(10, 20), SystemColours[COLOR_BTNSHADOW]) << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(49, 20), SystemColours[COLOR_BTNHIGHLIGHT]) << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(11, 20), SystemColours[COLOR_WINDOWFRAME]) << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(48, 20), SystemColours[COLOR_WINDOWFRAME]) << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(12, 20), SystemColours[c.third]) << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(47, 20), SystemColours[COLOR_BTNSHADOW]) << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(13, 20), SystemColours[c.pressed ? COLOR_BTNFACE : COLOR_3DLIGHT])
            << c.pressed;
        EXPECT_EQ(m_dc.GetPixel(30, 25), SystemColours[COLOR_BTNFACE]) << c.pressed;
    }
}

TEST_F(CalculatorKeyDrawing, PressedCaptionMovesDownAndRight)
{
    CCalculatorKeyStyle style;
    style.Set(0, kRed, nullptr, nullptr);
    m_key.SetWithCaption(style, 1, "8", 1, FALSE);
    m_key.Draw(&m_dc);
    const CRect released = InkInside();
    // An empty caption box would make the comparison of the two positions meaningless.
    ASSERT_FALSE(released.IsRectEmpty());

    m_key.m_dwFlags |= CCalculatorKey::flagPressed;
    m_key.Draw(&m_dc);
    // The content loses two pixels at the left and top only, so the centred caption moves by one.
    CRect expected(released);
    expected.OffsetRect(1, 1);
    EXPECT_EQ(InkInside(), expected);
}

TEST_F(CalculatorKeyDrawing, BitmapIsCentredAloneAndBesideACaptionCutAtTheEdges)
{
    CBitmap small, large;
    ASSERT_TRUE(small.CreateCompatibleBitmap(nullptr, 8, 6));
    ASSERT_TRUE(large.CreateCompatibleBitmap(nullptr, 60, 60));
    for (CBitmap* bitmap : {&small, &large}) {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* previous = memory.SelectObject(bitmap);
        // The fill is cut to the bitmap's own size, so 60 by 60 serves the 8 by 6 one too. The
        // bitmap is then deselected, since GDI lets a bitmap be selected into one device context
        // at a time.
        memory.FillSolidRect(0, 0, 60, 60, kRed);
        memory.SelectObject(previous);
    }
    CCalculatorKeyStyle style;

    // Content (14, 14, 46, 36) when released.
    style.Set(0, kRed, nullptr, &small);
    m_key.SetWithCaption(style, 1, "", 1, FALSE);
    m_key.Draw(&m_dc);
    // The content is 32 by 22, so the 8 by 6 bitmap starts at 14 + (32 - 8) / 2 = 26 and 14 + (22
    // - 6) / 2 = 22.
    EXPECT_EQ(InkInside(), CRect(26, 22, 34, 28));

    // Beside a caption: 5 pixels from the content's left edge; the caption is centred in the rest.
    m_key.SetWithCaption(style, 1, "+", 1, FALSE);
    m_key.Draw(&m_dc);
    // The bitmap now covers x 19 to 26 and y 22 to 27; the pixels just left of it and above it
    // must still be face.
    EXPECT_EQ(m_dc.GetPixel(19, 22), kRed);
    EXPECT_EQ(m_dc.GetPixel(26, 27), kRed);
    const COLORREF face = SystemColours[COLOR_BTNFACE];
    EXPECT_EQ(m_dc.GetPixel(18, 22), face);
    EXPECT_EQ(m_dc.GetPixel(19, 21), face);
    CRect caption(InkInside());
    // Starts past the bitmap's right edge at 27, so that its red is not taken for caption ink.
    caption.left = 28;
    bool captionInk = false;
    for (int y = caption.top; y < caption.bottom; ++y)
        for (int x = caption.left; x < caption.right; ++x)
            captionInk = captionInk || m_dc.GetPixel(x, y) != face;
    EXPECT_TRUE(captionInk);

    style.Set(0, kRed, nullptr, &large);
    m_key.SetWithCaption(style, 1, "", 1, FALSE);
    m_key.Draw(&m_dc);
    // Larger than the key: cut at the content's edges, the frame left as it is.
    EXPECT_EQ(InkInside(), CRect(14, 14, 46, 36));
    // InkInside does not look at the frame, so the first pixels beyond the content are checked
    // here.
    EXPECT_NE(m_dc.GetPixel(46, 20), kRed);
    EXPECT_NE(m_dc.GetPixel(20, 36), kRed);
}

} // namespace
