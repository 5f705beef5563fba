#include "store/registers/ReportLayout.h"

#include "text/NamedStringMap.h"
#include "text/NumberText.h"

namespace {

constexpr LPCTSTR kGroupPrefix = "group:";

// "Key=number": FALSE when either part is missing or the number does not read.
BOOL ReadColumn(const CString& line, CReportColumn& column)
{
    const int equals = line.ReverseFind('=');
    if (equals <= 0) return FALSE;
    column.m_strKey = line.Left(equals);
    return ParseDouble(line.Mid(equals + 1), column.m_width) && column.m_width >= 0;
}

} // namespace

void CReportLayout::SetDefaults()
{
    m_outputFields.clear();
    m_groupFields.clear();
    m_strPrinterPaper = "Default-Portrait";
    m_bHeadings = TRUE;
    m_bGridLines = TRUE;
    m_columnGap = 0.1;
    m_rowGap = 0.1;
    m_bNewPagePerGroup = FALSE;
}

BOOL CReportLayout::FromText(LPCTSTR text)
{
    SetDefaults();
    CString rest(text ? text : "");
    rest.Remove('\r');
    int line = 0;
    while (!rest.IsEmpty()) {
        const int end = rest.Find('\n');
        const CString entry = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 1);
        if (line++ == 0) {
            m_strPrinterPaper = entry;
            continue;
        }
        const BOOL group = entry.Left(int(strlen(kGroupPrefix))) == kGroupPrefix;
        CReportColumn column;
        if (!ReadColumn(group ? entry.Mid(int(strlen(kGroupPrefix))) : entry, column)) {
            SetDefaults();
            return FALSE;
        }
        (group ? m_groupFields : m_outputFields).push_back(column);
    }
    if (m_outputFields.empty()) {
        SetDefaults();
        return FALSE;
    }
    return TRUE;
}

BOOL CReportLayout::LoadNamed(const CNamedStringMap& items, LPCTSTR name)
{
    CString text;
    return name && items.Lookup(name, text) && FromText(text);
}
