/*
 * Property sheets whose wizard order lives in a stack of page paths. PushPagePath adds a path;
 * GetNextWizardPage and GetPrevWizardPage move the count of entered pages and answer the template
 * id to go to, and the page that becomes active calls back FitPage and UpdateWizardButtons. At
 * initialisation GrowPageArea enlarges the window and stores the page origin and size, which
 * FitPage then applies to the pages shown later. CEmbeddedPropertySheet puts the same machinery
 * into a child window laid over a placeholder.
 */
#include "ui/dialogs/MyPropertySheet.h"

#include "ui/desktop/WindowDrawing.h"
#include "platform/gui/Keys.h"
#include "platform/gui/TabCtrl.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/DialogMetricsProbe.h"
#include "ui/dialogs/IconHolder.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/PopupList.h"

#include <algorithm>
#include <cstdarg>

IMPLEMENT_DYNAMIC(CMyPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CMyPropertySheet, CPropertySheet)
ON_COMMAND(ID_SHOW_OPENING_MESSAGE, &CMyPropertySheet::OnShowOpeningMessage)
END_MESSAGE_MAP()

namespace {

// One list shared by all sheets, made on first use so that it exists whenever a caller reaches it.
CPopupList& SheetPopups()
{
    static CPopupList list;
    return list;
}

} // namespace

CMyPropertySheet::CMyPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, FilterPopupParent(pParentWnd), iSelectPage)
{
    CommonConstruct();
}

CMyPropertySheet::CMyPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, FilterPopupParent(pParentWnd), iSelectPage)
{
    CommonConstruct();
}

void CMyPropertySheet::CommonConstruct()
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CMyPropertySheet::~CMyPropertySheet()
{
    // The pages' windows go with the sheet's, before the pages themselves.
    if (m_hWnd) DestroyWindow();
    // Holds the pages added while m_bOwnPages was set; these must come from new and be added once,
    // since each entry is deleted.
    for (CPropertyPage* page : m_ownedPages)
        delete page;
    m_ownedPages.clear();
    m_pathStack.clear();
    RemoveFromPopupLists(this);
}

// --- Popups ---

void CMyPropertySheet::AddWndToDestroyOnPropertySheet(CWnd* pWnd)
{
    SheetPopups().Add(pWnd);
}

void CMyPropertySheet::RemoveWndToDestroyOnPropertySheet(CWnd* pWnd)
{
    SheetPopups().Remove(pWnd);
}

CWnd* CMyPropertySheet::FilterParent(CWnd* pWnd)
{
    // DoModal destroys the registered popups before the sheet appears, so a sheet with one of them
    // as parent would lose it; null is given instead.
    return SheetPopups().Contains(pWnd) ? nullptr : pWnd;
}

void CMyPropertySheet::DestroyRegisteredPopups()
{
    SheetPopups().DestroyAll();
}

// --- Running ---

INT_PTR CMyPropertySheet::DoModal()
{
    DestroyRegisteredPopups();
    const INT_PTR result = CPropertySheet::DoModal();
    // Callers that compare with IDOK, such as CExtras::RunModalOK, would otherwise take Finish for
    // a cancel.
    return m_bFinishIsOK && result == INT_PTR(ID_WIZFINISH) ? IDOK : result;
}

void CMyPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage) return;
    if (auto* page = dynamic_cast<CMyPropertyPage*>(pPage)) page->m_pSheet = this;
    if (m_bOwnPages) m_ownedPages.push_back(pPage);
    CPropertySheet::AddPage(pPage);
}

void CMyPropertySheet::SetCaptionF(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    m_strCaption.FormatV(lpszFormat, args);
    va_end(args);
    if (m_hWnd) SetWindowText(m_strCaption);
}

CString CMyPropertySheet::GetCaption()
{
    if (m_hWnd) GetWindowText(m_strCaption);
    return m_strCaption;
}

void CMyPropertySheet::SetSmallIcon(UINT nIconId)
{
    if (nIconId == 0) return;
    m_nSmallIconId = nIconId;
    ApplyWindowIcon(this, nIconId);
}

BOOL CMyPropertySheet::SelectPageByTemplateId(UINT nTemplateId)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        auto* page = dynamic_cast<CMyPropertyPage*>(GetPage(i));
        if (page && page->GetTemplateId() == nTemplateId) return SetActivePage(i);
    }
    return FALSE;
}

void CMyPropertySheet::SetSingleLineTabs()
{
    if (CTabCtrl* tab = GetTabControl()) tab->ModifyStyle(TCS_MULTILINE, 0);
}

void CMyPropertySheet::CenterOnParent(CWnd* pParent)
{
    if (m_hWnd) CenterWindow(pParent ? pParent : GetParent());
}

void CMyPropertySheet::PressFinish()
{
    // The click is posted with the button's handle, as a real one carries it, and is handled after
    // the current message.
    if (CWnd* finish = GetDlgItem(int(ID_WIZFINISH)))
        PostMessage(WM_COMMAND, MAKEWPARAM(ID_WIZFINISH, BN_CLICKED),
                    reinterpret_cast<LPARAM>(finish->m_hWnd));
}

// --- Wizard paths ---

void CMyPropertySheet::PushPagePath(const CPagePath& path)
{
    if (path.m_pages.empty()) return;
    // A copy, so that setting the position leaves the caller's path untouched and a branch page
    // can push the same path again later.
    CPagePath pushed = path;
    if (m_pathStack.empty()) {
        // The first path: the sheet becomes a wizard on its first page.
        pushed.m_nPosition = 1;
        // On the stack before the page is selected, because an activated page asks the stack
        // whether Back and Next are possible.
        m_pathStack.push_back(pushed);
        SetWizardMode();
        SelectPageByTemplateId(pushed.m_pages.front()->GetTemplateId());
        return;
    }
    // Its first page is entered by the Next that follows.
    pushed.m_nPosition = 0;
    m_pathStack.push_back(pushed);
}

void CMyPropertySheet::UpdateWizardButtons(CMyPropertyPage* pPage)
{
    DWORD buttons = 0;
    if (pPage->CanGoBack()) buttons |= PSWIZB_BACK;
    buttons |= pPage->CanGoNext() ? PSWIZB_NEXT : PSWIZB_FINISH;
    // Posted while the window exists, so that the buttons change after the activation that is
    // under way.
    if (m_hWnd)
        PostMessage(PSM_SETWIZBUTTONS, 0, LPARAM(buttons));
    else
        SetWizardButtons(buttons);
}

LRESULT CMyPropertySheet::GetNextWizardPage(CMyPropertyPage* pPage)
{
    if (m_pathStack.empty()) return 0;
    if (!pPage->ValidatePage()) return -1;
    while (!m_pathStack.empty()) {
        CPagePath& top = m_pathStack.back();
        // The position counts entered pages, so it is also the index of the next one: at position
        // 1 of 3 this answers m_pages[1], the second page, and the position becomes 2. A path at
        // its end is popped and the search goes on in the path below, where that one had stopped.
        if (top.m_nPosition < top.GetCount())
            return LRESULT(top.m_pages[size_t(top.m_nPosition++)]->GetTemplateId());
        m_pathStack.pop_back();
    }
    return -1;
}

LRESULT CMyPropertySheet::GetPrevWizardPage(CMyPropertyPage* pPage)
{
    if (m_pathStack.empty()) return 0;
    if (!pPage->ValidatePage()) return -1;
    CPagePath& top = m_pathStack.back();
    // At position 3 the count drops to 2 and m_pages[1], the second page, is answered.
    if (top.m_nPosition > 1) {
        --top.m_nPosition;
        return LRESULT(top.m_pages[size_t(top.m_nPosition - 1)]->GetTemplateId());
    }
    if (m_pathStack.size() < 2) return -1;
    // Leaving a path by its first page drops it, and the path below still stands on the page from
    // which it was pushed: at position 2 that is m_pages[1]. A path that Next has used up is
    // already gone, so Back from the page after it also returns to the pushing page.
    m_pathStack.pop_back();
    const CPagePath& below = m_pathStack.back();
    return below.m_nPosition >= 1 ? LRESULT(below.m_pages[size_t(below.m_nPosition - 1)]->GetTemplateId())
                                  : -1;
}

// --- The window ---

int CMyPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CPropertySheet::OnCreate(lpCreateStruct);
    if (result != -1 && !m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
    return result;
}

BOOL CMyPropertySheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    m_extras.PrepareOpeningMessage(this);
    ApplyWindowIcon(this, m_nSmallIconId);
    m_hintHost.UpdateDefaultFrames();
    // Growing changes the window's size, so it comes before centring.
    if (m_bGrowPages) GrowPageArea();
    if (m_bCentre && !(GetStyle() & WS_CHILD)) CenterOnParent(nullptr);
    return result;
}

void CMyPropertySheet::GrowPageArea()
{
    // The page area and the window around it: the tab control and its frame, or a wizard's page area.
    CTabCtrl* tab = GetTabControl();
    CRect frame = tab ? GetChildRectInParent(tab) : GetPageRect();
    CRect area = GetPageRect();
    const CSize current = area.Size();
    // The request can only enlarge: 400 by 300 asked over a current 350 by 320 gives 400 by 320,
    // so dx is 50 and dy is 0.
    m_sizeMinPage.cx = std::max<int>(m_sizeMinPage.cx, current.cx);
    m_sizeMinPage.cy = std::max<int>(m_sizeMinPage.cy, current.cy);
    const int dx = std::max<int>(0, m_sizeMinPage.cx - current.cx);
    const int dy = std::max<int>(0, m_sizeMinPage.cy - current.cy);
    m_ptPageOrigin = area.TopLeft();
    if (dx == 0 && dy == 0) {
        // The first page was fitted while it was shown, before the origin was known.
        FitPage(dynamic_cast<CMyPropertyPage*>(GetActivePage()));
        return;
    }

    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // The tab control is resized after the loop, and pages are placed by FitPage.
        if (child == tab || dynamic_cast<CPropertyPage*>(child)) continue;
        const CRect rect = GetChildRectInParent(child);
        CString className = child->GetClassName();
        className.MakeUpper();
        const bool below = rect.top >= frame.bottom;
        CRect moved = rect;
        // Buttons keep their size and follow the right edge; with dx 50 and dy 20 a button below
        // the frame moves 50 right and, by the later test, 20 down.
        if (className.Find("BUTTON") >= 0)
            moved.OffsetRect(dx, 0);
        else if (below)
            moved.right += dx; // the line above a wizard's buttons keeps spanning the sheet
        if (below) moved.OffsetRect(0, dy);
        // Moved without repainting; the Invalidate at the end redraws the sheet once.
        if (moved != rect) child->MoveWindow(moved, FALSE);
    }
    if (tab) tab->MoveWindow(frame.left, frame.top, frame.Width() + dx, frame.Height() + dy, FALSE);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
    FitPage(dynamic_cast<CMyPropertyPage*>(GetActivePage()));
    // Fits the page once more from the message queue, after the fit just made.
    PostMessage(WM_FIT_ACTIVE_PAGE);
}

void CMyPropertySheet::FitPage(CMyPropertyPage* pPage)
{
    // Callers pass the result of a dynamic_cast unchecked, so a page of another class arrives as
    // null and is left where it is.
    if (!m_bGrowPages || !pPage || !pPage->m_hWnd || !m_hWnd) return;
    pPage->MoveWindow(m_ptPageOrigin.x, m_ptPageOrigin.y, m_sizeMinPage.cx, m_sizeMinPage.cy, TRUE);
}

void CMyPropertySheet::FitToPlaceholder(CWnd* pPlaceholder)
{
    if (!pPlaceholder || !m_hWnd) return;
    CRect rect;
    pPlaceholder->GetWindowRect(&rect);
    rect.left += GetGroupInsetLeft();
    rect.top += GetGroupInsetTop();
    rect.right -= GetGroupInsetRight();
    rect.bottom -= GetGroupInsetBottom();
    // MoveWindow takes a child's place in its parent's client coordinates, while GetWindowRect
    // gave screen coordinates.
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    MoveWindow(rect, TRUE);
    if (CPropertyPage* page = GetActivePage(); page && page->m_hWnd)
        page->MoveWindow(0, 0, rect.Width(), rect.Height(), TRUE);
}

BOOL CMyPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // The base call below handles the change of tab; the posted message fits the page after that.
    if (header && header->code == TCN_SELCHANGE && m_bGrowPages) PostMessage(WM_FIT_ACTIVE_PAGE);
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

BOOL CMyPropertySheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_FIT_ACTIVE_PAGE) {
        FitPage(dynamic_cast<CMyPropertyPage*>(GetActivePage()));
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_KICKIDLE) {
        // The active page updates its controls.
        for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            child->SendMessage(WM_KICKIDLE, wParam, lParam);
        *pResult = 0;
        return TRUE;
    }
    const auto defaultAnswer = [&] {
        LRESULT result = 0;
        if (!CPropertySheet::OnWndMsg(message, wParam, lParam, &result))
            result = DefWindowProc(message, wParam, lParam);
        return result;
    };
    if (m_hintHost.OnMessage(message, wParam, lParam, pResult, defaultAnswer)) return TRUE;
    return CPropertySheet::OnWndMsg(message, wParam, lParam, pResult);
}

void CMyPropertySheet::OnShowOpeningMessage()
{
    m_extras.ShowOpeningMessage();
}

// --- Keyboard ---

BOOL CMyPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (m_hintHost.PreTranslate(pMsg)) return TRUE;
    if (m_extras.TranslateMessage(m_hWnd, pMsg)) return TRUE;
    if (SwitchPageByKey(pMsg)) return TRUE;
    return CPropertySheet::PreTranslateMessage(pMsg);
}

BOOL CMyPropertySheet::SwitchPageByKey(const MSG* pMsg)
{
    CTabCtrl* tab = GetTabControl();
    if (!tab) return FALSE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        const int count = tab->GetItemCount();
        // An empty tab control would make the remainder below divide by zero.
        if (count <= 0) return FALSE;
        tab->SetFocus();
        const int current = tab->GetCurSel();
        // Wraps at both ends: with 3 tabs, back from 0 gives (3 + 0 - 1) % 3 = 2, and forward from
        // 2 gives 3 % 3 = 0.
        int next = GetKeyState(VK_SHIFT) < 0 ? (count + current - 1) % count : (current + 1) % count;
        if (next < 0) next = 0;
        SetActivePage(next);
        return TRUE;
    }
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam > 32 && GetKeyState(VK_SHIFT) < 0) {
        // Alt is implied by WM_SYSKEYDOWN. Key codes of letters equal the capital letters, so
        // Alt+Shift+F searches for "&F" and finds a tab titled "&File"; the first match wins.
        const char mnemonic[3] = {'&', char(pMsg->wParam), '\0'};
        for (int i = 0; i < tab->GetItemCount(); ++i) {
            if (tab->GetItemText(i).Find(mnemonic) >= 0) {
                SetActivePage(i);
                return TRUE;
            }
        }
    }
    return FALSE;
}

// --- Embedded ---

BOOL CEmbeddedPropertySheet::CreateAsChild(CWnd* pParent, DWORD dwStyle, DWORD dwExStyle)
{
    if (!pParent || !(dwStyle & WS_CHILD)) return FALSE;
    return Create(pParent, dwStyle, dwExStyle);
}

BOOL CEmbeddedPropertySheet::OnInitDialog()
{
    const BOOL result = CMyPropertySheet::OnInitDialog();
    // The sheet was made inside its placeholder; it moves beside it, over the same place.
    CWnd* placeholder = GetParent();
    CWnd* host = placeholder ? placeholder->GetParent() : nullptr;
    if (host) {
        CRect rect;
        placeholder->GetWindowRect(&rect);
        host->ScreenToClient(&rect);
        // The placeholder was read before this call, since GetParent answers the host afterwards,
        // and the position that follows is in the host's client coordinates. Without a host the
        // sheet stays inside the placeholder.
        SetParent(host);
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_SHOWWINDOW);
        // These styles let the host dialog's Tab key travel into the sheet's controls.
        ModifyStyle(0, DS_CONTROL);
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    }
    return result;
}

BOOL CEmbeddedPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    // FALSE leaves the key to normal dispatch, past the hint, help and page-switch handling of the
    // base. Letters pressed with Alt arrive as WM_SYSKEYDOWN and still go through it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam >= 'A' && pMsg->wParam <= 'Z') return FALSE;
    return CMyPropertySheet::PreTranslateMessage(pMsg);
}
