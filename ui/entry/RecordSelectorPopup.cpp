/*
 * Runs the drop-down list from its creation to its self-deletion and reports the end to the owner
 * field. The constructor creates and registers the window, and only then fills, lays out and
 * focuses the list. Mouse, keys and row activation lead to Accept or Cancel, which notify the
 * owner before handing over to CDropDownBehaviour. PostNcDestroy deletes the object, so it has to
 * be allocated with new.
 */
#include "ui/entry/RecordSelectorPopup.h"

#include "platform/gui/Keys.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "store/indexes/RecordIndex.h"
#include "ui/controls/gui/PlacePopupRect.h"
#include "ui/lists/gui/ListFonts.h"

#include <algorithm>

namespace {

// The thin frame of WS_BORDER on each side.
constexpr int kSelectorPopupBorder = 1;

} // namespace

CRecordListPopup::CRecordListPopup(CWnd* pOwner, CPoint anchor, CPoint anchorAbove, int cx, int cyMax,
                                   CRecordIndex* pIndex, int nStartRecord, const CRecordSet* pExcluded,
                                   char initial)
    : CDropDownBehaviour(GetSysColor(COLOR_WINDOW)), m_hWndOwner(pOwner ? pOwner->m_hWnd : nullptr)
{
    // At least 1, because the next line divides by it.
    const int rowHeight = std::max(1, int(GetListFontMetrics().tmHeight));
    const int rows = std::min(cyMax / rowHeight, pIndex ? pIndex->GetCount() : 0);
    // With rows 16 high, cyMax 200 and 5 records, min(12, 5) gives 5 rows and a height of 5 * 16 +
    // 2 = 82. An empty or absent index still gets one blank row, 18 high.
    const int cy = rowHeight * std::max(rows, 1) + 2 * kSelectorPopupBorder;
    const CRect rect = PlacePopupRect(anchor.x, anchor.y, anchorAbove.x, anchorAbove.y, cx, cy);
    if (!CreateEx(0, m_strClassName, "", WS_POPUP | WS_VISIBLE | WS_BORDER, rect, pOwner, 0)) return;
    m_hWndPopup = m_hWnd;
    m_registration.m_pWnd = this;
    m_registration.Register();
    SetIndex(pIndex, nStartRecord, pExcluded);
    Relayout();
    // Typing ahead searches the listed records, so it has to follow SetIndex.
    if (initial) TypeAhead(initial);
    SetFocus();
}

void CRecordListPopup::Accept()
{
    const int r = GetCurRecord();
    // Without a current record the choice ends as a cancel, so the owner is never sent kNoRecord
    // as a pick.
    if (r == kNoRecord) {
        Cancel();
        return;
    }
    NotifyOwnerAccepted(m_hWndOwner, 0, LPARAM(r));
    CDropDownBehaviour::Accept();
}

void CRecordListPopup::Cancel()
{
    NotifyOwnerCancelled(m_hWndOwner);
    CDropDownBehaviour::Cancel();
}

void CRecordListPopup::OnActivateRow(int, int)
{
    Accept();
}

int CRecordListPopup::ExcludedRecordAt(int y) const
{
    const int row = RowAtHeight(y);
    CRecordIndex* index = GetIndex();
    // The row is checked against the index as well as the list before GetAt uses it.
    if (!index || !IsValidRow(row) || row >= index->GetCount()) return kNoRecord;
    const int r = index->GetAt(row);
    return IsExcludedRecord(r) ? r : kNoRecord;
}

void CRecordListPopup::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRecordListWnd::OnLButtonDown(nFlags, point);
    CRect row;
    // The base class has handled the press by now, so the current row is compared with the point.
    // A press outside that row may be on an excluded record, which is looked up next; at most one
    // of the two members is therefore set.
    m_nDownRow = GetRowRect(row, GetCurSel()) && row.PtInRect(point) ? GetCurSel() : -1;
    m_nDownExcluded = m_nDownRow < 0 ? ExcludedRecordAt(point.y) : kNoRecord;
}

void CRecordListPopup::OnLButtonUp(UINT nFlags, CPoint point)
{
    CRecordListWnd::OnLButtonUp(nFlags, point);
    CRect row;
    // Press and release must fall on the same row, so pressing on a row and letting go elsewhere
    // accepts nothing here.
    if (m_nDownRow >= 0 && GetRowRect(row, m_nDownRow) && row.PtInRect(point)) {
        Accept();
    } else if (m_nDownExcluded != kNoRecord && ExcludedRecordAt(point.y) == m_nDownExcluded) {
        // The list closes first: the field's answer may be a message box.
        NotifyOwnerAccepted(m_hWndOwner, kRefusedPick, LPARAM(m_nDownExcluded));
        CDropDownBehaviour::Cancel();
    }
}

void CRecordListPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE || nChar == VK_CANCEL) {
        Cancel();
        return;
    }
    // Enter reaches OnActivateRow through the list.
    CRecordListWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CRecordListPopup::OnKillFocus(CWnd* pNewWnd)
{
    CRecordListWnd::OnKillFocus(pNewWnd);
    OnFocusLost(pNewWnd ? pNewWnd->m_hWnd : nullptr);
}

void CRecordListPopup::OnNcDestroy()
{
    m_registration.Unregister();
    // Gone without a choice (a dialog going modal closed it): the field still hears the end of its list.
    NotifyOwnerCancelled(m_hWndOwner);
    DestroyOwnWindows();
    // This leads to PostNcDestroy, which deletes the object, so it stays last and no member may be
    // touched after it.
    CRecordListWnd::OnNcDestroy();
}

void CRecordListPopup::PostNcDestroy()
{
    delete this;
}
