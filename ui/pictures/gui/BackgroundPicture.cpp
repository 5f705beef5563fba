/*
 * Serves a dialog's requests for the size and drawing of a background picture by passing them to
 * the picture object's own GetSize and DrawPlaced, without further state.
 */
#include "ui/pictures/gui/BackgroundPicture.h"

namespace {

constexpr int kFitToBox = 0x1;

} // namespace

CSize CBackgroundPicture::GetNaturalSize(int nPixelsPerInchX, int nPixelsPerInchY)
{
    return GetSize(double(nPixelsPerInchX), double(nPixelsPerInchY));
}

void CBackgroundPicture::Draw(CDC* pDC, const CRect& box, const CRect& clip, CSize naturalSize, int nFlags,
                              void* /*pData*/, int nPosition)
{
    DrawPlaced(pDC, box, clip, CPoint(), naturalSize, nPosition, 0, (nFlags & kFitToBox) != 0, CPoint());
}
