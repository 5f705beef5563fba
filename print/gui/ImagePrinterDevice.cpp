#include "print/gui/ImagePrinterDevice.h"

#include "pictures/ImageFile.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "platform/gui/DC.h"

#include <QTransform>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

constexpr int kFileTypeJpeg = 6;
constexpr int kFileTypePng = 7;
constexpr int kFileTypeBmp = 9;

// The image type a page file of the file type is written as; -1 for a type no image printer writes.
int ImageTypeOf(int fileType)
{
    switch (fileType) {
    case kFileTypeJpeg:
        return kImageTypeJpeg;
    case kFileTypePng:
        return kImageTypePng;
    case kFileTypeBmp:
        return kImageTypeBmp;
    default:
        return -1;
    }
}

QRgb RgbOf(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The page image as a 24-bit image file, its rows bottom first.
BOOL FillImageFile(CImageFile& file, const QImage& page, int dpi)
{
    if (!file.Create(page.width(), page.height(), 24, kImageTypeBmp)) return FALSE;
    file.SetXResolution(dpi);
    file.SetYResolution(dpi);
    for (int y = 0; y < page.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        BYTE* row = file.GetBits() + size_t(file.GetStride()) * size_t(page.height() - 1 - y);
        for (int x = 0; x < page.width(); ++x) {
            row[3 * x] = BYTE(qBlue(source[x]));
            row[3 * x + 1] = BYTE(qGreen(source[x]));
            row[3 * x + 2] = BYTE(qRed(source[x]));
        }
    }
    return TRUE;
}

// The bytes of the image file in the format of `type`; FALSE when the writer fails.
BOOL EncodeImage(CImageFile& file, int type, std::string& bytes)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return FALSE;
    const BOOL saved = file.SaveToFileHandle(memory, type);
    const BOOL closed = std::fclose(memory) == 0;
    if (saved && closed && buffer) bytes.assign(buffer, size);
    std::free(buffer);
    return saved && closed;
}

} // namespace

CImagePrinterDevice::CImagePrinterDevice(const CString& outputFile, int fileType,
                                         const CImagePrinterGeometry& geometry, int shadow,
                                         COLORREF background)
    : m_strOutputFile(outputFile), m_nFileType(fileType), m_geometry(geometry), m_nShadow(shadow),
      m_background(background)
{
    m_deviceCaps.m_nTechnology = DT_RASPRINTER;
    m_deviceCaps.m_nHorzRes = m_deviceCaps.m_nPhysicalWidth = geometry.m_nBitmapWidth;
    m_deviceCaps.m_nVertRes = m_deviceCaps.m_nPhysicalHeight = geometry.m_nBitmapHeight;
    m_deviceCaps.m_nLogPixelsX = m_deviceCaps.m_nLogPixelsY = geometry.m_nDpi;
    m_deviceCaps.m_nBitsPixel = 24;
    m_caps = CapsOf(m_deviceCaps);
    m_pDC = std::make_unique<CDC>();
    AttachTo(nullptr);
    // One page bitmap for the whole run, made now so that a page too large for the memory is told
    // before anything is printed.
    m_page = QImage(geometry.m_nBitmapWidth, geometry.m_nBitmapHeight, QImage::Format_RGB32);
}

CImagePrinterDevice::~CImagePrinterDevice()
{
    // The DC lets the page image go before the image goes.
    m_pDC.reset();
}

void CImagePrinterDevice::AttachTo(QImage* page)
{
    m_pDC->DeleteDC();
    m_pDC->Attach(page, m_deviceCaps, QTransform());
}

void CImagePrinterDevice::SetPageNameSuffix(const CString& suffix)
{
    // A record's last page ends only when the next record asks for an area: until then the open page
    // keeps the name it began under.
    if (m_bPageOpen) {
        m_strPendingSuffix = suffix;
        m_bSuffixPending = TRUE;
        return;
    }
    m_strSuffix = suffix;
    m_nPageCounter = 1;
}

BOOL CImagePrinterDevice::StartDoc(LPCTSTR)
{
    return TRUE;
}

BOOL CImagePrinterDevice::StartPage()
{
    if (m_page.isNull()) return FALSE;
    m_page.fill(Qt::white);
    const CRect& paper = m_geometry.m_rcPaper;
    const int s = m_nShadow, right = paper.right, bottom = paper.bottom;
    const auto fill = [this](int left, int top, int rightEdge, int bottomEdge, QRgb colour) {
        for (int y = top; y < bottomEdge; ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_page.scanLine(y));
            std::fill(line + left, line + rightEdge, colour);
        }
    };
    if (s > 0) {
        const QRgb black = qRgb(0, 0, 0), grey = qRgb(127, 127, 127);
        fill(0, 0, s, bottom + s, black);
        fill(right, 0, right + s, bottom + s, black);
        fill(0, 0, right + s, s, black);
        fill(0, bottom, right + s, bottom + s, black);
        fill(right + s, s, right + 2 * s, bottom + 2 * s, grey);
        fill(s, bottom + s, right + 2 * s, bottom + 2 * s, grey);
    }
    // None and the colour buttons' "not set" mark are white paper.
    const QRgb background = (m_background & 0xFF000000) ? qRgb(255, 255, 255) : RgbOf(m_background);
    fill(paper.left, paper.top, right, bottom, background);

    if (!m_strLastPageFile.IsEmpty() && m_nPageCounter == 2) {
        // The output has a second page: the first takes its numbered name, replacing what an earlier
        // run left under it (once the user agreed), since a stale page passing for this run's would
        // mislead.
        const CString numbered = MakePageFileName(m_strOutputFile, m_strSuffix, 1);
        if (!MayWrite(numbered)) return FALSE;
        try {
            CFile::Rename(m_strLastPageFile, numbered);
        } catch (CFileException&) {
            m_strFailedPageFile = numbered;
            return FALSE;
        }
    }
    AttachTo(&m_page);
    m_bPageOpen = TRUE;
    return TRUE;
}

BOOL CImagePrinterDevice::EndPage()
{
    const CString path =
        MakePageFileName(m_strOutputFile, m_strSuffix, m_nPageCounter == 1 ? 0 : m_nPageCounter);
    m_strLastPageFile = path;
    ++m_nPageCounter;
    AttachTo(nullptr);
    m_bPageOpen = FALSE;
    if (m_bSuffixPending) {
        m_bSuffixPending = FALSE;
        SetPageNameSuffix(m_strPendingSuffix);
    }
    return MayWrite(path) && WritePage(path);
}

BOOL CImagePrinterDevice::MayWrite(const CString& path)
{
    struct stat info;
    if (!m_overwriteCheck || ::lstat(path.ToUtf8().c_str(), &info) != 0 || m_overwriteCheck(path))
        return TRUE;
    m_bOverwriteRefused = TRUE;
    return FALSE;
}

BOOL CImagePrinterDevice::WritePage(const CString& path)
{
    const int type = ImageTypeOf(m_nFileType);
    CImageFile file;
    std::string bytes;
    BOOL written =
        type >= 0 && FillImageFile(file, m_page, m_geometry.m_nDpi) && EncodeImage(file, type, bytes);
    try {
        if (written) SaveFile(path, [&bytes](CFile& out) { out.Write(bytes.data(), UINT(bytes.size())); });
    } catch (CFileException&) {
        written = FALSE;
    }
    if (!written) m_strFailedPageFile = path;
    return written;
}

void CImagePrinterDevice::EndDoc()
{
    AttachTo(nullptr);
    m_bPageOpen = FALSE;
}

void CImagePrinterDevice::AbortDoc()
{
    AttachTo(nullptr);
    m_bPageOpen = FALSE;
}
