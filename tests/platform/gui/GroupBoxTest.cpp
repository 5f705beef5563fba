// The group box as a classic dialog draws it: the title set into the frame's top edge, and nothing
// drawn inside the frame.

#include "DialogTestSupport.h"

#include "platform/gui/GroupBoxWidget.h"

#include <QFontMetrics>
#include <QImage>

namespace {

enum : int
{
    IDC_BOX = 1001,
    IDC_FIRST,
};

TEST(GroupBox, TitleSitsInTheTopEdgeAboveTheFirstRowAndTheInsideIsLeftAlone)
{
    // The first control sits 12 dialog units below the box's top, as templates place it.
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        MakeTemplate("Group", 140, 70,
                     {{0x80, "&Details", IDC_BOX, 7, 7, 120, 56, BS_GROUPBOX},
                      {0x81, "", IDC_FIRST, 14, 19, 100, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP}})));
    dialog.ShowWindow(SW_SHOW);
    auto* box = dynamic_cast<CGroupBoxWidget*>(dialog.GetDlgItem(IDC_BOX)->GetQWidget());
    ASSERT_NE(box, nullptr);
    const QFontMetrics metrics(box->font());

    // The top edge runs through the middle of the title's line; the title starts a little in from the
    // left edge and its gap is wider than the title's text.
    const int top = box->FrameTop();
    EXPECT_NEAR(top, metrics.height() / 2, 1);
    const QRect gap = box->TitleGap();
    EXPECT_GT(gap.left(), 0);
    EXPECT_LE(gap.left(), 2 * metrics.averageCharWidth());
    EXPECT_GT(gap.width(), metrics.horizontalAdvance("Details"));
    // The first control is clear of the title's line.
    CRect first;
    dialog.GetDlgItem(IDC_FIRST)->GetWindowRect(&first);
    dialog.GetDlgItem(IDC_BOX)->ScreenToClient(&first);
    EXPECT_GT(first.top, gap.bottom() + 2);

    const QImage image = dialog.GetQWidget()->grab().toImage();
    const QPoint at = box->geometry().topLeft();
    const QRgb background = image.pixel(2, 2);
    // The frame's top edge is drawn beside the title but not through its gap, nor above itself.
    EXPECT_NE(image.pixel(at + QPoint(gap.left() / 2, top)), background);
    EXPECT_EQ(image.pixel(at + QPoint(gap.left() + 1, top)), background);
    EXPECT_EQ(image.pixel(at + QPoint(box->width() - 4, top - 2)), background);
    EXPECT_NE(image.pixel(at + QPoint(box->width() - 4, top)), background);
    // Inside, below the control, the dialog's own background shows: no tint.
    EXPECT_EQ(image.pixel(at + QPoint(box->width() / 2, box->height() - 6)), background);
    EXPECT_EQ(image.pixel(at + QPoint(4, box->height() / 2)), background);
}

TEST(GroupBox, TitleWithoutTextLeavesTheTopEdgeWhole)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        MakeTemplate("Group", 140, 70, {{0x80, "", IDC_BOX, 7, 7, 120, 56, BS_GROUPBOX}})));
    auto* box = dynamic_cast<CGroupBoxWidget*>(dialog.GetDlgItem(IDC_BOX)->GetQWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->TitleGap().isEmpty());
    dialog.SetDlgItemText(IDC_BOX, "Other");
    EXPECT_FALSE(box->TitleGap().isEmpty());
    CString text;
    dialog.GetDlgItemText(IDC_BOX, text);
    EXPECT_STREQ(text, "Other");
}

} // namespace
