#include "DrawFixture.h"

#include "platform/gui/Brush.h"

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
