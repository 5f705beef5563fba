/*
 * Checks how a menu item finds its picture, and how a picture is drawn when the item is disabled.
 * The fixture builds toolbar resources whose images are plain colours, registers some of them
 * along with a few aliases, and identifies the image found by the colour of one pixel. Resolving
 * writes an image list number and an image index into the item record: negative list numbers
 * belong to the program's cache, positive ones to the cache of the menu tree, and 0 to no list.
 * The last test needs no resources and compares single pixels of an embossed image.
 */
#include "tests/support/GuiTestSupport.h"

#include "tests/ui/controls/gui/ToolbarImageResources.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MenuImages.h"
#include "ui/controls/gui/MyMenu.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kImagesRed = RGB(200, 30, 40);
constexpr COLORREF kImagesGreen = RGB(30, 160, 60);
constexpr COLORREF kImagesBlue = RGB(40, 60, 210);
constexpr COLORREF kImagesYellow = RGB(230, 200, 20);

// Turns a pixel into a COLORREF without its alpha, so that it compares directly with RGB values.
COLORREF ImageColourAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

// Toolbars 3221 and 3222 are registered (3221 twice); 3223 is of version 2; 3224 and 3225 are named
// by items only; 3226 has no bitmap.
class MenuImages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each entry gives the toolbar, its version, its commands and its image colours. A command
        // of 0 takes no image: in 3221, 40252 is the third command but has image 1, the green one.
        AddTestToolbars(m_resources, {
                                         {3221, 1, {40250, 0, 40252}, {kImagesRed, kImagesGreen}},
                                         {3222, 1, {40252, 40253}, {kImagesBlue, kImagesYellow}},
                                         {3223, 2, {40254}, {kImagesRed}},
                                         {3224, 1, {40270}, {kImagesGreen}},
                                         {3226, 1, {40271}, {}},
                                     });
        m_module = m_resources.Module();
        // The order counts: 40252 is in both 3221 and 3222, and the toolbar registered first
        // supplies its image.
        AddImageToolbar(3221);
        AddImageToolbar(3222);
        AddImageToolbar(3221);
        AddImageToolbar(3223);
        // 40260 leads straight to a command with an image. 40261 needs two steps and 40262 leads
        // to a version 2 toolbar, so neither finds one.
        RegisterImageAlias(40260, 40253);
        RegisterImageAlias(40261, 40260);
        RegisterImageAlias(40262, 40254);
        ASSERT_TRUE(m_menu.CreatePopupMenu());
    }

    // The colour in the middle of the item's image, or black when it has none.
    COLORREF ResolvedColour(CMenuItemRecord& item)
    {
        // Changes the item: the tests read nImage and nImageList from it after this call.
        ResolveItemImage(m_menu, item, m_module);
        EXPECT_TRUE(item.bImageResolved);
        const CImageList* images = GetToolbarImageList(m_menu, item.nImageList);
        if (!images || item.nImage < 0) return RGB(0, 0, 0);
        // The images are 16 by 15 pixels, so (8, 7) is the middle.
        return ImageColourAt(images->GetImage(item.nImage), 8, 7);
    }

    CTestResources m_resources;
    HINSTANCE m_module = nullptr;
    CMyMenu m_menu;
};

TEST_F(MenuImages, CommandsFindTheFirstRegisteredToolbarOrOneAlias)
{
    struct Case
    {
        UINT command;
        int imageCommand;
        int image;
        COLORREF colour;
    };
    const Case cases[] = {
        {40250, -1, 0, kImagesRed},
        {40252, -1, 1, kImagesGreen}, // in both toolbars: the first wins
        {40253, -1, 1, kImagesYellow},
        {40254, -1, -1, 0},            // only in a version-2 toolbar
        {40260, -1, 1, kImagesYellow}, // through its alias
        {40261, -1, -1, 0},            // an alias of an alias
        {40262, -1, -1, 0},
        {40299, -1, -1, 0},
        {40299, 40250, 0, kImagesRed}, // its image command's image
        {0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        CMenuItemRecord item;
        item.nId = c.command;
        item.nImageCommand = c.imageCommand;
        // A leftover value that is none of the expected results, so the test notices when
        // resolving fails to write the index, above all the -1 for no image.
        item.nImage = 7;
        EXPECT_EQ(ResolvedColour(item), c.colour) << c.command;
        EXPECT_EQ(item.nImage, c.image) << c.command;
        // Registered toolbars are cached for the whole program.
        if (c.image >= 0) {
            // A negative number means the list is in the program's cache and not in this menu's.
            EXPECT_LT(item.nImageList, 0) << c.command;
        }
    }
}

TEST_F(MenuImages, ToolbarsNamedByItemsAreCachedByTheMenuTree)
{
    CMenuItemRecord own;
    own.nId = 40270;
    own.nImageToolbar = 3224;
    EXPECT_EQ(ResolvedColour(own), kImagesGreen);
    // The first list in the menu tree's own cache, since 3224 is not registered.
    EXPECT_EQ(own.nImageList, 1);

    // A named toolbar that the program's cache holds already is taken from there.
    CMenuItemRecord registered;
    registered.nId = 40252;
    // Without this name 40252 would be green, from 3221, which is registered first. The named
    // toolbar goes before that order.
    registered.nImageToolbar = 3222;
    EXPECT_EQ(ResolvedColour(registered), kImagesBlue);
    EXPECT_LT(registered.nImageList, 0);

    CMyMenu other;
    ASSERT_TRUE(other.CreatePopupMenu());
    const CUIntArray* commands = nullptr;
    // A second menu tree numbers its lists from 1 again, so a positive number has a meaning only
    // together with its menu.
    EXPECT_EQ(GetToolbarImages(other, 3224, FALSE, commands, m_module), 1);
    EXPECT_EQ(GetToolbarImages(m_menu, 3224, TRUE, commands, m_module), 1);
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(commands->GetSize(), 1);

    // Toolbars without a bitmap, of another version or missing give nothing.
    for (const UINT toolbar : {3223u, 3225u, 3226u}) {
        // The call above left commands pointing at an array, so this also shows that a failed
        // lookup sets it back to null.
        EXPECT_EQ(GetToolbarImages(m_menu, toolbar, TRUE, commands, m_module), 0) << toolbar;
        EXPECT_EQ(commands, nullptr);
    }
    CMenuItemRecord noBitmap;
    noBitmap.nId = 40271;
    noBitmap.nImageToolbar = 3226;
    EXPECT_EQ(ResolvedColour(noBitmap), RGB(0, 0, 0));
    EXPECT_EQ(noBitmap.nImage, -1);
    EXPECT_EQ(GetToolbarImageList(m_menu, 0), nullptr);
}

TEST(MenuImagesDisabled, OnlyDarkPixelsAreEmbossedOnTheButtonFace)
{
    QImage strip(16, 15, QImage::Format_RGB32);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The face colour is both the background of the strip and the mask colour given to Add below.
    strip.fill(QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    strip.setPixelColor(4, 4, Qt::black);
    strip.setPixelColor(10, 4, QColor(200, 30, 40));  // nearer black than white
    // Just past the middle: 128 away from black and 127 away from white.
    strip.setPixelColor(8, 8, QColor(128, 128, 128)); // nearer white
    CImageList images;
    ASSERT_TRUE(images.Create(16, 15, ILC_MASK, 1, 1));
    ASSERT_EQ(images.Add(strip, face), 0);

    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    CDC dc;
    dc.AttachPainter(&painter);
    // Drawn at (2, 2), so a strip pixel lands two further right and down: (4, 4) shows at (6, 6)
    // in the shadow colour, with its highlight one pixel right and below at (7, 7).
    DrawDisabledMenuImage(dc, images, 0, POINT{2, 2});
    // The device context draws through this painter, so it is closed before the painter ends. Only
    // then are the pixels read.
    dc.DeleteDC();
    painter.end();

    EXPECT_EQ(ImageColourAt(target, 6, 6), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(ImageColourAt(target, 7, 7), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(ImageColourAt(target, 12, 6), GetSysColor(COLOR_BTNSHADOW));
    // The grey pixel from (8, 8) is not dark enough to be embossed and shows as plain face.
    EXPECT_EQ(ImageColourAt(target, 10, 10), face);
    EXPECT_EQ(ImageColourAt(target, 2, 2), face);
    // The image covers columns 2 to 17 and rows 2 to 16. This point and the next lie just outside
    // and keep the white of the target.
    EXPECT_EQ(ImageColourAt(target, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(ImageColourAt(target, 18, 16), RGB(255, 255, 255));
}

} // namespace
