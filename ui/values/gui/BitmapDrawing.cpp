/*
 * Paints bitmaps through a short-lived memory DC and reads sizes from bitmap data and headers.
 * DrawBitmap takes its default source rectangle from GetBitmapSize, and no state is kept between
 * calls.
 */
#include "ui/values/gui/BitmapDrawing.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

namespace {

constexpr int kLargestIndexedBitCount = 15;

} // namespace

CSize GetBitmapSize(CBitmap* pBitmap)
{
    BITMAP info{};
    if (!pBitmap || !pBitmap->GetSafeHandle() || !pBitmap->GetBitmap(&info)) return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

BOOL DrawBitmap(CDC* pDC, CBitmap* pBitmap, const CRect* pDest, const CRect* pSource, DWORD rop)
{
    const CSize size = GetBitmapSize(pBitmap);
    const CRect source = pSource ? *pSource : CRect(CPoint(0, 0), size);
    const CRect dest = pDest ? *pDest : source;
    CDC memory;
    if (!pDC || !memory.CreateCompatibleDC(pDC)) return FALSE;
    CBitmap* previous = memory.SelectObject(pBitmap);
    // Nothing was selected, so there is nothing to restore before leaving.
    if (!previous) return FALSE;
    // The layer's stretching drops and repeats whole pixels, as the COLORONCOLOR stretch mode does.
    const BOOL copied = dest.Size() == source.Size()
                            ? pDC->BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), &memory,
                                          source.left, source.top, rop)
                            : pDC->StretchBlt(dest.left, dest.top, dest.Width(), dest.Height(), &memory,
                                              source.left, source.top, source.Width(), source.Height(), rop);
    // The caller's bitmap has to leave the memory DC before that DC goes out of scope.
    memory.SelectObject(previous);
    return copied;
}

int DibColourCount(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0) return int(header.biClrUsed);
    // 8 bits a pixel give 1 << 8 = 256 entries; 24 bits give 0, as such pixels hold their colour
    // themselves.
    return header.biBitCount <= kLargestIndexedBitCount ? 1 << header.biBitCount : 0;
}
