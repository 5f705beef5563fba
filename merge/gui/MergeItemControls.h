#pragma once
// The controls the Merge Field dialog and the common-properties dialog share: the anchor list with its
// pictures and the text style chooser over the database's text styles.

#include "platform/base/String.h"

class CDataExchange;
class CMyComboBox;
class CNamedItemChooser;
class CRegister;

// Fills the list once with the nine places (the user's spelling of "Centre") and their pictures, and
// exchanges the anchor 0 to 8 as the selected row.
void ExchangeMergeAnchor(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& anchor);
// The database's text styles with the name chosen and "..." as the chooser's Properties button;
// outside a database both controls are disabled and the name is left as it is.
void ExchangeMergeStyle(CDataExchange* pDX, int nIDC, int nButtonId, CNamedItemChooser& chooser,
                        CRegister* reg, CString& name);
