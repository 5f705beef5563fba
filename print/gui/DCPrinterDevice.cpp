#include "print/gui/DCPrinterDevice.h"

#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "ui/asks/PrintTextStyle.h"
#include "ui/dialogs/RectPlacement.h"

#include <QPrinter>
#include <QTransform>

#include <cstdio>

CDCPrinterDevice::~CDCPrinterDevice() = default;

CPrinterDeviceCaps CDCPrinterDevice::CapsOf(const CDeviceCaps& caps)
{
    CPrinterDeviceCaps printer;
    printer.m_nDpiX = caps.m_nLogPixelsX;
    printer.m_nDpiY = caps.m_nLogPixelsY;
    printer.m_nPrintableWidth = caps.m_nHorzRes;
    printer.m_nPrintableHeight = caps.m_nVertRes;
    printer.m_nPhysicalWidth = caps.m_nPhysicalWidth;
    printer.m_nPhysicalHeight = caps.m_nPhysicalHeight;
    printer.m_nOffsetX = caps.m_nPhysicalOffsetX;
    printer.m_nOffsetY = caps.m_nPhysicalOffsetY;
    printer.m_nColourDepth = caps.m_nBitsPixel;
    return printer;
}

CPrinterDeviceCaps CDCPrinterDevice::GetCaps() const
{
    return m_caps;
}

BOOL CDCPrinterDevice::StartDoc(LPCTSTR documentName)
{
    return m_pDC->StartDoc(documentName) > 0;
}

BOOL CDCPrinterDevice::StartPage()
{
    return m_pDC->StartPage() > 0;
}

BOOL CDCPrinterDevice::EndPage()
{
    return m_pDC->EndPage() > 0;
}

void CDCPrinterDevice::EndDoc()
{
    m_pDC->EndDoc();
}

void CDCPrinterDevice::AbortDoc()
{
    m_pDC->AbortDoc();
}

int CDCPrinterDevice::GetLineHeight(const CTextStyle& style)
{
    const CPrintTextStyle selected(*m_pDC, style);
    TEXTMETRIC metrics{};
    m_pDC->GetTextMetrics(&metrics);
    return int(metrics.tmHeight + metrics.tmExternalLeading);
}

void CDCPrinterDevice::DrawBandText(const CString& text, const CRect& band, int position,
                                    const CTextStyle& style)
{
    const CPrintTextStyle selected(*m_pDC, style);
    CRect measured(0, 0, band.Width(), 0);
    m_pDC->DrawText(text, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    CRect placed = PlaceRectInRect(measured.Width(), measured.Height(), band.left, band.top, band.right,
                                   band.bottom, 0, 0, position);
    m_pDC->DrawText(text, &placed, DT_WORDBREAK | DT_NOPREFIX);
}

CQueuePrinterDevice::CQueuePrinterDevice(std::unique_ptr<QPrinter> printer) : m_pPrinter(std::move(printer))
{
    m_pDC = std::make_unique<CDC>();
    const CDeviceCaps caps = CDeviceCaps::ForDevice(*m_pPrinter);
    m_pDC->Attach(m_pPrinter.get(), caps, QTransform());
    m_caps = CapsOf(caps);
}

CQueuePrinterDevice::~CQueuePrinterDevice()
{
    // The printer goes after the DC that paints on it.
    m_pDC.reset();
}

CPdfPrinterDevice::CPdfPrinterDevice(BOOL landscape) : m_bLandscape(landscape)
{
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4);
    m_caps = CapsOf(ReferencePrinterCaps(EReferencePaper::A4, landscape));
}

BOOL CPdfPrinterDevice::StartDoc(LPCTSTR documentName)
{
    if (m_strPath.IsEmpty()) return FALSE;
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4, m_strPath, m_bLandscape);
    return CDCPrinterDevice::StartDoc(documentName);
}

void CPdfPrinterDevice::EndDoc()
{
    CDCPrinterDevice::EndDoc();
    // Back to measuring, ready for the next run with its own file.
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4);
    m_strPath.Empty();
}

void CPdfPrinterDevice::AbortDoc()
{
    CDCPrinterDevice::AbortDoc();
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4);
    // An abandoned document leaves no half-written file behind.
    std::remove(m_strPath.ToUtf8().c_str());
    m_strPath.Empty();
}
