// Clipping to a rectangle for a while: the device context gets back exactly the clipping it had.

#include "ui/dialogs/RegionClip.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <gtest/gtest.h>

namespace {

class RegionClipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(nullptr, 60, 40));
        m_dc.SelectObject(&m_bitmap);
    }

    // The clipping as GetClipRgn answers it, and the region it copied.
    int Clipping(CRgn& region) const
    {
        region.DeleteObject();
        region.CreateRectRgn(0, 0, 1, 1);
        return m_dc.GetClipRgn(&region);
    }

    CDC m_dc;
    CBitmap m_bitmap;
};

} // namespace

TEST_F(RegionClipTest, ReleaseLeavesNoClippingWhenThereWasNone)
{
    CRegionClip clip;
    const CRect rect(10, 10, 20, 20);
    ASSERT_TRUE(clip.Apply(&m_dc, &rect));
    CRgn region;
    EXPECT_EQ(Clipping(region), 1);
    CRect box;
    region.GetRgnBox(&box);
    EXPECT_EQ(box, rect);

    // Drawing lands inside the rectangle only.
    m_dc.FillSolidRect(0, 0, 60, 40, RGB(255, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(15, 15), RGB(255, 0, 0));

    clip.Release();
    EXPECT_EQ(Clipping(region), 0);
    m_dc.FillSolidRect(0, 0, 60, 40, RGB(0, 0, 255));
    EXPECT_EQ(m_dc.GetPixel(50, 35), RGB(0, 0, 255));
}

TEST_F(RegionClipTest, ReleaseBringsBackTheClippingThatWasThere)
{
    CRgn before;
    ASSERT_TRUE(before.CreateEllipticRgn(0, 0, 50, 30));
    m_dc.SelectClipRgn(&before);

    CRegionClip clip;
    const CRect rect(40, 25, 60, 40);
    ASSERT_TRUE(clip.Apply(&m_dc, &rect));
    // The rectangle takes the place of the clipping, it does not cut it.
    CRgn region;
    Clipping(region);
    CRect box;
    region.GetRgnBox(&box);
    EXPECT_EQ(box, rect);

    // A second use gives the first one's clipping back before it clips.
    const CRect second(0, 0, 5, 5);
    ASSERT_TRUE(clip.Apply(&m_dc, &second));
    clip.Release();
    EXPECT_EQ(Clipping(region), 1);
    EXPECT_TRUE(region.EqualRgn(&before));

    // Released twice, or never applied: nothing changes.
    clip.Release();
    CRegionClip unused;
    unused.Release();
    EXPECT_EQ(Clipping(region), 1);
    EXPECT_TRUE(region.EqualRgn(&before));
}

TEST_F(RegionClipTest, FailsWithoutADeviceContextOrARectangle)
{
    CRegionClip clip;
    const CRect rect(0, 0, 5, 5);
    EXPECT_FALSE(clip.Apply(nullptr, &rect));
    EXPECT_FALSE(clip.Apply(&m_dc, nullptr));
    clip.Release();
    CRgn region;
    EXPECT_EQ(Clipping(region), 0);
}
