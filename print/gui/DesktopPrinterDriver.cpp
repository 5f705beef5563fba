/*
 * Presents the print queues, and a PDF device in their absence, through the printer driver
 * interface. IsQueue decides between the two for both the default settings and the device.
 * Settings travel as a global memory block: GetPrinterDefaults writes it, and GetPaperAndBinNames
 * and CreateDevice read it back through SettingsBlockBytes.
 */
#include "print/gui/DesktopPrinterDriver.h"

#include "persist/GlobalMemory.h"
#include "ui/desktop/PrinterSettingsQt.h"
#include "platform/gui/QtText.h"
#include "platform/gui/ReferencePrinter.h"
#include "print/gui/DCPrinterDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstring>

namespace {

// Copies the bytes into a new movable block, which then belongs to the caller; null when the
// allocation fails.
HGLOBAL BlockOf(const std::string& bytes)
{
    const HGLOBAL block = GlobalAlloc(GHND, bytes.size());
    if (!block) return nullptr;
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

// The reference printer's A4 sheet.
CPrinterSettingsBlock PdfSettings()
{
    CPrinterSettingsBlock settings;
    const QSizeF points = QPageSize(QPageSize::A4).size(QPageSize::Point);
    settings.m_dPageWidthPoints = points.width();
    settings.m_dPageHeightPoints = points.height();
    settings.m_strPageName = "A4";
    return settings;
}

} // namespace

CString PrinterQueueList()
{
    CString list;
    // Each name ends in a newline, so queues A and B give "A\nB\n", and adding, removing or
    // renaming a queue changes the text.
    for (const CString& name : GetInstalledPrinterNames())
        list += name + "\n";
    return list;
}

std::string SettingsBlockBytes(HGLOBAL settings)
{
    const void* bytes = settings ? GlobalLock(settings) : nullptr;
    if (!bytes) return std::string();
    // Copied while the block is locked, because the pointer holds only until the unlock.
    std::string block(static_cast<const char*>(bytes), GlobalSize(settings));
    GlobalUnlock(settings);
    return block;
}

BOOL CDesktopPrinterDriver::IsQueue(LPCTSTR device) const
{
    // A null or empty name, or one the print system does not know, is no queue.
    return !m_bPdfOnly && device && *device && !QPrinterInfo::printerInfo(ToQString(device)).isNull();
}

BOOL CDesktopPrinterDriver::GetDefaultPrinter(CString& driver, CString& device, CString& port)
{
    const CString queue = m_bPdfOnly ? CString() : GetDefaultPrinterName();
    driver = queue.IsEmpty() ? "PDF" : "CUPS";
    device = queue.IsEmpty() ? CString(kPdfPrinterName) : queue;
    port = queue.IsEmpty() ? "PDF:" : "CUPS:";
    return TRUE;
}

HGLOBAL CDesktopPrinterDriver::GetPrinterDefaults(LPCTSTR device, LPCTSTR, CString& error)
{
    // The A4 settings stand unless the device is a queue, so a configuration naming a missing
    // printer still gets a block.
    CPrinterSettingsBlock settings = PdfSettings();
    if (IsQueue(device)) {
        QPrinter printer(QPrinterInfo::printerInfo(ToQString(device)), QPrinter::HighResolution);
        settings = SettingsOfPrinter(printer);
    }
    const HGLOBAL block = BlockOf(settings.Write());
    if (!block) error = "out of memory";
    return block;
}

void CDesktopPrinterDriver::GetPaperAndBinNames(LPCTSTR, LPCTSTR, HGLOBAL settings, CString& tray,
                                                CString& paper)
{
    CPrinterSettingsBlock read;
    tray.Empty();
    paper.Empty();
    // An unreadable block leaves both names empty, not at their earlier values.
    if (!read.Read(SettingsBlockBytes(settings))) return;
    tray = PaperSourceName(read.m_nPaperSource);
    paper = read.m_strPageName;
}

std::unique_ptr<CPrinterDevice> CDesktopPrinterDriver::CreateDevice(LPCTSTR, LPCTSTR device, LPCTSTR,
                                                                    HGLOBAL settings, BOOL landscape,
                                                                    CString&)
{
    // The PDF device takes only the orientation; the settings block is not read for it.
    if (!IsQueue(device)) return std::make_unique<CPdfPrinterDevice>(landscape);
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(ToQString(device)), QPrinter::HighResolution);
    CPrinterSettingsBlock read;
    // A block written elsewhere leaves the queue's defaults.
    if (read.Read(SettingsBlockBytes(settings))) ApplyPrinterSettings(*printer, read);
    // Set after the block is applied, so that the caller's orientation wins over any the block
    // brought.
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return std::make_unique<CQueuePrinterDevice>(std::move(printer));
}
