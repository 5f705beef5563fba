#include "platform/gui/ReferencePrinter.h"

#include "platform/gui/QtText.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTransform>

#include <cmath>
#include <utility>

namespace {

constexpr int kDotsPerInch = 600;
// A typical laser printer cannot print within 1/6 inch of the edges.
constexpr int kOffset = kDotsPerInch / 6;

QPageSize ReferencePaperSize(EReferencePaper paper)
{
    return QPageSize(paper == EReferencePaper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

QTransform PrintableAreaOnSheet()
{
    return QTransform::fromTranslate(kOffset, kOffset);
}

} // namespace

CDeviceCaps ReferencePrinterCaps(EReferencePaper paper, bool landscape)
{
    CDeviceCaps caps;
    caps.m_nTechnology = DT_RASPRINTER;
    caps.m_nLogPixelsX = kDotsPerInch;
    caps.m_nLogPixelsY = kDotsPerInch;
    if (paper == EReferencePaper::A4) {
        caps.m_nPhysicalWidth = int(std::lround(210 * kDotsPerInch / 25.4));
        caps.m_nPhysicalHeight = int(std::lround(297 * kDotsPerInch / 25.4));
    } else {
        caps.m_nPhysicalWidth = kDotsPerInch * 17 / 2;
        caps.m_nPhysicalHeight = kDotsPerInch * 11;
    }
    if (landscape) std::swap(caps.m_nPhysicalWidth, caps.m_nPhysicalHeight);
    caps.m_nPhysicalOffsetX = kOffset;
    caps.m_nPhysicalOffsetY = kOffset;
    caps.m_nHorzRes = caps.m_nPhysicalWidth - 2 * kOffset;
    caps.m_nVertRes = caps.m_nPhysicalHeight - 2 * kOffset;
    caps.m_nBitsPixel = 24;
    return caps;
}

CReferencePrinterDC::CReferencePrinterDC(EReferencePaper paper)
{
    Attach(nullptr, ReferencePrinterCaps(paper), QTransform());
}

CReferencePrinterDC::CReferencePrinterDC(EReferencePaper paper, const CString& path, bool landscape)
    : m_pWriter(std::make_unique<QPdfWriter>(QString::fromStdString(path.ToUtf8())))
{
    // The whole sheet is the writer's page; the DC's origin is the printable area's corner on it.
    m_pWriter->setResolution(kDotsPerInch);
    m_pWriter->setPageLayout(QPageLayout(ReferencePaperSize(paper),
                                         landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
    Attach(m_pWriter.get(), ReferencePrinterCaps(paper, landscape), PrintableAreaOnSheet());
}

CReferencePrinterDC::CReferencePrinterDC(EReferencePaper paper, QImage* image)
{
    const CDeviceCaps caps = ReferencePrinterCaps(paper);
    if (!image || image->isNull()) {
        Attach(nullptr, caps, QTransform());
        return;
    }
    const QTransform toImage =
        PrintableAreaOnSheet() * QTransform::fromScale(double(image->width()) / caps.m_nPhysicalWidth,
                                                       double(image->height()) / caps.m_nPhysicalHeight);
    Attach(image, caps, toImage);
}

CReferencePrinterDC::~CReferencePrinterDC()
{
    // The writer goes before the base class: end the document while it is still there.
    DeleteDC();
}

std::vector<CString> GetInstalledPrinterNames()
{
    std::vector<CString> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(FromQString(name));
    return names;
}

CString GetDefaultPrinterName()
{
    return FromQString(QPrinterInfo::defaultPrinterName());
}
