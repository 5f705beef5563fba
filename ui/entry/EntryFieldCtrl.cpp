/*
 * Keeps the windows of one entry field and creates its label, moves, widens, enables and destroys
 * them as a group. Windows start at the field's own origin (0, 0) and Adopt records them in
 * m_windows, the list the other methods work through. SetColumns compares window positions with
 * m_nLabelWidth, so it has to run before MoveBy takes the field away from that origin.
 */
#include "ui/entry/EntryFieldCtrl.h"

#include "resources/entry_layout.h"
#include "ui/desktop/WindowDrawing.h"
#include "platform/gui/Wnd.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/DialogMetricsProbe.h"
#include "ui/entry/EntryLayout.h"

namespace {

// Room between a label and the control right of it.
constexpr int kLabelGap = 4;

} // namespace

CEntryFieldCtrl::CEntryFieldCtrl(int nKind, DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp,
                                 LPCTSTR lpszGroup)
    : m_nKind(nKind), m_nFlags(nFlags), m_strLabel(lpszLabel ? lpszLabel : ""),
      m_strHelp(lpszHelp ? lpszHelp : ""), m_strGroup(lpszGroup ? lpszGroup : "")
{
}

void CEntryFieldCtrl::AfterLayout(CHintCtrl*, CEntryLayout&) {}

void CEntryFieldCtrl::DestroyControls(CHintCtrl* pHints)
{
    // A hint is looked up by its window's handle, so it goes while the window still exists.
    if (pHints)
        for (HWND hWnd : m_windows.m_windows)
            if (::IsWindow(hWnd) && !pHints->GetHintForWindow(hWnd).IsEmpty())
                pHints->RemoveHint(CWnd::FromHandle(hWnd));
    m_windows.DestroyAll();
    // CreateLabel sets this width only for a label on the left, so without the reset an old width
    // would survive into the next creation.
    m_nLabelWidth = 0;
}

void CEntryFieldCtrl::Enable(BOOL bEnable)
{
    m_windows.EnableAll(bEnable);
    m_bEnabled = bEnable;
}

CRect CEntryFieldCtrl::GetExtent() const
{
    return m_windows.GetBoundingRect();
}

void CEntryFieldCtrl::MoveBy(int dx, int dy)
{
    m_windows.OffsetAll(dx, dy);
}

// With a label width of 54 and controls 100 wide, SetColumns(80, 150) gives a shift of 26 and a
// growth of 50: the stretchable window moves by 26 and widens by 50, the windows after it move by
// 76.
void CEntryFieldCtrl::SetColumns(int labelColumn, int controlColumn)
{
    std::vector<CWnd*> controls;
    CRect united(0, 0, 0, 0);
    int stretchable = -1;
    for (HWND hWnd : m_windows.m_windows) {
        if (!::IsWindow(hWnd)) continue;
        CWnd* wnd = CWnd::FromHandle(hWnd);
        const CRect rect = GetChildRectInParent(wnd);
        // A label on the left starts at 0 and drops out here; a label above leaves m_nLabelWidth
        // at 0 and counts with the controls.
        if (rect.left < m_nLabelWidth) continue;
        united.UnionRect(united, rect);
        controls.push_back(wnd);
        if (IsStretchable(hWnd)) stretchable = int(controls.size()) - 1;
    }
    if (stretchable < 0) return;
    const int shift = labelColumn - m_nLabelWidth;
    const int growth = controlColumn - united.Width();
    for (int i = 0; i < int(controls.size()); ++i) {
        CRect rect = GetChildRectInParent(controls[size_t(i)]);
        rect.OffsetRect(shift + (i > stretchable ? growth : 0), 0);
        if (i == stretchable) rect.right += growth;
        controls[size_t(i)]->MoveWindow(&rect);
    }
    m_nLabelWidth = labelColumn;
}

void CEntryFieldCtrl::OnChange(UINT, WPARAM, LPARAM) {}

BOOL CEntryFieldCtrl::IsStretchable(HWND) const
{
    return TRUE;
}

void CEntryFieldCtrl::Paint(CDC*) {}

void CEntryFieldCtrl::RefreshState() {}

CWnd* CEntryFieldCtrl::GetLastWindow() const
{
    return m_windows.m_windows.empty() ? nullptr : CWnd::FromHandle(m_windows.m_windows.back());
}

CWnd* CEntryFieldCtrl::Window(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_windows.GetCount()) return nullptr;
    return CWnd::FromHandle(m_windows.m_windows[size_t(nIndex)]);
}

void CEntryFieldCtrl::Adopt(CWnd* pWnd, CWnd*& pInsertAfter)
{
    m_windows.Add(pWnd->m_hWnd);
    pInsertAfter = pWnd;
}

BOOL CEntryFieldCtrl::CreateLabel(CEntryLayout& layout, CWnd*& pInsertAfter, CPoint& inputOrigin)
{
    inputOrigin = CPoint(0, 0);
    if (m_strLabel.IsEmpty()) return TRUE;
    const int top = HasFlag(kEntryLowered) ? GetLabelOffset() : 0;
    CWnd* label = layout.CreateFromPrototype(IDC_ENTRY_LABEL, pInsertAfter, CPoint(0, top));
    if (!label) return FALSE;
    label->SetWindowText(m_strLabel);
    CSize size = layout.MeasureText(m_strLabel);
    if (size.cx <= 0) size = layout.GetPrototypeSize(IDC_ENTRY_LABEL);
    label->MoveWindow(0, top, size.cx, size.cy);
    Adopt(label, pInsertAfter);
    // A text 50 wide on the left puts the input at (54, 0); a label above, 16 high at top 0, puts
    // it at (0, 17).
    if (HasFlag(kEntryLabelAbove)) {
        inputOrigin = CPoint(0, top + size.cy + 1);
    } else {
        m_nLabelWidth = size.cx + kLabelGap;
        inputOrigin = CPoint(m_nLabelWidth, 0);
    }
    return TRUE;
}
