#pragma once
// The range of the spin control that follows an edit box in a dialog.

#include "platform/gui/DataExchange.h"

class CWnd;

// Sends the window after the control nId (in the dialog's window order) the spin range message with
// lowest..highest. Nothing happens when either window is missing.
void SetSpinRange(CWnd* pDialog, int nId, int lowest, int highest);
// SetSpinRange on the exchange's dialog, in both directions of the exchange.
void DdxSpinRange(CDataExchange* pDX, int nId, int lowest, int highest);
