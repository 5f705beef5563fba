// The merge-fields box drawn: items placed by their inches, framed a sixtieth of an inch, a pink "?" on
// screen for a value asked at print time and the value when printed, and while the form is designed
// every item tinted by what lies beneath and outlined, a hidden item never showing its value.

#include "merge/gui/MergeFieldsPainter.h"

#include "merge/MergeFieldsBox.h"
#include "merge/MergeKinds.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "tests/support/TestFolders.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "platform/gui/QtText.h"
#include "tests/support/ModalDialogs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

// Named, so that its helpers meet no other test file's in a batch.
namespace merge_box_drawing {
// Draw() scales this with its zoom: at zoom 3 an inch takes 300 pixels.
constexpr int kDpi = 100;
constexpr int kSide = 4 * kDpi;
// Opaque white with its alpha byte set, as Draw() returns ARGB pictures and the counts compare all
// four channels.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

// Adds an item two inches wide and half an inch high, so tests give only its corner. The box takes
// over the object without moving it in memory, so the reference stays good for setting flags or a
// field afterwards, as long as the box keeps the item.
CMergeItem& AddItem(CMergeFieldsBox& box, const char* id, int mergeType, double x, double y,
                    const char* value)
{
    auto item = std::make_unique<CMergeItem>();
    item->m_strId = id;
    item->m_nMergeType = mergeType;
    item->m_x = MergeItemInches(x);
    item->m_y = MergeItemInches(y);
    item->m_w = MergeItemInches(2);
    item->m_h = MergeItemInches(0.5);
    item->m_strValueText = value;
    CMergeItem& added = *item;
    box.m_items.Add(std::move(item));
    return added;
}

// The box laid out as a square of four inches at 100 dpi, drawn on a white bitmap twice that size.
QImage Draw(const CMergeFieldsBox& box, int flags, double zoom = 1)
{
    // The painter is told no zoom. It gets a rectangle larger than the box's layout: at zoom 3,
    // 1200 pixels for a layout of 400.
    const int side = int(kSide * zoom);
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, side, side));
    CBitmap* previous = dc.SelectObject(&bitmap);
    // The ground has to be pure white, since CountInk() takes every other colour for something
    // drawn.
    dc.FillSolidRect(0, 0, side, side, RGB(255, 255, 255));
    CMergeFieldsPainter painter;
    const CRect whole(0, 0, side, side);
    painter.DrawContents(dc, box, CPoint(0, 0), whole, whole, flags);
    // The bitmap is let go by the device context before its picture is read and before it is
    // destroyed at the end of the function.
    dc.SelectObject(previous);
    return bitmap.GetQImage().copy().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of the region have exactly the colour.
int CountColour(const QImage& image, const QRect& region, QRgb colour)
{
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// Anything not exactly white counts, so tints and the faint edges of letters are ink too.
int CountInk(const QImage& image, const QRect& region)
{
    return region.width() * region.height() - CountColour(image, region, kWhitePixel);
}

// Reddish pixels: the pink "?" and its anti-aliased edge.
int CountPink(const QImage& image, const QRect& region)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Grey edges of black letters have equal channels, so a red of 255 would make them
            // white. Only coloured pixels pass.
            count += pixel != kWhitePixel && qRed(pixel) == 255 && qGreen(pixel) < 250 ? 1 : 0;
        }
    return count;
}

// Pixels at zoom 1 only: Inches(0.5, 1.5, 2, 0.5) is 200 by 50 pixels at (50, 150). A test drawing
// at another zoom must reckon its own region.
QRect Inches(double x, double y, double w, double h)
{
    return QRect(int(x * kDpi), int(y * kDpi), int(w * kDpi), int(h * kDpi));
}

CMergeFieldsBox LaidOutBox()
{
    CMergeFieldsBox box;
    box.m_layoutWidth = box.m_layoutHeight = kSide;
    box.m_layoutXRes = box.m_layoutYRes = kDpi;
    return box;
}

// Does nothing when no folder for pictures is given, and a failed save fails no test.
void SaveShot(const QImage& image, const char* name)
{
    const CString folder = ShotFolder();
    if (!folder.IsEmpty()) image.save(ToQString(folder + "/" + name));
}

// Design mode for as long as the object lives, ended even when a test returns early. The end
// clears the query and doesn't put back an earlier one, so two of these must not overlap.
class DesignMode
{
public:
    DesignMode()
    {
        SetFormDesignModeQuery([] { return BOOL(TRUE); });
    }
    ~DesignMode() { SetFormDesignModeQuery(nullptr); }
};
} // namespace merge_box_drawing

// 300 pixels an inch at a zoom of 3/2 make 450, so an item one inch in and half an inch wide runs
// from 450 to 450 + 225 = 675.
TEST(MergeFieldsPainter, ItemsArePlacedByTheirInchesAtTheZoom)
{
    using namespace merge_box_drawing;
    CMergeItem item;
    item.m_x = MergeItemInches(1);
    item.m_w = MergeItemInches(0.5);
    item.m_h = MergeItemInches(0.333);
    SMergeBoxScale scale;
    scale.pixelsPerInchX = scale.pixelsPerInchY = 300;
    scale.zoomNumX = scale.zoomNumY = 3;
    scale.zoomDenX = scale.zoomDenY = 2;
    EXPECT_EQ(CRect(450, 450, 675, 600), MergeItemRect(item, scale)) << "0.333 in: 149.85 rounds to 150";
}

TEST(MergeFieldsPainter, AskItemsShowAPinkQuestionMarkOnScreenAndTheirAnswerWhenPrinted)
{
    using namespace merge_box_drawing;
    CMergeFieldsBox box = LaidOutBox();
    AddItem(box, "Buyer", kMergeAskText, 0.5, 0.5, "J. Smith");
    CMergeItem& name = AddItem(box, "Name", kMergeFieldText, 0.5, 1.5, "Bramble");
    name.m_nFieldRef = 1 << 10;
    const QRect ask = Inches(0.5, 0.5, 2, 0.5), field = Inches(0.5, 1.5, 2, 0.5);

    const QImage screen = Draw(box, kBoxDrawScreen);
    // Only a low bound, because the exact number of pixels depends on the font.
    EXPECT_GT(CountPink(screen, ask), 5) << "the placeholder";
    EXPECT_GT(CountInk(screen, field), 20) << "a field of the record shows its value";
    EXPECT_EQ(0, CountPink(screen, field));

    // The same box with only the flag changed, so any difference between the pictures comes from
    // printing.
    const QImage printed = Draw(box, kBoxDrawPrinting);
    EXPECT_EQ(0, CountPink(printed, ask));
    EXPECT_GT(CountInk(printed, ask), CountInk(screen, ask)) << "the answer, longer than the placeholder";
    EXPECT_EQ(CountInk(screen, field), CountInk(printed, field));
    SaveShot(screen, "merge-box-screen.png");
    SaveShot(printed, "merge-box-printed.png");
}

TEST(MergeFieldsPainter, FramesAreASixtiethOfAnInchAndOpaqueItemsHideWhatLiesBeneath)
{
    using namespace merge_box_drawing;
    CMergeFieldsBox box = LaidOutBox();
    AddItem(box, "Under", kMergeCustomText, 0.5, 0.5, "IIIIIIIIIIIIIIII");
    // Lies exactly over the first item and has no text of its own, so ink inside its frame could
    // only come from the item beneath.
    CMergeItem& over = AddItem(box, "Over", kMergeCustomText, 0.5, 0.5, "");
    over.m_nFlags = kMergeItemOpaque | kMergeItemFramed;
    const QImage image = Draw(box, kBoxDrawPrinting, 3);
    // At 300 dots an inch a sixtieth is 5 dots: the frame, then white.
    const int left = 150, middle = 150 + 75;
    for (int x = left; x < left + 5; ++x)
        EXPECT_EQ(qRgb(0, 0, 0), image.pixel(x, middle)) << x;
    // The item is 600 by 150 pixels here. Five are taken off each side for the frame, leaving 590
    // by 140 that must be wholly white.
    EXPECT_EQ(0, CountInk(image, QRect(left + 5, 150 + 5, 600 - 10, 150 - 10)))
        << "the item beneath is hidden";
}

TEST(MergeFieldsPainter, DesignedFormsTintAndOutlineEveryItemAndNeverDrawAHiddenValue)
{
    using namespace merge_box_drawing;
    CMergeFieldsBox box = LaidOutBox();
    AddItem(box, "Shown", kMergeCustomText, 0.5, 0.5, "");
    CMergeItem& hidden = AddItem(box, "Secret", kMergeCustomText, 0.5, 1.5, "WWWWWWWW");
    // Opaque and framed as well as hidden, so the checks below also show that neither the fill nor
    // the frame is drawn for a hidden item.
    hidden.m_nFlags = kMergeItemHidden | kMergeItemOpaque | kMergeItemFramed;

    // Has to come before the DesignMode object, which lasts from its declaration to the end of the
    // test.
    EXPECT_EQ(0, CountInk(Draw(box, kBoxDrawScreen), Inches(0.5, 1.5, 2, 0.5))) << "hidden, not designing";
    const DesignMode designing;
    const QImage image = Draw(box, kBoxDrawScreen);
    // Strips of 100 by 10 pixels well inside each item, clear of the outline, so every pixel in
    // them must have the tint.
    const QRect shownInside = Inches(0.6, 0.8, 1, 0.1), hiddenInside = Inches(0.6, 1.8, 1, 0.1);
    EXPECT_EQ(shownInside.width() * shownInside.height(),
              CountColour(image, shownInside, qRgb(255, 255, 224)));
    EXPECT_EQ(hiddenInside.width() * hiddenInside.height(),
              CountColour(image, hiddenInside, qRgb(255, 192, 203)))
        << "pink, the value not drawn, no frame or fill";
    // The left edge of the item at half its height: x is 0.5 inch, y is 0.5 + 0.25 inch.
    EXPECT_EQ(qRgb(0, 128, 128), image.pixel(50, 75)) << "the outline";
    EXPECT_EQ(qRgb(0, 128, 128), image.pixel(50, 175)) << "a hidden item is outlined too";
    SaveShot(image, "merge-box-design.png");

    // Design mode is still on here. With neither the screen nor the printing flag the tints and
    // outlines must stay away, and the hidden value too.
    const QImage saved = Draw(box, 0);
    EXPECT_EQ(0, CountInk(saved, Inches(0, 0, 4, 4))) << "a saved picture shows no design marks";
}
