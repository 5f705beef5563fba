#include "forms/designer/gui/FormViewBase.h"

#include "forms/designer/gui/FormCommands.h"
#include "forms/designer/gui/FormLabelHost.h"
#include "forms/designer/gui/NewFormSheet.h"
#include "forms/designer/gui/OrganiseFormsDlg.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/WinApp.h"
#include "resources/form_views.h"
#include "resources/views.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "ui/controls/gui/MyPopupMenu.h"

IMPLEMENT_DYNAMIC(CFormViewBase, CStatusFormView)

BEGIN_MESSAGE_MAP(CFormViewBase, CStatusFormView)
ON_COMMAND(ID_FORM_NEW, &CFormViewBase::OnNewForm)
ON_COMMAND(ID_FORM_ORGANISE, &CFormViewBase::OnOrganiseForms)
ON_UPDATE_COMMAND_UI(ID_FORM_PROPERTIES, &CFormViewBase::OnUpdateFormProperties)
ON_COMMAND(ID_FORM_PROPERTIES, &CFormViewBase::OnFormProperties)
ON_UPDATE_COMMAND_UI(ID_FORM_EXPORT_DISPLAYED, &CFormViewBase::OnUpdateExportDisplayedForm)
ON_COMMAND(ID_FORM_EXPORT_DISPLAYED, &CFormViewBase::OnExportDisplayedForm)
END_MESSAGE_MAP()

CFormViewBase::CFormViewBase(UINT templateId)
    : CStatusFormView(templateId),
      m_context(
          {[this] { OnUpdate(nullptr, 0, nullptr); },
           [this] {
               UpdateStatusText();
               RefreshFrame();
           },
           [this](CMenu& menu, CRecordPopupCommands& commands) { AddContextMenuItems(menu, commands); }}),
      m_formMenu(ID_FORM_MENU_FIRST)
{
    m_bStatusBar = TRUE;
    m_nPaneIds[0] = IDS_DOCUMENT_PANE;
    m_nPanes = 1;
}

void CFormViewBase::UpdateStatusText()
{
    SetStatusText(m_context.GetRecordName());
}

void CFormViewBase::SetRecord(CRegister* reg, CRecordIndex* list, int record)
{
    m_context.SetRecord(reg, list, record);
}

void CFormViewBase::ChooseForm(int kind, LPCTSTR name)
{
    for (CWnd* holder = GetParent(); holder; holder = holder->GetParent())
        if (auto* host = dynamic_cast<CFormLabelHost*>(holder)) {
            host->ChooseForm(kind, name);
            return;
        }
    if (CRegister* reg = m_context.GetRegister()) reg->SetSelectedItemName(kind, name);
    OnUpdate(nullptr, 0, nullptr);
}

int CFormViewBase::GetFormCount() const
{
    CRegister* reg = m_context.GetRegister();
    return reg ? int(reg->GetFormListType(GetKind()).GetCount()) : 0;
}

CFormsMenuList& CFormViewBase::GetFormMenuList()
{
    CRegister* reg = m_context.GetRegister();
    if (!m_formMenuBuilt && reg) {
        m_formMenu.Clear();
        for (int kind = kDocumentKind; kind <= kHtmlKind; ++kind) {
            const CConfigListType& list = reg->GetFormListType(kind);
            CString name, text;
            for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
                list.m_items.GetNextAssoc(pos, name, text);
                m_formMenu.AddForm(name, DWORD_PTR(list.GetPicture(name)), kind);
            }
        }
        if (const CRecordSchema* schema = reg->GetSchema()) m_formMenu.AddNewFormHelp(*schema);
        m_formMenuBuilt = TRUE;
    }
    return m_formMenu;
}

void CFormViewBase::FirstUpdate()
{
    if (!m_firstUpdate) return;
    m_firstUpdate = FALSE;
    if (!m_subclasser.IsHooked()) m_subclasser.Attach(this);
    UpdateData(FALSE);
}

void CFormViewBase::OnInitialUpdate()
{
    FirstUpdate();
    OnUpdate(nullptr, 0, nullptr);
}

void CFormViewBase::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    FirstUpdate();
    if (CRegister* reg = m_context.GetRegister()) {
        // The forms may have changed: the menu's list is made again when next shown.
        if (!(hint & 1)) m_formMenuBuilt = FALSE;
        const int kind = GetKind();
        // A database without a form of this kind shows none: the name of another database's form
        // must not stay over the empty page.
        m_displayedFormName = ChooseDisplayedForm(*reg, kind);
        ShowForm(m_displayedFormName);
        RefreshFrame();
    }
    CStatusFormView::OnUpdate(sender, hint, hintObject);
}

BOOL CFormViewBase::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return m_context.RouteCommand(id, code, extra, handlerInfo) ||
           CStatusFormView::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CFormViewBase::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_BORDER;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

void CFormViewBase::DoDataExchange(CDataExchange* pDX)
{
    CStatusFormView::DoDataExchange(pDX);
    CFormRecordContext::ClearStatusText(&m_wndStatusBar);
}

void CFormViewBase::RefreshFrame()
{
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
}

void CFormViewBase::ShowContextMenuAt(CWnd& window, int x, int y)
{
    CPoint at(x, y);
    if (x < 0 || y < 0) {
        CRect client;
        GetClientRect(client);
        at = client.CenterPoint();
        ClientToScreen(&at);
    } else {
        window.ClientToScreen(&at);
    }
    CMyPopupMenu menu;
    m_context.PrepareContextMenu(menu, 0, at.x, at.y);
    m_context.RunContextMenu(menu, TPM_LEFTBUTTON | TPM_RIGHTBUTTON);
}

void CFormViewBase::OnNewForm()
{
    CRegister* reg = m_context.GetRegister();
    if (!reg) return;
    CNewFormSheet sheet(AfxGetMainWnd());
    sheet.m_pRegister = reg;
    // The sheet checks the new name against the names of the forms of every kind.
    CMapStringToString existing[kHtmlKind + 1];
    for (int kind = kDocumentKind; kind <= kHtmlKind; ++kind) {
        const CNamedStringMap& forms = reg->GetFormListType(kind).m_items;
        CString name, text;
        for (POSITION pos = forms.GetStartPosition(); pos;) {
            forms.GetNextAssoc(pos, name, text);
            existing[kind][name] = text;
        }
        sheet.m_existingForms[kind] = &existing[kind];
    }
    if (sheet.DoModal() != IDOK || !FileNewForm(sheet, AfxGetMainWnd())) return;
    ChooseForm(sheet.m_nKind, sheet.m_strName);
}

void CFormViewBase::OnOrganiseForms()
{
    OrganiseForms(*this);
}

void CFormViewBase::OnUpdateFormProperties(CCmdUI* cmdUI)
{
    CFormPropertiesCommand(this).UpdateUI(cmdUI);
}

void CFormViewBase::OnFormProperties()
{
    CFormPropertiesCommand(this).Run();
}

void CFormViewBase::OnUpdateExportDisplayedForm(CCmdUI* cmdUI)
{
    CExportDisplayedFormCommand(this).UpdateUI(cmdUI);
}

void CFormViewBase::OnExportDisplayedForm()
{
    CExportDisplayedFormCommand(this).Run();
}

CString ChooseDisplayedForm(CRegister& reg, int kind)
{
    const CConfigListType& list = reg.GetFormListType(kind);
    const CRecordSchema* schema = reg.GetSchema();
    const CString defaultName = schema ? schema->GetDefaultFormName(kind) : CString();
    if (list.GetCount() == 0) {
        reg.RefreshFormLists();
        reg.SetSelectedItemName(kind, defaultName);
    }
    if (list.GetCount() == 0) return CString();
    CString name = reg.GetSelectedItemName(kind);
    if (list.m_items.PLookup(name)) return name;
    name = defaultName;
    if (!list.m_items.PLookup(name)) {
        CString text;
        POSITION pos = list.m_items.GetStartPosition();
        list.m_items.GetNextAssoc(pos, name, text);
    }
    reg.SetSelectedItemName(kind, name);
    return name;
}
