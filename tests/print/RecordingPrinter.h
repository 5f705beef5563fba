#pragma once
// A printer that records what a print run does to it instead of printing: the document and page events
// in order and every band text with its band and place. It reports a 600 dpi A4 sheet with a
// printable area 100 pixels in from each edge; a line of a band font is ten pixels a point high.

#include "values/TextStyle.h"
#include "persist/GlobalMemory.h"
#include "print/PrinterDevice.h"

#include <memory>
#include <string>
#include <vector>

struct CRecordedBand
{
    int page;
    std::string text;
    CRect band;
    int position;
};

struct CPrinterLog
{
    std::vector<std::string> events;
    std::vector<CRecordedBand> bands;
    int pages = 0;
    int devicesMade = 0;
};

class CRecordingDevice : public CPrinterDevice
{
public:
    CRecordingDevice(CPrinterLog& log, BOOL landscape) : m_log(log), m_bLandscape(landscape) {}

    CPrinterDeviceCaps GetCaps() const override
    {
        CPrinterDeviceCaps caps;
        caps.m_nDpiX = caps.m_nDpiY = 600;
        caps.m_nPhysicalWidth = m_bLandscape ? 7016 : 4961;
        caps.m_nPhysicalHeight = m_bLandscape ? 4961 : 7016;
        caps.m_nOffsetX = caps.m_nOffsetY = 100;
        caps.m_nPrintableWidth = caps.m_nPhysicalWidth - 200;
        caps.m_nPrintableHeight = caps.m_nPhysicalHeight - 200;
        caps.m_nColourDepth = 32;
        return caps;
    }
    BOOL StartDoc(LPCTSTR name) override { return Event("StartDoc " + std::string(name), m_bRefuseDoc); }
    BOOL StartPage() override
    {
        ++m_log.pages;
        return Event("StartPage", FALSE);
    }
    BOOL EndPage() override { return Event("EndPage", FALSE); }
    void EndDoc() override { Event("EndDoc", FALSE); }
    void AbortDoc() override { Event("AbortDoc", FALSE); }
    int GetLineHeight(const CTextStyle& style) override { return style.m_size * 10; }
    void DrawBandText(const CString& text, const CRect& band, int position, const CTextStyle&) override
    {
        m_log.bands.push_back({m_log.pages, std::string(LPCTSTR(text)), band, position});
    }

    BOOL m_bRefuseDoc = FALSE;

private:
    BOOL Event(const std::string& event, BOOL refuse)
    {
        m_log.events.push_back(event);
        return !refuse;
    }

    CPrinterLog& m_log;
    BOOL m_bLandscape;
};

// "Office" is the default printer on port "CUPS:"; a printer named "Missing" cannot be made.
class CRecordingDriver : public CPrinterDriver
{
public:
    BOOL GetDefaultPrinter(CString& driver, CString& device, CString& port) override
    {
        driver = "CUPS";
        device = m_strDefault;
        port = "CUPS:";
        return !m_strDefault.IsEmpty();
    }
    HGLOBAL GetPrinterDefaults(LPCTSTR, LPCTSTR, CString& error) override
    {
        if (m_bNoDefaults) {
            error = "no settings";
            return nullptr;
        }
        return GlobalAlloc(GHND, 16);
    }
    void GetPaperAndBinNames(LPCTSTR, LPCTSTR, HGLOBAL, CString& tray, CString& paper) override
    {
        ++m_nNameQueries;
        tray = "Tray 1";
        paper = "A4";
    }
    std::unique_ptr<CPrinterDevice> CreateDevice(LPCTSTR, LPCTSTR device, LPCTSTR, HGLOBAL, BOOL landscape,
                                                 CString& error) override
    {
        if (CString(device) == "Missing") {
            error = "no such printer";
            return nullptr;
        }
        ++m_log.devicesMade;
        auto made = std::make_unique<CRecordingDevice>(m_log, landscape);
        made->m_bRefuseDoc = m_bRefuseDoc;
        return made;
    }

    CPrinterLog m_log;
    CString m_strDefault = "Office";
    BOOL m_bNoDefaults = FALSE;
    BOOL m_bRefuseDoc = FALSE;
    int m_nNameQueries = 0;
};

// Installs the recording driver for a test's lifetime and empties the context cache after it.
class CRecordingDriverInstalled
{
public:
    CRecordingDriverInstalled();
    ~CRecordingDriverInstalled();

    CRecordingDriver m_driver;
};
