#pragma once
// The user's preferences that code below the preferences pages reads. The preferences group loads and
// saves them (section "Preferences"); until it has run they hold their defaults.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// "Use24HourClock": times are shown on the 24-hour clock rather than with am/pm.
extern BOOL Use24HourClock;
// "MeasurementUnits": the unit measurements are shown and typed in: 0 inches, 1 millimetres,
// 2 centimetres, 3 points.
extern int MeasurementUnits;
// "DefaultPictureFolder": the first folder searched for pictures given by a relative name; empty
// leaves the program folder alone.
extern CString DefaultPictureFolder;
// "OutputDateFormat": the date format dates are shown and printed with.
extern CString OutputDateFormat;
// "PositiveDataEntryCurrencyFormat" and "NegativeDataEntryCurrencyFormat": the currency formats
// amounts are typed in and conditions describe them with.
extern CString PositiveDataEntryCurrencyFormat;
extern CString NegativeDataEntryCurrencyFormat;
// "DataEntryDateFormat": the date format dates are typed into date edits with.
extern CString DataEntryDateFormat;
// "ExportDateFormat" and "ImportTextDateFormat": the date formats of exported and imported texts.
extern CString ExportDateFormat;
extern CString ImportTextDateFormat;
// The other currency format pairs: list cells, output on forms, export and text import
// ("PositiveListCurrencyFormat" and so on).
extern CString PositiveListCurrencyFormat;
extern CString NegativeListCurrencyFormat;
extern CString PositiveOutputCurrencyFormat;
extern CString NegativeOutputCurrencyFormat;
extern CString PositiveExportCurrencyFormat;
extern CString NegativeExportCurrencyFormat;
extern CString PositiveImportTextCurrencyFormat;
extern CString NegativeImportTextCurrencyFormat;
// "ListFontPtSize": the character height in pixels of the list font (read once, at its making).
extern int ListFontPtSize;
// "AlternatingIndexBackgroundColours": every other row of a list in the 3D colours is lightened.
extern BOOL AlternatingIndexBackgroundColours;
// "EntColour", "EntBg", "EntBgAlternate", "EntBgSelected": the text, background, alternate background
// and current-row background of lists in the 3D colours; 0xFF000000 leaves the system colour.
extern COLORREF EntColour;
extern COLORREF EntBg;
extern COLORREF EntBgAlternate;
extern COLORREF EntBgSelected;

// "MaxCacheSize": thousands of records each register keeps unpacked; 0 chooses by the machine's speed
// level. Read when a register is made, so a change takes effect at the next start.
extern int MaxCacheSize;
