#pragma once
// The desktop side of the user-interface services that persistence code calls: opening documents
// and addresses with the desktop, the clipboard, and the printers. Installed at start-up.

#include "persist/UiServices.h"

class CDesktopUiServices : public CUiServices
{
public:
    int OpenWithDesktop(LPCTSTR target, BOOL isAddress) override;
    int SetClipboardData(CWnd* window, UINT format, const void* data, size_t size) override;
    BOOL GetClipboardData(UINT format, std::string& data, BOOL& present) override;
    BOOL GetDefaultPrinterEntry(CString& entry) override;
    // Our settings block (PrinterSettingsBlock.h) of the queue's current settings.
    BOOL GetPrinterDevMode(LPCTSTR printerName, std::string& devMode) override;
    // The page set-up dialog on a copy of the settings; a block written elsewhere is not ours to edit,
    // so the dialog starts from the queue's defaults and replaces it on OK.
    BOOL EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, std::string& devMode) override;
};
