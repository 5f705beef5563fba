#pragma once
// Inside the window layer: the rows of owner-drawn list boxes and combo boxes, which their parent
// draws (WM_DRAWITEM) and measures (WM_MEASUREITEM) through a DC over the view's painter, and the two
// messages as the box itself hears them first.

#include "platform/base/Types.h"
#include "platform/gui/OwnerDraw.h"

class QPainter;
class QRect;
class CWndRecord;

// Asks the parent to draw one row (nRow -1: none) of the box of kind ctlType (ODT_LISTBOX,
// ODT_COMBOBOX) into `rect`, in the ODS_ state given.
void SendDrawItem(const CWndRecord& record, UINT ctlType, QPainter* painter, int nRow, ULONG_PTR itemData,
                  const QRect& rect, UINT state);
// The height the parent gives the row, starting from the default size.
int SendMeasureItem(const CWndRecord& record, UINT ctlType, int nRow, int width, int height,
                    ULONG_PTR itemData);

// A box draws and measures its own rows when the messages come back to it: TRUE, with *pResult TRUE,
// for WM_DRAWITEM and WM_MEASUREITEM; FALSE for any other message.
template <class TBox> BOOL DrawOwnRow(TBox& box, UINT message, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM)
        box.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        box.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        return FALSE;
    *pResult = TRUE;
    return TRUE;
}
