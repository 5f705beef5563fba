#pragma once
// The default printer, a printer's description for the user, and a printer's device settings as a
// memory block. The printers are the desktop's (CUiServices): on Linux the print system's, through
// the GUI layer. Device settings are opaque bytes here: settings stored by other systems are kept
// as they are and written back unchanged.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWnd;

// "name,driver,port": the port runs to the end and may hold commas. Empties the given outputs;
// FALSE for an absent or empty entry or one with fewer than two commas.
BOOL ParsePrinterDeviceEntry(LPCTSTR entry, CString* driver, CString* name, CString* port);
// The default printer's parts; FALSE when there is none.
BOOL GetDefaultPrinter(CString* driver, CString* name, CString* port);
// "<name> on <port>", for the default printer when the name or the port is missing (followed by
// " (default)"), or "'printer not set'".
CString GetPrinterDisplayName(LPCTSTR name, LPCTSTR port);

// A new zero-filled movable block with the printer's current device settings, or none.
HGLOBAL GetPrinterDevMode(LPCTSTR printerName);
// Lets the user edit the settings in the printer's own properties dialog; TRUE when the user
// confirmed and the block now holds the edited settings (a new block, the old one freed, when they
// differ in size). The word is not used.
BOOL EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, WORD unused, HGLOBAL& devMode);
