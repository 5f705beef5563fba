#pragma once
// What the list selection dialogs share: filling their list from the caller's items.

#include "platform/base/Array.h"

class CMyListBox;

// With texts only the list is filled with the texts alone; otherwise it keeps its own item store and
// each row carries the item's value. The columns are then fitted to the texts.
void FillSelectionList(CMyListBox& list, const CStringArray& items, const CDWordArray& values,
                       BOOL bTextsOnly);
