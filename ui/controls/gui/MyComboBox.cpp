/*
 * Gives a combo box two ways of keeping its rows, chosen by m_bOwnStore: in the standard control,
 * or in m_items, with a text, an image and a data value for each row. The row methods test the
 * flag and go to one or the other, so it must be set before Create and stay unchanged while there
 * are rows. Notifications reflected from the parent drive the enabler and the preferred row.
 */
#include "ui/controls/gui/MyComboBox.h"

#include "platform/gui/MessageMap.h"
#include "text/Trim.h"
#include "ui/controls/gui/StandardItemHeight.h"
#include "ui/controls/gui/StoreRowDrawing.h"
#include "ui/dialogs/DialogFonts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMyComboBox, CComboBox)

namespace {

// Posted to itself when the list opens, so that the preferred row is selected once the list shows.
constexpr UINT WM_SELECTPREFERRED = WM_USER + 25;

} // namespace

BEGIN_MESSAGE_MAP(CMyComboBox, CComboBox)
ON_MESSAGE(WM_SELECTPREFERRED, &CMyComboBox::OnSelectPreferred)
END_MESSAGE_MAP()

CMyComboBox::CMyComboBox() : m_enabler(nullptr, this) {}

CMyComboBox::~CMyComboBox() = default;

BOOL CMyComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The style can only be chosen at creation. With it Windows asks MeasureItem and DrawItem for
    // the rows.
    if (m_bOwnStore) dwStyle |= CBS_OWNERDRAWVARIABLE;
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID)) return FALSE;
    SetFont(GetDialogFont(), TRUE);
    return TRUE;
}

int CMyComboBox::AddString(LPCTSTR lpszString, int nImage)
{
    // A plain combo box has no place for an image, so nImage counts only with the store. There the
    // sort style is handed on with the row.
    if (!m_bOwnStore) return CComboBox::AddString(lpszString);
    return m_items.AddRow<CComboBox>(*this, lpszString, nImage, (GetStyle() & CBS_SORT) != 0);
}

int CMyComboBox::InsertString(int nIndex, LPCTSTR lpszString, int nImage)
{
    if (!m_bOwnStore) return CComboBox::InsertString(nIndex, lpszString);
    return m_items.InsertRow<CComboBox>(*this, nIndex, lpszString, nImage);
}

void CMyComboBox::ResetContent()
{
    // The control's rows go before the stored items, so that no row outlives its item.
    CComboBox::ResetContent();
    if (m_bOwnStore) m_items.RemoveAll();
}

DWORD_PTR CMyComboBox::GetItemData(int nIndex) const
{
    if (!m_bOwnStore) return CComboBox::GetItemData(nIndex);
    const CStoreItem* item = m_items.GetRowItem<CComboBox>(*this, nIndex);
    // CB_ERR is -1, so a row whose data is -1 cannot be told from a missing row.
    return item ? item->m_dwData : DWORD_PTR(CB_ERR);
}

int CMyComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (!m_bOwnStore) return CComboBox::SetItemData(nIndex, dwItemData);
    CStoreItem* item = m_items.GetRowItem<CComboBox>(*this, nIndex);
    if (!item) return CB_ERR;
    item->m_dwData = dwItemData;
    return nIndex;
}

int CMyComboBox::GetItemImage(int nIndex) const
{
    const CStoreItem* item = m_bOwnStore ? m_items.GetRowItem<CComboBox>(*this, nIndex) : nullptr;
    // -1 stands for no image: for a plain combo box as well as for a missing row.
    return item ? item->m_nImage : -1;
}

int CMyComboBox::GetText(int nIndex, LPTSTR lpszText) const
{
    if (!m_bOwnStore) return GetLBText(nIndex, lpszText);
    const CStoreItem* item = m_items.GetRowItem<CComboBox>(*this, nIndex);
    if (!item) return CB_ERR;
    // The one extra character is the terminating null, so the buffer must hold at least
    // GetTextLen(nIndex) + 1 characters.
    std::copy_n(item->m_strText.GetString(), item->m_strText.GetLength() + 1, lpszText);
    return item->m_strText.GetLength();
}

void CMyComboBox::GetItemText(int nIndex, CString& rString) const
{
    if (!m_bOwnStore) {
        GetLBText(nIndex, rString);
        return;
    }
    const CStoreItem* item = m_items.GetRowItem<CComboBox>(*this, nIndex);
    rString = item ? item->m_strText : CString();
}

int CMyComboBox::GetTextLen(int nIndex) const
{
    if (!m_bOwnStore) return GetLBTextLen(nIndex);
    const CStoreItem* item = m_items.GetRowItem<CComboBox>(*this, nIndex);
    return item ? item->m_strText.GetLength() : CB_ERR;
}

int CMyComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    if (!m_bOwnStore) return CComboBox::FindStringExact(nIndexStart, lpszFind);
    return m_items.FindRow<CComboBox>(*this, nIndexStart, lpszFind, TRUE);
}

int CMyComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    if (!m_bOwnStore) return CComboBox::FindString(nStartAfter, lpszString);
    return m_items.FindRow<CComboBox>(*this, nStartAfter, lpszString, FALSE);
}

int CMyComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    if (!m_bOwnStore) return CComboBox::SelectString(nStartAfter, lpszString);
    // Goes through FindString so that the stored texts are searched. Without a match the selection
    // stays as it was.
    const int row = FindString(nStartAfter, lpszString);
    return row < 0 ? CB_ERR : SetCurSel(row);
}

CString CMyComboBox::GetSelText() const
{
    CString text;
    if (const int row = GetCurSel(); row >= 0) GetItemText(row, text);
    return text;
}

void CMyComboBox::SelectTextOrEdit(LPCTSTR lpszText, int nFallback)
{
    const CString text(lpszText);
    // An exact match wins in every style; -1 starts the search at the first row. Without a match,
    // a drop-down list has no edit box to take the text, so it selects the fallback row, or keeps
    // its selection when that index is out of range.
    const int row = FindStringExact(-1, text);
    if (row >= 0) {
        SetCurSel(row);
    } else if (IsDropDownList()) {
        if (nFallback >= 0 && nFallback < GetCount()) SetCurSel(nFallback);
    } else {
        // The window text of an editable combo box is its edit box's.
        SetWindowText(text);
    }
}

BOOL CMyComboBox::IsDropDownList() const
{
    // The low two bits hold the combo box type as a number, not as separate flags: CBS_DROPDOWN is
    // 2 and CBS_DROPDOWNLIST is 3, so the whole value must be compared.
    return (GetStyle() & 3) == CBS_DROPDOWNLIST;
}

BOOL CMyComboBox::IsDropDown() const
{
    return (GetStyle() & 3) == CBS_DROPDOWN;
}

BOOL CMyComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
        case CBN_DBLCLK:
            // A double click runs the enabler's action if one is set; otherwise the base class
            // handles it.
            if (m_enabler.m_pAction) {
                m_enabler.RunAction(m_enabler.m_pAction);
                return TRUE;
            }
            break;
        case CBN_SELCHANGE:
            // The enabler is brought up to date first, then the base class still gets the
            // notification.
            m_enabler.Update();
            break;
        case CBN_DROPDOWN: {
            CString text;
            GetWindowText(text);
            TrimText(text);
            // The preferred row is only offered while the edit box is blank, so typed text is not
            // replaced. Spaces count as blank, because a trimmed copy is tested.
            if (IsDropDown() && !m_strPreferred.IsEmpty() && text.IsEmpty()) PostMessage(WM_SELECTPREFERRED);
            return TRUE;
        }
        default:
            break;
        }
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

void CMyComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int row = int(lpDrawItemStruct->itemID);
    // Windows sends an item id of -1 when there is no row to draw, as in an empty combo box; the
    // row is then drawn without an item.
    const CStoreItem* item = row >= 0 ? m_items.GetRowItem<CComboBox>(*this, row) : nullptr;
    DrawStoreRow(*lpDrawItemStruct, item,
                 IsWindowEnabled() ? EStoreRowLook::Normal : EStoreRowLook::DisabledCombo);
}

void CMyComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // All rows get the same height, although the owner-draw style would allow different ones.
    lpMeasureItemStruct->itemHeight = UINT(GetStandardItemHeight());
}

LRESULT CMyComboBox::OnSelectPreferred(WPARAM, LPARAM)
{
    // When no row matches, the edit box stays blank.
    SelectString(-1, m_strPreferred);
    return 0;
}

void CMyComboBox::PostNcDestroy()
{
    CComboBox::PostNcDestroy();
    // Must come last, since the object no longer exists afterwards; the flag is only for combo
    // boxes made with new.
    if (m_bAutoDelete) delete this;
}
