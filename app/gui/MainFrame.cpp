#include "app/gui/MainFrame.h"

#include "app/SplitterPosition.h"
#include "app/WindowOnScreen.h"
#include "app/Tutorials.h"
#include "app/gui/BackupCommands.h"
#include "app/gui/ConfigDataCommands.h"
#include "app/gui/Help.h"
#include "store/document/DatabaseDocument.h"
#include "app/gui/FormsArea.h"
#include "app/gui/MainLinkCommandHost.h"
#include "app/gui/MainMenu.h"
#include "app/gui/MainToolbars.h"
#include "app/gui/MenuLookups.h"
#include "app/gui/RecordTypeBar.h"
#include "app/gui/RecordViewKeys.h"
#include "persist/PreferenceValues.h"
#include "persist/RegistryKey.h"
#include "platform/base/AppProfile.h"
#include "platform/base/CmdUI.h"
#include "platform/base/Registry.h"
#include "platform/base/Resource.h"
#include "platform/gui/Accelerators.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/Messages.h"
#include "platform/gui/MiniDockFrame.h"
#include "platform/gui/WindowStyles.h"
#include "resources/main_window.h"
#include "store/document/RegistersDocument.h"
#include "text/TermTable.h"
#include "persist/UiServices.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "values/TimeOfDay.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "persist/SettingsGroups.h"
#include "resources/record_list.h"
#include "ui/dialogs/WindowPlacementRecord.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewPlaces.h"
#include "ui/controls/gui/MyMenu.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/views/CustomizeToolbarDlg.h"

#include <algorithm>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <ctime>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {

// Set on a context menu's popup once its prompts are connected.
constexpr const char* kPromptsConnected = "pellidorPromptsConnected";

constexpr UINT_PTR kClockTimerId = 1;
constexpr UINT kClockPeriodMs = 1000;
// The width the record-type bar is made with, before the stored one is known.
constexpr int kFirstListColumnWidth = 130;
// The window's placement covers the whole window (not only its top-left corner).
constexpr int kFullPlacement = 0;

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_CLOCK};

CString FrameStateKeyPath()
{
    return CString("\\") + kFrameStateName;
}

BOOL OpenFrameStateKey(CRegistryKey& key)
{
    return CRegistryKey::Open(FrameStateKeyPath(), key, FALSE, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY);
}

// The clock pane's text: the time of day on the clock the preferences choose.
CString ClockText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatTime(local.tm_hour * 60 + local.tm_min, Use24HourClock);
}

CRect ToCRect(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

std::vector<CRect> ScreenRects()
{
    std::vector<CRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.push_back(ToCRect(screen->geometry()));
    return rects;
}

CRect WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToCRect(screen->availableGeometry()) : CRect(0, 0, 800, 600);
}

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    if (m_hRecordViewKeys) DestroyAcceleratorTable(m_hRecordViewKeys);
}

BOOL CMainFrame::CreateMainWindow(CRegistersDocument* pDoc)
{
    m_pDocument = pDoc;
    if (!LoadFrame(IDR_MAIN_MENU, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN)) return FALSE;
    m_hRecordViewKeys = LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_RECORD_VIEW_KEYS));
    GetWindowText(m_strTitle);
    // The frame takes the template's first line as it stands; its terms are the user's.
    m_strTitle = SubstitutedTerms(m_strTitle);
    if (!CreateToolBars() || !CreateStatusBar() || !CreateColumns(pDoc)) return FALSE;
    if (!LoadBarState()) ApplyFirstRunButtons();
    LoadPlacement();
    m_nClockTimer = SetTimer(kClockTimerId, kClockPeriodMs);
    UpdateClock();
    ShowCommandPrompt(0);
    UpdateCaption();
    RecalcLayout();
    return TRUE;
}

BOOL CMainFrame::CreateToolBars()
{
    const CString stateKey = GetRegistryRootPath() + FrameStateKeyPath();
    if (!MakeMainToolBar(m_wndLargeToolBar, this, kLargeToolBar, stateKey) ||
        !MakeMainToolBar(m_wndSmallToolBar, this, kSmallToolBar, stateKey))
        return FALSE;
    GetDockSite().EnableDocking(CBRS_ALIGN_ANY);
    for (CControlBar* bar : ToolBars()) {
        bar->EnableDocking(CBRS_ALIGN_ANY);
        GetDockSite().Dock(*bar, CBRS_ALIGN_TOP);
    }
    return TRUE;
}

BOOL CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_VIEW_STATUS_BAR)) return FALSE;
    if (!m_wndStatusBar.SetIndicators(kIndicators, int(std::size(kIndicators)))) return FALSE;
    // The prompts take what the indicators leave, which stand at the right end.
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
    return TRUE;
}

BOOL CMainFrame::CreateColumns(CRegistersDocument* pDoc)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2)) return FALSE;
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pCurrentFrame = this;
    auto* pBar = new CRecordTypeBar;
    pBar->m_pPageClass = RUNTIME_CLASS(CRecordListView);
    if (!pBar->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kFirstListColumnWidth, 20),
                      &m_wndSplitter, UINT(CSplitterWnd::IdFromRowCol(0, 0)), &context))
        return FALSE;
    m_pRecordTypeBar = pBar;
    auto* pForms = new CFormsArea;
    if (!pForms->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_wndSplitter,
                        UINT(CSplitterWnd::IdFromRowCol(0, 1)), &context))
        return FALSE;
    pBar->AttachFormsArea(pForms, RUNTIME_CLASS(CFormsView), &context);
    // The forms of the record type shown first, for its current record.
    if (CRecordViewBase* view = pBar->GetRecordView(pBar->m_nCurrent)) {
        pForms->SelectPage(view->GetFormsPage());
        view->RefreshCurrentRecord();
    }
    if (pDoc) {
        m_pPlaces = std::make_unique<CRecordViewPlaces>(*pDoc, *pBar);
        pDoc->SetRecordPlaceHost(m_pPlaces.get());
        m_pLinkHost = std::make_unique<CMainLinkCommandHost>(*this, *pDoc);
        SetLinkCommandHost(m_pLinkHost.get());
    }
    RecalcLayout();
    RestoreSplitterPosition(pBar->CurrentRecordType());
    return TRUE;
}

BOOL CMainFrame::LoadBarState()
{
    CRegistryKey key;
    CString text;
    if (!OpenFrameStateKey(key) || !key.ReadText(kBarStateValue, text)) return FALSE;
    int large = 0, small = 0, status = 0;
    char extra = 0;
    if (std::sscanf(text, "%d %d %d %c", &large, &small, &status, &extra) != 3) return FALSE;
    for (const int shown : {large, small, status})
        if (shown != 0 && shown != 1) return FALSE;
    RestoreToolBarButtons(m_wndLargeToolBar);
    RestoreToolBarButtons(m_wndSmallToolBar);
    ShowControlBar(m_wndLargeToolBar, large);
    ShowControlBar(m_wndSmallToolBar, small);
    ShowControlBar(m_wndStatusBar, status);
    LoadBarPlaces();
    return TRUE;
}

void CMainFrame::LoadBarPlaces()
{
    CRegistryKey key;
    CString text;
    if (!OpenFrameStateKey(key) || !key.ReadText(kBarPlacesValue, text)) return;
    const int split = text.Find(';');
    if (split < 0) return;
    const CString places[] = {text.Left(split), text.Mid(split + 1)};
    CDockSite& site = GetDockSite();
    for (size_t i = 0; i < std::size(places); ++i) {
        CControlBar& bar = *ToolBars()[i];
        if (!site.RestorePlace(bar, places[i]) || !bar.IsFloating()) continue;
        // A window left on a screen that is gone comes back where it can be seen.
        CMiniDockFrameWnd* window = site.GetFloatingFrame(bar);
        CRect rect;
        window->GetWindowRect(&rect);
        const CRect seen = KeepOnScreens(rect, ScreenRects(), WorkArea());
        if (seen.TopLeft() != rect.TopLeft()) site.Float(bar, seen.TopLeft());
    }
}

void CMainFrame::ApplyFirstRunButtons()
{
    RemoveFirstRunButtons(m_wndLargeToolBar);
    RemoveFirstRunButtons(m_wndSmallToolBar);
    ShowControlBar(m_wndLargeToolBar, TRUE);
    ShowControlBar(m_wndSmallToolBar, FALSE);
    ShowControlBar(m_wndStatusBar, TRUE);
}

void CMainFrame::LoadPlacement()
{
    CRegistryKey key;
    CWindowPlacementRecord placement;
    placement.m_bMaximized = TRUE;
    if (OpenFrameStateKey(key)) placement.Read(key, kFullPlacement);
    placement.m_rect = KeepMainWindowOnScreens(placement.m_rect, ScreenRects(), WorkArea());
    placement.Apply(this, kFullPlacement);
}

void CMainFrame::SaveFrameState()
{
    CRegistryKey key;
    if (!OpenFrameStateKey(key)) return;
    CWindowPlacementRecord placement;
    if (placement.Capture(this, kFullPlacement)) placement.Write(key, kFullPlacement);
    CString bars;
    bars.Format("%d %d %d", IsBarShown(m_wndLargeToolBar) ? 1 : 0, IsBarShown(m_wndSmallToolBar) ? 1 : 0,
                IsBarShown(m_wndStatusBar) ? 1 : 0);
    key.WriteText(kBarStateValue, bars);
    key.WriteText(kBarPlacesValue, GetDockSite().FormatPlace(m_wndLargeToolBar) + ";" +
                                       GetDockSite().FormatPlace(m_wndSmallToolBar));
    m_wndLargeToolBar.SaveState();
    m_wndSmallToolBar.SaveState();
    if (m_pRecordTypeBar) SaveSplitterPosition(m_pRecordTypeBar->CurrentRecordType());
}

void CMainFrame::SaveSplitterPosition(int type)
{
    if (type < 0 || !m_wndSplitter.m_hWnd) return;
    int width = 0, minimum = 0;
    m_wndSplitter.GetColumnInfo(0, width, minimum);
    AfxGetAppProfile().WriteProfileInt(kFrameStateName, SplitterEntryName(type), width);
}

void CMainFrame::RestoreSplitterPosition(int type)
{
    if (!m_wndSplitter.m_hWnd) return;
    CRect client;
    m_wndSplitter.GetClientRect(client);
    const int stored =
        type < 0 ? -1 : AfxGetAppProfile().GetProfileInt(kFrameStateName, SplitterEntryName(type), -1);
    const int width = ListColumnWidth(stored, DefaultListSharePercent(type), client.Width());
    m_wndSplitter.SetColumnInfo(0, width, kMinimumListColumnWidth);
    m_wndSplitter.RecalcLayout();
}

void CMainFrame::BuildMenu(const CStringArray& tutorials)
{
    auto pMenuBar = std::make_unique<CMyMenu>();
    if (!pMenuBar->LoadMenu(IDR_MAIN_MENU)) return;
    pMenuBar->m_bMenuBar = TRUE;
    if (IsDebugMenuEnabled()) AddDebugMenu(pMenuBar.get());
    AddTutorialItems(pMenuBar.get(), tutorials);
    SetRecentFileItems(pMenuBar.get(), m_recentFiles);
    m_tutorials = tutorials;
    // The menu the frame was made with belongs to the window; ours stays the frame's, and is taken off
    // the window before it goes.
    CMenu* pOld = GetMenu();
    const HMENU hFrameMenu = pOld && pOld != m_pMenuBar.get() ? pOld->GetSafeHmenu() : nullptr;
    SetMenu(pMenuBar.get());
    ConnectMenuPrompts(pMenuBar.get());
    m_pMenuBar = std::move(pMenuBar);
    if (hFrameMenu) {
        CMenu frameMenu;
        frameMenu.Attach(hFrameMenu);
    }
}

void CMainFrame::SetRecentFiles(const CStringArray& paths)
{
    m_recentFiles = paths;
    if (m_pMenuBar) SetRecentFileItems(m_pMenuBar.get(), paths);
}

void CMainFrame::ConnectMenuPrompts(CMenu* pMenu)
{
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        CMenu* pSubMenu = pMenu->GetSubMenu(i);
        QMenu* qmenu = pSubMenu ? pSubMenu->GetQMenu() : nullptr;
        if (!qmenu) continue;
        ConnectItemPrompts(qmenu, {});
        ConnectMenuPrompts(pSubMenu);
    }
}

void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // A context menu's item that stands for a command on one record shows that command's prompt.
    auto* popup = DYNAMIC_DOWNCAST(CMyPopupMenu, pPopupMenu);
    QMenu* qmenu = popup ? popup->GetQMenu() : nullptr;
    if (!qmenu || qmenu->property(kPromptsConnected).toBool()) return;
    qmenu->setProperty(kPromptsConnected, true);
    // The menu is complete by the time it shows: its item-to-command pairs are taken as they are.
    ConnectItemPrompts(qmenu, popup->m_pRoot->m_baseCommands);
}

void CMainFrame::ConnectItemPrompts(QMenu* qmenu, std::map<UINT, UINT> baseCommands)
{
    QObject::connect(qmenu, &QMenu::hovered, qmenu, [this, bases = std::move(baseCommands)](QAction* action) {
        UINT id = action->menu() ? 0 : MenuItemIdOf(action);
        if (const auto base = bases.find(id); base != bases.end() && base->second) id = base->second;
        ShowCommandPrompt(id);
    });
    QObject::connect(qmenu, &QMenu::aboutToHide, qmenu, [this] { ShowCommandPrompt(0); });
}

void CMainFrame::ShowCommandPrompt(UINT nID)
{
    if (!m_wndStatusBar.m_hWnd) return;
    // A recent database's item says which file it opens: its menu text may show only the name.
    if (nID >= ID_FILE_MRU_FILE1 && nID - ID_FILE_MRU_FILE1 < UINT(m_recentFiles.GetSize())) {
        m_wndStatusBar.SetPaneText(0, m_recentFiles[INT_PTR(nID - ID_FILE_MRU_FILE1)]);
        return;
    }
    CString prompt = LoadedString(nID == 0 ? AFX_IDS_IDLEMESSAGE : nID);
    const int lineEnd = prompt.Find('\n');
    if (lineEnd >= 0) prompt = prompt.Left(lineEnd);
    m_wndStatusBar.SetPaneText(0, prompt);
}

void CMainFrame::UpdateCaption()
{
    CString name = "untitled";
    if (m_pDocument && !m_pDocument->GetPathName().IsEmpty()) {
        const CString& path = m_pDocument->GetPathName();
        name = path.Mid(path.ReverseFind('/') + 1);
    }
    SetWindowText(m_strTitle + " - " + name);
}

BOOL CMainFrame::IsBarShown(const CControlBar& bar) const
{
    return bar.m_hWnd && (bar.GetStyle() & WS_VISIBLE) != 0;
}

void CMainFrame::ShowControlBar(CControlBar& bar, BOOL show)
{
    GetDockSite().ShowBar(bar, show);
}

std::array<CControlBar*, 2> CMainFrame::ToolBars()
{
    return {&m_wndLargeToolBar, &m_wndSmallToolBar};
}

void CMainFrame::RecalcLayout(BOOL)
{
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(client);
    // The status bar keeps the bottom edge; the toolbars dock inside it.
    if (IsBarShown(m_wndStatusBar)) {
        const int height = m_wndStatusBar.CalcFixedLayout(TRUE, TRUE).cy;
        m_wndStatusBar.MoveWindow(CRect(client.left, client.bottom - height, client.right, client.bottom));
        client.bottom -= height;
    }
    GetDockSite().Layout(client);
    if (m_wndSplitter.m_hWnd) {
        m_wndSplitter.MoveWindow(client);
        m_wndSplitter.RecalcLayout();
    }
}

BOOL CMainFrame::RouteBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CControlBar* bar = nID == ID_VIEW_TOOLBAR         ? static_cast<CControlBar*>(&m_wndLargeToolBar)
                       : nID == ID_VIEW_SMALL_TOOLBAR ? static_cast<CControlBar*>(&m_wndSmallToolBar)
                       : nID == ID_VIEW_STATUS_BAR    ? static_cast<CControlBar*>(&m_wndStatusBar)
                                                      : nullptr;
    if (bar == nullptr) return FALSE;
    if (nCode == int(CN_COMMAND)) {
        if (!pHandlerInfo) ShowControlBar(*bar, !IsBarShown(*bar));
        return TRUE;
    }
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(IsBarShown(*bar) ? 1 : 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notify = reinterpret_cast<const NMTOOLBAR*>(lParam);
    const BOOL fromToolBar = wParam == ID_VIEW_TOOLBAR || wParam == ID_VIEW_SMALL_TOOLBAR;
    if (!notify || !fromToolBar || notify->hdr.code != TBN_DROPDOWN)
        return CFrameWnd::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    const UINT command = UINT(notify->tbButton.dwData);
    if (command == 0) return TRUE;
    CWnd* bar = wParam == ID_VIEW_TOOLBAR ? static_cast<CWnd*>(&m_wndLargeToolBar) : &m_wndSmallToolBar;
    m_rcDropDown = notify->rcButton;
    bar->ClientToScreen(&m_rcDropDown);
    SendMessage(WM_COMMAND, command);
    return TRUE;
}

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_SETMESSAGESTRING) return CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    ShowCommandPrompt(UINT(wParam));
    *pResult = 0;
    return TRUE;
}

void CMainFrame::PlaceDropDownMenu(CMyPopupMenu& menu)
{
    menu.m_bScreenFromWindow = FALSE;
    menu.SetPosition(this, m_rcDropDown.left, m_rcDropDown.bottom);
}

int CMainFrame::TrackDropDownMenu(CMyPopupMenu& menu)
{
    const int count = menu.GetMenuItemCount();
    if (count <= 0) return -1;
    const UINT first = menu.GetMenuItemID(0);
    const UINT last = menu.GetMenuItemID(count - 1);
    if (last < first) return -1;
    m_nDropDownFirst = first;
    m_nDropDownLast = last;
    TPMPARAMS params{};
    params.cbSize = sizeof params;
    params.rcExclude = m_rcDropDown;
    const UINT chosen = menu.TrackEx(TPM_VERTICAL, &params);
    m_nDropDownLast = m_nDropDownFirst - 1;
    return chosen >= first && chosen <= last ? int(chosen - first) : -1;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (CFrameWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (!m_hRecordViewKeys || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)) return FALSE;
    const BOOL ctrlOrAlt = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    if (IsKeyForEditBox(*pMsg, CWnd::GetFocus(), ctrlOrAlt)) return FALSE;
    return TranslateAccelerator(m_hWnd, m_hRecordViewKeys, pMsg) != 0;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra && nID >= m_nDropDownFirst && nID <= m_nDropDownLast) {
        static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        return TRUE;
    }
    if (m_pRecordTypeBar && m_pRecordTypeBar->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd* pForms = m_wndSplitter.m_hWnd ? m_wndSplitter.GetPane(0, 1) : nullptr;
        pForms && pForms->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (m_pPlaces && m_pPlaces->RouteGoToRegisterCommand(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (auto* database = dynamic_cast<CDatabaseDocument*>(m_pDocument);
        database && RouteConfigDataCommand(*database, nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (auto* database = dynamic_cast<CDatabaseDocument*>(m_pDocument);
        database && RouteBackupCommand(*database, this, nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (RouteBarCommand(nID, nCode, pExtra, pHandlerInfo) ||
        RouteCustomiseCommand(nID, nCode, pExtra, pHandlerInfo) ||
        RouteTutorialCommand(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (nID == ID_SHOW_QUEUED_MESSAGE && nCode == int(CN_COMMAND)) {
        if (!pHandlerInfo) ShowQueuedMessage();
        return TRUE;
    }
    if (nID == ID_INDICATOR_CLOCK && nCode == int(CN_UPDATE_COMMAND_UI)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMainFrame::RouteCustomiseCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CCustomizableToolBar* bar = nID == ID_CUSTOMISE_LARGE_TOOLBAR   ? &m_wndLargeToolBar
                                : nID == ID_CUSTOMISE_SMALL_TOOLBAR ? &m_wndSmallToolBar
                                                                    : nullptr;
    if (bar == nullptr) return FALSE;
    // A bar is customised where it stands, so it must show.
    const BOOL enabled = IsBarShown(*bar) && !bar->IsFloating();
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        static_cast<CCmdUI*>(pExtra)->Enable(enabled);
        return TRUE;
    }
    if (nCode != int(CN_COMMAND)) return FALSE;
    if (enabled && !pHandlerInfo) {
        CCustomizeToolbarDlg dialog(*bar, this);
        dialog.DoModal();
        RecalcLayout();
    }
    return TRUE;
}

BOOL CMainFrame::RouteTutorialCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first tutorial command stays enabled without tutorials, so that it can say none is found.
    const UINT shown = UINT(std::max<INT_PTR>(m_tutorials.GetSize(), 1));
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra && nID >= ID_HELP_TUTORIAL &&
        nID < ID_HELP_TUTORIAL + shown) {
        static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        return TRUE;
    }
    if (nCode != int(CN_COMMAND)) return FALSE;
    // A command-state update asks whether a handler exists by routing the command with handler
    // information: that only asks, it runs nothing (running it showed the warning at every idle update).
    if (pHandlerInfo) return nID >= ID_HELP_TUTORIAL && nID < ID_HELP_TUTORIAL + shown;
    return RunTutorialCommand(m_tutorials, nID);
}

void CMainFrame::QueueMessage(LPCTSTR promptName, LPCTSTR text)
{
    m_queuedPrompts.Add(promptName ? promptName : "");
    m_queuedTexts.Add(text ? text : "");
    if (m_queuedTexts.GetSize() == 1) PostMessage(WM_COMMAND, ID_SHOW_QUEUED_MESSAGE);
}

void CMainFrame::ShowQueuedMessage()
{
    if (m_queuedTexts.GetSize() == 0) return;
    const CString prompt = m_queuedPrompts[0];
    const CString text = m_queuedTexts[0];
    m_queuedPrompts.RemoveAt(0);
    m_queuedTexts.RemoveAt(0);
    if (!text.IsEmpty())
        ShowMessageBox(text, nullptr, MB_ICONINFORMATION, 0, 0, 0,
                       prompt.IsEmpty() ? nullptr : LPCTSTR(prompt));
    if (m_queuedTexts.GetSize() > 0) PostMessage(WM_COMMAND, ID_SHOW_QUEUED_MESSAGE);
}

void CMainFrame::UpdateClock()
{
    const int pane = m_wndStatusBar.CommandToIndex(ID_INDICATOR_CLOCK);
    if (pane >= 0) m_wndStatusBar.SetPaneText(pane, ClockText());
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClockTimerId) {
        UpdateClock();
        return;
    }
    CFrameWnd::OnTimer(nIDEvent);
}

BOOL CMainFrame::SaveModifiedDocument()
{
    if (!m_pDocument || !m_pDocument->IsModified()) return TRUE;
    CString name = m_pDocument->GetPathName();
    name = name.IsEmpty() ? CString("untitled") : name.Mid(name.ReverseFind('/') + 1);
    CString question;
    question.Format(LoadedString(IDS_SAVE_CHANGES_QUESTION), LPCTSTR(name));
    switch (ShowMessageBox(question, nullptr, MB_YESNOCANCEL | MB_ICONQUESTION, 0, 0, 0, nullptr)) {
    case IDYES:
        return m_pDocument->DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CMainFrame::CanClose()
{
    if (IsFormBeingDesigned()) {
        ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(IDS_RV_FINISH_DESIGNING)));
        return FALSE;
    }
    if (!SaveModifiedDocument()) return FALSE;
    ConfirmSaveSettings(FALSE);
    // The database's own settings (the record type last worked with, the date of its last backup) are
    // kept as it closes, as when another database takes its place.
    if (m_pDocument) m_pDocument->SaveSettings();
    return TRUE;
}

void CMainFrame::OnClose()
{
    if (CanClose()) CFrameWnd::OnClose();
}

void CMainFrame::OnDestroy()
{
    SaveFrameState();
    if (m_pMenuBar && GetMenu() == m_pMenuBar.get()) SetMenu(nullptr);
    if (m_pDocument) m_pDocument->SetRecordPlaceHost(nullptr);
    if (m_pLinkHost) SetLinkCommandHost(nullptr);
    if (m_nClockTimer) KillTimer(m_nClockTimer);
    m_nClockTimer = 0;
    CFrameWnd::OnDestroy();
}
