#pragma once
// Dialog data exchange of a money amount with an edit box, typed and shown in the data-entry currency
// formats.

#include "platform/gui/DataExchange.h"

class CCurrencyAmount;

// An amount must be given.
inline constexpr int DDX_AMOUNT_REQUIRED = 1;
// No checks and no messages: a text that is no amount leaves the amount as it was.
inline constexpr int DDX_AMOUNT_NO_CHECKS = 2;
// Amounts of 0 or more are refused.
inline constexpr int DDX_AMOUNT_NO_POSITIVE = 4;
// Negative amounts are refused.
inline constexpr int DDX_AMOUNT_NO_NEGATIVE = 8;

// Loading writes the amount into the edit (nothing for an amount that is not set). Saving reads the
// edit's text: a blank edit gives an amount that is not set; a text that is no amount is refused with
// the formats and an example. Each refusal keeps the focus in the edit and fails the exchange. A saved
// amount is written back in the data-entry format.
void DDX_CurrencyAmount(CDataExchange* pDX, int nIDC, CCurrencyAmount& amount, int flags = 0);

// The amount 10.25 in the data-entry formats: the example the messages and hints of amounts give.
CString CurrencyEntryExample();
// The refusal of a text that is no amount: the data-entry formats as the user reads them and the
// example.
CString InvalidAmountMessage();
