/*
 * Walks a window's selector list in order for idle refreshes, painting and tooltips. Entries are
 * not tested for null, so each pointer must stay valid while it is listed.
 */
#include "ui/entry/RecordEntrySelector.h"

void RefreshSelectors(const CEntrySelectorList& selectors)
{
    for (CEntrySelector* selector : selectors)
        selector->RefreshState();
}

void PaintSelectors(const CEntrySelectorList& selectors, CDC* pDC)
{
    for (CEntrySelector* selector : selectors)
        selector->PaintDecoration(pDC);
}

CString GetSelectorToolTip(const CEntrySelectorList& selectors, UINT nId, HWND hWnd)
{
    for (CEntrySelector* selector : selectors) {
        CString text = selector->GetToolTipText(nId, hWnd);
        if (!text.IsEmpty()) return text;
    }
    return CString();
}
