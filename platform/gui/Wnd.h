#pragma once
// CWnd: a window of the program over a real Qt widget. A window handle (HWND) is a number of our own
// that finds the window; messages go through WindowProc to the message map and the virtual On...
// handlers; Qt's events (paint, mouse, keys, focus, size, timers, close) arrive as those messages.
// A sent message is a direct call, a posted one waits in Qt's event queue.
//
// Windows are created by class name: "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR",
// "msctls_progress32", "msctls_updown32", "SysTabControl32", "SysListView32", "SysTreeView32" and
// "tooltips_class32" make the controls; any other name makes a window of the program's own that
// draws in OnPaint. Texts are Windows-1252 and become Qt's texts only here.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/Messages.h"
#include "platform/gui/ScrollInfo.h"
#include "platform/gui/WindowStyles.h"

#include <string>

class CFont;
class CCmdUI;
class CHintCtrl;
class CMenu;
class CScrollBar;
class QFont;
class QPainter;
class QWidget;

struct CREATESTRUCT
{
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

typedef void (*TIMERPROC)(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD time);

// Default position and size for top-level windows.
inline constexpr int CW_USEDEFAULT = int(0x80000000);

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    // Destroys the window it still has.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The insert-after positions of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // --- Creation and destruction ---
    // Create makes a child window (it adds WS_CHILD); CreateEx makes any window. A child lies in its
    // parent's client area at rect; any other window is a top-level window, owned by pParentWnd when
    // given. WM_CREATE, then WM_SIZE, reach the window before Create returns; FALSE when OnCreate
    // answers -1. The framework makes a window of a runtime class through the virtual Create: a kind
    // of window with a Create of its own keeps this one beside it (a using declaration), public where
    // it makes that kind of window from its class name and protected where it would not.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = nullptr);
    // Sends WM_DESTROY, destroys the children and owned windows, then WM_NCDESTROY: the handle goes
    // and PostNcDestroy runs. Destroying the application's main window ends the message loop.
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Last call for the object after its window is gone (objects that delete themselves do it here).
    virtual void PostNcDestroy();

    // --- Handles ---
    // The object of a live window, or null.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd) { return FromHandle(hWnd); }
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // Makes this object the window's object; the previous one lets go of it (and is deleted when the
    // framework made it). Used to give a dialog's control a class of the program's own.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Called once the object has taken over a window by subclassing, for classes that set it up.
    virtual void PreSubclassWindow() {}
    // Hands the window back to an object of the framework's own.
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd) { return SubclassWindow(hWnd); }
    HWND Detach() { return UnsubclassWindow(); }

    // --- The Qt side ---
    QWidget* GetQWidget() const;
    // The painter of the paint in progress, in client coordinates, while OnPaint runs; else null.
    QPainter* GetPaintPainter() const;
    // The area being painted, in client coordinates (empty outside OnPaint).
    CRect GetPaintRect() const;
    // The window a widget belongs to: the nearest one among the widget and its ancestors.
    static CWnd* FromQWidget(QWidget* widget);

    // --- Messages ---
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    // The message being handled, for handlers that want its raw parameters.
    static const MSG* GetCurrentMessage();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own behaviour for a message no handler took (for controls, the control's).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc with the message being handled.
    LRESULT Default();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's reflected handler: its notifications (WM_COMMAND, WM_NOTIFY) and the owner-drawing
    // messages its parent receives for it come here first. TRUE keeps the message from the parent,
    // with *pResult its answer.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // The hint control of a window that has one (the program's dialogs, sheets and pages), which data
    // exchange hands to the controls it attaches; null here. The class lives with the general
    // controls above this layer, so the layer only passes the pointer on.
    virtual CHintCtrl* GetHintCtrl() { return nullptr; }

    // --- Identity and style ---
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Styles that Qt shows (WS_VISIBLE, WS_DISABLED, read-only edits...) take effect at once.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    // The first child with this id, or null.
    CWnd* GetDlgItem(int nID) const;
    // The window class name it was created with, as given.
    CString GetClassName() const;

    // --- Texts ---
    void SetWindowText(LPCTSTR lpszString);
    // Differs from Windows: a text in UTF-8, for one that may hold letters Windows-1252 lacks (a name as
    // a file wrote it). The window hears it, as it hears any text, in the program's letters (those it
    // lacks in their plain forms) and shows it whole.
    void SetWindowTextUtf8(const std::string& text);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    // The text as the path of a file or folder: FALSE, with rPath untouched, when it holds a character
    // the program cannot spell, which GetWindowText would make '?' and so name another file.
    BOOL GetWindowPath(CString& rPath) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    // Leading and trailing blanks are allowed; *lpTrans is FALSE (and 0 returned) for anything else
    // that is not a number of the type, or one out of its range.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks nIDCheckButton and unchecks the other buttons with ids from nIDFirst to nIDLast.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The id of the first checked button from nIDFirst to nIDLast, 0 when none is.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

    // --- State ---
    // Returns TRUE when the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // Returns TRUE when the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Visible itself and all its parents.
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;

    // --- Geometry (screen coordinates for window rectangles, client coordinates inside) ---
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    // For a child, x and y are in its parent's client coordinates.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // Centres a top-level window over its owner (or pAlternateOwner), else over the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // --- Relations ---
    // A child's parent; a pop-up's owner; null for other top-level windows.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    // Siblings in z-order, first to last: for children this is their order of creation, until
    // SetWindowPos changes it. GW_CHILD is the first child, GW_OWNER the owner.
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
    CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;
    // The next (previous) enabled, visible WS_TABSTOP child after pWndCtl, wrapping around.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // The next (previous) enabled, visible control of pWndCtl's WS_GROUP group, wrapping within it.
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    // --- Focus ---
    // Returns the window that had the focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // The application's top-level window that the user works in (a window of Qt's own, such as a file
    // chooser, stands for the window it belongs to); null when none of them is active.
    static CWnd* GetActiveWindow();

    // --- Mouse capture (see Capture.h) ---
    // Returns the window that held the capture before, or null.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // --- Painting ---
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    // Paints what is invalid now rather than later.
    void UpdateWindow();
    void SetRedraw(BOOL bRedraw = TRUE);

    // --- The window's own scroll bars (SB_HORZ, SB_VERT; see WndScroll.cpp) ---
    // A window of the program's own has them; a shown bar takes its strip of the client area, which
    // sends WM_SIZE. The user's scrolling arrives as WM_HSCROLL and WM_VSCROLL with no control.
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL SetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, UINT nMask = SIF_ALL);
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;
    // The largest position: the range's top less the page plus one.
    int GetScrollLimit(int nBar);
    // Moves the pixels of the client area (or of lpRect, within lpClipRect) by (dx, dy); what is
    // uncovered is invalidated. Without lpRect the child windows move too.
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);

    // --- Timers ---
    // WM_TIMER every nElapse milliseconds (10 at least) until KillTimer; the same id restarts it.
    // With lpfnTimer, that function is called instead. Returns nIDEvent, 0 without a window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // --- Fonts ---
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    void SetQFont(const QFont& font);
    QFont GetQFont() const;

    // --- Menus (frame windows) ---
    CMenu* GetMenu() const;
    // The window owns the menu from now on and destroys it with itself.
    BOOL SetMenu(CMenu* pMenu);
    // Shows the menu bar again after its menu changed.
    void DrawMenuBar();

    // Updates each child control whose id has a command handler or update handler in pTarget.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // The same through a command-UI object of the caller's, whose Enable may treat controls its own
    // way (a view shows disabled edits as read-only).
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler, CCmdUI& state);

    // --- Control bars ---
    enum RepositionFlags
    {
        reposDefault = 0, // move the bars; the leftover window gets the room they leave
        reposQuery = 1,   // only store the room the bars leave in lpRectParam
    };
    // Lays out the child bars whose ids lie from nIDFirst to nIDLast in the client area (or in
    // lpRectClient), in z-order, through WM_SIZEPARENT.
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = reposDefault,
                        LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);

protected:
    // --- Window messages ---
    // Each handler's default is what the window would do without it: Default().
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    virtual void OnClose();
    virtual void OnPaint();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    virtual void OnContextMenu(CWnd* pWnd, CPoint pos);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // Finds the handler: WM_COMMAND and WM_NOTIFY through the command routing, ON_MESSAGE entries,
    // then the virtual handlers above. FALSE sends the message to DefWindowProc.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // The widget for a new window. Classes with a widget of their own (frames, dialogs) override it;
    // the default makes the control or plain window its class name asks for.
    virtual QWidget* CreateQWidget(const CREATESTRUCT& cs, QWidget* parentWidget);
    // The widget that holds the client area: children go in it and client coordinates start at its
    // origin. The window's own widget by default.
    virtual QWidget* GetClientQWidget() const;

    DECLARE_MESSAGE_MAP()

private:
    // The insert-after positions are objects whose handles name no window.
    explicit CWnd(HWND hWndSpecial) : m_hWnd(hWndSpecial) {}
};

// The same operations on handles.
BOOL IsWindow(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The widget a dialog of Qt's own (a file or colour chooser) is parented to: the top-level window of
// `pOwner` (the main window when none is given), as a dialog's owner is. Parented to a window inside
// another (a view, a page of a tab, a button), the dialog would be hidden or disabled along with it.
QWidget* OwnerWindowWidget(CWnd* pOwner);
