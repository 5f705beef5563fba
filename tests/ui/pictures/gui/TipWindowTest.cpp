// The picture preview pane: placed in its placeholder's frame, the picture fitted at its proportions,
// shown only after a layout, a bitmap given directly shown instead until the next picture.

#include "ui/pictures/gui/windows/PicturePreviews.h"
#include "ui/pictures/gui/windows/TipWindow.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Button.h"
#include "platform/gui/WindowPicture.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/WndClassRegistry.h"
#include "tests/pictures/MetafileFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "ui/listdialogs/FrameInsets.h"
#include "ui/prefs/LogoPreview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

// The group box's id, by which PlaceNextTo finds it; the next number up belongs to no child.
constexpr int kPlaceholderId = 100;

// A 400 x 400 popup with a group box as the placeholder. The popup starts hidden, and a child of a
// hidden window does not count as visible, so tests that look at visibility or painting show it
// first.
class TipWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateEx(0, AfxRegisterWndClass(0), "Dialog", WS_POPUP, 0, 0, 400, 400, nullptr,
                                      nullptr));
        ASSERT_TRUE(m_frame.Create("Picture", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 10, 310, 310),
                                   &m_dialog, kPlaceholderId));
    }

    // An enhanced metafile twice as wide as high, as a file.
    CString WidePicture()
    {
        const std::vector<BYTE> bytes = MakeEnhMetafile(5080, 2540);
        const std::string path = (m_folder / "wide.emf").string();
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its name is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return CString::FromUtf8(path);
    }

    // Declared before the frame, so the child button is destroyed before its parent.
    CWnd m_dialog;
    CButton m_frame;
    CScratchFolder m_folder;
};

// Turns the screen rectangle into the parent's client coordinates, the ones used when the children
// are placed.
CRect WindowRectIn(CWnd& window, CWnd& parent)
{
    CRect rect;
    window.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

} // namespace

TEST_F(TipWindowTest, PlacedInsideTheFrameNarrowedByTheMaximumWidth)
{
    CRect inner;
    // The room inside the group box is worked out here, so the expected sizes do not rest on a
    // fixed frame thickness.
    InflateRectByFrame(inner, CRect(10, 10, 310, 310));
    const struct
    {
        // Only a positive maximum below the inner width narrows the pane. Both -1 and 0 mean no
        // limit, and 1000 is more than there is; the left edge and the height stay the same in
        // each case.
        int maxWidth;
        int width;
    } cases[] = {{100, 100}, {-1, inner.Width()}, {0, inner.Width()}, {1000, inner.Width()}};
    for (const auto& c : cases) {
        CTipWindow pane;
        ASSERT_TRUE(pane.PlaceNextTo(&m_dialog, kPlaceholderId, "img", c.maxWidth, -1));
        const CRect placed = WindowRectIn(pane, m_dialog);
        EXPECT_EQ(placed.Width(), c.width) << c.maxWidth;
        EXPECT_EQ(placed.left, inner.left);
        EXPECT_EQ(placed.Height(), inner.Height());
        EXPECT_EQ(pane.m_pPlaceholder, &m_frame);
        EXPECT_FALSE(pane.IsWindowEnabled()) << "the pane takes no input";
    }
    // No child has this id, so there is no frame to be placed in and the call fails.
    CTipWindow missing;
    EXPECT_FALSE(missing.PlaceNextTo(&m_dialog, kPlaceholderId + 1, "img", -1, -1));
}

TEST_F(TipWindowTest, WidePictureFillsTheWidthAndShowsOnlyAfterALayout)
{
    CTipWindow pane;
    ASSERT_TRUE(pane.PlaceOver(&m_dialog, CRect(0, 0, 200, 200), "img", 120, 120));
    m_dialog.ShowWindow(SW_SHOW);
    pane.SetVisible(TRUE);
    EXPECT_FALSE(pane.IsWindowVisible()) << "no layout has succeeded yet";

    ASSERT_TRUE(pane.SetPicture(WidePicture(), 96, 96, 1.0, 0, 1, 0, 0, 1.0, TRUE, 0));
    // A successful load lays the picture out and shows the pane, with no further SetVisible.
    EXPECT_EQ(pane.m_nShowState, SW_SHOW);
    EXPECT_TRUE(pane.IsWindowVisible());
    CRect client;
    pane.GetClientRect(&client);
    EXPECT_EQ(pane.m_displaySize.cx, client.Width());
    // Half of an odd width is no whole number, so the rounded height may be off by half a pixel.
    EXPECT_NEAR(pane.m_displaySize.cy, client.Width() / 2.0, 0.5);

    // Hiding keeps the layout: the pane can be shown again without loading the picture anew.
    pane.SetVisible(FALSE);
    EXPECT_FALSE(pane.IsWindowVisible());
    pane.SetVisible(TRUE);
    EXPECT_TRUE(pane.IsWindowVisible());

    // Without a client area the layout leaves the pane as it was.
    pane.MoveWindow(0, 0, 0, 0);
    // A marker no layout of this 2:1 picture would give, so finding it unchanged proves that
    // UpdateLayout returned early.
    pane.m_displaySize = CSize(1, 1);
    pane.UpdateLayout();
    EXPECT_EQ(pane.m_nShowState, SW_SHOW);
    EXPECT_EQ(pane.m_displaySize, CSize(1, 1));
    EXPECT_TRUE(pane.IsWindowVisible());

    // The picture loaded before is dropped as well, not kept in place of the missing one.
    EXPECT_FALSE(pane.SetPicture("/nowhere/missing.emf", 96, 96, 1.0, 0, 1, 0, 0, 1.0, TRUE, 0));
    EXPECT_FALSE(pane.m_picture.IsLoaded()) << "a failed load leaves the pane empty";
    pane.ClearPicture();
    EXPECT_FALSE(pane.IsWindowVisible());
}

TEST_F(TipWindowTest, ABitmapGivenDirectlyIsDroppedByTheNextPicture)
{
    CTipWindow pane;
    ASSERT_TRUE(pane.PlaceOver(&m_dialog, CRect(0, 0, 200, 200), "img", -1, -1));
    CBitmap bitmap;
    // Without pixel data the contents are undefined, which does not matter here: only the handle
    // is looked at.
    ASSERT_TRUE(bitmap.CreateBitmap(10, 10, 1, 32, nullptr));
    pane.m_hBitmap = bitmap;
    ASSERT_TRUE(pane.SetPicture(WidePicture(), 96, 96, 1.0, 0, 1, 0, 0, 1.0, FALSE, 0));
    EXPECT_EQ(pane.m_hBitmap, nullptr);
}

TEST_F(TipWindowTest, TheLogoPreviewShowsTheNamedPictureInAPane)
{
    InstallPicturePreviews();
    const LogoPreviewFactory factory = GetLogoPreviewFactory();
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<CLogoPreview> preview = factory(&m_dialog, CRect(10, 10, 310, 310), "logoimage");
    // The factory is shared by the whole process, so it is taken out again once the preview
    // exists; the preview works on without it.
    SetLogoPreviewFactory(nullptr);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->IsPreviewWindow());
    CString name;
    preview->GetWindow()->GetWindowText(name);
    EXPECT_EQ(name, "logoimage");
    EXPECT_TRUE(preview->SetPreview(WidePicture(), 96, 96, 1.0, 0, 1.0, 0));
    // An empty name shows no picture and is reported as a failure, even after one was shown.
    EXPECT_FALSE(preview->SetPreview("", 96, 96, 1.0, 0, 1.0, 0));
}

TEST_F(TipWindowTest, PaintsTheBitmapCentredUnscaledElseThePictureCentredAtItsProportions)
{
    CTipWindow pane;
    ASSERT_TRUE(pane.PlaceOver(&m_dialog, CRect(0, 0, 120, 120), "img", -1, -1));
    m_dialog.ShowWindow(SW_SHOW);
    // A wide red picture: its 2:1 box spans the width, centred top to bottom.
    std::vector<BYTE> records;
    AppendEmfRecord(records, 39, {1, 0, RGB(255, 0, 0), 0}); // a solid red brush
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 37, {0x80000008}); // no pen
    // Drawn last, once the brush is selected and the pen is off. Its 200 x 100 has the same 2:1
    // shape as the picture, so red should fill the whole box.
    AppendEmfRecord(records, 43, {0, 0, 200, 100});
    const std::vector<BYTE> bytes = MakeEnhMetafile(5080, 2540, {}, -1, records, 2);
    const std::string path = (m_folder / "red.emf").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(pane.SetPicture(CString::FromUtf8(path), 96, 96, 1.0, 0, 1, 0, 0, 1.0, TRUE, 0));
    CRect client;
    pane.GetClientRect(&client);
    const QRgb red = qRgb(255, 0, 0);
    QImage painted = WindowPicture(pane);
    // The pixel positions below are computed from this size, so a wrong one stops the test here.
    ASSERT_EQ(pane.m_displaySize.cx, client.Width());
    ASSERT_NEAR(pane.m_displaySize.cy, client.Width() / 2.0, 0.5);
    // With a client area of 120 x 120 the box is 120 x 60 and top is 30. Row 32 is then red, while
    // rows 27 and 92 lie outside the box.
    const int middle = client.Height() / 2, top = (client.Height() - pane.m_displaySize.cy) / 2;
    EXPECT_EQ(painted.pixel(1, middle), red);
    EXPECT_EQ(painted.pixel(client.Width() - 2, middle), red);
    EXPECT_EQ(painted.pixel(client.Width() / 2, top + 2), red);
    EXPECT_NE(painted.pixel(client.Width() / 2, top - 3), red);
    EXPECT_NE(painted.pixel(client.Width() / 2, top + pane.m_displaySize.cy + 2), red);

    // A 10 x 10 bitmap given directly: centred at its size.
    CBitmap bitmap;
    // In a 32-bit pixel the lowest byte is blue, so this is blue here, though the same number as a
    // COLORREF would be red.
    std::vector<DWORD> blue(100, 0x000000FF);
    ASSERT_TRUE(bitmap.CreateBitmap(10, 10, 1, 32, blue.data()));
    pane.m_hBitmap = bitmap;
    // Setting the member directly does not tell the window, so the repaint has to be asked for.
    pane.Invalidate();
    painted = WindowPicture(pane);
    const CPoint centre = client.CenterPoint();
    EXPECT_EQ(painted.pixel(centre.x, centre.y), qRgb(0, 0, 255));
    // In a client area of 120 the bitmap covers 55 to 64. The centre less 4 is 56, inside it; less
    // 7 is 53, which would be blue only if the bitmap were stretched.
    EXPECT_EQ(painted.pixel(centre.x - 4, centre.y - 4), qRgb(0, 0, 255));
    EXPECT_NE(painted.pixel(centre.x - 7, centre.y), qRgb(0, 0, 255)) << "unscaled";
    // This pixel was red above and the picture is still loaded, so the bitmap replaces it and is
    // not drawn on top.
    EXPECT_NE(painted.pixel(1, middle), red) << "instead of the picture";
}
