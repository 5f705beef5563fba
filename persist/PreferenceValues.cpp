#include "persist/PreferenceValues.h"

BOOL Use24HourClock = FALSE;
int MeasurementUnits = 0;
CString DefaultPictureFolder;
CString OutputDateFormat = "dd/mm/yyyy";
CString PositiveDataEntryCurrencyFormat = "SX.Y";
CString NegativeDataEntryCurrencyFormat = "(SX.Y)";
CString DataEntryDateFormat = "dd/mm/yyyy";
CString ExportDateFormat = "dd/mm/yyyy";
CString ImportTextDateFormat = "dd/mm/yyyy";
CString PositiveListCurrencyFormat = "SX.Y";
CString NegativeListCurrencyFormat = "(SX.Y)";
CString PositiveOutputCurrencyFormat = "SX.Y";
CString NegativeOutputCurrencyFormat = "(SX.Y)";
CString PositiveExportCurrencyFormat = "X.Y";
CString NegativeExportCurrencyFormat = "-X.Y";
CString PositiveImportTextCurrencyFormat = "SX.Y";
CString NegativeImportTextCurrencyFormat = "-SX.Y";
int ListFontPtSize = 14;
BOOL AlternatingIndexBackgroundColours = TRUE;
COLORREF EntColour = 0;
COLORREF EntBg = 0xFF000000;
COLORREF EntBgAlternate = 0xFF000000;
COLORREF EntBgSelected = 0xFF000000;
int MaxCacheSize = 0;
