/*
 * Checks, pixel by pixel, what an owner-drawn menu paints for its items. No menu is opened: each
 * test builds a popup, and DrawMyMenuItem passes one item's record and a chosen state to CMyMenu's
 * DrawItem, which paints into an image. PixelOf and CountPixels read that image back as COLORREF
 * values to be compared with the system colours. The expected coordinates belong to the fixed item
 * size of 200 by 19 and would shift with it.
 */
#include "tests/support/GuiTestSupport.h"

#include "tests/ui/controls/gui/ToolbarImageResources.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "ui/controls/gui/MenuImages.h"
#include "ui/controls/gui/MyMenu.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Draws item `index` of the menu 200 by 19 on a white image.
QImage DrawMyMenuItem(CMyMenu& menu, int index, UINT state)
{
    QImage image(200, 19, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc;
    // The menu draws through a CDC, so the DC is placed on the painter and its output lands in the
    // image.
    dc.AttachPainter(&painter);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, 0, 200, 19};
    // DrawItem finds its item through this pointer, so the record must belong to the same menu.
    item.itemData = reinterpret_cast<ULONG_PTR>(menu.GetItemRecord(UINT(index)));
    menu.DrawItem(&item);
    // The DC lets go of the painter before the painter ends, and the painter ends before the image
    // is handed out.
    dc.DeleteDC();
    painter.end();
    return image;
}

// Qt keeps red in the high byte and COLORREF in the low one, so the channels are repacked before
// comparing.
COLORREF PixelOf(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

TEST(MyMenuDraw, CheckedItemsShowATickOrABulletAndTheHighlightLeavesTheirBox)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(MF_CHECKED, 40120, "&Tick\tCtrl+T");
    menu.AppendItem(0, 40121, "&Bullet");
    // A radio group of just this one item, which gives it a bullet where the first item has a
    // tick.
    menu.CheckMenuRadioItem(40121, 40121, 40121, MF_BYCOMMAND);

    // Tick: box at (1, 2), tick origin (5, 6); its first pixel (x, y + 2).
    const QImage tick = DrawMyMenuItem(menu, 0, ODS_CHECKED);
    EXPECT_EQ(PixelOf(tick, 5, 8), GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(PixelOf(tick, 11, 7), GetSysColor(COLOR_MENUTEXT)); // (x + 6, y + 1)
    // Beside the tick but still in its box: a checked item that is not selected has a light box.
    EXPECT_EQ(PixelOf(tick, 13, 12), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(PixelOf(tick, 150, 1), GetSysColor(COLOR_MENU));

    const QImage bullet = DrawMyMenuItem(menu, 1, ODS_CHECKED | ODS_SELECTED);
    EXPECT_EQ(PixelOf(bullet, 9, 9), GetSysColor(COLOR_MENUTEXT)); // inside the 6 by 6 bullet at (6, 6)
    // The same spot in a selected item shows the plain menu colour, because the highlight begins
    // only at x = 21.
    EXPECT_EQ(PixelOf(bullet, 13, 12), GetSysColor(COLOR_MENU));
    EXPECT_EQ(PixelOf(bullet, 21, 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelOf(bullet, 150, 1), GetSysColor(COLOR_HIGHLIGHT));
}

// Counts exact matches only. The place of the glyphs depends on the font, so the label tests ask
// whether a colour occurs at all, not where.
int CountPixels(const QImage& image, COLORREF colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += PixelOf(image, x, y) == colour ? 1 : 0;
    }
    return count;
}

TEST(MyMenuDraw, GreyLabelsAreEmbossedOrInTheMenuColourOnTheHighlight)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(MF_GRAYED, 40130, "&Grey WWW");

    const QImage plain = DrawMyMenuItem(menu, 0, ODS_GRAYED);
    // Embossing takes two colours, the grey text and a bright copy behind it, so both must occur.
    EXPECT_GT(CountPixels(plain, GetSysColor(COLOR_GRAYTEXT)), 0);
    EXPECT_GT(CountPixels(plain, GetSysColor(COLOR_BTNHIGHLIGHT)), 0);

    const QImage selected = DrawMyMenuItem(menu, 0, ODS_GRAYED | ODS_SELECTED);
    // On the highlight the embossing is dropped, and the label is drawn in the menu colour alone.
    EXPECT_EQ(CountPixels(selected, GetSysColor(COLOR_GRAYTEXT)), 0);
    EXPECT_GT(CountPixels(selected, GetSysColor(COLOR_MENU)), 0);
    EXPECT_EQ(PixelOf(selected, 1, 1), GetSysColor(COLOR_HIGHLIGHT)); // unchecked: highlighted in full
}

TEST(MyMenuDraw, SeparatorIsAnEtchedLineThroughTheMiddle)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendSeparator();
    const QImage line = DrawMyMenuItem(menu, 0, 0);
    // In an item 19 high the middle is 19 / 2 = 9: the dark line lies there and the bright one
    // just below. Row 3 stays white, which shows that the separator paints no background.
    EXPECT_EQ(PixelOf(line, 100, 9), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(line, 100, 10), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelOf(line, 100, 3), RGB(255, 255, 255));
}

TEST(MyMenuDraw, ImagesAreRaisedWhenHotSunkenWhenCheckedAndEmbossedWhenGrey)
{
    constexpr COLORREF kDrawRed = RGB(200, 30, 40);
    CTestResources resources;
    AddTestToolbars(resources, {{3231, 1, {40140}, {kDrawRed}}});
    const HINSTANCE module = resources.Module();
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendItem(0, 40140, "&Red", 3231);
    // AppendItem only notes the toolbar the image should come from; this step looks up the command
    // there and sets nImage, 0 for the toolbar's only button.
    ResolveItemImage(menu, *menu.GetItemRecord(0), module);
    ASSERT_EQ(menu.GetItemRecord(0)->nImage, 0);

    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF menuColour = GetSysColor(COLOR_MENU);
    struct Case
    {
        UINT state;
        COLORREF topLeft, bottomRight, image, beforeHighlight, afterHighlight;
    };
    // The image box is (1, 1) to (19, 18), the image at (2, 2); the highlight starts at 21.
    const Case cases[] = {
        {0, menuColour, menuColour, kDrawRed, menuColour, menuColour},
        {ODS_SELECTED, light, shadow, kDrawRed, menuColour, GetSysColor(COLOR_HIGHLIGHT)},
        {ODS_SELECTED | ODS_CHECKED, shadow, light, kDrawRed, menuColour, GetSysColor(COLOR_HIGHLIGHT)},
        {ODS_CHECKED, shadow, light, kDrawRed, menuColour, menuColour},
        {ODS_GRAYED, menuColour, menuColour, shadow, menuColour, menuColour},
    };
    // (1, 1) and (18, 17) are opposite corners of the box: light then shadow looks raised, the
    // reverse sunken. (9, 9) lies inside the image, while x = 20 and x = 21 are either side of
    // where the highlight begins. Being checked outweighs being selected, so that pair is sunken.
    for (const Case& c : cases) {
        const QImage item = DrawMyMenuItem(menu, 0, c.state);
        EXPECT_EQ(PixelOf(item, 1, 1), c.topLeft) << c.state;
        EXPECT_EQ(PixelOf(item, 18, 17), c.bottomRight) << c.state;
        EXPECT_EQ(PixelOf(item, 9, 9), c.image) << c.state;
        EXPECT_EQ(PixelOf(item, 20, 9), c.beforeHighlight) << c.state;
        EXPECT_EQ(PixelOf(item, 21, 1), c.afterHighlight) << c.state;
    }
}

TEST(MyMenuDraw, CheckImagesStandInForTheCheckMarkWhenAskedFor)
{
    // Two images of 16 by 15 side by side, blue as 0 and green as 1. The mask colour given to Add
    // occurs in neither, so both are fully opaque.
    QImage strip(32, 15, QImage::Format_RGB32);
    strip.fill(QColor(0, 0, 255));
    for (int y = 0; y < 15; ++y) {
        for (int x = 16; x < 32; ++x)
            strip.setPixelColor(x, y, QColor(0, 255, 0));
    }
    auto* checks = new CImageList;
    ASSERT_TRUE(checks->Create(16, 15, ILC_MASK, 2, 1));
    ASSERT_EQ(checks->Add(strip, RGB(255, 0, 255)), 0);

    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.m_pCheckImages = checks; // owned by the menu
    menu.m_bCheckImageWhenSelected = TRUE;
    menu.AppendItem(MF_CHECKED, 40141, "&Checked");

    // Selected: image 1; not selected: the drawn tick, as without check images.
    EXPECT_EQ(PixelOf(DrawMyMenuItem(menu, 0, ODS_CHECKED | ODS_SELECTED), 9, 9), RGB(0, 255, 0));
    // m_bCheckImageWhenSelected covers selected items alone, so this one still gets the drawn
    // tick.
    EXPECT_EQ(PixelOf(DrawMyMenuItem(menu, 0, ODS_CHECKED), 5, 8), GetSysColor(COLOR_MENUTEXT));
    // Now the unselected item has an image as well, and it is number 0, the blue one.
    menu.m_bCheckImageAlways = TRUE;
    EXPECT_EQ(PixelOf(DrawMyMenuItem(menu, 0, ODS_CHECKED), 9, 9), RGB(0, 0, 255));
}

} // namespace
