#pragma once
// Printing to a PDF file on the reference printer (A4 at 600 dpi), which stands in for the print engine
// until it is in the program: the runner asks for the file, then runs the job on a CDCPrintJob with the
// database's text styles.

#include "ui/asks/PrintJobLink.h"

class CPrinterPaperConfig;
struct CDeviceCaps;

// The configuration's printing rectangle on the device, in the printable area's pixels: the sheet (by
// the calibrated gaps when the configuration has them, else the device's) less the margins.
CRect PrinterPaperPrintingArea(const CPrinterPaperConfig& config, const CDeviceCaps& caps);

// The job into the PDF file at `path`, on the request's printer/paper configuration of its database
// (orientation and margins; the standard settings without a database or with a name it lacks); FALSE,
// with the error told, when the file cannot be made.
BOOL PrintToPdfFile(LPCTSTR path, const CPrintRequest& request, const PrintBodyFunction& body);
// Makes the PDF runner the program's print job runner.
void InstallPdfPrinting();
