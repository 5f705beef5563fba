#pragma once
// The user's operations on one list, in the list's own words and with a temporary item of its class:
// each marks the list's holder modified when it changed the list.

#include "store/namedlists/NamedItemType.h"

class CDataExchange;
class CWnd;

// A new name that the list does not hold; FALSE when cancelled.
BOOL PromptNewListName(CNamedItemType& list, CString& name, CWnd* parent);
// Creates the item through its properties window; TRUE when it was stored.
BOOL NewListItem(CNamedItemType& list, LPCTSTR name, CWnd* parent, LPARAM context, LPARAM extra);
// Edits the item's properties; TRUE when the stored item changed.
BOOL EditListItem(CNamedItemType& list, LPCTSTR name, CWnd* parent, LPARAM context, LPARAM extra);
// A typed name checked, with the offer to add it; TRUE when it was added.
BOOL CheckListItem(CNamedItemType& list, LPCTSTR name, CWnd* parent, LPARAM context, LPARAM extra);
BOOL DDV_ListItemExists(CNamedItemType& list, LPCTSTR name, CDataExchange* pDX, int nIDC, LPARAM context,
                        LPARAM extra);
