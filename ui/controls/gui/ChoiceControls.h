#pragma once
// The choice operations of the designer's windows on one of the program's combo boxes or list boxes,
// each through a list helper made for the call: the entries found and chosen by their item data. Any
// other window has no entries: nothing is chosen or filled.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWnd;

// Chooses the first entry after `startAfter` whose item data is `value`, looking on to the end and then
// from the first entry round to `startAfter`; its index. None: -1, and nothing is chosen.
int ChoiceSelectByData(CWnd* control, int startAfter, DWORD_PTR value);
// The item data of the chosen entry; `fallback` when none is chosen.
DWORD_PTR ChoiceGetSelData(CWnd* control, DWORD_PTR fallback);
// Fills the control with the texts, each entry with the item data of its index, and chooses the entry
// whose data is `value` (none when no entry has it). FALSE, the control empty, when an entry cannot be
// added.
BOOL ChoiceFill(CWnd* control, const CStringArray& texts, const CDWordArray& data, DWORD_PTR value);
