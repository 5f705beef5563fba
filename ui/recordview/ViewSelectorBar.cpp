/*
 * Keeps a drop-down list and the current page of a tab container in step. A choice in the list
 * goes through OnSelectorChange to SelectPage, and a page change comes back through OnPageChanged
 * to ShowCurrentEntry. List rows are tied to pages by the page index in their item data, and
 * m_bSelecting stops the bar's own selections from being taken for choices. CreateControls has to
 * run before pages are added, as a page added without the list gets no entry.
 */
#include "ui/recordview/ViewSelectorBar.h"

#include "platform/gui/PaintDC.h"
#include "resources/record_list.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CViewSelectorBar, CTabContainer)

BEGIN_MESSAGE_MAP(CViewSelectorBar, CTabContainer)
ON_CBN_SELCHANGE(CViewSelectorBar::kSelectorId, &CViewSelectorBar::OnSelectorChange)
END_MESSAGE_MAP()

namespace {

// The bits of a page's value that name its image in the list's bitmap.
int ImageOfValue(int value)
{
    // For example 0x0350 gives image 3; the low byte is dropped.
    return (value >> 8) & 0xFF;
}

} // namespace

CTabPage* CViewSelectorBar::AddPage(int nImageValue, LPCTSTR lpszCaption, int nData, CRuntimeClass* pClass,
                                    CCreateContext* pContext)
{
    CTabPage* page = CTabContainer::AddPage(nData, lpszCaption, pClass, pContext);
    if (!page || !m_wndSelector.m_hWnd) return page;
    const int row = m_wndSelector.AddString(lpszCaption, ImageOfValue(nImageValue));
    // The page just added is taken to be the last one, so its index is the count less one.
    m_wndSelector.SetItemData(row, DWORD_PTR(GetPageCount() - 1));
    if (m_wndSelector.GetCount() == 1) {
        // The flag is up only around the call, so a notification sent by it does not reach
        // SelectPage.
        m_bSelecting = TRUE;
        m_wndSelector.SetCurSel(row);
        m_bSelecting = FALSE;
    }
    return page;
}

CRect CViewSelectorBar::GetSelectorRect() const
{
    CRect rect;
    if (!m_wndSelector.m_hWnd) return rect;
    m_wndSelector.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

CRect CViewSelectorBar::GetPageArea()
{
    CRect area;
    GetClientRect(&area);
    // In a bar lower than its header the top stops at the bottom edge: a header of 24 in a height
    // of 10 gives an empty area, not a negative one.
    area.top = std::min<LONG>(area.bottom, m_nHeaderHeight);
    return area;
}

BOOL CViewSelectorBar::CreateControls()
{
    m_wndSelector.m_bOwnStore = TRUE;
    // The height given at creation is the open list's; rows are at least as high as their images.
    const CRect made(0, 0, 100, kDroppedRows * kImageHeight);
    if (!m_wndSelector.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, made, this, kSelectorId))
        return FALSE;
    // Index -1 asks for the height of the closed field, not of a list row. The label is made that
    // high, so the list has to be created first.
    m_nItemHeight = m_wndSelector.GetItemHeight(-1);
    if (!m_wndLabel.Create(m_strLabel, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, m_nItemHeight), this, kLabelId))
        return FALSE;
    m_wndLabel.SetFont(m_wndSelector.GetFont());
    CRect label, selector;
    m_wndLabel.GetWindowRect(&label);
    ScreenToClient(&label);
    m_wndSelector.GetWindowRect(&selector);
    ScreenToClient(&selector);
    // The header reaches down to the lower of the two controls: bottoms of 20 and 23 give 23.
    // GetPageArea and LayoutPages both depend on it.
    m_nHeaderHeight = std::max(label.bottom, selector.bottom);
    return TRUE;
}

CSize CViewSelectorBar::MeasureLabel()
{
    CClientDC dc(&m_wndLabel);
    // The text must be measured in the label's own font, since a new device context starts with
    // another one.
    if (CFont* font = m_wndLabel.GetFont()) dc.SelectObject(font);
    const CSize own = dc.GetTextExtent(m_strLabel);
    const CSize view = dc.GetTextExtent(LoadedString(IDS_RV_VIEW_LABEL));
    return CSize(std::max(own.cx, view.cx), std::max(own.cy, view.cy));
}

int CViewSelectorBar::GetLabelWidth()
{
    return MeasureLabel().cx;
}

void CViewSelectorBar::LayoutPages()
{
    if (m_wndLabel.m_hWnd && m_wndSelector.m_hWnd) {
        const CSize label = MeasureLabel();
        const int labelWidth = label.cx;
        const int labelHeight = label.cy;
        // The base class's area is asked for by name, because the override already leaves out the
        // header strip.
        const CRect area = CTabContainer::GetPageArea();
        // Centred in the header: a label 14 high in a header of 24 starts at 5.
        m_wndLabel.MoveWindow(area.left, (m_nHeaderHeight - labelHeight) / 2, labelWidth, labelHeight);
        CRect selector = GetSelectorRect();
        const int left = area.left + labelWidth + kSelectorGap;
        const int top = (m_nHeaderHeight - selector.Height()) / 2;
        // Differs from Windows: a combo box moved here keeps the height of its field (the layer's
        // open list takes its rows from the height given at creation), so the field height is passed.
        m_wndSelector.MoveWindow(left, top, std::max(0, int(area.right) - left), selector.Height());
        m_wndLabel.Invalidate();
        m_wndSelector.Invalidate();
    }
    CTabContainer::LayoutPages();
}

void CViewSelectorBar::OnPageChanged(int nOld, int nNew)
{
    CTabContainer::OnPageChanged(nOld, nNew);
    ShowCurrentEntry();
}

void CViewSelectorBar::ShowCurrentEntry()
{
    if (!m_wndSelector.m_hWnd) return;
    // The earlier value is put back at the end, so a call made while the flag is already set does
    // not clear it too soon.
    const BOOL wasSelecting = m_bSelecting;
    m_bSelecting = TRUE;
    for (int row = 0; row < m_wndSelector.GetCount(); ++row) {
        // Rows are matched by item data, not by row number. If no entry belongs to the current
        // page, the selection stays as it is.
        if (int(m_wndSelector.GetItemData(row)) == m_nCurrent) {
            m_wndSelector.SetCurSel(row);
            break;
        }
    }
    m_bSelecting = wasSelecting;
}

void CViewSelectorBar::OnSelectorChange()
{
    if (m_bSelecting) return;
    const int row = m_wndSelector.GetCurSel();
    if (row < 0) return;
    // A refused change leaves the list on the page still current.
    if (!SelectPage(int(m_wndSelector.GetItemData(row)))) ShowCurrentEntry();
}
