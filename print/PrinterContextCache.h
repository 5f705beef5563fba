#pragma once
// The process-wide cache of printer contexts: making a printer device and asking its driver is slow,
// so a context made for a configuration and option word is kept and handed out again, the most recent
// hit moved to the front. Used on the user-interface thread only.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CPrinterContext;
class CPrinterPaperConfig;
class CRegistersDocument;

// A ready context for the configuration (equal by IsEqual) and options, made when missing; none, with
// the error text (when asked for), on failure, and then nothing is cached.
CPrinterContext* GetPrinterPaperDC(CRegistersDocument* document, const CPrinterPaperConfig& config,
                                   int options, CString* error);
// Gives back a context got from GetPrinterPaperDC; none or an unknown context does nothing.
void ReleasePrinterPaperDC(CPrinterContext* context);
// Destroys every cached context that nobody holds and forgets the paper and tray names.
void FlushPrinterPaperDCs();
// Flushes when the printers' list differs from the one the cache was last checked with (the print
// system sends no notice of changed printers); the list as one text.
void FlushPrinterPaperDCsIfChanged(const CString& printerList);

// The names of the settings' paper source and paper size, asked of the driver once per device, port
// and settings.
void GetPaperAndBinNames(LPCTSTR device, LPCTSTR port, HGLOBAL settings, CString& tray, CString& paper);

// For the tests: the cached contexts from the front, and a context's use count (-1 when not cached).
int GetPrinterPaperDCCount();
CPrinterContext* GetCachedPrinterPaperDC(int index);
int GetPrinterPaperDCUseCount(const CPrinterContext* context);
