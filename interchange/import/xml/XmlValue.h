#pragma once
// The values of the XML interchange file's fields: the text of an "f" element read by its type
// ("string", "date", "currency", "int" or "bool"), the type a field without one has by its fid, and the
// field value object that a converted value gives a field of the database.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

class CFieldType;
class CRecordSchema;

// One converted value: each kind that the type converted is marked, the others stay unset.
struct CXmlValue
{
    BOOL m_bHasText = FALSE;
    CString m_strText;
    BOOL m_bHasDate = FALSE;
    CPartialDate m_date;
    BOOL m_bHasAmount = FALSE;
    CCurrencyAmount m_amount;
    BOOL m_bHasNumber = FALSE;
    int m_nNumber = 0;
    BOOL m_bHasFlag = FALSE;
    int m_nFlag = 0;
};

// The type is compared ignoring case. "string": the text. "date": eight digits yyyymmdd with a year
// other than 0. "currency": by the format ("%a" whole units, "%b" hundredths, the first letter the
// currency symbol; "$%a.%b" when empty). "int": a whole number from -999999999 to 999999999. "bool":
// one character meaning yes or no. Any other type converts nothing.
CXmlValue ConvertXmlValue(const CString& text, const CString& type, const CString& format);

// The type of a field whose element names none: dates, flags, amounts and whole numbers by their fids,
// "string" for every other fid.
CString GetDefaultXmlType(int fid);

// A new value object for the field of the schema from the converted value, owned by the caller: a text
// field takes the value as text (a date or an amount in the program's output formats), a flag, date,
// amount or whole-number field the value of its own kind. Null when the field is of none of these kinds
// or the value gives nothing for it; `valueField` tells the two apart, set when the field is of one of
// them.
CFieldType* MakeXmlFieldValue(const CRecordSchema& schema, int fieldId, const CXmlValue& value,
                              BOOL& valueField);
