/*
 * Compares the Win32-style queries for colours, brushes, metrics and parameters with what Qt
 * reports during the run. Most expected values are therefore read from the palette, style or
 * primary screen, and fixed numbers stand only where the answer must not depend on them. The work
 * area can also be set by a test; that state lies outside the test body and is replaced before the
 * test ends.
 */
#include "DrawFixture.h"

#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/SystemParameters.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

TEST(SysColors, ClassicColoursStandWhereThePaletteHasNone)
{
    const struct
    {
        int index;
        COLORREF classic;
    } cases[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},   {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_WINDOW, RGB(255, 255, 255)},    {COLOR_INFOBK, RGB(255, 255, 225)},
        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)}, {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetClassicSysColor(c.index), c.classic) << c.index;
    // Captions have no palette role: they keep the classic colours.
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
    // Index 25 is the gap between COLOR_INFOBK (24) and COLOR_HOTLIGHT (26). An unknown index
    // gives 0, which is also the value of black.
    EXPECT_EQ(GetSysColor(25), 0u);
    EXPECT_EQ(GetSysColor(-1), 0u);
    const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    // Built from the parts because a COLORREF keeps red in its lowest byte, while a QRgb keeps
    // blue there.
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(BYTE(base.red()), BYTE(base.green()), BYTE(base.blue())));
}

TEST(SysColors, SysColorBrushesAreSharedAndNeverDeleted)
{
    const HBRUSH brush = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), brush);
    // Deleting the shared brush reports success but must leave it usable: GetObject below still
    // reads it through the same handle.
    EXPECT_TRUE(DeleteObject(brush));
    LOGBRUSH logBrush{};
    EXPECT_EQ(GetObject(brush, sizeof(logBrush), &logBrush), int(sizeof(logBrush)));
    EXPECT_EQ(logBrush.lbColor, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSysColorBrush(99), nullptr);
}

TEST(SystemMetrics, ComeFromTheScreenAndTheStyle)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (const int index : {SM_CYCAPTION, SM_CYMENU, SM_CXICON, SM_CXSMICON, SM_CXEDGE, SM_CXBORDER})
        EXPECT_GT(GetSystemMetrics(index), 0) << index;
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
}

TEST(SystemParameters, WorkAreaIsTheScreensAvailableAreaUnlessATestSetsOne)
{
    CRect area;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last pixel inside, CRect's right the first one outside: left 0 and
    // width 800 give 799, hence the + 1.
    EXPECT_EQ(area, CRect(available.left(), available.top(), available.right() + 1, available.bottom() + 1));

    EXPECT_EQ(GetWorkArea(), area);

    SetWorkAreaForTests(CRect(0, 30, 1200, 900));
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area, CRect(0, 30, 1200, 900));
    EXPECT_EQ(GetWorkArea(), area);
    SetWorkAreaForTests(CRect());

    EXPECT_FALSE(SystemParametersInfo(0x0001, 0, &area, 0));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));

    // Starts as TRUE so that a call which succeeds without writing its answer fails the check.
    BOOL flatMenus = TRUE;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETFLATMENU, 0, &flatMenus, 0));
    EXPECT_FALSE(flatMenus);
}
