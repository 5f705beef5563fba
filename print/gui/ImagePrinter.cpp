/*
 * Fills a printer context so that a print run draws into a page bitmap. The paper name and size
 * come from the source context, the pixel layout from ComputeImagePrinterGeometry, and the new
 * device is handed over last, so after FALSE the context is only partly filled and must not be
 * printed on.
 */
#include "print/gui/ImagePrinter.h"

#include "print/ImagePrinterGeometry.h"
#include "print/PrinterContext.h"
#include "print/gui/ImagePrinterDevice.h"
#include "values/PrintLength.h"

namespace {

// The name the "Printing" window shows for the image printer of a file type; empty for a type no image
// printer writes.
CString ImagePrinterName(int fileType)
{
    // These numbers have to match the file types that CImagePrinterDevice can encode.
    switch (fileType) {
    case 6:
        return "JPEG printer";
    case 7:
        return "PNG printer";
    case 9:
        return "BMP printer";
    default:
        return "";
    }
}

CFixedDecimal Inches(int pixels, int dpi)
{
    // The cast keeps the fraction: 1275 pixels at 150 dpi are 8.5 inches, where whole-number
    // division would give 8.
    return PrintLength(double(pixels) / dpi);
}

} // namespace

BOOL RenderImagePrinter(CPrinterContext& context, CString& error, const CPrinterContext& source,
                        const CString& outputFile, int fileType, int option, int border, BOOL shadow,
                        COLORREF background)
{
    // Cleared before the source is read, so the source must be a different context.
    context.Reset();
    context.m_bImagePrinter = TRUE;
    error.Empty();
    context.m_strDevice = ImagePrinterName(fileType);
    if (context.m_strDevice.IsEmpty()) {
        error = "unsupported bitmap file extension";
        return FALSE;
    }
    context.m_strDriver.Empty();
    context.m_strPort = outputFile;
    context.m_nColourDepth = 24;
    context.m_strPaperDescription = "Plain paper";
    context.m_strPaperName = source.m_strPaperName;
    context.m_strTrayName.Empty();
    const int frame = shadow ? 1 : 0;

    const CPrinterDeviceCaps caps = source.m_pDevice ? source.m_pDevice->GetCaps() : CPrinterDeviceCaps();
    CImagePrinterGeometry geometry;
    error = ComputeImagePrinterGeometry(caps.m_nDpiX, caps.m_nDpiY, caps.m_nPhysicalWidth,
                                        caps.m_nPhysicalHeight, option, border, frame, geometry);
    if (!error.IsEmpty()) return FALSE;

    const int dpi = geometry.m_nDpi;
    context.m_nDeviceDpiX = context.m_nDeviceDpiY = context.m_nLogicalDpiX = context.m_nLogicalDpiY = dpi;
    // The paper includes the border on both sides, the printing area does not: an image 600 pixels
    // wide with a border of 20 at 100 dpi gives 6.4 and 6 inches.
    context.m_paperWidth = Inches(geometry.m_nImageWidth + 2 * border, dpi);
    context.m_paperHeight = Inches(geometry.m_nImageHeight + 2 * border, dpi);
    context.m_printingWidth = Inches(geometry.m_nImageWidth, dpi);
    context.m_printingHeight = Inches(geometry.m_nImageHeight, dpi);
    context.m_rcPaper = context.m_rcDriverPaper = geometry.m_rcPaper;
    context.m_rcPrinting = geometry.m_rcPrinting;
    context.m_leftGap = context.m_topGap = context.m_rightGap = context.m_bottomGap = CFixedDecimal();
    context.m_driverLeftGap = context.m_driverTopGap = context.m_driverRightGap = context.m_driverBottomGap =
        CFixedDecimal();
    // A single label fills the page, matching the one entry in each area list.
    context.m_nRows = context.m_nColumns = 1;
    context.m_printingAreas.assign(1, geometry.m_rcPrinting);
    context.m_sheetAreas.assign(1, geometry.m_rcPaper);
    // Of the source's flags only monochrome carries over.
    context.m_nFlags = source.m_nFlags & kPrinterMonochrome;
    auto device = std::make_unique<CImagePrinterDevice>(outputFile, fileType, geometry, frame, background);
    // The device makes its page bitmap on construction, so a page too large for memory is reported
    // here, before printing starts.
    if (!device->HasPageBitmap()) {
        error = "cant create bitmap";
        return FALSE;
    }
    context.m_pDevice = std::move(device);
    return TRUE;
}
