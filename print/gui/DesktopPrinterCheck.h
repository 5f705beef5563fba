#pragma once
// What the database open asks printing about its stored printer/paper configurations, answered by the
// print system's queues. With no queue, "Print to PDF" stands for the default printer, but there is no
// default printer to reset a configuration to, so nothing is tested or reset.

#include "store/document/PrinterCheck.h"

class CDesktopPrinterCheck : public CPrinterCheck
{
public:
    // Also flushes the cached printer contexts when the queues changed since they were made.
    BOOL HasDefaultPrinter() override;
    EConfigState TestConfiguration(LPCTSTR propertyText) override;
    CString ResetToDefaultPrinter(LPCTSTR propertyText) override;
};
