/*
 * Runs print jobs into a PDF file on an A4 reference printer. Once InstallPdfPrinting has
 * registered the runner, a job first asks for a file path, then PrintToPdfFile looks up the paper
 * configuration, opens the device, works out the printing rectangle and lets CDCPrintJob call the
 * body. The request's document supplies configurations and text styles; when it is no
 * CRegistersDocument the casts give null, and the job runs on default settings without styles.
 */
#include "forms/text/gui/PdfPrinting.h"

#include "platform/gui/DeviceCaps.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/namedlists/PrinterPaperConfig.h"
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
    // Cancelling gives the same FALSE as a failed run, so the caller cannot tell the two apart.
    if (dialog.DoModal() != IDOK) return FALSE;
    return PrintToPdfFile(dialog.GetPathName(), request, body);
}

CPrinterPaperConfig ConfigurationOf(const CPrintRequest& request)
{
    CPrinterPaperConfig config;
    const auto* database = dynamic_cast<CRegistersDocument*>(request.m_pDocument);
    CDocumentCollection* configs =
        database ? database->GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs) : nullptr;
    const CNamedStringMap* texts = configs ? configs->GetItemTexts() : nullptr;
    if (!texts || !config.Lookup(*texts, request.m_strConfiguration)) config.Reset();
    return config;
}

// A length in inches as whole pixels, rounded half up.
int Pixels(const CFixedDecimal& length, int resolution)
{
    // The cast cuts off the fraction, so the added half does the rounding: 0.333 inch at 600 is
    // 199.8, plus 0.5 is 200.3, giving 200.
    return int(length.ToDouble() * resolution + 0.5);
}

} // namespace

CRect PrinterPaperPrintingArea(const CPrinterPaperConfig& config, const CDeviceCaps& caps)
{
    const int x = caps.m_nLogPixelsX, y = caps.m_nLogPixelsY;
    // The origin is the corner of the printable area, so the sheet's own edge lies at negative
    // coordinates. With an offset of 100 and a physical width of 4960 the sheet runs from -100 to
    // 4860; margins of 0.5 inch at 600 then leave 200 to 4560.
    CRect paper(-caps.m_nPhysicalOffsetX, -caps.m_nPhysicalOffsetY,
                caps.m_nPhysicalWidth - caps.m_nPhysicalOffsetX,
                caps.m_nPhysicalHeight - caps.m_nPhysicalOffsetY);
    // Calibrated gaps are measured outwards from the printable area, so they replace the device's
    // offsets and sheet size altogether.
    if (config.m_bCalibrated)
        paper = CRect(-Pixels(config.m_leftGap, x), -Pixels(config.m_topGap, y),
                      caps.m_nHorzRes + Pixels(config.m_rightGap, x),
                      caps.m_nVertRes + Pixels(config.m_bottomGap, y));
    return CRect(paper.left + Pixels(config.m_leftMargin, x), paper.top + Pixels(config.m_topMargin, y),
                 paper.right - Pixels(config.m_rightMargin, x),
                 paper.bottom - Pixels(config.m_bottomMargin, y));
}

BOOL PrintToPdfFile(LPCTSTR path, const CPrintRequest& request, const PrintBodyFunction& body)
{
    const CPrinterPaperConfig config = ConfigurationOf(request);
    CReferencePrinterDC dc(EReferencePaper::A4, path, config.m_bLandscape);
    CPrintRequest onPaper = request;
    // The capabilities are asked for the same paper and orientation as the device above; a
    // mismatch would put the margins on the wrong sides.
    onPaper.m_rcPrinting =
        PrinterPaperPrintingArea(config, ReferencePrinterCaps(EReferencePaper::A4, config.m_bLandscape));
    CDCPrintJob job(dc, onPaper, TextStylesOfDocument(request.m_pDocument));
    if (job.Run(body)) return TRUE;
    // The message is for a job that never started. One that started and then failed or was
    // cancelled returns FALSE with no message from here.
    if (!job.HasStarted())
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(PrinterErrorMessage(request.m_strConfiguration, path)));
    return FALSE;
}

void InstallPdfPrinting()
{
    SetPrintJobRunner(PrintToChosenPdf);
}
