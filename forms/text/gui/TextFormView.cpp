/*
 * Shows a record as a text form in a child window and offers printing, copying and saving of that
 * text. The view passes the form name and the record to m_wndForm, which lays out the text; the
 * commands depend on that layout being there. Each command handler builds a short-lived
 * CTextFormCommand whose action does the work, and the same class sets the state of the menu and
 * toolbar items, so one rule governs both. Right clicks come back from the child window as a
 * message and open the context menu.
 */
#include "forms/text/gui/TextFormView.h"

#include "forms/designer/gui/FormCommands.h"
#include "forms/render/gui/windows/FormSelectorWnd.h"
#include "forms/text/gui/TextFormCommands.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Menu.h"
#include "resources/form_views.h"
#include "resources/text_forms.h"
#include "resources/views.h"
#include "store/registers/Register.h"
#include "ui/controls/gui/MyPopupMenu.h"

#include <utility>

namespace {

// The text commands of the view: the Form commands' rule, and a text laid out to work on.
class CTextFormCommand : public CFormCommand
{
public:
    CTextFormCommand(CTextFormView* view, UINT id, std::function<void()> action = {})
        : CFormCommand(view, id), m_pTextView(view), m_action(std::move(action))
    {
    }
    BOOL IsEnabled() override { return CFormCommand::IsEnabled() && m_pTextView->m_wndForm.IsLaidOut(); }
    void Execute() override
    {
        // A command built merely to test or update its state has no action, and calling an empty
        // std::function would throw.
        if (m_action) m_action();
    }

private:
    CTextFormView* m_pTextView;
    std::function<void()> m_action;
};

} // namespace

IMPLEMENT_DYNCREATE(CTextFormView, CFormViewBase)

BEGIN_MESSAGE_MAP(CTextFormView, CFormViewBase)
ON_MESSAGE(kTextFormMouseMessage, &CTextFormView::OnFormMouse)
ON_UPDATE_COMMAND_UI(ID_FORM_PRINT, &CTextFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_PRINT, &CTextFormView::OnPrint)
ON_UPDATE_COMMAND_UI(ID_FORM_PRINT_RECENT, &CTextFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_PRINT_RECENT, &CTextFormView::OnPrintRecent)
ON_UPDATE_COMMAND_UI(ID_FORM_COPY, &CTextFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_COPY, &CTextFormView::OnCopyToClipboard)
ON_UPDATE_COMMAND_UI(ID_FORM_SAVE_AS, &CTextFormView::OnUpdateTextCommand)
ON_COMMAND(ID_FORM_SAVE_AS, &CTextFormView::OnSaveAs)
END_MESSAGE_MAP()

CTextFormView::CTextFormView() : CFormViewBase(IDD_TEXT_FORM_VIEW) {}

void CTextFormView::UpdateStatusText()
{
    SetPaneText(IDS_DOCUMENT_PANE, "Text");
    CFormViewBase::UpdateStatusText();
}

void CTextFormView::ShowForm(LPCTSTR name)
{
    m_wndForm.SetFormName(name);
    UpdateStatusText();
}

void CTextFormView::SetRecord(CRegister* reg, CRecordIndex* list, int record)
{
    // The base class takes the record and its list first; the child window needs just the register
    // and the record.
    CFormViewBase::SetRecord(reg, list, record);
    m_wndForm.SetRecord(reg, record);
}

BOOL CTextFormView::CanUseText()
{
    // Copy stands for the text commands here: the command is built without an action and only
    // asked whether it is enabled.
    return CTextFormCommand(this, ID_FORM_COPY).IsEnabled();
}

int CTextFormView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFormViewBase::OnCreate(createStruct) == -1) return -1;
    // The child starts with an empty rectangle, since PlaceContent gives it its size. Returning -1
    // makes the creation of the view fail as well.
    if (!m_wndForm.m_hWnd) {
        if (!m_wndForm.CreateEx(WS_EX_CLIENTEDGE, RegisterFormWindowClass(), "textform",
                                WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                                IDC_TEXT_FORM_WINDOW))
            return -1;
        m_wndForm.SetScrollSizes(1, 1);
    }
    return 0;
}

BOOL CTextFormView::PlaceContent(CRect& rc)
{
    // The view may be laid out before the child exists, hence the test. The whole child is
    // repainted after a move.
    if (m_wndForm.m_hWnd) {
        m_wndForm.MoveWindow(rc);
        m_wndForm.Invalidate();
    }
    return TRUE;
}

void CTextFormView::AddContextMenuItems(CMenu& menu, CRecordPopupCommands&)
{
    // The separator is added only below existing items, so the menu never opens with one.
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_FORM_PRINT, "&Print...\tCtrl+P");
    menu.AppendMenu(MF_STRING, ID_FORM_COPY, "&Copy To Clipboard\tCtrl+C");
    menu.AppendMenu(MF_STRING, ID_FORM_SAVE_AS, "&Save As...");
    menu.AppendMenu(MF_SEPARATOR);
    // This command has no entry in the message map above, so it passes on to CFormViewBase.
    menu.AppendMenu(MF_STRING, ID_FORM_PROPERTIES, "Form Properties...");
}

void CTextFormView::ShowContextMenu(int x, int y)
{
    ShowContextMenuAt(m_wndForm, x, y);
}

LRESULT CTextFormView::OnFormMouse(WPARAM, LPARAM lParam)
{
    // The message carries a pointer to the notification in lParam; a null pointer and the other
    // kinds of mouse event are ignored.
    const auto* notify = reinterpret_cast<const CTextFormMouseNotify*>(lParam);
    if (notify && (notify->kind == CTextFormMouseNotify::kRightDown ||
                   notify->kind == CTextFormMouseNotify::kContextMenu))
        ShowContextMenu(notify->x, notify->y);
    return 0;
}

void CTextFormView::OnUpdateTextCommand(CCmdUI* cmdUI)
{
    // One handler serves all four commands, with the identifier taken from the item being updated.
    CTextFormCommand(this, cmdUI->m_nID).UpdateUI(cmdUI);
}

void CTextFormView::OnPrint()
{
    // The register is dereferenced inside the action, so the context is read when the command
    // executes and not when it is built.
    CTextFormCommand(this, ID_FORM_PRINT, [this] {
        PrintTextForm(*m_context.GetRegister(), this, m_displayedFormName, m_context.GetRecordList(),
                      m_context.GetRecord());
    }).Run();
}

void CTextFormView::OnPrintRecent()
{
    CTextFormCommand(this, ID_FORM_PRINT_RECENT, [this] {
        // ChooseRecentForm is handed over as the chooser and is called only if the record type has
        // recent forms; otherwise the displayed form goes to the Print dialog.
        PrintRecentTextForm(*m_context.GetRegister(), this, m_displayedFormName, m_context.GetRecordList(),
                            m_context.GetRecord(), ChooseRecentForm);
    }).Run();
}

void CTextFormView::OnCopyToClipboard()
{
    CTextFormCommand(this, ID_FORM_COPY, [this] { m_wndForm.CopyToClipboard(this); }).Run();
}

void CTextFormView::OnSaveAs()
{
    CTextFormCommand(this, ID_FORM_SAVE_AS, [this] { m_wndForm.SaveAs(this); }).Run();
}
