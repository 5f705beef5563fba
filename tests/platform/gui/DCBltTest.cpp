#include "DrawFixture.h"

#include "platform/gui/Brush.h"

#include <vector>

namespace {

// A second memory DC with a 4 x 1 colour source bitmap.
class DCBlt : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        m_source.CreateCompatibleDC(nullptr);
        m_sourceBitmap.CreateBitmap(4, 1, 1, 32, kSourceBits);
        m_source.SelectObject(&m_sourceBitmap);
    }
    // Blue, green, red in byte order, then an unused byte.
    static constexpr BYTE kSourceBits[] = {0,    0,    0,    0, 255,  255,  255,  0,
                                           0x30, 0x0F, 0xF0, 0, 0x00, 0xFF, 0x0F, 0};

    CDC m_source;
    CBitmap m_sourceBitmap;
};

} // namespace

TEST_F(DCBlt, RasterOperationsCombineSourceAndDestination)
{
    const COLORREF destination = RGB(0x55, 0xAA, 0xF0);
    const COLORREF source[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0xF0, 0x0F, 0x30),
                               RGB(0x0F, 0xFF, 0x00)};
    const struct
    {
        DWORD rop;
        DWORD (*combine)(DWORD s, DWORD d);
    } cases[] = {
        {SRCCOPY, [](DWORD s, DWORD) { return s; }},
        {SRCAND, [](DWORD s, DWORD d) { return s & d; }},
        {SRCPAINT, [](DWORD s, DWORD d) { return s | d; }},
        {SRCINVERT, [](DWORD s, DWORD d) { return s ^ d; }},
        {SRCERASE, [](DWORD s, DWORD d) { return s & ~d & 0xFFFFFF; }},
        {NOTSRCCOPY, [](DWORD s, DWORD) { return ~s & 0xFFFFFF; }},
        {NOTSRCERASE, [](DWORD s, DWORD d) { return ~(s | d) & 0xFFFFFF; }},
        {MERGEPAINT, [](DWORD s, DWORD d) { return (~s | d) & 0xFFFFFF; }},
    };
    for (const auto& c : cases) {
        m_dc.FillSolidRect(0, 0, 4, 1, destination);
        ASSERT_TRUE(m_dc.BitBlt(0, 0, 4, 1, &m_source, 0, 0, c.rop)) << std::hex << c.rop;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(m_dc.GetPixel(x, 0), c.combine(source[x], destination))
                << std::hex << c.rop << " " << x;
    }
    EXPECT_FALSE(m_dc.BitBlt(0, 0, 4, 1, &m_source, 0, 0, 0x00B8074A)) << "a rop of three operands";
}

TEST_F(DCBlt, PatternOperationsNeedNoSource)
{
    CBrush red(RGB(255, 0, 0));
    m_dc.SelectObject(&red);
    const struct
    {
        DWORD rop;
        COLORREF before;
        COLORREF after;
    } cases[] = {
        {PATCOPY, RGB(1, 2, 3), RGB(255, 0, 0)},       {PATINVERT, RGB(255, 255, 0), RGB(0, 255, 0)},
        {DSTINVERT, RGB(255, 255, 0), RGB(0, 0, 255)}, {BLACKNESS, RGB(1, 2, 3), RGB(0, 0, 0)},
        {WHITENESS, RGB(1, 2, 3), RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        m_dc.FillSolidRect(0, 0, 10, 10, c.before);
        EXPECT_TRUE(m_dc.PatBlt(2, 2, 3, 3, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(m_dc.GetPixel(4, 4), c.after) << std::hex << c.rop;
        EXPECT_EQ(m_dc.GetPixel(5, 5), c.before) << std::hex << c.rop;
        EXPECT_TRUE(m_dc.BitBlt(6, 6, 1, 1, nullptr, 0, 0, c.rop)) << std::hex << c.rop;
    }
    EXPECT_FALSE(m_dc.PatBlt(0, 0, 1, 1, SRCCOPY));
}

TEST_F(DCBlt, MonochromeConvertsThroughTextAndBackgroundColours)
{
    // 0 1 1 0: black, white, white, black.
    const BYTE bits[] = {0x60, 0};
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(4, 1, 1, 1, bits));
    CDC monoDC;
    monoDC.CreateCompatibleDC(nullptr);
    monoDC.SelectObject(&mono);

    m_dc.SetTextColor(RGB(255, 0, 0));
    m_dc.SetBkColor(RGB(0, 0, 255));
    m_dc.BitBlt(0, 0, 4, 1, &monoDC, 0, 0, SRCCOPY);
    EXPECT_EQ(Row(0, 0, 3), "oooo");
    EXPECT_EQ(m_dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(1, 0), RGB(0, 0, 255));

    // Colour into monochrome: the source's background colour is white, everything else black.
    m_source.SetBkColor(RGB(255, 255, 255));
    monoDC.BitBlt(0, 0, 4, 1, &m_source, 0, 0, SRCCOPY);
    const QImage& image = mono.GetQImage();
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(2, 0) & 0xFFFFFF, 0x000000u);

    // A memory DC holding a monochrome bitmap makes monochrome bitmaps, as a new one does.
    CBitmap compatible;
    compatible.CreateCompatibleBitmap(&monoDC, 2, 2);
    BITMAP info{};
    compatible.GetBitmap(&info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidthBytes, 2);
}

TEST_F(DCBlt, StretchBltScalesAndMirrors)
{
    ASSERT_TRUE(m_dc.StretchBlt(0, 0, 8, 2, &m_source, 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(Row(0, 0, 7), "##..oooo");
    EXPECT_EQ(Row(1, 0, 7), "##..oooo");
    EXPECT_EQ(m_dc.GetPixel(5, 1), RGB(0xF0, 0x0F, 0x30));
    EXPECT_EQ(m_dc.GetPixel(7, 1), RGB(0x0F, 0xFF, 0x00));
    // A negative width runs back from the pixel at x: this mirrors into 0..3.
    ASSERT_TRUE(m_dc.StretchBlt(3, 5, -4, 1, &m_source, 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(m_dc.GetPixel(3, 5), RGB(0, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(0, 5), RGB(0x0F, 0xFF, 0x00));
    EXPECT_EQ(m_dc.GetPixel(4, 5), RGB(255, 255, 255));
}

TEST_F(DCBlt, ASelfCopyReadsBeforeItWrites)
{
    m_dc.FillSolidRect(0, 0, 4, 1, RGB(0, 0, 0));
    m_dc.BitBlt(2, 0, 4, 1, &m_dc, 0, 0, SRCCOPY);
    EXPECT_EQ(Row(0, 0, 7), "######..");
}

namespace {

// A 16 x 8 source of a distinct colour at every pixel, and a second, larger white destination.
class DCBltBounds : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        std::vector<BYTE> bits;
        for (int y = 0; y < kSourceHeight; ++y)
            for (int x = 0; x < kSourceWidth; ++x)
                bits.insert(bits.end(), {BYTE(255 - 8 * x), BYTE(32 * y), BYTE(16 * x), 0});
        m_sourceBitmap.CreateBitmap(kSourceWidth, kSourceHeight, 1, 32, bits.data());
        m_source.CreateCompatibleDC(nullptr);
        m_source.SelectObject(&m_sourceBitmap);
        m_wide.CreateCompatibleDC(nullptr);
        m_wideBitmap.CreateCompatibleBitmap(nullptr, kWidth + 2 * kMargin, kHeight + 2 * kMargin);
        m_wide.SelectObject(&m_wideBitmap);
    }
    void Clear()
    {
        m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        m_wide.FillSolidRect(0, 0, kWidth + 2 * kMargin, kHeight + 2 * kMargin, RGB(255, 255, 255));
    }
    QImage Drawn() const { return m_bitmap.GetQImage().copy(); }

    static constexpr int kSourceWidth = 16, kSourceHeight = 8, kMargin = 300;
    CDC m_source, m_wide;
    CBitmap m_sourceBitmap, m_wideBitmap;
};

} // namespace

TEST_F(DCBltBounds, EnormousBoxesDrawWhatTheirVisiblePartShows)
{
    // Each enormous blit keeps the scale of its modest one and the same pixels on the device; the source
    // beyond the bitmap is black. Before, the whole scaled box was made in memory and the blit failed. The
    // scales step through the source in whole 16ths of a pixel, so far along an enormous box the choice
    // of source pixel has not drifted from the modest one's.
    const struct
    {
        int x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight;
    } cases[][2] = {
        {{0, 0, 200, 120, 0, 0, 50, 60}, {0, 0, 4'000'000, 2'000'000, 0, 0, 1'000'000, 1'000'000}},
        {{199, 119, -200, -120, 0, 0, 50, 60},
         {199, 119, -4'000'000, -2'000'000, 0, 0, 1'000'000, 1'000'000}},
        {{0, 0, 200, 120, 15, 7, -50, -60}, {0, 0, 4'000'000, 2'000'000, 15, 7, -1'000'000, -1'000'000}},
        {{0, 0, 200, 120, 0, 0, 200, 120},
         {0, 0, 2'000'000'000, 2'000'000'000, 0, 0, 2'000'000'000, 2'000'000'000}},
    };
    for (const auto& pair : cases) {
        QImage drawn[2];
        for (int i = 0; i < 2; ++i) {
            const auto& c = pair[i];
            Clear();
            ASSERT_TRUE(m_dc.StretchBlt(c.x, c.y, c.width, c.height, &m_source, c.sourceX, c.sourceY,
                                        c.sourceWidth, c.sourceHeight, SRCCOPY))
                << c.width << " x " << c.height;
            drawn[i] = Drawn();
        }
        EXPECT_TRUE(drawn[0] == drawn[1]) << pair[1].width << " x " << pair[1].height;
        EXPECT_NE(drawn[0].pixel(0, 0), drawn[0].pixel(kWidth - 1, kHeight - 1))
            << "the source reached the device";
    }
}

TEST_F(DCBltBounds, APartlyVisibleBlitDrawsItsVisiblePixelsAsAWholeOneDoes)
{
    // The same blit on the small device and, shifted into the middle, on the wide one, where it lies
    // whole: what lands on the small one must be the same pixels. Uneven scales, mirrored and not, over
    // every edge of the device.
    const struct
    {
        int x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight;
    } cases[] = {
        {-37, -23, 123, 71, 0, 0, 16, 8},       {150, 90, 111, 53, 0, 0, 16, 8},
        {170, -10, -230, 150, 0, 0, 16, 8},     {-50, 130, 290, -170, 3, 1, 11, 6},
        {-20, -20, 240, 160, 15, 7, -13, -7},   {60, 40, 1000, 700, 0, 0, 16, 8},
        {-100, -100, 400, 300, -4, -2, 24, 12},
    };
    m_wide.SetViewportOrg(kMargin, kMargin);
    for (const auto& c : cases) {
        Clear();
        ASSERT_TRUE(m_dc.StretchBlt(c.x, c.y, c.width, c.height, &m_source, c.sourceX, c.sourceY,
                                    c.sourceWidth, c.sourceHeight, SRCCOPY));
        ASSERT_TRUE(m_wide.StretchBlt(c.x, c.y, c.width, c.height, &m_source, c.sourceX, c.sourceY,
                                      c.sourceWidth, c.sourceHeight, SRCCOPY));
        EXPECT_TRUE(Drawn() == m_wideBitmap.GetQImage().copy(kMargin, kMargin, kWidth, kHeight))
            << c.x << "," << c.y << " " << c.width << " x " << c.height;
    }
}

TEST_F(DCBltBounds, AClippedBlitChangesOnlyTheClip)
{
    m_dc.IntersectClipRect(50, 30, 90, 70);
    ASSERT_TRUE(m_dc.StretchBlt(0, 0, 1'000'000, 1'000'000, &m_source, 0, 0, 16, 8, SRCCOPY));
    EXPECT_EQ(InkBounds(), CRect(50, 30, 90, 70));
    ASSERT_TRUE(m_dc.StretchBlt(100, 0, 50, 50, &m_source, 0, 0, 16, 8, SRCCOPY)) << "outside the clip";
    EXPECT_EQ(InkBounds(), CRect(50, 30, 90, 70));
}
