#pragma once
// Radio groups of dialogs: their exchange with a yes/no value or a bit field of a flags word, and
// enabling a whole group. A group is its first button and the controls that follow it in the dialog's
// window order, up to the next control with the group style.

#include "platform/base/Types.h"
#include "platform/gui/DataExchange.h"

class CWnd;

// A group of two buttons starting at nId: the first stands for a non-zero value, the second for 0.
// Saving stores 1 when the first is selected and 0 otherwise, also when neither is.
void DdxRadioYesNo(CDataExchange* pDX, int nId, int& value);

// A group starting at nId bound to the bit field of a flags word that begins at the mask's lowest set
// bit and runs over the consecutive set bits above it; button i stands for the value i. Loading selects
// the button of the field's value (a value beyond the field's width counts as the largest) and writes
// that value back into the mask bits. Saving puts the selected button's index into the mask bits; when
// no button is selected (a loaded value that had no button) the word keeps the value it has. Bits
// outside the mask are never changed. An empty mask binds no bits: nothing is exchanged.
void DdxRadioBits(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask);

// Enables or disables the radio buttons of the group starting at nId; other controls within the group
// are left alone. A null dialog or an id the dialog does not have does nothing.
void EnableRadioGroup(CWnd* pDialog, int nId, BOOL enable);
