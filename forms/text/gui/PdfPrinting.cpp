#include "forms/text/gui/PdfPrinting.h"

#include "platform/gui/ReferencePrinter.h"
#include "store/document/RegistersDocument.h"
#include "ui/asks/DCPrintJob.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/files/FileDialogEx.h"

namespace {

const CNamedStringMap* TextStylesOfDocument(CObject* document)
{
    const auto* database = dynamic_cast<CRegistersDocument*>(document);
    CDocumentCollection* styles =
        database ? database->GetOwnItemType(CDocumentCollection::kTextStyles) : nullptr;
    return styles ? styles->GetItemTexts() : nullptr;
}

BOOL PrintToChosenPdf(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body)
{
    CFileDialogEx dialog(FALSE, "pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, owner);
    dialog.m_strTitle = "Print To PDF File";
    dialog.AddFilter("PDF files (*.pdf)");
    if (dialog.DoModal() != IDOK) return FALSE;
    return PrintToPdfFile(dialog.GetPathName(), request, body);
}

} // namespace

BOOL PrintToPdfFile(LPCTSTR path, const CPrintRequest& request, const PrintBodyFunction& body)
{
    CReferencePrinterDC dc(EReferencePaper::A4, path);
    CDCPrintJob job(dc, request, TextStylesOfDocument(request.m_pDocument));
    if (job.Run(body)) return TRUE;
    if (!job.HasStarted())
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(PrinterErrorMessage(request.m_strConfiguration, path)));
    return FALSE;
}

void InstallPdfPrinting()
{
    SetPrintJobRunner(PrintToChosenPdf);
}
