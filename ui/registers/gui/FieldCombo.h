#pragma once
// The field chooser of dialogs: a combo box listing fields of a register by name, each item's data
// the field id.

#include "platform/base/Types.h"

class CDataExchange;
class CIdArray;
class CRegister;
class CWnd;

// Nothing when the dialog has no such control; else the combo is emptied and one item appended per
// id in list order: the field's name, or for id 1 `textForId1` when that is not empty.
void FillFieldCombo(CWnd* pDialog, int controlId, const CIdArray& ids, CRegister& reg, LPCTSTR textForId1);
// Loading fills an empty combo first, then selects the item of the chosen id (the first item when the
// id is not listed). Saving takes the selected item's id; with no selection the id stays. With an empty
// id list saving gives 0 and loading does nothing; without the control nothing happens.
void ExchangeFieldCombo(CDataExchange* pDX, int controlId, int& chosenId, const CIdArray& ids, CRegister& reg,
                        LPCTSTR textForId1);
