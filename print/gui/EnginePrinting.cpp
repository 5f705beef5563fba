/*
 * Runs a print request: looks up its configuration, gets a printer context for it, settles the
 * output file where the device writes PDF, and hands the body to the print job. PrintOnPrinter
 * borrows its context from the cache and has to release it, while PrintToPdfFile builds one of its
 * own under a temporarily replaced driver. Both end in PrintOnContext.
 */
#include "print/gui/EnginePrinting.h"

#include "print/PrinterContext.h"
#include "print/PrinterContextCache.h"
#include "print/gui/DCPrinterDevice.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "print/gui/LinkedPrintJob.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/files/FileDialogEx.h"

namespace {

// One chooser for the whole process, empty until SetPdfFileChooser fills it.
PdfFileChooser& Chooser()
{
    static PdfFileChooser chooser;
    return chooser;
}

CString ChoosePdfFile(CWnd* owner)
{
    if (Chooser()) return Chooser()(owner);
    CFileDialogEx dialog(FALSE, "pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, owner);
    dialog.m_strTitle = "Print To PDF File";
    dialog.AddFilter("PDF files (*.pdf)");
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void ShowPrinterError(const CPrintRequest& request, const CString& error)
{
    ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(PrinterErrorMessage(request.m_strConfiguration, error)));
}

} // namespace

const CNamedStringMap* DatabaseTextStyles(CRegistersDocument* database)
{
    CDocumentCollection* styles =
        database ? database->GetOwnItemType(CDocumentCollection::kTextStyles) : nullptr;
    return styles ? styles->GetItemTexts() : nullptr;
}

BOOL ChoosePrintOutput(CWnd* owner, CPrinterContext& context)
{
    // The device's type decides: anything but the PDF device passes straight through. The PDF
    // device forgets its path when a document ends, so a path is needed before every run.
    auto* pdf = dynamic_cast<CPdfPrinterDevice*>(context.m_pDevice.get());
    if (!pdf) return TRUE;
    const CString path = ChoosePdfFile(owner);
    if (path.IsEmpty()) return FALSE;
    pdf->SetOutputFile(path);
    return TRUE;
}

BOOL PrintOnContext(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body,
                    CPrinterContext& context)
{
    CLinkedPrintJob job(body);
    // A document that is no CRegistersDocument casts to null and prints without text styles.
    return job.RunPrintJob(DatabaseTextStyles(dynamic_cast<CRegistersDocument*>(request.m_pDocument)), owner,
                           context, request.m_nCopies, request.m_strDocumentName, request.m_strHeaderLeft,
                           request.m_strHeaderCentre, request.m_strHeaderRight, request.m_strFooter,
                           request.m_nFlags, request.m_nPagesPerCopy);
}

CPrinterPaperConfig PrintRequestConfiguration(const CPrintRequest& request)
{
    CPrinterPaperConfig config;
    const auto* database = dynamic_cast<CRegistersDocument*>(request.m_pDocument);
    CDocumentCollection* configs =
        database ? database->GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs) : nullptr;
    const CNamedStringMap* texts = configs ? configs->GetItemTexts() : nullptr;
    // No database, no configuration list and an unknown name all end here; Reset also drops
    // whatever a failed Lookup left in the configuration.
    if (!texts || !config.Lookup(*texts, request.m_strConfiguration)) config.Reset();
    return config;
}

BOOL PrintOnPrinter(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body)
{
    // The print system tells nobody when its queues change.
    FlushPrinterPaperDCsIfChanged(PrinterQueueList());
    CString error;
    // Fetched only after the flush above, or a context made for the earlier queues could be handed
    // out.
    CPrinterContext* context =
        GetPrinterPaperDC(dynamic_cast<CRegistersDocument*>(request.m_pDocument),
                          PrintRequestConfiguration(request), request.m_nPrinterOptions, &error);
    if (!context) {
        ShowPrinterError(request, error);
        return FALSE;
    }
    // Cancelling the file choice skips the printing and returns FALSE without a message; the
    // context is released either way.
    const BOOL printed = ChoosePrintOutput(owner, *context) && PrintOnContext(owner, request, body, *context);
    ReleasePrinterPaperDC(context);
    return printed;
}

BOOL PrintToPdfFile(LPCTSTR path, const CPrintRequest& request, const PrintBodyFunction& body)
{
    CDesktopPrinterDriver pdfOnly(TRUE);
    // The replacement lives on this stack frame, so the previous driver is put back before the
    // error check and no path out leaves a dangling pointer.
    CPrinterDriver* previous = SetPrinterDriver(&pdfOnly);
    CPrinterContext context;
    const CString error =
        CreatePrinterContext(context, dynamic_cast<CRegistersDocument*>(request.m_pDocument),
                             PrintRequestConfiguration(request), request.m_nPrinterOptions);
    SetPrinterDriver(previous);
    if (!error.IsEmpty()) {
        ShowPrinterError(request, error);
        return FALSE;
    }
    // The unchecked cast rests on the driver above: with pdfOnly set, IsQueue refuses every name
    // and CreateDevice makes a CPdfPrinterDevice.
    static_cast<CPdfPrinterDevice&>(*context.m_pDevice).SetOutputFile(path);
    return PrintOnContext(nullptr, request, body, context);
}

PdfFileChooser SetPdfFileChooser(PdfFileChooser chooser)
{
    PdfFileChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

void PrintMessageInfo(CWnd* owner, LPCTSTR caption, LPCTSTR text)
{
    CPrintRequest request;
    request.m_strDocumentName = SubstitutedTerms("~AppName~");
    request.m_strHeaderLeft = caption ? caption : "";
    request.m_nFlags = kPrintDateTime | kPrintPageNumbers;
    CStringArray lines;
    CString rest = text ? text : "";
    rest.Replace("\r\n", "\n");
    // Splits at each newline: "a\r\nb" gives the lines "a" and "b". What follows the last newline
    // is added after the loop, so empty text still gives one empty line.
    for (int end = rest.Find('\n'); end >= 0; end = rest.Find('\n')) {
        lines.Add(rest.Left(end));
        rest = rest.Mid(end + 1);
    }
    lines.Add(rest);
    // The lines are captured by reference, which holds because the body runs before PrintOnPrinter
    // returns.
    PrintOnPrinter(owner, request, [&lines](CPrintBodyJob& job) {
        PrintTextLines(job, lines);
        return TRUE;
    });
}
