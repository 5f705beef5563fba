/*
 * Cuts bitmap strips into images of one size and draws them by index. Create must set the size
 * before Add can cut anything, and the bitmap form of Create does both. Images are kept as ARGB,
 * with mask-coloured pixels already made transparent, so drawing needs no mask.
 */
#include "platform/gui/ImageList.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0) return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nBitmapID)) return FALSE;
    const CSize size = bitmap.GetSize();
    if (!Create(cx, size.cy, ILC_MASK, 0, 0)) return FALSE;
    return Add(&bitmap, crMask) >= 0;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return pbmImage ? Add(pbmImage->GetQImage(), crMask) : -1;
}

int CImageList::Add(const QImage& strip, COLORREF crMask)
{
    // A strip taller than the images is accepted, and its rows below m_cy are left out.
    if (m_cx <= 0 || strip.width() < m_cx || strip.height() < m_cy) return -1;
    const int first = GetImageCount();
    const QRgb mask = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    // With 16-wide images, a strip of 70 is cut at 0, 16, 32 and 48; the last 6 columns are
    // dropped.
    for (int left = 0; left + m_cx <= argb.width(); left += m_cx) {
        QImage image = argb.copy(left, 0, m_cx, m_cy);
        for (int y = 0; y < m_cy; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < m_cx; ++x) {
                // Alpha is left out of the comparison, so only the colour decides. A match becomes
                // 0, which is fully transparent.
                if ((row[x] & 0xFFFFFF) == (mask & 0xFFFFFF)) row[x] = 0;
            }
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    m_cx = m_cy = 0;
    return TRUE;
}

QImage CImageList::GetImage(int nImage) const
{
    return nImage >= 0 && nImage < GetImageCount() ? m_images[size_t(nImage)] : QImage();
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT) const
{
    if (!pDC || nImage < 0 || nImage >= GetImageCount()) return FALSE;
    return pDC->DrawQImage(pt.x, pt.y, m_images[size_t(nImage)]);
}
