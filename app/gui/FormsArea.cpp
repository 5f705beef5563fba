#include "app/gui/FormsArea.h"

#include "forms/designer/gui/DocFormView.h"
#include "forms/text/gui/TextFormView.h"

IMPLEMENT_DYNCREATE(CFormsArea, CTabContainer)
IMPLEMENT_DYNCREATE(CFormsView, CFormsArea)

void CFormsArea::BindRecord(CRegister* reg, CRecordIndex* index, int record)
{
    for (int n = 0; n < GetPageCount(); ++n) {
        CWnd* page = GetPageWnd(n);
        if (auto* view = DYNAMIC_DOWNCAST(CFormViewBase, page))
            view->SetRecord(reg, index, record);
        else if (auto* area = dynamic_cast<CRecordFormsPage*>(page))
            area->BindRecord(reg, index, record);
    }
}

void CFormsView::OnCreated(CCreateContext* pContext)
{
    CFormsArea::OnCreated(pContext);
    const struct
    {
        LPCTSTR caption;
        LPCTSTR tooltip;
        CRuntimeClass* viewClass;
    } pages[] = {
        {"Document", "Click here to display 'Document' forms, suitable for high quality printout.",
         RUNTIME_CLASS(CDocFormView)},
        {"Text", "Click here to display 'Text' forms, e.g. for emailing a pedigree.", RUNTIME_CLASS(CTextFormView)},
    };
    for (int kind = 0; kind < int(std::size(pages)); ++kind)
        if (CTabPage* page = AddPage(kind, pages[kind].caption, pages[kind].viewClass, pContext))
            page->m_strTooltip = pages[kind].tooltip;
}
