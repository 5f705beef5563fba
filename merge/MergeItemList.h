#pragma once
// The items of a merge-fields box in drawing and storing order, owned by the list, with the designer's
// current item and further selected items named by their Ids. An Id that names no item (an item deleted
// meanwhile) counts as no item.

#include "merge/MergeItem.h"
#include "platform/base/Array.h"

#include <memory>
#include <vector>

class CMergeItemList
{
public:
    CMergeItemList() = default;
    CMergeItemList(const CMergeItemList& other) { CopyFrom(other); }
    CMergeItemList& operator=(const CMergeItemList& other);
    // The same items in the same order, the same current Id and selection.
    bool operator==(const CMergeItemList& other) const;

    void DeleteAll() { m_items.clear(); }
    // No items, no current item, no selection.
    void Clear();
    // The list owns the item from now on.
    void Add(std::unique_ptr<CMergeItem> item);
    // The item taken out without being deleted, for the caller to own; null when it is not in the list.
    std::unique_ptr<CMergeItem> Remove(const CMergeItem* item);
    // The other list's items copied after this list's own are deleted, with its current Id and selection.
    void CopyFrom(const CMergeItemList& other);

    int GetCount() const { return int(m_items.size()); }
    CMergeItem* GetAt(int index) const { return m_items[size_t(index)].get(); }
    // The first item whose Id matches ignoring case; null for an empty Id or no match.
    CMergeItem* FindById(const CString& id) const;

    // The Id added and the selection sorted.
    void AddToSelection(const CString& id);
    // The first Id equal to it, letter case counting, removed; FALSE when there was none.
    BOOL RemoveFromSelection(const CString& id);
    void ClearSelection() { m_selection.RemoveAll(); }

    // Every item moved by, or its edges multiplied by, the amounts in inches; positions and sizes kept
    // with eight decimals. Scaling scales the items' renditions too.
    void MoveAll(double dx, double dy);
    void ScaleAll(double factorX, double factorY);

    // "d", the count, the item texts, the current Id, the selection packed as one element.
    CString WriteText() const;
    // FALSE for another version, a count that is not the number of item texts, or an item text that
    // does not read; the count is checked before any item is made, and the items read before a faulty
    // one stay.
    BOOL ReadText(LPCTSTR text);

    CString m_strCurrentId;
    CStringArray m_selection; // sorted ascending; the current item is never in it

private:
    std::vector<std::unique_ptr<CMergeItem>> m_items;
};
