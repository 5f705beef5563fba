/*
 * Answers from the print queues whether there is a default printer and whether a stored
 * configuration yields a printer context, and rewrites a configuration without its printer.
 */
#include "print/gui/DesktopPrinterCheck.h"

#include "platform/gui/ReferencePrinter.h"
#include "print/PrinterContextCache.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "store/namedlists/PrinterPaperConfig.h"

BOOL CDesktopPrinterCheck::HasDefaultPrinter()
{
    FlushPrinterPaperDCsIfChanged(PrinterQueueList());
    return !GetDefaultPrinterName().IsEmpty();
}

CPrinterCheck::EConfigState CDesktopPrinterCheck::TestConfiguration(LPCTSTR propertyText)
{
    CPrinterPaperConfig config;
    if (!config.FromText(propertyText)) return kConfigUnreadable;
    CString error;
    // The context is made only as a test and released at once. A null context counts as invalid
    // only when an error text came with it.
    CPrinterContext* context = GetPrinterPaperDC(nullptr, config, 0, &error);
    ReleasePrinterPaperDC(context);
    return context || error.IsEmpty() ? kConfigValid : kConfigInvalid;
}

CString CDesktopPrinterCheck::ResetToDefaultPrinter(LPCTSTR propertyText)
{
    CPrinterPaperConfig config;
    // Text that cannot be read goes back unchanged.
    if (!config.FromText(propertyText)) return propertyText;
    // Orientation and the label sheet type do not depend on the printer.
    const BOOL landscape = config.m_bLandscape, changeable = config.m_bOrientationChangeable;
    const CString labels = config.m_strLabelSheet;
    // Reset clears the whole configuration, so the values to keep are copied out beforehand.
    config.Reset();
    config.m_bLandscape = landscape;
    config.m_bOrientationChangeable = changeable;
    config.SetLabelSheetName(labels);
    return config.ToText();
}
