#pragma once
// CIndexItemList: the sort keys of an index in sort order, the first deciding first, in the stored
// form the index keeps them in.

#include "store/schema/SortItemList.h"

class CIndexItemList
{
public:
    static constexpr WORD kTag = 0xFD11;
    static constexpr WORD kFormat = 0;

    // The tag 0xFD11, the format 0, then the sort-item array. Reading replaces the items; a list that
    // fails while reading is left empty.
    void Serialize(CArchive& ar);
    // Replaces the items by clones of the other's; nothing when the other is this list.
    void CopyFrom(const CIndexItemList& other);
    // The same number of keys, pairwise equal by each key's own comparison.
    BOOL IsEqual(const CIndexItemList& other) const { return m_items.Compare(other.m_items); }
    INT_PTR GetSize() const { return m_items.GetSize(); }
    CFieldItem* GetItem(INT_PTR n) const { return m_items.GetItem(n); }

    CSortItemList m_items;
};
