/*
 * Keeps one process-wide page renderer, set by SetPdfPageRenderer and called by RenderPdfPage; it
 * is allocated on first use and not deleted, so it outlasts static destructors.
 */
#include "ui/pictures/gui/PdfPageSource.h"

namespace {

PdfPageRenderer& InstalledPdfRenderer()
{
    static auto* renderer = new PdfPageRenderer;
    return *renderer;
}

} // namespace

void SetPdfPageRenderer(PdfPageRenderer renderer)
{
    InstalledPdfRenderer() = std::move(renderer);
}

CString RenderPdfPage(const CPdfPageRequest& request, HBITMAP& bitmap)
{
    bitmap = nullptr;
    const PdfPageRenderer& renderer = InstalledPdfRenderer();
    if (!renderer) return "No PDF page renderer is installed";
    return renderer(request, bitmap);
}
