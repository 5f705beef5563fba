#include "store/document/DocumentWideFields.h"

#include "persist/PreferenceValues.h"
#include "values/PartialDate.h"

#include <ctime>

namespace {

BOOL TakeOption(const CString& option, LPCTSTR prefix, CString& value)
{
    const int length = CString(prefix).GetLength();
    if (option.GetLength() < length || option.Left(length).CompareNoCase(prefix) != 0) return FALSE;
    value = option.Mid(length);
    return TRUE;
}

// The current local time as "hh:mm", 24-hour.
CString CurrentTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return CString();
    CString text;
    text.Format("%02d:%02d", local.tm_hour, local.tm_min);
    return text;
}

} // namespace

CString FormatDocumentDate(const CPartialDate& date, const CStringArray& arguments, int options)
{
    if (options == kExportFieldOptions) return date.Format(ExportDateFormat);
    CString format = OutputDateFormat;
    CString reference;
    CString referenceFormat;
    for (INT_PTR i = 0; i < arguments.GetSize(); ++i) {
        const CString option = arguments[i];
        if (!TakeOption(option, "fmt=", format) && !TakeOption(option, "rel=", reference))
            TakeOption(option, "relfmt=", referenceFormat);
    }
    CPartialDate relativeTo;
    relativeTo.SetToday();
    if (!reference.IsEmpty() && !referenceFormat.IsEmpty()) {
        relativeTo.Empty();
        // An unreadable reference leaves the reference date empty, without a message.
        if (!relativeTo.Parse(reference, referenceFormat, TRUE)) relativeTo.Empty();
    }
    return date.Format(format, relativeTo.m_nYear, relativeTo.m_nMonth, relativeTo.m_nDay);
}

CString ResolveCommonDocumentField(LPCTSTR name, const CStringArray& arguments, int options)
{
    if (!name) return CString();
    const CString key(name);
    if (key.CompareNoCase("Date") == 0) {
        CPartialDate today;
        today.SetToday();
        return FormatDocumentDate(today, arguments, options);
    }
    if (key.CompareNoCase("Time") == 0) return CurrentTimeText();
    if (key.CompareNoCase("CurrencySymbol") == 0) return CurrencySymbol;
    if (key.CompareNoCase("Logo") == 0) {
        if (!DefaultLogoIsPath) return DefaultLogoText;
        CString logo;
        logo.Format("{p%s}", LPCTSTR(DefaultLogoPath));
        return logo;
    }
    if (key.CompareNoCase("LogoText") == 0) return DefaultLogoText;
    if (key.CompareNoCase("LogoPath") == 0) return DefaultLogoPath;
    return CString();
}
