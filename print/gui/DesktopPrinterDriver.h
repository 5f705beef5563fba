#pragma once
// The print system's queues as printers (driver "CUPS", port "CUPS:", as the printer/paper dialog writes
// them). With no queue, "Print to PDF" stands for the default printer; a configuration naming a queue
// this machine lacks prints to PDF with its own orientation, margins and labels.

#include "platform/base/String.h"
#include "print/PrinterDevice.h"

inline constexpr LPCTSTR kPdfPrinterName = "Print to PDF";

class CDesktopPrinterDriver : public CPrinterDriver
{
public:
    // With `pdfOnly` every printer is the PDF stand-in, whatever queues there are.
    explicit CDesktopPrinterDriver(BOOL pdfOnly = FALSE) : m_bPdfOnly(pdfOnly) {}

    BOOL GetDefaultPrinter(CString& driver, CString& device, CString& port) override;
    HGLOBAL GetPrinterDefaults(LPCTSTR device, LPCTSTR port, CString& error) override;
    void GetPaperAndBinNames(LPCTSTR device, LPCTSTR port, HGLOBAL settings, CString& tray,
                             CString& paper) override;
    std::unique_ptr<CPrinterDevice> CreateDevice(LPCTSTR driver, LPCTSTR device, LPCTSTR port,
                                                 HGLOBAL settings, BOOL landscape, CString& error) override;

private:
    // FALSE for the PDF stand-in.
    BOOL IsQueue(LPCTSTR device) const;

    BOOL m_bPdfOnly;
};

// The names of the queues, one a line: the cache of printer contexts is flushed when it changes.
CString PrinterQueueList();
// The settings block as bytes; empty without one.
std::string SettingsBlockBytes(HGLOBAL settings);
