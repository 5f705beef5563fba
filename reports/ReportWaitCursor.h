#pragma once
// The application's wait cursor for as long as a report is being built.

#include "persist/UiServices.h"

class CReportWaitCursor
{
public:
    CReportWaitCursor() { GetUiServices().BeginWaitCursor(); }
    ~CReportWaitCursor() { GetUiServices().EndWaitCursor(); }
    CReportWaitCursor(const CReportWaitCursor&) = delete;
    CReportWaitCursor& operator=(const CReportWaitCursor&) = delete;
};
