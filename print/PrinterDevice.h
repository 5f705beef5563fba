#pragma once
// What the print engine asks of a printer: the device it draws on (its resolution, paper and printable
// area, its document and pages) and the printers' side that names the default printer and makes a
// device for a configuration. The desktop installs the real ones (print/gui); the tests install their
// own. Without one installed no device can be made, so every printer context fails with the reason.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CDC;
class CTextStyle;

// What a device reports, in its pixels.
struct CPrinterDeviceCaps
{
    int m_nDpiX = 0;
    int m_nDpiY = 0;
    int m_nPrintableWidth = 0;
    int m_nPrintableHeight = 0;
    int m_nPhysicalWidth = 0;
    int m_nPhysicalHeight = 0;
    // From the paper's corner to the printable area's.
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    // Planes times bits per pixel.
    int m_nColourDepth = 0;
};

class CPrinterDevice
{
public:
    virtual ~CPrinterDevice() = default;

    virtual CPrinterDeviceCaps GetCaps() const = 0;
    // FALSE when the print system refuses the document.
    virtual BOOL StartDoc(LPCTSTR documentName) = 0;
    // Why the last StartDoc refused the document, for the user, where the device knows (a file that
    // cannot be written); empty otherwise.
    virtual CString GetStartFailure() const { return CString(); }
    // FALSE on a print system error.
    virtual BOOL StartPage() = 0;
    virtual BOOL EndPage() = 0;
    virtual void EndDoc() = 0;
    virtual void AbortDoc() = 0;

    // The height of a line of the style's font on this device with its external leading.
    virtual int GetLineHeight(const CTextStyle& style) = 0;
    // The text in the style's font, word-wrapped to the band's width, its measured box placed in the
    // band at the position (the places of PlaceRectInRect), without prefix processing.
    virtual void DrawBandText(const CString& text, const CRect& band, int position,
                              const CTextStyle& style) = 0;

    // The drawing surface the printed objects draw on; none for a device that only counts.
    virtual CDC* GetDC() { return nullptr; }
    // Only a device that writes a file per page uses it: the text added to each page file's base name,
    // the pages numbered afresh after it. Printers ignore it.
    virtual void SetPageNameSuffix(const CString&) {}
};

class CPrinterDriver
{
public:
    virtual ~CPrinterDriver() = default;

    // The system's default printer; FALSE when there is none.
    virtual BOOL GetDefaultPrinter(CString& driver, CString& device, CString& port) = 0;
    // The device's default settings block (owned by the caller); none, with the reason, on failure.
    virtual HGLOBAL GetPrinterDefaults(LPCTSTR device, LPCTSTR port, CString& error) = 0;
    // The names of the paper source and the paper size the settings select; empty when unknown.
    virtual void GetPaperAndBinNames(LPCTSTR device, LPCTSTR port, HGLOBAL settings, CString& tray,
                                     CString& paper) = 0;
    // A device for the printer with the settings, turned to landscape or portrait; none, with the
    // reason, on failure.
    virtual std::unique_ptr<CPrinterDevice> CreateDevice(LPCTSTR driver, LPCTSTR device, LPCTSTR port,
                                                         HGLOBAL settings, BOOL landscape,
                                                         CString& error) = 0;
};

// The driver in force; never null. The caller keeps an installed driver alive; null restores the one
// that makes no device. Returns the previous driver.
CPrinterDriver& GetPrinterDriver();
CPrinterDriver* SetPrinterDriver(CPrinterDriver* driver);
