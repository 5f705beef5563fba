/*
 * Holds the printer driver in force and falls back to one that has no printers. The fallback
 * clears the names it is asked for and refuses settings and devices with a reason, which
 * CreatePrinterContext passes on inside its own error text. Callers can therefore use
 * GetPrinterDriver without testing for a missing driver.
 */
#include "print/PrinterDevice.h"

namespace {

// Stands in until the desktop's printers are installed: there is no printer to print on.
class CNoPrinterDriver : public CPrinterDriver
{
public:
    BOOL GetDefaultPrinter(CString& driver, CString& device, CString& port) override
    {
        driver.Empty();
        device.Empty();
        port.Empty();
        return FALSE;
    }
    HGLOBAL GetPrinterDefaults(LPCTSTR, LPCTSTR, CString& error) override
    {
        error = "no printers are available";
        return nullptr;
    }
    void GetPaperAndBinNames(LPCTSTR, LPCTSTR, HGLOBAL, CString& tray, CString& paper) override
    {
        tray.Empty();
        paper.Empty();
    }
    std::unique_ptr<CPrinterDevice> CreateDevice(LPCTSTR, LPCTSTR, LPCTSTR, HGLOBAL, BOOL,
                                                 CString& error) override
    {
        error = "no printers are available";
        return nullptr;
    }
};

CNoPrinterDriver g_noPrinters;
CPrinterDriver* g_pDriver = nullptr;

} // namespace

CPrinterDriver& GetPrinterDriver()
{
    return g_pDriver ? *g_pDriver : g_noPrinters;
}

CPrinterDriver* SetPrinterDriver(CPrinterDriver* driver)
{
    // Null when the fallback was in force, so handing the result back later restores that state
    // too.
    CPrinterDriver* previous = g_pDriver;
    g_pDriver = driver;
    return previous;
}
