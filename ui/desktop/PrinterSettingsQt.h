#pragma once
// Our printer settings block and a QPrinter: the settings a printer holds written into the block, and a
// block's settings put on a printer (each field that is set; the rest stay the queue's defaults).

#include "persist/PrinterSettingsBlock.h"

class QPrinter;

CPrinterSettingsBlock SettingsOfPrinter(const QPrinter& printer);
void ApplyPrinterSettings(QPrinter& printer, const CPrinterSettingsBlock& settings);
// The name of the print system's paper source; empty for one it does not name.
CString PaperSourceName(int source);
