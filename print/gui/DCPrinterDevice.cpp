#include "print/gui/DCPrinterDevice.h"

#include "persist/FileErrorMessage.h"
#include "persist/PathParts.h"
#include "persist/UiServices.h"
#include "platform/base/Exception.h"
#include "platform/base/FileSave.h"
#include "platform/base/ReplacementFile.h"
#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "ui/asks/PrintTextStyle.h"
#include "ui/dialogs/RectPlacement.h"

#include <QPrinter>
#include <QTransform>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// The part of a folder's path that exists and is no folder ("file" of "file/sub"), or empty when the
// path has none: the system reports such a path as one it may not enter, which misleads.
CString PathPartThatIsNoFolder(CString part)
{
    while (!part.IsEmpty()) {
        struct stat info;
        if (::stat(part.ToUtf8().c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? CString() : part;
        if (errno != ENOTDIR) return CString();
        const CString above = GetFolderPart(part);
        if (above == part) break;
        part = above;
    }
    return CString();
}

// Why the PDF file cannot be made, for the user: a folder that takes no file is named, since the file
// itself is not there to blame.
CString PdfFileFailure(const CString& path, const CFileException& error)
{
    CString text = GetFileErrorMessage(FileErrorOpenWrite, path, 0);
    const CString folder = GetFolderPart(path);
    const CString noFolder = PathPartThatIsNoFolder(folder);
    if (!noFolder.IsEmpty()) {
        CString reason;
        reason.Format("%s is a file, not a folder.", LPCTSTR(noFolder));
        return text + reason;
    }
    if (error.m_cause != CFileException::notRegularFile && !folder.IsEmpty() &&
        ::access(folder.ToUtf8().c_str(), W_OK | X_OK) != 0) {
        CString reason;
        if (errno == ENOENT)
            reason.Format("The folder %s does not exist.", LPCTSTR(folder));
        else
            reason.Format("The folder %s cannot be written to (%s).", LPCTSTR(folder),
                          LPCTSTR(CString::FromUtf8(std::strerror(errno))));
        return text + reason;
    }
    return text + error.GetErrorMessage();
}

} // namespace

CPdfPrinterDevice::CPdfPrinterDevice(BOOL landscape) : m_bLandscape(landscape)
{
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4);
    m_caps = CapsOf(ReferencePrinterCaps(EReferencePaper::A4, landscape));
}

CPdfPrinterDevice::~CPdfPrinterDevice() = default;

BOOL CPdfPrinterDevice::StartDoc(LPCTSTR documentName)
{
    m_strStartFailure.Empty();
    if (m_strPath.IsEmpty()) return FALSE;
    auto file = std::make_unique<CReplacementFile>();
    CFileException error;
    if (!file->Create(m_strPath, &error)) {
        m_strStartFailure = PdfFileFailure(m_strPath, error);
        return FALSE;
    }
    // The pages go into the save road's new file; the painter opens it by name.
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4, file->GetFilePath(), m_bLandscape);
    m_pFile = std::move(file);
    if (CDCPrinterDevice::StartDoc(documentName)) return TRUE;
    EndFile();
    return FALSE;
}

void CPdfPrinterDevice::EndDoc()
{
    CDCPrinterDevice::EndDoc();
    const std::unique_ptr<CReplacementFile> file = std::move(m_pFile);
    const CString path = m_strPath;
    // The writer goes first, so that every byte is in the new file before it takes its place.
    EndFile();
    try {
        if (file && !file->Commit()) ShowWarningText(GetNotFlushedText(path));
    } catch (CFileException&) {
        ShowWarningText(GetFileErrorMessage(FileErrorSave, path, 0));
    }
}

void CPdfPrinterDevice::AbortDoc()
{
    CDCPrinterDevice::AbortDoc();
    // An abandoned document leaves no half-written file behind, and an earlier file as it was.
    EndFile();
}

void CPdfPrinterDevice::EndFile()
{
    m_pDC = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4);
    m_pFile.reset();
    m_strPath.Empty();
}
