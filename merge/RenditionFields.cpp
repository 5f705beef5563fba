/*
 * Converts the values the text renditions have in common to and from their stored form, and
 * supplies the text and pixel size used for drawing.
 */
#include "merge/RenditionFields.h"

#include "persist/PreferenceValues.h"
#include "text/CaseConversion.h"
#include "text/NumberText.h"

CFixedDecimal InchesOf(double inches)
{
    CFixedDecimal value;
    value.FromDouble(inches);
    return value;
}

CString WriteStoredMeasurement(const CFixedDecimal& value)
{
    return value.FormatMeasurement(MeasurementUnits);
}

BOOL ReadStoredMeasurement(LPCTSTR text, CFixedDecimal& value)
{
    return value.ParseMeasurement(text, MeasurementUnits);
}

BOOL ReadStoredCaseCode(LPCTSTR text, int& caseConversion)
{
    // The code is parsed into a local so that the caller's value changes only on success.
    CaseConversionKind kind = CaseConversionNone;
    if (!ParseCaseConversionCode(text, kind)) return FALSE;
    caseConversion = kind;
    return TRUE;
}

BOOL ReadStoredFlags(LPCTSTR text, DWORD allowed, DWORD& flags)
{
    int word = 0;
    // A bit outside `allowed` rejects the word instead of being masked off: with only 0x80000000
    // allowed, 0x40000000 fails.
    if (!ParseIntTo(text, word) || (DWORD(word) & ~allowed) != 0) return FALSE;
    flags = DWORD(word);
    return TRUE;
}

double MeasurementToPixels(const CFixedDecimal& value, int pixelsPerInch, int zoomNum, int zoomDen)
{
    if (zoomDen == 0) return 0;
    // The product is a double, so nothing is cut off: 0.25 inches at 96 pixels per inch and zoom
    // 3/2 gives 36.
    return value.ToDouble() * pixelsPerInch * zoomNum / zoomDen;
}

CString ValueOrNotGiven(LPCTSTR value, const CString& notGiven, int caseConversion)
{
    return ApplyCaseConversion(value && *value ? CString(value) : notGiven, caseConversion);
}
