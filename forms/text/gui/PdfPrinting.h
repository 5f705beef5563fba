#pragma once
// Printing to a PDF file on the reference printer (A4 at 600 dpi), which stands in for the print engine
// until it is in the program: the runner asks for the file, then runs the job on a CDCPrintJob with the
// database's text styles.

#include "ui/asks/PrintJobLink.h"

// The job into the PDF file at `path`; FALSE, with the error told, when the file cannot be made.
BOOL PrintToPdfFile(LPCTSTR path, const CPrintRequest& request, const PrintBodyFunction& body);
// Makes the PDF runner the program's print job runner.
void InstallPdfPrinting();
