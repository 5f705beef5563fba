#pragma once
// A stored report layout as lines a test can read at a glance: the printer/paper configuration, then
// "group:Key=width" per grouping level and "Key=width" per column, widths in inches; "(unreadable)"
// for a text that does not read.

#include "store/registers/ReportColumn.h"
#include "store/registers/ReportLayout.h"

inline CString ReportLayoutLines(LPCTSTR text)
{
    CReportLayout layout;
    if (!layout.FromText(text)) return "(unreadable)";
    CString lines = layout.m_strPrinterPaper;
    auto add = [&lines](const CStringArray& columns, LPCTSTR prefix) {
        for (INT_PTR n = 0; n < columns.GetSize(); ++n) {
            CReportColumn column;
            column.FromText(columns[n]);
            lines += CString("\n") + prefix + column.m_strName + "=" + column.m_width.ToText();
        }
    };
    add(layout.m_groupFields, "group:");
    add(layout.m_outputFields, "");
    return lines;
}
