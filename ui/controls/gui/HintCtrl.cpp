/*
 * Keeps the full hint of a control in a map keyed by window handle and gives the tool-tip window a
 * shortened text with advice made from it. AddHint, AppendHint and UpdateHint pass through
 * EnsureCreated, so the tip window comes into being with the first hint, and m_pParent must be set
 * by then. OnHelpInfo reads the map back and opens a note with the full text. Constructor and
 * destructor maintain a process-wide list, through which a changed preference reaches the other
 * hint controls.
 */
#include "ui/controls/gui/HintCtrl.h"

#include "platform/gui/HelpInfo.h"
#include "platform/gui/SystemParameters.h"
#include "text/TermTable.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/HelpNoteWnd.h"
#include "ui/dialogs/ControlToolTips.h"
#include "ui/dialogs/DialogFonts.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CHintCtrl, CToolTipCtrl)

namespace {

// How long a hint stays on screen, in milliseconds.
constexpr int kHintShowTime = 30000;
// A note wraps at this share of the screen width, but never narrower than the minimum.
constexpr int kNoteWidthPercent = 30;
constexpr int kNoteMinimumWidth = 390;

const char kOneLineAdvice[] =
    "\r\n\r\nTIP: to turn off hints like this, select Preferences from the Configure menu, "
    "click onto the User Interface tab and clear the 'Enable popup help' option.";
const char kSeveralLinesAdvice[] =
    "\r\n\r\nTIPS:\r\n(1) for further information, use the ? button in the upper right corner of the window: "
    "click the ? button and then click over the field for which you want help;\r\n(2) to turn off hints like "
    "this, select Preferences from the Configure menu, click onto the User Interface tab and clear the "
    "'Enable popup help' option.";

// Every hint control of the process, so that a change of the preference reaches all open dialogs.
std::vector<CHintCtrl*>& AllHintControls()
{
    // The list is made on first use, so a hint control with static lifetime in another source file
    // can register itself before this file's own globals are set up.
    static std::vector<CHintCtrl*> all;
    return all;
}

} // namespace

int HelpNoteWrapWidth(int cxScreen)
{
    // A screen 1920 wide gives 1920 * 30 / 100 = 576; one 1024 wide gives 307, so the minimum of
    // 390 applies. The two meet at 1300.
    return std::max(kNoteMinimumWidth, cxScreen * kNoteWidthPercent / 100);
}

CHintCtrl::CHintCtrl()
{
    AllHintControls().push_back(this);
}

CHintCtrl::~CHintCtrl()
{
    auto& all = AllHintControls();
    const auto it = std::find(all.begin(), all.end(), this);
    if (it != all.end()) all.erase(it);
}

BOOL CHintCtrl::EnsureCreated()
{
    if (m_hWnd) return TRUE;
    // TTS_NOPREFIX keeps an ampersand in a hint visible instead of taking it as a mnemonic mark.
    if (!m_pParent || !Create(m_pParent, TTS_NOPREFIX)) return FALSE;
    SetFont(GetDialogFont(), FALSE);
    SetMaxTipWidth(GetWorkArea().Width() / 3);
    SetDelayTime(TTDT_AUTOPOP, kHintShowTime);
    return TRUE;
}

CString CHintCtrl::AddHintTips(const CString& text)
{
    // '\r' is looked for first, so that with "\r\n" the cut falls before both characters:
    // "Size\r\nIn points" becomes "Size" and the longer advice.
    int lineBreak = text.Find('\r');
    if (lineBreak < 0) lineBreak = text.Find('\n');
    if (lineBreak < 0) return text + kOneLineAdvice;
    return text.Left(lineBreak) + kSeveralLinesAdvice;
}

void CHintCtrl::AddHint(CWnd* pWnd, LPCTSTR lpszText)
{
    if (!pWnd || !lpszText || !EnsureCreated()) return;
    // LPSTR_TEXTCALLBACK is a marker value and not the address of a string, so this test must come
    // before the text is read.
    if (lpszText == LPSTR_TEXTCALLBACK) {
        DelTool(pWnd);
        AddTool(pWnd, LPSTR_TEXTCALLBACK);
        return;
    }
    if (!*lpszText) return;
    const CString hint = SubstitutedTerms(lpszText);
    m_hints[pWnd->m_hWnd] = hint;
    // Taking the old tool away first makes a second call for the same control replace its tip
    // rather than add another tool.
    DelTool(pWnd);
    AddTool(pWnd, AddHintTips(hint));
}

void CHintCtrl::AddHintForWindow(HWND hWnd, LPCTSTR lpszText)
{
    AddHint(CWnd::FromHandle(hWnd), lpszText);
}

void CHintCtrl::AddHintForItem(CWnd* pParent, int nID, LPCTSTR lpszText)
{
    if (pParent) AddHint(pParent->GetDlgItem(nID), lpszText);
}

void CHintCtrl::AppendHint(CWnd* pWnd, LPCTSTR lpszText)
{
    if (!pWnd || !lpszText || !*lpszText || !EnsureCreated()) return;
    const auto it = m_hints.find(pWnd->m_hWnd);
    if (it == m_hints.end()) {
        AddHintForWindow(pWnd->m_hWnd, lpszText);
        return;
    }
    // The addition goes to the full stored hint, not to the shortened tip, so the advice never
    // ends up in the middle of the text.
    CString text = it->second;
    if (!text.IsEmpty()) text += "\r\n\r\n";
    text += lpszText;
    UpdateHint(text, pWnd);
}

void CHintCtrl::AppendHintForItem(CWnd* pParent, int nID, LPCTSTR lpszText)
{
    if (pParent) AppendHint(pParent->GetDlgItem(nID), lpszText);
}

void CHintCtrl::UpdateHint(LPCTSTR lpszText, CWnd* pWnd)
{
    // Unlike AddHint, an empty text is accepted here and replaces the stored hint.
    if (!pWnd || !lpszText || !EnsureCreated()) return;
    const CString hint = SubstitutedTerms(lpszText);
    m_hints[pWnd->m_hWnd] = hint;
    UpdateTipText(AddHintTips(hint), pWnd);
}

void CHintCtrl::RemoveHint(CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!pWnd || !m_hWnd) return;
    m_hints.erase(pWnd->m_hWnd);
    DelTool(pWnd, nIDTool);
}

CString CHintCtrl::GetHint(CWnd* pWnd) const
{
    return pWnd ? GetHintForWindow(pWnd->m_hWnd) : CString();
}

CString CHintCtrl::GetHintForWindow(HWND hWnd) const
{
    // An entry stays in the map until RemoveHint, so a handle can outlive its window there; such a
    // handle yields an empty text.
    if (!hWnd || !::IsWindow(hWnd)) return CString();
    const auto it = m_hints.find(hWnd);
    return it == m_hints.end() ? CString() : it->second;
}

CString CHintCtrl::GetHintForItem(CWnd* pParent, int nID) const
{
    return pParent ? GetHint(pParent->GetDlgItem(nID)) : CString();
}

void CHintCtrl::CopyHintToRadioGroup(CWnd* pParent, int nID)
{
    CWnd* item = pParent ? pParent->GetDlgItem(nID) : nullptr;
    const CString hint = GetHint(item);
    if (hint.IsEmpty()) return;
    for (CWnd* wnd = item; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
        // The item itself usually carries WS_GROUP as the first of its group, so only a later
        // window with that style ends the walk. Siblings that are not radio buttons are passed
        // over without ending it.
        if (wnd != item && (wnd->GetStyle() & WS_GROUP)) break;
        if (wnd->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) AddHint(wnd, hint);
    }
}

void CHintCtrl::ApplyEnabledPreference()
{
    m_bActive = AreControlToolTipsEnabled();
    if (m_hWnd) Activate(m_bActive);
}

void CHintCtrl::RelayEvent(MSG* pMsg)
{
    // The left and right double clicks lie inside the tested range and need their own exclusion;
    // the middle one comes after WM_MBUTTONUP and is already outside.
    if (!m_hWnd || !pMsg || pMsg->message < WM_MOUSEMOVE || pMsg->message > WM_MBUTTONUP ||
        pMsg->message == WM_LBUTTONDBLCLK || pMsg->message == WM_RBUTTONDBLCLK)
        return;
    ApplyEnabledPreference();
}

void CHintCtrl::ApplyEnabledPreferenceToAll()
{
    for (CHintCtrl* hints : AllHintControls())
        hints->ApplyEnabledPreference();
}

BOOL CHintCtrl::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (!pHelpInfo || pHelpInfo->iContextType != HELPINFO_WINDOW) return TRUE;
    const CString hint = GetHintForWindow(pHelpInfo->hItemHandle);
    if (hint.IsEmpty()) {
        ErrorBeep();
        return TRUE;
    }
    // The note deletes itself when its window goes.
    new CHelpNoteWnd(pHelpInfo->MousePos.x, pHelpInfo->MousePos.y, this, hint);
    return TRUE;
}
