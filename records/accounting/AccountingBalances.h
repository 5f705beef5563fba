#pragma once
// The running balances of accounting records along an index: gross, net and VAT, each the income
// minus the expense of a record summed in the index's order. A balance is kept as a signed 64-bit
// number of hundredths, so a sum beyond what one amount holds stays exact.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdint>

enum EAccountingBalance
{
    kGrossBalance = 0,
    kNetBalance = 1,
    kVatBalance = 2,
};

// The bytes of one stored balance.
constexpr int kAccountingBalanceSize = int(sizeof(std::int64_t));

std::int64_t ReadAccountingBalance(const BYTE* balance);
void WriteAccountingBalance(BYTE* balance, std::int64_t hundredths);

// The heading ("~Gross~ ~Balance~" and so on, terms substituted) and the key a balance's column width is
// kept under; both empty for any other kind.
CString AccountingBalanceCaption(int kind);
CString AccountingBalanceKey(int kind);

// The balance in the list currency formats of the preferences, and the colour its format asks for:
// "#red", "#blue" or "#green" after the format, else `normal`.
CString AccountingBalanceText(std::int64_t hundredths);
COLORREF AccountingBalanceColour(std::int64_t hundredths, COLORREF normal);
