#pragma once
// Printer devices that draw through a CDC: a print queue of the print system through a QPrinter, and the
// reference printer's PDF file, which stands in for a printer when none is installed or the one a
// configuration names is missing here.

#include "platform/gui/DeviceCaps.h"
#include "print/PrinterDevice.h"

#include <memory>

class CReplacementFile;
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
// writes the file named by SetOutputFile through the save road, so that the file takes its place only
// when the document ends, and an abandoned document leaves an earlier file as it was. Without a file,
// or with one that cannot be written (GetStartFailure says why), the document is refused.
class CPdfPrinterDevice : public CDCPrinterDevice
{
public:
    explicit CPdfPrinterDevice(BOOL landscape);
    ~CPdfPrinterDevice() override;

    void SetOutputFile(const CString& path) { m_strPath = path; }
    BOOL StartDoc(LPCTSTR documentName) override;
    CString GetStartFailure() const override { return m_strStartFailure; }
    void EndDoc() override;
    void AbortDoc() override;

private:
    // Back to measuring, ready for the next run with its own file.
    void EndFile();

    BOOL m_bLandscape;
    CString m_strPath;
    CString m_strStartFailure;
    std::unique_ptr<CReplacementFile> m_pFile;
};
