#pragma once
// CImageList: small images of one size, made from a strip of a bitmap in which one colour (the mask
// colour) stands for transparent, drawn by index.

#include "platform/base/Object.h"
#include "platform/gui/GdiTypes.h"

#include <QImage>

#include <vector>

class CBitmap;
class CDC;

inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;

class CImageList : public CObject
{
    DECLARE_DYNAMIC(CImageList)
public:
    // An empty list of cx by cy images; the flags, initial size and growth are Windows' hints only.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A list of cx-wide images cut from the bitmap resource, as high as the bitmap; FALSE when the
    // bitmap is missing or narrower than one image.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // Adds every whole image of the strip (a trailing part narrower than an image is left out); the
    // mask colour becomes transparent. The index of the first image added, -1 when none was.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(const QImage& strip, COLORREF crMask);
    BOOL DeleteImageList();

    int GetImageCount() const { return int(m_images.size()); }
    CSize GetImageSize() const { return CSize(m_cx, m_cy); }
    // The image with its transparency; a null image for an index outside the list.
    QImage GetImage(int nImage) const;
    // Draws image nImage with its top-left at pt; FALSE for an index outside the list.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const;

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<QImage> m_images;
};
