#include "forms/designer/gui/FrameStyleDlg.h"

#include "forms/model/StockFrameStyles.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DC.h"
#include "resources/form_geometry.h"
#include "tests/support/ModalDialogs.h"

#include <QComboBox>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the action on the shown dialog, then presses OK (the style saved) or Cancel.
void WhileShown(CFrameStyleDlg& dialog, const std::function<void(CFrameStyleDlg&)>& action, bool ok = true,
                const char* shot = nullptr)
{
    WhenDialogShows([&](CDialog* open) {
        action(dialog);
        if (shot) SaveShot(open, shot);
        ClickButton(open, ok ? IDOK : IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ok ? IDOK : IDCANCEL);
}

void ChooseListEntry(CWnd* dialog, int id, int index)
{
    qobject_cast<QComboBox*>(dialog->GetDlgItem(id)->GetQWidget())->setCurrentIndex(index);
}

CString SelectedListText(CWnd* dialog, int id)
{
    auto* list = static_cast<CComboBox*>(dialog->GetDlgItem(id));
    CString text;
    if (list->GetCurSel() >= 0) list->GetLBText(list->GetCurSel(), text);
    return text;
}

bool ControlEnabled(CWnd* dialog, int id)
{
    return dialog->GetDlgItem(id)->IsWindowEnabled();
}

constexpr int kStockRow = 5;

TEST(FrameStyleEditor, EveryStockFrameOpensAsStandardAndIsSavedUnchanged)
{
    for (int row = 0; row < GetStockFrameStyleCount(); ++row) {
        CFrameStyleDlg dialog(GetStockFrameStyle(row));
        WhenDialogShows([&](CDialog* open) {
            EXPECT_EQ(dialog.m_editor.GetStandardName(), GetStockFrameStyleName(row));
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.m_style.IsEqual(GetStockFrameStyle(row))) << LPCTSTR(GetStockFrameStyleName(row));
    }
}

TEST(FrameStyleEditor, AStockFrameOpensAsStandardAndAnyChangeAsCustomised)
{
    CFrameStyleDlg stock(GetStockFrameStyle(kStockRow));
    WhileShown(stock, [](CFrameStyleDlg& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_FRAME_STANDARD), BST_CHECKED);
        EXPECT_EQ(SelectedListText(&dialog, IDC_FRAME_STANDARD_LIST), GetStockFrameStyleName(kStockRow));
        EXPECT_EQ(dialog.m_editor.GetStandardName(), GetStockFrameStyleName(kStockRow));
        EXPECT_FALSE(ControlEnabled(&dialog, IDC_FRAME_TOP)); // a standard style is only looked at
        EXPECT_TRUE(ControlEnabled(&dialog, IDC_FRAME_LINE_NUMBER));
    });
    EXPECT_TRUE(stock.m_style.IsEqual(GetStockFrameStyle(kStockRow)));

    CFrameStyle changed = GetStockFrameStyle(kStockRow);
    changed.m_corners[kCornerSouthEast].transparent = !changed.m_corners[kCornerSouthEast].transparent;
    CFrameStyleDlg custom(changed);
    WhileShown(custom, [](CFrameStyleDlg& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_FRAME_CUSTOM), BST_CHECKED);
        EXPECT_EQ(dialog.m_editor.GetStandardName(), "");
        EXPECT_TRUE(ControlEnabled(&dialog, IDC_FRAME_TOP));
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_FRAME_CORNERS_SEPARATE), BST_CHECKED);
        // Standard with nothing chosen takes the first stock row.
        ClickButton(&dialog, IDC_FRAME_STANDARD);
        EXPECT_EQ(SelectedListText(&dialog, IDC_FRAME_STANDARD_LIST), "No Frame Or Separator");
        EXPECT_TRUE(dialog.m_editor.GetWorkingStyle().IsEqual(GetNoFrameStyle()));
    });
    EXPECT_TRUE(custom.m_style.IsEqual(GetNoFrameStyle()));
}

TEST(FrameStyleEditor, LineNumbersOutsideOneToNineAreIgnoredAndPercentagesReadLeniently)
{
    CFrameStyleDlg dialog(GetSingleLineFrameStyle());
    dialog.m_style.m_lines[2].width = MakeMeasurement(0.5); // not a stock style any more
    WhileShown(dialog, [](CFrameStyleDlg& page) {
        page.SetDlgItemText(IDC_FRAME_LINE_FADE, "abc");
        EXPECT_EQ(page.m_editor.GetWorkingStyle().m_lines[0].fade.Compare(MakePercent(0)), 0);
        page.SetDlgItemText(IDC_FRAME_LINE_FADE, "1.2.3");
        EXPECT_EQ(page.m_editor.GetWorkingStyle().m_lines[0].fade.Compare(MakePercent(100)), 0);
        for (LPCTSTR ignored : {"10", "0", "x"}) {
            page.SetDlgItemText(IDC_FRAME_LINE_NUMBER, ignored);
            EXPECT_EQ(page.m_editor.GetCurrentLine(), 0) << ignored;
        }
        page.SetDlgItemText(IDC_FRAME_LINE_FADE, "25");
        page.SetDlgItemText(IDC_FRAME_LINE_NUMBER, "3");
        EXPECT_EQ(page.m_editor.GetCurrentLine(), 2);
        EXPECT_EQ(page.m_editor.GetWorkingStyle().m_lines[0].fade.Compare(MakePercent(25)), 0);
        CString size;
        page.GetDlgItemText(IDC_FRAME_LINE_SIZE, size);
        EXPECT_EQ(size.Find("0.5"), 0) << LPCTSTR(size);
    });
    EXPECT_EQ(dialog.m_style.m_lines[0].fade.Compare(MakePercent(25)), 0);
}

TEST(FrameStyleEditor, CornersChangeTogetherUnlessSetSeparately)
{
    CFrameStyle style = GetSingleLineFrameStyle();
    style.m_padX = MakeMeasurement(0.3);
    CFrameStyleDlg dialog(style);
    WhileShown(
        dialog,
        [](CFrameStyleDlg& page) {
            const auto size = [&](int corner) {
                return page.m_editor.GetWorkingStyle().m_corners[corner].size.ToDouble();
            };
            EXPECT_FALSE(ControlEnabled(&page, IDC_FRAME_CORNER_POSITION));
            page.SetDlgItemText(IDC_FRAME_CORNER_SIZE, "0.2 in");
            for (int corner = 0; corner < kFrameCornerCount; ++corner)
                EXPECT_DOUBLE_EQ(size(corner), 0.2) << corner;
            ClickButton(&page, IDC_FRAME_CORNERS_SEPARATE);
            EXPECT_TRUE(ControlEnabled(&page, IDC_FRAME_CORNER_POSITION));
            ChooseListEntry(&page, IDC_FRAME_CORNER_POSITION, 3);
            EXPECT_EQ(page.m_editor.GetCurrentCorner(), kCompassSouthEast);
            EXPECT_EQ(SelectedListText(&page, IDC_FRAME_CORNER_POSITION), "South-East");
            page.SetDlgItemText(IDC_FRAME_CORNER_SIZE, "0.4 in");
            EXPECT_DOUBLE_EQ(size(kCornerSouthEast), 0.4);
            EXPECT_DOUBLE_EQ(size(kCornerNorthWest), 0.2);
            ClickButton(&page, IDC_FRAME_CORNERS_SEPARATE);
            EXPECT_EQ(page.m_editor.GetCurrentCorner(), kCompassNorthWest);
            EXPECT_DOUBLE_EQ(size(kCornerSouthEast), 0.2);
        },
        true, "page_border_customised");
}

TEST(FrameStyleEditor, ElementsMissingFromTheListAreKept)
{
    CFrameStyle style = GetSingleLineFrameStyle();
    style.m_lines[0].element = "Std-NoSuchPicture";
    style.m_corners[kCornerNorthWest].element = "Std-NoSuchCorner";
    CFrameStyleDlg dialog(style);
    WhileShown(dialog,
               [](CFrameStyleDlg& page) { EXPECT_EQ(SelectedListText(&page, IDC_FRAME_LINE_STYLE), ""); });
    EXPECT_EQ(dialog.m_style.m_lines[0].element, "Std-NoSuchPicture");
    EXPECT_EQ(dialog.m_style.m_corners[kCornerNorthWest].element, "Std-NoSuchCorner");
}

TEST(FrameStyleEditor, PreviewBandsFitTheGroupBoxAndMarkTheInnerEdge)
{
    CFrameStyleDlg dialog(CFrameStyle{});
    WhileShown(
        dialog,
        [](CFrameStyleDlg& page) {
            CRect hole;
            page.GetDlgItem(IDC_FRAME_PREVIEW_HOLE)->GetWindowRect(&hole);
            page.ScreenToClient(&hole);
            page.m_editor.SetPreviewRect(
                CRect(hole.left - 20, hole.top - 10, hole.right + 30, hole.bottom + 50));
            EXPECT_EQ(page.m_editor.GetPreviewRect(),
                      CRect(hole.left - 20, hole.top - 10, hole.right + 20, hole.bottom + 10));
            EXPECT_EQ(page.m_editor.GetPreviewBand(), 10);
            page.m_editor.SetPreviewRect(hole); // no room round the group box: the preview fills it
            EXPECT_EQ(page.m_editor.GetPreviewBand(), -1);

            const auto redPixels = [&] {
                CDC dc;
                CBitmap bitmap;
                EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
                EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 400, 400));
                CBitmap* previous = dc.SelectObject(&bitmap);
                page.m_editor.SetPreviewRect(CRect(0, 0, 200, 200));
                page.m_editor.PaintPreview(dc);
                dc.SelectObject(previous);
                const QImage image = bitmap.GetQImage().convertToFormat(QImage::Format_ARGB32);
                int count = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        count += image.pixel(x, y) == 0xFFFF0000;
                return count;
            };
            EXPECT_EQ(redPixels(), 0); // a reset frame
            page.SetDlgItemText(IDC_FRAME_PAD_X, "0.1 in");
            EXPECT_GT(redPixels(), 0);
        },
        false);
}

} // namespace
