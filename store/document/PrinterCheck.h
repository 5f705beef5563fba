#pragma once
// What the open road asks printing about the printer/paper configurations a database stores: whether
// a default printer is set up, whether a configuration still works with this machine's printers, and
// the configuration reset to the default printer. Printing installs its answers at start-up; until
// then there is no default printer, so nothing is tested or reset. The start-up switch
// "resetprinters" removes every stored configuration when a database opens instead.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CPrinterCheck
{
public:
    enum EConfigState
    {
        kConfigUnreadable, // its property text does not read: neither tested nor reset
        kConfigValid,
        kConfigInvalid,
    };

    virtual ~CPrinterCheck() = default;
    virtual BOOL HasDefaultPrinter() { return FALSE; }
    // A configuration is valid when a printer context can be made for it, or when making one fails
    // without an error text.
    virtual EConfigState TestConfiguration(LPCTSTR propertyText) { return kConfigValid; }
    // The property text with the printer settings of the system's default printer, keeping the
    // settings the configuration marks as independent of the printer (orientation, label sheet type
    // and its remaining option).
    virtual CString ResetToDefaultPrinter(LPCTSTR propertyText) { return propertyText; }
};

// The check in force; never null. The caller keeps an installed check alive; null restores the one
// that answers "no default printer". Returns the previous check.
CPrinterCheck& GetPrinterCheck();
CPrinterCheck* SetPrinterCheck(CPrinterCheck* pCheck);
// The start-up switch "resetprinters".
void SetResetPrintersRequested(BOOL requested);
BOOL IsResetPrintersRequested();

class CRegistersDocument;

// The open road's step over a database just read: with "resetprinters" every stored configuration is
// removed (the standard ones come back with the configuration step); otherwise, with a default
// printer, every invalid one is reset to it and the user is told which were.
void CheckPrinterConfigurations(CRegistersDocument& document);
