/*
 * Answers the link commands from what the main window has in front. Each request looks up the
 * record-type bar's current page afresh, so nothing is cached when the user changes record type.
 * Going to a record is left to the frame's record view places.
 */
#include "app/gui/MainLinkCommandHost.h"

#include "app/gui/MainFrame.h"
#include "app/gui/RecordTypeBar.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewPlaces.h"

// Null while the frame has no record-type bar, and when its current page is not a record list, so
// each caller tests the result.
CRecordListView* CMainLinkCommandHost::ShownView() const
{
    CRecordTypeBar* bar = m_frame.GetRecordTypeBar();
    return bar ? DYNAMIC_DOWNCAST(CRecordListView, bar->GetCurrentPageWnd()) : nullptr;
}

CWnd* CMainLinkCommandHost::GetActiveView()
{
    return m_frame.GetActiveView();
}

CRegister* CMainLinkCommandHost::GetShownRegister()
{
    CRecordListView* view = ShownView();
    return view ? view->GetRegister() : nullptr;
}

CRecordIndex* CMainLinkCommandHost::GetActiveIndex()
{
    CRecordListView* view = ShownView();
    return view ? view->GetActiveIndex() : nullptr;
}

void CMainLinkCommandHost::MakeCurrentRecord(int r)
{
    CRecordListView* view = ShownView();
    if (!view || !view->GetRegister()) return;
    GoToRecord(*view->GetRegister(), r);
}

// Only the register's type index is passed on, so the register need not be the one shown in front.
void CMainLinkCommandHost::GoToRecord(CRegister& reg, int r)
{
    if (CRecordViewPlaces* places = m_frame.GetPlaces()) places->GoToRecord(reg.GetTypeIndex(), nullptr, r);
}
