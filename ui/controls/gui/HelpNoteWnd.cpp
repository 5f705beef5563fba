#include "ui/controls/gui/HelpNoteWnd.h"

#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/SystemParameters.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/DialogFonts.h"

namespace {

constexpr UINT kNoteFormat = DT_WORDBREAK | DT_NOPREFIX;
// Room round the caption of a push button, beyond the caption's extent.
const CSize kButtonMargin(24, 8);
constexpr UINT kOkId = IDOK;

// The rectangle moved left or up by what overflows the area on the right or bottom, then right or
// down by what overflows on the left or top.
CRect KeptInside(CRect rect, const CRect& area)
{
    if (rect.right > area.right) rect.OffsetRect(area.right - rect.right, 0);
    if (rect.bottom > area.bottom) rect.OffsetRect(0, area.bottom - rect.bottom);
    if (rect.left < area.left) rect.OffsetRect(area.left - rect.left, 0);
    if (rect.top < area.top) rect.OffsetRect(0, area.top - rect.top);
    return rect;
}

} // namespace

CHelpNoteWnd::CHelpNoteWnd(int x, int y, CHintCtrl* pHints, const CString& text)
    : m_pHints(pHints), m_strText(text), m_cxEdge(GetSystemMetrics(SM_CXEDGE)),
      m_cyEdge(GetSystemMetrics(SM_CYEDGE))
{
    CClientDC dc(nullptr);
    CFont* oldFont = dc.SelectObject(GetDialogFont());
    m_rcText.SetRect(0, 0, HelpNoteWrapWidth(GetSystemMetrics(SM_CXSCREEN)), 0);
    dc.DrawText(m_strText, &m_rcText, kNoteFormat | DT_CALCRECT);
    const CSize ok = dc.GetTextExtent("OK", 2) + kButtonMargin;
    if (oldFont) dc.SelectObject(oldFont);

    // The text and the button keep two edges' room from the border all round, so that the button's
    // own raised edge stands clear of the note's border.
    const CSize margin(2 * m_cxEdge, 2 * m_cyEdge);
    m_rcText.OffsetRect(margin.cx, margin.cy);
    m_rcButton.SetRect(m_rcText.left, m_rcText.bottom + margin.cy, m_rcText.left + ok.cx,
                       m_rcText.bottom + margin.cy + ok.cy);
    if (m_rcButton.right < m_rcText.right) m_rcButton.OffsetRect(m_rcText.right - m_rcButton.right, 0);

    // The border of WS_BORDER lies outside the client area.
    const CSize client(m_rcButton.right + margin.cx, m_rcButton.bottom + margin.cy);
    CRect window(0, 0, client.cx + 2 * GetSystemMetrics(SM_CXBORDER),
                 client.cy + 2 * GetSystemMetrics(SM_CYBORDER));
    const CPoint buttonCentre = m_rcButton.CenterPoint();
    window.OffsetRect(x - buttonCentre.x - GetSystemMetrics(SM_CXBORDER),
                      y - buttonCentre.y - GetSystemMetrics(SM_CYBORDER));
    window = KeptInside(window, GetWorkArea());

    CWnd* owner = m_pHints && m_pHints->m_hWnd ? m_pHints : nullptr;
    if (!CreateEx(WS_EX_TOOLWINDOW, m_strClassName, nullptr, WS_POPUP | WS_VISIBLE | WS_BORDER, window, owner,
                  0))
        return;
    m_hWndPopup = m_hWnd;
    if (m_button.Create("OK", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, m_rcButton, this, kOkId)) {
        m_button.SetFont(GetDialogFont(), FALSE);
        AddOwnWindow(m_button.m_hWnd);
    }
    UpdateWindow();
    SetFocus();
}

void CHelpNoteWnd::Accept()
{
    NotifyOwnerAccepted(m_pHints ? m_pHints->m_hWnd : nullptr, 0, 0);
    CDropDownPopup::Accept();
}

void CHelpNoteWnd::Cancel()
{
    // Either way the owner hears a result: a note has nothing to cancel.
    NotifyOwnerAccepted(m_pHints ? m_pHints->m_hWnd : nullptr, 0, 0);
    CDropDownPopup::Cancel();
}

void CHelpNoteWnd::OnPaint()
{
    CPaintDC dc(this);
    CFont* oldFont = dc.SelectObject(GetDialogFont());
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    CRect text(m_rcText);
    dc.DrawText(m_strText, &text, kNoteFormat);
    if (oldFont) dc.SelectObject(oldFont);
}

BOOL CHelpNoteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kOkId && HIWORD(wParam) == BN_CLICKED) {
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    return CDropDownPopup::OnCommand(wParam, lParam);
}
