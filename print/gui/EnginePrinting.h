#pragma once
// Printing on the breeder's printer: the print job link's requests run by the engine on a printer
// context of the request's printer/paper configuration, from the process-wide cache. With no print
// queue the PDF stand-in asks for the file to print into.

#include "ui/asks/PrintJobLink.h"

#include <functional>

class CNamedStringMap;
class CPrinterContext;
class CPrinterPaperConfig;
class CRegistersDocument;

// The request's configuration in its database; the standard settings without a database or with a
// name the database lacks.
CPrinterPaperConfig PrintRequestConfiguration(const CPrintRequest& request);
// The request run on the context of its configuration; FALSE, with the reason told, when no context can
// be had.
BOOL PrintOnPrinter(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body);
// The request run on a context the caller set up (an image printer, say); FALSE when it did not print
// to its end.
BOOL PrintOnContext(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body,
                    CPrinterContext& context);
// The request run into the PDF file at `path` whatever printers there are.
BOOL PrintToPdfFile(LPCTSTR path, const CPrintRequest& request, const PrintBodyFunction& body);

// The database's text styles; none without a database.
const CNamedStringMap* DatabaseTextStyles(CRegistersDocument* database);
// Readies the context's device for a run: the PDF stand-in asks for the file to print into; FALSE when
// the user cancels. A print queue needs nothing.
BOOL ChoosePrintOutput(CWnd* owner, CPrinterContext& context);

// Asks for the PDF file to print into; empty when the user cancels. Returns the previous chooser; an
// empty one restores the file dialog.
using PdfFileChooser = std::function<CString(CWnd* owner)>;
PdfFileChooser SetPdfFileChooser(PdfFileChooser chooser);

// The message box's "Print Info": its caption in the header and its text, on the standard settings.
void PrintMessageInfo(CWnd* owner, LPCTSTR caption, LPCTSTR text);
