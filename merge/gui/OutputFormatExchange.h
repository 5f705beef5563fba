#pragma once
// The output format choices of the pages that print a date or an amount of money: the list of date
// formats, and the two lists of currency formats for positive and negative amounts.

#include "platform/base/String.h"

class CDataExchange;
class CMyComboBox;

void ExchangeOutputDateFormat(CDataExchange* pDX, int nIDC, CString& format);
void ExchangeOutputCurrencyFormats(CDataExchange* pDX, int positiveId, CMyComboBox& positiveCombo,
                                   CString& positiveFormat, int negativeId, CMyComboBox& negativeCombo,
                                   CString& negativeFormat);
