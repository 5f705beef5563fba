#pragma once
// CMainFrame: the program's one main window. Below its menu bar stand the large and the small toolbar,
// at the bottom the status bar with the caps and num lock panes and a clock, and between them two
// columns: the record-type bar (the record lists, " Work With:") left and the forms area right. The
// toolbars dock at any side of the window or float in windows of their own; the View menu shows and
// hides them. It remembers its placement, which bars show and where the toolbars stand, the toolbars'
// buttons and, per record type, the width of the left column, all under "FrameState_4.65"; a first
// run shows the large toolbar without its rarely used buttons and hides the small one.

#include "platform/gui/FrameWnd.h"
#include "platform/gui/SplitterWnd.h"
#include "platform/gui/StatusBar.h"
#include "ui/views/CustomizableToolBar.h"

#include <array>
#include <map>
#include <memory>

class CDocument;
class QMenu;
class CMyMenu;
class CMyPopupMenu;
class CMainLinkCommandHost;
class CRecordTypeBar;
class CRecordViewPlaces;
class CRegistersDocument;

class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The value under "FrameState_4.65" that says which bars show: "large small status", each 0 or 1.
    static constexpr LPCTSTR kBarStateValue = "BarState";
    // The value that says where the toolbars stand: the large one's place and the small one's, each as
    // the dock site writes it ("top 0", "float 120 300"), separated by ";".
    static constexpr LPCTSTR kBarPlacesValue = "BarPlaces";

    CMainFrame();
    ~CMainFrame() override;

    // Makes the window, hidden, over the document: menu bar, accelerators and title of resource 103,
    // the bars, the two columns, and the window's placement from the settings. FALSE when a part
    // cannot be made.
    BOOL CreateMainWindow(CRegistersDocument* pDoc);

    CRecordTypeBar* GetRecordTypeBar() const { return m_pRecordTypeBar; }
    CRecordViewPlaces* GetPlaces() const { return m_pPlaces.get(); }

    // The left column's width of the record type, stored and restored by its register index.
    void SaveSplitterPosition(int type);
    void RestoreSplitterPosition(int type);

    // Loads menu bar 103 anew, adds the debug menu when the setting asks for it and the tutorials'
    // items before Frequently Asked Questions (one item, or a "Tutorial" popup for several). Building
    // it again adds nothing twice.
    void BuildMenu(const CStringArray& tutorials);
    // The databases opened last, in the Database menu (kept for the next BuildMenu too).
    void SetRecentFiles(const CStringArray& paths);

    // Whether the window may close: not while a form is being designed (the user is told), nor when
    // the user keeps a changed database open; changed settings are saved without asking.
    BOOL CanClose();
    // Asks whether to save a changed database before it is left and saves it: FALSE when the user
    // cancels or the save fails.
    BOOL SaveModifiedDocument();

    // The status bar's message pane: the first line of the command's string while its menu item is
    // pointed at, "Ready" for command 0.
    void ShowCommandPrompt(UINT nID);

    // Saves the placement, the bars shown and the toolbars' buttons.
    void SaveFrameState();
    // "<title> - <file name>", or "untitled" for a database not yet saved.
    void UpdateCaption();

    // The menu of a toolbar button's arrow: placed at the left and bottom of the button last pressed
    // there, owned by the frame; tracked with the button left uncovered. Track answers the chosen
    // item's distance from the menu's first item, or -1. While it is tracked, its items count as
    // enabled.
    void PlaceDropDownMenu(CMyPopupMenu& menu);
    int TrackDropDownMenu(CMyPopupMenu& menu);
    // The button whose arrow was pressed last, in screen coordinates.
    const CRect& GetDropDownRect() const { return m_rcDropDown; }

    // An information message shown once the operation that queues it has returned, after the messages
    // queued before it, each after the previous box is closed; a prompt name lets the user turn it off.
    void QueueMessage(LPCTSTR promptName, LPCTSTR text);

    void ShowControlBar(CControlBar& bar, BOOL show);
    BOOL IsBarShown(const CControlBar& bar) const;

    CCustomizableToolBar m_wndLargeToolBar;
    CCustomizableToolBar m_wndSmallToolBar;
    CStatusBar m_wndStatusBar;
    CSplitterWnd m_wndSplitter;

    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's keys, then the record views' keys (RecordViewKeys.h).
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // A toolbar's TBN_DROPDOWN: the button's drop-down command goes to the frame.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // WM_SETMESSAGESTRING of the toolbars: the prompt of the button under the mouse.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    // The items' update handlers answer; a context menu the frame owns also shows its items' prompts.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
    void OnDestroy() override;
    void OnClose() override;

private:
    BOOL CreateToolBars();
    BOOL CreateStatusBar();
    BOOL CreateColumns(CRegistersDocument* pDoc);
    // The bars shown as stored; FALSE (a first run) when nothing readable is stored.
    BOOL LoadBarState();
    // The toolbars where they were; a place that cannot be read leaves its bar at the top.
    void LoadBarPlaces();
    void ApplyFirstRunButtons();
    void LoadPlacement();
    void UpdateClock();
    // Every popup of the menu bar shows its items' prompts while they are pointed at.
    void ConnectMenuPrompts(CMenu* pMenu);
    // While an item of the menu is pointed at, the status bar shows its command's prompt: the prompt of
    // the command it stands for, where baseCommands names one.
    void ConnectItemPrompts(QMenu* qmenu, std::map<UINT, UINT> baseCommands);
    // The large toolbar and the small one.
    std::array<CControlBar*, 2> ToolBars();
    // With pHandlerInfo a command is only asked about: these answer and run nothing.
    BOOL RouteBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    BOOL RouteCustomiseCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    BOOL RouteTutorialCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    void ShowQueuedMessage();

    CString m_strTitle;
    HACCEL m_hRecordViewKeys = nullptr;
    CRecordTypeBar* m_pRecordTypeBar = nullptr;
    std::unique_ptr<CRecordViewPlaces> m_pPlaces;
    std::unique_ptr<CMainLinkCommandHost> m_pLinkHost;
    CRegistersDocument* m_pDocument = nullptr;
    UINT_PTR m_nClockTimer = 0;
    CStringArray m_tutorials;
    CStringArray m_recentFiles;
    CRect m_rcDropDown;
    // The ids of the drop-down menu being tracked; an empty range (first above last) when none.
    UINT m_nDropDownFirst = 1;
    UINT m_nDropDownLast = 0;
    // The owner-drawn menu bar, with the images of the commands' toolbar buttons.
    std::unique_ptr<CMyMenu> m_pMenuBar;
    CStringArray m_queuedPrompts;
    CStringArray m_queuedTexts;
};
