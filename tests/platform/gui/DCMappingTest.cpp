/*
 * Checks how a device context turns logical into device coordinates in the various mapping modes,
 * and that filling and clipping go through the same conversion. The fixture joins a memory DC with
 * a 600 dpi printer DC and a bitmap, so results can be compared as numbers and read back as
 * pixels. A mapping mode is chosen before extents are set, because only the scalable modes accept
 * them.
 */
#include "DrawFixture.h"

#include "platform/gui/ReferencePrinter.h"

namespace {

// A memory DC that answers as the 600 dpi reference printer, on a 300 x 300 bitmap.
class DCMapping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dc.CreateCompatibleDC(&m_printer);
        m_bitmap.CreateBitmap(300, 300, 1, 32, nullptr);
        m_dc.SelectObject(&m_bitmap);
    }
    CPoint ToDevice(int x, int y) const
    {
        CPoint point(x, y);
        m_dc.LPtoDP(&point);
        return point;
    }

    // Declared before m_dc, so the printer outlives the memory DC made from it.
    CReferencePrinterDC m_printer{EReferencePaper::A4};
    CDC m_dc;
    CBitmap m_bitmap;
};

} // namespace

TEST_F(DCMapping, FixedModesScaleByTheResolutionAndPutYUpwards)
{
    ASSERT_EQ(m_dc.GetDeviceCaps(LOGPIXELSX), 600);
    const struct
    {
        int mode;
        int unitsPerInch;
    } cases[] = {
        {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    for (const auto& c : cases) {
        m_dc.SetMapMode(c.mode);
        // One inch right and one inch down, so y is negative: in MM_TWIPS 1440 * 600 / 1440 = 600.
        EXPECT_EQ(ToDevice(c.unitsPerInch, -c.unitsPerInch), CPoint(600, 600)) << c.mode;
        EXPECT_EQ(ToDevice(-c.unitsPerInch / 2, c.unitsPerInch / 2), CPoint(-300, -300)) << c.mode;
    }
    m_dc.SetMapMode(MM_LOMETRIC);
    EXPECT_EQ(ToDevice(100, -100), CPoint(236, 236)); // 10 mm at 600 dpi is 236.2 pixels
    // 236 * 254 / 600 is 99.9, which rounds back to 100.
    CPoint back(236, 236);
    m_dc.DPtoLP(&back);
    EXPECT_EQ(back, CPoint(100, -100));
    // A size has no direction, so its height stays positive although y points upwards in this
    // mode.
    CSize size(100, 100);
    m_dc.LPtoDP(&size);
    EXPECT_EQ(size, CSize(236, 236));

    m_dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(ToDevice(5, 7), CPoint(5, 7));
}

TEST_F(DCMapping, OriginsShiftBeforeAndAfterScaling)
{
    m_dc.SetMapMode(MM_LOMETRIC);
    m_dc.SetViewportOrg(100, 200);
    EXPECT_EQ(ToDevice(0, 0), CPoint(100, 200));
    m_dc.SetWindowOrg(254, 0);
    // The window origin is subtracted before scaling and the viewport origin added after it: x is
    // (254 - 254) + 100 = 100, y is 600 + 200 = 800.
    EXPECT_EQ(ToDevice(254, -254), CPoint(100, 800));
    // The return value is the origin before the move; the next check sees the new one.
    EXPECT_EQ(m_dc.OffsetViewportOrg(10, 10), CPoint(100, 200));
    EXPECT_EQ(ToDevice(254, 0), CPoint(110, 210));
}

TEST_F(DCMapping, ScalableModesTakeTheExtentsGiven)
{
    m_dc.SetMapMode(MM_ANISOTROPIC);
    m_dc.SetWindowExt(100, 100);
    m_dc.SetViewportExt(200, 50);
    // Each axis scales by viewport over window extent: 10 * 200 / 100 = 20 and 10 * 50 / 100 = 5.
    EXPECT_EQ(ToDevice(10, 10), CPoint(20, 5));

    // Isotropic units stay square: the viewport extent shrinks on the axis that would stretch more.
    m_dc.SetMapMode(MM_ISOTROPIC);
    m_dc.SetWindowExt(100, 100);
    // The window extent is set first, since the adjustment is made against it. 200 is cut to 50 to
    // match the other axis, and the minus sign of y survives.
    m_dc.SetViewportExt(200, -50);
    EXPECT_EQ(m_dc.GetViewportExt(), CSize(50, -50));
    EXPECT_EQ(ToDevice(10, 10), CPoint(5, -5));

    // The other modes keep their extents.
    m_dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(m_dc.SetWindowExt(10, 10), CSize(1, 1));
    EXPECT_EQ(m_dc.GetWindowExt(), CSize(1, 1));
    m_dc.SetMapMode(MM_ANISOTROPIC);
    EXPECT_EQ(m_dc.SetViewportExt(0, 5), CSize(1, 1)); // a zero extent is refused
}

TEST_F(DCMapping, DrawingAndClippingFollowTheMapping)
{
    m_dc.FillSolidRect(0, 0, 300, 300, RGB(255, 255, 255));
    m_dc.SetMapMode(MM_LOMETRIC);
    m_dc.FillSolidRect(0, 0, 100, -100, RGB(0, 0, 0));
    m_dc.SetMapMode(MM_TEXT);
    // 100 units are 236 pixels, so the fill covers pixels 0 to 235 and 236 is the first one
    // outside.
    EXPECT_EQ(m_dc.GetPixel(235, 235), RGB(0, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(236, 100), RGB(255, 255, 255));
    EXPECT_EQ(m_dc.GetPixel(100, 236), RGB(255, 255, 255));

    m_dc.SetMapMode(MM_LOMETRIC);
    m_dc.IntersectClipRect(0, 0, 100, -50);
    CRect box;
    // The clip box comes back in logical units, so the bottom is -50 and not the 118 pixels it
    // stands for.
    m_dc.GetClipBox(&box);
    EXPECT_EQ(Str(box), "0,0,100,-50");
}
