#pragma once
// CImageList: small images of one size, made from a strip of a bitmap in which one colour (the mask
// colour) stands for transparent, drawn by index.

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/gui/GdiTypes.h"

#include <QImage>

#include <vector>

class CBitmap;
class CDC;
class CWnd;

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
    // Adds one image of any size as it is (a list made for a drag image takes the image's size).
    int AddImage(const QImage& image);

    // The drag image: one at a time, shown over the desktop with its hot spot at the pointer. Differs
    // from Windows: points are screen coordinates whatever window is given, as the image is a window
    // of its own above all others rather than drawn into the locked window.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragMove(CPoint pt);
    static BOOL DragLeave(CWnd* pWndLock);
    static void EndDrag();
    // Where the drag image is shown (its hot spot, screen coordinates); FALSE when none is shown.
    static BOOL GetDragImagePos(CPoint& point);

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<QImage> m_images;
};
