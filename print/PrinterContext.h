#pragma once
// CPrinterContext: what the program draws on when it prints: a printer device made for one
// printer/paper configuration, with the page geometry worked out for it: resolution, paper, the
// printer's unprintable gaps, the printing area inside the margins and, on a label sheet, one printing
// area per label. Rectangles are in device pixels from the printable area's top-left corner.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "print/PrinterDevice.h"
#include "values/FixedDecimal.h"

#include <memory>
#include <vector>

class CPrinterPaperConfig;
class CRegistersDocument;

// Option word bit 0: ignore the margins (the printing rectangle is the whole paper rectangle).
inline constexpr int kPrinterIgnoreMargins = 1;

class CPrinterContext
{
public:
    CPrinterContext() = default;
    ~CPrinterContext();
    CPrinterContext(const CPrinterContext&) = delete;
    CPrinterContext& operator=(const CPrinterContext&) = delete;

    // Frees the owned settings block and the device.
    void Reset();

    // An image printer prints one copy of a run and needs no spooler.
    BOOL m_bImagePrinter = FALSE;
    CString m_strDriver;
    CString m_strDevice;
    CString m_strPort;
    std::unique_ptr<CPrinterDevice> m_pDevice;
    int m_nLogicalDpiX = 0;
    int m_nLogicalDpiY = 0;
    CString m_strTrayName;
    // The paper size's name followed by ", portrait" or ", landscape".
    CString m_strPaperName;
    // "Plain paper" or "Labels: <sheet type>, <its description>".
    CString m_strPaperDescription;
    int m_nDeviceDpiX = 0;
    int m_nDeviceDpiY = 0;
    // At most 24.
    int m_nColourDepth = 0;
    // The whole sheet by the gaps in effect.
    CRect m_rcPaper;
    CFixedDecimal m_paperWidth, m_paperHeight;
    // The paper less the configuration's margins.
    CRect m_rcPrinting;
    CFixedDecimal m_printingWidth, m_printingHeight;
    // The configuration's calibrated gaps when it is calibrated, else the driver's.
    CFixedDecimal m_leftGap, m_topGap, m_rightGap, m_bottomGap;
    CRect m_rcDriverPaper;
    CFixedDecimal m_driverLeftGap, m_driverTopGap, m_driverRightGap, m_driverBottomGap;
    // Labels down and across; 1 and 1 on plain paper.
    int m_nRows = 0;
    int m_nColumns = 0;
    // One per label in row order (one on plain paper), and the labels' outlines (the paper).
    std::vector<CRect> m_printingAreas;
    std::vector<CRect> m_sheetAreas;
    // Bit 0: monochrome.
    int m_nFlags = 0;
    // The default settings made when the configuration has none; freed with the context.
    HGLOBAL m_hOwnedSettings = nullptr;
};

inline constexpr int kPrinterMonochrome = 1;

// Sets the context up for the configuration; the error text, empty on success. Without a document a
// label configuration is set up as plain paper.
CString CreatePrinterContext(CPrinterContext& context, CRegistersDocument* document,
                             const CPrinterPaperConfig& config, int options);
