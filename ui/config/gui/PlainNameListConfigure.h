#pragma once
// The Configure dialog of a plain name list of the database (placings, class types, registering
// bodies...): names without properties, as the entry pages open it from their customise buttons.

#include "platform/base/String.h"

class CNamedItemType;
class CWnd;

// Runs the list's Configure dialog with `current` chosen, marking changes in the holder `context`
// names; TRUE when the list changed, with the name to choose in `selected`.
BOOL ConfigurePlainNameList(CNamedItemType& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                            CString& selected);
