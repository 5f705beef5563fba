#pragma once
// CReportLayout: the columns of a printed report of one record type, its grouping, its printer/paper
// configuration and how its table is spaced and ruled. The record types register their ready-made
// layouts as lines: the configuration's name, then "group:Key=1" for each grouping level, outermost
// first, then "Key=width" for each column, left to right, widths in inches.

#include "platform/base/String.h"

#include <vector>

class CNamedStringMap;

struct CReportColumn
{
    CString m_strKey;
    double m_width = 1.0;
};

class CReportLayout
{
public:
    CReportLayout() { SetDefaults(); }

    void SetDefaults();
    // FALSE, with the defaults, when a line does not read or the layout has no column.
    BOOL FromText(LPCTSTR text);
    // The layout of that exact name in the list; FALSE when absent or unreadable.
    BOOL LoadNamed(const CNamedStringMap& items, LPCTSTR name);

    std::vector<CReportColumn> m_outputFields;
    std::vector<CReportColumn> m_groupFields;
    CString m_strPrinterPaper;
    BOOL m_bHeadings = TRUE;
    BOOL m_bGridLines = TRUE;
    // In inches.
    double m_columnGap = 0.1;
    double m_rowGap = 0.1;
    BOOL m_bNewPagePerGroup = FALSE;
};
