#pragma once
// A white memory bitmap with a DC on it, and pixel helpers, for the drawing tests.

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <gtest/gtest.h>

#include <string>

// "left,top,right,bottom", for comparing rectangles with readable failures.
inline std::string Str(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

class DrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight));
        m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    }

    // One character a pixel: '#' black, '.' white, 'o' anything else.
    std::string Row(int y, int x0, int x1) const
    {
        std::string row;
        for (int x = x0; x <= x1; ++x) {
            const COLORREF c = m_dc.GetPixel(x, y);
            row += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? '.' : 'o';
        }
        return row;
    }
    std::string Column(int x, int y0, int y1) const
    {
        std::string column;
        for (int y = y0; y <= y1; ++y) {
            const COLORREF c = m_dc.GetPixel(x, y);
            column += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? '.' : 'o';
        }
        return column;
    }
    // The bounds of the pixels that are not white (right and bottom outside); empty when all are white.
    CRect InkBounds() const
    {
        const QImage& image = m_bitmap.GetQImage();
        CRect ink;
        bool any = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
                if (!any) ink.SetRect(x, y, x + 1, y + 1), any = true;
                ink.UnionRect(ink, CRect(x, y, x + 1, y + 1));
            }
        }
        return ink;
    }

    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;
    CDC m_dc;
    CBitmap m_bitmap;
};
