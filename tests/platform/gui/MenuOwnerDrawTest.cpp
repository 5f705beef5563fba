/*
 * Checks that owner-drawn menu items are measured and painted by the CMenu object that holds them,
 * both in a popup and in a frame's menu bar. CRecordingMenu keeps a copy of each request and
 * answers with a fixed size and a solid fill. The tests make Qt lay out and grab the widget, which
 * drives MeasureItem and DrawItem, then compare the recorded structures and one pixel of the
 * picture with what was asked for.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/DC.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Wnd.h"

#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr char kSample[] = "Send Mail Message to Pellidor...";

// Measures its items 120 by 24 and fills them red, or blue while selected.
class CRecordingMenu : public CMenu
{
public:
    std::vector<MEASUREITEMSTRUCT> m_measured;
    std::vector<DRAWITEMSTRUCT> m_drawn;
    // How wide the device context draws a sample text.
    int m_nSampleWidth = 0;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override
    {
        // Copied before the size is filled in, so the record shows the request as it arrived.
        m_measured.push_back(*lpMeasureItemStruct);
        lpMeasureItemStruct->itemWidth = 120;
        lpMeasureItemStruct->itemHeight = 24;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        m_drawn.push_back(*lpDrawItemStruct);
        CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
        // Measured during the paint, while the device context has the font the item is drawn in.
        m_nSampleWidth = dc->GetTextExtent(CString(kSample)).cx;
        dc->FillSolidRect(&lpDrawItemStruct->rcItem, RGB(255, 0, 0));
    }
};

TEST(MenuOwnerDraw, OwnerDrawnItemsAreMeasuredAndDrawnByTheMenuObject)
{
    // Item data is pointer-wide; the value is never followed.
    const ULONG_PTR data = ULONG_PTR(0x123456789ABCull);
    CRecordingMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 40040, "&Plain");
    // With MF_OWNERDRAW the text argument carries the item data instead of a string, hence the
    // cast.
    menu.AppendMenu(MF_OWNERDRAW | MF_CHECKED, 40041, reinterpret_cast<LPCTSTR>(data));

    QMenu* qmenu = menu.GetQMenu();
    // Laying out the menu needs the item sizes, so this is what brings on the measuring.
    qmenu->adjustSize();
    ASSERT_FALSE(menu.m_measured.empty());
    // The number of measure calls is left open, but each must be for 40041: the plain item is not
    // the object's to measure.
    for (const MEASUREITEMSTRUCT& measured : menu.m_measured) {
        EXPECT_EQ(measured.CtlType, ODT_MENU);
        EXPECT_EQ(measured.itemID, 40041u);
        EXPECT_EQ(measured.itemData, data);
    }

    const QImage shot = qmenu->grab().toImage();
    // One grab paints the menu once, and only one of the two items is owner-drawn.
    ASSERT_EQ(menu.m_drawn.size(), 1u);
    const DRAWITEMSTRUCT& drawn = menu.m_drawn.front();
    EXPECT_EQ(drawn.CtlType, ODT_MENU);
    EXPECT_EQ(drawn.itemID, 40041u);
    EXPECT_EQ(drawn.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(drawn.itemState, ODS_CHECKED);
    EXPECT_EQ(drawn.itemData, data);
    EXPECT_EQ(reinterpret_cast<HMENU>(drawn.hwndItem), menu.m_hMenu);
    // The height MeasureItem answered comes back as the height of the rectangle to draw in.
    EXPECT_EQ(drawn.rcItem.bottom - drawn.rcItem.top, 24);
    // The rectangle is in the menu widget's coordinates, the same as the grabbed picture's, so its
    // centre can be read straight from the picture.
    const CRect rect(drawn.rcItem);
    EXPECT_EQ(shot.pixelColor(rect.CenterPoint().x, rect.CenterPoint().y), QColor(255, 0, 0));
    // The item is drawn in the menu's font, which its owner measures texts in, so what was measured fits.
    EXPECT_NEAR(menu.m_nSampleWidth, QFontMetrics(qmenu->font()).horizontalAdvance(kSample), 1);
}

TEST(MenuOwnerDraw, OwnerDrawnMenuBarItemsAreDrawnByTheBarsMenuObject)
{
    const ULONG_PTR data = ULONG_PTR(0x0FEDCBA987ull);
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Menu bar"));
    CRecordingMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    file.AppendMenu(MF_STRING, 40042, "&Open");
    // With MF_POPUP the id argument carries the popup's handle. Detach takes the handle from the
    // local CMenu, whose destructor would otherwise destroy a popup that now belongs to the bar.
    bar.AppendMenu(MF_POPUP | MF_OWNERDRAW, reinterpret_cast<UINT_PTR>(file.Detach()),
                   reinterpret_cast<LPCTSTR>(data));
    CMenu plain;
    ASSERT_TRUE(plain.CreatePopupMenu());
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(plain.Detach()), "&Plain");
    ASSERT_TRUE(frame->SetMenu(&bar));

    auto* window = qobject_cast<QMainWindow*>(frame->GetQWidget());
    ASSERT_NE(window, nullptr);
    QMenuBar* qbar = window->menuBar();
    qbar->adjustSize();
    const QImage shot = qbar->grab().toImage();
    ASSERT_FALSE(bar.m_measured.empty());
    // The bar may be measured more than once, so the latest request is the one looked at.
    EXPECT_EQ(bar.m_measured.back().itemData, data);
    ASSERT_EQ(bar.m_drawn.size(), 1u);
    EXPECT_EQ(bar.m_drawn.front().itemData, data);
    EXPECT_EQ(bar.m_drawn.front().rcItem.right - bar.m_drawn.front().rcItem.left, 120);
    const CRect rect(bar.m_drawn.front().rcItem);
    EXPECT_EQ(shot.pixelColor(rect.CenterPoint().x, rect.CenterPoint().y), QColor(255, 0, 0));

    // Setting the menu again keeps the same bar.
    ASSERT_TRUE(frame->SetMenu(&bar));
    EXPECT_EQ(window->menuBar(), qbar);
    // The menu is taken off before the window goes, so that bar, a local object, is still the one
    // holding its handle.
    frame->SetMenu(nullptr);
    frame->DestroyWindow();
}

} // namespace
