// The toolbar from its resources: the TOOLBAR resource's buttons and the bitmap's images, whose greys
// take the system's button colours, and a damaged or missing resource that changes nothing.

#include "tests/persist/ResourceBlob.h"
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/ToolBar.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr DWORD kToolBarBitmapType = 2;
constexpr DWORD kToolBarResourceType = 241;
constexpr UINT kBarId = 120;
constexpr UINT kBarWithoutBitmap = 121;
constexpr UINT kBarTooShort = 122;

void PutToolWord(std::vector<BYTE>& out, WORD value)
{
    out.push_back(BYTE(value));
    out.push_back(BYTE(value >> 8));
}

void PutToolDword(std::vector<BYTE>& out, DWORD value)
{
    PutToolWord(out, WORD(value));
    PutToolWord(out, WORD(value >> 16));
}

std::vector<BYTE> ToolBarResource(std::vector<WORD> ids, WORD claimedCount)
{
    std::vector<BYTE> bytes;
    for (WORD word : {WORD(1), WORD(16), WORD(15), claimedCount})
        PutToolWord(bytes, word);
    for (WORD id : ids)
        PutToolWord(bytes, id);
    return bytes;
}

// A 24-bit bitmap of two 16 by 15 images: the first black, the second magenta (no image) with a
// dark grey pixel in its top-left corner.
std::vector<BYTE> ToolBarBitmap()
{
    std::vector<BYTE> dib;
    PutToolDword(dib, 40);
    PutToolDword(dib, 32);
    PutToolDword(dib, 15);
    PutToolWord(dib, 1);
    PutToolWord(dib, 24);
    for (int i = 0; i < 6; ++i)
        PutToolDword(dib, 0);
    // Rows from the bottom, 96 bytes each (a multiple of 4).
    for (int y = 14; y >= 0; --y) {
        for (int x = 0; x < 32; ++x) {
            const bool grey = x == 16 && y == 0;
            const COLORREF colour = x < 16 ? RGB(0, 0, 0) : grey ? RGB(128, 128, 128) : RGB(255, 0, 255);
            dib.push_back(GetBValue(colour));
            dib.push_back(GetGValue(colour));
            dib.push_back(GetRValue(colour));
        }
    }
    return dib;
}

COLORREF ToolPixel(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

TEST(ToolBarResources, ButtonsComeFromTheToolbarAndImagesFromItsMappedBitmap)
{
    CTestResources resources;
    resources.Add(kToolBarResourceType, kBarId, ToolBarResource({100, 0, 101}, 3));
    resources.Add(kToolBarBitmapType, kBarId, ToolBarBitmap());
    resources.Add(kToolBarResourceType, kBarWithoutBitmap, ToolBarResource({100}, 1));
    resources.Add(kToolBarResourceType, kBarTooShort, ToolBarResource({100}, 2));
    resources.Add(kToolBarBitmapType, kBarTooShort, ToolBarBitmap());
    const HINSTANCE module = resources.Module();

    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100)));
    CToolBar bar;
    ASSERT_TRUE(bar.Create(frame));
    ASSERT_TRUE(bar.LoadToolBar(kBarId, module));
    ASSERT_EQ(bar.GetButtonCount(), 3);
    TBBUTTON button;
    const int expected[][3] = {{100, 0, TBSTYLE_BUTTON}, {0, 0, TBSTYLE_SEP}, {101, 1, TBSTYLE_BUTTON}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bar.GetButton(i, button));
        EXPECT_EQ(button.idCommand, expected[i][0]) << i;
        EXPECT_EQ(button.iBitmap, expected[i][1]) << i;
        EXPECT_EQ(button.fsStyle, expected[i][2]) << i;
        EXPECT_EQ(button.fsState, TBSTATE_ENABLED) << i;
    }
    ASSERT_NE(bar.GetImages(), nullptr);
    ASSERT_EQ(bar.GetImages()->GetImageCount(), 2);
    const QImage second = bar.GetImages()->GetImage(1);
    EXPECT_EQ(ToolPixel(bar.GetImages()->GetImage(0), 5, 5), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(ToolPixel(second, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(qAlpha(second.pixel(5, 5)), 0) << "magenta is no image";

    const QImage shot = bar.GetQWidget()->grab().toImage();
    const CRect first = bar.GetItemRect(0);
    EXPECT_EQ(ToolPixel(shot, first.CenterPoint().x, first.CenterPoint().y), GetSysColor(COLOR_BTNTEXT));

    // A toolbar without its bitmap, or claiming more buttons than it holds, changes nothing.
    EXPECT_FALSE(bar.LoadToolBar(kBarWithoutBitmap, module));
    EXPECT_FALSE(bar.LoadToolBar(kBarTooShort, module));
    EXPECT_FALSE(bar.LoadToolBar(kBarId + 99, module));
    EXPECT_EQ(bar.GetButtonCount(), 3);
    frame->DestroyWindow();
}

} // namespace
