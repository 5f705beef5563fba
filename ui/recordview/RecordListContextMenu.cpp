// The record list's context menu: the items of the row's record and of its record type, Add Record.

#include "platform/gui/FrameWnd.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RecordContextMenu.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/recordview/RecordListView.h"

void CRecordListView::BuildContextMenu(int r, CMyPopupMenu& menu)
{
    m_menuCommands.Reset();
    if (!m_pRegister) return;
    m_menuCommands.SetDocument(GetRegistersDocument(), GetParentFrame());
    // Held while its items are built: naming linked records may trim the register's cache.
    CRecordPtr record;
    if (r >= 0 && r < kNoRecord && m_pRegister->m_allocated.Contains(r)) record.Bind(m_pRegister, r);
    BuildRecordContextMenu(*m_pRegister, record.Get(), menu, m_menuCommands);
}

void CRecordListView::OnListRecordCell(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    const auto* cell = reinterpret_cast<const NMRECORDCELL*>(pNotify);
    if (cell->nEvent != int(LWN_CONTEXTMENU)) return;
    CMyPopupMenu menu;
    BuildContextMenu(cell->nRecord, menu);
    // From the keyboard the menu opens at the centre of the row, or of the list without one.
    CPoint point(cell->x, cell->y);
    if (point.x < 0 || point.y < 0) {
        CRect area;
        if (!m_list.GetRowRect(area, cell->nRow)) m_list.GetClientRect(&area);
        point = area.CenterPoint();
    }
    m_list.ClientToScreen(&point);
    // The frame owns the menu: it asks each item's update handler on the road the chosen command takes
    // and the menu bar's items take, so an item is offered exactly when the Tools menu offers it.
    menu.m_pOwnerWnd = GetParentFrame();
    menu.m_bScreenFromWindow = FALSE;
    menu.SetPosition(&m_list, point.x, point.y);
    if (const UINT chosen = menu.Track()) {
        if (CFrameWnd* frame = GetParentFrame()) frame->SendMessage(WM_COMMAND, chosen);
    }
    m_menuCommands.Reset();
}
