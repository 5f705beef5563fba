/*
 * Owner-drawn rows are put to the parent by filling a Windows item record on the stack and sending
 * it synchronously, so the record and its DC need to last only until SendMessage returns.
 */
#include "platform/gui/OwnerDrawnRows.h"

#include "platform/gui/DC.h"
#include "platform/gui/WndRecord.h"

#include <QRect>

void SendDrawItem(const CWndRecord& record, UINT ctlType, QPainter* painter, int nRow, ULONG_PTR itemData,
                  const QRect& rect, UINT state)
{
    CDC dc;
    dc.AttachPainter(painter);
    // The row starts in the box's own font, as the box draws its plain rows.
    if (record.font) dc.SelectObject(record.font);
    DRAWITEMSTRUCT item{};
    item.CtlType = ctlType;
    item.CtlID = record.id;
    item.itemID = UINT(nRow);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = record.hWnd;
    item.hDC = dc.GetSafeHdc();
    // QRect's right and bottom are the last pixels inside, a RECT's lie one past them: left 0 and
    // width 100 give right() 99, stored as 100.
    item.rcItem = CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    item.itemData = itemData;
    ::SendMessage(record.hWndParent, WM_DRAWITEM, WPARAM(record.id), reinterpret_cast<LPARAM>(&item));
    dc.DeleteDC();
}

int SendMeasureItem(const CWndRecord& record, UINT ctlType, int nRow, int width, int height,
                    ULONG_PTR itemData)
{
    MEASUREITEMSTRUCT measure{ctlType, record.id, UINT(nRow), UINT(width), UINT(height), itemData};
    ::SendMessage(record.hWndParent, WM_MEASUREITEM, WPARAM(record.id), reinterpret_cast<LPARAM>(&measure));
    // Only the height is read back; a width the parent changed is dropped.
    return int(measure.itemHeight);
}
