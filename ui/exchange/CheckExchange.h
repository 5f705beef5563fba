#pragma once
// Dialog data exchange of check boxes bound to inverted values and to bits of a flags word.

#include "platform/base/Types.h"
#include "platform/gui/DataExchange.h"

// A check box that is ticked when the value is 0: saving stores 0 when it is ticked (or indeterminate)
// and 1 when it is clear.
void DdxCheckInverted(CDataExchange* pDX, int nId, int& value);

// A check box bound to the mask bits of a flags word. Loading ticks it when any of them is set; saving
// sets them all when it is ticked (the indeterminate state counts as ticked) and clears them when it is
// not. Bits outside the mask are never changed.
void DdxCheckBit(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask);
// The same with the sense turned round: ticked when all mask bits are clear; saving clears them when it
// is ticked and sets them when it is not.
void DdxCheckBitInverted(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask);
// DdxCheckBit on a 16-bit word.
void DdxCheckBitWord(CDataExchange* pDX, int nId, WORD& flags, WORD mask);
