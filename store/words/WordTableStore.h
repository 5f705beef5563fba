#pragma once
// The tables a word dictionary keeps its words in: item vectors of one item size each (tag 0xFD01),
// with the insertion its sorted list needs.

#include "store/records/RecordStream.h"

class CWordTableStore : public CRecordStream2
{
public:
    explicit CWordTableStore(UINT itemSize) : CRecordStream2(itemSize) {}

    // Appends one item and moves the items from `index` on up by one; the zero item at `index`, or
    // null when the table is full (it stops short of kAppendLimit items, as word positions and numbers
    // are 16-bit; nothing changes then).
    BYTE* InsertItem(UINT index);
};
