#include "forms/designer/gui/FormPrinterPage.h"

#include "persist/PrinterDefaults.h"
#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "text/TermTable.h"

#include <QTransform>

#include <memory>

namespace {

// Without printing installed: the reference printer's A4 sheet, turned as the configuration turns its
// paper, its printing area the sheet less the configuration's margins.
class CReferenceFormPrinter : public CFormPrinterSource
{
public:
    BOOL Open(CRegistersDocument*, const CPrinterPaperConfig& config, int options, SFormPrinterPage& page,
              CString&) override
    {
        const CDeviceCaps caps = ReferencePrinterCaps(EReferencePaper::A4, config.m_bLandscape);
        auto dc = std::make_unique<CDC>();
        dc->Attach(nullptr, caps, QTransform());
        page.resolution = CSize(caps.m_nLogPixelsX, caps.m_nLogPixelsY);
        page.deviceResolution = caps.m_nLogPixelsX;
        const CRect margins = ConfigMarginPixels(config, page.resolution, options);
        page.formArea = CSize(caps.m_nPhysicalWidth - margins.left - margins.right,
                              caps.m_nPhysicalHeight - margins.top - margins.bottom);
        page.flags = config.m_bColour ? 0 : kFormPrinterNoColour;
        page.printer = GetPrinterDisplayName(config.m_strPrinter, config.m_strPort);
        page.paperSize = config.m_bLandscape ? "A4, landscape" : "A4, portrait";
        page.paperKind = "Plain paper";
        page.pDC = dc.release();
        page.context = page.pDC;
        return TRUE;
    }
    void Close(SFormPrinterPage& page) override
    {
        delete static_cast<CDC*>(page.context);
        page.context = nullptr;
        page.pDC = nullptr;
    }
};

CReferenceFormPrinter g_referencePrinter;
CFormPrinterSource* g_source = nullptr;

} // namespace

CFormPrinterSource* SetFormPrinterSource(CFormPrinterSource* source)
{
    CFormPrinterSource* previous = g_source;
    g_source = source;
    return previous;
}

CFormPrinterSource& GetFormPrinterSource()
{
    return g_source ? *g_source : g_referencePrinter;
}

int InchesToPrinterPixels(const CFixedDecimal& inches, int dpi)
{
    return int(inches.ToDouble() * dpi + 0.5);
}

CRect ConfigMarginPixels(const CPrinterPaperConfig& config, CSize resolution, int formOptions)
{
    if (formOptions & 1) return CRect(0, 0, 0, 0);
    return CRect(InchesToPrinterPixels(config.m_leftMargin, resolution.cx),
                 InchesToPrinterPixels(config.m_topMargin, resolution.cy),
                 InchesToPrinterPixels(config.m_rightMargin, resolution.cx),
                 InchesToPrinterPixels(config.m_bottomMargin, resolution.cy));
}

CString FormatPrinterInfoLine(const SFormPrinterPage& page, const CString& configName, BOOL withConfigName,
                              BOOL withPrefix)
{
    // Joined, never formatted: a printer, paper or term may hold "%".
    CString line = page.printer + ", " + page.paperSize + ", " + page.paperKind;
    if (page.flags & kFormPrinterNoColour) line += SubstitutedTerms(", ~colour~ output disabled");
    if (withConfigName) line = configName + ": " + line;
    if (withPrefix) line = CString("Printer: ") + line;
    return line;
}

CString FormatPrinterErrorLine(const CString& error)
{
    return CString("* ") + error;
}
