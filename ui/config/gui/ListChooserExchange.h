#pragma once
// The exchange of a chooser over one of the database's named lists: the list's names in the chooser,
// and a typed name the list does not hold offered for adding through the list's own item class (unless
// the flags leave it unchecked).

#include "platform/base/String.h"

class CDataExchange;
class CNamedItemChooser;
class CNamedItemType;

// `context` is the list holder's context value; `flags` those of CNamedItemChooser. With `narrowEdit`
// the button opens the item's narrower properties window (a printer/paper configuration's margins).
void ExchangeListChooser(CNamedItemChooser& chooser, CNamedItemType& list, CDataExchange* pDX, UINT nId,
                         UINT nButtonId, CString& value, LPARAM context, int flags, BOOL narrowEdit = FALSE);
