/*
 * Shows a window with texts and optional bar, button, icon or animation and pictures while a long
 * operation runs. Create builds the controls, Layout measures the texts and stores the rectangles,
 * and OnPaint draws into them. Show creates the window if there is none and disables its owner;
 * Close enables the owner again and destroys the window. Events are handled and animation frames
 * advance in PumpMessages, which SetPos also calls, so the operation has to report its position or
 * pump regularly. A press of the button sets m_bCancelled and ends the pumping of events.
 */
#include "ui/dialogs/ProgressWnd.h"

#include "platform/base/Resource.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WinApp.h"
#include "resources/dialogs_framework.h"
#include "text/TermTable.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/PopupList.h"

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdarg>

namespace {

// The window class of progress windows: a window of the program's own that paints its texts.
const char kProgressClass[] = "PellidorProgressWnd";
constexpr int kDefaultWidth = 390;

CSize ScreenDpi(CDC& dc)
{
    return CSize(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

long long SteadyMilliseconds()
{
    // A steady clock does not go back when the system time is changed, as CProgressAnimation::Step
    // requires.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The nearest window that stands on its own: a dialog, a frame or a sheet that is no child.
CWnd* TopLevelHost(CWnd* wnd)
{
    while (wnd && (wnd->GetStyle() & WS_CHILD) && wnd->GetParent())
        wnd = wnd->GetParent();
    return wnd;
}

} // namespace

CProgressWnd::CProgressWnd() : m_strButton(" Cancel ") {}

CProgressWnd::~CProgressWnd()
{
    EndWaitCursor();
    // Enables the owner again even when the operation ended without closing the window. The
    // button's font is deleted afterwards, since SetFont does not hand over ownership and the
    // button uses it until the window is gone.
    Close();
    m_icon.Destroy();
    m_buttonFont.DeleteObject();
}

void CProgressWnd::EndWaitCursor()
{
    m_pWaitCursor.reset();
}

BOOL CProgressWnd::Create(CWnd* pOwner, UINT nIconId, LPCTSTR lpszTitle, LPCTSTR lpszMessage, UINT nFlags)
{
    EndWaitCursor();
    // A repeated Create starts over: the old window goes before the font its button uses. The
    // width and the picture panel are not reset, so a width or pictures set beforehand count in
    // the first Layout.
    if (m_hWnd) DestroyWindow();
    m_buttonFont.DeleteObject();
    m_pOwner = nullptr;
    m_hWndOwner = nullptr;
    m_bOwnerWasEnabled = FALSE;
    m_bCancelled = FALSE;
    m_bShown = FALSE;
    m_nPos = 0;
    m_nUpper = 100;
    m_strButton = " Cancel ";

    m_nFlags = nFlags;
    m_strTitle = lpszTitle && *lpszTitle ? lpszTitle : "";
    if (!m_strTitle.IsEmpty()) m_nFlags |= PW_TITLE;
    m_strMessage = lpszMessage ? lpszMessage : "";
    m_nIconId = nIconId == kProgramIconRequest ? UINT(IDI_PROGRAM) : nIconId;
    // A number other than 0 turns the icon on even when the caller left out PW_ICON.
    if (m_nIconId != 0) m_nFlags |= PW_ICON;
    // An animation of the number takes the icon's place; the program's icon is asked for as an icon.
    m_animation.Clear();
    if ((m_nFlags & PW_ICON) && nIconId != kProgramIconRequest) m_animation.Load(m_nIconId);
    // The icon control and the animation exclude each other, but PW_ICON stays set for both, so
    // Layout keeps the column free in either case.
    const bool iconControl = (m_nFlags & PW_ICON) && !m_animation.IsLoaded();
    const bool okButton = (m_nFlags & PW_BUTTON) && (m_nFlags & PW_OK);
    if (okButton) m_strButton = " OK ";
    m_icon.Destroy();
    m_icon.Clear();
    m_icon.m_pParent = this;
    if (iconControl) m_icon.Set(kIconId, m_nIconId);

    LOGFONT buttonFont = GetDefaultDialogLogFont();
    m_buttonFont.CreateFontIndirect(&buttonFont);

    // A registered popup comes back as null, and the main window takes its place. The walk to the
    // top-level host matters for Show, which must disable the whole dialog or frame and not just
    // one control in it.
    CWnd* owner = FilterPopupParent(pOwner);
    if (!owner) owner = AfxGetMainWnd();
    owner = TopLevelHost(owner);
    m_pOwner = owner && owner->m_hWnd ? owner : nullptr;
    // The handle is kept beside the pointer so that later steps can ask IsWindow whether the owner
    // still exists before they use the object.
    m_hWndOwner = m_pOwner ? m_pOwner->m_hWnd : nullptr;

    const DWORD style = m_strTitle.IsEmpty() ? WS_POPUP | WS_BORDER : WS_POPUP | WS_CAPTION;
    const DWORD exStyle =
        WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | (m_nFlags & PW_TOPMOST ? WS_EX_TOPMOST : 0);
    // Position and size are provisional: Layout sets the size and CenterWindow the place.
    if (!CreateEx(exStyle, kProgressClass, m_strTitle, style, 0, 0, kDefaultWidth, 130, m_hWndOwner, nullptr))
        return FALSE;
    if (QWidget* widget = GetQWidget()) {
        // Shown without taking the focus from the window the user works in.
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        widget->setCursor(okButton ? Qt::ArrowCursor : Qt::BusyCursor);
    }

    if (iconControl) {
        if (!m_iconCtrl.Create("", WS_CHILD | WS_VISIBLE | SS_ICON | SS_NOPREFIX, CRect(0, 0, 32, 32), this,
                               kIconId))
            return FALSE;
        m_icon.Apply();
    }
    if (m_nFlags & PW_PROGRESS) {
        if (!m_progress.Create(WS_CHILD | WS_VISIBLE | (m_nFlags & PW_SMOOTH ? PBS_SMOOTH : 0),
                               CRect(0, 0, 10, 10), this, kProgressId))
            return FALSE;
    }
    if (m_nFlags & PW_BUTTON) {
        // The program's own button draws itself, the default frame included.
        const bool ownLook = IsOwnPushButton(*m_button);
        // An owner-drawn button cannot also carry the default style, as both are values of the
        // same style field; its default frame is set separately below.
        const DWORD kind = ownLook ? BS_OWNERDRAW : okButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if (!m_button->Create(m_strButton, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, CRect(0, 0, 10, 10),
                              this, kButtonId))
            return FALSE;
        m_button->SetFont(&m_buttonFont, FALSE);
        if (ownLook && okButton) GetDialogControls().pfnSetDefaultFrame(m_button.get(), TRUE);
    }
    SetFont(GetDialogBoldFont(), FALSE);
    // This ends in PumpMessages, so pending events can be handled before the window is laid out.
    // m_bShown is still FALSE here, which keeps the focus where it is.
    if (m_nFlags & PW_PROGRESS) SetRange(m_nPos, m_nUpper);

    // The order matters: centring needs the final size. UpdateWindow paints at once, because the
    // operation that follows may not return to the message loop for some time.
    Layout();
    CenterWindow();
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
    return TRUE;
}

// Works from top to bottom: the message beside the icon, a row with bar and button, then the
// status line. The window is sized last, around the parts the flags ask for.
void CProgressWnd::Layout()
{
    CSize button(100, 20);
    const int edgeX = GetSystemMetrics(SM_CXEDGE);
    const int edgeY = GetSystemMetrics(SM_CYEDGE);
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    const CSize frame(window.Width() - client.Width(), window.Height() - client.Height());

    CClientDC dc(this);
    // A seventh of an inch: 13 pixels at 96 dots per inch, which leaves a default wrap width of
    // 390 - 26 = 364.
    const int margin = dc.GetDeviceCaps(LOGPIXELSX) / 7;
    const CSize panel = m_panel.GetSize(ScreenDpi(dc));
    // The animation or icon and the texts stand to the right of the picture panel.
    const int columnLeft = panel.cx > 0 ? margin + panel.cx + margin : margin;
    const int systemIcon = GetSystemMetrics(SM_CXICON) > 0 ? GetSystemMetrics(SM_CXICON) : 32;
    const CSize iconSize =
        m_animation.IsLoaded() ? m_animation.GetFrameSize() : CSize(systemIcon, systemIcon);
    const int messageLeft = m_nFlags & PW_ICON ? columnLeft + iconSize.cx + margin : columnLeft;
    // A width given for the window is the whole window's; without one the message is as wide as in a
    // window of the usual width with neither icon nor pictures.
    const int wrapWidth = m_nWidth > 0 ? std::max(margin, m_nWidth - frame.cx - messageLeft - margin)
                                       : kDefaultWidth - 2 * margin;

    CFont* previous = dc.SelectObject(GetDialogBoldFont());
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int statusHeight = metrics.tmHeight + metrics.tmInternalLeading;
    CRect message(0, 0, wrapWidth, 0);
    dc.DrawText(m_strMessage, &message, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // DT_CALCRECT narrows the rectangle to the text. Widening it again keeps a short message from
    // squeezing the bar and status line below it, which end at its right edge.
    message.right = message.left + std::max<int>(message.Width(), wrapWidth);
    if (m_nFlags & PW_BUTTON) {
        // The label is measured in the button's own font, not in the bold font of the texts.
        dc.SelectObject(&m_buttonFont);
        const CSize extent = dc.GetTextExtent(m_strButton + "  ");
        button = CSize(extent.cx + 4 * edgeX, extent.cy + 3 * edgeY);
    }
    if (previous) dc.SelectObject(previous);

    CRect icon(columnLeft, margin, columnLeft + iconSize.cx, margin + iconSize.cy);
    m_rcMessage = CRect(messageLeft, margin, messageLeft + message.Width(), margin + message.Height());

    const int row = m_rcMessage.bottom + edgeY;
    CRect buttonRect(m_rcMessage.right - button.cx, row, m_rcMessage.right, row + button.cy);
    CRect bar(messageLeft, row, m_rcMessage.right, row + button.cy);
    // Beside a button the bar stops a margin short of it, so that the two never touch.
    if ((m_nFlags & PW_BUTTON) && (m_nFlags & PW_PROGRESS)) bar.right = buttonRect.left - margin;
    // With neither button nor bar, the status line moves up into their row.
    const bool secondRow = (m_nFlags & (PW_BUTTON | PW_PROGRESS)) != 0;
    const int statusTop = secondRow ? row + button.cy + edgeY : row;
    m_rcStatus = CRect(messageLeft, statusTop, m_rcMessage.right, statusTop + statusHeight);

    CRect all = m_rcMessage;
    if (m_nFlags & PW_ICON) all.UnionRect(all, icon);
    if (m_nFlags & PW_PROGRESS) all.UnionRect(all, bar);
    if (m_nFlags & PW_BUTTON) all.UnionRect(all, buttonRect);
    if (m_nFlags & PW_STATUS) all.UnionRect(all, m_rcStatus);
    // Beside a taller picture the rest stands in the middle of its height.
    const int shift = std::max(0, (panel.cy - all.Height()) / 2);
    // A panel 200 high beside 80 of other content gives a shift of 60; content taller than the
    // panel gives 0. The union moves along, since the window's height is taken from its bottom
    // edge.
    for (CRect* rect : {&icon, &m_rcMessage, &buttonRect, &bar, &m_rcStatus, &all})
        rect->OffsetRect(0, shift);
    m_rcPanel = CRect(CPoint(margin, margin), panel);
    // Joined after the shift, because the panel itself stays at the top margin.
    if (!m_panel.IsEmpty()) all.UnionRect(all, m_rcPanel);
    m_rcAnimation = m_animation.IsLoaded() ? icon : CRect();

    // The union already includes the left and top margins, so one more margin and the frame make
    // up the full window size.
    SetWindowPos(nullptr, 0, 0, all.right + margin + frame.cx, all.bottom + margin + frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_iconCtrl.m_hWnd) m_iconCtrl.MoveWindow(icon, FALSE);
    if (m_progress.m_hWnd) m_progress.MoveWindow(bar, FALSE);
    if (m_button->m_hWnd) m_button->MoveWindow(buttonRect, FALSE);
}

void CProgressWnd::SetWidth(int width)
{
    // Without a window the width is just stored for Create; with one, the window is laid out anew
    // but not centred again.
    m_nWidth = width;
    if (m_hWnd) {
        Layout();
        Invalidate();
    }
}

void CProgressWnd::AddPicture(const BYTE* dib, size_t size)
{
    // AddItem stands first in the condition so that a picture is kept even before the window
    // exists.
    if (m_panel.AddItem(dib, size) && m_hWnd) {
        Layout();
        Invalidate();
    }
}

BOOL CProgressWnd::Show(CWnd* pOwner, UINT nIconId, LPCTSTR lpszTitle, LPCTSTR lpszMessage, UINT nFlags)
{
    // A window that already exists is shown as it is, and the arguments are not used.
    if (!m_hWnd && !Create(pOwner, nIconId, lpszTitle, lpszMessage, nFlags)) return FALSE;
    if (m_pOwner && ::IsWindow(m_hWndOwner)) {
        // Remembered so that Close does not enable an owner that was disabled before.
        m_bOwnerWasEnabled = m_pOwner->IsWindowEnabled();
        m_pOwner->EnableWindow(FALSE);
    }
    // Disabling the owner disables the windows it owns too: this one stays usable.
    EnableWindow(TRUE);
    // With a button the normal cursor handling stays, as the user needs the mouse to press it.
    if (!(m_nFlags & PW_BUTTON) && !m_pWaitCursor) m_pWaitCursor = std::make_unique<CWaitCursor>();
    m_bShown = TRUE;
    return TRUE;
}

void CProgressWnd::Close()
{
    EndWaitCursor();
    if (m_bShown) {
        // Cleared first, so that a second Close, such as the destructor's, leaves the owner alone.
        m_bShown = FALSE;
        // The owner is enabled before the window goes: Windows cannot activate a disabled owner
        // and would bring another window to the front.
        if (m_bOwnerWasEnabled && m_pOwner && ::IsWindow(m_hWndOwner)) m_pOwner->EnableWindow(TRUE);
    }
    if (m_hWnd) DestroyWindow();
}

// --- Position and texts ---

void CProgressWnd::SetRange(int nPos, int nUpper)
{
    // The control gets its new range before the position, which it would otherwise limit to the
    // old one.
    if (m_progress.m_hWnd) m_progress.SetRange32(0, nUpper);
    m_nUpper = nUpper;
    SetPos(nPos);
}

int CProgressWnd::SetPos(int nPos)
{
    // The inner max keeps the upper limit from falling below 0, since std::clamp is undefined when
    // its limits are reversed.
    m_nPos = std::clamp(nPos, 0, std::max(0, m_nUpper));
    if (m_progress.m_hWnd) m_progress.SetPos(m_nPos);
    // Handlers run inside this call, so m_bCancelled can change during any SetPos.
    PumpMessages();
    return m_nPos;
}

void CProgressWnd::SetRange(LONGLONG position, LONGLONG upperBound)
{
    // The bar counts in ints: large sizes are divided down to its range.
    LONGLONG divisor = 1;
    // For 3,000,000,000 the divisor is 1 + 1 = 2 and the bar's upper end 1,500,000,000. Adding one
    // ensures that the quotient fits an int.
    if (upperBound > INT_MAX) divisor = upperBound / INT_MAX + 1;
    SetRange(int(std::clamp<LONGLONG>(position / divisor, INT_MIN, INT_MAX)), int(upperBound / divisor));
}

void CProgressWnd::RedrawRect(const CRect& rect)
{
    if (!m_hWnd) return;
    // The background is erased because OnPaint draws its texts transparently, and the old text
    // would show through the new.
    InvalidateRect(&rect, TRUE);
    UpdateWindow();
}

void CProgressWnd::SetTextF(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    m_strMessage.FormatV(lpszFormat, args);
    va_end(args);
    // Layout does not run again, so the new text is drawn in the rectangle measured for the
    // earlier one.
    RedrawRect(m_rcMessage);
}

void CProgressWnd::SetStatusF(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    m_strStatus.FormatV(lpszFormat, args);
    va_end(args);
    if (m_nFlags & PW_STATUS) RedrawRect(m_rcStatus);
}

void CProgressWnd::SetStatusF(UINT nFormatId, ...)
{
    // The program's own format, loaded as written and formatted; the terms go into the result, so that
    // a "%" in a user's term never reaches the formatting.
    char format[1024];
    LoadStringRaw(nFormatId, format, int(sizeof format));
    va_list args;
    va_start(args, nFormatId);
    CString formatted;
    formatted.FormatV(format, args);
    va_end(args);
    SubstituteTerms(formatted, m_strStatus);
    if (m_nFlags & PW_STATUS) RedrawRect(m_rcStatus);
}

void CProgressWnd::SetMessage(LPCTSTR text)
{
    m_strMessage = text ? text : "";
    RedrawRect(m_rcMessage);
}

void CProgressWnd::SetTitle(LPCTSTR text)
{
    // The text goes to the status line; the caption and m_strTitle stay unchanged. Without
    // PW_STATUS it is stored but not drawn.
    m_strStatus = text ? text : "";
    if (m_nFlags & PW_STATUS) RedrawRect(m_rcStatus);
}

// --- Events ---

void CProgressWnd::PumpMessages()
{
    if (m_bShown && m_hWnd) {
        // The window was shown without activation, so once Show has run the focus is fetched here,
        // where Esc can reach it. A focus already on the window or one of its controls is left
        // alone.
        CWnd* focus = CWnd::GetFocus();
        if (focus != this && (!focus || !IsChild(focus))) SetFocus();
    }
    if (m_hWnd && m_animation.Step(SteadyMilliseconds())) RedrawRect(m_rcAnimation);
    // Esc and the button arrive as the events they are and press the button through their handlers;
    // a pending quit stops the pumping and stays pending for the application's loop.
    if (!m_bCancelled) AfxPumpPendingMessages();
}

BOOL CProgressWnd::PreTranslateMessage(MSG* pMsg)
{
    // Both messages of an Esc keystroke are swallowed, but just the key-down presses the button,
    // so one keystroke counts once.
    if ((m_nFlags & PW_BUTTON) && m_hWnd &&
        ((pMsg->message == WM_CHAR && pMsg->wParam == 27) ||
         (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE))) {
        if (pMsg->message == WM_KEYDOWN) PressButton();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CProgressWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(DWORD(wParam)) == kButtonId) {
        PressButton();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CProgressWnd::PressButton()
{
    if (!(m_nFlags & PW_BUTTON)) return;
    // Set before the window is hidden and closed, because both run handlers that may read it. An
    // OK button sets it as well.
    m_bCancelled = TRUE;
    if (m_hWnd && IsWindowVisible()) ShowWindow(SW_HIDE);
    // SendMessage returns after the close has been handled, so the window may be gone afterwards;
    // what follows uses the owner alone.
    if (m_bShown && m_hWnd) SendMessage(WM_CLOSE);
    if (m_pOwner && ::IsWindow(m_hWndOwner)) {
        if (QWidget* widget = m_pOwner->GetQWidget()) widget->activateWindow();
    }
}

void CProgressWnd::OnPaint()
{
    CPaintDC dc(this);
    if (!m_panel.IsEmpty()) m_panel.Draw(&dc, m_rcPanel.TopLeft(), ScreenDpi(dc));
    if (m_animation.IsLoaded()) m_animation.Draw(&dc, m_rcAnimation.TopLeft());
    // The same font Layout measured with, so that the lines break in the same places.
    CFont* previous = dc.SelectObject(GetDialogBoldFont());
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    // DrawText gets a copy, as it takes a rectangle it may change and the stored one must last
    // until the next Layout.
    CRect message = m_rcMessage;
    dc.DrawText(m_strMessage, &message, DT_WORDBREAK | DT_NOPREFIX);
    if (m_nFlags & PW_STATUS) {
        CRect status = m_rcStatus;
        dc.DrawText(m_strStatus, &status, DT_WORDBREAK | DT_NOPREFIX);
    }
    if (previous) dc.SelectObject(previous);
}
