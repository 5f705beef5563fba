#pragma once
// The own item store of the program's list boxes and combo boxes. In own-store mode the control keeps
// only each row's store index as the row's value; the store keeps the row's text, picture and item
// data, and the rows sort by the texts without regard to case. The store only grows while rows come
// and go, so the index of a remaining row never changes; emptying the control empties the store.
// Each row is given its item's text as well, so that a list that is not owner-drawn still shows it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CStoreItem
{
public:
    CStoreItem(LPCTSTR lpszText, int nImage);
    virtual ~CStoreItem();

    // 0 to 255 in the shared small picture list; -1 for none.
    int m_nImage = -1;
    CString m_strText;
    DWORD_PTR m_dwData = 0;
};

class CItemStore
{
public:
    // The item at a store index; null outside the store.
    CStoreItem* GetAt(DWORD_PTR nIndex) const;
    int GetCount() const { return int(m_items.size()); }
    void RemoveAll();

    // The operations below take the control as its framework class, CListBox or CComboBox, so that
    // they reach the framework's own rows.

    // A new item and its row: AddRow puts the row where its text sorts when `sorted`, else at the
    // end; InsertRow at nRow (-1: the end). The row, or -1 with the control and the store as they were.
    template <class TControl> int AddRow(TControl& control, LPCTSTR lpszText, int nImage, BOOL sorted);
    template <class TControl> int InsertRow(TControl& control, int nRow, LPCTSTR lpszText, int nImage);
    // The item a row stands for: null for a row outside the control or whose value is no store index.
    template <class TControl> CStoreItem* GetRowItem(const TControl& control, int nRow) const;
    // The first row after nStartAfter, going round to it (-1: all rows once), whose text equals the
    // text (exact) or begins with it, without regard to case; -1 for none, for an empty text, and at
    // the first row that stands for no item.
    template <class TControl>
    int FindRow(const TControl& control, int nStartAfter, LPCTSTR lpszText, BOOL exact) const;

    // The sort order of two rows: an id of -1 stands for a row being added, whose data is its item;
    // otherwise the data is a store index. A row without an item sorts equal to anything.
    int CompareItem(int nId1, DWORD_PTR dwData1, int nId2, DWORD_PTR dwData2) const;

private:
    template <class TControl>
    int PlaceRow(TControl& control, int nRow, BOOL sorted, LPCTSTR lpszText, int nImage);

    std::vector<std::unique_ptr<CStoreItem>> m_items;
};
