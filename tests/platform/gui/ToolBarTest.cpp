// The toolbar from its resources: the TOOLBAR resource's buttons and the bitmap's images, whose greys
// take the system's button colours, and a damaged or missing resource that changes nothing.

#include "tests/persist/ResourceBlob.h"
#include "tests/support/GuiTestSupport.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Messages.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/ToolBar.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The standard resource type numbers RT_BITMAP and, below, RT_TOOLBAR.
constexpr DWORD kToolBarBitmapType = 2;
constexpr DWORD kToolBarResourceType = 241;
constexpr UINT kBarId = 120;
constexpr UINT kBarWithoutBitmap = 121;
constexpr UINT kBarTooShort = 122;

// Appends the low byte first, as Windows resources are little-endian: 0x0102 goes in as 02 01.
void PutToolWord(std::vector<BYTE>& out, WORD value)
{
    out.push_back(BYTE(value));
    out.push_back(BYTE(value >> 8));
}

// The low word goes first, so 0x11223344 becomes 44 33 22 11.
void PutToolDword(std::vector<BYTE>& out, DWORD value)
{
    PutToolWord(out, WORD(value));
    PutToolWord(out, WORD(value >> 16));
}

// Lays out a TOOLBAR resource: version 1, image width 16, image height 15, the button count, then
// one word for each button, where id 0 is a separator. The count is passed apart from the ids so
// that a test can claim more buttons than follow.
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
    // The data begins with the 40-byte info header, because a bitmap resource carries no file
    // header.
    std::vector<BYTE> dib;
    PutToolDword(dib, 40);
    PutToolDword(dib, 32);
    PutToolDword(dib, 15);
    PutToolWord(dib, 1);
    PutToolWord(dib, 24);
    // The fields so far take 16 bytes; six zero dwords add 24 and complete the 40. Among them is
    // the compression field, where 0 means plain uncompressed rows.
    for (int i = 0; i < 6; ++i)
        PutToolDword(dib, 0);
    // Rows from the bottom, 96 bytes each (a multiple of 4).
    for (int y = 14; y >= 0; --y) {
        for (int x = 0; x < 32; ++x) {
            // Column 16 is the first column of the second image. With a positive height the rows
            // are stored bottom up, so y == 0 is the top row and is written last.
            const bool grey = x == 16 && y == 0;
            const COLORREF colour = x < 16 ? RGB(0, 0, 0) : grey ? RGB(128, 128, 128) : RGB(255, 0, 255);
            // A 24-bit DIB stores each pixel as blue, green, red.
            dib.push_back(GetBValue(colour));
            dib.push_back(GetGValue(colour));
            dib.push_back(GetRValue(colour));
        }
    }
    return dib;
}

// Drops the alpha so that the result compares directly with GetSysColor; transparency has to be
// checked on the image itself.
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
    // Claims two buttons and holds one. Its bitmap is good, so only the count can be the reason
    // for the refusal.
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
    // Command, image index and style of each button. The separator uses up no image, so command
    // 101 takes image 1 although it is the third button.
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
    // Black in the bitmap becomes the button text colour, and the dark grey (128, 128, 128) below
    // becomes the shadow colour.
    EXPECT_EQ(ToolPixel(bar.GetImages()->GetImage(0), 5, 5), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(ToolPixel(second, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(qAlpha(second.pixel(5, 5)), 0) << "magenta is no image";

    const QImage shot = bar.GetQWidget()->grab().toImage();
    const CRect first = bar.GetItemRect(0);
    // The first image is black all over, so the centre of the drawn button must show the mapped
    // text colour.
    EXPECT_EQ(ToolPixel(shot, first.CenterPoint().x, first.CenterPoint().y), GetSysColor(COLOR_BTNTEXT));

    // A toolbar without its bitmap, or claiming more buttons than it holds, changes nothing.
    EXPECT_FALSE(bar.LoadToolBar(kBarWithoutBitmap, module));
    EXPECT_FALSE(bar.LoadToolBar(kBarTooShort, module));
    EXPECT_FALSE(bar.LoadToolBar(kBarId + 99, module));
    // The three buttons loaded first are still there after three refused loads.
    EXPECT_EQ(bar.GetButtonCount(), 3);
    frame->DestroyWindow();
}

} // namespace

namespace {

// A frame that notes the commands and drop-down notifications its toolbar sends, and enables only
// command 100.
class CToolBarOwner : public CFrameWnd
{
public:
    // Answers for commands 100 and 101 and leaves the rest to the base class. pExtra is read as a
    // CCmdUI only under the update code.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra && (nID == 100 || nID == 101)) {
            static_cast<CCmdUI*>(pExtra)->Enable(nID == 100);
            static_cast<CCmdUI*>(pExtra)->SetCheck(nID == 100);
            return TRUE;
        }
        if (nCode == int(CN_COMMAND) && (nID == 100 || nID == 101)) {
            m_commands.push_back(nID);
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* notify = reinterpret_cast<const NMTOOLBAR*>(lParam);
        // Only the common header is read before the code is known; iItem is used once the
        // notification is a drop-down.
        if (notify->hdr.code != TBN_DROPDOWN) return CFrameWnd::OnNotify(wParam, lParam, pResult);
        m_dropDowns.push_back(UINT(notify->iItem));
        return TRUE;
    }
    std::vector<UINT> m_commands;
    std::vector<UINT> m_dropDowns;
};

// Presses and releases at the same point, then runs what is pending, so that callers can look at
// the frame's lists at once.
void Click(CToolBar& bar, CPoint point)
{
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    PumpPending();
}

TEST(ToolBarButtons, ClicksSendCommandsArrowsDropDownAndIdleUpdatesTheStates)
{
    CTestResources resources;
    resources.Add(kToolBarResourceType, kBarId, ToolBarResource({100, 0, 101}, 3));
    resources.Add(kToolBarBitmapType, kBarId, ToolBarBitmap());
    auto* frame = new CToolBarOwner;
    ASSERT_TRUE(frame->Create(nullptr, "Bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 100)));
    CToolBar bar;
    ASSERT_TRUE(bar.Create(frame));
    ASSERT_TRUE(bar.LoadToolBar(kBarId, resources.Module()));
    TBBUTTON button;
    bar.GetButton(0, button);
    button.fsStyle = TBSTYLE_DROPDOWN;
    bar.SetButton(0, button);
    // The drop-down style widens the item by the arrow's width, which puts the arrow at its right
    // end.
    EXPECT_EQ(bar.GetItemRect(0).Width(), bar.GetButtonSize().cx + CToolBar::kDropDownArrowWidth);

    const CRect first = bar.GetItemRect(0);
    // Four pixels from the left is the button's face and sends the command; three from the right,
    // in the next click, is the arrow and sends only the drop-down notification. The separator
    // click after them adds to neither list.
    Click(bar, CPoint(first.left + 4, first.CenterPoint().y));
    Click(bar, CPoint(first.right - 3, first.CenterPoint().y));
    Click(bar, bar.GetItemRect(1).CenterPoint());
    EXPECT_EQ(bar.HitTest(bar.GetItemRect(1).CenterPoint()), -1) << "a separator is no button";
    EXPECT_EQ(frame->m_commands, std::vector<UINT>{100});
    EXPECT_EQ(frame->m_dropDowns, std::vector<UINT>{100});

    // The idle update asks the frame about each command through OnCmdMsg: 100 comes back enabled
    // and checked, while 101, the button at index 2, loses its enabled state.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    bar.GetButton(0, button);
    EXPECT_EQ(button.fsState, TBSTATE_ENABLED | TBSTATE_CHECKED);
    bar.GetButton(2, button);
    EXPECT_EQ(button.fsState & TBSTATE_ENABLED, 0);
    Click(bar, bar.GetItemRect(2).CenterPoint());
    // The list still holds the single 100 from the first click.
    EXPECT_EQ(frame->m_commands, std::vector<UINT>{100}) << "a disabled button sends nothing";
    frame->DestroyWindow();
}

} // namespace
