#include "persist/PreferenceValues.h"

BOOL Use24HourClock = FALSE;
int MeasurementUnits = 0;
CString DefaultPictureFolder;
CString OutputDateFormat = "dd/mm/yyyy";
CString PositiveDataEntryCurrencyFormat = "SX.Y";
CString NegativeDataEntryCurrencyFormat = "(SX.Y)";
CString ExportDateFormat = "dd/mm/yyyy";
CString ImportTextDateFormat = "dd/mm/yyyy";
