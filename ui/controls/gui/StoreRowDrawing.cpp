/*
 * Paints one list or combo box row: colours are chosen from the item state and the look, the row
 * is filled, and picture and text are drawn over it using the layout from StoreRowLayout.
 */
#include "ui/controls/gui/StoreRowDrawing.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/ItemStore.h"

namespace {

// Image words hold the picture number in bits 8 to 15.
constexpr int kImageWordShift = 8;
constexpr int kRowImageMargin = 4;

} // namespace

CImageTextLayout StoreRowLayout(int nImage)
{
    CImageTextLayout layout;
    layout.nTextAlign = PlaceLeft;
    layout.cxImageMargin = kRowImageMargin;
    layout.cyImageMargin = 0;
    layout.nBitmapId = IDB_BUTTON_IMAGES;
    layout.cxImage = BUTTON_IMAGE_WIDTH;
    layout.cyImage = BUTTON_IMAGE_HEIGHT;
    // Picture 3 becomes 3 << 8 = 768. A negative number becomes -1 unshifted, which stands for no
    // picture.
    layout.nImage = layout.nDisabledImage = nImage < 0 ? -1 : nImage << kImageWordShift;
    return layout;
}

void DrawStoreRow(const DRAWITEMSTRUCT& item, const CStoreItem* pItem, EStoreRowLook look)
{
    CDC* dc = CDC::FromHandle(item.hDC);
    if (!dc) return;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    COLORREF back = SystemColours[selected ? COLOR_HIGHLIGHT : COLOR_WINDOW];
    COLORREF text = SystemColours[selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT];
    // The disabled looks override the selection colours. DisabledList replaces text and
    // background, so a selected row does not stand out; DisabledCombo replaces only the text and
    // keeps the highlight behind it.
    if (look != EStoreRowLook::Normal) text = SystemColours[COLOR_GRAYTEXT];
    if (look == EStoreRowLook::DisabledList) back = SystemColours[COLOR_BTNFACE];
    const UINT flags = DIT_NOPREFIX | (look == EStoreRowLook::DisabledCombo ? DIT_DISABLED : 0);
    const CRect row(item.rcItem);
    dc->FillSolidRect(&row, back);
    if (!pItem) return;
    DrawImageAndText(StoreRowLayout(pItem->m_nImage), dc, row, 0, 0, flags, pItem->m_strText, text, back, 0,
                     NO_IMAGE_AREA_COLOUR);
    // Drawn last so that the row's fill does not cover it; a null item has returned before and
    // gets no focus rectangle.
    if (item.itemState & ODS_FOCUS) dc->DrawFocusRect(&row);
}
