// The texts of date values: shown, typed, imported, printed with output options, exported.

#include "persist/ObjectOwnerArray.h"
#include "persist/PreferenceValues.h"
#include "store/schema/DateField.h"
#include "values/DateFormatLists.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr char kImportFormatPrefix[] = "A:";
constexpr int kImportFormatPrefixLength = 2;

// The rest of `option` when it begins with `key` (any case) and has something after it.
BOOL ReadDateOption(const CString& option, const char* key, CString& value)
{
    const int length = int(std::strlen(key));
    // A bare key such as "fmt=" fails the length test, so the caller's earlier setting stays in
    // force.
    if (option.GetLength() <= length || option.Left(length).CompareNoCase(key) != 0) return FALSE;
    value = option.Mid(length);
    return TRUE;
}

} // namespace

CString GetImportDateFormat(LPCTSTR formatText)
{
    const CString text(formatText ? formatText : "");
    // A lone "A:" is two characters long and falls through to the preference, as does text without
    // the prefix. "A:dd/mm/yyyy" gives "dd/mm/yyyy". The prefix comparison is case-sensitive, so
    // "a:" does not count.
    if (text.GetLength() > kImportFormatPrefixLength &&
        text.Left(kImportFormatPrefixLength) == kImportFormatPrefix)
        return text.Mid(kImportFormatPrefixLength);
    return ImportTextDateFormat;
}

CString MakeImportDateOptions(LPCTSTR dateFormat)
{
    // A null format gives a bare "A:", which GetImportDateFormat reads back as the preference.
    return CString(kImportFormatPrefix) + (dateFormat ? dateFormat : "");
}

void CDateFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    // The empty flag decides here, not the date's own numbers.
    if (m_bEmpty)
        text.Empty();
    else
        text = m_date.Format(OutputDateFormat);
}

void CDateFieldType::GetDefaultFormat(CString& format, const CRecordSchema& schema) const
{
    format = MakeImportDateOptions(ImportTextDateFormat);
}

void CDateFieldType::DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const
{
    const CDateFormatLists& lists = GetDateFormatLists();
    CPartialDate today;
    today.SetToday();
    text =
        DescribeDateFormat(GetImportDateFormat(format), lists.m_importFormats, lists.m_importLabels, today);
}

void CDateFieldType::GetEntryText(CString& text, const CRecordSchema& schema) const
{
    text = m_date.Format("dd-mmm-yyyy");
}

int CDateFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                              CObjectOwnerArray& values) const
{
    // Clearing first means a failed parse leaves the caller with no values, matching the result 0.
    values.DeleteAll();
    CPartialDate date;
    // Null or empty text skips the parse, so the date stays 0/0/0 and SetTriple makes the new
    // value empty.
    if (text && *text && !date.Parse(text, GetImportDateFormat(format), FALSE)) return 0;
    auto value = std::make_unique<CDateFieldType>();
    value->m_nFieldId = m_nFieldId;
    value->SetTriple(date);
    // The array takes over ownership of the value here.
    values.Add(value.release());
    return 1;
}

void CDateFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                   const CStringArray& options, int mode) const
{
    // Modes 1 and 2 return before the options are read, so "fmt=" and the others have no effect on
    // them.
    if (mode == 1) {
        text = m_date.Format(ExportDateFormat);
        return;
    }
    if (mode == 2) {
        text = m_date.Format("yyyy/mm/dd");
        return;
    }
    CString format = OutputDateFormat;
    CString relativeText, relativeFormat, value;
    for (INT_PTR i = 0; i < options.GetSize(); ++i) {
        if (ReadDateOption(options[i], "fmt=", value))
            format = value;
        else if (ReadDateOption(options[i], "rel=", value))
            relativeText = value;
        else if (ReadDateOption(options[i], "relfmt=", value))
            relativeFormat = value;
    }
    CPartialDate base;
    // The base needs both the text and its format; with either one absent it is today. When both
    // are given but the text does not parse, the base is emptied and does not fall back to today.
    if (relativeText.IsEmpty() || relativeFormat.IsEmpty())
        base.SetToday();
    else if (!base.Parse(relativeText, relativeFormat, FALSE))
        base.Empty();
    text = m_date.Format(format, base.m_nYear, base.m_nMonth, base.m_nDay);
}

void CDateFieldType::GetCanonicalText(CString& text) const
{
    text = m_date.Format("yyyy/mm/dd");
}

void CDateFieldType::GetInterchangeType(CString& type, CString& extra) const
{
    type = "date";
}

void CDateFieldType::GetInterchangeValue(CString& text, int unused, CString& extra) const
{
    char digits[16];
    // March 2004 with an unknown day gives "20040300", and 0/0/0 gives "00000000".
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", m_date.m_nYear, m_date.m_nMonth, m_date.m_nDay);
    text = digits;
}
