// A sheet of the picture object's drawings for eyes: hand-made Windows and enhanced metafiles plain,
// inked red and faded in a tall and a wide box; the busy picture over a coloured ground with a two-colour
// picture masked over it; one picture at the nine alignments and tiled 0, 1 and 2; and a pane holding a
// wide, then a tall picture. With PELLIDOR_SHOTS naming a folder they are saved there as
// picture_object.png, preview_pane_wide.png and preview_pane_tall.png. The checks are of what must never
// happen: ink outside its box.

#include "pictures/PictureObject.h"
#include "pictures/gui/TipWindow.h"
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
#include <cstring>
#include <fstream>
#include <memory>

namespace {

constexpr QRgb kSheet = 0xFFE0E0E0;
constexpr QRgb kBoxOutline = 0xFF80A0FF;

// A drawing in black on white, 100 x 60 units: a frame, a zigzag, a filled triangle, a circle and a word;
// with `bitmap` a 2 x 2 picture of four colours stretched into its right part.
std::vector<BYTE> SampleWmf(bool bitmap)
{
    CWmfBuilder wmf;
    wmf.Record(0x02FA, {0, 2, 0, 0, 0}).Brush(RGB(255, 255, 255)).Record(0x012D, {0}).Record(0x012D, {1});
    wmf.Rectangle(2, 2, 98, 58);
    wmf.Record(0x0325, {5, 8, 50, 18, 10, 28, 50, 38, 10, 48, 50});
    wmf.Brush(0).Record(0x012D, {2}).Record(0x0324, {3, 55, 50, 75, 10, 95, 50});
    wmf.Record(0x012D, {1}).Record(0x0418, {30, 80, 10, 60});
    // A font 12 units high, "Arial", and the text "Cavy" at (8, 5).
    wmf.Record(0x02FB, {WORD(-12), 0, 0, 0, 400, 0, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'});
    wmf.Record(0x012D, {3}).Record(0x0521, {4, 'C' | 'a' << 8, 'v' | 'y' << 8, 5, 8});
    if (bitmap) {
        std::vector<WORD> stretch = {0x0020, 0x00CC, 2, 2, 0, 0, 20, 20, 36, 70};
        for (WORD word : {40, 0, 2, 0, 2, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
            stretch.push_back(WORD(word));
        for (WORD word : {0xFF00, 0x0000, 0x00FF, 0x0000, 0x0000, 0xFFFF, 0xFF00, 0x0000}) // the pixels
            stretch.push_back(word);
        std::vector<BYTE> record;
        AppendLittleEndian32(record, DWORD(3 + stretch.size()));
        AppendLittleEndian16(record, 0x0B41);
        for (WORD word : stretch)
            AppendLittleEndian16(record, word);
        for (BYTE byte : record)
            wmf.Raw({byte});
    }
    return wmf.Bytes(0, 0, 100, 60, 100);
}

DWORD FloatBits(float value)
{
    DWORD bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// An enhanced metafile drawn in 96 x 58 units: a green rectangle with a thick outline, an ellipse, a
// zigzag of 16-bit points and the word "EMF"; its frame is 1 x 0.6 inches unless given (in hundredths of a
// millimetre), the drawing scaled to the frame by a world transform.
std::vector<BYTE> SampleEmf(LONG frameRight = 2540, LONG frameBottom = 1524)
{
    std::vector<BYTE> records;
    AppendEmfRecord(records, 35,
                    {FloatBits(frameRight / 2540.0f), 0, 0, FloatBits(frameBottom / 1524.0f), 0, 0});
    AppendEmfRecord(records, 38, {1, PS_SOLID, 3, 0, RGB(0, 0, 128)});
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 39, {2, BS_SOLID, RGB(120, 200, 120), 0});
    AppendEmfRecord(records, 37, {2});
    AppendEmfRecord(records, 43, {3, 3, 93, 55});
    AppendEmfRecord(records, 42, {50, 8, 88, 48});
    AppendEmfRecord(records, 87, {0, 0, 0, 0, 4, 10 | 50 << 16, 20 | 10 << 16, 30 | 50 << 16, 40 | 10 << 16});
    std::vector<DWORD> font = {3, DWORD(-14), 0, 0, 0, 700, 0, 0, 'A' | 'r' << 16, 'i' | 'a' << 16, 'l'};
    font.resize(24, 0);
    records.insert(records.end(), {82, 0, 0, 0, 8 + 24 * 4, 0, 0, 0});
    for (DWORD value : font)
        AppendLittleEndian32(records, value);
    AppendEmfRecord(records, 37, {3});
    AppendEmfRecord(records, 84,
                    {0, 0, 0, 0, 1, 0, 0, 12, 40, 3, 76, 0, 0, 0, 0, 0, 0, 'E' | 'M' << 16, 'F'});
    return MakeEnhMetafile(frameRight, frameBottom, {}, -1, records, 4);
}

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
            {SampleWmf(false), 0xFFFFFFFF, 1.0}, {SampleWmf(false), RGB(255, 0, 0), 1.0},
            {SampleWmf(false), 0xFFFFFFFF, 0.5}, {SampleWmf(true), RGB(255, 0, 0), 0.5},
            {SampleEmf(), 0xFFFFFFFF, 1.0},      {SampleEmf(), RGB(255, 0, 0), 0.5},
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
        const auto emf = SheetPicture(SampleEmf(), 0xFFFFFFFF, 1.0, 0);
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
        const std::vector<BYTE> picture = SampleEmf(p.right, p.bottom);
        const std::string path = (folder / (std::string(p.name) + ".emf")).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()), std::streamsize(picture.size()));
        ASSERT_TRUE(pane.SetPicture(path.c_str(), 96, 96, 1.0, 0, 1, 0, 0, 1.0, TRUE, 0)) << p.name;
        CRect client;
        pane.GetClientRect(&client);
        const bool wide = p.right > p.bottom;
        EXPECT_EQ(wide ? pane.m_displaySize.cx : pane.m_displaySize.cy,
                  wide ? client.Width() : client.Height());
        if (const char* shots = std::getenv("PELLIDOR_SHOTS"))
            WindowPicture(dialog).save(QString(shots) + "/preview_pane_" + p.name + ".png");
    }
}
