#pragma once
// CBackgroundPictures: up to four pictures painted on a dialog's face, each in a box of a share of
// the client area placed at one of nine positions. The pictures are reached through a narrow
// interface, so that this list does not depend on the picture subsystem.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;
class CWnd;

// What the list needs of a picture.
class IBackgroundPicture
{
public:
    virtual ~IBackgroundPicture() = default;
    // The picture's natural size in pixels at the resolution.
    virtual CSize GetNaturalSize(int nPixelsPerInchX, int nPixelsPerInchY) = 0;
    // Draws the picture into the box, clipped to the clip box.
    virtual void Draw(CDC* pDC, const CRect& box, const CRect& clip, CSize naturalSize, int nFlags,
                      void* pData, int nPosition) = 0;
};

class CBackgroundPictures
{
public:
    static constexpr int kMaxPictures = 4;

    explicit CBackgroundPictures(CWnd* pWnd = nullptr) : m_pWnd(pWnd) {}

    // FALSE, with nothing stored, once the four places are taken.
    BOOL AddPicture(IBackgroundPicture* pPicture, int nPosition, void* pData, int nFlags, int nMarginX,
                    int nMarginY, double dFraction);
    // Fills the clip box with the face colour, then draws each picture in its box. TRUE.
    BOOL EraseBackground(CDC* pDC);

    CWnd* m_pWnd;
    int m_nCount = 0;
    IBackgroundPicture* m_pictures[kMaxPictures] = {};
    int m_positions[kMaxPictures] = {};
    void* m_data[kMaxPictures] = {};
    int m_flags[kMaxPictures] = {};
    CSize m_margins[kMaxPictures];
    double m_fractions[kMaxPictures] = {};
};
