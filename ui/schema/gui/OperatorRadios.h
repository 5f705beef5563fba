#pragma once
// The six operator radios of the number, amount and date editors, exchanged as one index.

class CDataExchange;

// The checked radio of the group that starts at `firstId` as an operator code 0 to 5, clamped both ways.
void ExchangeOperatorRadios(CDataExchange* pDX, int firstId, int& op);
