/*
 * Remembers the width of a splitter's first column in the application profile and forwards
 * unhandled child messages to the parent. SetProfileKey names the entry and loads the width, and
 * OnDrawSplitter saves it once the column has changed. ExchangeWidth serves both directions.
 */
#include "ui/exchange/DialogSplitterWnd.h"

#include "platform/base/AppProfile.h"

IMPLEMENT_DYNAMIC(CDialogSplitterWnd, CSplitterWnd)

int CDialogSplitterWnd::SetProfileKey(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefaultWidth)
{
    m_strSection = lpszSection;
    m_strKey = lpszKey;
    m_nDefaultWidth = nDefaultWidth > 0 ? nDefaultWidth : 20;
    ExchangeWidth(m_nWidth, TRUE);
    // Before the window exists only m_nWidth is set, and the caller has the returned width to work
    // with.
    if (m_hWnd) {
        SetColumnInfo(0, m_nWidth, nDefaultWidth);
        RecalcLayout();
    }
    return m_nWidth;
}

void CDialogSplitterWnd::ExchangeWidth(int& nWidth, BOOL bLoad)
{
    if (bLoad) {
        const int stored = AfxGetAppProfile().GetProfileInt(m_strSection, m_strKey, 0);
        // 0 stands for a missing entry, so a stored width of 0 or less also yields the default.
        nWidth = stored > 0 ? stored : m_nDefaultWidth;
    } else {
        AfxGetAppProfile().WriteProfileInt(m_strSection, m_strKey, nWidth);
    }
}

void CDialogSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
    if (m_strSection.IsEmpty() || m_strKey.IsEmpty()) return;
    int width = 0;
    int minimum = 0;
    GetColumnInfo(0, width, minimum);
    // Drawing happens often, so the profile is written only when the width differs from the last
    // one known.
    if (width == m_nWidth) return;
    m_nWidth = width;
    ExchangeWidth(m_nWidth, FALSE);
}

CWnd* CDialogSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    // The pane holding the focus counts as the active one, and there is none while the focus is
    // elsewhere.
    CWnd* focus = GetFocus();
    return IsChildPane(focus, pRow, pCol) ? focus : nullptr;
}

void CDialogSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    if (CWnd* pane = pWnd ? pWnd : GetPane(row, col)) pane->SetFocus();
}

BOOL CDialogSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CSplitterWnd::OnCommand(wParam, lParam)) return TRUE;
    CWnd* parent = GetParent();
    return parent && parent->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

BOOL CDialogSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CSplitterWnd::OnNotify(wParam, lParam, pResult)) return TRUE;
    CWnd* parent = GetParent();
    if (!parent) return FALSE;
    *pResult = parent->SendMessage(WM_NOTIFY, wParam, lParam);
    // Reported as handled whatever the parent answered; its answer travels in *pResult.
    return TRUE;
}
