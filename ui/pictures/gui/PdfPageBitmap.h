#pragma once
// A page of a PDF file as a bitmap: rendered once by the PDF page renderer (pdftoppm) and kept in a
// cache beside the PDF, whose signature file says which file, file time and rendering the cached page
// is, so that a page whose signature still matches is loaded without starting the renderer.

#include "pictures/PdfPageNames.h"
#include "pictures/PdfRendererProcess.h"
#include "platform/base/String.h"
#include "platform/gui/GdiTypes.h"

class CDibPicture;

class CPdfPageBitmap
{
public:
    CPdfPageBitmap() = default;
    ~CPdfPageBitmap() { DeleteBitmap(); }
    CPdfPageBitmap(const CPdfPageBitmap&) = delete;
    CPdfPageBitmap& operator=(const CPdfPageBitmap&) = delete;

    // Forgets the held bitmap without deleting it.
    void Clear() { m_hBitmap = nullptr; }
    void DeleteBitmap();
    // The held bitmap, which the caller then owns; null when empty.
    HBITMAP Detach();
    HBITMAP GetBitmap() const { return m_hBitmap; }

    // Renders the page (or takes it from the cache) with the rendering's ink, fade and mask, and holds
    // its DIB section. The error text, empty on success; on failure the holder is empty. A relative
    // PDF name is taken from the program's folder.
    CString Convert(const CString& pdfPath, const CPdfPageRendering& rendering);

    // How long a renderer may run before it is ended; tests shorten it.
    std::chrono::milliseconds m_timeLimit = kPdfRenderTimeLimit;

private:
    HBITMAP m_hBitmap = nullptr;
};

// The cached page of a PDF file, when caching is on and its signature matches; null otherwise. The
// caller owns the bitmap.
HBITMAP FindCachedPdfPage(const CString& pdfPath, const CPdfPageRendering& rendering);
// Writes the picture and its signature as the page's cache entry, when caching is on. Each file is
// written under a temporary name and renamed, the old signature going first, so that a cache entry is
// either whole or absent; after a failure neither file is left.
void StorePdfPageInCache(const CDibPicture& picture, const CString& pdfPath,
                         const CPdfPageRendering& rendering);

// Installs the converter as the DIB picture's PDF page renderer, and the DIB picture as the picture
// object's source of PDF pages.
void InstallPdfPageRenderer();
