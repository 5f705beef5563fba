/*
 * Checks the table of system colours and the stock brushes and pens made from it.
 * RefreshSystemColours fills the table from the palette and the version level, which the whole
 * process shares, so the fixture refreshes before each test and puts everything back after it. A
 * test that changes the palette or the level does so first, then refreshes, then looks at the
 * table or asks for a brush.
 */
#include "ui/drawing/SystemColours.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SysColors.h"
#include "text/WindowsVersion.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

COLORREF BrushColour(CBrush* brush)
{
    LOGBRUSH logBrush{};
    brush->GetLogBrush(&logBrush);
    return logBrush.lbColor;
}

// Restores the palette and the colour table after a test that changes the colour scheme.
class StockColours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_palette = QApplication::palette();
        RefreshSystemColours();
    }
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        // Must come before the refresh, which reads the level; at 7 the table runs up to number 30
        // again.
        WindowsVersionLevel = 7;
        RefreshSystemColours();
    }

    QPalette m_palette;
};

TEST_F(StockColours, TableHoldsTheSystemColours)
{
    EXPECT_EQ(SystemColours.m_nHighest, COLOR_MENUBAR);
    for (int i = 0; i <= COLOR_MENUBAR; ++i)
        EXPECT_EQ(SystemColours[i], GetSysColor(i)) << i;
}

TEST_F(StockColours, OneBrushPerColourUntilTheColoursChange)
{
    CBrush* brush = GetStockColourBrush(COLOR_BTNFACE);
    ASSERT_NE(brush, nullptr);
    // The handle is kept because only it can show later whether the first GDI object still exists.
    const HGDIOBJ handle = brush->GetSafeHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(BrushColour(brush), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetStockColourBrush(COLOR_BTNFACE), brush);
    EXPECT_EQ(brush->GetSafeHandle(), handle);

    QPalette changed = m_palette;
    changed.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(changed);
    RefreshSystemColours();

    // The old brush is gone; the next request makes one in the new colour.
    EXPECT_EQ(GetObjectType(handle), 0u);
    CBrush* again = GetStockColourBrush(COLOR_BTNFACE);
    ASSERT_NE(again->GetSafeHandle(), nullptr);
    EXPECT_EQ(BrushColour(again), RGB(10, 20, 30));
}

TEST_F(StockColours, PensAreSolidAndOnePixelWide)
{
    CPen* pen = GetStockColourPen(COLOR_BTNSHADOW);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(GetStockColourPen(COLOR_BTNSHADOW), pen);
    LOGPEN logPen{};
    pen->GetLogPen(&logPen);
    EXPECT_EQ(logPen.lopnStyle, UINT(PS_SOLID));
    EXPECT_EQ(logPen.lopnWidth.x, 1);
    EXPECT_EQ(logPen.lopnColor, GetSysColor(COLOR_BTNSHADOW));
    // 31 is one past COLOR_MENUBAR, the last number at level 7, and -1 is one below the first.
    EXPECT_EQ(GetStockColourPen(31), nullptr);
    EXPECT_EQ(GetStockColourBrush(-1), nullptr);
}

TEST_F(StockColours, OlderVersionLevelsReadFewerColours)
{
    EXPECT_EQ(HighestSystemColourNumber(7), 30);
    EXPECT_EQ(HighestSystemColourNumber(6), 28);
    EXPECT_EQ(HighestSystemColourNumber(5), 24);
    EXPECT_EQ(HighestSystemColourNumber(0), 24);

    WindowsVersionLevel = 6;
    RefreshSystemColours();
    EXPECT_EQ(SystemColours.m_nHighest, 28);
    EXPECT_EQ(SystemColours[28], GetSysColor(28));
    // Numbers 29 and 30 were filled at level 7 by SetUp, so the refresh has to clear what lies
    // above 28.
    EXPECT_EQ(SystemColours[COLOR_MENUHILIGHT], 0u);
    EXPECT_EQ(SystemColours[COLOR_MENUBAR], 0u);
}

} // namespace
