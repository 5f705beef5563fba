/*
 * Runs a list box whose rows live either in the framework's list or, with m_bOwnStore on, in
 * m_items. The row methods test that switch first; with the store on they look up the row's
 * CStoreItem and answer from it, and a row without one yields an error value or an empty text. The
 * switch therefore has to be set before the first row is added. Notifications come back through
 * OnChildNotify to the linked buttons and the action, while DrawItem paints the rows from the same
 * items.
 */
#include "ui/controls/gui/MyListBox.h"

#include "ui/controls/gui/StandardItemHeight.h"
#include "ui/controls/gui/StoreRowDrawing.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "text/AnsiChars.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMyListBox, CListBox)

CMyListBox::CMyListBox() : m_enabler(this, nullptr) {}

CMyListBox::~CMyListBox() = default;

int CMyListBox::AddString(LPCTSTR lpszItem, int nImage)
{
    if (!m_bOwnStore) return CListBox::AddString(lpszItem);
    // The store is told whether the list sorts, since it has to choose the row's place itself.
    return m_items.AddRow<CListBox>(*this, lpszItem, nImage, (GetStyle() & LBS_SORT) != 0);
}

int CMyListBox::InsertString(int nIndex, LPCTSTR lpszItem, int nImage)
{
    if (!m_bOwnStore) return CListBox::InsertString(nIndex, lpszItem);
    return m_items.InsertRow<CListBox>(*this, nIndex, lpszItem, nImage);
}

void CMyListBox::ResetContent()
{
    // The rows go first, so none is left on show whose item is already gone.
    CListBox::ResetContent();
    if (m_bOwnStore) m_items.RemoveAll();
}

DWORD_PTR CMyListBox::GetItemData(int nIndex) const
{
    if (!m_bOwnStore) return CListBox::GetItemData(nIndex);
    const CStoreItem* item = m_items.GetRowItem<CListBox>(*this, nIndex);
    // A stored value with all bits set looks the same as a missing item.
    return item ? item->m_dwData : DWORD_PTR(LB_ERR);
}

int CMyListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (!m_bOwnStore) return CListBox::SetItemData(nIndex, dwItemData);
    CStoreItem* item = m_items.GetRowItem<CListBox>(*this, nIndex);
    if (!item) return LB_ERR;
    item->m_dwData = dwItemData;
    return nIndex;
}

int CMyListBox::GetItemImage(int nIndex) const
{
    const CStoreItem* item = m_bOwnStore ? m_items.GetRowItem<CListBox>(*this, nIndex) : nullptr;
    return item ? item->m_nImage : -1;
}

int CMyListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    if (!m_bOwnStore) return CListBox::GetText(nIndex, lpszBuffer);
    const CStoreItem* item = m_items.GetRowItem<CListBox>(*this, nIndex);
    if (!item) return LB_ERR;
    // The terminating zero is copied as well: a text of 5 characters writes 6 and returns 5.
    std::copy_n(item->m_strText.GetString(), item->m_strText.GetLength() + 1, lpszBuffer);
    return item->m_strText.GetLength();
}

void CMyListBox::GetItemText(int nIndex, CString& rString) const
{
    if (!m_bOwnStore) {
        CListBox::GetText(nIndex, rString);
        return;
    }
    const CStoreItem* item = m_items.GetRowItem<CListBox>(*this, nIndex);
    rString = item ? item->m_strText : CString();
}

int CMyListBox::GetTextLen(int nIndex) const
{
    if (!m_bOwnStore) return CListBox::GetTextLen(nIndex);
    const CStoreItem* item = m_items.GetRowItem<CListBox>(*this, nIndex);
    return item ? item->m_strText.GetLength() : LB_ERR;
}

int CMyListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    if (!m_bOwnStore) return CListBox::FindStringExact(nIndexStart, lpszFind);
    // TRUE asks for the whole text to match; FindString passes FALSE for a match at the beginning.
    return m_items.FindRow<CListBox>(*this, nIndexStart, lpszFind, TRUE);
}

int CMyListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    if (!m_bOwnStore) return CListBox::FindString(nStartAfter, lpszItem);
    return m_items.FindRow<CListBox>(*this, nStartAfter, lpszItem, FALSE);
}

int CMyListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    if (!m_bOwnStore) return CListBox::SelectString(nStartAfter, lpszItem);
    const int row = FindString(nStartAfter, lpszItem);
    // When nothing is found the selection stays as it was.
    return row < 0 ? LB_ERR : SelectFound(row);
}

CString CMyListBox::GetSelText() const
{
    CString text;
    if (const int row = GetCurSel(); row >= 0) GetItemText(row, text);
    return text;
}

BOOL CMyListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Limited to owner-drawn lists that are disabled; others get their colours from the framework.
    if (message == WM_CTLCOLORLISTBOX && (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) &&
        !IsWindowEnabled()) {
        // The rows are grey on the button face while disabled; so is the rest of the list.
        if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
            dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
            dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
        }
        // The colours above serve the rows' text; this brush fills the area that no row covers.
        if (pResult) *pResult = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
        case LBN_DBLCLK:
            // Without an action the double click goes on to the base class and can reach the
            // parent.
            if (m_enabler.m_pAction) {
                m_enabler.RunAction(m_enabler.m_pAction);
                return TRUE;
            }
            break;
        case LBN_SELCHANGE:
            // The buttons are brought up to date first, and the message then still takes its
            // normal way.
            m_enabler.Update();
            break;
        default:
            break;
        }
    }
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}

void CMyListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An empty list that gets the focus is drawn with the item ID UINT(-1), which becomes row -1
    // here and is painted without an item.
    const int row = int(lpDrawItemStruct->itemID);
    const EStoreRowLook look = IsWindowEnabled() ? EStoreRowLook::Normal : EStoreRowLook::DisabledList;
    if (m_bOwnStore) {
        DrawStoreRow(*lpDrawItemStruct, m_items.GetRowItem<CListBox>(*this, row), look);
        return;
    }
    // The list keeps its texts itself: each draws as a row without a picture.
    if (row < 0 || row >= GetCount()) {
        DrawStoreRow(*lpDrawItemStruct, nullptr, look);
        return;
    }
    CString text;
    CListBox::GetText(row, text);
    // A temporary item lets both kinds of list share one drawing routine; -1 stands for no
    // picture.
    const CStoreItem plain(text, -1);
    DrawStoreRow(*lpDrawItemStruct, &plain, look);
}

void CMyListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = UINT(GetStandardItemHeight());
}

int CMyListBox::CharToItem(UINT nKey, UINT nIndex)
{
    if (!m_bOwnStore) return CListBox::CharToItem(nKey, nIndex);
    const BYTE wanted = AnsiToUpper(int(nKey));
    // With "Apple", "bear" and "Bird" and the caret on row 0, "b" gives row 1, then row 2, then
    // -2. Without a caret, UINT(-1) becomes -1 and the search starts at row 0.
    for (int row = int(nIndex) + 1; row < GetCount(); ++row) {
        const CStoreItem* item = m_items.GetRowItem<CListBox>(*this, row);
        if (item && !item->m_strText.IsEmpty() && AnsiToUpper(item->m_strText[0]) == wanted) return row;
    }
    // -2 tells the list that the key is dealt with, so it does no search of its own and the
    // selection stays.
    return -2;
}

void CMyListBox::PostNcDestroy()
{
    CListBox::PostNcDestroy();
    // Comes last because the object is gone afterwards; the flag is for lists made with new.
    if (m_bAutoDelete) delete this;
}
