#pragma once
// A lookup database's fields on a record entry page (the animal's breed and genotype pages, a lookup
// record's own page): the field table's rows that the page's mask selects (mask AND flags not 0) are
// bound to their controls through the page's field binder. A drop-down row exchanges its text through
// the page's combo box of the same position in the table (combos[b] for row b, counting every row),
// filled from the database's values in use and stored values; any other row through its control, a
// text field as a text and another field as a whole number. A row whose control the page lacks is
// left out.

#include "platform/base/Types.h"

class CDataExchange;
class CFieldBinder;
class CLookupDatabase;
class CMyComboBox;
class CWnd;

// Before the page's first exchange: the page shows these fields.
void DeclareLookupPageControls(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder, CWnd* page);
// After the page's own initialisation: the fields' labels.
void SetUpLookupPageControls(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder, CWnd* page);
// The page's data exchange of the fields.
void ExchangeLookupPageControls(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder,
                                CDataExchange* pDX, CMyComboBox* combos);
// Empties the combo box of every selected drop-down row.
void ResetLookupValueListCombos(const CLookupDatabase& db, DWORD mask, CMyComboBox* combos);
// Fills the combo box of every selected drop-down row anew from the database, keeping its text.
void FillLookupValueListCombos(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder,
                               CMyComboBox* combos);
