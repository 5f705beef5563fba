#include "ui/values/gui/InPlaceEdit.h"

#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/WindowStyles.h"

#include <algorithm>

namespace {

constexpr UINT kBackspace = 8;
constexpr UINT kTab = 9;
constexpr UINT kReturn = 13;
constexpr UINT kCtrlC = 3;
constexpr UINT kSpace = 32;
constexpr UINT kLastNavigationKey = 40; // Down

bool IsEndingArrow(UINT nKey)
{
    return nKey == VK_PRIOR || nKey == VK_NEXT || (nKey >= VK_LEFT && nKey <= VK_DOWN);
}

} // namespace

CInPlaceEdit::CInPlaceEdit(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, LPCTSTR lpszText,
                           UINT nFirstKey)
    : m_strInitial(lpszText ? lpszText : ""), m_bArrowsEnd(nFirstKey != kStartAtEnd), m_rcCell(rect)
{
    m_bAutoDelete = TRUE;
    // ES_WANTRETURN: in a dialog, Enter ends the edit instead of pressing the default button.
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_WANTRETURN, rect, pParent,
                nID))
        return;
    if (pParent) SetFont(pParent->GetFont());
    SetWindowText(m_strInitial);
    SetFocus();
    if (nFirstKey == kStartAtEnd || nFirstKey == kReturn || nFirstKey == kBackspace) {
        const int end = m_strInitial.GetLength();
        SetSel(end, end);
        if (nFirstKey == kBackspace) TypeKey(kBackspace);
    } else {
        SetSel(0, -1);
        const bool selectOnly = nFirstKey == kStartSelected || nFirstKey == kTab ||
                                (nFirstKey >= kSpace && nFirstKey <= kLastNavigationKey);
        if (!selectOnly) TypeKey(nFirstKey);
    }
}

LRESULT CInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Differs from Windows: the layer's dialog keys pass Tab and the arrows only to a control that asks
    // for them by name, and Enter to an edit only with ES_WANTRETURN; the editor takes them all, so
    // that in a dialog they end the edit rather than move the focus or press a button.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS;
    return CMyEdit::WindowProc(message, wParam, lParam);
}

void CInPlaceEdit::TypeKey(UINT nKey)
{
    // Differs from Windows: a sent WM_CHAR does not type into the layer's edit, so the key's effect is
    // made here: a backspace takes the character before the caret, any other key replaces the selection.
    if (nKey == kBackspace) {
        int start = 0, end = 0;
        GetSel(start, end);
        if (start == end && start > 0) SetSel(start - 1, end);
        ReplaceSel("");
    } else {
        const char typed[2] = {char(nKey), 0};
        ReplaceSel(typed);
    }
    WidenToText();
}

void CInPlaceEdit::EndWith(UINT nKey)
{
    m_nEndKey = nKey;
    if (CWnd* parent = GetParent()) parent->SetFocus();
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsEndingArrow(nChar) && (m_bArrowsEnd || GetKeyState(VK_CONTROL) < 0)) {
        EndWith(nChar);
        return;
    }
    CMyEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kCancelKey || nChar == kCtrlC) {
        SetWindowText(m_strInitial);
        EndWith(kCancelKey);
        return;
    }
    if (nChar == kTab || nChar == kReturn) {
        EndWith(nChar);
        return;
    }
    CMyEdit::OnChar(nChar, nRepCnt, nFlags);
    WidenToText();
}

void CInPlaceEdit::WidenToText()
{
    CWnd* parent = GetParent();
    if (!parent) return;
    CString text;
    GetWindowText(text);
    text += "  ";
    CClientDC dc(this);
    CFont* previous = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    const int width = int(dc.GetTextExtent(text).cx);
    if (previous) dc.SelectObject(previous);
    if (m_rcCell.Width() >= width) return;
    CRect client;
    parent->GetClientRect(&client);
    m_rcCell.right = std::min(m_rcCell.left + width, int(client.right));
    MoveWindow(m_rcCell);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CMyEdit::OnKillFocus(pNewWnd);
    OnEndEdit();
}

void CInPlaceEdit::OnClose()
{
    // The owner closes the editor with a posted WM_CLOSE once it has the result.
    DestroyWindow();
}
