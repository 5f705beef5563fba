#pragma once
// The Configure dialog of a list of the database, as the Configure menu and the entry pages' customise
// buttons open it: a plain name list (placings, class types, registering bodies...) shows names without
// properties; a list of items of a class of their own (highlight styles...) also creates, duplicates and
// edits them through their properties window.

#include "platform/base/String.h"

class CNamedItemType;
class CWnd;

// Runs the list's Configure dialog with `current` chosen, marking changes in the holder `context`
// names; TRUE when it ended with OK (changed or not), with the name to choose in `selected`.
BOOL ConfigurePlainNameList(CNamedItemType& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                            CString& selected);
// The same for any list: with its item class's properties when it has one, else as plain names.
BOOL ConfigureDocumentList(CNamedItemType& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                           CString& selected);
