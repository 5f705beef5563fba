// The small aids of dialogs: the icon of a static, face-coloured edits, and shapes from path points.

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Static.h"
#include "platform/gui/SysColors.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/EditColourList.h"
#include "ui/dialogs/IconHolder.h"
#include "ui/dialogs/PointPath.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks three independent helpers of dialogs against real windows and pixels. The fixture gives
// the icon and colour tests a visible popup with an icon static, 40, and two edits, 41 and 42. The
// icon test compares the holder's handle with the one the static reports, and the colour test
// compares the answers on a DC with the palettes of the widgets. The path test needs no window and
// reads pixels back from a bitmap.
class DialogAidsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateEx(0, "PellidorAidsTest", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 90),
                                      nullptr, 0));
        ASSERT_TRUE(m_icon.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(5, 5, 37, 37), &m_dialog, 40));
        ASSERT_TRUE(m_face.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(45, 5, 190, 25), &m_dialog, 41));
        ASSERT_TRUE(m_plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(45, 35, 190, 55), &m_dialog, 42));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CWnd m_dialog;
    CStatic m_icon;
    CEdit m_face;
    CEdit m_plain;
};

TEST_F(DialogAidsTest, IconHolderPutsItsIconIntoTheStatic)
{
    CIconHolder holder;
    holder.m_pParent = &m_dialog;
    holder.SetFrom(40, nullptr, 0x10000 | IDI_QUESTION);
    // Only the low 16 bits of the resource number are kept.
    EXPECT_EQ(UINT(IDI_QUESTION), holder.m_nIconRes);
    holder.Apply();
    ASSERT_NE(nullptr, holder.m_hIcon);
    EXPECT_EQ(LRESULT(holder.m_hIcon), m_icon.SendMessage(STM_GETICON));
    // A system icon (no module) is shared and stays.
    holder.Destroy();
    EXPECT_FALSE(IconOfHandle(holder.m_hIcon).isNull());

    CIconHolder missing;
    missing.m_pParent = &m_dialog;
    // The dialog has no control 99, so Apply leaves the handle null.
    missing.SetFrom(99, nullptr, IDI_HAND);
    missing.Apply();
    EXPECT_EQ(nullptr, missing.m_hIcon);
    holder.Clear();
    EXPECT_EQ(0u, holder.m_nCtrlId);
    EXPECT_EQ(nullptr, holder.m_pParent);
}

// Makes the second listed edit red on yellow.
class CRedOnYellow : public CEditColourList
{
public:
    void AdjustColours(UINT nCtrlId, COLORREF& crText, COLORREF& crBack, HBRUSH&) override
    {
        // The colours come in by reference with their defaults already set, so returning early
        // keeps the face colours for other ids.
        if (nCtrlId != 43) return;
        crText = RGB(255, 0, 0);
        crBack = RGB(255, 255, 0);
    }
};

TEST_F(DialogAidsTest, ListedEditsTakeTheFaceColour)
{
    CRedOnYellow colours;
    colours.m_ids.Add(41);
    // The fixture creates no control 43, so ApplyTo below also meets a listed id that has no
    // window.
    colours.m_ids.Add(43);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(nullptr, colours.GetCtlColour(&dc, &m_plain, CTLCOLOR_EDIT));
    // A listed edit gets a brush only for CTLCOLOR_EDIT; with another kind the answer is null.
    EXPECT_EQ(nullptr, colours.GetCtlColour(&dc, &m_face, 6));
    EXPECT_NE(nullptr, colours.GetCtlColour(&dc, &m_face, CTLCOLOR_EDIT));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), dc.GetBkColor());
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), dc.GetTextColor());

    // GetCtlColour only answers when asked; ApplyTo changes the widgets' palettes themselves.
    colours.ApplyTo(&m_dialog);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(QColor(GetRValue(face), GetGValue(face), GetBValue(face)),
              m_face.GetQWidget()->palette().color(QPalette::Base));
    EXPECT_NE(m_face.GetQWidget()->palette().color(QPalette::Base),
              m_plain.GetQWidget()->palette().color(QPalette::Base));
    m_face.SetWindowText("Read only look");
    m_plain.SetWindowText("Plain edit");
    SaveShot(&m_dialog, "face_coloured_edit");
}

TEST(PointPath, SkipsUnknownTypesAndFillsByWinding)
{
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 60, 60));
    dc.SelectObject(&bitmap);
    // A known white ground, so that pixels outside the shape can be told from filled ones.
    dc.FillSolidRect(0, 0, 60, 60, RGB(255, 255, 255));
    // A square; the points of types 1 and 7 would cut a corner if they were followed.
    const POINT points[] = {{10, 10}, {50, 10}, {55, 55}, {50, 50}, {0, 0}, {10, 50}};
    // Types 2 and 3 both add their point, which leaves (10,10), (50,10), (50,50) and (10,50). The
    // pixels (53,53) and (5,5) checked below lie towards the two skipped points and must stay
    // white.
    const BYTE types[] = {POINTPATH_MOVE, 2, 1, 3, 7, 2};
    // Set to ALTERNATE beforehand so that the last check shows the caller's fill mode unchanged
    // after the call.
    const int oldMode = dc.SetPolyFillMode(ALTERNATE);
    EXPECT_TRUE(FillPointPath(&dc, points, types, 6, FALSE, RGB(0, 0, 255)));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(30, 30));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(12, 48));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(5, 5));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(53, 53));
    EXPECT_EQ(ALTERNATE, dc.GetPolyFillMode()) << oldMode;
}

} // namespace
