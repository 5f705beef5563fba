#include "print/gui/LinkedPrintJob.h"

#include "platform/gui/DC.h"
#include "print/PrinterContext.h"

CDC& CLinkedPrintJob::GetDC()
{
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
