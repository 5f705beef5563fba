// A sheet of the picture object's drawings for eyes: hand-made Windows and enhanced metafiles plain,
// inked red and faded in a tall and a wide box; the busy picture over a coloured ground with a two-colour
// picture masked over it; one picture at the nine alignments and tiled 0, 1 and 2; and a pane holding a
// wide, then a tall picture. With PELLIDOR_SHOTS naming a folder they are saved there as
// picture_object.png, preview_pane_wide.png and preview_pane_tall.png. The checks are of what must never
// happen: ink outside its box.

#include "pictures/PictureObject.h"
#include "ui/pictures/gui/windows/TipWindow.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Button.h"
#include "platform/gui/DC.h"
#include "platform/gui/WindowPicture.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/WndClassRegistry.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/MetafileFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

constexpr QRgb kSheet = 0xFFE0E0E0;
constexpr QRgb kBoxOutline = 0xFF80A0FF;

// A two-colour picture, grey (180, 180, 180) and white: a grey cross on white.
std::vector<BYTE> GreyCrossBmp()
{
    CBmpFixture bmp;
    bmp.m_nWidth = bmp.m_nHeight = 16;
    bmp.m_nBits = 1;
    bmp.m_table = {{180, 180, 180, 0}, {255, 255, 255, 0}};
    for (int y = 0; y < 16; ++y) {
        const WORD bits = y >= 6 && y < 10 ? 0x0000 : 0xFC3F; // 0 bits grey
        bmp.m_pixels.insert(bmp.m_pixels.end(), {BYTE(bits >> 8), BYTE(bits), 0, 0});
    }
    const std::string text = bmp.Bytes();
    return std::vector<BYTE>(text.begin(), text.end());
}

std::unique_ptr<CPictureObject> SheetPicture(const std::vector<BYTE>& bytes, COLORREF ink, double fade,
                                             int mask)
{
    auto picture = std::make_unique<CPictureObject>();
    EXPECT_TRUE(picture->LoadFromMemory(bytes.data(), bytes.size(), 96, 96, 1.0, ink, fade, mask));
    return picture;
}

} // namespace

TEST(PictureObjectSheet, MetafilesBusyPictureAlignmentsAndTiles)
{
    QImage sheet(760, 620, QImage::Format_RGB32);
    sheet.fill(kSheet);
    std::vector<CRect> boxes;
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(&sheet));
        CBrush outline(RGB(qRed(kBoxOutline), qGreen(kBoxOutline), qBlue(kBoxOutline)));
        const auto boxed = [&](const CPictureObject& picture, const CRect& box) {
            CRect frame = box;
            frame.InflateRect(1, 1);
            dc.FrameRect(&frame, &outline);
            picture.Draw(&dc, box, box, CPoint());
            boxes.push_back(box);
        };
        // Rows of metafiles: plain, inked red, faded by half; each in a tall and a wide box.
        const struct
        {
            std::vector<BYTE> bytes;
            COLORREF ink;
            double fade;
        } metafiles[] = {
            {SampleWmfDrawing(false), 0xFFFFFFFF, 1.0}, {SampleWmfDrawing(false), RGB(255, 0, 0), 1.0},
            {SampleWmfDrawing(false), 0xFFFFFFFF, 0.5}, {SampleWmfDrawing(true), RGB(255, 0, 0), 0.5},
            {SampleEmfDrawing(), 0xFFFFFFFF, 1.0},      {SampleEmfDrawing(), RGB(255, 0, 0), 0.5},
        };
        for (size_t i = 0; i < std::size(metafiles); ++i) {
            const auto picture = SheetPicture(metafiles[i].bytes, metafiles[i].ink, metafiles[i].fade, 0);
            const int left = 10 + int(i % 3) * 250, top = 10 + int(i / 3) * 140;
            boxed(*picture, CRect(left, top, left + 60, top + 120));
            boxed(*picture, CRect(left + 75, top + 20, left + 235, top + 100));
        }
        // The busy picture over a coloured ground, the grey cross masked over it.
        dc.FillSolidRect(10, 300, 150, 150, RGB(60, 140, 200));
        CPictureObject busy;
        ASSERT_TRUE(busy.LoadBusyPicture());
        busy.Draw(&dc, CRect(15, 305, 155, 445), CRect(10, 300, 160, 450), CPoint());
        SheetPicture(GreyCrossBmp(), 0, 0.0, 1)
            ->Draw(&dc, CRect(45, 335, 125, 415), CRect(10, 300, 160, 450), CPoint());
        // The nine alignments of a 30 x 20 picture in 100 x 60 areas, then tiling 0, 1 and 2 of 40 x 30
        // tiles in 170 x 80 areas.
        const auto emf = SheetPicture(SampleEmfDrawing(), 0xFFFFFFFF, 1.0, 0);
        for (int alignment = 0; alignment < 9; ++alignment) {
            const CRect area(180 + (alignment % 3) * 110, 300 + (alignment / 3) * 70, 0, 0);
            const CRect box(area.left, area.top, area.left + 100, area.top + 60);
            CRect frame = box;
            frame.InflateRect(1, 1);
            dc.FrameRect(&frame, &outline);
            emf->DrawPlaced(&dc, box, box, CPoint(), CSize(30, 20), alignment, 0, FALSE, CPoint());
        }
        for (int tiling = 0; tiling < 3; ++tiling) {
            const CRect box(520 + 0, 300 + tiling * 100, 520 + 170, 300 + tiling * 100 + 80);
            CRect frame = box;
            frame.InflateRect(1, 1);
            dc.FrameRect(&frame, &outline);
            emf->DrawPlaced(&dc, box, box, CPoint(), CSize(40, 30), 0, tiling, FALSE, CPoint());
        }
    }
    if (const char* folder = std::getenv("PELLIDOR_SHOTS"))
        sheet.save(QString(folder) + "/picture_object.png");

    // Between the boxes of the metafile rows nothing was drawn.
    for (const CRect& box : boxes) {
        EXPECT_EQ(sheet.pixel(box.left - 3, box.top + 5), kSheet) << box.left << "," << box.top;
        EXPECT_EQ(sheet.pixel(box.right + 2, box.bottom - 5), kSheet) << box.left << "," << box.top;
    }
}

TEST(PictureObjectSheet, PreviewPaneHoldingAWideThenATallPicture)
{
    CWnd dialog;
    ASSERT_TRUE(
        dialog.CreateEx(0, AfxRegisterWndClass(0), "Preview", WS_POPUP, 0, 0, 240, 240, nullptr, nullptr));
    CButton frame;
    ASSERT_TRUE(
        frame.Create("Preview", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 10, 230, 230), &dialog, 100));
    CTipWindow pane;
    ASSERT_TRUE(pane.PlaceNextTo(&dialog, 100, "img", -1, -1));
    dialog.ShowWindow(SW_SHOW);
    CScratchFolder folder;
    const struct
    {
        const char* name;
        LONG right, bottom;
    } pictures[] = {{"wide", 5080, 2540}, {"tall", 1270, 2540}};
    for (const auto& p : pictures) {
        const std::vector<BYTE> picture = SampleEmfDrawing(p.right, p.bottom);
        const std::string path = (folder / (std::string(p.name) + ".emf")).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()), std::streamsize(picture.size()));
        ASSERT_TRUE(pane.SetPicture(CString::FromUtf8(path), 96, 96, 1.0, 0, 1, 0, 0, 1.0, TRUE, 0))
            << p.name;
        CRect client;
        pane.GetClientRect(&client);
        const bool wide = p.right > p.bottom;
        EXPECT_EQ(wide ? pane.m_displaySize.cx : pane.m_displaySize.cy,
                  wide ? client.Width() : client.Height());
        if (const char* shots = std::getenv("PELLIDOR_SHOTS"))
            WindowPicture(dialog).save(QString(shots) + "/preview_pane_" + p.name + ".png");
    }
}
