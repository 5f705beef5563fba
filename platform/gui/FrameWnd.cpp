/*
 * Joins a Qt main window to the Windows model of a frame: the QMainWindow supplies the title bar
 * and status line, and its central widget is the client area where bars and view are laid out.
 * LoadFrame creates the window first and then attaches the menu, accelerators and icon to it. Keys
 * that match the accelerator table become commands, which OnCmdMsg offers along a chain starting
 * at the active view. The handle set by SetActiveView therefore decides who gets commands and
 * activation news first. Menus ask the same chain for their item states just before they open.
 */
#include "platform/gui/FrameWnd.h"

#include "platform/base/CmdUI.h"
#include "platform/base/Resource.h"
#include "platform/gui/CommandStateProbe.h"
#include "platform/gui/EditingKeys.h"
#include "platform/gui/IconResource.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Menu.h"
#include "platform/gui/QtText.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WndRecord.h"

#include <QMainWindow>
#include <QStatusBar>

#include <cstring>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_MESSAGE(WM_ACTIVATE, &CFrameWnd::OnActivateMessage)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, DWORD dwExStyle)
{
    // Only left is tested, since rectDefault holds the marker there and zeros in right and bottom;
    // subtracting those would give no usable size. The marker is passed on as the width, where
    // CreateQWidget looks for it.
    const bool useDefault = rect.left == CW_USEDEFAULT;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~WS_CHILD, rect.left, rect.top,
                    useDefault ? CW_USEDEFAULT : rect.right - rect.left,
                    useDefault ? 0 : rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    nullptr);
}

CFrameWnd::~CFrameWnd()
{
    if (m_hAccelTable) DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName, HINSTANCE hModule)
{
    // The old table goes before the new one is loaded, so a failed load leaves the frame with no
    // accelerators rather than the previous ones.
    if (m_hAccelTable) DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = LoadAccelerators(hModule, lpszResourceName);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // A text box keeps the keys it edits with, whatever the frame's table gives them.
    if (m_hAccelTable && !IsTextEditingKey(*pMsg) && TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, HINSTANCE hModule)
{
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    char title[256] = {};
    LoadStringRaw(module, nIDResource, title, int(sizeof(title)));
    if (char* end = std::strchr(title, '\n')) *end = '\0';
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, pParentWnd)) return FALSE;

    CMenu menu;
    // Detach takes the handle away from the local CMenu, whose destructor would otherwise destroy
    // the menu the window is now using. A missing menu, table or icon does not make LoadFrame
    // fail.
    if (menu.LoadMenu(nIDResource, module)) SetMenu(CMenu::FromHandle(menu.Detach()));
    LoadAccelTable(MAKEINTRESOURCE(nIDResource), module);
    if (const QIcon icon = LoadIconResource(module, MAKEINTRESOURCE(nIDResource)); !icon.isNull())
        GetQWidget()->setWindowIcon(icon);
    return TRUE;
}

QWidget* CFrameWnd::CreateQWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    auto* window = new QMainWindow(parentWidget, TopLevelWindowFlags(DWORD(cs.style), cs.dwExStyle));
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    if (cs.cx == CW_USEDEFAULT) window->resize(800, 600);
    return window;
}

QWidget* CFrameWnd::GetClientQWidget() const
{
    // The cast yields null when there is no widget or it is not a main window, so the callers of
    // this pattern need no separate check: here the result is null, status text is dropped, and
    // reading it gives an empty string.
    auto* window = qobject_cast<QMainWindow*>(GetQWidget());
    return window ? window->centralWidget() : nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    if (auto* window = qobject_cast<QMainWindow*>(GetQWidget()))
        window->statusBar()->showMessage(ToQString(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    SetMessageText(text);
}

CString CFrameWnd::GetMessageText() const
{
    auto* window = qobject_cast<QMainWindow*>(GetQWidget());
    return window ? FromQString(window->statusBar()->currentMessage()) : CString();
}

LRESULT CFrameWnd::OnActivateMessage(WPARAM wParam, LPARAM)
{
    // The active view hears of its frame's activation, so that it can keep its focused control.
    if (auto* view = DYNAMIC_DOWNCAST(CView, GetActiveView())) view->OnActivateFrame(LOWORD(wParam), this);
    return Default();
}

CWnd* CFrameWnd::GetActiveView() const
{
    return FromHandle(m_hWndActiveView);
}

void CFrameWnd::SetActiveView(CWnd* pViewNew, BOOL bNotify)
{
    CWnd* old = GetActiveView();
    if (old == pViewNew) return;
    // Recorded before anyone is told, so a handler that asks for the active view already gets the
    // new one, and one that sets the same view again returns at once. Null is allowed and leaves
    // the frame without an active view.
    m_hWndActiveView = pViewNew ? pViewNew->m_hWnd : nullptr;
    if (!bNotify) return;
    auto* oldView = DYNAMIC_DOWNCAST(CView, old);
    auto* newView = DYNAMIC_DOWNCAST(CView, pViewNew);
    // The old view hears first, so that it can keep its focus before the new view takes it.
    if (oldView) oldView->OnActivateView(FALSE, newView, oldView);
    if (newView && ::IsWindow(newView->m_hWnd)) newView->OnActivateView(TRUE, newView, oldView);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    CRect client;
    GetClientRect(client);
    // The bars are placed first because the view is then moved into the same rectangle, which by
    // that time must hold just the space they left.
    m_dockSite.Layout(client);
    if (CWnd* view = GetDlgItem(int(AFX_IDW_PANE_FIRST))) view->MoveWindow(client);
}

BOOL CFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The floating bars get a copy of the message; the frame still handles it itself afterwards.
    if (message == WM_IDLEUPDATECMDUI) m_dockSite.SendToFloatingBars(message, wParam, lParam);
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first target that handles the command ends the search, so a view can override a frame
    // command of the same id. The application is asked last, and only if there is one.
    if (CWnd* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (!bSysMenu) UpdatePopupMenuCommands(this, pPopupMenu, m_bAutoMenuEnable);
}

namespace {

// Whether any command item of the pop-up is enabled: by its handlers, or as it stands when none answers
// and commands without handlers are not greyed. -1 for a pop-up without command items.
int AnyCommandEnabled(CCmdTarget* pTarget, CMenu& popup, BOOL bAutoMenuEnable)
{
    // Three results: 1 at the first enabled command, 0 when commands exist but none is enabled, -1
    // when there are only separators and nested pop-ups. Those are skipped, not searched, so a
    // pop-up holding just another pop-up gives -1.
    int any = -1;
    const int count = popup.GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        CCommandStateProbe item;
        item.m_nID = popup.GetMenuItemID(i);
        if (item.m_nID == 0 || item.m_nID == 0xFFFFFFFF) continue;
        item.m_nIndex = UINT(i);
        item.m_nIndexMax = UINT(count);
        item.DoUpdate(pTarget, bAutoMenuEnable && item.m_nID < 0xF000);
        // A handler's answer outweighs the state shown in the menu. For example, an item greyed
        // earlier whose handler now enables it counts as enabled, though the menu itself is not
        // changed here.
        const BOOL on = item.m_bEnableChanged ? item.m_bEnabled
                                              : !(popup.GetMenuState(UINT(i), MF_BYPOSITION) & MF_GRAYED);
        if (on) return 1;
        any = 0;
    }
    return any;
}

} // namespace

void UpdatePopupMenuCommands(CCmdTarget* pTarget, CMenu* pPopupMenu, BOOL bAutoMenuEnable)
{
    if (!pTarget || !pPopupMenu) return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = UINT(std::max(pPopupMenu->GetMenuItemCount(), 0));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(int(state.m_nIndex));
        // Id 0 is a separator, which has no state to update.
        if (state.m_nID == 0) continue;
        if (state.m_nID == 0xFFFFFFFF) {
            // Differs from Windows: a pop-up item is enabled while any of its commands is, not by its first
            // command alone, so that a popup whose first search finds nothing still offers the others.
            state.m_pSubMenu = pPopupMenu->GetSubMenu(int(state.m_nIndex));
            if (!state.m_pSubMenu) continue;
            const int any = AnyCommandEnabled(pTarget, *state.m_pSubMenu, bAutoMenuEnable);
            // With -1 there is no command to judge by, so the pop-up item keeps the state it has.
            if (any >= 0)
                pPopupMenu->EnableMenuItem(state.m_nIndex,
                                           MF_BYPOSITION | (any ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
        } else {
            // The window manager's commands (0xF000 and up) need no handler here.
            state.m_pSubMenu = nullptr;
            state.DoUpdate(pTarget, bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have added or removed items: carry on after the one just done.
        const UINT count = UINT(std::max(pPopupMenu->GetMenuItemCount(), 0));
        // If the handler at index 3 of 5 removes its own item, count is 4 and the index drops to
        // 2; the loop's increment then reaches 3, where the following item has moved up.
        if (count < state.m_nIndexMax) {
            state.m_nIndex -= state.m_nIndexMax - count;
            while (state.m_nIndex < count && pPopupMenu->GetMenuItemID(int(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        // When items were added the index stays and only the limit grows, so those placed after
        // the current item are visited too.
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::PostNcDestroy()
{
    // Must stay the last action, since no member may be touched once the object is gone. A frame
    // on the stack or inside another object would be freed wrongly here.
    delete this;
}
