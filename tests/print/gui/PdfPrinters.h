#pragma once
// The PDF stand-in as every printer, whatever print queues this machine has, for as long as the object
// lives; the cached printer contexts that nobody holds go with it.

#include "print/PrinterContextCache.h"
#include "print/gui/DesktopPrinterDriver.h"

class CPdfPrinters
{
public:
    CPdfPrinters() : m_pPrevious(SetPrinterDriver(&m_driver)) {}
    ~CPdfPrinters()
    {
        FlushPrinterPaperDCs();
        SetPrinterDriver(m_pPrevious);
    }
    CPdfPrinters(const CPdfPrinters&) = delete;
    CPdfPrinters& operator=(const CPdfPrinters&) = delete;

private:
    CDesktopPrinterDriver m_driver{TRUE};
    CPrinterDriver* m_pPrevious;
};
