/*
 * Fills the bar with a page for each register of the document and ties the splitter position and
 * the stored last record type to the page shown. OnCreated adds the pages, ShowLastRecordType then
 * selects the stored type's page, and OnPageChanged saves and restores on a change. Pages are
 * found through the type index of their view's register, with -1 for none.
 */
#include "app/gui/RecordTypeBar.h"

#include "app/RecordTypes.h"
#include "app/gui/MainFrame.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/RegistersDocument.h"
#include "resources/main_window.h"
#include "platform/gui/View.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/recordview/RecordViewBase.h"

IMPLEMENT_DYNCREATE(CRecordTypeBar, CRecordViewBar)

CRecordTypeBar::CRecordTypeBar()
{
    m_strLabel = " Work With:";
}

// m_pPageClass has to be set before this runs; without it, or without a registers document, the
// bar stays empty.
void CRecordTypeBar::OnCreated(CCreateContext* pContext)
{
    auto* doc = pContext ? dynamic_cast<CRegistersDocument*>(pContext->m_pCurrentDoc) : nullptr;
    if (!doc || !m_pPageClass) return;
    for (int n = 0; n < doc->GetRegisterCount(); ++n) {
        CRegister* reg = doc->GetRegister(n);
        CTabPage* page = AddPage(0, reg->m_strDisplayName, n, m_pPageClass, pContext);
        if (auto* view = page ? DYNAMIC_DOWNCAST(CRecordViewBase, page->m_pWnd) : nullptr)
            view->SetRegister(reg);
    }
}

BOOL CRecordTypeBar::CreateControls()
{
    if (!CRecordViewBar::CreateControls()) return FALSE;
    if (m_hints.EnsureCreated()) {
        m_hints.AddHint(&m_wndSelector, SubstitutedTerms(LoadedString(IDS_RECORD_TYPE_HINT)));
        m_hints.ApplyEnabledPreference();
    }
    return TRUE;
}

void CRecordTypeBar::ShowLastRecordType()
{
    const CRecordViewBase* view = GetRecordView(0);
    auto* doc = view ? dynamic_cast<CRegistersDocument*>(view->GetDocument()) : nullptr;
    auto* settings = doc ? dynamic_cast<CDatabaseSettings*>(doc->GetSettings()) : nullptr;
    const int page = FindRecordTypePage(
        int(settings ? settings->m_nLastRecordType : CDatabaseSettings::kDefaultRecordType));
    // A page already shown is not selected again, and a type without a page leaves the selection
    // alone.
    if (page >= 0 && page != FindPage(GetCurrentPageWnd())) SelectPage(page);
}

int CRecordTypeBar::RecordTypeOfPage(int page) const
{
    const CRecordViewBase* view = GetRecordView(page);
    return view && view->GetRegister() ? view->GetRegister()->GetTypeIndex() : -1;
}

int CRecordTypeBar::CurrentRecordType() const
{
    return RecordTypeOfPage(FindPage(GetCurrentPageWnd()));
}

// Do not pass -1: it would match the first page that has no register.
int CRecordTypeBar::FindRecordTypePage(int type) const
{
    for (int page = 0; page < GetPageCount(); ++page)
        if (RecordTypeOfPage(page) == type) return page;
    return -1;
}

void CRecordTypeBar::OnPageChanged(int nOld, int nNew)
{
    CMainFrame* pFrame = nullptr;
    for (CWnd* pWnd = GetParent(); pWnd && !pFrame; pWnd = pWnd->GetParent())
        pFrame = DYNAMIC_DOWNCAST(CMainFrame, pWnd);
    const int oldType = RecordTypeOfPage(nOld);
    // Saved before the new type's position is restored below; afterwards the old type would be
    // given the new one's position.
    if (pFrame && oldType >= 0 && nOld != nNew) pFrame->SaveSplitterPosition(oldType);
    CRecordViewBar::OnPageChanged(nOld, nNew);
    const int newType = RecordTypeOfPage(nNew);
    // A page without a register leaves the stored type untouched.
    if (newType < 0) return;
    if (pFrame) pFrame->RestoreSplitterPosition(newType);
    CRecordViewBase* view = GetRecordView(nNew);
    CDocument* doc = view ? view->GetDocument() : nullptr;
    if (auto* registers = dynamic_cast<CRegistersDocument*>(doc))
        if (auto* settings = dynamic_cast<CDatabaseSettings*>(registers->GetSettings()))
            settings->m_nLastRecordType = DWORD(newType);
}
