#pragma once
// The desktop side of the user-interface services that persistence code calls: opening documents
// and addresses with the desktop, the clipboard, and the default printer. Installed at start-up.

#include "persist/UiServices.h"

class CDesktopUiServices : public CUiServices
{
public:
    int OpenWithDesktop(LPCTSTR target, BOOL isAddress) override;
    int SetClipboardData(CWnd* window, UINT format, const void* data, size_t size) override;
    BOOL GetClipboardData(UINT format, std::string& data, BOOL& present) override;
    BOOL GetDefaultPrinterEntry(CString& entry) override;
};
