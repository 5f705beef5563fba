// How a CMyMenu item looks: the classic menu look with an image column, drawn check marks and radio
// bullets, embossed grey texts and right-aligned accelerator texts.

#include "ui/controls/gui/MyMenu.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemParameters.h"
#include "text/WindowsVersion.h"
#include "ui/controls/gui/MenuImages.h"

#include <algorithm>

namespace {

// The image cell is 16 by 15 inside a 20 by 19 box; the text starts after the image column.
constexpr int kMenuImageBoxHeight = 15 + 4;
constexpr int kMenuHighlightIndent = 16 + 5;
constexpr int kMenuTextIndent = 16 + 9;
constexpr int kMenuAcceleratorGap = 16;

// Sets 21 pixels by hand, so the tick does not depend on a font. It fills a 7 by 7 square from (x,
// y), each of the seven columns three pixels high: the short stroke goes down to column x + 2, the
// long one up to column x + 6.
void DrawMenuTick(CDC& dc, int x, int y, COLORREF colour)
{
    const POINT start[] = {{x, y + 2},     {x, y + 3},     {x, y + 4},    {x + 1, y + 3},
                           {x + 1, y + 4}, {x + 1, y + 5}, {x + 2, y + 4}};
    for (const POINT& p : start)
        dc.SetPixel(p, colour);
    // Each pass sets two pixels in its own column and the top pixel of the next one. With i = 0
    // these are (x+2, y+5), (x+2, y+6) and (x+3, y+3); with i = 3 the last is (x+6, y). That
    // leaves column x + 6 two pixels short, and the lines after the loop add them.
    for (int i = 0; i < 4; ++i) {
        dc.SetPixel(x + 2 + i, y + 5 - i, colour);
        dc.SetPixel(x + 2 + i, y + 6 - i, colour);
        dc.SetPixel(x + 3 + i, y + 3 - i, colour);
    }
    dc.SetPixel(x + 6, y + 1, colour);
    dc.SetPixel(x + 6, y + 2, colour);
}

// Draws the mark of a checked item that has no picture to show. The offsets of the tick and the
// bullet are fixed and fit the 16 by 15 box that DrawItem passes, so a box of another size needs
// other offsets.
void DrawMenuCheck(CDC& dc, const CRect& box, bool selected, bool radio)
{
    CRect frame(box);
    dc.FillSolidRect(&frame, GetSysColor(selected ? COLOR_MENU : COLOR_3DLIGHT));
    dc.DrawEdge(&frame, BDR_SUNKENOUTER, BF_RECT);
    const COLORREF mark = GetSysColor(COLOR_MENUTEXT);
    if (!radio) {
        DrawMenuTick(dc, box.left + 4, box.top + 4, mark);
        return;
    }
    CPen pen(PS_SOLID, 1, mark);
    CBrush brush(mark);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Ellipse(box.left + 5, box.top + 4, box.left + 11, box.top + 10);
    // The old brush and pen go back before the local ones are destroyed at the end of the
    // function; a GDI object must not be deleted while a device context still has it selected.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// Expects the transparent background mode that DrawItem sets. In opaque mode the second pass of an
// embossed text would paint over the highlight drawn by the first, and each text would cover the
// selection colour.
void DrawMenuText(CDC& dc, const CString& text, CRect rect, UINT format, bool grayed, bool selected,
                  COLORREF textColour, COLORREF background)
{
    if (!grayed) {
        dc.SetTextColor(textColour);
    } else if (selected) {
        // A grey item under the selection is written once, in the menu's background colour, with
        // no embossing.
        dc.SetTextColor(background);
    } else {
        // Embossed: a highlight one pixel right and down under the grey text.
        CRect raised(rect);
        raised.OffsetRect(1, 1);
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawText(text, &raised, format);
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    }
    dc.DrawText(text, &rect, format);
}

// How the image column shows an item.
enum class EMenuImageMode
{
    None,
    CheckImage, // a check image of the menu in place of a check mark
    Hot,        // the item's image, raised (sunken when checked) under the mouse
    Normal,     // the item's image, sunken on a light face when checked
    Disabled,   // the item's image embossed
};

// The order of the tests sets the precedence: an item's own image wins over a check image, and
// grey wins over selected. None for a checked item means that DrawItem draws the tick or bullet
// itself.
EMenuImageMode ImageModeOf(const CMyMenu& menu, bool hasImage, bool selected, bool grayed, bool checked)
{
    if (checked && !hasImage && menu.m_pCheckImages &&
        (menu.m_bCheckImageAlways || (selected && menu.m_bCheckImageWhenSelected)))
        return EMenuImageMode::CheckImage;
    if (!hasImage) return EMenuImageMode::None;
    if (grayed) return EMenuImageMode::Disabled;
    return selected ? EMenuImageMode::Hot : EMenuImageMode::Normal;
}

// Hot, Normal and Disabled use images without a test, and CheckImage uses the menu's check images;
// ImageModeOf gives these modes only when the list in question exists. For CheckImage and None,
// images may be null.
void DrawMenuImageBox(CDC& dc, EMenuImageMode mode, const CRect& box, bool selected, bool checked,
                      const CMyMenu& menu, const CImageList* images, int image, COLORREF background)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // One pixel in from the box on each axis, so that the image does not cover the frame.
    const POINT at{box.left + 1, box.top + 1};
    dc.Draw3dRect(&box, background, background);
    switch (mode) {
    case EMenuImageMode::CheckImage:
        dc.FillSolidRect(&box, background);
        // Picture 1 of the check images is for the selected item, picture 0 for the others.
        menu.m_pCheckImages->Draw(&dc, selected ? 1 : 0, at, ILD_TRANSPARENT);
        return;
    case EMenuImageMode::Hot:
        dc.FillSolidRect(&box, background);
        // The first colour goes to the top and left edges, the second to the bottom and right.
        // Shadow first therefore looks sunken, highlight first raised.
        if (checked)
            dc.Draw3dRect(&box, shadow, highlight);
        else
            dc.Draw3dRect(&box, highlight, shadow);
        images->Draw(&dc, image, at, ILD_TRANSPARENT);
        return;
    case EMenuImageMode::Normal:
        if (checked) {
            dc.FillSolidRect(&box, GetSysColor(COLOR_3DLIGHT));
            dc.Draw3dRect(&box, shadow, highlight);
        } else {
            dc.FillSolidRect(&box, background);
        }
        images->Draw(&dc, image, at, ILD_TRANSPARENT);
        return;
    case EMenuImageMode::Disabled:
        DrawDisabledMenuImage(dc, *images, image, at);
        return;
    case EMenuImageMode::None:
        return;
    }
}

} // namespace

// Paints one item from back to front: background or highlight, then the image column, then the
// texts. The root menu supplies the image caches and the menu bar colour, while this menu supplies
// the check images and the radio state.
void CMyMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    auto* record = reinterpret_cast<CMenuItemRecord*>(lpDrawItemStruct->itemData);
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!record || !dc) return;
    const CRect rect(lpDrawItemStruct->rcItem);
    // A separator is just an etched line half way down: in a row 9 pixels high it lies 4 below the
    // top.
    if (record->nFlags & MF_SEPARATOR) {
        CRect line(rect);
        line.top += rect.Height() / 2;
        dc->DrawEdge(&line, EDGE_ETCHED, BF_TOP);
        return;
    }
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool grayed = (lpDrawItemStruct->itemState & ODS_GRAYED) != 0;
    const bool checked = (lpDrawItemStruct->itemState & ODS_CHECKED) != 0;
    // Decides the text layout: items of a menu bar are centred over their whole width, others
    // start after the image column. A record without an owner counts as a popup's item.
    const bool onMenuBar = record->pOwner && record->pOwner->m_bMenuBar;
    // Only flat menus give a menu bar's items a colour of their own.
    CMyMenu* root = GetRootMenu();
    // Starts as FALSE, so a failed query leaves the ordinary menu colour.
    BOOL flatMenus = FALSE;
    SystemParametersInfo(SPI_GETFLATMENU, 0, &flatMenus, 0);
    const bool flatBar = WindowsVersionLevel > 6 && flatMenus && root->m_bMenuBar;
    const COLORREF background = GetSysColor(flatBar ? COLOR_MENUBAR : COLOR_MENU);
    COLORREF textColour = GetSysColor(COLOR_MENUTEXT);

    // Images are found at the first draw, through the root menu's caches.
    if (!record->bImageResolved) ResolveItemImage(*root, *record);
    // A negative image number means no picture. The null list stands for that in the tests below.
    const CImageList* images = record->nImage >= 0 ? GetToolbarImageList(*root, record->nImageList) : nullptr;
    const EMenuImageMode mode = ImageModeOf(*this, images != nullptr, selected, grayed, checked);

    if (selected) {
        CRect highlight(rect);
        // With something in the image column, the highlight starts 21 pixels in, so the picture or
        // mark stays on the menu colour. An item without either is highlighted over its full
        // width.
        if (images || checked || mode == EMenuImageMode::CheckImage) {
            // Qt paints its own panel under the items, so the image column gets the menu colour here.
            highlight.left += kMenuHighlightIndent;
            dc->FillSolidRect(rect.left, rect.top, kMenuHighlightIndent, rect.Height(), background);
        }
        dc->FillSolidRect(&highlight, GetSysColor(COLOR_HIGHLIGHT));
        textColour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        dc->FillSolidRect(&rect, background);
    }

    // Centres the 19 pixel box in the row: a height of 23 gives (23 - 19) / 2 = 2. A row lower
    // than the box would give a negative offset, so 0 is the least.
    const int v = std::max(0, (rect.Height() - kMenuImageBoxHeight) / 2);
    if (mode != EMenuImageMode::None) {
        // 18 by 17 pixels: the 16 by 15 image and a frame of one pixel around it.
        const CRect box(rect.left + 1, rect.top + v + 1, rect.left + 19, rect.top + v + 18);
        DrawMenuImageBox(*dc, mode, box, selected, checked, *this, images, record->nImage, background);
    } else if (checked) {
        // The draw record only says that the item is checked; whether it is a radio item has to be
        // asked of the menu, by command id.
        const bool radio = (GetMenuState(UINT(record->nId), MF_BYCOMMAND) & MF_RADIOCHECK) != 0;
        DrawMenuCheck(*dc, CRect(rect.left + 1, rect.top + v + 2, rect.left + 17, rect.top + v + 17),
                      selected, radio);
    }

    // An item without text is finished here, with its background and picture already drawn.
    if (record->strText.IsEmpty()) return;
    CRect textRect(onMenuBar ? rect.left : rect.left + kMenuTextIndent, rect.top - 1, rect.right,
                   rect.bottom - 1);
    CString label = record->strText;
    CString accelerator;
    // The last tab splits the text: "Save\tCtrl+S" gives the label "Save" and the accelerator
    // "Ctrl+S". Both are drawn in the same rectangle, one from the left and one against its right
    // edge, which moves in by 16 pixels.
    if (const int tab = label.ReverseFind('\t'); tab >= 0) {
        accelerator = label.Mid(tab + 1);
        label = label.Left(tab);
        textRect.right -= kMenuAcceleratorGap;
    }
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    DrawMenuText(*dc, label, textRect, DT_SINGLELINE | DT_VCENTER | (onMenuBar ? DT_CENTER : 0), grayed,
                 selected, textColour, background);
    if (!accelerator.IsEmpty())
        DrawMenuText(*dc, accelerator, textRect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, grayed, selected,
                     textColour, background);
    // The device context belongs to the caller, so it gets its old mode back.
    dc->SetBkMode(oldMode);
}
