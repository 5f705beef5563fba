#pragma once
// CPrintReportSettings: what the Print Report dialog remembers per record type in the database's
// "ReportData" setting: the layout, the title and whether page numbers and the date/time print. Its text
// is the comma list "a", layout, title, page-numbers letter, date/time letter.

#include "platform/base/String.h"

class CPrintReportSettings
{
public:
    CPrintReportSettings() { Reset(); }

    void Reset();
    CString ToText() const;
    // Anything but version "a" with exactly five entries whose two letters read resets to the defaults.
    BOOL FromText(LPCTSTR text);

    CString m_strLayout;
    CString m_strTitle;
    BOOL m_bPageNumbers = TRUE;
    BOOL m_bDateTime = TRUE;
};
