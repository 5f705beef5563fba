#pragma once
// Data exchange of a currency format chosen from a drop-down list of standard formats: each row shows
// what the format looks like and an example, and the member holds the format itself. Date formats go
// through DDX_DateFormatCombo (ui/values/gui/DateExchange.h).

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CDataExchange;
class CMyComboBox;

// Currency formats: a row reads the format with the currency and decimal symbols put in, ", e.g. " and
// 1234567.89 (negative for the negative formats) in the format, with the currency preferences as they
// stand.
void DDX_CurrencyFormatCombo(CDataExchange* pDX, int nId, CMyComboBox& combo, const CStringArray& formats,
                             BOOL negative, CString& format);
