#pragma once
// Dialog data exchange of a whole number within limits with an edit box (usually beside an up-down
// control), refused with the messages "Please enter a whole number." and "Please enter a whole number
// between <lowest> and <highest>.".

#include "platform/gui/DataExchange.h"

// Loading shows the number as it is. Saving reads the edit's text (ParseWholeNumber) into the value and
// checks it against the limits; a refused text is shown with its message and fails the exchange, the
// focus back in the edit.
void DdxWholeNumber(CDataExchange* pDX, int nIDC, int& value, int lowest, int highest);
