#pragma once
// Printer devices that draw through a CDC: a print queue of the print system through a QPrinter, and the
// reference printer's PDF file, which stands in for a printer when none is installed or the one a
// configuration names is missing here.

#include "platform/gui/DeviceCaps.h"
#include "print/PrinterDevice.h"

#include <memory>

class QPrinter;

class CDCPrinterDevice : public CPrinterDevice
{
public:
    ~CDCPrinterDevice() override;

    CPrinterDeviceCaps GetCaps() const override;
    BOOL StartDoc(LPCTSTR documentName) override;
    BOOL StartPage() override;
    BOOL EndPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    int GetLineHeight(const CTextStyle& style) override;
    void DrawBandText(const CString& text, const CRect& band, int position, const CTextStyle& style) override;
    CDC* GetDC() override { return m_pDC.get(); }

protected:
    // What the CDC answers, as a printer reports it.
    static CPrinterDeviceCaps CapsOf(const CDeviceCaps& caps);

    std::unique_ptr<CDC> m_pDC;
    CPrinterDeviceCaps m_caps;
};

// A queue of the print system.
class CQueuePrinterDevice : public CDCPrinterDevice
{
public:
    // Takes the printer, already set up with its settings.
    explicit CQueuePrinterDevice(std::unique_ptr<QPrinter> printer);
    ~CQueuePrinterDevice() override;

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};

// The reference printer (A4 at 600 dpi) into a PDF file: measures until the document starts, then
// writes the file named by SetOutputFile; without a file the document is refused.
class CPdfPrinterDevice : public CDCPrinterDevice
{
public:
    explicit CPdfPrinterDevice(BOOL landscape);

    void SetOutputFile(const CString& path) { m_strPath = path; }
    BOOL StartDoc(LPCTSTR documentName) override;
    void EndDoc() override;
    void AbortDoc() override;

private:
    BOOL m_bLandscape;
    CString m_strPath;
};
