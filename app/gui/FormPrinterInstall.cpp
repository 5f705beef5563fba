#include "app/gui/FormPrinterInstall.h"

#include "forms/designer/gui/FormPrinterPage.h"
#include "persist/PrinterDefaults.h"
#include "print/PrinterContext.h"
#include "print/PrinterContextCache.h"
#include "resources/form_views.h"
#include "store/namedlists/PrinterPaperConfig.h"

namespace {

class CPrintEngineFormPrinter : public CFormPrinterSource
{
public:
    BOOL Open(CRegistersDocument* document, const CPrinterPaperConfig& config, int options,
              SFormPrinterPage& page, CString& error) override
    {
        CPrinterContext* context = GetPrinterPaperDC(document, config, options, &error);
        if (!context) return FALSE;
        CDC* dc = context->m_pDevice ? context->m_pDevice->GetDC() : nullptr;
        if (!dc) {
            // A device that only counts cannot measure the form's texts.
            ReleasePrinterPaperDC(context);
            error = LoadedString(IDS_FORM_PRINTER_NO_SURFACE);
            return FALSE;
        }
        page.pDC = dc;
        page.resolution = CSize(context->m_nLogicalDpiX, context->m_nLogicalDpiY);
        page.deviceResolution = context->m_nDeviceDpiX;
        // A form on a label sheet prints once a label: it is laid out, and shown, on one label.
        page.formArea = context->m_printingAreas.empty() ? context->m_rcPrinting.Size()
                                                         : context->m_printingAreas.front().Size();
        page.flags = context->m_nFlags & kPrinterMonochrome ? kFormPrinterNoColour : 0;
        page.printer = GetPrinterDisplayName(config.m_strPrinter, config.m_strPort);
        page.paperSize = context->m_strPaperName;
        page.paperKind = context->m_strPaperDescription;
        page.context = context;
        return TRUE;
    }
    void Close(SFormPrinterPage& page) override
    {
        ReleasePrinterPaperDC(static_cast<CPrinterContext*>(page.context));
        page.context = nullptr;
        page.pDC = nullptr;
    }
};

} // namespace

void InstallFormPrinterSource()
{
    static CPrintEngineFormPrinter source;
    SetFormPrinterSource(&source);
}
