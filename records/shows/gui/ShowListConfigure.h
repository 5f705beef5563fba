#pragma once
// The Configure dialog of one of the show records' plain name lists (placings, class types, kinds of
// show, show statuses), as the entry pages and the Class Info dialog open it from their customise
// buttons.

#include "platform/base/String.h"

class CNamedItemType;
class CWnd;

// Runs the list's Configure dialog with `current` chosen, marking changes in the holder `context`
// names; TRUE when the list changed, with the name to choose in `selected`.
BOOL ConfigureShowList(CNamedItemType& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                       CString& selected);
