#pragma once
// The data exchange the preferences pages share: whole numbers with and without a spin control, the
// drop-down lists of numbered choices, and the notices that ask for a restart.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CDataExchange;
class CMyComboBox;

// The spin control after the edit gets the range, then the number is exchanged and checked against
// the same range with the framework's integer range message.
void DdxSpinInt(CDataExchange* pDX, int nId, int& value, int minimum, int maximum);
// The same for an edit without a spin control.
void DdxRangeInt(CDataExchange* pDX, int nId, int& value, int minimum, int maximum);
// A drop-down list of the comma-separated choices, standing for the values first, first + 1 ...; a
// value outside them selects the nearest end.
void DdxChoiceCombo(CDataExchange* pDX, int nId, CMyComboBox& combo, LPCTSTR choices, int& value, int first);
// An information message with the terms substituted in the text.
void ShowPreferenceNotice(LPCTSTR text);
