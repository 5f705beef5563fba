#pragma once
// Dialog data exchange of dates: a partial date with a date edit, typed and shown in the data-entry
// date format, and a date format with a drop-down list of the program's formats.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/gui/DataExchange.h"

class CPartialDate;

// A date without its day, or without day and month, is accepted.
inline constexpr int DDX_DATE_PARTIAL = 1;
// A date must be given.
inline constexpr int DDX_DATE_REQUIRED = 2;
// No messages: a text that is no date leaves the date as it was, and no date is refused.
inline constexpr int DDX_DATE_QUIET = 4;

// Loading writes the date into the edit (nothing for no date). Saving reads the edit's text; a text
// that is no date shows why with the expected format, keeps the focus in the edit and fails the
// exchange, as does a blank edit with DDX_DATE_REQUIRED. A blank edit gives no date.
void DDX_PartialDate(CDataExchange* pDX, int nIDC, CPartialDate& date, int flags = 0);

// Fills an empty combo box with each format's label, ", e.g. " and today printed with it, then selects
// the line of `format` (the first line for a format not in the list) or reads the chosen one.
void DDX_DateFormatCombo(CDataExchange* pDX, int nIDC, CString& format, const CStringArray& formats,
                         const CStringArray& labels);
