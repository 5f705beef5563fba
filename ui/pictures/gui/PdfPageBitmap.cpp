/*
 * Makes a bitmap of one PDF page, either from a BMP kept in the cache or by running an external
 * renderer and reading the file it writes. Convert goes through the steps in order: path checks,
 * cache lookup, renderer, loading with ink, fade and mask, storing in the cache, and only then
 * taking the result into m_hBitmap. InstallPdfPageRenderer registers Convert behind the DIB
 * picture and RenderPageForPicture behind the picture object. The second loads through
 * CDibPicture, so its pages come by way of the first and share its cache.
 */
#include "ui/pictures/gui/PdfPageBitmap.h"

#include "persist/FileErrorMessage.h"
#include "persist/PreferenceValues.h"
#include "persist/TempFileName.h"
#include "persist/TextFiles.h"
#include "persist/UiServices.h"
#include "pictures/DibFade.h"
#include "pictures/PictureFile.h"
#include "pictures/PdfPagePicture.h"
#include "ui/pictures/gui/DibPicture.h"
#include "ui/pictures/gui/ImageFromBitmap.h"
#include "ui/pictures/gui/PdfPageSource.h"
#include "platform/base/ReplacementFile.h"
#include "text/Path.h"
#include "text/TermTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kFileTypePdf = 11;
constexpr int kFileTypeBitmaps = 22;
constexpr int kImageKindBmp = 9;
// Returned in two cases: the output file exceeds kMaxPictureFileBytes, or the renderer's messages
// report that memory ran out.
constexpr LPCTSTR kPageTooLarge = "PDF page conversion failed - the page is too large";
// Signature files hold one line; longer lines arrive split and so never match.
constexpr int kSignatureLineLength = 2048;

// Shows the wait cursor for as long as it lives.
class CPdfWaitCursor
{
public:
    CPdfWaitCursor() { GetUiServices().BeginWaitCursor(); }
    ~CPdfWaitCursor() { GetUiServices().EndWaitCursor(); }
    CPdfWaitCursor(const CPdfWaitCursor&) = delete;
    CPdfWaitCursor& operator=(const CPdfWaitCursor&) = delete;
};

bool IsRegularFile(const CString& path)
{
    // The error_code overload keeps a missing or unreadable path from throwing; it counts as no
    // regular file.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error);
}

void RemoveQuietly(const CString& path)
{
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(path.ToUtf8()), ignored);
}

CString MissingRendererMessage()
{
    CString message;
    SubstituteTerms("Cannot locate the PDF page renderer 'pdftoppm' - either it is not installed on your "
                    "computer, or its location on your hard disk is not properly set.\n\nIt comes with "
                    "the poppler-utils package of your distribution.\n\nOnce it is installed ~AppName~ "
                    "finds it by itself; to use another copy, select Preferences from the Configure menu, "
                    "click on the PDF tab and give its full name as the 'Trevanne location'.",
                    message);
    return message;
}

// Reads the renderer's output into a picture, inked, faded and masked as the rendering asks.
CString LoadRenderedPage(const CString& outputPath, const CPdfPageRendering& rendering, CDibPicture& picture)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(std::filesystem::path(outputPath.ToUtf8()), error);
    if (error)
        return "PDF page conversion failed - " +
               GetFileErrorMessage(FileErrorAccess, outputPath, kFileTypeBitmaps);
    // Checked before anything is read, so that an oversized output is refused without taking
    // memory for it.
    if (int64_t(size) > kMaxPictureFileBytes) return kPageTooLarge;
    const CPictureFile file(OpenPictureFile(outputPath));
    // A file that cannot be opened gives an empty vector, hence no section, and ends in the
    // invalid bitmap message below.
    const std::vector<BYTE> bytes = file ? ReadWholePictureFile(file.get()) : std::vector<BYTE>();
    void* pixels = nullptr;
    const HBITMAP section =
        bytes.empty() ? nullptr : CDibPicture::LoadNetpbmFromMemory(bytes.data(), bytes.size(), &pixels);
    if (!section) return "PDF page conversion failed - invalid bitmap file";
    // On success the picture owns the section; on failure it is still ours and must be deleted
    // here.
    if (!picture.SetBitmap(section, rendering.inkColour, pixels, rendering.fade, rendering.makeMask)) {
        ::DeleteObject(section);
        return "PDF page conversion failed - invalid bitmap file";
    }
    return CString();
}

} // namespace

void CPdfPageBitmap::DeleteBitmap()
{
    if (m_hBitmap) ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
}

HBITMAP CPdfPageBitmap::Detach()
{
    const HBITMAP bitmap = m_hBitmap;
    m_hBitmap = nullptr;
    return bitmap;
}

CString CPdfPageBitmap::Convert(const CString& pdfPath, const CPdfPageRendering& rendering)
{
    // Dropping the old page first makes each early error return below leave the holder empty.
    DeleteBitmap();
    // This first check decides only for an empty name, which is refused before the name is
    // completed with the program's folder. For other names its error is dropped and the completed
    // path is checked instead.
    CString error = CheckPdfFileName(pdfPath);
    if (!error.IsEmpty() && pdfPath.IsEmpty()) return error;
    const CString path = InstallFolderPath(pdfPath);
    error = CheckPdfFileName(path);
    if (!error.IsEmpty()) return error;
    if (!IsRegularFile(path)) return GetFileErrorMessage(FileErrorAccess, path, kFileTypePdf);

    // Asked before the renderer is looked for, so a cached page is served even where no renderer
    // is installed.
    if ((m_hBitmap = FindCachedPdfPage(path, rendering)) != nullptr) return CString();

    const CString renderer = FindPdfRenderer(WinTrevannePath);
    if (renderer.IsEmpty()) return MissingRendererMessage();

    // The renderer names its output after a base of ours: a fresh name in the private temporary
    // folder, deleted with this object whatever the outcome.
    const CString extension = PdfRendererOutputExtension(rendering.bitsPerPixel);
    CTempFileName output;
    // GetName takes the extension without its dot, while the base loses the dot too: for an
    // extension of .ppm, GetName gets ppm and the last four characters are cut from the path.
    const CString outputPath = output.GetName(extension.Mid(1)).GetPath();
    const CString outputBase = outputPath.Left(outputPath.GetLength() - extension.GetLength());
    // A file already under this name could pass for the renderer's output if the renderer wrote
    // nothing.
    RemoveQuietly(outputPath);

    const CPdfWaitCursor waiting;
    CString messages;
    error =
        RunPdfRenderer(PdfRendererArguments(renderer, path, rendering, outputBase), m_timeLimit, &messages);
    if (!error.IsEmpty()) return error;
    // pdftoppm ends well after a page it could not allocate, leaving a picture of one pixel.
    if (messages.Find("memory allocation") >= 0 || messages.Find("Out of memory") >= 0) return kPageTooLarge;
    CDibPicture picture;
    error = LoadRenderedPage(outputPath, rendering, picture);
    if (!error.IsEmpty()) return error;
    // Stored before Detach empties the picture. A failed store changes nothing for the caller, who
    // still gets the page.
    StorePdfPageInCache(picture, path, rendering);
    m_hBitmap = static_cast<HBITMAP>(picture.Detach());
    return CString();
}

HBITMAP FindCachedPdfPage(const CString& pdfPath, const CPdfPageRendering& rendering)
{
    CString sigPath, bmpPath, signature;
    if (!PdfCaching || !MakePdfCacheNames(sigPath, bmpPath, signature, pdfPath, rendering)) return nullptr;
    CStringArray lines;
    CString error;
    if (!IsRegularFile(sigPath) ||
        !LoadTextFileLines(lines, sigPath, 0, kSignatureLineLength, FALSE, &error) || lines.GetSize() == 0 ||
        lines[0] != signature)
        return nullptr;
    // The cached page was inked and faded before it was stored: it is taken as it is.
    CDibPicture picture;
    picture.SetPdfAllowed(FALSE);
    if (!picture.LoadFile(bmpPath, rendering.resolutionX, rendering.resolutionY, 1.0, rendering.bitsPerPixel,
                          0, -1, kNoInkColour, 1.0, 0))
        return nullptr;
    return static_cast<HBITMAP>(picture.Detach());
}

void StorePdfPageInCache(const CDibPicture& picture, const CString& pdfPath,
                         const CPdfPageRendering& rendering)
{
    CString sigPath, bmpPath, signature;
    if (!PdfCaching || !MakePdfCacheNames(sigPath, bmpPath, signature, pdfPath, rendering)) return;
    // The old signature goes first: a new page must never stand beside a signature of another.
    RemoveQuietly(sigPath);
    // The page is written in full under another name and then renamed, so bmpPath does not hold a
    // half-written bitmap. The signature follows last: a run cut short before it leaves a page
    // that FindCachedPdfPage ignores.
    const CString temporary = NewReplacementPathOf(bmpPath);
    bool stored = false;
    try {
        if (picture.SaveAsImageFile(temporary, kImageKindBmp)) {
            CFile::Rename(temporary, bmpPath);
            CStringArray lines;
            lines.Add(signature);
            CString error;
            stored = SaveTextFileLines(lines, sigPath, 0, &error);
        }
    } catch (CFileException&) {
        stored = false;
    }
    if (!stored) {
        // The temporary file may already have been renamed or not made at all; removing a missing
        // file is no error here.
        RemoveQuietly(temporary);
        RemoveQuietly(bmpPath);
        RemoveQuietly(sigPath);
    }
}

namespace {

// A page for the picture object: loaded as the DIB picture loads it (the renderer, its cache, ink and
// fade), then handed over as a BMP file in memory, which the picture object reads as any other.
BOOL RenderPageForPicture(const CPdfPagePictureRequest& request, CPdfPagePicture& page)
{
    CDibPicture picture;
    // LoadFile also accepts files that are not PDFs, so IsPdfPage turns those away.
    if (!picture.LoadFile(request.m_strPath, request.m_nResolutionX, request.m_nResolutionY, request.m_scale,
                          request.m_nBitsPerPixel, request.m_nColourFlag, request.m_nPage,
                          request.m_inkColour, request.m_fade, 0) ||
        !picture.IsPdfPage())
        return FALSE;
    CImageFile image(kImageTypeBmp);
    if (!CreateImageFromBitmap(image, static_cast<HBITMAP>(picture.m_hObject))) return FALSE;
    char* bytes = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&bytes, &size);
    if (!memory) return FALSE;
    const BOOL written = image.SaveToFileHandle(memory, kImageTypeBmp);
    // open_memstream brings bytes and size up to date on flush or close, so the file is closed
    // before they are read. The buffer is the caller's to free, also when writing failed.
    std::fclose(memory);
    if (written) page.m_bmpFile.assign(bytes, bytes + size);
    std::free(bytes);
    page.m_resolution = picture.GetResolution();
    return written;
}

} // namespace

void InstallPdfPageRenderer()
{
    SetPdfPagePictureSource(RenderPageForPicture);
    SetPdfPageRenderer([](const CPdfPageRequest& request, HBITMAP& bitmap) {
        CPdfPageRendering rendering;
        rendering.resolutionX = request.m_nDotsPerInchX;
        rendering.resolutionY = request.m_nDotsPerInchY;
        rendering.bitsPerPixel = request.m_nBitsPerPixel;
        rendering.colourFlag = request.m_nColourFlag;
        rendering.page = request.m_nPage;
        rendering.inkColour = request.m_inkColour;
        rendering.fade = request.m_fade;
        rendering.makeMask = request.m_nMakeMask;
        CPdfPageBitmap page;
        const CString error = page.Convert(request.m_strPath, rendering);
        // Detached before page is destroyed, which would delete the bitmap; after an error this
        // gives null.
        bitmap = page.Detach();
        return error;
    });
}
