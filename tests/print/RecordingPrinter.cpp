/*
 * Routes printing to the recording driver and, at the end, gives back uses that tests left open.
 */
#include "tests/print/RecordingPrinter.h"

#include "print/PrinterContextCache.h"

CRecordingDriverInstalled::CRecordingDriverInstalled()
{
    SetPrinterDriver(&m_driver);
}

CRecordingDriverInstalled::~CRecordingDriverInstalled()
{
    // Releasing leaves entries in place, so the index stays valid; the flush removes them.
    for (int i = 0; i < GetPrinterPaperDCCount(); ++i) {
        CPrinterContext* context = GetCachedPrinterPaperDC(i);
        while (GetPrinterPaperDCUseCount(context) > 0)
            ReleasePrinterPaperDC(context);
    }
    FlushPrinterPaperDCs();
    SetPrinterDriver(nullptr);
}
