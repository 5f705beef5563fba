/*
 * Builds dialogs from templates as Qt windows, runs them modally or modeless, and handles their
 * keyboard, default button and data exchange. Create, CreateIndirect and DoModal meet in
 * CreateDlgIndirect, which makes the font, then the window, then the controls, and at last sends
 * WM_INITDIALOG, whose handler loads the values. DoModal then shows the window and runs an idle
 * loop until EndDialog or the window's destruction stops it. EndDialog stores the result and hides
 * the window without destroying it: DoModal does that for its own run, while a modeless dialog
 * stays until DestroyWindow or its destructor.
 */
#include "platform/gui/Dialog.h"

#include "platform/base/Exception.h"
#include "platform/base/Resource.h"
#include "platform/gui/Button.h"
#include "platform/gui/ButtonGap.h"
#include "platform/gui/ControlView.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WndRecord.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The window class name of dialogs, which GetClassName answers.
const char kDialogClass[] = "#32770";

// WM_KICKIDLE's wParam from a dialog's modal loop.
constexpr WPARAM MSGF_DIALOGBOX = 0;

void SubstituteText(CWnd* wnd, LoadedTextSubstituter substitute)
{
    CString text;
    wnd->GetWindowText(text);
    // A text without "~" is not set again, and the substituter never sees it.
    if (!text.IsEmpty() && text.Find('~') >= 0) wnd->SetWindowText(substitute(text));
}

// The kinds of button are numbers in the low style bits, not separate flags, so they are compared
// under a mask.
bool IsDefPushButtonItem(const CDialogTemplateItem& item)
{
    return GetDialogItemClassName(item).CompareNoCase("BUTTON") == 0 &&
           (item.m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Shows or takes away the default look of a push button; other controls stay as they are.
void SetPushButtonDefault(CWnd* wnd, bool bDefault)
{
    if (!IsWindowOfClass(wnd, "BUTTON")) return;
    const DWORD style = wnd->GetStyle();
    const DWORD kind = style & BS_TYPEMASK;
    // Check boxes, radio buttons and group boxes are of class BUTTON too; setting a push button
    // kind on them would change what they are.
    if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) return;
    // The low 16 bits hold the button's own styles. The kind is replaced and the rest, such as
    // text alignment, is kept.
    CControlView<CButton>(wnd->m_hWnd)
        ->SetButtonStyle(
            UINT((style & 0xFFFF & ~BS_TYPEMASK) | (bDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)));
}

// Holds back control notifications while it lives.
class CNotifyLockout
{
public:
    // A count rather than a flag, so that nested exchanges work: notifications stay held back
    // until the outermost one ends. The destructor also runs when an exception leaves the scope.
    explicit CNotifyLockout(int& count) : m_count(count) { ++m_count; }
    ~CNotifyLockout() { --m_count; }
    CNotifyLockout(const CNotifyLockout&) = delete;
    CNotifyLockout& operator=(const CNotifyLockout&) = delete;

private:
    int& m_count;
};

} // namespace

BOOL AfxHelpEnabled()
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    // Given a record to fill in, OnCmdMsg looks for a handler instead of running it, so asking
    // does not open the help.
    AFX_CMDHANDLERINFO info{nullptr};
    if (CWnd* main = AfxGetMainWnd();
        main && main->m_hWnd && main->OnCmdMsg(ID_HELP, int(CN_COMMAND), nullptr, &info))
        return TRUE;
    return app->OnCmdMsg(ID_HELP, int(CN_COMMAND), nullptr, &info);
}

// --- Construction ---

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
    SetTemplateName(MAKEINTRESOURCE(nIDTemplate));
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    SetTemplateName(lpszTemplateName);
    // A numeric resource id travels in the low word of the pointer and serves as the help id too.
    // A template with a real name leaves the help id alone.
    if (lpszTemplateName && IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD(DWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName)));
}

CDialog::~CDialog()
{
    // The derived part of the object is already gone here, so virtual calls made during the
    // destruction reach CDialog's versions, not the derived ones.
    if (m_hWnd) DestroyWindow();
}

void CDialog::SetTemplateName(LPCTSTR lpszTemplateName)
{
    // A numeric id is no address and must not be read as a string. A real name is copied, so the
    // caller's buffer may go away; the pointer then points into m_strTemplateName, and the two
    // must change together.
    if (!lpszTemplateName || IS_INTRESOURCE(lpszTemplateName)) {
        m_strTemplateName.Empty();
        m_lpszTemplateName = lpszTemplateName;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName.GetString();
    }
}

HINSTANCE CDialog::GetTemplateModule() const
{
    return m_hTemplateModule ? m_hTemplateModule : AfxGetResourceHandle();
}

BOOL CDialog::LoadTemplate(CDialogTemplate& dlgTemplate) const
{
    // A template given to InitModalIndirect goes before any name.
    if (m_bIndirect) {
        dlgTemplate = m_indirectTemplate;
        return TRUE;
    }
    if (!m_lpszTemplateName) return FALSE;
    const HINSTANCE module = GetTemplateModule();
    const HRSRC resource = FindResource(module, m_lpszTemplateName, RT_DIALOG);
    const LPCVOID data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    return data && dlgTemplate.Read(data, SizeofResource(module, resource));
}

// --- Creation ---

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    SetTemplateName(lpszTemplateName);
    // Otherwise a template kept from InitModalIndirect would be loaded in place of the named one.
    m_bIndirect = FALSE;
    m_pParentWnd = pParentWnd;
    CDialogTemplate dlgTemplate;
    return LoadTemplate(dlgTemplate) && CreateDlgIndirect(dlgTemplate, pParentWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    // A help id chosen earlier is kept.
    if (m_nIDHelp == 0) m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCVOID lpDialogTemplate, DWORD dwSize, CWnd* pParentWnd)
{
    CDialogTemplate dlgTemplate;
    if (!lpDialogTemplate || !dlgTemplate.Read(lpDialogTemplate, dwSize)) return FALSE;
    return CreateIndirect(dlgTemplate, pParentWnd);
}

BOOL CDialog::CreateIndirect(const CDialogTemplate& dlgTemplate, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(dlgTemplate, pParentWnd);
}

BOOL CDialog::CreateDlgIndirect(const CDialogTemplate& dlgTemplate, CWnd* pParentWnd, BOOL bShow)
{
    if (m_hWnd) return FALSE;
    const LOGFONT logFont = GetDialogTemplateLogFont(dlgTemplate);
    // A dialog object can be created again after its window is gone, so the font of the earlier
    // window is released first.
    m_font.DeleteObject();
    if (!m_font.CreateFontIndirect(&logFont)) return FALSE;
    // MapDialogRect needs these units, so they must be known before the first rectangle is
    // converted.
    m_baseUnits = GetFontBaseUnits(m_font.GetQFont());

    DWORD style = dlgTemplate.m_dwStyle;
    const bool child = (style & WS_CHILD) != 0;
    const bool visible = (style & WS_VISIBLE) != 0;
    // The dialog shows once it is initialised, not while its controls are made.
    style &= ~WS_VISIBLE;
    const HWND hWndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    if (child && !hWndParent) return FALSE;
    CRect rect(dlgTemplate.m_x, dlgTemplate.m_y, dlgTemplate.m_x + dlgTemplate.m_cx,
               dlgTemplate.m_y + dlgTemplate.m_cy);
    MapDialogRect(&rect);
    // A top-level dialog's position counts from its owner's client area, or with DS_ABSALIGN from the screen.
    if (!child && !(style & DS_ABSALIGN) && hWndParent) pParentWnd->ClientToScreen(&rect);

    if (!CreateEx(dlgTemplate.m_dwExStyle, kDialogClass, dlgTemplate.m_strCaption, style, rect.left, rect.top,
                  rect.Width(), rect.Height(), hWndParent, nullptr))
        return FALSE;
    // The handler of WM_INITDIALOG may destroy the window; this copy is what the check after it
    // tests.
    const HWND hWnd = m_hWnd;
    SetFont(&m_font, FALSE);

    m_nDefID = 0;
    for (const CDialogTemplateItem& item : dlgTemplate.m_items) {
        CRect itemRect(item.m_x, item.m_y, item.m_x + item.m_cx, item.m_y + item.m_cy);
        MapDialogRect(&itemRect);
        if (!CreateDialogItem(item, this, itemRect, &m_font)) {
            // With DS_NOFAILCREATE a control that cannot be made is left out. Without it the whole
            // dialog is given up.
            if (style & DS_NOFAILCREATE) continue;
            DestroyWindow();
            return FALSE;
        }
        // The first default push button in template order wins.
        if (m_nDefID == 0 && IsDefPushButtonItem(item)) m_nDefID = LOWORD(item.m_nId);
    }
    if (m_nDefID == 0) m_nDefID = IDOK;

    // Compared after initialisation: a window that OnInitDialog moved stays there, and one that
    // did not move is centred.
    CRect before;
    GetWindowRect(&before);
    CWnd* first = GetNextDialogTabStop(this, nullptr, FALSE);
    const HWND hWndFirst = first ? first->m_hWnd : nullptr;
    const LRESULT setFocus = SendMessage(WM_INITDIALOG, WPARAM(hWndFirst), 0);
    if (!::IsWindow(hWnd)) return FALSE;
    if (!child && !(style & DS_ABSALIGN)) {
        CRect after;
        GetWindowRect(&after);
        if (after.TopLeft() == before.TopLeft()) CenterWindow();
    }
    // DoModal passes FALSE for bShow, as it has to set the modality before the window appears.
    if (bShow && visible) ShowWindow(SW_SHOW);
    // A dialog that is a control of another leaves the focus to the one around it. Controls made in
    // OnInitDialog (a property sheet's) are looked at when there were none before.
    if (setFocus && !(child && (style & DS_CONTROL))) {
        // The control chosen before initialisation may have been destroyed by the handler; then
        // the search is repeated.
        CWnd* focus =
            ::IsWindow(hWndFirst) ? CWnd::FromHandle(hWndFirst) : GetNextDialogTabStop(this, nullptr, FALSE);
        if (focus) GotoDlgCtrl(focus);
    }
    return TRUE;
}

QWidget* CDialog::CreateQWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    const DWORD style = DWORD(cs.style);
    const Qt::WindowFlags flags =
        style & WS_CHILD ? Qt::WindowFlags() : TopLevelWindowFlags(style, cs.dwExStyle, Qt::Dialog);
    auto* widget = new QWidget(parentWidget, flags);
    widget->setAutoFillBackground(true);
    return widget;
}

// --- Modal run ---

BOOL CDialog::InitModalIndirect(LPCVOID lpDialogTemplate, DWORD dwSize, CWnd* pParentWnd)
{
    CDialogTemplate dlgTemplate;
    if (!lpDialogTemplate || !dlgTemplate.Read(lpDialogTemplate, dwSize)) return FALSE;
    return InitModalIndirect(dlgTemplate, pParentWnd);
}

BOOL CDialog::InitModalIndirect(const CDialogTemplate& dlgTemplate, CWnd* pParentWnd)
{
    // No window is made yet: the template waits here for LoadTemplate, which DoModal calls.
    m_indirectTemplate = dlgTemplate;
    m_bIndirect = TRUE;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Answers -1 when the dialog already has a window or is running, when its template does not load,
// or when the run ends without EndDialog.
INT_PTR CDialog::DoModal()
{
    CDialogTemplate dlgTemplate;
    if (m_hWnd || m_bModal || !LoadTemplate(dlgTemplate)) return -1;
    // The top-level window is taken because the parent may be a mere child control, and the whole
    // window is to be blocked.
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    const HWND hWndOwner = owner ? owner->m_hWnd : nullptr;
    if (!hWndOwner) owner = nullptr;

    m_bModal = TRUE;
    m_bContinueModal = TRUE;
    m_nModalResult = -1;
    // OnInitDialog may already have called EndDialog. The dialog is then never shown, and its
    // result is returned.
    if (CreateDlgIndirect(dlgTemplate, owner, FALSE) && m_bContinueModal) {
        const HWND hWnd = m_hWnd;
        QWidget* widget = GetQWidget();
        // The owner takes no input while the dialog runs, as a disabled window would not; its other
        // windows (and modeless dialogs of their own) stay usable.
        if (owner) widget->setWindowModality(Qt::WindowModal);
        // Qt ignores a change of modality on a visible window, so this must come after it.
        ShowWindow(SW_SHOW);
        widget->activateWindow();
        // Captures the handle, not the object, and tests it on each call, so a window destroyed
        // during the run gets no more idle messages. A nonzero answer asks for another idle call.
        CIdleLoop loop([hWnd](LONG count) -> BOOL {
            return ::IsWindow(hWnd) && ::SendMessage(hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, count) != 0;
        });
        // The loop lives on the stack. EndDialog and OnNcDestroy reach it through this pointer,
        // which must be cleared before the loop goes out of scope.
        m_pModalLoop = &loop;
        // A quit leaves the loop with the result still -1.
        if (m_bContinueModal) loop.Run();
        m_pModalLoop = nullptr;
    }
    // Taken before the clean-up, since destroying the window can still run handlers.
    const int result = m_nModalResult;
    m_bModal = FALSE;
    m_bContinueModal = FALSE;
    if (m_hWnd) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    // The owner may have been destroyed during the run, so its handle is tested before the object
    // is used.
    if (owner && ::IsWindow(hWndOwner)) {
        if (QWidget* ownerWidget = owner->GetQWidget(); ownerWidget && ownerWidget->isVisible())
            ownerWidget->activateWindow();
    }
    return result;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bModal) {
        // Needed besides Exit: when called before the loop exists, this flag alone keeps DoModal
        // from starting it.
        m_bContinueModal = FALSE;
        if (m_pModalLoop) m_pModalLoop->Exit();
    }
    if (m_hWnd) ShowWindow(SW_HIDE);
}

void CDialog::OnNcDestroy()
{
    // A modal dialog destroyed from inside its own run ends the run.
    if (m_pModalLoop) {
        // Without this the loop would go on running for a window that no longer exists. The result
        // stays as it was, -1 unless EndDialog set it.
        m_bContinueModal = FALSE;
        m_pModalLoop->Exit();
    }
    CWnd::OnNcDestroy();
}

// --- Initialisation and data exchange ---

BOOL CDialog::OnInitDialog()
{
    // Resources carry no dialog initialisation data (the resource compiler writes none), so the texts
    // come first. Only direct children are substituted: a dialog inside this one does its own.
    if (const LoadedTextSubstituter substitute = GetLoadedTextSubstituter()) {
        // Must come before UpdateData, so that a "~" in a value loaded from a member is not taken
        // for one in the template.
        for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            SubstituteText(child, substitute);
        SubstituteText(this, substitute);
    }
    if (!UpdateData(FALSE)) {
        // A dialog whose values cannot be loaded ends at once; DoModal then answers -1 without
        // showing it.
        EndDialog(-1);
        return FALSE;
    }
    if (CWnd* help = GetDlgItem(ID_HELP)) {
        // The help button shows only when the main window or the application has a handler for
        // ID_HELP.
        const bool enabled = AfxHelpEnabled() != FALSE;
        help->ShowWindow(enabled ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    // Lives until the exchange returns, including any message box shown for a refused value.
    const CNotifyLockout lockout(m_nLockoutNotify);
    return RunDataExchange(exchange, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    // A refused value keeps the dialog open, with the focus already on its control.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// --- Messages ---

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    CSize units = m_baseUnits;
    // Before a window was created there is no dialog font, so the system's default units are used.
    if (units.cx <= 0 || units.cy <= 0) {
        const LONG defaults = GetDialogBaseUnits();
        units = CSize(LOWORD(DWORD(defaults)), HIWORD(DWORD(defaults)));
    }
    // A horizontal unit is a quarter of the average character width, a vertical one an eighth of
    // the height. With units of 6 by 13, a button of 50 by 14 at the origin becomes 75 by 23
    // pixels (22.75 rounded).
    lpRect->left = MulDiv(lpRect->left, units.cx, 4);
    lpRect->right = MulDiv(lpRect->right, units.cx, 4);
    lpRect->top = MulDiv(lpRect->top, units.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, units.cy, 8);
}

DWORD CDialog::GetDefID() const
{
    // Asked by message so that a derived class can answer for itself. Without a window the same
    // packing is made here: the id in the low word, DC_HASDEFID in the high one.
    if (m_hWnd) return DWORD(const_cast<CDialog*>(this)->SendMessage(DM_GETDEFID));
    return m_nDefID ? MAKELONG(WORD(m_nDefID), DC_HASDEFID) : 0;
}

void CDialog::SetDefID(UINT nID)
{
    if (m_hWnd)
        SendMessage(DM_SETDEFID, nID);
    else
        m_nDefID = nID;
}

void CDialog::SetDefaultButton(UINT nID)
{
    const UINT previous = m_nDefID;
    m_nDefID = nID;
    // The old button loses its default look only if the default really moves, while the new one is
    // given it in any case.
    if (previous != nID) SetPushButtonDefault(GetDlgItem(int(previous)), false);
    SetPushButtonDefault(GetDlgItem(int(nID)), true);
}

void CDialog::NextDlgCtrl() const
{
    const_cast<CDialog*>(this)->SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    const_cast<CDialog*>(this)->SendMessage(WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    // The 1 in lParam says that wParam is a window handle; with 0 there it is the direction, as in
    // the two methods above.
    if (pWndCtrl) SendMessage(WM_NEXTDLGCTL, WPARAM(pWndCtrl->m_hWnd), 1);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        break;
    default:
        return FALSE;
    }
    // A dialog that is a control of another (a property page) leaves the keyboard to the one around it.
    if ((GetStyle() & (WS_CHILD | DS_CONTROL)) == (WS_CHILD | DS_CONTROL)) return FALSE;
    // TRUE means that the key was used up by dialog navigation and is not to be dispatched again.
    return IsDialogMessage(pMsg);
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
    return ::IsDialogMessage(m_hWnd, lpMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The dialog's own handlers come first. The application is asked only about plain commands and
    // their UI updates, with ids from 1 up to 0xEFFF.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    const UINT code = UINT(nCode);
    if ((code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000) return FALSE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Data exchange changes the controls itself: their notifications are no user's doing.
    if (m_nLockoutNotify > 0 && lParam != 0) return TRUE;
    // Commands without a control handle, such as those of menus, get here even during an exchange.
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The answer of OnInitDialog travels back through pResult to CreateDlgIndirect, which sets the
    // focus itself only when it is nonzero. A handler that has placed the focus therefore returns
    // FALSE.
    if (message == WM_INITDIALOG) {
        // The buttons beside one the dialog hides or destroys while it sets itself up close up, rather
        // than leave a hole in their row.
        const CDesignedButtons designed(this);
        *pResult = OnInitDialog();
        designed.CloseGapsOfHidden();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(static_cast<HFONT>(m_font));
    case DM_GETDEFID:
        return m_nDefID ? LRESULT(MAKELONG(WORD(m_nDefID), DC_HASDEFID)) : 0;
    case DM_SETDEFID:
        SetDefaultButton(UINT(wParam));
        return TRUE;
    case WM_NEXTDLGCTL:
        if (lParam) {
            if (CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(wParam))) {
                control->SetFocus();
                SelectControlText(control);
            }
        } else if (CWnd* next = GetNextDialogTabStop(this, CWnd::GetFocus(), wParam != 0)) {
            next->SetFocus();
            SelectControlText(next);
        }
        return 0;
    case WM_CLOSE: {
        // Closing the window is Cancel, unless Cancel is disabled.
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (cancel && !cancel->IsWindowEnabled()) return 0;
        // Sent as a command so that an overridden OnCancel or a message map entry runs. The window
        // is not destroyed here, so a handler that does not end the dialog keeps it open.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    cancel ? reinterpret_cast<LPARAM>(cancel->m_hWnd) : 0);
        return 0;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
