/*
 * Gives a print body its drawing surface, clipped text, file name suffix and printable region,
 * taken from the printer context of the run. Each method copes with a missing context, so a body
 * can also run where nothing is printed.
 */
#include "print/gui/LinkedPrintJob.h"

#include "platform/gui/DC.h"
#include "print/PrinterContext.h"

CDC& CLinkedPrintJob::GetDC()
{
    // Without a context, a device or its DC, the body gets the measuring DC, so callers can use
    // the reference unchecked.
    CPrinterContext* context = GetContext();
    CDC* dc = context && context->m_pDevice ? context->m_pDevice->GetDC() : nullptr;
    return dc ? *dc : m_measuring;
}

void CLinkedPrintJob::DrawText(int x, int y, const CRect& clip, const CString& text)
{
    GetDC().ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr);
}

void CLinkedPrintJob::SetFileNameSuffix(LPCTSTR suffix)
{
    CPrinterContext* context = GetContext();
    if (context && context->m_pDevice) context->m_pDevice->SetPageNameSuffix(suffix ? suffix : "");
}

CRect CLinkedPrintJob::GetPrintableRegion()
{
    const CPrinterContext* context = GetContext();
    if (!context) return CRect();
    // The gaps in effect: the calibrated ones where the configuration was calibrated.
    const auto pixels = [](const CFixedDecimal& inches, int dpi) {
        // Adding 0.5 before the cut to int rounds to the nearest pixel: 0.17 inches at 203 dpi is
        // 34.51, giving 35.
        return int(inches.ToDouble() * dpi + 0.5);
    };
    CRect region = context->m_rcPaper;
    // Side gaps use the horizontal resolution and top and bottom gaps the vertical one, as the two
    // may differ.
    region.DeflateRect(pixels(context->m_leftGap, context->m_nDeviceDpiX),
                       pixels(context->m_topGap, context->m_nDeviceDpiY),
                       pixels(context->m_rightGap, context->m_nDeviceDpiX),
                       pixels(context->m_bottomGap, context->m_nDeviceDpiY));
    return region;
}
