/*
 * A property sheet is a dialog that builds its own template, adds tabs or wizard buttons, and
 * shows one of its pages at a time. Page windows are created when first activated, so a page with
 * no window was never shown and is passed over by OK, Apply and Cancel. Tab clicks, mnemonics,
 * wizard buttons and SetActivePage all end in ActivatePage, which keeps m_nActive, the selected
 * tab and the visible page in step. Before the window exists, m_psh.nStartPage stands in for the
 * active index. The sheet refers to its pages by pointer and does not delete them.
 */
#include "platform/gui/PropertySheet.h"

#include "platform/gui/Button.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Keys.h"

#include <algorithm>
#include <cctype>
#include <cstring>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

// The sheet's layout in its dialog units: margins, buttons and the gap between buttons.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

// What would make a page a window of its own. WS_VISIBLE goes too, so a page stays hidden until
// ActivatePage shows it, and WS_DISABLED so that it can be used.
constexpr DWORD kPageStylesRemoved = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                                     WS_MAXIMIZEBOX | DS_MODALFRAME | WS_DISABLED | WS_VISIBLE;

// The size of a page in pixels, through its own font; empty when its template cannot be read.
CSize PropertyPageSize(const CPropertyPage* page)
{
    CDialogTemplate dlgTemplate;
    if (!page->LoadTemplate(dlgTemplate)) return CSize();
    CFont font;
    const LOGFONT logFont = GetDialogTemplateLogFont(dlgTemplate);
    font.CreateFontIndirect(&logFont);
    const CSize units = GetFontBaseUnits(font.GetQFont());
    // Dialog units are quarters of the font's base width and eighths of its base height: 200 units
    // at a base width of 6 are 200 * 6 / 4 = 300 pixels.
    return CSize(MulDiv(dlgTemplate.m_cx, units.cx, 4), MulDiv(dlgTemplate.m_cy, units.cy, 8));
}

} // namespace

CPropertySheet::CPropertySheet()
{
    CommonConstruct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption.LoadString(nIDCaption);
    CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption)
{
    CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet()
{
    // A sheet still open goes while its members are alive, since the tab control and the page list
    // are used until the window is gone.
    if (m_hWnd) DestroyWindow();
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    m_pParentWnd = pParentWnd;
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = AfxHelpEnabled() ? PSH_HASHELP : PSH_DEFAULT;
    m_psh.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    // Points into m_strCaption, so the constructors set the caption before they call this.
    m_psh.pszCaption = m_strCaption.GetString();
    m_psh.nStartPage = iSelectPage;
}

// --- Pages ---

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // A page is in the list at most once, which lets GetPageIndex name it by its pointer.
    if (!pPage || GetPageIndex(pPage) >= 0) return;
    m_pages.push_back(pPage);
    m_psh.nPages = UINT(m_pages.size());
    // An open sheet gets the tab at once, but the page's window still waits for its first
    // activation.
    if (m_tabCtrl.m_hWnd) m_tabCtrl.InsertItem(int(m_pages.size()) - 1, pPage->GetTitle());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

// Another page is activated first, while the old indices still hold; then the list, the active
// index and the tabs are corrected, and the page's window goes last. The page object stays with
// its owner.
void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = m_pages[size_t(nPage)];
    if (m_hWnd && nPage == m_nActive) {
        // Another page takes its place before it goes; with none left the sheet shows no page.
        const int other = nPage > 0 ? nPage - 1 : 1;
        // Leaves without OnKillActive: a page being removed cannot hold the user back.
        if (other < GetPageCount()) ActivatePage(other, FALSE);
    }
    m_pages.erase(m_pages.begin() + nPage);
    std::erase(m_changedPages, page);
    m_psh.nPages = UINT(m_pages.size());
    // Still the removed index means that no other page could take over. A later index moves down:
    // removing active page 0 first activates page 1, which then becomes 0.
    if (m_nActive == nPage)
        m_nActive = -1;
    else if (m_nActive > nPage)
        --m_nActive;
    if (m_tabCtrl.m_hWnd) {
        m_tabCtrl.DeleteItem(nPage);
        if (m_nActive >= 0) m_tabCtrl.SetCurSel(m_nActive);
    }
    if (page->m_hWnd) page->DestroyWindow();
    UpdateApplyButton();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return m_hWnd ? GetPage(m_nActive) : GetPage(int(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const
{
    return m_hWnd ? m_nActive : int(m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    // Also catches the -1 that GetPageIndex gives for a page not in the sheet.
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = UINT(nPage);
        return TRUE;
    }
    return ActivatePage(nPage, TRUE);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

// Alt with a letter or digit selects the tab whose label marks it with an ampersand. A wizard has
// no tab control, so its keys go straight to the dialog.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    const UINT key = UINT(pMsg->wParam);
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    // GetKeyState is negative while a key is down, so this holds only with Shift and Control both
    // up.
    if (pMsg->message == WM_SYSKEYDOWN && letter && GetKeyState(VK_SHIFT) >= 0 &&
        GetKeyState(VK_CONTROL) >= 0) {
        if (CTabCtrl* tabs = GetTabControl()) {
            for (int tab = 0; tab < tabs->GetItemCount(); ++tab) {
                const CString label = tabs->GetItemText(tab);
                const char* text = label.GetString();
                // A doubled ampersand is a literal one and is stepped over whole: in "R&&D &Tools"
                // the search goes on at D and finds T. The test of at[1] stops at an ampersand
                // that ends the label.
                for (const char* at = std::strchr(text, '&'); at && at[1]; at = std::strchr(at + 2, '&')) {
                    if (at[1] == '&') continue;
                    // Only a label's first mnemonic counts; when it is another key, the next tab
                    // is tried.
                    if (UINT(std::toupper(static_cast<unsigned char>(at[1]))) != key) break;
                    if (tab != GetActiveIndex()) SetActivePage(tab);
                    // The key is used up even when the tab is already active or its page refuses
                    // to show.
                    return TRUE;
                }
            }
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return m_tabCtrl.m_hWnd ? const_cast<CTabCtrl*>(&m_tabCtrl) : nullptr;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText)
{
    m_strCaption = lpszText;
    // The assignment may move the text, so the pointer is taken again.
    m_psh.pszCaption = m_strCaption.GetString();
    if (m_hWnd) SetWindowText(m_strCaption);
}

// With no window yet the flags are only remembered, and OnInitDialog applies them once the buttons
// exist.
void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    if (m_hWnd)
        SendMessage(PSM_SETWIZBUTTONS, 0, LPARAM(dwFlags));
    else
        m_dwWizardButtons = dwFlags;
}

// --- The window ---

CDialogTemplate CPropertySheet::BuildTemplate(DWORD dwStyle, DWORD dwExStyle) const
{
    CDialogTemplate dlgTemplate;
    dlgTemplate.m_dwStyle = dwStyle | DS_SETFONT;
    // Lets the Tab key go into the pages, which are child dialogs, instead of stopping at their
    // edge.
    dlgTemplate.m_dwExStyle = dwExStyle | WS_EX_CONTROLPARENT;
    dlgTemplate.m_strCaption = m_strCaption;
    // The sheet speaks in the font of its pages.
    CDialogTemplate first;
    // The first page sets the font for the whole sheet; the fixed one serves when there is no
    // page, its template cannot be read or its point size is negative.
    if (!m_pages.empty() && m_pages.front()->LoadTemplate(first) && first.m_nPointSize >= 0) {
        dlgTemplate.m_nPointSize = first.m_nPointSize;
        dlgTemplate.m_nWeight = first.m_nWeight;
        dlgTemplate.m_nItalic = first.m_nItalic;
        dlgTemplate.m_nCharset = first.m_nCharset;
        dlgTemplate.m_strFaceName = first.m_strFaceName;
        dlgTemplate.m_bExtended = first.m_bExtended;
    } else {
        dlgTemplate.m_nPointSize = 8;
        dlgTemplate.m_strFaceName = "MS Sans Serif";
    }
    return dlgTemplate;
}

INT_PTR CPropertySheet::DoModal()
{
    // A sheet needs a page to show and can be open only once; -1 tells this apart from a button's
    // id.
    if (m_pages.empty() || m_hWnd) return -1;
    InitModalIndirect(BuildTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0), m_pParentWnd);
    return CDialog::DoModal();
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (m_pages.empty() || m_hWnd) return FALSE;
    // The default for -1 is the modal style plus WS_VISIBLE, since here no modal loop brings the
    // window up.
    if (dwStyle == DWORD(-1)) dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    m_psh.dwFlags |= PSH_MODELESS;
    return CreateIndirect(BuildTemplate(dwStyle, dwExStyle), pParentWnd);
}

CWnd* CPropertySheet::AddButton(UINT nID, LPCTSTR lpszText, DWORD dwStyle)
{
    CDialogTemplateItem item;
    item.m_nClassOrdinal = 0x80;
    item.m_nId = nID;
    item.m_strText = lpszText;
    item.m_dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle;
    // The empty rectangle is provisional: Layout sizes and places the buttons.
    return CreateDialogItem(item, this, CRect(0, 0, 0, 0), GetFont());
}

// The order matters: the buttons must exist before Layout can measure the row, and Layout must set
// m_rectPage before ActivatePage creates a page in it. The wizard flags are applied before the
// start page is activated, so a page that sets its own in OnSetActive has the last word.
BOOL CPropertySheet::OnInitDialog()
{
    const bool wizard = IsWizard();
    if (!wizard) {
        m_tabCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this,
                         AFX_IDC_TAB_CONTROL);
        m_tabCtrl.SetFont(GetFont(), FALSE);
        for (size_t i = 0; i < m_pages.size(); ++i)
            m_tabCtrl.InsertItem(int(i), m_pages[i]->GetTitle());
    }
    // One page with help is enough for the button; UpdateHelpButton then enables it page by page.
    const bool help = (m_psh.dwFlags & PSH_HASHELP) ||
                      std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) {
                          return (p->m_psp.dwFlags & PSP_HASHELP) != 0;
                      });
    if (wizard) {
        AddButton(ID_WIZBACK, "< &Back", BS_PUSHBUTTON);
        AddButton(ID_WIZNEXT, "&Next >", BS_DEFPUSHBUTTON);
        AddButton(ID_WIZFINISH, "Finish", BS_PUSHBUTTON);
        AddButton(IDCANCEL, "Cancel", BS_PUSHBUTTON);
        CDialogTemplateItem line;
        line.m_nClassOrdinal = 0x82;
        // Layout finds the line again by this id.
        line.m_nId = 0xFFFF;
        line.m_dwStyle = WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ;
        CreateDialogItem(line, this, CRect(0, 0, 0, 0), GetFont());
    } else {
        AddButton(IDOK, "OK", BS_DEFPUSHBUTTON);
        AddButton(IDCANCEL, "Cancel", BS_PUSHBUTTON);
        if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) AddButton(ID_APPLY_NOW, "&Apply", BS_PUSHBUTTON);
    }
    if (help) AddButton(ID_HELP, "&Help", BS_PUSHBUTTON);
    if (m_tabCtrl.m_hWnd)
        m_tabCtrl.SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Layout();

    if (wizard)
        SendMessage(PSM_SETWIZBUTTONS, 0, LPARAM(m_dwWizardButtons));
    else
        SetDefID(IDOK);
    UpdateApplyButton();

    int start = int(m_psh.nStartPage);
    if (start < 0 || start >= GetPageCount()) start = 0;
    // No page is active yet, so the first activation has no previous page to ask or hide.
    m_nActive = -1;
    if (!m_pages.empty() && !ActivatePage(start, FALSE)) {
        // A start page that cannot be shown: the first that can.
        for (int i = 0; i < GetPageCount() && m_nActive < 0; ++i) {
            if (i != start) ActivatePage(i, FALSE);
        }
    }
    // The search starts after the tab control, so the focus lands on a control past the tabs; in a
    // wizard it starts from the beginning.
    CWnd* first =
        GetNextDialogTabStop(this, m_tabCtrl.m_hWnd ? static_cast<CWnd*>(&m_tabCtrl) : nullptr, FALSE);
    if (first) GotoDlgCtrl(first);
    // FALSE tells the dialog that the focus has been set here.
    return FALSE;
}

// Works outwards from the largest page: the tab frame around it, widened for a long row of buttons
// or tabs, then the buttons below and at last the window itself. It leaves the page area in
// m_rectPage for CreatePage.
void CPropertySheet::Layout()
{
    CSize page;
    for (const CPropertyPage* p : m_pages) {
        const CSize size = PropertyPageSize(p);
        page.cx = std::max(page.cx, size.cx);
        page.cy = std::max(page.cy, size.cy);
    }
    // Margins and button sizes are dialog units of the sheet's font.
    CRect units(kMargin, kMargin, kButtonWidth, kButtonHeight);
    MapDialogRect(&units);
    // The rectangle is only a carrier for four lengths: left and right are scaled as widths, top
    // and bottom as heights.
    const int marginX = units.left;
    const int marginY = units.top;
    const int buttonWidth = units.right;
    const int buttonHeight = units.bottom;
    const int gap = MulDiv(kButtonGap, GetBaseUnits().cx, 4);

    const bool wizard = IsWizard();
    // The buttons, left to right; Finish shares Next's place.
    std::vector<CWnd*> row;
    // Buttons this sheet does not have are left out, so one list serves both wizards and tabbed
    // sheets.
    for (const UINT id : {ID_WIZBACK, ID_WIZNEXT, IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP}) {
        if (CWnd* button = GetDlgItem(int(id))) row.push_back(button);
    }
    int rowWidth = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        // Back and Next stand together, as one control.
        const bool joined = i > 0 && row[i]->GetDlgCtrlID() == int(ID_WIZNEXT);
        // Back, Next and Cancel take three button widths but one gap, since Back and Next touch.
        rowWidth += buttonWidth + (i > 0 && !joined ? gap : 0);
    }

    CRect area(CPoint(marginX, marginY), page);
    CRect frame = area;
    if (!wizard && m_tabCtrl.m_hWnd) {
        // Grows the page area to the tab control that would surround it, then moves the result
        // back to the margin, because growing shifts its corner outwards.
        m_tabCtrl.AdjustRect(TRUE, &frame);
        frame.OffsetRect(marginX - frame.left, marginY - frame.top);
    }
    // A row of buttons, or of tabs, wider than the pages widens the page area with it: every tab whole.
    const int tabsWidth = !wizard && m_tabCtrl.m_hWnd ? m_tabCtrl.GetTabsWidth() : 0;
    const int contentWidth = std::max({frame.Width(), rowWidth, tabsWidth});
    if (contentWidth > frame.Width()) frame.right = frame.left + contentWidth;
    area = frame;
    if (!wizard && m_tabCtrl.m_hWnd) {
        m_tabCtrl.MoveWindow(frame, FALSE);
        // The way back: from the tab control's final, perhaps widened frame to the area its page
        // may fill.
        m_tabCtrl.AdjustRect(FALSE, &area);
    }
    m_rectPage = area;

    int y = frame.bottom + marginY;
    if (wizard) {
        if (CWnd* line = GetDlgItem(0xFFFF)) line->MoveWindow(marginX, y, frame.Width(), 2, FALSE);
        y += 2 + marginY;
    }
    // Starting a row's width from the right edge makes the last button end flush with the frame.
    int x = frame.right - rowWidth;
    for (size_t i = 0; i < row.size(); ++i) {
        const bool joined = i > 0 && row[i]->GetDlgCtrlID() == int(ID_WIZNEXT);
        if (i > 0 && !joined) x += gap;
        row[i]->MoveWindow(x, y, buttonWidth, buttonHeight, FALSE);
        if (row[i]->GetDlgCtrlID() == int(ID_WIZNEXT)) {
            if (CWnd* finish = GetDlgItem(int(ID_WIZFINISH)))
                finish->MoveWindow(x, y, buttonWidth, buttonHeight, FALSE);
        }
        x += buttonWidth;
    }

    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    // Adds what the borders and caption take, the difference between window and client, so that
    // the client area fits the contents.
    const int width = frame.right + marginX + (window.Width() - client.Width());
    const int height = y + buttonHeight + marginY + (window.Height() - client.Height());
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (CPropertyPage* p : m_pages) {
        // Pages created later take their place from m_rectPage in CreatePage.
        if (p->m_hWnd) p->MoveWindow(m_rectPage, FALSE);
    }
}

BOOL CPropertySheet::CreatePage(CPropertyPage* pPage)
{
    CDialogTemplate dlgTemplate;
    if (!pPage->LoadTemplate(dlgTemplate)) return FALSE;
    dlgTemplate.m_dwStyle = (dlgTemplate.m_dwStyle & ~kPageStylesRemoved) | WS_CHILD | DS_CONTROL;
    dlgTemplate.m_dwExStyle |= WS_EX_CONTROLPARENT;
    // The sheet becomes the page's parent, which GetSheet and SetModified in the page rely on.
    if (!pPage->CreateDlgIndirect(dlgTemplate, this, FALSE)) return FALSE;
    pPage->MoveWindow(m_rectPage, FALSE);
    // The page lies over the tab control, so it must come before it in the z-order; with the tab control
    // last, Tab still goes round from the tabs to the page and on to the buttons.
    pPage->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

// Asks the old page, creates the new one if needed, asks it, and only then swaps what is seen;
// until that point a refusal leaves the old page on screen. bLeave FALSE skips OnKillActive, for
// callers that have already asked or must not be held back.
BOOL CPropertySheet::ActivatePage(int nPage, BOOL bLeave)
{
    CPropertyPage* page = GetPage(nPage);
    if (!page) return FALSE;
    CPropertyPage* previous = GetPage(m_nActive);
    if (previous == page) return TRUE;
    if (previous && bLeave && !previous->OnKillActive()) return FALSE;
    if (!page->m_hWnd && !CreatePage(page)) return FALSE;
    const int previousIndex = m_nActive;
    // Set before OnSetActive, so that a page asking the sheet for the active page in that call
    // finds itself.
    m_nActive = nPage;
    if (!page->OnSetActive()) {
        // Back to the old index and tab; the old page was not hidden yet, so nothing else needs
        // restoring.
        m_nActive = previousIndex;
        if (m_tabCtrl.m_hWnd && previousIndex >= 0) m_tabCtrl.SetCurSel(previousIndex);
        return FALSE;
    }
    if (m_tabCtrl.m_hWnd) m_tabCtrl.SetCurSel(nPage);
    page->ShowWindow(SW_SHOW);
    if (previous && previous->m_hWnd) previous->ShowWindow(SW_HIDE);
    UpdateHelpButton();
    return TRUE;
}

// Compares the template pointer as a number, so it finds pages made from a template number; a page
// made from a name holds a real pointer there.
int CPropertySheet::FindPageByTemplate(LRESULT templateId) const
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (reinterpret_cast<LRESULT>(m_pages[i]->m_psp.pszTemplate) == templateId) return int(i);
    }
    return -1;
}

// --- Buttons ---

void CPropertySheet::UpdateHelpButton()
{
    CWnd* help = GetDlgItem(int(ID_HELP));
    const CPropertyPage* page = GetPage(m_nActive);
    // A sheet without a Help button, or without an active page, has nothing to update.
    if (help && page) help->EnableWindow((page->m_psp.dwFlags & PSP_HASHELP) != 0);
}

void CPropertySheet::UpdateApplyButton()
{
    if (CWnd* apply = GetDlgItem(int(ID_APPLY_NOW))) apply->EnableWindow(!m_changedPages.empty());
}

// Stops at the first page that refuses. The pages before it have then been applied, but every
// change mark stays and Apply remains enabled.
BOOL CPropertySheet::ApplyPages()
{
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd && !page->OnApply()) return FALSE;
    }
    m_changedPages.clear();
    UpdateApplyButton();
    return TRUE;
}

// The active page is checked first, because the others passed OnKillActive when the user left
// them; any refusal keeps the sheet open.
void CPropertySheet::PressOK()
{
    CPropertyPage* page = GetPage(m_nActive);
    if (page && !page->OnKillActive()) return;
    if (!ApplyPages()) return;
    EndDialog(IDOK);
}

void CPropertySheet::PressApply()
{
    CPropertyPage* page = GetPage(m_nActive);
    if (page && !page->OnKillActive()) return;
    ApplyPages();
}

void CPropertySheet::PressCancel()
{
    CPropertyPage* page = GetPage(m_nActive);
    // Only the active page may veto, but every page that was shown gets OnReset.
    if (page && !page->OnQueryCancel()) return;
    for (CPropertyPage* p : m_pages) {
        if (p->m_hWnd) p->OnReset();
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::PressWizardButton(UINT nID)
{
    CPropertyPage* page = GetPage(m_nActive);
    if (!page) return;
    if (nID == ID_WIZFINISH) {
        // Finish relies on OnWizardFinish alone and does not call OnKillActive first.
        if (page->OnWizardFinish()) EndDialog(int(ID_WIZFINISH));
        return;
    }
    const bool back = nID == ID_WIZBACK;
    const LRESULT answer = back ? page->OnWizardBack() : page->OnWizardNext();
    if (answer == -1) return;
    // 0 means the neighbour: on page 2, Next gives 3 and Back gives 1. Other answers are looked up
    // as template ids.
    const int target = answer == 0 ? m_nActive + (back ? -1 : 1) : FindPageByTemplate(answer);
    // Back from the first page, Next from the last and an unknown template all fall outside the
    // range and do nothing. A valid move still has to pass OnKillActive, for Back too.
    if (target >= 0 && target < GetPageCount()) ActivatePage(target, TRUE);
}

void CPropertySheet::ApplyWizardButtons(DWORD dwFlags)
{
    m_dwWizardButtons = dwFlags;
    CWnd* back = GetDlgItem(int(ID_WIZBACK));
    CWnd* next = GetDlgItem(int(ID_WIZNEXT));
    CWnd* finish = GetDlgItem(int(ID_WIZFINISH));
    // Taken before the buttons change, as disabling or hiding the focused one may move the focus.
    CWnd* focus = CWnd::GetFocus();
    // Finish takes Next's place even when it is disabled; Next is then hidden, whatever its own
    // flag says.
    const bool showFinish = (dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    if (back) back->EnableWindow((dwFlags & PSWIZB_BACK) != 0);
    if (next) {
        next->EnableWindow((dwFlags & PSWIZB_NEXT) != 0);
        next->ShowWindow(showFinish ? SW_HIDE : SW_SHOW);
    }
    if (finish) {
        finish->EnableWindow((dwFlags & PSWIZB_FINISH) != 0);
        finish->ShowWindow(showFinish ? SW_SHOW : SW_HIDE);
    }
    SetDefID(showFinish ? ID_WIZFINISH : ID_WIZNEXT);
    // The focus does not stay on a button that went away: it moves to the one in its place.
    const bool onButton = focus && (focus == next || focus == finish || focus == back);
    if (onButton && (!focus->IsWindowEnabled() || !(focus->GetStyle() & WS_VISIBLE))) {
        CWnd* replacement = showFinish ? finish : next;
        // When the replacement is disabled too, the focus is left where it is.
        if (replacement && replacement->IsWindowEnabled()) replacement->SetFocus();
    }
}

// --- Messages ---

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
        switch (id) {
        case IDOK:
            // OK belongs to tabbed sheets, as Back, Next and Finish below belong to wizards; in
            // the other kind the command goes on to CDialog.
            if (IsWizard()) break;
            PressOK();
            return TRUE;
        case IDCANCEL:
            PressCancel();
            return TRUE;
        case ID_APPLY_NOW:
            PressApply();
            return TRUE;
        case ID_WIZBACK:
        case ID_WIZNEXT:
        case ID_WIZFINISH:
            if (!IsWizard()) break;
            PressWizardButton(id);
            return TRUE;
        case ID_HELP:
            // Help is the page's: it asks for its own topic or passes the command on.
            if (CPropertyPage* page = GetPage(m_nActive); page && page->m_hWnd) {
                page->SendMessage(WM_COMMAND, ID_HELP);
                return TRUE;
            }
            break;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && m_tabCtrl.m_hWnd && header->hwndFrom == m_tabCtrl.m_hWnd) {
        if (header->code == TCN_SELCHANGING) {
            // The tab control asks before it switches, and TRUE forbids it. The page is validated
            // here, which is why the change below activates with bLeave FALSE: OnKillActive would
            // otherwise run twice for one click.
            CPropertyPage* page = GetPage(m_nActive);
            *pResult = page && !page->OnKillActive() ? TRUE : FALSE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            const int previous = m_nActive;
            // The tab has already moved by now. ActivatePage puts it back when OnSetActive refuses
            // but not when the page cannot be created, so it is done here for both.
            if (!ActivatePage(m_tabCtrl.GetCurSel(), FALSE) && previous >= 0) m_tabCtrl.SetCurSel(previous);
            *pResult = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

// The sheet's own PSM_ messages end here, whether sent by its methods or by its pages.
LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PSM_SETWIZBUTTONS:
        ApplyWizardButtons(DWORD(lParam));
        return 0;
    case PSM_CHANGED:
    case PSM_UNCHANGED: {
        CPropertyPage* page = nullptr;
        for (CPropertyPage* p : m_pages) {
            // wParam is a page's window handle; one that matches no page is ignored.
            if (p->m_hWnd && p->m_hWnd == reinterpret_cast<HWND>(wParam)) page = p;
        }
        if (!page) return 0;
        // Taken out before it is put in, so a page marked twice is listed once and a single
        // PSM_UNCHANGED clears it.
        std::erase(m_changedPages, page);
        if (message == PSM_CHANGED) m_changedPages.push_back(page);
        UpdateApplyButton();
        return 0;
    }
    case PSM_SETCURSEL:
        // wParam is the page's index; SetActivePage checks its range and lets the active page
        // refuse.
        return SetActivePage(int(wParam));
    default:
        return CDialog::DefWindowProc(message, wParam, lParam);
    }
}
