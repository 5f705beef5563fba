/*
 * Hosts the window that shows an HTML form's text and routes the copy, save and preview commands
 * to it. ShowForm and SetRecord pass the form name and the record on to that window, which
 * produces the text. Each command handler builds a short-lived CHtmlFormCommand, so one enabling
 * rule serves the menu state, CanUseText and the run itself. Mouse events travel the other way:
 * the window sends a message, and the view opens the context menu at the place it reports.
 */
#include "forms/text/gui/HtmlFormView.h"

#include "forms/designer/gui/FormCommands.h"
#include "forms/render/gui/windows/FormSelectorWnd.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Menu.h"
#include "resources/form_views.h"
#include "resources/views.h"

#include <functional>
#include <utility>

namespace {

// The commands on the HTML text: the Form commands' rule, and a text laid out to work on.
class CHtmlFormCommand : public CFormCommand
{
public:
    CHtmlFormCommand(CHtmlFormView* view, UINT id, std::function<void()> action = {})
        : CFormCommand(view, id), m_pHtmlView(view), m_action(std::move(action))
    {
    }
    // The base rule is tested first; the window is asked about its text just when that rule
    // passes.
    BOOL IsEnabled() override { return CFormCommand::IsEnabled() && m_pHtmlView->m_wndForm.IsLaidOut(); }
    void Execute() override
    {
        // Commands built merely to ask IsEnabled or UpdateUI carry no action, so an empty one must
        // be tolerated: calling an empty std::function throws.
        if (m_action) m_action();
    }

private:
    CHtmlFormView* m_pHtmlView;
    std::function<void()> m_action;
};

} // namespace

IMPLEMENT_DYNCREATE(CHtmlFormView, CFormViewBase)

BEGIN_MESSAGE_MAP(CHtmlFormView, CFormViewBase)
ON_MESSAGE(kTextFormMouseMessage, &CHtmlFormView::OnFormMouse)
ON_UPDATE_COMMAND_UI(ID_FORM_COPY, &CHtmlFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_COPY, &CHtmlFormView::OnCopyToClipboard)
ON_UPDATE_COMMAND_UI(ID_FORM_SAVE_AS, &CHtmlFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_SAVE_AS, &CHtmlFormView::OnSaveAs)
ON_UPDATE_COMMAND_UI(ID_FORM_HTML_PREVIEW, &CHtmlFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_HTML_PREVIEW, &CHtmlFormView::OnPreview)
END_MESSAGE_MAP()

CHtmlFormView::CHtmlFormView() : CFormViewBase(IDD_HTML_FORM_VIEW) {}

void CHtmlFormView::UpdateStatusText()
{
    SetPaneText(IDS_DOCUMENT_PANE, "HTML");
    CFormViewBase::UpdateStatusText();
}

void CHtmlFormView::ShowForm(LPCTSTR name)
{
    m_wndForm.SetFormName(name);
    UpdateStatusText();
}

void CHtmlFormView::SetRecord(CRegister* reg, CRecordIndex* list, int record)
{
    CFormViewBase::SetRecord(reg, list, record);
    m_wndForm.SetRecord(reg, record);
}

BOOL CHtmlFormView::CanUseText()
{
    return CHtmlFormCommand(this, ID_FORM_COPY).IsEnabled();
}

int CHtmlFormView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFormViewBase::OnCreate(createStruct) == -1) return -1;
    // The handle test keeps a window that already exists from being created twice. The new one
    // starts with an empty rectangle and gets its real size from PlaceContent; returning -1 makes
    // the creation of the view itself fail.
    if (!m_wndForm.m_hWnd) {
        if (!m_wndForm.CreateEx(WS_EX_CLIENTEDGE, RegisterFormWindowClass(), "htmlform",
                                WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                                IDC_HTML_FORM_WINDOW))
            return -1;
        m_wndForm.SetScrollSizes(1, 1);
    }
    return 0;
}

BOOL CHtmlFormView::PlaceContent(CRect& rc)
{
    // Without a window yet there is nothing to place, and the call still reports TRUE.
    if (m_wndForm.m_hWnd) {
        m_wndForm.MoveWindow(rc);
        m_wndForm.Invalidate();
    }
    return TRUE;
}

void CHtmlFormView::AddContextMenuItems(CMenu& menu, CRecordPopupCommands&)
{
    // The separator is added just when the menu already has items, so it never stands at the top.
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_FORM_COPY, "&Copy To Clipboard\tCtrl+C");
    menu.AppendMenu(MF_STRING, ID_FORM_SAVE_AS, "&Save As...");
    menu.AppendMenu(MF_STRING, ID_FORM_HTML_PREVIEW, "&HTML Preview...");
}

LRESULT CHtmlFormView::OnFormMouse(WPARAM, LPARAM lParam)
{
    // The message carries a pointer to the notification in lParam. A null pointer, or a kind other
    // than the two tested here, is ignored.
    const auto* notify = reinterpret_cast<const CTextFormMouseNotify*>(lParam);
    if (notify && (notify->kind == CTextFormMouseNotify::kRightDown ||
                   notify->kind == CTextFormMouseNotify::kContextMenu))
        ShowContextMenuAt(m_wndForm, notify->x, notify->y);
    return 0;
}

void CHtmlFormView::OnUpdateTextCommand(CCmdUI* cmdUI)
{
    CHtmlFormCommand(this, cmdUI->m_nID).UpdateUI(cmdUI);
}

void CHtmlFormView::OnCopyToClipboard()
{
    CHtmlFormCommand(this, ID_FORM_COPY, [this] { m_wndForm.CopyToClipboard(this); }).Run();
}

void CHtmlFormView::OnSaveAs()
{
    CHtmlFormCommand(this, ID_FORM_SAVE_AS, [this] { m_wndForm.SaveAs(this); }).Run();
}

void CHtmlFormView::OnPreview()
{
    CHtmlFormCommand(this, ID_FORM_HTML_PREVIEW, [this] { m_wndForm.Preview(); }).Run();
}
