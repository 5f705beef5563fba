#pragma once
// The document-wide fields that need no database: "Date" (today), "Time" (the local time as "hh:mm",
// 24-hour), "CurrencySymbol", and the logo: "Logo" (the picture at "DefaultLogoPath" as picture markup
// when "DefaultLogoIsPath" is on, else "DefaultLogoText"), "LogoText" and "LogoPath". A date takes the
// options "fmt=" (its format), "rel=" and "relfmt=" (the reference date of age formats, parsed with
// the reference format), a later option of a prefix overriding an earlier one; for a text-file export
// (options word 1) it is written in the export date format and the options are not looked at. Any
// other name, or a name that only begins with one of these, gives the empty text.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CPartialDate;

// The options word of a text expanded for a text-file export.
inline constexpr int kExportFieldOptions = 1;

CString ResolveCommonDocumentField(LPCTSTR name, const CStringArray& arguments, int options);
// A date of a document-wide field formatted by its options, as "Date" formats today.
CString FormatDocumentDate(const CPartialDate& date, const CStringArray& arguments, int options);
