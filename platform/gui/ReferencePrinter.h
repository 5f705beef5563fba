#pragma once
// The reference printer: with no printer installed (as on build machines), printing and form layout
// measure on a 600 dpi laser printer with A4 or Letter paper and a printable area 1/6 inch in from each
// edge, so that forms lay out alike everywhere. Its DC draws into a PDF file, into an image (the whole
// sheet scaled onto it), or nowhere (measuring only).

#include "platform/base/String.h"
#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"

#include <memory>
#include <vector>

class QImage;
class QPdfWriter;

enum class EReferencePaper
{
    A4,     // 210 x 297 mm
    Letter, // 8.5 x 11 in
};

// 600 dpi; the sheet's pixels rounded to the nearest (A4: 4961 x 7016, turned for landscape); offsets
// 100 pixels.
CDeviceCaps ReferencePrinterCaps(EReferencePaper paper, bool landscape = false);

class CReferencePrinterDC : public CDC
{
public:
    // Measures only.
    explicit CReferencePrinterDC(EReferencePaper paper);
    // Writes the pages (StartDoc, StartPage, EndPage, EndDoc) into a PDF file at `path` (UTF-8 on disk).
    CReferencePrinterDC(EReferencePaper paper, const CString& path, bool landscape = false);
    // Draws the sheet scaled onto `image`, which must outlive the DC; one page only.
    CReferencePrinterDC(EReferencePaper paper, QImage* image);
    ~CReferencePrinterDC() override;

private:
    std::unique_ptr<QPdfWriter> m_pWriter;
};

// The names of the printers installed here (through CUPS); empty when there are none.
std::vector<CString> GetInstalledPrinterNames();
// Empty when there is no default printer.
CString GetDefaultPrinterName();
