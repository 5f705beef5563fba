#pragma once
// The printer a document form is shown on: a context made for the printer/paper configuration the form
// names, as printing makes it, so that the screen breaks lines and pages where the paper will. Printing
// lies above the form windows, so it installs the source of these contexts at start-up; until then the
// forms are measured on the reference printer.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CDC;
class CFixedDecimal;
class CPrinterPaperConfig;
class CRegistersDocument;

// Printer flags bit 0: the configuration prints without colour.
inline constexpr int kFormPrinterNoColour = 1;

// What the form window needs of a printer context, in printer pixels.
struct SFormPrinterPage
{
    // The device the form is laid out on; the source's own, valid until the page is closed.
    CDC* pDC = nullptr;
    // Dots per inch across and down, and the device's own resolution, which page backgrounds are
    // rendered at.
    CSize resolution;
    int deviceResolution = 0;
    // The printing area: the paper less the configuration's margins; on a label sheet, one label less
    // them.
    CSize formArea;
    int flags = 0;
    // The printer's display name, the paper's size and orientation, and its kind (plain or labels).
    CString printer;
    CString paperSize;
    CString paperKind;
    // The source's handle of the context, for closing it.
    void* context = nullptr;
};

class CFormPrinterSource
{
public:
    virtual ~CFormPrinterSource() = default;
    // The page of a context for the configuration and the form's printer options (bit 0: the whole
    // paper); FALSE with the reason when no context can be made.
    virtual BOOL Open(CRegistersDocument* document, const CPrinterPaperConfig& config, int options,
                      SFormPrinterPage& page, CString& error) = 0;
    // Gives the page's context back; the page's device is gone after it.
    virtual void Close(SFormPrinterPage& page) = 0;
};

// The source in force, never null: the reference printer's until one is installed. The caller keeps an
// installed source alive; null restores the reference printer's. Returns the previous source.
CFormPrinterSource* SetFormPrinterSource(CFormPrinterSource* source);
CFormPrinterSource& GetFormPrinterSource();

// A length in inches as printer pixels at `dpi`: rounded half up, truncated.
int InchesToPrinterPixels(const CFixedDecimal& inches, int dpi);
// The configuration's margins (left, top, right, bottom) in printer pixels; all 0 when the form's
// printer options have bit 0 (the form uses the whole paper).
CRect ConfigMarginPixels(const CPrinterPaperConfig& config, CSize resolution, int formOptions);

// The information line above a shown form: "<printer>, <paper size>, <paper kind>", with the colour
// note for a printer without colour, optionally the configuration's name with ": " in front, and then
// optionally "Printer: " before everything.
CString FormatPrinterInfoLine(const SFormPrinterPage& page, const CString& configName, BOOL withConfigName,
                              BOOL withPrefix);
// The line for a printer that could not be set up: "* " and the reason.
CString FormatPrinterErrorLine(const CString& error);
