#pragma once
// Data exchange of a format chosen from a drop-down list of standard formats: each row shows what the
// format looks like and an example, and the member holds the format itself.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CDataExchange;
class CMyComboBox;

// Date formats: a row reads the format's label, ", e.g. " and today in the format.
void DDX_DateFormatCombo(CDataExchange* pDX, int nId, CMyComboBox& combo, const CStringArray& formats,
                         const CStringArray& labels, CString& format);
// Currency formats: a row reads the format with the currency and decimal symbols put in, ", e.g. " and
// 1234567.89 (negative for the negative formats) in the format, with the currency preferences as they
// stand.
void DDX_CurrencyFormatCombo(CDataExchange* pDX, int nId, CMyComboBox& combo, const CStringArray& formats,
                             BOOL negative, CString& format);
