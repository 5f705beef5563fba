/*
 * Splits the desktop's default printer entry into its parts, words a printer for the user, and
 * moves device settings between the UI services and global memory. GetPrinterDisplayName falls
 * back on GetDefaultPrinter, which fetches the entry and has ParsePrinterDeviceEntry cut it up.
 * Device settings are a byte string towards the services and a movable block towards the caller,
 * so they are copied at each crossing while the block is locked.
 */
#include "persist/PrinterDefaults.h"

#include "persist/GlobalMemory.h"
#include "persist/UiServices.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// The longest default printer entry that is read.
constexpr int kMaxEntryLength = 1022;

} // namespace

BOOL ParsePrinterDeviceEntry(LPCTSTR entry, CString* driver, CString* name, CString* port)
{
    for (CString* output : {driver, name, port})
        if (output) output->Empty();
    if (!entry || !*entry) return FALSE;
    const CString text(entry);
    const int first = text.Find(',');
    const int second = first < 0 ? -1 : text.Find(',', first + 1);
    if (second < 0) return FALSE;
    // For "Laser,winspool,LPT1:" the commas are at 5 and 14: the name is the first 5 characters,
    // the driver the 8 from position 6, the port everything from 15.
    if (name) *name = text.Left(first);
    if (driver) *driver = text.Mid(first + 1, second - first - 1);
    if (port) *port = text.Mid(second + 1);
    return TRUE;
}

BOOL GetDefaultPrinter(CString* driver, CString* name, CString* port)
{
    CString entry;
    if (!GetUiServices().GetDefaultPrinterEntry(entry) || entry.IsEmpty()) {
        // A null entry makes the parser just empty the outputs, so a failed query leaves no old
        // parts behind.
        ParsePrinterDeviceEntry(nullptr, driver, name, port);
        return FALSE;
    }
    return ParsePrinterDeviceEntry(entry.Left(kMaxEntryLength), driver, name, port);
}

CString GetPrinterDisplayName(LPCTSTR name, LPCTSTR port)
{
    CString printer = name ? name : "";
    CString where = port ? port : "";
    BOOL isDefault = FALSE;
    if (printer.IsEmpty() || where.IsEmpty()) {
        // Both parts are replaced even if just one was missing, so a given name is not paired with
        // the default printer's port.
        GetDefaultPrinter(nullptr, &printer, &where);
        isDefault = TRUE;
    }
    if (printer.IsEmpty() || where.IsEmpty()) return "'printer not set'";
    return printer + " on " + where + (isDefault ? " (default)" : "");
}

HGLOBAL GetPrinterDevMode(LPCTSTR printerName)
{
    std::string settings;
    if (!GetUiServices().GetPrinterDevMode(printerName, settings) || settings.empty()) return nullptr;
    const HGLOBAL block = GlobalAlloc(GHND, settings.size());
    if (!block) return nullptr;
    std::memcpy(GlobalLock(block), settings.data(), settings.size());
    GlobalUnlock(block);
    return block;
}

BOOL EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, WORD unused, HGLOBAL& devMode)
{
    if (!devMode) return FALSE;
    const size_t size = GlobalSize(devMode);
    // The dialog works on a copy, so cancelling leaves the caller's block as it was.
    std::string settings(static_cast<const char*>(GlobalLock(devMode)), size);
    GlobalUnlock(devMode);
    if (!GetUiServices().EditPrinterDevMode(owner, printerName, settings) || settings.empty()) return FALSE;
    if (settings.size() != size) {
        // The new block is obtained before the old one is freed: if that fails, the caller still
        // holds a valid handle with the former settings.
        const HGLOBAL resized = GlobalAlloc(GHND, settings.size());
        if (!resized) return FALSE;
        GlobalFree(devMode);
        devMode = resized;
    }
    std::memcpy(GlobalLock(devMode), settings.data(), settings.size());
    GlobalUnlock(devMode);
    return TRUE;
}
