/*
 * Fills a selector bar with one page per register of the document and keeps the forms area in step
 * with it. OnCreated makes the pages and gives each view its register; AttachFormsArea must come
 * after it, since it walks those pages. A page change is refused while a form is being designed,
 * and otherwise refreshes, activates and focuses the new view.
 */
#include "ui/recordview/RecordViewBar.h"

#include "platform/gui/FrameWnd.h"
#include "resources/record_list.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/recordview/RecordTypeImages.h"
#include "ui/recordview/RecordViewBase.h"

IMPLEMENT_DYNCREATE(CRecordViewBar, CViewSelectorBar)

CRecordViewBase* CRecordViewBar::GetRecordView(int nPage) const
{
    return DYNAMIC_DOWNCAST(CRecordViewBase, GetPageWnd(nPage));
}

void CRecordViewBar::OnCreated(CCreateContext* pContext)
{
    auto* doc = pContext ? dynamic_cast<CRegistersDocument*>(pContext->m_pCurrentDoc) : nullptr;
    if (!doc || !m_pPageClass) return;
    // Carried from one register to the next: type 8 has the value (100 + 8) * 256 = 27648, and a
    // type 9 following it gets 27648 too. Registers ahead of the first picture get 0.
    int image = 0;
    for (int n = 0; n < doc->GetRegisterCount(); ++n) {
        CRegister* reg = doc->GetRegister(n);
        // A record type without a picture of its own shows the one before it.
        if (const int own = RegisterImageValue(reg->GetTypeIndex()); own >= 0) image = own;
        CTabPage* page = AddPage(image, reg->m_strDisplayName, n, m_pPageClass, pContext);
        if (auto* view = page ? DYNAMIC_DOWNCAST(CRecordViewBase, page->m_pWnd) : nullptr)
            view->SetRegister(reg);
    }
}

void CRecordViewBar::AttachFormsArea(CTabContainer* pArea, CRuntimeClass* pFormsPageClass,
                                     CCreateContext* pContext)
{
    if (!pArea) return;
    for (int n = 0; n < GetPageCount(); ++n) {
        CRecordViewBase* view = GetRecordView(n);
        if (!view) continue;
        // The page count before AddPage is the index the new forms page will get, so these two
        // calls must keep their order. Skipped pages add no forms page, so the two numberings can
        // differ.
        view->AttachFormsArea(pArea, pArea->GetPageCount());
        pArea->AddPage(-1, "", pFormsPageClass, pContext);
    }
}

BOOL CRecordViewBar::CanChangePage(int, int)
{
    if (!IsFormBeingDesigned()) return TRUE;
    ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(IDS_RV_FINISH_DESIGNING)));
    return FALSE;
}

void CRecordViewBar::OnPageChanged(int nOld, int nNew)
{
    CViewSelectorBar::OnPageChanged(nOld, nNew);
    CRecordViewBase* view = GetRecordView(nNew);
    if (!view || !view->m_hWnd) return;
    view->RefreshCurrentRecord();
    // The forms area follows with the page of the chosen record type.
    if (CTabContainer* forms = view->GetFormsArea(); forms && forms->m_hWnd)
        forms->SelectPage(view->GetFormsPage());
    if (CFrameWnd* frame = view->GetParentFrame()) frame->SetActiveView(view, TRUE);
    view->FocusList();
}
