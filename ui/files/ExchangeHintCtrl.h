#pragma once
// The hint control of the dialog, sheet or page that a data exchange runs in, for exchanges that
// attach hints to the controls they set up.

class CDataExchange;
class CHintCtrl;

// Null for a window of no program base, or while no dialog controls are installed.
CHintCtrl* GetExchangeHintCtrl(CDataExchange* pDX);
