// The document form view's zoom: the printer's page in screen pixels at each choice.

#include "forms/designer/gui/ZoomGeometry.h"
#include "platform/gui/ReferencePrinter.h"

#include <gtest/gtest.h>

namespace {

// The reference printer's A4 sheet: 600 dpi, 4961 by 7016, 100 pixels unprintable on every side.
SPrinterPageGeometry ReferenceA4(int pages)
{
    const CDeviceCaps caps = ReferencePrinterCaps(EReferencePaper::A4);
    SPrinterPageGeometry page;
    page.resolution = CSize(caps.m_nLogPixelsX, caps.m_nLogPixelsY);
    page.paper = CSize(caps.m_nPhysicalWidth, caps.m_nPhysicalHeight);
    page.formArea = CSize(caps.m_nHorzRes, caps.m_nVertRes);
    page.margins = CRect(caps.m_nPhysicalOffsetX, caps.m_nPhysicalOffsetY,
                         caps.m_nPhysicalWidth - caps.m_nPhysicalOffsetX - caps.m_nHorzRes,
                         caps.m_nPhysicalHeight - caps.m_nPhysicalOffsetY - caps.m_nVertRes);
    page.pageCount = pages;
    return page;
}

SScreenClient Screen(int width, int height)
{
    return SScreenClient{CSize(96, 96), CSize(width, height), CSize(16, 16)};
}

TEST(ZoomGeometry, FixedZoomsScaleFromThePrintersInchesToTheScreens)
{
    EXPECT_DOUBLE_EQ(GetZoomFactor(0), 10.0);
    EXPECT_DOUBLE_EQ(GetZoomFactor(8), 1.0);
    EXPECT_DOUBLE_EQ(GetZoomFactor(15), 0.1);
    EXPECT_DOUBLE_EQ(GetZoomFactor(kZoomPageWidth), 0.0);

    // 100% at 96 pixels per inch of a 600 dpi printer: every value times 0.16, rounded.
    const SScreenPageGeometry at100 = ComputeScreenGeometry(ReferenceA4(1), 8, Screen(400, 300), TRUE);
    ASSERT_TRUE(at100.valid);
    EXPECT_EQ(at100.margins, CRect(16, 16, 16, 16));
    EXPECT_EQ(at100.formArea, CSize(762, 1091)); // 761.76 and 1090.56
    EXPECT_EQ(at100.paper, CSize(794, 1123));
    EXPECT_EQ(at100.gap, CSize(24, 24)); // a quarter of an inch
    EXPECT_EQ(at100.cell, CSize(842, 1171));

    // Without gaps the pages touch.
    const SScreenPageGeometry touching = ComputeScreenGeometry(ReferenceA4(2), 12, Screen(400, 300), FALSE);
    EXPECT_EQ(touching.gap, CSize(0, 0));
    EXPECT_EQ(touching.cell, touching.paper);
}

TEST(ZoomGeometry, FitsTakeTheScrollBarsTheyNeedIntoAccount)
{
    // "All Pages": three sheets and six gaps fill the height, with no bar needed.
    const SScreenPageGeometry all =
        ComputeScreenGeometry(ReferenceA4(3), kZoomAllPages, Screen(800, 1200), TRUE);
    ASSERT_TRUE(all.valid);
    EXPECT_LE(3 * all.paper.cy + 6 * all.gap.cy, 1200);
    EXPECT_GE(3 * all.paper.cy + 6 * all.gap.cy, 1200 - 6);
    EXPECT_LT(all.cell.cx, 800);

    // "Page Width" of a sheet taller than the window: the vertical bar it needs is taken off the width.
    const SScreenPageGeometry width =
        ComputeScreenGeometry(ReferenceA4(1), kZoomPageWidth, Screen(500, 300), TRUE);
    ASSERT_TRUE(width.valid);
    EXPECT_LE(width.cell.cx, 500 - 16);
    EXPECT_GE(width.cell.cx, 500 - 16 - 3);
    // An index outside the choices is "Page Width".
    EXPECT_EQ(ComputeScreenGeometry(ReferenceA4(1), 42, Screen(500, 300), TRUE).cell, width.cell);

    // "Whole Page" fits the sheet both ways, the rounded margins included.
    const SScreenPageGeometry whole =
        ComputeScreenGeometry(ReferenceA4(1), kZoomWholePage, Screen(500, 300), TRUE);
    EXPECT_NEAR(whole.cell.cy, 300, 3);
    EXPECT_LE(whole.cell.cy, 300);
    EXPECT_LE(whole.cell.cx, 500);
    // Whatever the window's size, a fit needs no scroll bar where it fits.
    for (int cx = 300; cx < 1400; cx += 37)
        for (const int zoom : {kZoomPageWidth, kZoomWholePage, kZoomAllPages}) {
            const SScreenPageGeometry fitted =
                ComputeScreenGeometry(ReferenceA4(4), zoom, Screen(cx, 3000), TRUE);
            ASSERT_TRUE(fitted.valid) << cx << " " << zoom;
            EXPECT_LE(fitted.cell.cx, cx) << cx << " " << zoom;
            if (zoom == kZoomAllPages) EXPECT_LE(fitted.cell.cy * 4, 3000) << cx;
        }

    // A window too small for the gaps and a bar shows no page.
    EXPECT_FALSE(ComputeScreenGeometry(ReferenceA4(1), kZoomPageWidth, Screen(60, 300), TRUE).valid);
    EXPECT_FALSE(ComputeScreenGeometry(ReferenceA4(1), 8, Screen(300, 40), TRUE).valid);
}

} // namespace
