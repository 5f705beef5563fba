#include "store/document/DocumentWideFields.h"

#include "persist/PreferenceValues.h"
#include "values/PartialDate.h"

namespace {

BOOL TakeOption(const CString& option, LPCTSTR prefix, CString& value)
{
    const int length = CString(prefix).GetLength();
    if (option.GetLength() < length || option.Left(length).CompareNoCase(prefix) != 0) return FALSE;
    value = option.Mid(length);
    return TRUE;
}

CString TodayText(const CStringArray& arguments, int options)
{
    CPartialDate today;
    today.SetToday();
    if (options == kExportFieldOptions) return today.Format(ExportDateFormat);
    CString format = OutputDateFormat;
    CString reference;
    CString referenceFormat;
    for (INT_PTR i = 0; i < arguments.GetSize(); ++i) {
        const CString option = arguments[i];
        if (!TakeOption(option, "fmt=", format) && !TakeOption(option, "rel=", reference))
            TakeOption(option, "relfmt=", referenceFormat);
    }
    CPartialDate relativeTo = today;
    if (!reference.IsEmpty() && !referenceFormat.IsEmpty()) {
        relativeTo.Empty();
        // An unreadable reference leaves the reference date empty, without a message.
        if (!relativeTo.Parse(reference, referenceFormat, TRUE)) relativeTo.Empty();
    }
    return today.Format(format, relativeTo.m_nYear, relativeTo.m_nMonth, relativeTo.m_nDay);
}

} // namespace

CString ResolveCommonDocumentField(LPCTSTR name, const CStringArray& arguments, int options)
{
    if (!name) return CString();
    const CString key(name);
    if (key.CompareNoCase("Date") == 0) return TodayText(arguments, options);
    if (key.CompareNoCase("CurrencySymbol") == 0) return CurrencySymbol;
    return CString();
}
