/*
 * Turns a printer/paper configuration into a context ready to draw on. CreatePrinterContext works
 * in a fixed order: it releases the old device and settings, chooses the printer and its settings
 * block, names the paper, makes the device, works out the geometry and fills the area lists. The
 * steps share the context's fields, so the geometry needs the device and the label layout needs
 * the paper size. Errors come back as text, and an empty text means success.
 */
#include "print/PrinterContext.h"

#include "persist/GlobalMemory.h"
#include "print/PrinterContextCache.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/LabelSheetType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "values/PrintLength.h"

#include <algorithm>

namespace {

constexpr int kMaxColourDepth = 24;

// A length in inches as pixels: the integer part of length times resolution plus a half.
int Pixels(double inches, int dpi)
{
    // Rounds to the nearest pixel for lengths of zero or more: 0.125 inch at 300 dpi is 37.5,
    // which becomes 38.
    return int(inches * dpi + 0.5);
}

int Pixels(const CFixedDecimal& inches, int dpi)
{
    return Pixels(inches.ToDouble(), dpi);
}

// A resolution of 0 gives a zero length instead of a division by zero.
CFixedDecimal Inches(int pixels, int dpi)
{
    return PrintLength(dpi > 0 ? double(pixels) / dpi : 0.0);
}

// The whole sheet around the printable area by the given gaps.
CRect PaperRect(const CPrinterDeviceCaps& caps, const CFixedDecimal& left, const CFixedDecimal& top,
                const CFixedDecimal& right, const CFixedDecimal& bottom)
{
    // The origin is the printable area's corner, so positive gaps put the paper's left and top at
    // negative coordinates: 0.25 inch at 300 dpi gives -75.
    return CRect(-Pixels(left, caps.m_nDpiX), -Pixels(top, caps.m_nDpiY),
                 caps.m_nPrintableWidth + Pixels(right, caps.m_nDpiX),
                 caps.m_nPrintableHeight + Pixels(bottom, caps.m_nDpiY));
}

// An outline in inches from the paper's edge, in pixels from the paper rectangle's corner.
CRect OutlineOnPaper(const CRect& paper, double left, double top, double right, double bottom, int dpiX,
                     int dpiY)
{
    // Each edge is rounded from its full distance to the paper's edge, so rounding errors don't
    // add up across the sheet: with a 2.625 inch pitch and no margins at 300 dpi, column 2 starts
    // at 1575, where two rounded pitches of 788 would give 1576.
    CRect outline(Pixels(left, dpiX), Pixels(top, dpiY), Pixels(right, dpiX), Pixels(bottom, dpiY));
    outline.OffsetRect(paper.left, paper.top);
    return outline;
}

// Lays the labels out on the paper; the error text when the document lacks the sheet type.
CString LayOutLabels(CPrinterContext& context, CRegistersDocument& document,
                     const CPrinterPaperConfig& config)
{
    CDocumentCollection* types = document.GetOwnItemType(CDocumentCollection::kLabelSheetTypes);
    const CNamedStringMap* texts = types ? types->GetItemTexts() : nullptr;
    CLabelSheetType sheet;
    if (!texts || !sheet.Lookup(*texts, config.m_strLabelSheet)) {
        CString error;
        error.Format("invalid/unknown label sheet type '%s'", LPCTSTR(config.m_strLabelSheet));
        return error;
    }
    context.m_strPaperDescription.Format("Labels: %s, %s", LPCTSTR(config.m_strLabelSheet),
                                         LPCTSTR(sheet.m_strDescription));
    // Uses the paper size SetGeometry stored, so the geometry has to be worked out first.
    const CLabelLayout layout =
        sheet.ComputeLayout(context.m_paperWidth, context.m_paperHeight, config.m_bLandscape);
    context.m_nRows = layout.m_nRows;
    context.m_nColumns = layout.m_nColumns;
    const int dpiX = context.m_nDeviceDpiX, dpiY = context.m_nDeviceDpiY;
    // Both lists are filled in step, so a label has the same index in each, row * columns +
    // column: with 3 columns, row 1 column 2 is index 5.
    for (int row = 0; row < layout.m_nRows; ++row) {
        for (int column = 0; column < layout.m_nColumns; ++column) {
            const double left = layout.m_leftMargin.ToDouble() + column * layout.m_horizontalPitch.ToDouble();
            const double top = layout.m_topMargin.ToDouble() + row * layout.m_verticalPitch.ToDouble();
            const double right = left + layout.m_labelWidth.ToDouble();
            const double bottom = top + layout.m_labelHeight.ToDouble();
            context.m_sheetAreas.push_back(
                OutlineOnPaper(context.m_rcPaper, left, top, right, bottom, dpiX, dpiY));
            // On a label sheet the configuration's margins are taken off inside each label.
            context.m_printingAreas.push_back(
                OutlineOnPaper(context.m_rcPaper, left + config.m_leftMargin.ToDouble(),
                               top + config.m_topMargin.ToDouble(), right - config.m_rightMargin.ToDouble(),
                               bottom - config.m_bottomMargin.ToDouble(), dpiX, dpiY));
        }
    }
    return "";
}

// Reads the device and works out the page geometry for the configuration.
void SetGeometry(CPrinterContext& context, const CPrinterPaperConfig& config, int options)
{
    const CPrinterDeviceCaps caps = context.m_pDevice->GetCaps();
    context.m_nDeviceDpiX = context.m_nLogicalDpiX = caps.m_nDpiX;
    context.m_nDeviceDpiY = context.m_nLogicalDpiY = caps.m_nDpiY;
    context.m_nColourDepth = std::min(caps.m_nColourDepth, kMaxColourDepth);
    const int x = caps.m_nDpiX, y = caps.m_nDpiY;
    context.m_driverLeftGap = Inches(caps.m_nOffsetX, x);
    context.m_driverTopGap = Inches(caps.m_nOffsetY, y);
    // The driver reports only the left and top offsets, so the far gaps are what remains: a
    // physical width of 2550, less 2400 printable and an offset of 75, leaves 75 pixels, or 0.25
    // inch at 300 dpi.
    context.m_driverRightGap = Inches(caps.m_nPhysicalWidth - caps.m_nPrintableWidth - caps.m_nOffsetX, x);
    context.m_driverBottomGap = Inches(caps.m_nPhysicalHeight - caps.m_nPrintableHeight - caps.m_nOffsetY, y);
    context.m_rcDriverPaper = PaperRect(caps, context.m_driverLeftGap, context.m_driverTopGap,
                                        context.m_driverRightGap, context.m_driverBottomGap);
    const BOOL calibrated = config.m_bCalibrated;
    context.m_leftGap = calibrated ? config.m_leftGap : context.m_driverLeftGap;
    context.m_topGap = calibrated ? config.m_topGap : context.m_driverTopGap;
    context.m_rightGap = calibrated ? config.m_rightGap : context.m_driverRightGap;
    context.m_bottomGap = calibrated ? config.m_bottomGap : context.m_driverBottomGap;
    context.m_rcPaper =
        PaperRect(caps, context.m_leftGap, context.m_topGap, context.m_rightGap, context.m_bottomGap);
    context.m_rcPrinting = context.m_rcPaper;
    // Margins count from the paper's edge, not from the printable area: with a left gap of 75
    // pixels and a margin of 300, printing starts at -75 + 300 = 225.
    if (!(options & kPrinterIgnoreMargins))
        context.m_rcPrinting.DeflateRect(Pixels(config.m_leftMargin, x), Pixels(config.m_topMargin, y),
                                         Pixels(config.m_rightMargin, x), Pixels(config.m_bottomMargin, y));
    // Measured back from the rounded rectangles, so the lengths agree with the pixels drawn on.
    context.m_paperWidth = Inches(context.m_rcPaper.Width(), x);
    context.m_paperHeight = Inches(context.m_rcPaper.Height(), y);
    context.m_printingWidth = Inches(context.m_rcPrinting.Width(), x);
    context.m_printingHeight = Inches(context.m_rcPrinting.Height(), y);
}

// The printer's names and settings block (the configuration's, the default printer's, or the driver's
// defaults owned by the context); the error text.
CString ChoosePrinter(CPrinterContext& context, const CPrinterPaperConfig& config, HGLOBAL& settings)
{
    CPrinterDriver& driver = GetPrinterDriver();
    settings = nullptr;
    if (!config.m_strPrinter.IsEmpty()) {
        context.m_strDriver = config.m_strDriver;
        context.m_strDevice = config.m_strPrinter;
        context.m_strPort = config.m_strPort;
        // Borrowed from the configuration, so it must not go into m_hOwnedSettings, which Reset
        // frees.
        settings = config.m_hDevMode;
    } else if (!driver.GetDefaultPrinter(context.m_strDriver, context.m_strDevice, context.m_strPort)) {
        return "system default printer not set";
    }
    // Reached for the default printer and also for a named printer whose configuration holds no
    // settings.
    if (!settings) {
        CString error;
        context.m_hOwnedSettings = driver.GetPrinterDefaults(context.m_strDevice, context.m_strPort, error);
        if (!context.m_hOwnedSettings)
            return "unable to create default printer data settings: '" + error + "'";
        settings = context.m_hOwnedSettings;
    }
    return "";
}

} // namespace

CPrinterContext::~CPrinterContext()
{
    Reset();
}

void CPrinterContext::Reset()
{
    // GlobalFree returns null on success, so the assignment also clears the handle and a second
    // Reset frees nothing.
    m_hOwnedSettings = GlobalFree(m_hOwnedSettings);
    m_pDevice.reset();
}

CString CreatePrinterContext(CPrinterContext& context, CRegistersDocument* document,
                             const CPrinterPaperConfig& config, int options)
{
    // Must come before ChoosePrinter, which may overwrite m_hOwnedSettings and would leak the old
    // block.
    context.Reset();
    HGLOBAL settings = nullptr;
    CString error = ChoosePrinter(context, config, settings);
    if (!error.IsEmpty()) return error;
    context.m_strTrayName.Empty();
    context.m_strPaperName.Empty();
    // The block stays locked until the device is made. GetPaperAndBinNames locks and unlocks it
    // again meanwhile, which is fine because locks are counted.
    if (!GlobalLock(settings)) return "can't access printer data settings";
    GetPaperAndBinNames(context.m_strDevice, context.m_strPort, settings, context.m_strTrayName,
                        context.m_strPaperName);
    // Added after the lookup because the cached paper name is shared by both orientations.
    context.m_strPaperName += config.m_bLandscape ? ", landscape" : ", portrait";
    context.m_pDevice = GetPrinterDriver().CreateDevice(
        context.m_strDriver, context.m_strDevice, context.m_strPort, settings, config.m_bLandscape, error);
    GlobalUnlock(settings);
    if (!context.m_pDevice) return "'" + error + "'";

    SetGeometry(context, config, options);
    // Reset leaves these lists alone and the code below only appends, so a reused context would
    // keep its old areas.
    context.m_printingAreas.clear();
    context.m_sheetAreas.clear();
    if (!config.m_strLabelSheet.IsEmpty() && document) {
        error = LayOutLabels(context, *document, config);
    } else {
        context.m_strPaperDescription = "Plain paper";
        context.m_printingAreas.push_back(context.m_rcPrinting);
        context.m_sheetAreas.push_back(context.m_rcPaper);
        context.m_nRows = context.m_nColumns = 1;
    }
    context.m_nFlags = config.m_bColour ? 0 : kPrinterMonochrome;
    // A label sheet error is found only after the device was made; dropping it leaves a failed
    // context without a device.
    if (!error.IsEmpty()) context.m_pDevice.reset();
    return error;
}
