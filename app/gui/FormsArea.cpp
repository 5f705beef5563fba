#include "app/gui/FormsArea.h"

#include "forms/designer/gui/DocFormView.h"
#include "forms/designer/gui/NewFormMessages.h"
#include "forms/text/gui/HtmlFormView.h"
#include "forms/text/gui/TextFormView.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WindowStyles.h"
#include "resources/form_views.h"
#include "ui/controls/gui/MenuItemListView.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/FormsMenuList.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFormsArea, CTabContainer)
IMPLEMENT_DYNCREATE(CFormsView, CFormsArea)

void CFormsArea::BindRecord(CRegister* reg, CRecordIndex* index, int record)
{
    for (int n = 0; n < GetPageCount(); ++n)
        if (auto* page = dynamic_cast<CRecordFormsPage*>(GetPageWnd(n))) page->BindRecord(reg, index, record);
}

namespace {

constexpr int kDisplayImageWord = 31 << 8;
constexpr char kHtmlFormReminderPrompt[] = "HTMLFormPreviewReminder";

CFont* DefaultGuiFont()
{
    return CFont::FromHandle(HFONT(GetStockObject(DEFAULT_GUI_FONT)));
}

} // namespace

BOOL CFormsView::CreateControls()
{
    if (!m_wndDisplay.Create(" Display ", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 10, 10), this,
                             kDisplayButtonId) ||
        !m_wndFormLabel.Create("", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, CRect(0, 0, 10, 10), this,
                               kFormLabelId))
        return FALSE;
    m_wndDisplay.SetFont(DefaultGuiFont());
    m_wndFormLabel.SetFont(DefaultGuiFont());
    // Image 31 of the shared strip in both states; the button takes image words (the index times 256).
    m_wndDisplay.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT,
                           kDisplayImageWord, kDisplayImageWord);
    CClientDC dc(&m_wndDisplay);
    CFont* old = dc.SelectObject(DefaultGuiFont());
    const CSize text = dc.GetTextExtent(" Display ");
    dc.SelectObject(old);
    CRect window, client;
    m_wndDisplay.GetWindowRect(&window);
    m_wndDisplay.GetClientRect(&client);
    m_header = CSize(text.cx + 20 + window.Width() - client.Width(),
                     std::max<int>(text.cy, 15) + 8 + window.Height() - client.Height());
    m_hints.AddHint(
        &m_wndDisplay,
        "Click this button to display a different form. To ~customise~ the displayed form, use the "
        "Form Properties and/or Design Mode options on the Form menu. Or to add a completely new "
        "form, select New Form... from the Form menu.");
    return TRUE;
}

CRect CFormsView::GetPageArea()
{
    CRect area = CFormsArea::GetPageArea();
    area.top = std::min<LONG>(area.bottom, area.top + m_header.cy);
    return area;
}

void CFormsView::LayoutPages()
{
    if (m_wndDisplay.m_hWnd && m_wndFormLabel.m_hWnd) {
        CRect client;
        GetClientRect(&client);
        m_wndDisplay.MoveWindow(0, 0, m_header.cx, m_header.cy);
        TEXTMETRIC metrics{};
        CClientDC dc(&m_wndFormLabel);
        CFont* old = dc.SelectObject(DefaultGuiFont());
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
        const int left = m_header.cx + 4;
        m_wndFormLabel.MoveWindow(left, std::max<int>((m_header.cy - metrics.tmHeight) / 2, 0),
                                  std::max<int>(client.right - left, 0), metrics.tmHeight);
    }
    CFormsArea::LayoutPages();
}

void CFormsView::OnPageChanged(int nOld, int nNew)
{
    CFormsArea::OnPageChanged(nOld, nNew);
    RememberPage(nNew);
    RefreshFormLabel();
}

void CFormsView::RememberPage(int page)
{
    // The database's settings keep the page per record type: view restore brings it back on reopening.
    CFormViewBase* view = GetCurrentFormView();
    CRegister* reg = view ? view->m_context.GetRegister() : nullptr;
    const auto* doc = reg ? dynamic_cast<CRegistersDocument*>(reg->GetTransactionHost()) : nullptr;
    if (CDocSettings* settings = doc ? doc->GetSettings() : nullptr)
        settings->SetDataView(reg->GetTypeIndex(), page);
}

void CFormsView::RefreshFormLabel()
{
    CFormViewBase* view = GetCurrentFormView();
    if (!view || !m_wndFormLabel.m_hWnd) return;
    CString text = view->m_displayedFormName;
    if (!view->m_context.IsValidRecord()) text += " (no record to display)";
    m_wndFormLabel.SetWindowText(text);
}

void CFormsView::BindRecord(CRegister* reg, CRecordIndex* index, int record)
{
    CFormsArea::BindRecord(reg, index, record);
    RefreshFormLabel();
}

void CFormsView::ShowDisplayMenu()
{
    if (IsFormBeingDesigned()) {
        ShowInfoMsg(nullptr, 0, "%s", "Forms button not available in Design Mode.");
        return;
    }
    CFormViewBase* view = GetCurrentFormView();
    CRegister* reg = view ? view->m_context.GetRegister() : nullptr;
    if (!reg) return;
    CFormsMenuList& forms = view->GetFormMenuList();
    if (forms.GetItemCount() == 0) return;
    forms.MarkCurrent(view->GetKind(), reg->GetSelectedItemName(view->GetKind()));
    CMyPopupMenu menu;
    InsertMenuItems(menu, forms, -1, MF_BYPOSITION);
    menu.AppendSeparator();
    menu.AppendCommand(MF_STRING, ID_FORM_NEW);
    menu.AppendCommand(MF_STRING, ID_FORM_ORGANISE);
    CRect button;
    m_wndDisplay.GetWindowRect(&button);
    menu.m_bScreenFromWindow = FALSE;
    menu.SetPosition(AfxGetMainWnd(), button.left, button.bottom);
    if (const UINT chosen = menu.Track(TPM_LEFTALIGN | TPM_LEFTBUTTON))
        if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, chosen, 0);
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
        {"HTML", "Click here to display 'HTML' forms, e.g. to publish a pedigree on the world wide web.",
         RUNTIME_CLASS(CHtmlFormView)},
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
    // The pages stand in the order of the form kinds.
    const int page = kind == CFormViewBase::kTextKind   ? kTextPage
                     : kind == CFormViewBase::kHtmlKind ? kHtmlPage
                                                        : kDocumentPage;
    SelectPage(page);
    if (CFormViewBase* shown = GetCurrentFormView()) shown->OnUpdate(nullptr, 0, nullptr);
    RefreshFormLabel();
    if (kind == CFormViewBase::kHtmlKind)
        QueueNamedPrompt(kHtmlFormReminderPrompt,
                         SubstitutedTerms(LoadedString(IDS_HTML_FORM_PREVIEW_REMINDER)));
}

CRect CFormsView::GetFormLabelRect() const
{
    CRect rect;
    if (m_wndFormLabel.GetSafeHwnd()) m_wndFormLabel.GetWindowRect(&rect);
    return rect;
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
    if (nID == kDisplayButtonId && nCode == int(CN_COMMAND)) {
        ShowDisplayMenu();
        return TRUE;
    }
    if (nID == ID_FORM_NEW && nCode == int(CN_COMMAND) && !pHandlerInfo && view)
        return MakeNewForm(*view, pExtra);
    return CFormsArea::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFormsView::MakeNewForm(CFormViewBase& view, void* pExtra)
{
    // The view makes the form and selects it for its kind; the form of another kind is shown on its
    // own page, and the label names whichever form is shown now.
    CRegister* reg = view.m_context.GetRegister();
    CString before[CFormViewBase::kHtmlKind + 1];
    for (int kind = CFormViewBase::kDocumentKind; reg && kind <= CFormViewBase::kHtmlKind; ++kind)
        before[kind] = reg->GetSelectedItemName(kind);
    const BOOL handled = CFormsArea::OnCmdMsg(ID_FORM_NEW, int(CN_COMMAND), pExtra, nullptr);
    for (int kind = CFormViewBase::kDocumentKind; reg && kind <= CFormViewBase::kHtmlKind; ++kind) {
        const CString after = reg->GetSelectedItemName(kind);
        if (after != before[kind]) {
            ChooseForm(kind, after);
            return handled;
        }
    }
    RefreshFormLabel();
    return handled;
}
