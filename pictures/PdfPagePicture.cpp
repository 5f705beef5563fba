/*
 * Keeps one process-wide callback that renders PDF pages and passes each request on to it.
 */
#include "pictures/PdfPagePicture.h"

namespace {

PdfPagePictureSource& Source()
{
    static PdfPagePictureSource source;
    return source;
}

} // namespace

void SetPdfPagePictureSource(PdfPagePictureSource source)
{
    Source() = std::move(source);
}

BOOL RenderPdfPagePicture(const CPdfPagePictureRequest& request, CPdfPagePicture& page)
{
    // Reset first, so that without a source the caller finds an empty page, not an earlier one.
    page = CPdfPagePicture();
    return Source() ? Source()(request, page) : FALSE;
}
