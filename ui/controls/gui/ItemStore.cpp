/*
 * Adds, finds and compares rows of a list box or combo box whose row value is an index into
 * m_items. PlaceRow stores the item, inserts the row and then writes the index as the row's value,
 * undoing the earlier steps when a later one fails. GetRowItem goes the opposite way, from a row
 * through its value to the item, and FindRow searches by means of it.
 */
#include "ui/controls/gui/ItemStore.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/ListBox.h"
#include "text/AnsiChars.h"

CStoreItem::CStoreItem(LPCTSTR lpszText, int nImage) : m_nImage(nImage), m_strText(lpszText) {}

CStoreItem::~CStoreItem() = default;

CStoreItem* CItemStore::GetAt(DWORD_PTR nIndex) const
{
    // The index is unsigned, so an error value of -1 passed on as row data becomes a huge number
    // and gives null as well.
    return nIndex < m_items.size() ? m_items[nIndex].get() : nullptr;
}

void CItemStore::RemoveAll()
{
    // Pointers handed out by GetAt and GetRowItem die here, and rows still in the control would no
    // longer stand for an item.
    m_items.clear();
}

int CItemStore::CompareItem(int nId1, DWORD_PTR dwData1, int nId2, DWORD_PTR dwData2) const
{
    const CStoreItem* item1 = nId1 == -1 ? reinterpret_cast<const CStoreItem*>(dwData1) : GetAt(dwData1);
    const CStoreItem* item2 = nId2 == -1 ? reinterpret_cast<const CStoreItem*>(dwData2) : GetAt(dwData2);
    if (!item1 || !item2) return 0;
    return CompareAnsiNoCase(item1->m_strText, item2->m_strText);
}

template <class TControl> int CItemStore::AddRow(TControl& control, LPCTSTR lpszText, int nImage, BOOL sorted)
{
    return PlaceRow(control, -1, sorted, lpszText, nImage);
}

template <class TControl> int CItemStore::InsertRow(TControl& control, int nRow, LPCTSTR lpszText, int nImage)
{
    // Inserting places the row where asked even in a sorted control, as the framework's insert does.
    return PlaceRow(control, nRow, FALSE, lpszText, nImage);
}

template <class TControl>
int CItemStore::PlaceRow(TControl& control, int nRow, BOOL sorted, LPCTSTR lpszText, int nImage)
{
    m_items.push_back(std::make_unique<CStoreItem>(lpszText, nImage));
    // The vector holds pointers, so this address stays good even when a later push_back moves the
    // vector's own storage.
    const CStoreItem* item = m_items.back().get();
    const DWORD_PTR index = m_items.size() - 1;
    if (sorted) {
        // After the rows that sort before the item or equal to it, so equal texts keep their order.
        int low = 0;
        int high = control.GetCount();
        // The search needs rows that are already in this order. Adding "BEE" to Ant, Bee, bee,
        // Cat: middle 2 compares equal, so low is 3; middle 3 sorts after it, so high is 3, and
        // the row goes in before Cat.
        while (low < high) {
            const int middle = (low + high) / 2;
            if (CompareItem(-1, reinterpret_cast<DWORD_PTR>(item), middle, control.GetItemData(middle)) < 0)
                high = middle;
            else
                low = middle + 1;
        }
        nRow = low;
    }
    int row = control.InsertString(nRow, item->m_strText);
    // A row that cannot take its index would stand for the wrong item or for none, so it is
    // removed again.
    if (row >= 0 && control.SetItemData(row, index) < 0) {
        control.DeleteString(UINT(row));
        row = -1;
    }
    // The new item is still the last one, so removing it shifts no index held by another row.
    if (row < 0) m_items.pop_back();
    return row;
}

template <class TControl> CStoreItem* CItemStore::GetRowItem(const TControl& control, int nRow) const
{
    if (nRow < 0 || nRow >= control.GetCount()) return nullptr;
    return GetAt(control.GetItemData(nRow));
}

template <class TControl>
int CItemStore::FindRow(const TControl& control, int nStartAfter, LPCTSTR lpszText, BOOL exact) const
{
    const int count = control.GetCount();
    if (!lpszText || !*lpszText || count <= 0) return -1;
    const CString text(lpszText);
    // With 5 rows and nStartAfter 3 the order is 4, 0, 1, 2, 3, so the starting row is tried last.
    // From the last row the search begins at 0.
    const int first = nStartAfter < 0 || nStartAfter >= count - 1 ? 0 : nStartAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int row = (first + k) % count;
        const CStoreItem* item = GetRowItem(control, row);
        if (!item) return -1;
        const bool match = exact ? CompareAnsiNoCase(item->m_strText, text) == 0
                                 : item->m_strText.GetLength() >= text.GetLength() &&
                                       CompareAnsiNoCaseN(item->m_strText, text, text.GetLength()) == 0;
        if (match) return row;
    }
    return -1;
}

// The template bodies are visible only in this file, so another control class would need its own
// instantiations here to link. PlaceRow comes along through AddRow and InsertRow.
template int CItemStore::AddRow(CListBox&, LPCTSTR, int, BOOL);
template int CItemStore::AddRow(CComboBox&, LPCTSTR, int, BOOL);
template int CItemStore::InsertRow(CListBox&, int, LPCTSTR, int);
template int CItemStore::InsertRow(CComboBox&, int, LPCTSTR, int);
template CStoreItem* CItemStore::GetRowItem(const CListBox&, int) const;
template CStoreItem* CItemStore::GetRowItem(const CComboBox&, int) const;
template int CItemStore::FindRow(const CListBox&, int, LPCTSTR, BOOL) const;
template int CItemStore::FindRow(const CComboBox&, int, LPCTSTR, BOOL) const;
