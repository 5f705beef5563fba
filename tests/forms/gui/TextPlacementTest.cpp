#include "forms/gui/TextPlacement.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <gtest/gtest.h>

namespace {

class TextPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(nullptr, 200, 100));
        m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
        m_dc.SetTextColor(RGB(0, 0, 0));
        m_dc.SetBkMode(TRANSPARENT);
    }

    // The box around every dark pixel.
    CRect Inked() const
    {
        CRect box(1000, 1000, -1, -1);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (GetRValue(m_dc.GetPixel(x, y)) < 128) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }

    CDC m_dc;
    CBitmap m_bitmap;
};

TEST_F(TextPlacementTest, CentredTextLiesInTheMiddleOfTheRectangle)
{
    DrawTextInRect(&m_dc, CRect(0, 0, 200, 100), "Centre", DT_SINGLELINE);
    const CRect ink = Inked();
    ASSERT_LT(ink.left, ink.right);
    EXPECT_NEAR((ink.left + ink.right) / 2, 100, 4);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, 6);
}

TEST_F(TextPlacementTest, CornerPlacesAndWideTextsStayInsideTheRectangle)
{
    DrawTextPlaced(&m_dc, CRect(100, 50, 200, 100), "x", 7, DT_SINGLELINE);
    CRect ink = Inked();
    EXPECT_GT(ink.left, 180);
    EXPECT_GT(ink.top, 70);

    m_dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    DrawTextPlaced(&m_dc, CRect(20, 20, 60, 40), "A text far wider than its box", 0, DT_SINGLELINE);
    ink = Inked();
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 60);
}

} // namespace
