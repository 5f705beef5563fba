#include "app/gui/FormsArea.h"

#include "forms/designer/gui/DocFormView.h"
#include "forms/text/gui/TextFormView.h"
#include "platform/base/CmdUI.h"
#include "store/registers/Register.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/FormsMenuList.h"
#include "ui/lists/gui/RecordListWnd.h"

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
        {"Text", "Click here to display 'Text' forms, e.g. for emailing a pedigree.",
         RUNTIME_CLASS(CTextFormView)},
    };
    for (int kind = 0; kind < int(std::size(pages)); ++kind)
        if (CTabPage* page = AddPage(kind, pages[kind].caption, pages[kind].viewClass, pContext))
            page->m_strTooltip = pages[kind].tooltip;
}

CFormViewBase* CFormsView::GetCurrentFormView() const
{
    return DYNAMIC_DOWNCAST(CFormViewBase, GetCurrentPageWnd());
}

void CFormsView::ChooseForm(int kind, LPCTSTR name)
{
    CFormViewBase* current = GetCurrentFormView();
    CRegister* reg = current ? current->m_context.GetRegister() : nullptr;
    if (!reg) return;
    reg->SetSelectedItemName(kind, name);
    // There is no HTML page yet: its forms are shown by no view.
    const int page = kind == CFormViewBase::kTextKind ? kTextPage : kDocumentPage;
    SelectPage(page);
    if (CFormViewBase* shown = GetCurrentFormView()) shown->OnUpdate(nullptr, 0, nullptr);
}

BOOL CFormsView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CFormViewBase* view = GetCurrentFormView();
    CMenuItemNode* node =
        view && !IsFormBeingDesigned() ? view->GetFormMenuList().GetItemByCommand(int(nID)) : nullptr;
    if (node && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        return TRUE;
    }
    if (node && nCode == int(CN_COMMAND)) {
        if (const auto* form = dynamic_cast<const CFormMenuItem*>(node)) {
            ChooseForm(form->GetExtra(), form->GetFormName());
        } else {
            CString name, title, text;
            DWORD_PTR value = 0;
            if (view->GetFormMenuList().Lookup(int(nID), name, value, title, text) && !title.IsEmpty() &&
                !text.IsEmpty())
                ShowInfoMsgCaption(nullptr, title, "%s", LPCTSTR(text));
        }
        return TRUE;
    }
    return CFormsArea::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
