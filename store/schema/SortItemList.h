#pragma once
// The stored form of sort items: one item of any family behind its class code, and the list of items
// by which an index sorts its records.

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldType.h"

class CArchive;

// Stores `item` behind its class code (0 for none), or reads a new item of the code's class into it
// (null for code 0, which only `emptyAllowed` accepts). An item that fails while it reads itself is
// deleted and the error passed on. Without `linksAllowed` a stored link item is refused as damage.
void SerializeSortItem(CArchive& ar, CFieldItem*& item, BOOL emptyAllowed, BOOL linksAllowed = TRUE);

// Items read inside another item (a link's item holds the linked field's item) nest one call deeper;
// this guard counts the depth and refuses deeper nesting than any sort order needs, so that crafted
// data cannot run the stack out.
class CSortItemNesting
{
public:
    // Reference items reach through at most a few links; far more than any real sort order.
    static constexpr int kMaxDepth = 8;
    // Raises the damaged sort-item data error when the depth would pass kMaxDepth.
    CSortItemNesting();
    ~CSortItemNesting();
    CSortItemNesting(const CSortItemNesting&) = delete;
    CSortItemNesting& operator=(const CSortItemNesting&) = delete;
};

// The sort items of an index in sort order, the first deciding first; the list owns them.
class CSortItemList : public CObjectOwnerArray
{
public:
    CSortItemList() { SetSize(0, 32); }
    CFieldItem* GetItem(INT_PTR n) const { return static_cast<CFieldItem*>(GetAt(n)); }
    // A list that fails while reading deletes what it read and is left empty.
    void Serialize(CArchive& ar);
};
