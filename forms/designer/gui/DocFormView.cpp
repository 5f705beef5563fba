#include "forms/designer/gui/DocFormView.h"

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/designer/gui/DocFormCommands.h"
#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/FormCommands.h"
#include "forms/designer/gui/FormLabelHost.h"
#include "forms/model/FormBox.h"
#include "ui/desktop/WindowDrawing.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/RecordPtr.h"
#include "ui/registers/gui/MyRecordMenu.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"
#include "text/TermTable.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/dialogs/MessageHelpers.h"
#include "resources/form_views.h"
#include "resources/record_list.h"
#include "resources/views.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <utility>

namespace {

DocFormOutputPrompt g_printPrompt = nullptr;
DocFormOutputPrompt g_saveAsPrompt = nullptr;
DocFormOutputPrompt g_printNow = nullptr;

// Print and Save As: the displayed form, as it is shown (the designed text in design mode), printed or
// written to files for the record; the menu update of Save As also lists the forms.
class CDocFormOutputCommand : public CFormCommand
{
public:
    CDocFormOutputCommand(CDocFormView* view, UINT id, DocFormOutputPrompt prompt)
        : CFormCommand(view, id), m_pDocView(view), m_prompt(prompt)
    {
    }
    BOOL IsEnabled() override
    {
        return m_prompt && CFormCommand::IsEnabled() && m_pDocView->m_wndForm.GetForm();
    }
    void Execute() override
    {
        CRegister* reg = m_pDocView->m_context.GetRegister();
        if (!reg) return;
        const CDocFormWnd& shown = m_pDocView->m_wndForm;
        m_prompt(m_pDocView, *reg, m_pDocView->m_context.GetRecordList(), m_pDocView->m_context.GetRecord(),
                 shown.m_formName, shown.m_formText);
    }

private:
    CDocFormView* m_pDocView;
    DocFormOutputPrompt m_prompt;
};

// Design Mode: a check command, for a form laid out for a valid record.
class CDesignModeCommand : public CFormCommand
{
public:
    explicit CDesignModeCommand(CDocFormView* view)
        : CFormCommand(view, ID_FORM_DESIGN_MODE), m_pDocView(view)
    {
        m_nKind = KindCheck;
    }
    BOOL IsEnabled() override { return CFormCommand::IsEnabled() && m_pDocView->m_wndForm.GetForm(); }
    BOOL IsChecked() override { return m_pDocView->IsDesigning(); }
    void Execute() override { m_pDocView->ToggleDesignMode(); }

private:
    CDocFormView* m_pDocView;
};

// Print Recent: a form the record type printed lately, chosen under the toolbar button, is printed at
// once (through the Print Form dialog while no way to print at once is installed); with none left,
// Print.
class CPrintRecentCommand : public CDocFormOutputCommand
{
public:
    explicit CPrintRecentCommand(CDocFormView* view)
        : CDocFormOutputCommand(view, ID_FORM_PRINT_RECENT, g_printPrompt), m_pDocView(view)
    {
    }
    void Execute() override
    {
        CRegister* reg = m_pDocView->m_context.GetRegister();
        if (!reg) return;
        CStringArray names;
        ListRecentDocForms(*reg, names);
        if (names.IsEmpty()) {
            CDocFormOutputCommand::Execute();
            return;
        }
        const int chosen = ChooseRecentForm(names);
        if (chosen < 0 || chosen >= names.GetSize()) return;
        const CString name = names[chosen];
        const CString text = FindDocFormText(*reg, name);
        if (text.IsEmpty()) {
            ShowWarningMsg(nullptr, 0, "Invalid form name '%s'", LPCTSTR(name));
            return;
        }
        const DocFormOutputPrompt print = g_printNow ? g_printNow : g_printPrompt;
        print(m_pDocView, *reg, m_pDocView->m_context.GetRecordList(), m_pDocView->m_context.GetRecord(),
              name, text);
    }

private:
    CDocFormView* m_pDocView;
};

// Printer/Paper Properties of the configuration the shown form prints on; not while a form is designed.
class CPrinterPaperPropertiesCommand : public CFormCommand
{
public:
    explicit CPrinterPaperPropertiesCommand(CDocFormView* view)
        : CFormCommand(view, ID_FORM_PRINTER_PAPER_PROPERTIES), m_pDocView(view)
    {
    }
    BOOL IsEnabled() override
    {
        return CFormCommand::IsEnabled() && !IsFormBeingDesigned() &&
               !m_pDocView->m_wndForm.m_formName.IsEmpty();
    }
    void Execute() override
    {
        if (CRegister* reg = m_pDocView->m_context.GetRegister())
            EditDocFormPrinterPaper(*reg, m_pDocView->m_wndForm.m_formName, m_pDocView);
    }

private:
    CDocFormView* m_pDocView;
};

// The page set-up commands: one page of the form's properties, as its list's item editing flags say.
int PageSetupEditFlags(UINT id)
{
    return id == ID_FORM_PAGE_WATERMARK ? 0x2001 : id == ID_FORM_PAGE_BORDER ? 0x4001 : 0x1001;
}

// Box Properties: in design mode, over a laid-out form with a box selected.
class CBoxPropertiesCommand : public CFormCommand
{
public:
    explicit CBoxPropertiesCommand(CDocFormView* view)
        : CFormCommand(view, ID_FORM_BOX_PROPERTIES), m_pDocView(view)
    {
    }
    BOOL IsEnabled() override
    {
        return CFormCommand::IsEnabled() && m_pDocView->m_wndForm.GetForm() && m_pDocView->IsDesigning() &&
               !m_pDocView->m_wndForm.GetSelectedBox().IsEmpty();
    }
    void Execute() override { m_pDocView->EditSelectedBoxProperties(); }

private:
    CDocFormView* m_pDocView;
};

CDocSettings* SettingsOf(CRegister* reg)
{
    auto* database = reg ? dynamic_cast<CRegistersDocument*>(reg->GetTransactionHost()) : nullptr;
    return database ? database->GetSettings() : nullptr;
}

// The Go To, Tag and Update items of the linked record, titled with its name.
constexpr int kLinkedRecordPopup = CRecord::kPopupTitled | CRecord::kPopupGoTo | CRecord::kPopupTag;

// The form-name label's left edge in the view's client coordinates: of the nearest window holding the
// view that has such a label; `fallback` without one.
int FormLabelLeft(CWnd& view, int fallback)
{
    for (CWnd* holder = view.GetParent(); holder; holder = holder->GetParent())
        if (const auto* host = dynamic_cast<const CFormLabelHost*>(holder)) {
            CRect label = host->GetFormLabelRect();
            if (label.IsRectEmpty()) return fallback;
            view.ScreenToClient(&label);
            return label.left;
        }
    return fallback;
}

} // namespace

DocFormOutputPrompt SetDocFormPrintPrompt(DocFormOutputPrompt prompt)
{
    return std::exchange(g_printPrompt, prompt);
}

DocFormOutputPrompt SetDocFormSaveAsPrompt(DocFormOutputPrompt prompt)
{
    return std::exchange(g_saveAsPrompt, prompt);
}

DocFormOutputPrompt SetDocFormPrintNow(DocFormOutputPrompt print)
{
    return std::exchange(g_printNow, print);
}

IMPLEMENT_DYNCREATE(CDocFormView, CFormViewBase)

BEGIN_MESSAGE_MAP(CDocFormView, CFormViewBase)
ON_UPDATE_COMMAND_UI(ID_FORM_SAVE_AS, &CDocFormView::OnUpdateSaveAs)
ON_COMMAND(ID_FORM_SAVE_AS, &CDocFormView::OnSaveAs)
ON_UPDATE_COMMAND_UI(ID_FORM_PRINT, &CDocFormView::OnUpdatePrint)
ON_COMMAND(ID_FORM_PRINT, &CDocFormView::OnPrint)
ON_UPDATE_COMMAND_UI(ID_FORM_DESIGN_MODE, &CDocFormView::OnUpdateDesignMode)
ON_COMMAND(ID_FORM_DESIGN_MODE, &CDocFormView::OnDesignMode)
ON_UPDATE_COMMAND_UI(ID_FORM_BOX_PROPERTIES, &CDocFormView::OnUpdateBoxProperties)
ON_COMMAND(ID_FORM_BOX_PROPERTIES, &CDocFormView::OnBoxProperties)
ON_UPDATE_COMMAND_UI(ID_FORM_PRINT_RECENT, &CDocFormView::OnUpdatePrintRecent)
ON_COMMAND(ID_FORM_PRINT_RECENT, &CDocFormView::OnPrintRecent)
ON_UPDATE_COMMAND_UI(ID_FORM_PRINTER_PAPER_PROPERTIES, &CDocFormView::OnUpdatePrinterPaperProperties)
ON_COMMAND(ID_FORM_PRINTER_PAPER_PROPERTIES, &CDocFormView::OnPrinterPaperProperties)
ON_UPDATE_COMMAND_UI(ID_FORM_PAGE_PRINTER_PAPER, &CDocFormView::OnUpdatePageSetup)
ON_COMMAND(ID_FORM_PAGE_PRINTER_PAPER, &CDocFormView::OnPagePrinterPaper)
ON_UPDATE_COMMAND_UI(ID_FORM_PAGE_WATERMARK, &CDocFormView::OnUpdatePageSetup)
ON_COMMAND(ID_FORM_PAGE_WATERMARK, &CDocFormView::OnPageWatermark)
ON_UPDATE_COMMAND_UI(ID_FORM_PAGE_BORDER, &CDocFormView::OnUpdatePageSetup)
ON_COMMAND(ID_FORM_PAGE_BORDER, &CDocFormView::OnPageBorder)
ON_CBN_SELCHANGE(IDC_DOC_FORM_ZOOM, &CDocFormView::OnZoomSelected)
ON_MESSAGE(WM_FORM_CANVAS_EVENT, &CDocFormView::OnCanvasEvent)
END_MESSAGE_MAP()

CDocFormView::CDocFormView() : CFormViewBase(IDD_DOC_FORM_VIEW)
{
    m_hints.m_pParent = this;
}

BOOL CDocFormView::PreTranslateMessage(MSG* msg)
{
    m_hints.RelayEvent(msg);
    return CFormViewBase::PreTranslateMessage(msg);
}

CDocFormView::~CDocFormView()
{
    // A view that goes while designing takes design mode with it: nothing could end it any more.
    if (IsDesigning()) SetDesigningDocFormView(nullptr);
}

BOOL CDocFormView::IsDesigning() const
{
    return GetDesigningDocFormView() == this;
}

void CDocFormView::ToggleDesignMode()
{
    if (IsDesigning())
        LeaveDesignMode();
    else
        EnterDesignMode();
}

void CDocFormView::EnterDesignMode()
{
    CRegister* reg = m_context.GetRegister();
    // One form at a time is designed in the whole program.
    if (GetDesigningDocFormView()) return;
    const CString text = reg ? FindDocFormText(*reg, m_wndForm.m_formName) : CString();
    m_editedForm.Clear();
    if (text.IsEmpty() || !m_editedForm.FromText(text)) {
        ErrorBeep();
        return;
    }
    m_designedFormName = m_wndForm.m_formName;
    m_entryText = text;
    m_entryFormText = m_editedForm.ToText();
    SetDesigningDocFormView(this);
    m_wndForm.SetFormText(text, FALSE);
    m_wndForm.SetDisplayMode(1, TRUE);
    if (m_editedForm.GetBoxCount() > 0) m_wndForm.SelectBox(m_editedForm.GetBox(0)->m_geometry.m_name);
    UpdateStatusText();
}

void CDocFormView::LeaveDesignMode()
{
    // The form written back from its reading counts as unchanged too: the view shows it so after an
    // update, and a stored text written by hand need not be spelled as the form writes it.
    const CString current = m_wndForm.m_formText;
    if (current == m_entryText || current == m_entryFormText) {
        EndDesignMode(TRUE);
        return;
    }
    const int answer = AskYesNoCancel(nullptr, 0, "%s", LoadedString(IDS_KEEP_FORM_CHANGES).GetString());
    if (answer == IDCANCEL) return;
    CRegister* reg = m_context.GetRegister();
    if (answer == IDYES && reg) {
        // A stock form kept here becomes a stored form of the same name.
        auto& forms = reg->GetFormListType(kDocumentKind);
        int picture = forms.GetPicture(m_designedFormName);
        if (picture == CNamedItemType::kNoPicture) picture = 0;
        forms.SetItem(m_designedFormName, current, picture);
        reg->m_bModified = TRUE;
        if (CTransactionHost* host = reg->GetTransactionHost()) host->SetModified();
    }
    EndDesignMode(FALSE);
}

void CDocFormView::EndDesignMode(BOOL refresh)
{
    m_wndForm.SetDisplayMode(0, refresh);
    m_wndForm.ClearSelection();
    SetDesigningDocFormView(nullptr);
    m_editedForm.Clear();
    m_entryText.Empty();
    m_entryFormText.Empty();
    // Unchanged, the text shown is the stored form's already; else the stored form is shown again.
    m_wndForm.SetFormName(m_designedFormName, !refresh);
    m_designedFormName.Empty();
    UpdateStatusText();
}

void CDocFormView::UpdateStatusText()
{
    SetPaneText(IDS_DOCUMENT_PANE, IsDesigning() ? "Design" : "Document");
    CFormViewBase::UpdateStatusText();
}

void CDocFormView::ShowForm(LPCTSTR name)
{
    if (!name || !*name || !IsDesigning())
        m_wndForm.SetFormName(name, TRUE);
    else
        m_wndForm.SetFormText(m_editedForm.ToText(), TRUE);
    UpdateStatusText();
}

void CDocFormView::SetRecord(CRegister* reg, CRecordIndex* list, int record)
{
    CFormViewBase::SetRecord(reg, list, record);
    m_wndForm.SetRecord(reg, record);
    if (m_wndForm.m_zoomCombo.GetSafeHwnd())
        m_wndForm.m_zoomCombo.EnableWindow(m_context.IsValidRecord() && GetFormCount() > 0);
}

int CDocFormView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFormViewBase::OnCreate(createStruct) == -1) return -1;
    if (!m_wndForm.m_hWnd &&
        !m_wndForm.CreateEx(WS_EX_CLIENTEDGE, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                            CRect(0, 0, 0, 0), this, IDC_DOC_FORM_CANVAS))
        return -1;
    return 0;
}

void CDocFormView::DoDataExchange(CDataExchange* pDX)
{
    CFormViewBase::DoDataExchange(pDX);
    if (m_wndForm.m_zoomCombo.GetSafeHwnd() || !GetDlgItem(IDC_DOC_FORM_ZOOM)) return;
    m_bFillingZoom = TRUE;
    m_wndForm.AttachZoomCombo(this, IDC_DOC_FORM_ZOOM, kZoomPageWidth);
    m_bFillingZoom = FALSE;
    m_wndForm.AttachInfoLine(this, IDC_DOC_FORM_INFO, FALSE, TRUE);
    if (CWnd* info = GetDlgItem(IDC_DOC_FORM_INFO)) m_hints.AddHint(info, LPSTR_TEXTCALLBACK);
    m_hints.AddHint(&m_wndForm.m_zoomCombo, SubstitutedTerms(LoadedString(IDS_DOC_FORM_ZOOM_HINT)));
}

namespace {

// Whether the static's text fits its width in its font.
bool TextFits(CWnd& label, const CString& text)
{
    CClientDC dc(&label);
    CFont* old = dc.SelectObject(label.GetFont());
    const int width = dc.GetTextExtent(text).cx;
    if (old) dc.SelectObject(old);
    CRect client;
    label.GetClientRect(&client);
    return width <= client.Width();
}

} // namespace

BOOL CDocFormView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notify = reinterpret_cast<NMHDR*>(lParam);
    CWnd* info = GetDlgItem(IDC_DOC_FORM_INFO);
    if (!notify || !info || notify->code != TTN_NEEDTEXTA ||
        notify->idFrom != reinterpret_cast<UINT_PTR>(info->m_hWnd))
        return CFormViewBase::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    // A line that shows whole needs no tip.
    const CString& line = m_wndForm.GetInfoLine();
    m_infoTip.Supply(TextFits(*info, line) ? CString() : line, notify);
    return TRUE;
}

void CDocFormView::OnSetFocus(CWnd* oldWindow)
{
    if (m_wndForm.GetSafeHwnd())
        m_wndForm.SetFocus();
    else
        CFormViewBase::OnSetFocus(oldWindow);
}

void CDocFormView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    CFormViewBase::OnUpdate(sender, hint, hintObject);
    // The record type's own zoom, when the database keeps one.
    CRegister* reg = m_context.GetRegister();
    CDocSettings* settings = SettingsOf(reg);
    if (!m_wndForm.m_zoomCombo.GetSafeHwnd() || !settings) return;
    const int zoom = settings->GetZoom(reg->GetTypeIndex());
    if (zoom == m_wndForm.GetZoom() || zoom < 0 || zoom >= kZoomCount) return;
    m_bFillingZoom = TRUE;
    m_wndForm.m_zoomCombo.SetZoom(zoom);
    m_bFillingZoom = FALSE;
    m_wndForm.OnZoomChanged();
}

void CDocFormView::OnZoomSelected()
{
    CRegister* reg = m_context.GetRegister();
    if (CDocSettings* settings = SettingsOf(reg); settings && !m_bFillingZoom)
        settings->SetZoom(reg->GetTypeIndex(), m_wndForm.m_zoomCombo.GetZoom());
    m_wndForm.m_zoomCombo.OnSelectionChanged();
}

BOOL CDocFormView::PlaceContent(CRect& rc)
{
    if (!m_wndForm.m_hWnd) return FALSE;
    int top = rc.top;
    CWnd* combo = GetDlgItem(IDC_DOC_FORM_ZOOM);
    CWnd* label = GetDlgItem(IDC_DOC_FORM_ZOOM_LABEL);
    CWnd* info = GetDlgItem(IDC_DOC_FORM_INFO);
    if (combo && label) {
        // The chooser at the right edge, its label just before it, the information line up to them.
        CRect comboRect = GetChildRectInParent(combo);
        comboRect.OffsetRect(rc.right - comboRect.right, 0);
        combo->MoveWindow(comboRect);
        CRect labelRect = GetChildRectInParent(label);
        labelRect.OffsetRect(comboRect.left - 4 - labelRect.right, 0);
        label->MoveWindow(labelRect);
        if (info) {
            const int left = std::max<int>(rc.left, FormLabelLeft(*this, rc.left));
            info->MoveWindow(
                CRect(left, labelRect.top, std::max<int>(left, labelRect.left - 8), labelRect.bottom));
        }
        top = std::max(labelRect.bottom, comboRect.bottom);
    }
    m_wndForm.MoveWindow(CRect(rc.left, top, rc.right, std::max(top, rc.bottom)));
    return TRUE;
}

void CDocFormView::OnUpdateSaveAs(CCmdUI* cmdUI)
{
    CDocFormOutputCommand(this, ID_FORM_SAVE_AS, g_saveAsPrompt).UpdateUI(cmdUI);
}

void CDocFormView::OnSaveAs()
{
    CDocFormOutputCommand(this, ID_FORM_SAVE_AS, g_saveAsPrompt).Run();
}

void CDocFormView::OnUpdatePrint(CCmdUI* cmdUI)
{
    CDocFormOutputCommand(this, ID_FORM_PRINT, g_printPrompt).UpdateUI(cmdUI);
}

void CDocFormView::OnPrint()
{
    CDocFormOutputCommand(this, ID_FORM_PRINT, g_printPrompt).Run();
}

void CDocFormView::OnUpdateDesignMode(CCmdUI* cmdUI)
{
    CDesignModeCommand(this).UpdateUI(cmdUI);
}

void CDocFormView::OnDesignMode()
{
    CDesignModeCommand(this).Run();
}

void CDocFormView::OnUpdatePrintRecent(CCmdUI* cmdUI)
{
    CPrintRecentCommand(this).UpdateUI(cmdUI);
}

void CDocFormView::OnPrintRecent()
{
    CPrintRecentCommand(this).Run();
}

void CDocFormView::OnUpdatePrinterPaperProperties(CCmdUI* cmdUI)
{
    CPrinterPaperPropertiesCommand(this).UpdateUI(cmdUI);
}

void CDocFormView::OnPrinterPaperProperties()
{
    CPrinterPaperPropertiesCommand(this).Run();
}

void CDocFormView::OnUpdatePageSetup(CCmdUI* cmdUI)
{
    CFormPropertiesCommand(this, cmdUI->m_nID, PageSetupEditFlags(cmdUI->m_nID)).UpdateUI(cmdUI);
}

void CDocFormView::RunPageSetup(UINT id)
{
    CFormPropertiesCommand(this, id, PageSetupEditFlags(id)).Run();
}

void CDocFormView::OnUpdateBoxProperties(CCmdUI* cmdUI)
{
    CBoxPropertiesCommand(this).UpdateUI(cmdUI);
}

void CDocFormView::OnBoxProperties()
{
    CBoxPropertiesCommand(this).Run();
}

BOOL CDocFormView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CFormBox* box = FindSelectedEditedBox();
        box && box->OnDesignCommand(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFormViewBase::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CString CDocFormView::BeginBoxEdit()
{
    m_undoText = m_editedForm.ToText();
    return m_undoText;
}

BOOL CDocFormView::EndBoxEdit(BOOL changed)
{
    if (!changed) return FALSE;
    m_wndForm.SetFormText(m_editedForm.ToText(), TRUE);
    const CString problems = m_wndForm.CheckLayout();
    if (problems.IsEmpty()) return TRUE;
    CString question;
    // The problems go in as an argument: a box name holding "%" stays as it is.
    question.Format(LoadedString(IDS_KEEP_LAYOUT_CHANGES), LPCTSTR(problems));
    if (AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(question))) return TRUE;
    m_wndForm.SetFormText(m_undoText, TRUE);
    m_editedForm.Clear();
    m_editedForm.FromText(m_undoText);
    return FALSE;
}

void CDocFormView::EditSelectedBoxProperties()
{
    CFormBox* box = FindSelectedEditedBox();
    if (!box) return;
    CStringArray names;
    std::vector<int> numbers;
    for (int i = 0; i < m_editedForm.GetBoxCount(); ++i) {
        names.Add(m_editedForm.GetBox(i)->m_geometry.m_name);
        numbers.push_back(m_editedForm.GetBox(i)->m_geometry.m_id);
    }
    const CString snapshot = BeginBoxEdit();
    const BOOL changed = EditBoxProperties(*box, m_editedForm, m_context.GetRegister(), m_context.GetRecord(),
                                           this, m_designedFormName, snapshot, names, numbers);
    // Taken back, the form was read anew and the box is gone: only a kept edit still has it.
    if (EndBoxEdit(changed)) m_wndForm.SelectBox(box->m_geometry.m_name);
}

CFormBox* CDocFormView::FindSelectedEditedBox() const
{
    const CString& selected = m_wndForm.GetSelectedBox();
    return IsDesigning() && !selected.IsEmpty() ? m_editedForm.FindBox(selected) : nullptr;
}

BOOL CDocFormView::ResolveShownLink(const CString& link, CRegister*& reg, int& record) const
{
    return ResolveLinkPath(link, m_context.GetRegister(), m_context.GetRecord(), &reg, &record);
}

LRESULT CDocFormView::OnCanvasEvent(WPARAM, LPARAM lParam)
{
    const auto* event = reinterpret_cast<const SFormCanvasEvent*>(lParam);
    if (!event) return 0;
    CFormBox* box = FindSelectedEditedBox();
    switch (event->code) {
    case kCanvasLeftDown:
    case kCanvasLeftUp:
    case kCanvasDelete:
        return box ? box->OnDesignEvent(*event) : 0;
    case kCanvasRightDown:
    case kCanvasContextMenu:
        // The box hears where the menu was asked for first: its own items act on what lies there.
        if (box) box->OnDesignEvent(*event);
        ShowCanvasContextMenu(*event);
        return 0;
    case kCanvasOpen:
        if (!IsDesigning())
            GoToLinkedRecord(event->hit.link);
        else if (!box || !box->OnDesignEvent(*event))
            SendMessage(WM_COMMAND, ID_FORM_BOX_PROPERTIES);
        return 0;
    case kCanvasLinkProbe: {
        CRegister* reg = nullptr;
        int record = CRegister::kNoRecord;
        return ResolveShownLink(event->hit.link, reg, record);
    }
    default:
        return 0;
    }
}

void CDocFormView::GoToLinkedRecord(const CString& link)
{
    CRegister* reg = nullptr;
    int record = CRegister::kNoRecord;
    if (!ResolveShownLink(link, reg, record)) return;
    // Held while the record list moves to it: reading its name must not let a cache trim take it.
    const CRecordPtr held(reg, record);
    if (CRegistersDocument* database = DatabaseOf(reg))
        database->GoToRecord(reg->GetTypeIndex(), nullptr, record);
}

void CDocFormView::ShowCanvasContextMenu(const SFormCanvasEvent& event)
{
    CPoint at(event.x, event.y);
    if (at.x < 0 || at.y < 0) {
        CRect client;
        m_wndForm.GetClientRect(&client);
        at = client.CenterPoint();
    }
    m_menuLink = event.hit.link;
    ShowContextMenuAt(m_wndForm, at.x, at.y);
    m_menuLink.Empty();
}

void CDocFormView::AddContextMenuItems(CMenu& menu, CRecordPopupCommands& commands)
{
    CMyRecordMenu adapter(menu);
    CRecordMenu& items = adapter;
    CRegister* reg = nullptr;
    int record = CRegister::kNoRecord;
    if (!m_menuLink.IsEmpty() && ResolveShownLink(m_menuLink, reg, record)) {
        // Held while its items are built: reading names may trim the register's cache.
        const CRecordPtr linked(reg, record);
        if (linked.Get()) {
            std::unique_ptr<CRecordMenu> popup = items.CreatePopup();
            linked->BuildRecordPopupMenu(*popup, commands, kLinkedRecordPopup);
            items.AppendPopup(std::move(popup), reg->GetRecordName(record), ID_RECORD_OBJECT_GOTO);
        }
    }
    if (items.GetItemCount() > 0) items.AppendSeparator();
    items.AppendCommand(ID_FORM_PRINT);
    items.AppendCommand(ID_FORM_SAVE_AS);
    items.AppendSeparator();
    items.AppendCommand(ID_FORM_PROPERTIES);
    items.AppendCommand(ID_FORM_PRINTER_PAPER_PROPERTIES);
    items.AppendCommand(ID_FORM_DESIGN_MODE);
    if (!IsDesigning()) return;
    items.AppendCommand(ID_FORM_BOX_PROPERTIES);
    if (CFormBox* box = FindSelectedEditedBox()) box->AddDesignMenuItems(items);
}
