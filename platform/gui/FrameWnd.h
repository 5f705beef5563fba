#pragma once
// CFrameWnd: a top-level window with a menu bar, a status line and a client area that holds its view.
// Commands go first to the active view, then to the frame, then to the application; a pop-up menu
// about to open has its items updated by their update handlers. A frame deletes itself when its
// window is destroyed, so it is made with new.

#include "platform/gui/Accelerators.h"
#include "platform/gui/DockSite.h"
#include "platform/gui/Wnd.h"

// The id of the view that fills a frame's client area.
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // Default position and size for Create.
    static const CRect rectDefault;

    // A command without a handler is greyed in the frame's menus.
    BOOL m_bAutoMenuEnable = TRUE;
    // The frame's accelerators: keys pressed in any of its windows become its commands. The frame
    // destroys the table with itself.
    HACCEL m_hAccelTable = nullptr;

    // Creates the frame from the resources of one id (from the program's resources unless a module
    // is given): the string's text up to its first "\n" is the title, and the menu becomes the menu
    // bar, the accelerator table the frame's and the icon group the window's icon, each when present.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                   HINSTANCE hModule = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, DWORD dwExStyle = 0);

    // Loads the accelerator table of this RT_ACCELERATOR resource (from the program's resources unless
    // a module is given) in place of any held; FALSE when there is none.
    BOOL LoadAccelTable(LPCTSTR lpszResourceName, HINSTANCE hModule = nullptr);
    // Keys become the frame's commands through its accelerators before the focus window sees them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The status line's text.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CString GetMessageText() const;

    CWnd* GetActiveView() const;
    // With bNotify, the view that loses the place and the one that gains it (each when it is a CView)
    // hear it through OnActivateView.
    void SetActiveView(CWnd* pViewNew, BOOL bNotify = TRUE);
    // Lays out the client area: the docked bars along its sides, the view with AFX_IDW_PANE_FIRST in
    // what they leave.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Where the frame's control bars dock and float.
    CDockSite& GetDockSite() { return m_dockSite; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // A frame is a top-level window: the window's general Create makes a child.
    using CWnd::Create;

    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void PostNcDestroy() override;
    QWidget* CreateQWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    QWidget* GetClientQWidget() const override;
    // WM_ACTIVATE: the active view hears it through OnActivateFrame.
    LRESULT OnActivateMessage(WPARAM wParam, LPARAM lParam);
    // The idle update reaches the floating bars too.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()

private:
    HWND m_hWndActiveView = nullptr;
    CDockSite m_dockSite{*this};
};

// The command states of a pop-up menu's items, asked of the target as a frame asks them when the menu
// opens (WM_INITMENUPOPUP); with bAutoMenuEnable an item whose command has no handler is greyed.
void UpdatePopupMenuCommands(CCmdTarget* pTarget, CMenu* pPopupMenu, BOOL bAutoMenuEnable);
