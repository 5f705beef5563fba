/*
 * Inserts an item by appending first, so a full table is left unmoved.
 */
#include "store/words/WordTableStore.h"

#include <cstring>

BYTE* CWordTableStore::InsertItem(UINT index)
{
    if (index > GetCount() || !AppendItems(1)) return nullptr;
    OpenGap(index);
    BYTE* at = ItemAt(index);
    std::memset(at, 0, GetItemSize());
    return at;
}
